#pragma once
// The words of the control panel's tooltips, which are their accessible
// descriptions too, and of the inputs' accessible names. The panel puts them on
// its controls; the words stand here, keyed by the text each input shows.

#include "panel/panel_texts.h"

#include <string>

// The tooltip of the input that shows text: what it is and its unit, then
// "Default: <its start-up text>.", then what a change of it does. "" for a text
// no input of the panel shows.
std::string InputHint(std::string TPanelTexts::*text);

// The accessible name of the input that shows text: the caption of the label
// beside it, then, where two inputs share that label, which one in parentheses.
std::string InputAccessibleName(std::string TPanelTexts::*text, const std::string& labelCaption);

// The two commands' tooltips.
inline constexpr const char* kStartHint = "Draw the surface band by band along r; the first band stays three seconds.";
inline constexpr const char* kExitHint = "End the program.";
