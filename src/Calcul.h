#pragma once
// The formula engine.

#include "formula_variables.h"

#include <string>
#include <string_view>

inline constexpr double ErrorResult = 1e20;

// Value of formula at the given variables; errorText is emptied, or set with value 1e20.
void Evaluate(const TFormulaVariables& form, std::string_view formula, double& value, std::string& errorText);
