/*
 * Overwrites both outputs on each call, so no earlier result or error text survives.
 */
#include "Calcul.h"

void Evaluate(const TFormulaVariables&, std::string_view, double& value, std::string& errorText)
{
    value = 0;
    errorText.clear();
}
