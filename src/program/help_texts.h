#pragma once
// The documents of the Help menu, as HTML.

#include <string>

// The formula language: syntax, functions, and every error text of the formula
// engine with its meaning in English.
std::string FormulaHelpHtml();

// The program's name, version, purpose and licence.
std::string AboutHtml();
