#pragma once
// The formula engine. A formula is wrapped in "(" ")", upper-cased, encoded (function
// names become one code character each, a leading minus the unary code) and its numbers,
// variables and PI become the marker "h" whose value stands in the number table at the
// marker's position; then the leftmost innermost group is reduced again and again until
// one marker is left. The formula text is 8-bit (Latin-1): any byte is accepted.
//
// This is the literal engine, which rewrites the text at every call. A render evaluates
// each formula thousands of times through TPreparedFormula ("formula/prepared_formula.h"),
// which gives the same bits, errors and faults.
//
// The engine's error is a TFormulaError; the evaluation that hands back a text, the
// program's own words for it, is the same evaluation with the error looked up in
// "formula/formula_errors.h".

#include "formula/formula_errors.h"
#include "formula/formula_variables.h"

#include <string>
#include <string_view>

inline constexpr double kErrorResult = 1e20;  // the value of every failed evaluation

// Value of formula at the given variables; error is set to None, or to the error met with
// value 1e20. Throws FloatFault when a literal, product, quotient, sum, power or function
// result leaves the double range, on 0 to a negative whole power, or on a whole-number
// test of an argument of 2^31 or more; value is then left alone, and error too when the
// fault is a literal's, else it is None.
// Precondition: the fault flags are clear, as at the start of every handler.
void Evaluate(const TFormulaVariables& variables, std::string_view formula, double& value, TFormulaError& error);

// The same evaluation with the error as its text: errorText is emptied, or set to the
// text of the error met (FormulaErrorText); left alone by a literal's fault as above.
void Evaluate(const TFormulaVariables& variables, std::string_view formula, double& value, std::string& errorText);
