#pragma once
// Every error text the formula engine gives (UTF-8, the program's own words) and what
// each one means in English. An error text is data until the caller shows it; these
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

// The English meaning of one of the texts above, for a reader who does not read the
// program's language; "" for any other text (the empty one included).
std::string_view ErrorMeaning(std::string_view errorText);
