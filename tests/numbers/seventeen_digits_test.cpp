// Doubles as 17 digits must be exactly what printf's "%.17g" writes: the fast path
// decides most digits from an extended product, and a wrong call there (a rounding
// near one half, a place near a power of ten, a tie) would print a different number.

#include "numbers/seventeen_digits.h"

#include <gtest/gtest.h>

#include <fpu_control.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <random>
#include <string>

namespace {

std::string Seventeen(double value)
{
    char text[kSeventeenDigitsLength];
    return {text, PutSeventeenDigits(text, value)};
}

std::string Printed(double value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

}  // namespace

TEST(SeventeenDigits, WritesWhatPrintfWrites)
{
    const struct {
        double Value;
        const char* Text;
    } cases[] = {
        {0.1, "0.10000000000000001"},
        {std::ldexp(1.0, -25), "2.9802322387695312e-08"},  // 18 digits ending in 5: the even one
        {123.0, "123"},
        {-2.5, "-2.5"},
        {1e16, "10000000000000000"},
        {1e17, "1e+17"},
        {1e20, "1e+20"},  // a corner the formulas gave no value
        {0.0001, "0.0001"},
        {1e-5, "1.0000000000000001e-05"},
        {0.0, "0"},
        {-0.0, "-0"},
        {DBL_MAX, "1.7976931348623157e+308"},
        {DBL_MIN, "2.2250738585072014e-308"},
        {std::numeric_limits<double>::denorm_min(), "4.9406564584124654e-324"},
        {std::numeric_limits<double>::infinity(), "inf"},
        {-std::numeric_limits<double>::infinity(), "-inf"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Seventeen(c.Value), c.Text);
        EXPECT_EQ(Printed(c.Value), c.Text);
    }
    EXPECT_EQ(Seventeen(std::numeric_limits<double>::quiet_NaN()), Printed(std::numeric_limits<double>::quiet_NaN()));
}

TEST(SeventeenDigits, AgreesWithPrintfOverEveryRange)
{
    std::mt19937_64 random(20261218);
    std::uniform_real_distribution<double> surfaceSized(-20.0, 20.0);
    for (int i = 0; i < 300000; ++i) {
        // Any bits at all (NaNs included), then values of the size surfaces have.
        const double anyBits = std::bit_cast<double>(random());
        ASSERT_EQ(Seventeen(anyBits), Printed(anyBits)) << std::bit_cast<std::uint64_t>(anyBits);
        const double sized = surfaceSized(random);
        ASSERT_EQ(Seventeen(sized), Printed(sized)) << std::bit_cast<std::uint64_t>(sized);
    }
    // Around each power of ten and of two, where the first digit's place and the ties lie.
    for (int p = -323; p <= 308; ++p) {
        double value = std::pow(10.0, p);
        for (int step = 0; step < 4; ++step)
            value = std::nextafter(value, 0.0);
        for (int step = 0; step < 8; ++step, value = std::nextafter(value, DBL_MAX))
            ASSERT_EQ(Seventeen(value), Printed(value)) << p << " " << step;
    }
    for (int p = -1074; p <= 1023; ++p) {
        const double value = std::ldexp(1.0, p);
        ASSERT_EQ(Seventeen(value), Printed(value)) << p;
        ASSERT_EQ(Seventeen(-3 * value), Printed(-3 * value)) << p;
    }
}

TEST(SeventeenDigits, AnotherPrecisionOrRoundingOfTheX87UnitChangesNothing)
{
    fpu_control_t former = 0;
    _FPU_GETCW(former);
    const fpu_control_t doublePrecision = (former & ~_FPU_EXTENDED) | _FPU_DOUBLE;
    const fpu_control_t upward = (former & ~_FPU_RC_ZERO) | _FPU_RC_UP;
    for (const fpu_control_t control : {doublePrecision, upward}) {
        std::mt19937_64 random(7);
        std::uniform_real_distribution<double> surfaceSized(-20.0, 20.0);
        for (int i = 0; i < 2000; ++i) {
            const double value = surfaceSized(random);
            const std::string expected = Printed(value);
            _FPU_SETCW(control);
            const std::string written = Seventeen(value);
            _FPU_SETCW(former);
            ASSERT_EQ(written, expected) << std::bit_cast<std::uint64_t>(value);
        }
    }
}
