/*
 * Puts together the tooltip and the accessible name of a panel input from one table of words. The
 * key is a pointer to the TPanelTexts member that the input shows, so the same key finds the words
 * and reads the default text. Both public functions look the key up through WordsOf and have an
 * answer for a key without an entry. The table is constant, so calls may come in any order.
 */
#include "program/panel_hints.h"

namespace {

// Tails several inputs share.
constexpr const char* kDrawsOnChange = "\nEvery change draws the surface.";
constexpr const char* kRecomputesTop = "\nLeaving this edit recomputes the top edge.";
// The leading space parts this sentence from the full stop after the default.
constexpr const char* kFormulaHelp = " Help > Formulas tells the syntax.";

// One input's words: Lead, then "Default: <text>.", then Tail; Which tells it
// from the other input under the same label ("" where it has the label alone).
struct TInputWords {
    std::string TPanelTexts::*Text;
    const char* Lead;
    const char* Tail;
    // Needs to differ just between inputs under one label, which is why r and s can both use
    // "lower limit".
    const char* Which = "";
};

const TInputWords kInputWords[] = {
    {&TPanelTexts::Alfa,
     "Horizontal viewing angle, in degrees (0 to 90, steps of 5; a drag on the picture\nreaches 0 to 359). ",
     kDrawsOnChange},
    {&TPanelTexts::Beta,
     "Vertical viewing angle, in degrees (0 to 90, steps of 5; a drag on the picture\nreaches -90 to 90). ",
     kDrawsOnChange},
    {&TPanelTexts::LightAlfa, "Horizontal angle of the light, in degrees. ", "", "horizontal"},
    {&TPanelTexts::LightBeta, "Vertical angle of the light, in degrees. ", "", "vertical"},
    {&TPanelTexts::Dist, "Distance of the eye from the origin, in world units. ", ""},
    {&TPanelTexts::X, "x(r,s): the x coordinate of the surface, a formula in r and s (world units).\n", kFormulaHelp},
    {&TPanelTexts::Y, "y(r,s): the y coordinate of the surface, a formula in r and s (world units).\n", kFormulaHelp},
    {&TPanelTexts::Z, "z(r,s): the z coordinate of the surface, a formula in r and s (world units).\n", kFormulaHelp},
    {&TPanelTexts::X1, "Left edge of the world window shown, in world units. ", kRecomputesTop, "left"},
    {&TPanelTexts::X2, "Right edge of the world window shown, in world units. ", kRecomputesTop, "right"},
    {&TPanelTexts::Y1, "Bottom edge of the world window shown, in world units. ", kRecomputesTop, "bottom"},
    {&TPanelTexts::Y2,
     "Top edge of the world window, in world units, derived from the other three\n"
     "and the picture's proportions. ",
     "", "top"},
    {&TPanelTexts::R1, "Lower limit of the parameter r (80 steps to the upper one). ", "", "lower limit"},
    {&TPanelTexts::R2, "Upper limit of the parameter r. ", "", "upper limit"},
    {&TPanelTexts::S1, "Lower limit of the parameter s (20 steps to the upper one). ", "", "lower limit"},
    {&TPanelTexts::S2, "Upper limit of the parameter s. ", "", "upper limit"},
};

// Searches from the top, so the first entry for a member wins. The result points into the constant
// table and stays valid; it is null for members without an entry, such as the parameter t's.
const TInputWords* WordsOf(std::string TPanelTexts::*text)
{
    for (const TInputWords& words : kInputWords)
        if (words.Text == text)
            return &words;
    return nullptr;
}

}  // namespace

std::string InputHint(std::string TPanelTexts::*text)
{
    const TInputWords* words = WordsOf(text);
    if (!words)
        return "";
    // The defaults come from the start-up panel itself, so a changed default
    // changes its tooltip too.
    const TPanelTexts defaults;
    // The parentheses make a std::string before Lead is joined; without them two char pointers
    // would be added, which does not compile.
    return words->Lead + ("Default: " + defaults.*text + ".") + words->Tail;
}

// With the caption "x", the key X1 gives "x (left)"; a key without an entry, or with an empty
// Which, gives the caption alone.
std::string InputAccessibleName(std::string TPanelTexts::*text, const std::string& labelCaption)
{
    const TInputWords* words = WordsOf(text);
    const std::string which = words ? words->Which : "";
    return labelCaption + (which.empty() ? "" : " (" + which + ")");
}
