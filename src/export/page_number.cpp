#include "export/page_number.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace {

// The longest plain decimal a double takes: 309 digits before the point, a sign,
// and up to 17 significant digits after leading zeros below one.
constexpr int kLongestNumber = 400;

}  // namespace

void AppendPageNumber(std::string& text, double value)
{
    if (!std::isfinite(value)) {
        text += '0';
        return;
    }
    char digits[kLongestNumber];
    const std::to_chars_result written =
        std::to_chars(digits, digits + kLongestNumber, value, std::chars_format::fixed);
    if (written.ec != std::errc{})
        text += '0';  // cannot happen for a finite double within kLongestNumber
    else
        text.append(digits, written.ptr);
}
