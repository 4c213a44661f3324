// The tooltip that shows an edit's whole text above what the edit is for.

#include "text/text_hint.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Compares TextHint's result with hints written out by hand: the text broken into lines of 60
// characters, a blank line, then the about text, which stands alone when the text is empty.
// Repeated builds runs of a two-byte letter, which std::string's fill constructor cannot, as it
// repeats a single char.
std::string Repeated(const std::string& piece, int times)
{
    std::string text;
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}

TEST(TextHint, TheWholeTextInShortLinesAboveTheAbout)
{
    // Sixty characters still fit on one line; the 61st starts the next.
    const std::string sixty(60, 'r');
    const struct {
        const char* Name;
        std::string Text;
        std::string Hint;
    } cases[] = {
        {"empty", "", "About."},
        {"short", "2*sin(s)", "2*sin(s)\n\nAbout."},
        {"exactly one line", sixty, sixty + "\n\nAbout."},
        {"one more", sixty + "+", sixty + "\n+\n\nAbout."},
        {"three lines", sixty + sixty + "s", sixty + "\n" + sixty + "\ns\n\nAbout."},
        // Characters, not bytes: two-byte letters count once each.
        {"UTF-8", Repeated("r", 30) + Repeated("\xc3\xa9", 60) + "r",
         Repeated("r", 30) + Repeated("\xc3\xa9", 30) + "\n" + Repeated("\xc3\xa9", 30) + "r\n\nAbout."},
        {"a stray byte counts once", std::string(59, 'r') + "\xff" + "s", std::string(59, 'r') + "\xff\ns\n\nAbout."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(TextHint(c.Text, "About."), c.Hint);
    }
}

}  // namespace
