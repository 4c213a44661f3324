// What an edit makes of a typed text: the UTF-8 it holds, the Latin-1 the program
// reads, and a spin edit's value.

#include "panel/edit_text.h"
#include "panel/spin_value.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>

namespace {

// Runs typed byte strings and spin texts through the panel's text functions and compares the
// results with fixed tables. EditHeldText gives the UTF-8 an edit keeps, EditLatin1Text the
// one-byte text read from it, and SpinValue the number in a spin edit, which ClampSpinValue and
// ViewingAngle then adjust. The functions are called directly, without a widget, and the rows do
// not depend on one another.
struct TypedCase {
    const char* Name;
    std::string Typed;
    std::string Held;
    std::string Latin1;
};

// A literal is split after a hex escape so the next digit is not read as part of it: "\xb7" "2" is
// two bytes. Each malformed byte becomes its own U+FFFD, so E2 82 gives two. The limit counts
// UTF-16 units: with kEditMaxLength - 1 sevens only one unit is left, which cuts the emoji's pair,
// and the lone half becomes U+FFFD, or '?' in Latin-1.
const TypedCase kTypedCases[] = {
    {"ASCII", "sin(r)*2", "sin(r)*2", "sin(r)*2"},
    {"Latin-1 letter", "r\u00b72", "r\u00b72",
     "r\xb7"
     "2"},
    {"beyond Latin-1", "3\u04142", "3\u04142", "3?2"},
    {"beyond U+FFFF: two UTF-16 units",
     "4\U0001F600"
     "0",
     "4\U0001F600"
     "0",
     "4??0"},
    {"stray continuation byte",
     "6\x80"
     "28",
     "6\uFFFD"
     "28",
     "6?28"},
    {"truncated sequence", "1\xE2\x82", "1\uFFFD\uFFFD", "1??"},
    {"overlong slash", "\xC0\xAF", "\uFFFD\uFFFD", "??"},
    {"encoded surrogate", "\xED\xA0\x80", "\uFFFD\uFFFD\uFFFD", "???"},
    {"NUL kept", std::string("a\0b", 3), std::string("a\0b", 3), std::string("a\0b", 3)},
    {"at the limit", std::string(kEditMaxLength, '7'), std::string(kEditMaxLength, '7'),
     std::string(kEditMaxLength, '7')},
    {"beyond the limit", std::string(kEditMaxLength, '7') + "89", std::string(kEditMaxLength, '7'),
     std::string(kEditMaxLength, '7')},
    {"a pair cut by the limit", std::string(kEditMaxLength - 1, '7') + "\U0001F600",
     std::string(kEditMaxLength - 1, '7') + "\uFFFD", std::string(kEditMaxLength - 1, '7') + "?"},
};

TEST(EditText, HeldAndReadAsLatin1)
{
    for (const TypedCase& c : kTypedCases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(EditHeldText(c.Typed), c.Held);
        EXPECT_EQ(EditLatin1Text(c.Typed), c.Latin1);
        EXPECT_EQ(EditHeldText(c.Held), c.Held);  // setting what an edit holds changes nothing
    }
}

TEST(EditText, Utf8ToLatin1KeepsEveryCharacter)
{
    // Utf8ToLatin1 has no length limit: both letters beyond kEditMaxLength survive, the first as
    // byte E9, the second as '?'.
    const std::string longText = std::string(kEditMaxLength, '1') + "\u00e9\u0414";
    EXPECT_EQ(Utf8ToLatin1(longText), std::string(kEditMaxLength, '1') + "\xe9?");
}

struct SpinCase {
    const char* Text;
    std::int32_t Value;
};

TEST(SpinValue, WholeTextAsADecimalIntegerElseTheMinimum)
{
    // The whole text must be one optional sign and ASCII digits that fit 32 bits; anything else
    // gives the minimum, here 0. So 2147483648 falls back while -2147483648 is still read.
    const SpinCase cases[] = {
        {"30", 30},
        {"+45", 45},
        {"-5", -5},
        {"120", 120},
        {"007", 7},
        {"", 0},
        {"-", 0},
        {"+", 0},
        {"+-5", 0},
        {"2.5", 0},
        {" 5", 0},
        {"5 ", 0},
        {"2147483647", 2147483647},
        {"2147483648", 0},
        {"-2147483648", -2147483647 - 1},
        {"\u0665", 0},
        {"abc", 0},
    };
    for (const SpinCase& c : cases) {
        SCOPED_TRACE(c.Text);
        EXPECT_EQ(SpinValue(c.Text, kAngleMin), c.Value);
    }
    // A minimum of 17 shows that the fallback is the argument and not a fixed zero.
    EXPECT_EQ(SpinValue("x", 17), 17);
}

TEST(SpinValue, ClampsIntoRange)
{
    EXPECT_EQ(ClampSpinValue(-5, kAngleMin, kAngleMax), 0);
    EXPECT_EQ(ClampSpinValue(45, kAngleMin, kAngleMax), 45);
    // The sum is made in 64 bits, because 2147483647 plus the increment would overflow a 32-bit
    // integer before it could be clamped.
    EXPECT_EQ(ClampSpinValue(std::int64_t{2147483647} + kAngleIncrement, kAngleMin, kAngleMax), 90);
}

TEST(SpinValue, ViewingAngleAvoidsTheAxes)
{
    // Compared bit for bit: 0 becomes the double 0.05 and 90 becomes 89.95.
    EXPECT_EQ(std::bit_cast<std::uint64_t>(ViewingAngle(0)), 0x3FA999999999999Au);
    EXPECT_EQ(std::bit_cast<std::uint64_t>(ViewingAngle(90)), 0x40567CCCCCCCCCCDu);
    // There is no clamping here: -5 and 120 come back as they are.
    for (std::int32_t passes : {85, 5, -5, 120}) {
        SCOPED_TRACE(passes);
        EXPECT_EQ(ViewingAngle(passes), passes);
    }
}

}  // namespace
