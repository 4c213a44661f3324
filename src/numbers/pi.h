#pragma once
// Pi, held once in the widest type. The formula engine's double constants (pi and
// half pi as doubles) and the angle conversions derive from it: halving is exact, and
// the double nearest pi is this value rounded once.

inline constexpr long double kPi = 3.141592653589793238462643383279502884L;
inline constexpr long double kHalfPi = kPi / 2;                        // exact: a power-of-two division
inline constexpr double kPiDouble = static_cast<double>(kPi);          // 3.141592653589793
inline constexpr double kHalfPiDouble = static_cast<double>(kHalfPi);  // 1.5707963267948966

static_assert(kPiDouble == 3.141592653589793 && kHalfPiDouble == 1.5707963267948966);
