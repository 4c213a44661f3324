#pragma once
// The formula engine. A formula is wrapped in "(" ")", upper-cased, encoded (function
// names become one code character each, a leading minus the unary code) and its numbers,
// variables and PI become the marker "h" whose value stands in the number table at the
// marker's position; then the leftmost innermost group is reduced again and again until
// one marker is left. The formula text is 8-bit (Latin-1): any byte is accepted.

#include "formula/formula_variables.h"

#include <string>
#include <string_view>

inline constexpr double ErrorResult = 1e20;  // the value of every failed evaluation
inline constexpr double BlankNumber = 1e-20;  // a number table entry that no marker filled

// Value of formula at the given variables; errorText is emptied, or set with value 1e20.
// Throws FloatFault, leaving value alone and setting no error text, when a literal,
// product, quotient, sum, power or function result leaves the double range, on 0 to a
// negative whole power, or on a whole-number test of an argument of 2^31 or more.
void Evaluate(const TFormulaVariables& form, std::string_view formula, double& value, std::string& errorText);

// The working text and number table of one evaluation. Both count from 1, and entry p
// always belongs to the character at position p. Lives on the stack of one call.
struct TFormulaWork {
    static constexpr int Capacity = 256;  // the longest working text the table serves

    int Length = 0;
    char Text[Capacity];
    double NumberTable[Capacity];

    unsigned char At(int position) const { return static_cast<unsigned char>(Text[position - 1]); }
    double& Entry(int position) { return NumberTable[position - 1]; }
    double Entry(int position) const { return NumberTable[position - 1]; }
    std::string_view WorkText() const { return {Text, static_cast<std::size_t>(Length)}; }
};

// The working text's own characters, besides what the user typed.
inline constexpr char NumberMarker = 'h';
inline constexpr unsigned char UnaryMinusCode = 199;

// text with "a".."z" made upper case; every other byte unchanged.
std::string UpperStr(std::string_view text);

// The wrapped formula upper-cased, with the unary minus and the function names encoded.
std::string EncodeFormula(std::string_view wrappedFormula);

// Fills work from an encoded text: every entry 1e-20 first, then each number, variable and
// PI becomes a marker whose entry holds its value. Returns "" or, for a result longer than
// the table, the error text (work then holds no usable text). A literal past the double
// range throws FloatFault(Overflow).
std::string_view ExtractNumbers(std::string_view encodedText, const TFormulaVariables& form, TFormulaWork& work);

// Reduces the group from the "(" at open to the first ")" after it (1-based) to one marker
// at open. Returns "" or the error text that ends the evaluation. Throws FloatFault as
// Evaluate does.
std::string_view EvalGroup(TFormulaWork& work, int open, int close);
