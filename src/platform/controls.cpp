/*
 * Builds buttons, labels, edits and panels on Qt widgets and passes the widgets' signals on to
 * handlers kept in the controls. Each constructor creates its widget inside the parent's client
 * area and registers the control with that parent, which owns it. Handlers are read when an event
 * fires, so they can be assigned or replaced after construction. Captions and texts cross as
 * UTF-8, except through AnsiText.
 */
#include "platform/controls.h"

#include "platform/fault_report.h"
#include "text/text_hint.h"
#include "platform/focus_change.h"

#include <QFocusEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <utility>

namespace {

// The line edit behind TEdit: leaving it for another control of its window runs OnExit.
class EditBox : public QLineEdit {
public:
    EditBox(TEdit* edit, QWidget* parent) : QLineEdit(parent), edit_(edit) {}

protected:
    void focusOutEvent(QFocusEvent* event) override
    {
        // The line edit finishes its own focus handling before the handler runs.
        QLineEdit::focusOutEvent(event);
        if (MovesFocusWithinWindow(event->reason()))
            InvokeHandler(edit_->OnExit, edit_);
    }

private:
    TEdit* edit_;
};

}  // namespace

TButton::TButton(TWinControl* parent) : TControl(new QPushButton(parent->ClientHandle()), parent)
{
    auto* button = static_cast<QPushButton*>(Handle());
    // Otherwise Enter in a dialog could click this button.
    button->setAutoDefault(false);
    QObject::connect(button, &QPushButton::clicked, [this] { InvokeHandler(OnClick, this); });
}

std::string TButton::Caption() const { return static_cast<QPushButton*>(Handle())->text().toStdString(); }
void TButton::SetCaption(const std::string& caption)
{
    static_cast<QPushButton*>(Handle())->setText(QString::fromStdString(caption));
}

TStaticText::TStaticText(TWinControl* parent) : TControl(new QLabel(parent->ClientHandle()), parent)
{
    static_cast<QLabel*>(Handle())->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

std::string TStaticText::Caption() const { return static_cast<QLabel*>(Handle())->text().toStdString(); }

void TStaticText::SetCaption(const std::string& caption)
{
    static_cast<QLabel*>(Handle())->setText(QString::fromStdString(caption));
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

// The width only grows: at width 80, a caption needing 95 widens the label to 95, and a later one
// needing 60 leaves it there.
void TStaticText::FitText()
{
    // A label grows to show its whole caption in whatever font stands in for the
    // designed one; it never shrinks below its designed width.
    if (autoSize_)
        Handle()->resize(std::max(Handle()->width(), Handle()->sizeHint().width()), Handle()->height());
}

// The box receives this before the TEdit is constructed, so its constructor may only store the
// pointer.
TEdit::TEdit(TWinControl* parent) : TControl(new EditBox(this, parent->ClientHandle()), parent)
{
    QObject::connect(static_cast<QLineEdit*>(Handle()), &QLineEdit::returnPressed,
                     [this] { InvokeHandler(OnReturn, this); });
    // Fires for changes made through SetText as well as for typing.
    QObject::connect(static_cast<QLineEdit*>(Handle()), &QLineEdit::textChanged, [this](const QString& text) {
        if (OnTextChanged)
            OnTextChanged(text.toStdString());
    });
}

std::string TEdit::Text() const { return static_cast<QLineEdit*>(Handle())->text().toStdString(); }
void TEdit::SetText(const std::string& text)
{
    static_cast<QLineEdit*>(Handle())->setText(QString::fromStdString(text));
}
void TEdit::SetHintWithText(const std::string& about)
{
    hintAbout_ = about;
    // Connects on the first call only; later calls just replace hintAbout_, which the connected
    // lambda reads at each change.
    if (!std::exchange(hintFollowsText_, true))
        QObject::connect(static_cast<QLineEdit*>(Handle()), &QLineEdit::textChanged,
                         [this](const QString& text) { SetHint(TextHint(text.toStdString(), hintAbout_)); });
    SetHint(TextHint(Text(), hintAbout_));
}

void TEdit::ShowStart() { static_cast<QLineEdit*>(Handle())->setCursorPosition(0); }
// One byte per Latin-1 character, where Text may give two: é is one byte here.
std::string TEdit::AnsiText() const { return static_cast<QLineEdit*>(Handle())->text().toLatin1().toStdString(); }

TPanel::TPanel(TWinControl* parent) : TWinControl(new QFrame(parent->ClientHandle()), parent)
{
    auto* frame = static_cast<QFrame*>(Handle());
    frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
    frame->setLineWidth(1);
    // Matches the line width, so a client-aligned child of a 100 by 40 panel gets 98 by 38 and
    // leaves the frame visible.
    SetClientInset(1);
}
