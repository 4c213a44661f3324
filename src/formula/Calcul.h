#pragma once
// The formula engine. A formula is wrapped in "(" ")", upper-cased, encoded (function
// names become one code character each, a leading minus the unary code) and its numbers,
// variables and PI become the marker "h" whose value stands in the number table at the
// marker's position; then the leftmost innermost group is reduced again and again until
// one marker is left. The formula text is 8-bit (Latin-1): any byte is accepted.
//
// This is the literal engine, which rewrites the text at every call. A render evaluates
// each formula thousands of times through TPreparedFormula ("formula/prepared_formula.h"),
// which gives the same bits, error texts and faults.

#include "formula/formula_variables.h"

#include <string>
#include <string_view>

inline constexpr double kErrorResult = 1e20;  // the value of every failed evaluation

// Value of formula at the given variables; errorText is emptied, or set with value 1e20
// and one of the texts of "formula/formula_errors.h". Throws FloatFault when a literal,
// product, quotient, sum, power or function result leaves the double range, on 0 to a
// negative whole power, or on a whole-number test of an argument of 2^31 or more; value
// is then left alone, and errorText too when the fault is a literal's, else it is empty.
// Precondition: the fault flags are clear, as at the start of every handler.
void Evaluate(const TFormulaVariables& variables, std::string_view formula, double& value, std::string& errorText);
