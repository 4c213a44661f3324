// The control bits tell apart what changes a result's bits (rounding, precision) and
// ignore what does not (the fault flags).

#include "numbers/float_control.h"

#include <gtest/gtest.h>

#include <cfenv>

TEST(FloatControlBits, ChangeWithRoundingOnlyNotWithFaultFlags)
{
    std::feclearexcept(FE_ALL_EXCEPT);
    const std::uint32_t plain = FloatControlBits();
    std::feraiseexcept(FE_OVERFLOW | FE_INEXACT);
    EXPECT_EQ(FloatControlBits(), plain);
    std::feclearexcept(FE_ALL_EXCEPT);
    for (const int rounding : {FE_DOWNWARD, FE_UPWARD, FE_TOWARDZERO}) {
        ASSERT_EQ(std::fesetround(rounding), 0);
        EXPECT_NE(FloatControlBits(), plain) << rounding;
    }
    std::fesetround(FE_TONEAREST);
    EXPECT_EQ(FloatControlBits(), plain);
}
