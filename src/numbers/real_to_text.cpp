#include "numbers/real_to_text.h"

#include <charconv>
#include <cmath>
#include <cstdint>

namespace {

constexpr double kExponentFormFrom = 1e36;  // no double lies between 10^36 and this
constexpr std::size_t kMinimumWidth = 4;

// Doubles of 2^52 or more are whole numbers: their two decimals are "00".
constexpr double kWholeNumbersFrom = 4503599627370496.0;  // 2^52

// Exponent form, "1.00E+36": three significant digits. No double of 1e36 or more
// lies exactly halfway between two such texts (that would need 5^34 to divide a
// 53-bit integer), so the library's correct rounding is half away from zero here.
std::string ExponentForm(double value)
{
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 2);
    std::string text(buffer, result.ptr);
    for (char& c : text) {
        if (c == 'e')
            c = 'E';
    }
    return text;
}

// Whole numbers print exactly; the library rounds nothing away.
std::string WholeNumberForm(double value)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 2);
    return std::string(buffer, result.ptr);
}

// |value| * 100 is exact in a long double (53 + 7 bits), so the half-cent test sees
// the double's exact binary value; the C library would round exact halves to even.
std::string CentsForm(double value)
{
    const long double hundredfold = std::fabs(static_cast<long double>(value)) * 100.0L;
    const long double whole = std::floor(hundredfold);
    std::uint64_t cents = static_cast<std::uint64_t>(whole);  // below 2^59
    if (hundredfold - whole >= 0.5L)
        ++cents;

    char buffer[32];
    char* end = buffer;
    if (value < 0 && cents != 0)
        *end++ = '-';  // no "-0.00"
    end = std::to_chars(end, buffer + sizeof buffer, cents / 100).ptr;
    *end++ = '.';
    *end++ = static_cast<char>('0' + cents % 100 / 10);
    *end++ = static_cast<char>('0' + cents % 10);
    return std::string(buffer, end);
}

std::string UnformattableForm(double value)
{
    if (std::isnan(value))
        return "NAN";
    return value < 0 ? "-INF" : "INF";
}

std::string UnpaddedForm(double value)
{
    if (!std::isfinite(value))
        return UnformattableForm(value);
    const double magnitude = std::fabs(value);
    if (magnitude >= kExponentFormFrom)
        return ExponentForm(value);
    if (magnitude >= kWholeNumbersFrom)
        return WholeNumberForm(value);
    return CentsForm(value);
}

}  // namespace

std::string FormatFixed2(double value)
{
    std::string text = UnpaddedForm(value);
    if (text.size() < kMinimumWidth)
        text.insert(0, kMinimumWidth - text.size(), ' ');
    return text;
}
