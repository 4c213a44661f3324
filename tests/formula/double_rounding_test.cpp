// Double arithmetic standing in for the extended operation stored as a double: wherever
// ProductInDouble or SumInDouble takes an operation, its bits are the extended ones.

#include "formula/double_rounding.h"
#include "numbers/float_fault.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <random>

namespace {

double Stored(long double value) { return static_cast<double>(value); }

// Random doubles over the whole range, subnormals and the ends included, and pairs close
// enough in size that sums and products meet every rounding case.
TEST(DoubleRounding, TakesOnlyOperationsWhoseBitsAreTheExtendedOnes)
{
    std::mt19937_64 random(20261217);
    int products = 0, sums = 0;
    for (int round = 0; round < 400000; ++round) {
        const double left = std::bit_cast<double>(random());
        double right = std::bit_cast<double>(random());
        if (!std::isfinite(left) || !std::isfinite(right) || left == 0)
            continue;
        if (round % 2 == 0) {  // the same binade, give or take a few: the cases that round
            int exponent = 0;
            const double fraction = std::frexp(right, &exponent);
            right = std::ldexp(fraction, std::ilogb(left) + static_cast<int>(random() % 21) - 10);
        }
        SCOPED_TRACE(testing::Message() << std::hexfloat << left << " and " << right);
        double result = 0;
        if (ProductInDouble(left, right, result)) {
            ++products;
            ASSERT_EQ(std::bit_cast<std::uint64_t>(result),
                      std::bit_cast<std::uint64_t>(Stored(static_cast<long double>(left) * right)));
        }
        if (SumInDouble(left, right, result)) {
            ++sums;
            ASSERT_EQ(std::bit_cast<std::uint64_t>(result),
                      std::bit_cast<std::uint64_t>(Stored(static_cast<long double>(left) + right)));
        }
    }
    EXPECT_GT(products, 100000);  // the fast way is taken, not refused wholesale
    EXPECT_GT(sums, 100000);
    ClearFaultFlags();  // the overflows above stay out of the next test
}

// Products of significands near 1 meet, about once in a thousand, an extended rounding
// onto a midpoint between doubles: those are refused, every other one is taken exactly.
TEST(DoubleRounding, RefusesTheProductsThatRoundTwiceDifferently)
{
    double result = 0;
    int refused = 0;
    std::mt19937_64 random(7);
    for (int round = 0; round < 200000; ++round) {
        const double a = 1 + std::ldexp(static_cast<double>(random() >> 12), -52);
        const double b = 1 + std::ldexp(static_cast<double>(random() >> 12), -52);
        if (!ProductInDouble(a, b, result)) {
            ++refused;
            continue;
        }
        ASSERT_EQ(result, Stored(static_cast<long double>(a) * b));
    }
    EXPECT_GT(refused, 0);
    ClearFaultFlags();
}

}  // namespace
