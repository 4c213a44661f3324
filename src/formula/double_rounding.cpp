#include "formula/double_rounding.h"

#include <bit>
#include <limits>

namespace {

constexpr std::uint64_t kSignBit = std::uint64_t{1} << 63;
constexpr int kLargestExponentGap = 10;  // 53 + 10 + 1 bits: the exact sum fits in 64

double Magnitude(double value) { return std::bit_cast<double>(std::bit_cast<std::uint64_t>(value) & ~kSignBit); }

// The biased exponent field, subnormals counted with the smallest normal's (their scale).
int ScaleOf(std::uint64_t bits)
{
    const int field = static_cast<int>((bits >> 52) & 0x7FF);
    return field == 0 ? 1 : field;
}

}  // namespace

// Positive doubles order as their bits do.
bool IsAboveSmallestNormal(double value)
{
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(value);
    return bits > std::bit_cast<std::uint64_t>(std::numeric_limits<double>::min()) &&
           bits < std::bit_cast<std::uint64_t>(std::numeric_limits<double>::infinity());
}

std::uint64_t SignificandOf(double value)
{
    constexpr std::uint64_t kLeadingBit = std::uint64_t{1} << 52;
    return (std::bit_cast<std::uint64_t>(value) & (kLeadingBit - 1)) | kLeadingBit;
}

bool RoundsTwiceDifferently(std::uint64_t left, std::uint64_t right)
{
    __extension__ typedef unsigned __int128 ExactProduct;
    const ExactProduct product = static_cast<ExactProduct>(left) * right;  // 105 or 106 bits
    const int dropped = 52 + static_cast<int>(product >> 105);  // bits below the double's last place
    const std::uint64_t rest = static_cast<std::uint64_t>(product) & ((std::uint64_t{1} << dropped) - 1);
    const std::uint64_t half = std::uint64_t{1} << (dropped - 1);
    const std::uint64_t distance = rest > half ? rest - half : half - rest;
    // Extended precision keeps 11 of the dropped bits, so it rounds onto the midpoint from
    // within half its own last place, 2^(dropped - 12); a product on it stays on it.
    return distance - 1 < (std::uint64_t{1} << (dropped - 12));
}

bool ProductInDouble(double left, double right, double& result)
{
    if (!IsAboveSmallestNormal(Magnitude(left)) || !IsAboveSmallestNormal(Magnitude(right)))
        return false;
    // Of normal operands: a product past the double range raises overflow here as the
    // extended product does when it is stored.
    const double product = left * right;
    if (!IsAboveSmallestNormal(Magnitude(product)) || RoundsTwiceDifferently(SignificandOf(left), SignificandOf(right)))
        return false;
    result = product;
    return true;
}

bool SumInDouble(double left, double right, double& result)
{
    const std::uint64_t leftBits = std::bit_cast<std::uint64_t>(left);
    const std::uint64_t rightBits = std::bit_cast<std::uint64_t>(right);
    constexpr int kNotFinite = 0x7FF;
    const int leftScale = ScaleOf(leftBits);
    const int rightScale = ScaleOf(rightBits);
    if (leftScale == kNotFinite || rightScale == kNotFinite)
        return false;
    const int gap = leftScale > rightScale ? leftScale - rightScale : rightScale - leftScale;
    if (gap > kLargestExponentGap)
        return false;
    result = left + right;
    return true;
}
