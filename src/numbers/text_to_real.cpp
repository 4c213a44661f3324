#include "numbers/text_to_real.h"

#include "numbers/float_fault.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>

namespace {

// Powers of ten with a decimal exponent at or beyond these limits are not scaled:
// the value is an infinity (with the sign) or zero.
constexpr std::int64_t kInfinitePower = 5120;
constexpr std::int64_t kZeroPower = -5120;

// Exponent digits beyond this stop counting; the value is far past both limits.
constexpr std::int64_t kSaturatedExponent = 1'000'000'000;

// The mantissa's digits, the point left out, without leading zeros.
class DecimalDigits {
public:
    void Append(char digit)
    {
        if (digit != '0' || !digits_.empty())
            digits_ += digit;
    }
    bool IsZero() const { return digits_.empty(); }

    // digits * 10^power in extended precision, correctly rounded: the C library's
    // reading is exact and rounds once, subnormals included. The text it reads has
    // neither a point nor a sign, so the locale does not enter. Past the extended
    // range it throws FloatFault(Overflow).
    long double Scaled(std::int64_t power) const
    {
        if (IsZero())
            return 0.0L;
        const std::string text = digits_ + "e" + std::to_string(power);
        const long double value = std::strtold(text.c_str(), nullptr);
        if (std::isinf(value))
            ThrowRaisedFault(FE_OVERFLOW);
        return value;
    }

private:
    std::string digits_;
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

long double TextToReal(std::string_view text)
{
    const std::size_t end = text.size();
    std::size_t pos = 0;
    while (pos < end && text[pos] == ' ')
        ++pos;
    bool negative = false;
    if (pos < end && (text[pos] == '+' || text[pos] == '-')) {
        negative = text[pos] == '-';
        ++pos;
    }
    if (pos == end)
        return 0.0L;  // nothing after the sign: malformed, no digits

    DecimalDigits digits;
    std::int64_t fractionDigits = 0;
    while (pos < end && IsDigit(text[pos]))
        digits.Append(text[pos++]);
    if (pos < end && text[pos] == '.') {
        ++pos;
        for (; pos < end && IsDigit(text[pos]); ++pos, ++fractionDigits)
            digits.Append(text[pos]);
    }

    // A malformed text reads as its mantissa digits taken as one positive integer.
    std::int64_t exponent = 0;
    if (pos < end && (text[pos] == 'E' || text[pos] == 'e')) {
        ++pos;
        bool negativeExponent = false;
        if (pos < end && (text[pos] == '+' || text[pos] == '-')) {
            negativeExponent = text[pos] == '-';
            ++pos;
        }
        if (pos == end || !IsDigit(text[pos]))
            return digits.Scaled(0);
        for (; pos < end && IsDigit(text[pos]); ++pos) {
            exponent = exponent * 10 + (text[pos] - '0');
            if (exponent > kSaturatedExponent)
                exponent = kSaturatedExponent;
        }
        if (negativeExponent)
            exponent = -exponent;
    }
    if (pos != end)
        return digits.Scaled(0);

    const long double zero = negative ? -0.0L : 0.0L;
    if (digits.IsZero())
        return zero;  // '0e6000' is zero, not an infinity
    const std::int64_t power = exponent - fractionDigits;
    if (power >= kInfinitePower) {
        return negative ? -std::numeric_limits<long double>::infinity() : std::numeric_limits<long double>::infinity();
    }
    if (power <= kZeroPower)
        return zero;

    const long double value = digits.Scaled(power);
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

bool IsWholeNumberText(std::string_view text)
{
    std::size_t pos = text.find_first_not_of(' ');
    if (pos == std::string_view::npos)
        return false;
    auto skipDigits = [&] {
        const std::size_t first = pos;
        while (pos < text.size() && IsDigit(text[pos]))
            ++pos;
        return pos - first;
    };
    if (text[pos] == '+' || text[pos] == '-')
        ++pos;
    std::size_t mantissaDigits = skipDigits();
    if (pos < text.size() && text[pos] == '.') {
        ++pos;
        mantissaDigits += skipDigits();
    }
    if (mantissaDigits == 0)
        return false;
    if (pos < text.size() && (text[pos] == 'E' || text[pos] == 'e')) {
        ++pos;
        if (pos < text.size() && (text[pos] == '+' || text[pos] == '-'))
            ++pos;
        if (skipDigits() == 0)
            return false;
    }
    return pos == text.size();
}
