#pragma once
// The formula engine's inner stages, one by one, for the tests that follow a formula
// through them. Callers evaluate through "formula/Calcul.h".

#include "formula/formula_errors.h"
#include "formula/formula_variables.h"

#include <string>
#include <string_view>

inline constexpr double kBlankNumber = 1e-20;  // a number table entry that no marker filled

// The working text's own characters, besides what the user typed.
inline constexpr char kNumberMarker = 'h';
inline constexpr unsigned char kUnaryMinusCode = 199;

// A working text and its number table. Both count from 1, and entry p always belongs to
// the character at position p. Entry is a double in an evaluation, or the symbol of a
// value where a formula is prepared once for many evaluations.
template <class Value>
struct TWorkText {
    static constexpr int kCapacity = 256;  // the longest working text the table serves

    int Length = 0;
    char Text[kCapacity];
    Value NumberTable[kCapacity];

    unsigned char At(int position) const { return static_cast<unsigned char>(Text[position - 1]); }
    Value& Entry(int position) { return NumberTable[position - 1]; }
    Value Entry(int position) const { return NumberTable[position - 1]; }
    std::string_view WorkText() const { return {Text, static_cast<std::size_t>(Length)}; }
};

// The working text and number table of one evaluation; lives on the stack of one call.
using TFormulaWork = TWorkText<double>;

// text with "a".."z" made upper case; every other byte unchanged.
std::string UpperStr(std::string_view text);

// The wrapped formula upper-cased, with the unary minus and the function names encoded.
std::string EncodeFormula(std::string_view wrappedFormula);

// Fills work from an encoded text: every entry 1e-20 first, then each number, variable and
// PI becomes a marker whose entry holds its value. Returns None or, for a result longer
// than the table, TooLong (work then holds no usable text). A literal past the double
// range throws FloatFault(Overflow).
TFormulaError ExtractNumbers(std::string_view encodedText, const TFormulaVariables& variables, TFormulaWork& work);

// Reduces the group from the "(" at open to the first ")" after it (1-based) to one marker
// at open. Returns None or the error that ends the evaluation. Throws FloatFault as
// Evaluate does.
TFormulaError EvalGroup(TFormulaWork& work, int open, int close);
