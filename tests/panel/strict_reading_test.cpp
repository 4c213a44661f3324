// What a strict reader hears about the panel's texts: every text the panel reads
// otherwise than it is written, and nothing about the texts it reads as written.

#include "panel/strict_reading.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <string>
#include <vector>

namespace {

struct Case {
    const char* Name;
    // A pointer to member lets a row choose the one panel text it replaces.
    std::string TPanelTexts::*Field;
    std::string Text;
    // The expected lines in the order they are reported; an empty list means the text is read as
    // written.
    std::vector<std::string> Lines;
};

// Some rows hold more than their names say. 4294967341 is 2^32 + 45, so a reader that wrapped at
// 32 bits would give 45 instead of the expected 0. "X+sin(r)+x" has the letter in both cases but
// gets one line. The pi sign and the accented e take two bytes each in UTF-8 and still get one
// line each, so characters are reported whole, not byte by byte.
const Case kCases[] = {
    {"a letter O for a zero", &TPanelTexts::Dist, "4O", {"dist: \"4O\" is read only in part, as 4"}},
    {"a trailing blank joins the digits", &TPanelTexts::R1, "-3.14 ", {"r1: \"-3.14 \" is read only in part, as 314"}},
    {"a comma", &TPanelTexts::LightAlfa, "6,5", {"light-alfa: \"6,5\" is read only in part, as 6"}},
    {"an empty limit", &TPanelTexts::S2, "", {"s2: \"\" is read only in part, as 0"}},
    {"a limit beyond the range", &TPanelTexts::X1, "1e39x", {"x1: \"1e39x\" is read only in part, as 1"}},
    {"a plain exponent is read whole", &TPanelTexts::X2, "1e39", {}},
    {"a fraction in a spin edit",
     &TPanelTexts::Alfa,
     "4.5",
     {"alfa: \"4.5\" is no whole number: the spin edit reads it as 0"}},
    {"a spin text beyond 32 bits",
     &TPanelTexts::Beta,
     "4294967341",
     {"beta: \"4294967341\" is no whole number: the spin edit reads it as 0"}},
    {"a plus sign in a spin edit", &TPanelTexts::Alfa, "+45", {}},
    {"a letter that names nothing",
     &TPanelTexts::Z,
     "q*sin(s)",
     {"z(r,s): the letter \"q\" names nothing the formulas know and reads as 1e-20"}},
    {"a variable the surface never sets",
     &TPanelTexts::X,
     "X+sin(r)+x",
     {"x(r,s): the letter \"x\" stands for no variable of the surface and reads as 0"}},
    {"function names and pi are no stray letters",
     &TPanelTexts::Y,
     "sin(r)+cos(s)+exp(r)+ln(s)+arctan(r)+tan(s)+sqr(r)+sqrt(s)+abs(r)+arcsin(s)+arccos(r)+f(s)+pi",
     {}},
    {"characters that are no part of the language, as typed",
     &TPanelTexts::Z,
     "2*\u03c0+@+#*\u00e9+r,5",
     {"z(r,s): the character \"\u03c0\" is none the formulas know and reads as 1e-20",
      "z(r,s): the character \"@\" is none the formulas know and reads as 1e-20",
      "z(r,s): the character \"#\" is none the formulas know and reads as 1e-20",
      "z(r,s): the character \"\u00e9\" is none the formulas know and reads as 1e-20",
      "z(r,s): the character \",\" is none the formulas know and reads as 1e-20"}},
    {"the character a factorial's f skips is read", &TPanelTexts::Z, "f!5+fa(3)", {}},
    {"control characters are shown escaped",
     &TPanelTexts::Dist,
     "4\x1b[2J",
     {"dist: \"4\\e[2J\" is read only in part, as 4"}},
};

TEST(StrictReading, NamesEveryTextReadOtherwiseThanWritten)
{
    // The untouched defaults must give no line, or every case below would see lines that are not
    // from its own text.
    EXPECT_TRUE(TextsReadOtherwise(TPanelTexts{}).empty());
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.Name);
        TPanelTexts texts;
        // The other fields keep their defaults, so whatever is reported comes from this one text.
        texts.*c.Field = c.Text;
        EXPECT_EQ(TextsReadOtherwise(texts), c.Lines);
        // Reading odd texts must leave no floating point exception flag raised. The flags are
        // sticky and are not cleared between cases, so one raised early fails the later cases too:
        // look at the first case that fails.
        EXPECT_EQ(std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW), 0);
    }
}

}  // namespace
