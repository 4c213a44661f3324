// The labels' glyph source: the package's font gives the same masks in every
// process, a text's advance is its characters' advances, and a font that cannot be
// had leaves masks empty instead of failing.

#include "glyphs/freetype_glyphs.h"
#include "glyphs/label_glyphs.h"
#include "support/temporary_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>

namespace {

constexpr int kLabelPixels = 12;

bool SameMask(const TTextMask& a, const TTextMask& b)
{
    return a.Width == b.Width && a.Height == b.Height && a.Baseline == b.Baseline && a.Advance == b.Advance &&
           a.Coverage == b.Coverage;
}

}  // namespace

TEST(LabelGlyphsTest, ThePackagesFontIsLoaded) { EXPECT_TRUE(LabelGlyphs().HasFont()); }

TEST(LabelGlyphsTest, EveryLabelsCharactersCoverPixels)
{
    for (const char* text : {"0", "-0.5", "1.5e-7", "2000000", "x", "y", "z"}) {
        SCOPED_TRACE(text);
        const TTextMask mask = LabelGlyphs().MaskOf(text, kLabelPixels);
        ASSERT_FALSE(mask.Empty());
        EXPECT_EQ(mask.Width, mask.Advance);
        EXPECT_GT(mask.Baseline, 0);
        EXPECT_LT(mask.Baseline, mask.Height);
        EXPECT_EQ(mask.Coverage.size(), static_cast<std::size_t>(mask.Width * mask.Height));
        EXPECT_GT(*std::max_element(mask.Coverage.begin(), mask.Coverage.end()), 128);
    }
}

TEST(LabelGlyphsTest, ATextsAdvanceIsItsCharactersAdvances)
{
    const TGlyphSource& glyphs = LabelGlyphs();
    for (const std::string text : {"-0.25", "1e6", "xyz"}) {
        SCOPED_TRACE(text);
        int sum = 0;
        for (const char c : text)
            sum += glyphs.MaskOf(std::string(1, c), kLabelPixels).Advance;
        EXPECT_EQ(glyphs.MaskOf(text, kLabelPixels).Advance, sum);
    }
    // Twice the pixel size, about twice the advance.
    const int small = glyphs.MaskOf("12345", kLabelPixels).Advance;
    const int large = glyphs.MaskOf("12345", 2 * kLabelPixels).Advance;
    EXPECT_NEAR(large, 2 * small, 5);
}

// A second source over the same file, as another process would load it, gives the
// same coverage: the tool and the program draw the same label pixels.
TEST(LabelGlyphsTest, AnotherLoadOfTheFontGivesTheSameMasks)
{
    const TFreeTypeGlyphs again(ORVANE_LABEL_FONT);
    for (const char* text : {"-0.5", "10", "z"})
        EXPECT_TRUE(SameMask(again.MaskOf(text, kLabelPixels), LabelGlyphs().MaskOf(text, kLabelPixels))) << text;
}

TEST(LabelGlyphsTest, BytesBeyondPrintableAsciiAreLeftOut)
{
    EXPECT_TRUE(SameMask(LabelGlyphs().MaskOf("1\xff\n\t5", kLabelPixels), LabelGlyphs().MaskOf("15", kLabelPixels)));
    EXPECT_TRUE(LabelGlyphs().MaskOf("\x80\x01", kLabelPixels).Empty());
    EXPECT_TRUE(LabelGlyphs().MaskOf("", kLabelPixels).Empty());
}

TEST(LabelGlyphsTest, PixelSizesOutOfRangeGiveEmptyMasks)
{
    for (const int size : {0, -12, 100000})
        EXPECT_TRUE(LabelGlyphs().MaskOf("5", size).Empty()) << size;
}

TEST(FreeTypeGlyphsTest, AFontThatCannotBeHadLeavesEveryMaskEmpty)
{
    TemporaryFolder folder("glyph-source");
    const std::string notAFont = (folder.Path() / "label.ttf").string();
    std::ofstream(notAFont) << "not a font at all";
    for (const std::string& file : {(folder.Path() / "missing.ttf").string(), notAFont, folder.Path().string()}) {
        SCOPED_TRACE(file);
        const TFreeTypeGlyphs glyphs(file);
        EXPECT_FALSE(glyphs.HasFont());
        EXPECT_TRUE(glyphs.MaskOf("0.5", kLabelPixels).Empty());
    }
}
