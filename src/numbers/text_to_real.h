#pragma once
// The panel's text-to-real conversion, shared with the formula engine's literals.

#include <string_view>

// Reads text as [blanks][sign]digits[.digits][(E|e)[sign]digits] (blanks: the space
// character only) and returns its exact decimal value rounded once to extended
// precision (to nearest, ties to even; subnormals included), however many digits and
// whatever the power of ten. Never fails on malformed text: it then returns
// the mantissa digits read before the offending character taken as one positive
// integer (sign, point and exponent ignored; no digits gives 0). The power of ten is
// the exponent minus the digits behind the point: 5120 or more gives an infinity
// with the sign (a zero mantissa stays zero), -5120 or less gives zero.
// Throws FloatFault(Overflow) when the value lies beyond the extended range.
// Reads only text; independent of the C locale.
long double TextToReal(std::string_view text);

// TextToReal stored as a double, as the panel stores the light angles and the eye
// distance. A value beyond the double's range, an infinite one ('1e5000')
// included, throws FloatFault(Overflow).
double TextToDouble(std::string_view text);

// Whether TextToReal reads the whole of text as written: the form above with at
// least one digit before the exponent. Any other text reads as a part of it, or 0.
bool IsWholeNumberText(std::string_view text);
