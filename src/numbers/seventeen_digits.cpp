#include "numbers/seventeen_digits.h"

#include <fpu_control.h>

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

// Powers of ten 10^p for p from kLowestPower to kHighestPower: what brings any finite
// nonzero double (10^-324 to 10^308) to 17 digits before the point.
constexpr int kLowestPower = 16 - 308;
constexpr int kHighestPower = 16 + 324;

// Each power within one unit in the last place of its 64-bit significand (powl's
// bound); the product with a double adds half a unit more.
const std::array<long double, kHighestPower - kLowestPower + 1>& PowersOfTen()
{
    static const auto powers = [] {
        std::array<long double, kHighestPower - kLowestPower + 1> table{};
        for (int p = kLowestPower; p <= kHighestPower; ++p)
            table[static_cast<std::size_t>(p - kLowestPower)] = powl(10.0L, p);
        return table;
    }();
    return powers;
}

long double PowerOfTen(int p) { return PowersOfTen()[static_cast<std::size_t>(p - kLowestPower)]; }

// Whether the x87 unit computes with its 64-bit significand and rounds to nearest, as
// the error bound below assumes. An emulator may compute extended numbers as doubles
// whatever the control says (valgrind does): a sum of the last bit tells.
bool FullPrecisionToNearest()
{
    fpu_control_t control = 0;
    _FPU_GETCW(control);
    if ((control & _FPU_EXTENDED) != _FPU_EXTENDED || (control & _FPU_RC_ZERO) != _FPU_RC_NEAREST)
        return false;
    static const bool kSignificandOf64Bits = [] {
        volatile long double one = 1;
        return one + 0x1p-63L != one;
    }();
    return kSignificandOf64Bits;
}

struct TDigits {
    std::uint64_t Value;  // 17 digits: 10^16 <= Value < 10^17
    int Exponent;         // of the first digit
};

// The 17 digits of |value| rounded to nearest, or false where the product's error
// could change them. The scaled value must lie between 10^16 + 1 and 10^17 - 1, so that
// the first digit's place is sure. Its error is below 1.63e-19 of it (the power of ten's
// unit in the last place and half a unit for the product), and the rounding is decided
// only where the part after the point lies further from one half than 4.3e-19 of it:
// room for a power of ten nearly three units out. Exact halves, which go to the even
// digit, are among those left out.
bool DigitsOf(double value, TDigits& digits)
{
    const long double magnitude = std::fabs(static_cast<long double>(value));
    // The exponent e of magnitude = f 2^e, 1/2 <= f < 1: from the bits, but for values
    // below the normal ones.
    const auto bits = std::bit_cast<std::uint64_t>(value);
    int binaryExponent = static_cast<int>(bits >> 52 & 0x7FF) - 1022;
    if (binaryExponent == -1022)
        std::frexp(value, &binaryExponent);
    // floor(log10(magnitude)), or one less: 78913 / 2^18 is log10(2) a little low, close
    // enough that the floor is the same for every exponent a double has.
    int exponent = ((binaryExponent - 1) * 78913) >> 18;
    long double scaled = magnitude * PowerOfTen(16 - exponent);
    if (scaled >= 1e17L) {
        ++exponent;
        scaled = magnitude * PowerOfTen(16 - exponent);
    }
    if (!(scaled >= 1e16L + 1 && scaled < 1e17L - 1))
        return false;
    // Adding 2^63 rounds to a whole number (the last place of the sum is worth 1), which
    // the sum's significand then holds below its top bit: no conversion, which would
    // switch the unit's rounding and back.
    const long double sum = scaled + 0x1p63L;
    std::uint64_t significand = 0;
    std::memcpy(&significand, &sum, sizeof significand);
    const long double rest = scaled - (sum - 0x1p63L);  // exact: -1/2 to 1/2
    if (std::fabs(rest) > 0.5L - scaled * 0x1p-61L)
        return false;
    digits = {significand & ~(std::uint64_t{1} << 63), exponent};
    return true;
}

char* PutExponent(char* out, int exponent)
{
    *out++ = 'e';
    *out++ = exponent < 0 ? '-' : '+';
    const int magnitude = exponent < 0 ? -exponent : exponent;
    if (magnitude >= 100)
        *out++ = static_cast<char>('0' + magnitude / 100);
    *out++ = static_cast<char>('0' + magnitude / 10 % 10);
    *out++ = static_cast<char>('0' + magnitude % 10);
    return out;
}

// The eight digits of value (below 10^8), two at a time from a table of pairs.
void PutEightDigits(char* out, std::uint32_t value)
{
    static constexpr auto kPairs = [] {
        std::array<char, 200> pairs{};
        for (int i = 0; i < 100; ++i) {
            pairs[static_cast<std::size_t>(2 * i)] = static_cast<char>('0' + i / 10);
            pairs[static_cast<std::size_t>(2 * i + 1)] = static_cast<char>('0' + i % 10);
        }
        return pairs;
    }();
    for (int i = 6; i >= 0; i -= 2, value /= 100)
        std::memcpy(out + i, &kPairs[2 * (value % 100)], 2);
}

// %.17g's layout of the digits: plain from 10^-4 up to 10^17, with an exponent
// otherwise; zeros at the end of the fraction and a point left bare dropped.
char* PutDigits(char* out, const TDigits& digits)
{
    char text[17];
    text[0] = static_cast<char>('0' + digits.Value / 10000000000000000u);
    const std::uint64_t rest = digits.Value % 10000000000000000u;
    PutEightDigits(text + 1, static_cast<std::uint32_t>(rest / 100000000u));
    PutEightDigits(text + 9, static_cast<std::uint32_t>(rest % 100000000u));
    int count = 17;
    while (count > 1 && text[count - 1] == '0')
        --count;
    if (digits.Exponent < -4 || digits.Exponent >= 17) {
        *out++ = text[0];
        if (count > 1) {
            *out++ = '.';
            std::memcpy(out, text + 1, static_cast<std::size_t>(count - 1));
            out += count - 1;
        }
        return PutExponent(out, digits.Exponent);
    }
    if (digits.Exponent < 0) {
        *out++ = '0';
        *out++ = '.';
        for (int i = -1; i > digits.Exponent; --i)
            *out++ = '0';
        std::memcpy(out, text, static_cast<std::size_t>(count));
        return out + count;
    }
    const int before = digits.Exponent + 1;
    std::memcpy(out, text, static_cast<std::size_t>(before));
    out += before;
    if (count > before) {
        *out++ = '.';
        std::memcpy(out, text + before, static_cast<std::size_t>(count - before));
        out += count - before;
    }
    return out;
}

}  // namespace

char* PutSeventeenDigits(char* out, double value)
{
    TDigits digits{};
    if (!std::isfinite(value) || value == 0 || !FullPrecisionToNearest() || !DigitsOf(value, digits))
        return std::to_chars(out, out + kSeventeenDigitsLength, value, std::chars_format::general, 17).ptr;
    if (std::signbit(value))
        *out++ = '-';
    return PutDigits(out, digits);
}
