#pragma once
// Numbers the mouse writes into the panel's edits as a user would type them:
// short decimal texts (no 17-digit tails) that the panel's number rules read
// back to the value the panel then holds.

#include <string>

// value (finite) written with at most significantDigits significant digits (1 to 21),
// rounded to nearest, without trailing zeros: fixed-point ("-9.65", "1200",
// "0.003") from 1e-4 up to below 1e15 in magnitude, otherwise with an exponent
// ("1.5e-7", "2e20"); zero as "0". Independent of the C locale.
std::string DecimalText(long double value, int significantDigits);

// The text with the fewest significant digits whose TextToReal lies within
// tolerance (>= 0) of ideal; the 21-digit text when none closer does.
std::string TextNear(long double ideal, long double tolerance);

// The shortest text that a limit edit (TextToReal, then the six-byte rounding)
// reads back to held, itself a six-byte real.
std::string LimitText(double held);
