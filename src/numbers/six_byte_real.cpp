#include "numbers/six_byte_real.h"

#include "numbers/float_fault.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

// The x87 extended layout: a 64-bit significand with an explicit leading bit, then
// 1 sign bit and a 15-bit exponent biased by 16383.
constexpr int kExtendedBias = 16383;
constexpr int kDoubleBias = 1023;

constexpr int kSixByteBits = 40;                 // significant bits kept
constexpr int kDroppedBits = 64 - kSixByteBits;  // 24
constexpr std::uint64_t kCarriedOut = std::uint64_t{1} << kSixByteBits;

// Binary exponents (value = 1.f * 2^exponent) a six-byte real can hold.
constexpr int kSmallestExponent = -128;
constexpr int kLargestExponent = 126;

}  // namespace

double RoundToSixByteReal(long double value)
{
    if (std::isnan(value))
        throw FloatFault(FaultKind::InvalidOperation);
    if (std::isinf(value))
        throw FloatFault(FaultKind::Overflow);

    std::uint64_t significand = 0;
    std::uint16_t signAndExponent = 0;
    std::memcpy(&significand, &value, sizeof significand);
    std::memcpy(&signAndExponent, reinterpret_cast<const unsigned char*>(&value) + sizeof significand,
                sizeof signAndExponent);
    const int biasedExponent = signAndExponent & 0x7fff;
    // Zeros and extended denormals (below 2^-16382) are far below the smallest
    // six-byte real.
    if (biasedExponent == 0)
        return 0.0;

    int exponent = biasedExponent - kExtendedBias;
    std::uint64_t kept = significand >> kDroppedBits;  // 2^39 <= kept < 2^40
    kept += (significand >> (kDroppedBits - 1)) & 1;   // halves away from zero
    if (kept == kCarriedOut) {
        kept >>= 1;
        ++exponent;
    }
    if (exponent < kSmallestExponent)
        return 0.0;
    if (exponent > kLargestExponent)
        throw FloatFault(FaultKind::Overflow);

    // Every six-byte real is a normal double: write its bits directly, the hidden
    // bit dropped and the 39 fraction bits placed at the top of the 52.
    const std::uint64_t sign = static_cast<std::uint64_t>(signAndExponent >> 15) << 63;
    const std::uint64_t fraction = (kept & (kCarriedOut / 2 - 1)) << (52 - (kSixByteBits - 1));
    return std::bit_cast<double>(sign | static_cast<std::uint64_t>(exponent + kDoubleBias) << 52 | fraction);
}
