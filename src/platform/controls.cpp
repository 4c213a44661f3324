#include "platform/controls.h"

#include "platform/fault_report.h"
#include "platform/qt_widgets.h"

#include <QEvent>
#include <QFocusEvent>
#include <QLabel>
#include <QPushButton>

namespace {

// The inset of a parent's client area, for controls aligned to it.
constexpr char kClientInsetProperty[] = "orvaneClientInset";

// Keeps the controls aligned to the client area of the widget it watches in step
// with that widget's size.
class ClientAligner : public QObject {
public:
    explicit ClientAligner(QWidget* parent) : QObject(parent) { parent->installEventFilter(this); }

    static void Align(QWidget* child)
    {
        QWidget* parent = child->parentWidget();
        if (!parent)
            return;
        const int inset = parent->property(kClientInsetProperty).toInt();
        child->setGeometry(inset, inset, std::max(parent->width() - 2 * inset, 0),
                           std::max(parent->height() - 2 * inset, 0));
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Resize) {
            for (QObject* child : watched->children()) {
                auto* widget = qobject_cast<QWidget*>(child);
                if (widget && widget->property("orvaneAlignClient").toBool())
                    Align(widget);
            }
        }
        return false;
    }
};

QString FromUtf8(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// Maps a designed font to one that Linux has, at the designed pixel height.
QFont MappedFont(const TFontSpec& spec)
{
    // "MS Sans Serif", "Small Fonts" and "Symbol" are not on Linux; a plain sans-serif
    // at the same pixel height keeps the panel's proportions (the mark the program
    // writes in "Symbol" is the copyright sign, which every sans-serif has).
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    const int height = spec.Height < 0 ? -spec.Height : spec.Height * 4 / 5;
    font.setPixelSize(std::max(height, 1));
    return font;
}

}  // namespace

bool MovesFocusWithinWindow(Qt::FocusReason reason)
{
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

TControl::TControl(QWidget* widget, TWinControl* owner) : widget_(widget)
{
    // Qt may destroy the widget first (with its window); then there is nothing to delete.
    QObject::connect(widget, &QObject::destroyed, [this] { widget_ = nullptr; });
    if (owner)
        owner->owned_.emplace_back(this);
}

TControl::~TControl()
{
    if (widget_) {
        QObject::disconnect(widget_, &QObject::destroyed, nullptr, nullptr);
        delete widget_;
    }
}

TWinControl::~TWinControl()
{
    // The newest first, as a window takes its controls down.
    while (!owned_.empty())
        owned_.pop_back();
}

int TControl::Left() const { return widget_->isWindow() ? widget_->frameGeometry().x() : widget_->x(); }
int TControl::Top() const { return widget_->isWindow() ? widget_->frameGeometry().y() : widget_->y(); }
int TControl::Width() const { return widget_->isWindow() ? widget_->frameGeometry().width() : widget_->width(); }
int TControl::Height() const { return widget_->isWindow() ? widget_->frameGeometry().height() : widget_->height(); }

void TControl::SetBounds(int left, int top, int width, int height)
{
    SetLeft(left);
    SetTop(top);
    SetWidth(width);
    SetHeight(height);
}

// A window's bounds are its frame's, which the window itself keeps (FormWindow).
void TControl::SetLeft(int left)
{
    if (auto* window = qobject_cast<FormWindow*>(widget_))
        window->SetFrameLeft(left);
    else
        widget_->move(left, widget_->y());
}

void TControl::SetTop(int top)
{
    if (auto* window = qobject_cast<FormWindow*>(widget_))
        window->SetFrameTop(top);
    else
        widget_->move(widget_->x(), top);
}

void TControl::SetWidth(int width)
{
    if (auto* window = qobject_cast<FormWindow*>(widget_))
        window->SetOuterWidth(width);
    else
        widget_->resize(std::max(width, 0), widget_->height());
}

void TControl::SetHeight(int height)
{
    if (auto* window = qobject_cast<FormWindow*>(widget_))
        window->SetOuterHeight(height);
    else
        widget_->resize(widget_->width(), std::max(height, 0));
}

bool TControl::Visible() const { return widget_->isVisible(); }
void TControl::SetVisible(bool visible) { widget_->setVisible(visible); }
bool TControl::Enabled() const { return widget_->isEnabled(); }
void TControl::SetEnabled(bool enabled) { widget_->setEnabled(enabled); }
void TControl::SetFont(const TFontSpec& font) { widget_->setFont(MappedFont(font)); }
std::string TControl::Hint() const { return widget_->toolTip().toStdString(); }
void TControl::SetHint(const std::string& hint) { widget_->setToolTip(FromUtf8(hint)); }

void TControl::SetAlign(TAlign align)
{
    widget_->setProperty("orvaneAlignClient", align == TAlign::alClient);
    QWidget* parent = widget_->parentWidget();
    if (align != TAlign::alClient || !parent)
        return;
    if (!parent->property("orvaneHasAligner").toBool()) {
        parent->setProperty("orvaneHasAligner", true);
        new ClientAligner(parent);
    }
    ClientAligner::Align(widget_);
}

TButton::TButton(TWinControl* parent) : TControl(new QPushButton(parent->ClientHandle()), parent)
{
    auto* button = static_cast<QPushButton*>(Handle());
    button->setAutoDefault(false);
    QObject::connect(button, &QPushButton::clicked, [this] { InvokeHandler(OnClick, this); });
}

std::string TButton::Caption() const { return static_cast<QPushButton*>(Handle())->text().toStdString(); }
void TButton::SetCaption(const std::string& caption) { static_cast<QPushButton*>(Handle())->setText(FromUtf8(caption)); }

TStaticText::TStaticText(TWinControl* parent) : TControl(new QLabel(parent->ClientHandle()), parent)
{
    static_cast<QLabel*>(Handle())->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

std::string TStaticText::Caption() const { return static_cast<QLabel*>(Handle())->text().toStdString(); }

void TStaticText::SetCaption(const std::string& caption)
{
    static_cast<QLabel*>(Handle())->setText(FromUtf8(caption));
    FitText();
}

void TStaticText::SetFont(const TFontSpec& font)
{
    TControl::SetFont(font);
    FitText();
}

void TStaticText::SetWordWrap(bool wrap)
{
    static_cast<QLabel*>(Handle())->setWordWrap(wrap);
    autoSize_ = !wrap;
}

void TStaticText::FitText()
{
    // A label grows to show its whole caption in whatever font stands in for the
    // designed one; it never shrinks below its designed width.
    if (autoSize_)
        Handle()->resize(std::max(Handle()->width(), Handle()->sizeHint().width()), Handle()->height());
}

void EditBox::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    if (MovesFocusWithinWindow(event->reason()))
        InvokeHandler(edit_->OnExit, edit_);
}

TEdit::TEdit(TWinControl* parent) : TControl(new EditBox(this, parent->ClientHandle()), parent)
{
    QObject::connect(static_cast<QLineEdit*>(Handle()), &QLineEdit::returnPressed,
                     [this] { InvokeHandler(OnReturn, this); });
}

std::string TEdit::Text() const { return static_cast<QLineEdit*>(Handle())->text().toStdString(); }
void TEdit::SetText(const std::string& text) { static_cast<QLineEdit*>(Handle())->setText(FromUtf8(text)); }
std::string TEdit::AnsiText() const { return static_cast<QLineEdit*>(Handle())->text().toLatin1().toStdString(); }

TPanel::TPanel(TWinControl* parent) : TWinControl(new QFrame(parent->ClientHandle()), parent)
{
    auto* frame = static_cast<QFrame*>(Handle());
    frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
    frame->setLineWidth(1);
    frame->setProperty(kClientInsetProperty, 1);
}
