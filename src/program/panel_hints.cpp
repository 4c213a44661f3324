#include "program/panel_hints.h"

#include "panel/panel_texts.h"
#include "program/ControlPanel.h"

#include <string>

namespace {

// Tails several inputs share.
constexpr const char* kDrawsOnChange = "\nEvery change draws the surface.";
constexpr const char* kRecomputesTop = "\nLeaving this edit recomputes the top edge.";
constexpr const char* kFormulaHelp = " Help > Formulas tells the syntax.";

// One control's tooltip: Lead, then "Default: <text>." when the control is an
// input (Default names its start-up text), then Tail.
struct TPanelHint {
    TControl* Control;
    const char* Lead;
    std::string TPanelTexts::*Default;
    const char* Tail;
};

std::string HintText(const TPanelHint& hint, const TPanelTexts& defaults)
{
    std::string text = hint.Lead;
    if (hint.Default)
        text += "Default: " + defaults.*hint.Default + ".";
    return text + hint.Tail;
}

}  // namespace

void SetPanelHints(TControl_Panel& panel)
{
    // The defaults come from the start-up panel itself, so a changed default
    // changes its tooltip too.
    const TPanelTexts defaults;
    const TPanelHint hints[] = {
        {panel.SpinEditAlfa, "Horizontal viewing angle, in degrees (0 to 90, steps of 5). ", &TPanelTexts::Alfa,
         kDrawsOnChange},
        {panel.SpinEditBeta, "Vertical viewing angle, in degrees (0 to 90, steps of 5). ", &TPanelTexts::Beta,
         kDrawsOnChange},
        {panel.EditAlfaLight, "Horizontal angle of the light, in degrees. ", &TPanelTexts::LightAlfa, ""},
        {panel.EditBetaLight, "Vertical angle of the light, in degrees. ", &TPanelTexts::LightBeta, ""},
        {panel.EditD, "Distance of the eye from the origin, in world units. ", &TPanelTexts::Dist, ""},
        {panel.EditRovX, "x(r,s): the x coordinate of the surface, a formula in r and s (world units).\n",
         &TPanelTexts::X, kFormulaHelp},
        {panel.EditRovY, "y(r,s): the y coordinate of the surface, a formula in r and s (world units).\n",
         &TPanelTexts::Y, kFormulaHelp},
        {panel.EditRovZ, "z(r,s): the z coordinate of the surface, a formula in r and s (world units).\n",
         &TPanelTexts::Z, kFormulaHelp},
        {panel.EditX1, "Left edge of the world window shown, in world units. ", &TPanelTexts::X1, kRecomputesTop},
        {panel.EditX2, "Right edge of the world window shown, in world units. ", &TPanelTexts::X2, kRecomputesTop},
        {panel.EditY1, "Bottom edge of the world window shown, in world units. ", &TPanelTexts::Y1, kRecomputesTop},
        {panel.EditY2,
         "Top edge of the world window, in world units, derived from the other three\n"
         "and the picture's proportions. ",
         &TPanelTexts::Y2, ""},
        {panel.EditR1, "Lower limit of the parameter r (80 steps to the upper one). ", &TPanelTexts::R1, ""},
        {panel.EditR2, "Upper limit of the parameter r. ", &TPanelTexts::R2, ""},
        {panel.EditS1, "Lower limit of the parameter s (20 steps to the upper one). ", &TPanelTexts::S1, ""},
        {panel.EditS2, "Upper limit of the parameter s. ", &TPanelTexts::S2, ""},
        {panel.Start_Button, "Draw the surface band by band along r; the first band stays three seconds.", nullptr,
         ""},
        {panel.Exit_Button, "End the program.", nullptr, ""},
    };
    for (const TPanelHint& hint : hints)
        hint.Control->SetHint(HintText(hint, defaults));
}
