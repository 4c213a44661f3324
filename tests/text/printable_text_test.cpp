// Text from a stranger as a message shows it: nothing a terminal would obey,
// nothing that turns the text around, long texts cut.

#include "text/printable_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Case {
    const char* Name;
    std::string Text;
    std::string Shown;
};

const Case kCases[] = {
    {"plain ASCII", "sin(r)*2", "sin(r)*2"},
    {"UTF-8 letters stay", "M\u00f6bius \u03c0", "M\u00f6bius \u03c0"},
    {"tab, line ends", "a\tb\nc\rd", "a\\tb\\nc\\rd"},
    {"escape sequence that sets the title", "\x1b]0;TITLE\x07", "\\e]0;TITLE\\x07"},
    {"NUL and DEL", std::string("a\0b\x7f", 4), "a\\x00b\\x7F"},
    {"C1 control (CSI)", "a\u009b2J", "a\\u009B2J"},
    {"right-to-left override", "abc\u202edef", "abc\\u202Edef"},
    {"isolates", "\u2066x\u2069", "\\u2066x\\u2069"},
    {"a byte that is no UTF-8",
     "a\xff"
     "b",
     "a\\xFFb"},
    {"a sequence cut short", "a\xe2\x82", "a\\xE2\\x82"},
    {"an overlong slash", "\xc0\xaf", "\\xC0\\xAF"},
};

TEST(PrintableText, EscapesWhatATerminalWouldObey)
{
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(PrintableText(c.Text), c.Shown);
    }
}

TEST(PrintableText, ExcerptsAreCutByCharacters)
{
    EXPECT_EQ(PrintableExcerpt(std::string(40, 'k')), std::string(40, 'k'));
    EXPECT_EQ(PrintableExcerpt(std::string(41, 'k')), std::string(40, 'k') + "...");
    EXPECT_EQ(PrintableExcerpt(std::string(20'000'000, 'k')).size(), 43u);
    // Characters, not bytes: a two-byte letter is one, an escaped control one too.
    EXPECT_EQ(PrintableExcerpt("\u00e9\u00e9\u00e9", 2), "\u00e9\u00e9...");
    EXPECT_EQ(PrintableExcerpt("\x1b\x1b\x1b", 2), "\\e\\e...");
}

}  // namespace
