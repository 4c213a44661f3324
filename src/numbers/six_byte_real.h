#pragma once
// The six-byte real of the panel's eight limits: 1 sign bit, 8-bit exponent,
// 40 significant bits. Every such value is exactly a double.

// Rounds to the nearest six-byte real, halves away from zero, and returns it as a
// double. A result below 2^-128 in magnitude becomes +0; 2^127 or more, infinities
// included, throws FloatFault(Overflow); NaN throws FloatFault(InvalidOperation).
double RoundToSixByteReal(long double value);
