#pragma once
// A drop-down list of choices, which may also take a typed text: the Picture
// Options window's, one an option.

#include "platform/control.h"

#include <string>
#include <vector>

class TComboBox : public TControl {
public:
    // Offers choices (UTF-8) in their order; editable: a text outside them may be typed.
    TComboBox(TWinControl* parent, const std::vector<std::string>& choices, bool editable);

    // The choice shown, or the text typed, in UTF-8.
    std::string Text() const;
    // Shows text: the choice that reads so, or (editable) text as typed.
    void SetText(const std::string& text);
};
