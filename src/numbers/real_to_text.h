#pragma once
// The fixed-point text that SetY2 writes into EditY2.

#include <string>

// value with exactly two decimals, rounded half away from zero on the double's
// exact binary value (0.125 -> "0.13", 1.005 -> "1.00"; never "-0.00"), padded on
// the left with blanks to at least four characters; 1e36 or more in magnitude in
// exponent form with three significant digits ("1.00E+36"); infinities and NaN as
// " INF", "-INF" and " NAN". Independent of the C locale.
std::string FormatFixed2(double value);
