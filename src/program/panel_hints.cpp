#include "program/panel_hints.h"

#include "program/ControlPanel.h"

void SetPanelHints(TControl_Panel& panel)
{
    const struct {
        TControl* Control;
        const char* Hint;
    } hints[] = {
        {panel.SpinEditAlfa, "Horizontal viewing angle, in degrees (0 to 90, steps of 5). Default: 30.\n"
                             "Every change draws the surface."},
        {panel.SpinEditBeta, "Vertical viewing angle, in degrees (0 to 90, steps of 5). Default: 25.\n"
                             "Every change draws the surface."},
        {panel.EditAlfaLight, "Horizontal angle of the light, in degrees. Default: 60."},
        {panel.EditBetaLight, "Vertical angle of the light, in degrees. Default: 30."},
        {panel.EditD, "Distance of the eye from the origin, in world units. Default: 40."},
        {panel.EditRovX, "x(r,s): the x coordinate of the surface, a formula in r and s (world units).\n"
                         "Default: sin(r)*(4+2*cos(s)). Help > Formulas tells the syntax."},
        {panel.EditRovY, "y(r,s): the y coordinate of the surface, a formula in r and s (world units).\n"
                         "Default: cos(r)*(4+2*cos(s)). Help > Formulas tells the syntax."},
        {panel.EditRovZ, "z(r,s): the z coordinate of the surface, a formula in r and s (world units).\n"
                         "Default: 2*sin(s). Help > Formulas tells the syntax."},
        {panel.EditX1, "Left edge of the world window shown, in world units. Default: -10.\n"
                       "Leaving this edit recomputes the top edge."},
        {panel.EditX2, "Right edge of the world window shown, in world units. Default: 10.\n"
                       "Leaving this edit recomputes the top edge."},
        {panel.EditY1, "Bottom edge of the world window shown, in world units. Default: -10.\n"
                       "Leaving this edit recomputes the top edge."},
        {panel.EditY2, "Top edge of the world window, in world units, derived from the other three\n"
                       "and the picture's proportions. Default: 10."},
        {panel.EditR1, "Lower limit of the parameter r (80 steps to the upper one). Default: -3.14."},
        {panel.EditR2, "Upper limit of the parameter r. Default: 3.14."},
        {panel.EditS1, "Lower limit of the parameter s (20 steps to the upper one). Default: 3.14."},
        {panel.EditS2, "Upper limit of the parameter s. Default: 6.28."},
        {panel.Start_Button, "Draw the surface band by band along r; the first band stays three seconds."},
        {panel.Exit_Button, "End the program."},
    };
    for (const auto& [control, hint] : hints)
        control->SetHint(hint);
}
