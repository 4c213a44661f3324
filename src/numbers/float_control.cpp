/*
 * Reads the x87 control word and the SSE control register and packs their masked fields into one
 * word, so raised fault flags leave it unchanged.
 */
#include "numbers/float_control.h"

#include <xmmintrin.h>

std::uint32_t FloatControlBits()
{
    std::uint16_t x87 = 0;
    __asm__ volatile("fnstcw %0" : "=m"(x87));
    constexpr std::uint16_t kPrecisionAndRounding = 0x0F00;
    constexpr std::uint32_t kSseRoundingAndTiny = 0xE040;  // flush to zero, rounding, denormals are zero
    return (x87 & kPrecisionAndRounding) | (_mm_getcsr() & kSseRoundingAndTiny) << 16;
}
