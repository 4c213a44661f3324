#pragma once
// The panel's text-to-real conversion, shared with the formula engine's literals.

#include <string_view>

// Reads text as [blanks][sign]digits[.digits][(E|e)[sign]digits] and returns its
// value in extended precision. Never fails on malformed text: it then returns the
// mantissa digits read before the offending character taken as one integer (sign,
// point and exponent ignored; no digits gives 0). A power of ten of 5120 or more
// gives an infinity with the sign, -5120 or less gives zero.
// Throws FloatFault(Overflow) when scaling leaves the extended range.
long double TextToReal(std::string_view text);
