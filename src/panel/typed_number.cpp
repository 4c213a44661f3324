/*
 * Writes numbers as short decimal texts. DecimalText rounds to a digit count and picks fixed-point
 * or exponent form; TextNear and LimitText call it with one digit more each time and read every
 * candidate back through TextToReal. The first candidate that passes is therefore the one with the
 * fewest digits.
 */
#include "panel/typed_number.h"

#include "numbers/six_byte_real.h"
#include "numbers/text_to_real.h"
#include "panel/fault_guard.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace {

// Enough significant digits to tell any two extended values apart.
constexpr int kMostDigits = 21;
// Decimal exponents written in fixed-point form, as a user types them.
constexpr int kLowestFixedExponent = -4;
constexpr int kHighestFixedExponent = 14;

// "1.2300" -> "1.23", "5.000" -> "5", "120" stays.
std::string WithoutTrailingZeros(std::string digits)
{
    if (digits.find('.') == std::string::npos)
        return digits;
    // The point found above stops this loop, so zeros of the whole part survive.
    while (digits.back() == '0')
        digits.pop_back();
    if (digits.back() == '.')
        digits.pop_back();
    return digits;
}

// The digits d1 d2 ... of a scientific text "d1.d2...e+XX" placed around the
// point for decimal exponent exponent: "125", -2 -> "0.0125".
std::string FixedFromDigits(const std::string& digits, int exponent)
{
    // For -2 one zero goes between "0." and the digits.
    if (exponent < 0)
        return WithoutTrailingZeros("0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits);
    const std::size_t wholeDigits = static_cast<std::size_t>(exponent) + 1;
    // Too few digits to reach the point: "12" with exponent 3 needs four whole digits and becomes
    // "1200".
    if (digits.size() <= wholeDigits)
        return digits + std::string(wholeDigits - digits.size(), '0');
    return WithoutTrailingZeros(digits.substr(0, wholeDigits) + "." + digits.substr(wholeDigits));
}

}  // namespace

std::string DecimalText(long double value, int significantDigits)
{
    // Negative zero also compares equal to 0, so it gets no sign.
    if (value == 0)
        return "0";
    // Scientific precision counts the digits after the point, one fewer than the significant
    // digits.
    const int precision = std::clamp(significantDigits, 1, kMostDigits) - 1;
    char buffer[64];
    const auto written =
        std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific, precision);
    const std::string_view scientific(buffer, static_cast<std::size_t>(written.ptr - buffer));
    const std::size_t mark = scientific.find('e');
    std::string digits(scientific.substr(0, mark));
    digits.erase(std::remove(digits.begin(), digits.end(), '.'), digits.end());
    // Read after rounding, so a carry is already counted: 9.99 to two digits is "1.0e+01",
    // exponent 1, and comes out as "10".
    const int exponent = std::atoi(std::string(scientific.substr(mark + 1)).c_str());
    const std::string sign = value < 0 ? "-" : "";
    if (exponent >= kLowestFixedExponent && exponent <= kHighestFixedExponent)
        return sign + FixedFromDigits(digits, exponent);
    std::string mantissa = WithoutTrailingZeros(digits.substr(0, 1) + "." + digits.substr(1));
    return sign + mantissa + "e" + std::to_string(exponent);
}

std::string TextNear(long double ideal, long double tolerance)
{
    for (int digits = 1; digits < kMostDigits; ++digits) {
        std::string text = DecimalText(ideal, digits);
        // A text next to the largest value may read beyond the range: not that one.
        if (UnlessFault([&] { return std::fabs(TextToReal(text) - ideal) <= tolerance; }).value_or(false))
            return text;
    }
    // Taken without reading it back, when every shorter text missed the tolerance or faulted.
    return DecimalText(ideal, kMostDigits);
}

std::string LimitText(double held)
{
    for (int digits = 1; digits < kMostDigits; ++digits) {
        std::string text = DecimalText(held, digits);
        // Exact equality is meant: the edit must hold the same six-byte value again, not merely
        // one close to it. A text that faults counts as a miss and the search goes on.
        if (UnlessFault([&] { return RoundToSixByteReal(TextToReal(text)) == held; }).value_or(false))
            return text;
    }
    return DecimalText(held, kMostDigits);
}
