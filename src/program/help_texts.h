#pragma once
// The documents of the Help menu, as HTML.

#include <string>

// The formula language: syntax, functions, and every error text of the formula
// engine with its meaning in English.
std::string FormulaHelpHtml();

// The view by hand: the mouse, the wheel and the keys on the picture, and the
// View menu.
std::string ViewHelpHtml();

// The picture's tooltip: the same, in brief.
std::string PictureHint();

// The program's name, version, purpose and licence.
std::string AboutHtml();
