#pragma once
// The integer edit with up and down buttons that sets the viewing angles.
//
// Its value is its whole text read as a decimal integer; text that is not one
// (empty, a lone "-", a fraction, beyond 32 bits) reads as the minimum. Every
// change of the text fires OnChange: each button or key step and each keystroke
// that changes it. A typed value outside the range is used as it is until the
// focus leaves the edit (then the text is brought into range, one more change) or
// until the next step. A value the program wrote (a drag's 275) is its own: the
// focus leaving keeps it, and the steps move on from it within HandRange.

#include "panel/spin_value.h"
#include "platform/control.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

class TSpinEdit : public TControl {
public:
    explicit TSpinEdit(TWinControl* parent);

    std::string Text() const;
    // Sets the text as a user leaves it typed: brought into range when the focus leaves.
    void SetText(const std::string& text);
    // Writes text as the program's own value (a drag's, a key's, a view's): the focus
    // leaving keeps it, and the steps go on from it within HandRange.
    void WriteText(const std::string& text);
    std::int32_t Value() const;
    // Writes the value brought into range as the text (no change, no event, if the
    // text already says so).
    void SetValue(std::int64_t value);
    // Adds steps increments (negative steps subtract) and brings the result into range,
    // or within HandRange from a value outside the range that the program wrote.
    void Step(int steps);
    // Whether BringIntoRange would rewrite the text: a typed value outside the range
    // (or any value outside it while there is no HandRange).
    bool OutsideTypedRange() const;
    // Rewrites the text into range when OutsideTypedRange (focus leaving, Return).
    void BringIntoRange();

    std::int32_t Increment = 1;
    std::int32_t MinValue = 0;
    std::int32_t MaxValue = 100;
    // Where the steps go on from a value outside the range that the program wrote.
    std::optional<THandRange> HandRange;
    TNotifyEvent OnChange;
    // Runs with the new text at every change of the text, before OnChange: for a
    // copy of the text that must always equal it, whatever OnChange does.
    std::function<void(const std::string& text)> OnTextChanged;
    // Runs when Return or Enter is pressed in the spin edit.
    TNotifyEvent OnReturn;

private:
    // Shows text, firing the change events if it differs.
    void ShowText(const std::string& text);

    bool typed_ = false;  // the text is a user's typing, not the program's writing
};
