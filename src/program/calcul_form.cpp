/*
 * Gives the form its caption, font and bounds, and disables it.
 */
#include "program/calcul_form.h"

TCalculForm* CalculForm = nullptr;

TCalculForm::TCalculForm()
{
    SetCaption("CalculForm");
    SetFont({"MS Sans Serif", -10});
    SetBounds(879, -3, 486, 214);
    SetEnabled(false);
    DesignVisible = false;
}
