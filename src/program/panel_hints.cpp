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
// input (Default names its start-up text), then Tail. Its accessible name is the
// caption of Label, then Which in parentheses where two inputs share the label;
// a control without Label (a button) is named by its own caption.
struct TPanelHint {
    TControl* Control;
    const char* Lead;
    std::string TPanelTexts::*Default;
    const char* Tail;
    TStaticText* Label = nullptr;
    const char* Which = "";
};

std::string AccessibleName(const TPanelHint& hint)
{
    const std::string which = hint.Which;
    return hint.Label->Caption() + (which.empty() ? "" : " (" + which + ")");
}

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
         kDrawsOnChange, panel.StaticText7},
        {panel.SpinEditBeta, "Vertical viewing angle, in degrees (0 to 90, steps of 5). ", &TPanelTexts::Beta,
         kDrawsOnChange, panel.StaticText8},
        {panel.EditAlfaLight, "Horizontal angle of the light, in degrees. ", &TPanelTexts::LightAlfa, "",
         panel.StaticText13, "horizontal"},
        {panel.EditBetaLight, "Vertical angle of the light, in degrees. ", &TPanelTexts::LightBeta, "",
         panel.StaticText13, "vertical"},
        {panel.EditD, "Distance of the eye from the origin, in world units. ", &TPanelTexts::Dist, "",
         panel.StaticText9},
        {panel.EditRovX, "x(r,s): the x coordinate of the surface, a formula in r and s (world units).\n",
         &TPanelTexts::X, kFormulaHelp, panel.StaticText4},
        {panel.EditRovY, "y(r,s): the y coordinate of the surface, a formula in r and s (world units).\n",
         &TPanelTexts::Y, kFormulaHelp, panel.StaticText5},
        {panel.EditRovZ, "z(r,s): the z coordinate of the surface, a formula in r and s (world units).\n",
         &TPanelTexts::Z, kFormulaHelp, panel.StaticText6},
        {panel.EditX1, "Left edge of the world window shown, in world units. ", &TPanelTexts::X1, kRecomputesTop,
         panel.StaticText15, "left"},
        {panel.EditX2, "Right edge of the world window shown, in world units. ", &TPanelTexts::X2, kRecomputesTop,
         panel.StaticText15, "right"},
        {panel.EditY1, "Bottom edge of the world window shown, in world units. ", &TPanelTexts::Y1, kRecomputesTop,
         panel.StaticText16, "bottom"},
        {panel.EditY2,
         "Top edge of the world window, in world units, derived from the other three\n"
         "and the picture's proportions. ",
         &TPanelTexts::Y2, "", panel.StaticText16, "top"},
        {panel.EditR1, "Lower limit of the parameter r (80 steps to the upper one). ", &TPanelTexts::R1, "",
         panel.StaticText2, "lower limit"},
        {panel.EditR2, "Upper limit of the parameter r. ", &TPanelTexts::R2, "", panel.StaticText2, "upper limit"},
        {panel.EditS1, "Lower limit of the parameter s (20 steps to the upper one). ", &TPanelTexts::S1, "",
         panel.StaticText3, "lower limit"},
        {panel.EditS2, "Upper limit of the parameter s. ", &TPanelTexts::S2, "", panel.StaticText3, "upper limit"},
        {panel.Start_Button, "Draw the surface band by band along r; the first band stays three seconds.", nullptr, ""},
        {panel.Exit_Button, "End the program.", nullptr, ""},
    };
    for (const TPanelHint& hint : hints) {
        hint.Control->SetHint(HintText(hint, defaults));
        if (hint.Label)
            hint.Control->SetAccessibleName(AccessibleName(hint));
    }
    // A formula is often longer than its edit shows: the tooltip gives all of it.
    for (TEdit* formula : {panel.EditRovX, panel.EditRovY, panel.EditRovZ})
        formula->SetHintWithText(formula->Hint());
    panel.StatusLine->SetAccessibleName("Render status");
}
