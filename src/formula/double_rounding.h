#pragma once
// Where double arithmetic gives the same bits as the program's way of computing: the
// operation formed in extended precision, its result stored as a double. That rounds
// twice (to the 64-bit significand, then to 53 bits), which differs from rounding once
// only when the first rounding lands exactly on a midpoint between two doubles.

#include <bit>
#include <cstdint>
#include <limits>

// A positive normal double strictly above the smallest one, told by its bits (no
// comparison that a NaN could trip).
inline bool IsAboveSmallestNormal(double value);

// The 53-bit significand of a normal double, its leading bit included.
inline std::uint64_t SignificandOf(double value);

// Whether the exact product of two significands, rounded first to 64 bits, lands
// exactly on a midpoint between two doubles that the product itself is not on.
inline bool RoundsTwiceDifferently(std::uint64_t left, std::uint64_t right);

// result := left * right in double arithmetic when that is the extended product stored
// as a double, and true; false (result untouched) when it may not be: an operand or the
// product not a normal double, or a product that RoundsTwiceDifferently.
inline bool ProductInDouble(double left, double right, double& result);

// result := left + right in double arithmetic when that is the extended sum stored as a
// double, and true: finite operands whose exponents differ by at most 10, so that the
// exact sum fits the 64-bit significand. False (result untouched) otherwise.
inline bool SumInDouble(double left, double right, double& result);

// Definitions, inline: the prepared formulas call them at every step.

namespace double_rounding_detail {

inline constexpr std::uint64_t kSignBit = std::uint64_t{1} << 63;
inline constexpr int kLargestExponentGap = 10;  // 53 + 10 + 1 bits: the exact sum fits in 64

inline double Magnitude(double value) { return std::bit_cast<double>(std::bit_cast<std::uint64_t>(value) & ~kSignBit); }

// The biased exponent field, subnormals counted with the smallest normal's (their scale).
inline int ScaleOf(std::uint64_t bits)
{
    const int field = static_cast<int>((bits >> 52) & 0x7FF);
    return field == 0 ? 1 : field;
}

}  // namespace double_rounding_detail

inline bool IsAboveSmallestNormal(double value)
{
    // Positive doubles order as their bits do; one unsigned comparison tests both ends.
    constexpr std::uint64_t kAboveSmallest = std::bit_cast<std::uint64_t>(std::numeric_limits<double>::min()) + 1;
    constexpr std::uint64_t kInfinity = std::bit_cast<std::uint64_t>(std::numeric_limits<double>::infinity());
    return std::bit_cast<std::uint64_t>(value) - kAboveSmallest < kInfinity - kAboveSmallest;
}

inline std::uint64_t SignificandOf(double value)
{
    constexpr std::uint64_t kLeadingBit = std::uint64_t{1} << 52;
    return (std::bit_cast<std::uint64_t>(value) & (kLeadingBit - 1)) | kLeadingBit;
}

inline bool RoundsTwiceDifferently(std::uint64_t left, std::uint64_t right)
{
    __extension__ typedef unsigned __int128 ExactProduct;
    const ExactProduct product = static_cast<ExactProduct>(left) * right;  // 105 or 106 bits
    const int dropped = 52 + static_cast<int>(product >> 105);             // bits below the double's last place
    const std::uint64_t rest = static_cast<std::uint64_t>(product) & ((std::uint64_t{1} << dropped) - 1);
    const std::uint64_t half = std::uint64_t{1} << (dropped - 1);
    const std::uint64_t distance = rest > half ? rest - half : half - rest;
    // Extended precision keeps 11 of the dropped bits, so it rounds onto the midpoint from
    // within half its own last place, 2^(dropped - 12); a product on it stays on it.
    return distance - 1 < (std::uint64_t{1} << (dropped - 12));
}

inline bool ProductInDouble(double left, double right, double& result)
{
    using double_rounding_detail::Magnitude;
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

inline bool SumInDouble(double left, double right, double& result)
{
    const std::uint64_t leftBits = std::bit_cast<std::uint64_t>(left);
    const std::uint64_t rightBits = std::bit_cast<std::uint64_t>(right);
    constexpr int kNotFinite = 0x7FF;
    const int leftScale = double_rounding_detail::ScaleOf(leftBits);
    const int rightScale = double_rounding_detail::ScaleOf(rightBits);
    if (leftScale == kNotFinite || rightScale == kNotFinite)
        return false;
    const int gap = leftScale > rightScale ? leftScale - rightScale : rightScale - leftScale;
    if (gap > double_rounding_detail::kLargestExponentGap)
        return false;
    result = left + right;
    return true;
}
