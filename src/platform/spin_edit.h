#pragma once
// The integer edit with up and down buttons that sets the viewing angles.
//
// Its value is its whole text read as a decimal integer; text that is not one
// (empty, a lone "-", a fraction, beyond 32 bits) reads as the minimum. Every
// change of the text fires OnChange: each button or key step and each keystroke
// that changes it. A typed value outside the range is used as it is until the
// focus leaves the edit (then the text is brought into range, one more change) or
// until the next step.

#include "platform/control.h"

#include <cstdint>
#include <functional>
#include <string>

class TSpinEdit : public TControl {
public:
    explicit TSpinEdit(TWinControl* parent);

    std::string Text() const;
    void SetText(const std::string& text);
    std::int32_t Value() const;
    // Writes the value brought into range as the text (no change, no event, if the
    // text already says so).
    void SetValue(std::int64_t value);
    // Adds steps increments (negative steps subtract) and brings the result into range.
    void Step(int steps);
    // Rewrites the text into range when its value lies outside it (focus leaving).
    void BringIntoRange();

    std::int32_t Increment = 1;
    std::int32_t MinValue = 0;
    std::int32_t MaxValue = 100;
    TNotifyEvent OnChange;
    // Runs with the new text at every change of the text, before OnChange: for a
    // copy of the text that must always equal it, whatever OnChange does.
    std::function<void(const std::string& text)> OnTextChanged;
    // Runs when Return or Enter is pressed in the spin edit.
    TNotifyEvent OnReturn;
};
