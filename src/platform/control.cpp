#include "platform/control.h"

#include <QEvent>
#include <QFont>
#include <QTextDocument>
#include <QVariant>
#include <QWidget>

#include <algorithm>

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

void TControl::SetLeft(int left) { widget_->move(left, widget_->y()); }
void TControl::SetTop(int top) { widget_->move(widget_->x(), top); }
void TControl::SetWidth(int width) { widget_->resize(std::max(width, 0), widget_->height()); }
void TControl::SetHeight(int height) { widget_->resize(widget_->width(), std::max(height, 0)); }

bool TControl::Visible() const { return widget_->isVisible(); }
void TControl::SetVisible(bool visible) { widget_->setVisible(visible); }
bool TControl::Enabled() const { return widget_->isEnabled(); }
void TControl::SetEnabled(bool enabled) { widget_->setEnabled(enabled); }
void TControl::SetFont(const TFontSpec& font) { widget_->setFont(MappedFont(font)); }
std::string TControl::Hint() const { return widget_->accessibleDescription().toStdString(); }
void TControl::SetHint(const std::string& hint)
{
    const QString plain = QString::fromStdString(hint);
    widget_->setAccessibleDescription(plain);
    // A tooltip that looks like markup is shown as markup: a formula from a
    // surface file is shown as the characters it is.
    widget_->setToolTip(Qt::mightBeRichText(plain)
                            ? "<p style='white-space:pre'>" + plain.toHtmlEscaped().replace('\n', "<br>") + "</p>"
                            : plain);
}

void TControl::SetAccessibleName(const std::string& name) { widget_->setAccessibleName(QString::fromStdString(name)); }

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

void TWinControl::SetClientInset(int inset) { Handle()->setProperty(kClientInsetProperty, inset); }
