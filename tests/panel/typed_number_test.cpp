// The short texts the mouse types: digits, where the point goes, and that they
// read back through the panel's number rules.

#include "numbers/six_byte_real.h"
#include "numbers/text_to_real.h"
#include "panel/typed_number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

TEST(TypedNumber, DecimalTextAsAUserTypesIt)
{
    struct Case {
        long double Value;
        int Digits;
        const char* Text;
    };
    // Digits counts significant digits, and zeros fill the places up to the point: 123456 with 2
    // gives 120000. Rounding may carry, as 99999 with 1 becomes 100000. Negative zero loses its
    // sign. The last row needs a long double with a 64-bit mantissa, whose nearest value to 1/3
    // shows as ...342.
    const Case cases[] = {
        {-9.65L, 3, "-9.65"},
        {1200, 2, "1200"},
        {0.003L, 1, "0.003"},
        {0.00012345L, 3, "0.000123"},
        {1.5e-7L, 2, "1.5e-7"},
        {2e20L, 1, "2e20"},
        {1e15L, 1, "1e15"},
        {99999, 1, "100000"},
        {0, 5, "0"},
        {-0.0L, 3, "0"},
        {123456, 2, "120000"},
        {2.5L, 10, "2.5"},
        {1.0L / 3, 21, "0.333333333333333333342"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        EXPECT_EQ(DecimalText(c.Value, c.Digits), c.Text);
    }
}

TEST(TypedNumber, TextNearTakesTheFewestDigitsWithinTheTolerance)
{
    struct Case {
        long double Ideal;
        long double Tolerance;
        const char* Text;
    };
    // 40 / 1.1 is 36.3636...: "36" is off by 0.36, more than 0.18, while "36.4" is off by 0.04, so
    // three digits are taken. With a tolerance of 0 the text must match exactly.
    const Case cases[] = {
        {-9.65L, 0.0083L, "-9.65"},
        {40.0L / 1.1L, 0.18L, "36.4"},
        {10.0L / 3, 0.01L, "3.33"},
        {10.0L / 3, 0.5L, "3"},
        {5, 0, "5"},
        {-1.0L / 30, 0.25L / 30, "-0.03"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        EXPECT_EQ(TextNear(c.Ideal, c.Tolerance), c.Text);
    }
}

TEST(TypedNumber, LimitTextIsTheShortestThatReadsBack)
{
    struct Case {
        long double Typed;
        const char* Text;
    };
    const Case cases[] = {
        {3.14L, "3.14"},
        {-10, "-10"},
        {0, "0"},
        {6.28L, "6.28"},
        {1e-30L, "1e-30"},
        {1.0L / 3, "0.3333333333335"},  // 40 bits, rounded up, need 13 digits here
        {1.7e38L, "1.7e38"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        // The text is made from the rounded value, so it has to tell apart only neighbouring
        // six-byte reals, not long doubles.
        const double held = RoundToSixByteReal(c.Typed);
        const std::string text = LimitText(held);
        EXPECT_EQ(text, c.Text);
        EXPECT_EQ(RoundToSixByteReal(TextToReal(text)), held);
    }
}

// Any six-byte real comes back from its text, at every scale and sign.
TEST(TypedNumber, LimitTextReadsBackForValuesOfEveryScale)
{
    long double mantissa = 1.2345678901234567L;
    for (int exponent = -37; exponent <= 37; ++exponent) {
        // Keeps the fraction of the product and adds 1: 1.23456... * 7.3 is 9.01234..., which
        // gives 1.01234... The sequence is the same in every run.
        mantissa = mantissa * 7.3L - static_cast<int>(mantissa * 7.3L) + 1;  // another 1..2 each time
        // Even exponents give positive values and odd ones negative. A mantissa below 2 at 10^37
        // stays under the 1.7e38 tested above.
        const double held = RoundToSixByteReal((exponent % 2 == 0 ? 1 : -1) * mantissa * powl(10, exponent));
        const std::string text = LimitText(held);
        SCOPED_TRACE(text);
        EXPECT_EQ(RoundToSixByteReal(TextToReal(text)), held);
        // The bound catches a text that reads back but is padded with needless digits or zeros.
        EXPECT_LE(text.size(), 20u);
    }
}

}  // namespace
