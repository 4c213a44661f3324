#pragma once
// Where double arithmetic gives the same bits as the program's way of computing: the
// operation formed in extended precision, its result stored as a double. That rounds
// twice (to the 64-bit significand, then to 53 bits), which differs from rounding once
// only when the first rounding lands exactly on a midpoint between two doubles.

#include <cstdint>

// A positive normal double strictly above the smallest one, told by its bits (no
// comparison that a NaN could trip).
bool IsAboveSmallestNormal(double value);

// The 53-bit significand of a normal double, its leading bit included.
std::uint64_t SignificandOf(double value);

// Whether the exact product of two significands, rounded first to 64 bits, lands
// exactly on a midpoint between two doubles that the product itself is not on.
bool RoundsTwiceDifferently(std::uint64_t left, std::uint64_t right);

// result := left * right in double arithmetic when that is the extended product stored
// as a double, and true; false (result untouched) when it may not be: an operand or the
// product not a normal double, or a product that RoundsTwiceDifferently.
bool ProductInDouble(double left, double right, double& result);

// result := left + right in double arithmetic when that is the extended sum stored as a
// double, and true: finite operands whose exponents differ by at most 10, so that the
// exact sum fits the 64-bit significand. False (result untouched) otherwise.
bool SumInDouble(double left, double right, double& result);
