#pragma once
// Every error text the formula engine gives (UTF-8, the program's own words), what
// each one means in English and what gives it. An error text is data until the caller shows it; these
// are the only texts Evaluate ever sets.

#include <string_view>

// A divisor of magnitude at most 1e-12.
inline constexpr std::string_view kDivisionByZeroError = "Děleni nulou";
// The logarithm of an argument at most 1e-10.
inline constexpr std::string_view kLogarithmError = "Záporný argument logaritmu";
// The tangent where the cosine is exactly 0.
inline constexpr std::string_view kTangentError = "Nedefinovaný tangens";
// The square root of a negative argument.
inline constexpr std::string_view kSquareRootError = "Záporný argument odmocniny";
// The arc sine of an argument beyond -1..1.
inline constexpr std::string_view kArcSineError = "Nepřípustný argument arcsin";
// The arc cosine of an argument beyond -1..1.
inline constexpr std::string_view kArcCosineError = "Nepřípustný argument arccos";
// The factorial of an argument that is not a whole number of at least 1.
inline constexpr std::string_view kFactorialError = "Nepřípustný argument faktoriálu";
// A reduction that finds no parenthesis to work on, or an operand missing at a group's end.
inline constexpr std::string_view kMalformedError = "Chybný zápis vzorce";
// A working text longer than the 256 entries of the number table.
inline constexpr std::string_view kTooLongError = "Příliš dlouhý vzorec";

// One text of the engine with its words for a reader who does not read the program's
// language: what it means, and what in a formula gives it.
struct TEngineText {
    std::string_view Text;
    std::string_view Meaning;
    std::string_view GivenFor;
};

// Every text above, the functions' seven first, then the two for formulas the engine
// cannot read; the status line and Help > Formulas take their words from here.
inline constexpr TEngineText kEngineTexts[] = {
    {kDivisionByZeroError, "division by zero", "a divisor whose magnitude is at most 1e-12"},
    {kLogarithmError, "negative argument of the logarithm", "ln of an argument at most 1e-10"},
    {kTangentError, "tangent undefined", "tan where the cosine is exactly 0"},
    {kSquareRootError, "square root of a negative number", "sqrt of a negative argument"},
    {kArcSineError, "arcsine argument outside -1..1", "arcsin of an argument beyond -1..1"},
    {kArcCosineError, "arccosine argument outside -1..1", "arccos of an argument beyond -1..1"},
    {kFactorialError, "factorial argument not a whole number of at least 1",
     "f of an argument that is not a whole number of at least 1"},
    {kMalformedError, "malformed formula", "a formula that cannot be read: an operand or a parenthesis missing"},
    {kTooLongError, "formula too long", "a formula longer than the engine's working space (about 250 characters)"},
};

// The English meaning of one of the texts above, for a reader who does not read the
// program's language; "" for any other text (the empty one included).
std::string_view ErrorMeaning(std::string_view errorText);
