#pragma once
// The floating-point control in force, as bits: what, beside the operands, decides the
// bits of a result (precision and rounding of the x87 unit, rounding and the treatment of
// tiny values of the SSE unit). The fault flags and masks are left out.

#include <cstdint>

// The x87 control word's precision and rounding fields in the low half, the SSE
// control register's rounding, flush-to-zero and denormals-are-zero in the high half.
std::uint32_t FloatControlBits();
