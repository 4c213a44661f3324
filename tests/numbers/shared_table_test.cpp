#include "numbers/shared_table.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>

namespace {

using TSmallMemo = TSharedMemo<2, double, 4>;  // 16 slots: collisions are common

TBitPattern<2> KeyOf(double a, double b) { return {std::bit_cast<std::uint64_t>(a), std::bit_cast<std::uint64_t>(b)}; }

// Keys are bits: values equal as numbers but not in bits are different keys.
TEST(SharedMemo, FindsOnlyTheExactBitsRemembered)
{
    TSmallMemo memo;
    memo.Remember(KeyOf(0.0, 1.0), 42);
    const struct {
        const char* Name;
        double A;
        double B;
        bool Found;
    } cases[] = {
        {"the same bits", 0.0, 1.0, true},
        {"negative zero", -0.0, 1.0, false},
        {"the parts swapped", 1.0, 0.0, false},
        {"the next double", 0.0, std::nextafter(1.0, 2.0), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const double* found = memo.Find(KeyOf(c.A, c.B));
        ASSERT_EQ(found != nullptr, c.Found);
        if (found) {
            EXPECT_EQ(*found, 42);
        }
    }
    // A NaN key is found by its bits, without comparing it as a number.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    memo.Remember(KeyOf(nan, nan), 7);
    ASSERT_NE(memo.Find(KeyOf(nan, nan)), nullptr);
    EXPECT_EQ(*memo.Find(KeyOf(nan, nan)), 7);
}

// Memos share the table: a new one starts empty, and memos alive at once see only
// their own entries, also for the same key.
TEST(SharedMemo, EachMemoSeesOnlyItsOwnEntries)
{
    TSmallMemo first;
    first.Remember(KeyOf(2.0, 3.0), 5);
    TSmallMemo second;
    EXPECT_EQ(second.Find(KeyOf(2.0, 3.0)), nullptr);
    second.Remember(KeyOf(2.0, 3.0), 6);
    ASSERT_NE(second.Find(KeyOf(2.0, 3.0)), nullptr);
    EXPECT_EQ(*second.Find(KeyOf(2.0, 3.0)), 6);
    if (const double* kept = first.Find(KeyOf(2.0, 3.0))) {  // unless the second took its slot
        EXPECT_EQ(*kept, 5);
    }
}

// Over 16 slots: of many keys, the last two remembered are always found (two keys that
// meet in a pair are both kept) and no key ever finds another key's value.
TEST(SharedMemo, ASlotTakenOverForgetsTheOlderKeyOnly)
{
    TSmallMemo memo;
    for (int i = 0; i < 200; ++i) {
        memo.Remember(KeyOf(i, -i), i);
        ASSERT_NE(memo.Find(KeyOf(i, -i)), nullptr);
        if (i > 0) {
            ASSERT_NE(memo.Find(KeyOf(i - 1, 1 - i)), nullptr) << i;
        }
        for (int j = 0; j <= i; ++j) {
            if (const double* found = memo.Find(KeyOf(j, -j))) {
                ASSERT_EQ(*found, j) << i;
            }
        }
    }
}

}  // namespace
