/*
 * Runs an integer edit on a bare QAbstractSpinBox: Qt supplies the text line, the buttons and the
 * key handling, while TSpinEdit reads, steps and limits the value. Every new text goes through the
 * line's textChanged signal, whoever wrote it, so OnTextChanged and OnChange fire from one place.
 * typed_ records whether the text counts as typed or as the program's own, and both the stepping
 * and the range check depend on it.
 */
#include "platform/spin_edit.h"

#include "panel/spin_value.h"
#include "platform/fault_report.h"
#include "platform/focus_change.h"

#include <QAbstractSpinBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace {

class SpinBox : public QAbstractSpinBox {
public:
    SpinBox(TSpinEdit* spin, QWidget* parent) : QAbstractSpinBox(parent), spin_(spin)
    {
        setKeyboardTracking(true);
        setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
    }

    QLineEdit* Line() const { return lineEdit(); }

    // Any text may be typed; the value is read from it when needed.
    QValidator::State validate(QString&, int&) const override { return QValidator::Acceptable; }
    void fixup(QString&) const override {}

    // Buttons, arrow keys, page keys and the wheel all move by one increment.
    void stepBy(int steps) override
    {
        if (steps != 0)
            spin_->Step(steps > 0 ? 1 : -1);
    }

protected:
    // Both directions stay live at the ends of the range, which Qt does not know here; Step holds
    // the limits.
    StepEnabled stepEnabled() const override { return StepUpEnabled | StepDownEnabled; }

    void keyPressEvent(QKeyEvent* event) override
    {
        QAbstractSpinBox::keyPressEvent(event);
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
            InvokeHandler(spin_->OnReturn, spin_);
    }

    void focusOutEvent(QFocusEvent* event) override
    {
        QAbstractSpinBox::focusOutEvent(event);
        if (MovesFocusWithinWindow(event->reason()))
            spin_->BringIntoRange();  // a typed value only: the program's stays
    }

private:
    TSpinEdit* spin_;
};

// The cast is unchecked: it holds because the constructor gives TControl a SpinBox as its widget.
SpinBox* Box(QWidget* widget) { return static_cast<SpinBox*>(widget); }

}  // namespace

TSpinEdit::TSpinEdit(TWinControl* parent) : TControl(new SpinBox(this, parent->ClientHandle()), parent)
{
    // textEdited comes from the user's keys alone, before textChanged.
    QObject::connect(Box(Handle())->Line(), &QLineEdit::textEdited, [this](const QString&) { typed_ = true; });
    QObject::connect(Box(Handle())->Line(), &QLineEdit::textChanged, [this](const QString& text) {
        if (OnTextChanged)
            OnTextChanged(text.toStdString());
        InvokeHandler(OnChange, this);
    });
}

std::string TSpinEdit::Text() const { return Box(Handle())->Line()->text().toStdString(); }

void TSpinEdit::SetText(const std::string& text)
{
    ShowText(text);
    // Set even when the text was the same and fired no event, so that a program's value then
    // counts as typed.
    typed_ = true;
}

void TSpinEdit::WriteText(const std::string& text)
{
    ShowText(text);
    typed_ = false;
}

void TSpinEdit::ShowText(const std::string& text)
{
    QLineEdit* line = Box(Handle())->Line();
    const QString newText = QString::fromStdString(text);
    if (line->text() != newText)
        line->setText(newText);
}

std::int32_t TSpinEdit::Value() const { return SpinValue(Text(), MinValue); }

void TSpinEdit::SetValue(std::int64_t value) { SetText(std::to_string(ClampSpinValue(value, MinValue, MaxValue))); }

void TSpinEdit::Step(int steps)
{
    // Typed text steps within MinValue to MaxValue alone. WriteText then clears typed_, so the
    // steps after it may use HandRange.
    const std::optional<THandRange> hand = typed_ ? std::nullopt : HandRange;
    WriteText(std::to_string(SteppedSpinValue(Value(), steps, Increment, MinValue, MaxValue, hand)));
}

bool TSpinEdit::OutsideTypedRange() const
{
    // Text that is no integer reads as MinValue here, which is in range, so it is left as it
    // stands.
    const std::int32_t value = Value();
    return ClampSpinValue(value, MinValue, MaxValue) != value && (typed_ || !HandRange);
}

void TSpinEdit::BringIntoRange()
{
    if (OutsideTypedRange())
        SetValue(Value());
}
