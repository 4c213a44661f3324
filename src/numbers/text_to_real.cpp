#include "numbers/text_to_real.h"

#include "numbers/float_fault.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>

namespace {

// Powers of ten with a decimal exponent at or beyond these limits are not scaled:
// the value is an infinity (with the sign) or zero.
constexpr std::int64_t kInfinitePower = 5120;
constexpr std::int64_t kZeroPower = -5120;

// Exponent digits beyond this stop counting; the value is far past both limits.
constexpr std::int64_t kSaturatedExponent = 1'000'000'000;

// 10^27 = 2^27 * 5^27 with 5^27 < 2^64: the largest power of ten that a long double
// holds exactly, so dividing or multiplying by it rounds once.
constexpr int kLargestExactPower = 27;

constexpr std::array<long double, kLargestExactPower + 1> kExactPowersOfTen = [] {
    std::array<long double, kLargestExactPower + 1> powers{};
    long double power = 1.0L;
    for (long double& entry : powers) {
        entry = power;
        power *= 10.0L;
    }
    return powers;
}();

// 10^(28 * step), each the long double nearest to it: with the exact powers they
// give any 10^n up to the top of the extended range in one multiplication, two
// roundings in all, where binary powering would round up to a dozen times.
constexpr int kCoarseStep = kLargestExactPower + 1;
constexpr long double kCoarsePowersOfTen[] = {
    1e0L, 1e28L, 1e56L, 1e84L, 1e112L, 1e140L, 1e168L, 1e196L, 1e224L, 1e252L,
    1e280L, 1e308L, 1e336L, 1e364L, 1e392L, 1e420L, 1e448L, 1e476L, 1e504L, 1e532L,
    1e560L, 1e588L, 1e616L, 1e644L, 1e672L, 1e700L, 1e728L, 1e756L, 1e784L, 1e812L,
    1e840L, 1e868L, 1e896L, 1e924L, 1e952L, 1e980L, 1e1008L, 1e1036L, 1e1064L, 1e1092L,
    1e1120L, 1e1148L, 1e1176L, 1e1204L, 1e1232L, 1e1260L, 1e1288L, 1e1316L, 1e1344L, 1e1372L,
    1e1400L, 1e1428L, 1e1456L, 1e1484L, 1e1512L, 1e1540L, 1e1568L, 1e1596L, 1e1624L, 1e1652L,
    1e1680L, 1e1708L, 1e1736L, 1e1764L, 1e1792L, 1e1820L, 1e1848L, 1e1876L, 1e1904L, 1e1932L,
    1e1960L, 1e1988L, 1e2016L, 1e2044L, 1e2072L, 1e2100L, 1e2128L, 1e2156L, 1e2184L, 1e2212L,
    1e2240L, 1e2268L, 1e2296L, 1e2324L, 1e2352L, 1e2380L, 1e2408L, 1e2436L, 1e2464L, 1e2492L,
    1e2520L, 1e2548L, 1e2576L, 1e2604L, 1e2632L, 1e2660L, 1e2688L, 1e2716L, 1e2744L, 1e2772L,
    1e2800L, 1e2828L, 1e2856L, 1e2884L, 1e2912L, 1e2940L, 1e2968L, 1e2996L, 1e3024L, 1e3052L,
    1e3080L, 1e3108L, 1e3136L, 1e3164L, 1e3192L, 1e3220L, 1e3248L, 1e3276L, 1e3304L, 1e3332L,
    1e3360L, 1e3388L, 1e3416L, 1e3444L, 1e3472L, 1e3500L, 1e3528L, 1e3556L, 1e3584L, 1e3612L,
    1e3640L, 1e3668L, 1e3696L, 1e3724L, 1e3752L, 1e3780L, 1e3808L, 1e3836L, 1e3864L, 1e3892L,
    1e3920L, 1e3948L, 1e3976L, 1e4004L, 1e4032L, 1e4060L, 1e4088L, 1e4116L, 1e4144L, 1e4172L,
    1e4200L, 1e4228L, 1e4256L, 1e4284L, 1e4312L, 1e4340L, 1e4368L, 1e4396L, 1e4424L, 1e4452L,
    1e4480L, 1e4508L, 1e4536L, 1e4564L, 1e4592L, 1e4620L, 1e4648L, 1e4676L, 1e4704L, 1e4732L,
    1e4760L, 1e4788L, 1e4816L, 1e4844L, 1e4872L, 1e4900L, 1e4928L,
};
constexpr std::int64_t kLargestTabledPower =
    kCoarseStep * (std::ssize(kCoarsePowersOfTen) - 1) + kLargestExactPower;  // 10^4955

// The largest power of ten within the extended range. A larger positive power
// overflows whatever the non-zero mantissa, so powers beyond the table are clamped
// to its last one: the overflow still happens in the arithmetic, where CheckFault
// sees it. A larger divisor is applied in two steps.
constexpr std::int64_t kLargestFinitePower = 4932;
static_assert(kLargestTabledPower > kLargestFinitePower);

// Wide enough for 38 decimal digits, so that a long mantissa is rounded once, when
// it becomes a long double, rather than cut at 19 digits.
__extension__ typedef unsigned __int128 WideInteger;
constexpr WideInteger kLargestNarrowInteger = std::numeric_limits<std::uint64_t>::max();

// The mantissa digits as one integer. It keeps as many leading digits as a
// WideInteger holds (38 or 39; leading zeros cost nothing), rounds half up on the
// first digit it drops, and counts the dropped digits as a power of ten to multiply
// back. Up to 19 digits it is exact in a long double.
class DecimalMantissa {
public:
    void Append(char digit)
    {
        const unsigned value = static_cast<unsigned>(digit - '0');
        if (integer_ <= kLargestBeforeAppend) {
            integer_ = integer_ * 10 + value;
            return;
        }
        if (droppedDigits_ == 0) roundUp_ = value >= 5;
        ++droppedDigits_;
    }

    // The kept digits, rounded on the first dropped one.
    WideInteger Integer() const { return integer_ + (roundUp_ ? 1 : 0); }
    std::int64_t DroppedDigits() const { return droppedDigits_; }

private:
    static constexpr WideInteger kLargestBeforeAppend = (~WideInteger{0} - 9) / 10;

    WideInteger integer_ = 0;
    std::int64_t droppedDigits_ = 0;
    bool roundUp_ = false;
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// 10^power for 0 <= power <= kLargestTabledPower, to within about one unit in the
// last place; exact up to 10^27, infinite (raising overflow) above the extended range.
long double PowerOfTen(std::int64_t power)
{
    return kCoarsePowersOfTen[power / kCoarseStep] * kExactPowersOfTen[power % kCoarseStep];
}

// integer * 10^power in extended precision. For an integer below 2^64 (every one of
// up to 19 digits) and a power up to 10^27 either way, the exact power is applied
// in one operation, so the result is the decimal value correctly rounded; a
// division is never replaced by an inexact reciprocal.
// Precondition: power > kZeroPower.
long double ScaleByPowerOfTen(WideInteger integer, std::int64_t power)
{
    if (integer == 0) return 0.0L;
    if (power >= 0) {
        // Move powers into the integer while it stays exact in a long double:
        // '1e30' is then 1000 * 10^27, still rounded once. At most 20 rounds.
        while (power > kLargestExactPower && integer <= kLargestNarrowInteger / 10) {
            integer *= 10;
            --power;
        }
        const long double mantissa = static_cast<long double>(integer);
        if (power <= kLargestExactPower) return mantissa * kExactPowersOfTen[power];
        return mantissa * PowerOfTen(power < kLargestTabledPower ? power : kLargestTabledPower);
    }
    std::int64_t divisorPower = -power;
    long double quotient = static_cast<long double>(integer);
    if (divisorPower <= kLargestExactPower) return quotient / kExactPowersOfTen[divisorPower];
    // Up to 10^5119 is beyond the extended range: divide in two steps, the first
    // leaving a normal number (at least 10^-4928).
    if (divisorPower > kLargestFinitePower) {
        quotient /= kCoarsePowersOfTen[std::size(kCoarsePowersOfTen) - 1];
        divisorPower -= kCoarseStep * (std::ssize(kCoarsePowersOfTen) - 1);
    }
    return quotient / PowerOfTen(divisorPower);
}

// The value of a malformed text: its mantissa digits as one positive integer.
long double MalformedValue(const DecimalMantissa& digits)
{
    long double value = ScaleByPowerOfTen(digits.Integer(), digits.DroppedDigits());
    CheckFault(value);  // thousands of digits overflow the extended range
    return value;
}

}  // namespace

long double TextToReal(std::string_view text)
{
    const std::size_t end = text.size();
    std::size_t pos = 0;
    while (pos < end && text[pos] == ' ') ++pos;
    bool negative = false;
    if (pos < end && (text[pos] == '+' || text[pos] == '-')) {
        negative = text[pos] == '-';
        ++pos;
    }
    if (pos == end) return 0.0L;  // nothing after the sign: malformed, no digits

    DecimalMantissa digits;
    std::int64_t fractionDigits = 0;
    while (pos < end && IsDigit(text[pos])) digits.Append(text[pos++]);
    if (pos < end && text[pos] == '.') {
        ++pos;
        for (; pos < end && IsDigit(text[pos]); ++pos, ++fractionDigits) digits.Append(text[pos]);
    }

    std::int64_t exponent = 0;
    if (pos < end && (text[pos] == 'E' || text[pos] == 'e')) {
        ++pos;
        bool negativeExponent = false;
        if (pos < end && (text[pos] == '+' || text[pos] == '-')) {
            negativeExponent = text[pos] == '-';
            ++pos;
        }
        if (pos == end || !IsDigit(text[pos])) return MalformedValue(digits);
        for (; pos < end && IsDigit(text[pos]); ++pos) {
            exponent = exponent * 10 + (text[pos] - '0');
            if (exponent > kSaturatedExponent) exponent = kSaturatedExponent;
        }
        if (negativeExponent) exponent = -exponent;
    }
    if (pos != end) return MalformedValue(digits);

    const long double zero = negative ? -0.0L : 0.0L;
    if (digits.Integer() == 0) return zero;  // '0e6000' is zero, not an infinity
    const std::int64_t power = exponent - fractionDigits;
    if (power >= kInfinitePower) {
        return negative ? -std::numeric_limits<long double>::infinity()
                        : std::numeric_limits<long double>::infinity();
    }
    if (power <= kZeroPower) return zero;

    long double value = ScaleByPowerOfTen(digits.Integer(), power + digits.DroppedDigits());
    CheckFault(value);
    return negative ? -value : value;
}

double TextToDouble(std::string_view text)
{
    double value = static_cast<double>(TextToReal(text));
    CheckFault(value);
    if (std::isinf(value))
        throw FloatFault(FaultKind::Overflow);
    return value;
}
