#pragma once
// What the panel's rules read otherwise than a text is written: a number of which
// they read only a part ("4O" reads as 4), a spin text that is no whole number
// (it reads as 0), a formula letter that stands for no variable of the surface
// (it reads as 0) or names nothing (it reads as 1e-20). The panel draws such texts without a word; a caller that wants
// to be strict about its input asks here.

#include "formula/formula_letters.h"
#include "panel/panel_texts.h"

#include <string>
#include <string_view>
#include <vector>

// One line for each text of texts that is read otherwise than written, in the
// panel's order, naming the input and quoting the text (escaped, cut if long):
//   dist: "4O" is read only in part, as 4
//   alfa: "4.5" is no whole number: the spin edit reads it as 0
//   z(r,s): the letter "x" stands for no variable of the surface and reads as 0
//   z(r,s): the letter "q" names nothing the formulas know and reads as 1e-20
//   z(r,s): the character "π" is none the formulas know and reads as 1e-20
std::vector<std::string> TextsReadOtherwise(const TPanelTexts& texts);

// What the status line says after a render that went well of the formulas' stray
// letters and characters: their lines as above, joined by "; "; "" when there are none.
std::string StrayLettersStatus(const TPanelTexts& texts);

// One line for each of a formula's stray letters and characters, as above without
// the formula's name; typed is the formula as written (UTF-8), whose characters
// the lines name:
//   the character "@" is none the formulas know and reads as 1e-20
std::vector<std::string> StrayLetterLines(const TStrayLetters& letters, std::string_view typed);
