// The panel's number conversions: text to extended real, rounding to a six-byte
// real, and the two-decimal text of EditY2.

#include "numbers/float_fault.h"
#include "numbers/real_to_text.h"
#include "numbers/six_byte_real.h"
#include "numbers/text_to_real.h"
#include "support/raised_fault.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>

namespace {

// Serves both as the expected reading of texts whose power reaches 5120 and as an input that
// RoundToSixByteReal has to refuse.
constexpr long double kInfinity = std::numeric_limits<long double>::infinity();

// TextToReal from clear flags, as inside a handler.
long double Read(std::string_view text)
{
    // Fault flags stay set until they are cleared, so one left by an earlier case would still
    // stand when this reading starts.
    ClearFaultFlags();
    return TextToReal(text);
}

// Two roundings in a row, as for a panel field: the text to 64 significant bits, then those to 40.
// The flags are cleared once, before the first, so a fault may come from either step; "1e39" reads
// without one and overflows in the second.
double ReadSixByte(std::string_view text) { return RoundToSixByteReal(Read(text)); }

// Same value and same sign (a signed zero is part of the result).
void ExpectSameExtended(long double actual, long double expected)
{
    // Streamed as hexfloat because the default six decimal digits would print two neighbouring
    // extended values alike. A NaN equals nothing, so it cannot serve as an expected value here.
    EXPECT_EQ(actual, expected) << std::hexfloat << actual << " != " << expected;
    // Zero and minus zero compare equal above, so this line alone tells the reading of "-0" from
    // that of "0".
    EXPECT_EQ(std::signbit(actual), std::signbit(expected));
}

// Comparing bits instead of numbers keeps the two zeros apart, which the cases that must give plus
// zero depend on.
std::uint64_t Bits(double value) { return std::bit_cast<std::uint64_t>(value); }

// The C library's reading, correctly rounded to extended precision (the tests run
// in the "C" locale).
long double LibraryReading(const std::string& text) { return std::strtold(text.c_str(), nullptr); }

// ---------------------------------------------------------------------------
// TextToReal

struct ReadingCase {
    // Becomes the last part of the test's name, so it may hold only letters, digits and
    // underscores and must be unique within its set of cases.
    const char* name;
    std::string_view text;
    long double expected;  // the long double literal: the correctly rounded value
};

// Holds no state of its own; the three sets of cases below differ only in which rule of the
// reading they pin down, and share one body.
class TextToRealReads : public testing::TestWithParam<ReadingCase> {};

TEST_P(TextToRealReads, TheValueByItsRules) { ExpectSameExtended(Read(GetParam().text), GetParam().expected); }

// 10^27 is 5^27 times 2^27, and 5^27 still fits 64 bits, so it is the largest power of ten an
// extended real holds exactly. "1e30" lies beyond it, but 1000 times 10^27 needs only one
// rounding. The twenty digits of 18446744073709551609 are 2^64 - 7, which still fits the 64-bit
// mantissa. A lone point and an exponent without a mantissa read as zero.
INSTANTIATE_TEST_SUITE_P(
    WellFormed, TextToRealReads,
    testing::Values(ReadingCase{"Integer", "40", 40.0L}, ReadingCase{"NegativeFraction", "-3.14", -3.14L},
                    ReadingCase{"Fraction", "3.14", 3.14L}, ReadingCase{"DoubledFraction", "6.28", 6.28L},
                    ReadingCase{"Exponent", "2.5e1", 25.0L}, ReadingCase{"CapitalExponent", "2.5E1", 25.0L},
                    ReadingCase{"SignedExponent", "1e+3", 1000.0L}, ReadingCase{"NegativeExponent", "1e-3", 1e-3L},
                    ReadingCase{"PlusSign", "+7", 7.0L}, ReadingCase{"LeadingBlanks", "   -12", -12.0L},
                    ReadingCase{"TrailingPoint", "5.", 5.0L}, ReadingCase{"LeadingPoint", ".5", 0.5L},
                    ReadingCase{"LonePoint", ".", 0.0L}, ReadingCase{"NegativeZero", "-0", -0.0L},
                    ReadingCase{"ExponentWithoutMantissa", "e5", 0.0L},
                    ReadingCase{"LeadingZerosAreNotSignificant", "000000000000000000000000000000.25", 0.25L},
                    // A 19-digit mantissa with an exact power applied once.
                    ReadingCase{"NineteenDigitsOverTenToThe27", "1234567890123456789e-27", 1234567890123456789e-27L},
                    ReadingCase{"NineteenDigitsTimesTenToThe27", "9876543210987654321e27", 9876543210987654321e27L},
                    ReadingCase{"TwentyDigitsKeptWhole", "18446744073709551609", 18446744073709551609.0L},
                    ReadingCase{"PowerMovedIntoTheMantissa", "1e30", 1e30L},
                    ReadingCase{"FortyDigitPowerOfTen", "10000000000000000000000000000000000000000", 1e40L}),
    [](const auto& info) { return std::string(info.param.name); });

// A text that cannot be read to its end gives the mantissa digits met before the reading stopped,
// taken as one unsigned integer: sign, point and exponent are dropped. So "-3,14" gives 3, "3.14 "
// gives 314 and "1.5e-" gives 15. In the last case the zero behind the point counts as one more
// digit, which turns 1e22 into 1e23. With no digit before the stop, as in "- 5", the result is
// zero.
INSTANTIATE_TEST_SUITE_P(
    Malformed, TextToRealReads,
    testing::Values(ReadingCase{"Comma", "3,14", 3.0L}, ReadingCase{"CommaDropsTheSign", "-3,14", 3.0L},
                    ReadingCase{"TrailingBlankJoinsTheDigits", "3.14 ", 314.0L},
                    ReadingCase{"SignedTrailingBlank", " -3.14 ", 314.0L}, ReadingCase{"ExponentIgnored", "1e3x", 1.0L},
                    ReadingCase{"ExponentMarkWithoutDigits", "1.5e", 15.0L},
                    ReadingCase{"ExponentSignWithoutDigits", "1.5e-", 15.0L},
                    ReadingCase{"SecondPoint", "12.3.4", 123.0L}, ReadingCase{"Empty", "", 0.0L},
                    ReadingCase{"Letters", "abc", 0.0L}, ReadingCase{"LoneMinus", "-", 0.0L},
                    ReadingCase{"LonePlus", "+", 0.0L}, ReadingCase{"BlanksOnly", "   ", 0.0L},
                    ReadingCase{"OnlySpacesAreSkipped", "\t5", 0.0L},
                    ReadingCase{"BlankBetweenSignAndDigits", "- 5", 0.0L}, ReadingCase{"DoubleSign", "--5", 0.0L},
                    ReadingCase{"ManyDigitsAsOneInteger", "10000000000000000000000.0,5", 1e23L}),
    [](const auto& info) { return std::string(info.param.name); });

// The limit applies to the exponent less the count of fraction digits: "1.5e5121" has power 5120
// and is infinity, "1234.5e-5119" has power -5120 and is zero. These infinities are returned
// without a fault, unlike an overflow while scaling. Exponents too long for an integer must stop
// at a limit, since a wrapped one could change sign. "1e-5000" is inside the limit and becomes
// zero only because it is far below the smallest subnormal.
INSTANTIATE_TEST_SUITE_P(
    ExponentLimits, TextToRealReads,
    testing::Values(ReadingCase{"InfinityFrom5120", "1e5120", kInfinity},
                    ReadingCase{"NegativeInfinity", "-1e5120", -kInfinity},
                    ReadingCase{"PowerCountsTheFraction", "1.5e5121", kInfinity},
                    ReadingCase{"ZeroMantissaIsNoInfinity", "0e6000", 0.0L},
                    ReadingCase{"ZeroFrom5120Down", "1e-5120", 0.0L},
                    ReadingCase{"NegativeZeroFrom5120Down", "-1e-5120", -0.0L},
                    ReadingCase{"FractionDigitsCountTowardsZero", "1234.5e-5119", 0.0L},
                    ReadingCase{"HugeExponentSaturates", "1e999999999999999999999999999999", kInfinity},
                    ReadingCase{"HugeNegativeExponentSaturates", "1e-999999999999999999999999999999", 0.0L},
                    ReadingCase{"BelowTheExtendedRange", "1e-5000", 0.0L}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TextToReal, ReadsOnlyItsView)
{
    // The characters behind the view are digits too, so a reader that ran past its end would
    // return 12345, not 12.
    const std::string_view text("12345", 2);
    EXPECT_EQ(Read(text), 12.0L);
    // The view is "1e", a mark without digits, so the malformed rule keeps the 1; reading past the
    // end would give 1000.
    EXPECT_EQ(Read(std::string_view("1e3", 2)), 1.0L);  // an exponent mark that ends the view
}

TEST(TextToReal, OverflowWhileScalingIsTheOverflowFault)
{
    // About 7.8e9999, while the largest extended real is about 1.19e4932. There is no exponent
    // here, so the digits alone have to cause the overflow.
    const std::string thousandsOfDigits(10'000, '7');
    const std::string cases[] = {
        "1e4940",
        "-2e4932",
        "10e5119",  // power 5119: scaled, not an infinity
        thousandsOfDigits,
        thousandsOfDigits + ".5",
        thousandsOfDigits + ",",  // a malformed text's integer overflows as well
    };
    for (const std::string& text : cases) {
        // Three of the texts are thousands of characters long, and a failure message needs only
        // their start.
        SCOPED_TRACE(text.substr(0, 20));
        EXPECT_EQ(RaisedKind([&] { TextToReal(text); }), FaultKind::Overflow);
    }
}

// The power is the exponent minus every digit behind the point, however many of
// them the mantissa keeps: 5120 of them reach the limit where the value is zero.
TEST(TextToReal, PowerCountsEveryFractionDigit)
{
    // 5119 fraction digits give power -5119, one short of the limit, so the value is scaled as
    // usual and 1 + 1e-5119 rounds to 1.
    EXPECT_EQ(Read("1." + std::string(5'118, '0') + "1"), 1.0L);
    // One more zero makes the power -5120, and the result is zero although the number written is
    // slightly above one.
    EXPECT_EQ(Read("1." + std::string(5'119, '0') + "1"), 0.0L);
    // The exponent brings the power back to -5119, so the same digits are scaled again and give
    // 10.
    EXPECT_EQ(Read("1." + std::string(5'119, '0') + "1e1"), 10.0L);
}

// Mantissas of up to 19 digits scaled by at most 10^27 are rounded once, so the
// reading equals the C library's correctly rounded one bit for bit.
TEST(TextToReal, ShortMantissasWithExactPowersAreCorrectlyRounded)
{
    // A fixed start makes the same texts come up in each run, so a failure can be repeated.
    std::uint64_t state = 0x9e3779b97f4a7c15u;
    auto next = [&state] {
        state = state * 6364136223846793005u + 1442695040888963407u;
        // The low bits of such a generator, which works modulo 2^64, repeat after short periods;
        // they are dropped because the remainders taken below would depend on them.
        return state >> 11;
    };
    for (int round = 0; round < 2000; ++round) {
        const std::uint64_t mantissa = next() % 10'000'000'000'000'000'000u;
        const int digits = 1 + static_cast<int>(next() % 19);
        const std::string digitText = std::to_string(mantissa).substr(0, static_cast<std::size_t>(digits));
        // -27 to 27, the powers of ten whose size an extended real holds exactly. 5^28 needs more
        // than 64 bits, so a power of 28 would already bring in a rounding of its own.
        const int power = static_cast<int>(next() % 55) - 27;
        const std::string text = digitText + "e" + std::to_string(power);
        SCOPED_TRACE(text);
        EXPECT_EQ(Read(text), LibraryReading(text));
    }
}

// Every mantissa length and every power of ten: the exact decimal value rounded once,
// as the C library rounds it, subnormals included.
TEST(TextToReal, LongMantissasAndLargePowersAreCorrectlyRounded)
{
    // The list holds the edges that random texts rarely meet. 1.189731495357231765e4932 must round
    // to the largest extended real without overflowing, and 3.3621031431120935063e-4932 is the
    // smallest normal one. The smallest subnormal is about 3.6e-4951: "1e-4951" is less than half
    // of it and becomes zero, "2.5e-4951" is more than half and rounds up to it.
    const std::string cases[] = {
        "1.5e-30",
        "3.14159265358979323846264338327950288e0",
        "2.718281828459045235360287471352662497757e-300",
        "6.02214076e23",
        "6.62607015e-34",
        "1.7976931348623157e308",
        "4.9406564584124654e-324",
        "1.189731495357231765e4932",
        "3.3621031431120935063e-4932",
        "123456789012345678901234567890e100",
        "9999999999999999999999999999999999999999e-4000",
        "0.000000000000000000000000000000000000000000001234",
        "7e1234",
        "7e-1234",
        "5e4000",
        "5e-4000",
        "1e400",
        "1e4932",
        "-1e-4940",
        "2e126",
        "1e-4951",
        "2.5e-4951",
    };
    for (const std::string& text : cases) {
        SCOPED_TRACE(text);
        ExpectSameExtended(Read(text), LibraryReading(text));
    }
    std::mt19937_64 random(20261217);
    for (int round = 0; round < 2000; ++round) {
        // The first digit is not zero, so the number of significant digits is the text's length:
        // 20 to 59 with those added below.
        std::string text = std::to_string(1 + random() % 9);
        for (std::uint64_t digits = 19 + random() % 40; digits > 0; --digits)
            text += static_cast<char>('0' + random() % 10);
        // Exponents from -4950 to 4849. With at most 59 digits the value stays below 1e4908, so no
        // text overflows, and with at least 20 it is no less than 1e-4931, still a normal number.
        // Subnormals are therefore covered by the list above alone.
        text += "e" + std::to_string(static_cast<int>(random() % 9800) - 4950);
        SCOPED_TRACE(text);
        ExpectSameExtended(Read(text), LibraryReading(text));
    }
}

// ---------------------------------------------------------------------------
// RoundToSixByteReal

// The same rounding done on a double's bits: 39 of its 52 fraction bits kept, the
// first dropped bit added into the magnitude (a carry runs into the exponent).
double SixByteFromDoubleBits(double value)
{
    // The 13 low bits, 52 less the 39 that are kept.
    constexpr std::uint64_t kDroppedMask = (std::uint64_t{1} << 13) - 1;
    // 2^12 is half a unit of the last kept bit. The sign is a separate bit, so negative values
    // round away from zero as positive ones do. For 3.14 the low digits 851F become 951F, and
    // clearing 13 bits leaves 8000. There is no range check, so this holds only for values well
    // inside the six-byte range.
    return std::bit_cast<double>((Bits(value) + (std::uint64_t{1} << 12)) & ~kDroppedMask);
}

TEST(SixByteReal, PanelDefaults)
{
    const double r2 = ReadSixByte("3.14");
    EXPECT_EQ(Bits(r2), 0x40091EB851EB8000u);
    EXPECT_EQ(r2, SixByteFromDoubleBits(3.14));
    char digits[32];
    std::snprintf(digits, sizeof digits, "%.16g", r2);
    EXPECT_STREQ(digits, "3.139999999999418");

    const double r1 = ReadSixByte("-3.14");
    // Only the sign bit differs from the value for 3.14, since the rounding works on the
    // magnitude.
    EXPECT_EQ(Bits(r1), 0xC0091EB851EB8000u);
    EXPECT_EQ(r1, -3.139999999999418);

    const double s2 = ReadSixByte("6.28");
    // 6.28 is twice 3.14, so the exponent is one higher and the kept fraction bits are the same.
    EXPECT_EQ(Bits(s2), 0x40191EB851EB8000u);
    EXPECT_EQ(s2, 6.279999999998836);
    EXPECT_EQ(s2, SixByteFromDoubleBits(6.28));

    // Small whole numbers fit in 40 bits and come through unchanged.
    EXPECT_EQ(ReadSixByte("10"), 10.0);
    EXPECT_EQ(ReadSixByte("-10"), -10.0);
    EXPECT_EQ(ReadSixByte("40"), 40.0);
}

// The steps of r and s the renders derive from the default limits, with the
// difference formed in extended precision.
TEST(SixByteReal, DefaultStepsOfRAndS)
{
    const double r1 = ReadSixByte("-3.14");
    const double r2 = ReadSixByte("3.14");
    // The cast makes both the subtraction and the product extended, so the step is rounded to a
    // double once, at the end. 0.0125 is one eightieth of the range.
    const double rStep = static_cast<double>((static_cast<long double>(r2) - r1) * 0.0125L);
    // Not 0.0785: the limits themselves lost their low bits in the six-byte rounding, and the step
    // carries that on.
    EXPECT_EQ(rStep, 0.07849999999998544);

    const double s1 = ReadSixByte("3.14");
    const double s2 = ReadSixByte("6.28");
    const double sStep = static_cast<double>((static_cast<long double>(s2) - s1) * 0.05L);
    EXPECT_EQ(sStep, 0.15699999999997089);
}

struct SixByteCase {
    const char* name;
    // Extended because some cases do not exist as doubles: 1 + 2^-40 - 2^-63 would become 1 +
    // 2^-40, an exact half, and round the other way.
    long double value;
    // A double holds any 40-bit result exactly, so the expected value adds no rounding.
    double expected;
};

class SixByteRounding : public testing::TestWithParam<SixByteCase> {};

TEST_P(SixByteRounding, KeepsFortyBits)
{
    ClearFaultFlags();
    const double rounded = RoundToSixByteReal(GetParam().value);
    // Bits, because an ordinary comparison would accept minus zero where tiny negative values must
    // give plus zero.
    EXPECT_EQ(Bits(rounded), Bits(GetParam().expected)) << std::hexfloat << rounded;
}

// The lower limit is applied after the rounding. Just below 2^-128 a unit is 2^-168, so 2^-128 -
// 2^-169 is an exact half, rounds up to 2^-128 and is kept, while 2^-128 - 2^-167 is already a
// 40-bit number below the limit and becomes zero. At the top the unit is 2^87, which makes 2^127 -
// 2^87 the largest value, with all forty bits set.
INSTANTIATE_TEST_SUITE_P(
    Cases, SixByteRounding,
    // One unit in the last kept bit of 1.0 is 2^-39; half of it is 2^-40.
    testing::Values(SixByteCase{"ExactValueUnchanged", 0x1.23456789ap0L, 0x1.23456789ap0},
                    SixByteCase{"HalfAboveAnEvenUnitRoundsAway", 0x1p0L + 0x1p-40L, 0x1p0 + 0x1p-39},
                    SixByteCase{"NegativeHalfRoundsAway", -(0x1p0L + 0x1p-40L), -(0x1p0 + 0x1p-39)},
                    SixByteCase{"HalfAboveAnOddUnitRoundsAway", 0x1p0L + 0x1p-39L + 0x1p-40L, 0x1p0 + 0x1p-38},
                    SixByteCase{"JustBelowHalfRoundsDown", 0x1p0L + 0x1p-40L - 0x1p-63L, 1.0},
                    SixByteCase{"CarryIntoTheExponent", 0x1.ffffffffff8p0L, 2.0},
                    SixByteCase{"NegativeCarry", -0x1.ffffffffff8p0L, -2.0},
                    SixByteCase{"SmallestKept", 0x1p-128L, 0x1p-128},
                    SixByteCase{"RoundedUpToTheSmallest", 0x1p-128L - 0x1p-169L, 0x1p-128},
                    SixByteCase{"BelowTheSmallestIsZero", 0x1p-128L - 0x1p-167L, 0.0},
                    SixByteCase{"NegativeTinyIsPlusZero", -0x1p-129L, 0.0},
                    SixByteCase{"NegativeZeroIsPlusZero", -0.0L, 0.0},
                    SixByteCase{"ExtendedDenormalIsZero", 0x1p-16400L, 0.0},
                    SixByteCase{"LargestKept", 0x1p127L - 0x1p87L, 0x1p127 - 0x1p87},
                    SixByteCase{"NegativeLargestKept", -(0x1p127L - 0x1p87L), -(0x1p127 - 0x1p87)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SixByteReal, AgreesWithTheRoundingOfADoublesBits)
{
    std::uint64_t state = 12345;
    for (int round = 0; round < 5000; ++round) {
        state = state * 6364136223846793005u + 1442695040888963407u;
        // Exponents within -100 .. 100, any fraction, either sign.
        const std::uint64_t exponentField = 1023 - 100 + (state >> 33) % 201;
        // The mask keeps the sign and the 52 fraction bits and clears the exponent field for the
        // chosen one. Sizes from 2^-100 to 2^101 stay clear of both six-byte limits, which
        // SixByteFromDoubleBits does not know.
        const double value = std::bit_cast<double>((state & 0x800FFFFFFFFFFFFFu) | exponentField << 52);
        SCOPED_TRACE(testing::Message() << std::hexfloat << value);
        EXPECT_EQ(Bits(RoundToSixByteReal(value)), Bits(SixByteFromDoubleBits(value)));
    }
}

TEST(SixByteReal, LimitsAndFaults)
{
    // 1e-40 is below 2^-128, about 2.9e-39: too small gives zero, whereas too large is a fault.
    EXPECT_EQ(Bits(ReadSixByte("1e-40")), Bits(0.0));
    EXPECT_EQ(RaisedKind([] { ReadSixByte("1e39"); }), FaultKind::Overflow);
    EXPECT_EQ(RaisedKind([] { ReadSixByte("-1e39"); }), FaultKind::Overflow);
    // 2^127 is the first power of two out of range, although a double holds it easily.
    EXPECT_EQ(RaisedKind([] { RoundToSixByteReal(0x1p127L); }), FaultKind::Overflow);
    EXPECT_EQ(RaisedKind([] { RoundToSixByteReal(0x1p127L - 0x1p86L); }), FaultKind::Overflow);  // rounds up to 2^127
    EXPECT_EQ(RaisedKind([] { RoundToSixByteReal(kInfinity); }), FaultKind::Overflow);
    EXPECT_EQ(RaisedKind([] { RoundToSixByteReal(-kInfinity); }), FaultKind::Overflow);
    // The reading returns infinity without a fault, so it is the rounding that turns such a text
    // into an overflow.
    EXPECT_EQ(RaisedKind([] { RoundToSixByteReal(Read("1e6000")); }), FaultKind::Overflow);
    EXPECT_EQ(RaisedKind([] { RoundToSixByteReal(std::numeric_limits<long double>::quiet_NaN()); }),
              FaultKind::InvalidOperation);
}

// ---------------------------------------------------------------------------
// FormatFixed2

struct FixedCase {
    const char* name;
    double value;
    const char* expected;
};

class FixedTwoDecimals : public testing::TestWithParam<FixedCase> {};

TEST_P(FixedTwoDecimals, Text) { EXPECT_EQ(FormatFixed2(GetParam().value), GetParam().expected); }

// 0.125 is 12.5 hundredths and gives 13, where rounding to even would give 12. 1.005 is stored
// slightly below its half and stays at 1.00. From 2^52, 4503599627370496, a double has no fraction
// left. The largest value in fixed form is the last double before 1e36. A result that rounds to
// zero loses its minus sign, and infinity and NaN without a minus sign get a blank in its place.
INSTANTIATE_TEST_SUITE_P(
    Cases, FixedTwoDecimals,
    testing::Values(
        FixedCase{"Ten", 10.0, "10.00"}, FixedCase{"Fifteen", 15.0, "15.00"}, FixedCase{"NegativeHalf", -7.5, "-7.50"},
        FixedCase{"Quarter", 0.25, "0.25"}, FixedCase{"Zero", 0.0, "0.00"}, FixedCase{"NegativeZero", -0.0, "0.00"},
        FixedCase{"NegativeRoundingToZero", -0.004, "0.00"}, FixedCase{"TinyNegative", -1e-300, "0.00"},
        // Exact halves go away from zero, not to even.
        FixedCase{"ExactHalfAwayFromZero", 0.125, "0.13"}, FixedCase{"ExactHalfOverAnEvenDigit", 0.625, "0.63"},
        FixedCase{"NegativeExactHalf", -0.125, "-0.13"},
        // The double's exact value decides, not its shortest decimal.
        FixedCase{"StoredJustBelowTheHalf", 1.005, "1.00"}, FixedCase{"StoredJustBelowTheHalfAgain", 2.675, "2.67"},
        FixedCase{"StoredJustAboveTheHalf", 0.005, "0.01"}, FixedCase{"CarryIntoTheUnits", 99.995, "100.00"},
        FixedCase{"LastHalfCentBelowWholeNumbers", 4503599627370495.5, "4503599627370495.50"},
        FixedCase{"FirstWholeNumberOnly", 4503599627370496.0, "4503599627370496.00"},
        FixedCase{"LargeNegativeWhole", -1e20, "-100000000000000000000.00"},
        FixedCase{"ExactDigitsOfALargeDouble", 1e35, "99999999999999996863366107917975552.00"},
        FixedCase{"LargestInFixedForm", 999999999999999894846684784341549056.0,
                  "999999999999999894846684784341549056.00"},
        FixedCase{"ExponentFormFrom1e36", 1e36, "1.00E+36"}, FixedCase{"NegativeExponentForm", -2.5e300, "-2.50E+300"},
        FixedCase{"LargestDouble", 1.7976931348623157e308, "1.80E+308"},
        FixedCase{"Infinity", std::numeric_limits<double>::infinity(), " INF"},
        FixedCase{"NegativeInfinity", -std::numeric_limits<double>::infinity(), "-INF"},
        FixedCase{"NotANumber", std::numeric_limits<double>::quiet_NaN(), " NAN"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

// ---------------------------------------------------------------------------
// IsWholeNumberText: what a strict reader flags, the texts TextToReal reads in part.

TEST(IsWholeNumberText, TellsTheTextsReadWholeFromThoseReadInPart)
{
    struct Case {
        std::string_view Text;
        bool Whole;
    };
    // The form of the text is judged, not its value: "1e5120" is whole although it reads as
    // infinity. A lone point and "e5" are not, although TextToReal gives zero for them, because
    // neither has a mantissa digit. Leading spaces are allowed, but a trailing space or line break
    // is not.
    const Case cases[] = {
        {"40", true},     {"-3.14", true},  {"2.5e1", true}, {"2.5E1", true},  {"1e+3", true},    {"1e-3", true},
        {"+7", true},     {"   -12", true}, {"5.", true},    {".5", true},     {"-0", true},      {"000.25", true},
        {"1e5120", true}, {".", false},     {"e5", false},   {"3,14", false},  {"3.14 ", false},  {" -3.14 ", false},
        {"4O", false},    {"1e3x", false},  {"1.5e", false}, {"1.5e-", false}, {"12.3.4", false}, {"", false},
        {"abc", false},   {"-", false},     {"+", false},    {"   ", false},   {"\t5", false},    {"- 5", false},
        {"--5", false},   {"5\n", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Text));
        EXPECT_EQ(IsWholeNumberText(c.Text), c.Whole);
    }
}
