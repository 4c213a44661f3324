#pragma once
// A double as printf's "%.17g" writes it in the C locale: 17 significant digits, which
// read back to the same bits. Mesh files print hundreds of thousands of them, and the
// library's exact conversion took most of a mesh's writing time. So the digits come
// from one extended-precision product where its error cannot change them, and from the
// library's conversion otherwise: a rounding too close to call, zero, infinities, NaN,
// or an x87 unit not set to its full precision and to rounding to nearest.

// The most characters PutSeventeenDigits writes: "-1.2345678901234567e-308".
inline constexpr int kSeventeenDigitsLength = 24;

// Writes value at out, at most kSeventeenDigitsLength characters and no terminating
// zero; returns the end of what it wrote.
char* PutSeventeenDigits(char* out, double value);
