// The picture's options as words: every value each key takes reads into the field
// it names, a value out of range is refused naming the range or the names, the
// words written give back the options, and the picture as always writes none.

#include "panel/picture_option_texts.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// Takes the picture's options from words to fields and back. ReadPictureOption reads one key and
// value into a TPictureOptions and returns an empty text, or the problem if it refuses the value;
// PictureOptionTexts writes the pairs for whatever differs from the defaults; PictureOfStyle
// builds a whole set of options from a style. A read case states its result as a change to default
// options, and whole objects are compared, so a value that also touched an unrelated field would
// fail.
struct ReadCase {
    const char* Key;
    const char* Value;
    std::function<void(TPictureOptions&)> Expect;  // what the value does to the defaults
};

// An empty lambda marks a value that names the default, which must read without a problem and
// change nothing.
const ReadCase kReadCases[] = {
    {"edges", "clip", [](TPictureOptions& o) { o.ClipEdges = true; }},
    {"edges", "skip", [](TPictureOptions&) {}},
    {"two-sided", "on", [](TPictureOptions& o) { o.TwoSided = true; }},
    {"two-sided", "off", [](TPictureOptions&) {}},
    {"colour-by", "height", [](TPictureOptions& o) { o.Colouring = TFacetColouring::Height; }},
    {"colour-by", "r", [](TPictureOptions& o) { o.Colouring = TFacetColouring::ParameterR; }},
    {"colour-by", "s", [](TPictureOptions& o) { o.Colouring = TFacetColouring::ParameterS; }},
    {"colour-by", "sides", [](TPictureOptions&) {}},
    {"colour-map", "cividis", [](TPictureOptions& o) { o.Map = TColourMap::Cividis; }},
    {"colours", "#FF0000,#0000ff",
     [](TPictureOptions& o) {
         // The first colour is the front and the second the back, each as red, green, blue. Hex
         // digits may be in either case.
         o.FrontColour = {255, 0, 0};
         o.BackColour = {0, 0, 255};
     }},
    {"colours", "#010203 , #a0b0c0",
     [](TPictureOptions& o) {
         // Spaces around the comma are allowed here. The hex pairs a0, b0 and c0 are 160, 176 and
         // 192.
         o.FrontColour = {1, 2, 3};
         o.BackColour = {160, 176, 192};
     }},
    {"axes", "box", [](TPictureOptions& o) { o.Axes = TAxesShown::Box; }},
    {"axes", "triad", [](TPictureOptions& o) { o.Axes = TAxesShown::Triad; }},
    {"grid", "400x100",
     [](TPictureOptions& o) {
         // The first number counts facets along r, the second along s.
         o.GridR = 400;
         o.GridS = 100;
     }},
    {"grid", "1X1",
     [](TPictureOptions& o) {
         // The smallest grid, written with a capital X, which is accepted as well.
         o.GridR = 1;
         o.GridS = 1;
     }},
    // Larger than the facet buffer's room: the render draws what fits.
    {"grid", "2000x2000",
     [](TPictureOptions& o) {
         // Exactly the limit of 4000000 facets; 2001x2000 in the refused cases is the first step
         // beyond it.
         o.GridR = 2000;
         o.GridS = 2000;
     }},
    {"size", "300", [](TPictureOptions& o) { o.Size = 300; }},
    {"size", "4800", [](TPictureOptions& o) { o.Size = 4800; }},
    {"size", "window", [](TPictureOptions& o) { o.WindowSize = true; }},
    {"smooth", "2", [](TPictureOptions& o) { o.Smooth = 2; }},
    {"smooth", "4", [](TPictureOptions& o) { o.Smooth = 4; }},
};

TEST(PictureOptionTexts, EachValueSetsItsField)
{
    for (const ReadCase& c : kReadCases) {
        SCOPED_TRACE(std::string(c.Key) + " = " + c.Value);
        // An assertion that ends the test, since a key that is not a picture option would make the
        // rest of the row meaningless.
        ASSERT_TRUE(IsPictureOptionKey(c.Key));
        // Starts from defaults on each row, so no row sees what an earlier one set.
        TPictureOptions read;
        EXPECT_EQ(ReadPictureOption(c.Key, c.Value, read), "");
        TPictureOptions expected;
        c.Expect(expected);
        EXPECT_EQ(read, expected);
    }
}

struct RefusedCase {
    const char* Key;
    const char* Value;
    const char* Problem;
};

// The problem repeats the refused value in quotes, with a control character made visible: the
// escape byte comes out as \e, so a message cannot send commands to a terminal. Names are matched
// by case, so "Height" is refused although "height" is read. The sizes 299 and 4801 lie one beyond
// each end of the range, and a space after a grid is not ignored as one beside the colours' comma
// is.
const RefusedCase kRefusedCases[] = {
    {"edges", "on", "takes skip or clip, not \"on\""},
    {"two-sided", "yes", "takes off or on, not \"yes\""},
    {"colour-by", "blue", "takes sides, height, r or s, not \"blue\""},
    {"colour-by", "Height", "takes sides, height, r or s, not \"Height\""},
    {"colour-map", "jet", "takes viridis or cividis, not \"jet\""},
    {"colours", "#ff0000", "takes two colours #rrggbb,#rrggbb (front, back), not \"#ff0000\""},
    {"colours", "#ff00,#00ff00", "takes two colours #rrggbb,#rrggbb (front, back), not \"#ff00,#00ff00\""},
    {"colours", "#gg0000,#000000", "takes two colours #rrggbb,#rrggbb (front, back), not \"#gg0000,#000000\""},
    {"colours", "#ff0000,#00ff00,#0000ff",
     "takes two colours #rrggbb,#rrggbb (front, back), not \"#ff0000,#00ff00,#0000ff\""},
    {"axes", "grid", "takes none, box or triad, not \"grid\""},
    {"grid", "0x20", "takes RxS, facets along r and along s, at least 1x1 and at most 4000000 facets, not \"0x20\""},
    {"grid", "80", "takes RxS, facets along r and along s, at least 1x1 and at most 4000000 facets, not \"80\""},
    {"grid", "2001x2000",
     "takes RxS, facets along r and along s, at least 1x1 and at most 4000000 facets, not \"2001x2000\""},
    {"grid", "-1x-1", "takes RxS, facets along r and along s, at least 1x1 and at most 4000000 facets, not \"-1x-1\""},
    {"grid", "80x20 ",
     "takes RxS, facets along r and along s, at least 1x1 and at most 4000000 facets, not \"80x20 \""},
    {"size", "299", "takes a whole number of pixels from 300 to 4800, or window, not \"299\""},
    {"size", "4801", "takes a whole number of pixels from 300 to 4800, or window, not \"4801\""},
    {"size", "600.0", "takes a whole number of pixels from 300 to 4800, or window, not \"600.0\""},
    {"size", "", "takes a whole number of pixels from 300 to 4800, or window, not \"\""},
    {"smooth", "3", "takes 1, 2 or 4, not \"3\""},
    {"smooth", "\x1b[2J", "takes 1, 2 or 4, not \"\\e[2J\""},
};

TEST(PictureOptionTexts, RefusesValuesNamingTheRangeAndLeavesTheOptions)
{
    for (const RefusedCase& c : kRefusedCases) {
        SCOPED_TRACE(std::string(c.Key) + " = " + c.Value);
        TPictureOptions read;
        EXPECT_EQ(ReadPictureOption(c.Key, c.Value, read), c.Problem);
        // A refused value must not be applied in part: "#ff0000" alone holds a good front colour,
        // yet the options stay at their defaults.
        EXPECT_TRUE(IsDefaultPicture(read));
    }
}

TEST(PictureOptionTexts, TheDefaultPictureWritesNoWords)
{
    EXPECT_TRUE(PictureOptionTexts(TPictureOptions{}).empty());
    // A formula's key and the style's key are not picture options, so a caller has to handle them
    // separately.
    EXPECT_FALSE(IsPictureOptionKey("x"));
    EXPECT_FALSE(IsPictureOptionKey("style"));
}

TEST(PictureOptionTexts, WrittenWordsReadBackToTheOptions)
{
    // BackColour, Size and WindowSize aside, these fields are set so that one round trip passes
    // through as many keys as possible. Size is set further down, but WindowSize needs options of
    // its own.
    TPictureOptions everything;
    everything.ClipEdges = true;
    everything.TwoSided = true;
    everything.Colouring = TFacetColouring::ParameterS;
    everything.Map = TColourMap::Cividis;
    everything.FrontColour = {0, 128, 255};
    everything.Axes = TAxesShown::Box;
    everything.GridR = 7;
    // The limit is on the product, not on each side: 7 x 3000 is only 21000 facets.
    everything.GridS = 3000;
    everything.Size = 1200;
    everything.Smooth = 4;
    // A fixed size and the window's size share the key "size", so one set of options cannot show
    // both in its words.
    TPictureOptions windowed;
    windowed.WindowSize = true;
    for (const TPictureOptions& options : {everything, windowed, PictureOfStyle(TPictureStyle::Clear, true),
                                           PictureOfStyle(TPictureStyle::Clear, false)}) {
        // Reading has to start from defaults, because the written words leave out whatever equals
        // them. The pairs then add up in this one object.
        TPictureOptions read;
        for (const auto& [key, value] : PictureOptionTexts(options)) {
            SCOPED_TRACE(key + " = " + value);
            EXPECT_EQ(ReadPictureOption(key, value, read), "");
        }
        EXPECT_EQ(read, options);
    }
    // The pairs come in a fixed order, with edges first and colours fifth.
    EXPECT_EQ(PictureOptionTexts(everything).front(), (std::pair<std::string, std::string>{"edges", "clip"}));
    // Only the front colour was changed, but the key holds both, so the default back colour is
    // written along with it. The front's 0, 128, 255 becomes 0080ff.
    EXPECT_EQ(PictureOptionTexts(everything)[4], (std::pair<std::string, std::string>{"colours", "#0080ff,#ffbc70"}));
}

TEST(PictureOptionTexts, Styles)
{
    EXPECT_EQ(PictureStyleOfName("specified"), TPictureStyle::AsAlways);
    EXPECT_EQ(PictureStyleOfName("clear"), TPictureStyle::Clear);
    // Style names are matched by case too, and an unknown one gives no value; the caller gets the
    // words for it from PictureStyleProblem.
    EXPECT_EQ(PictureStyleOfName("Clear"), std::nullopt);
    EXPECT_EQ(PictureStyleProblem("fancy"), "takes specified or clear, not \"fancy\"");
    // For this style the second argument makes no difference: the picture stays the default one.
    EXPECT_TRUE(IsDefaultPicture(PictureOfStyle(TPictureStyle::AsAlways, true)));

    TPictureOptions clear;
    clear.ClipEdges = true;
    clear.TwoSided = true;
    clear.Colouring = TFacetColouring::Height;
    clear.Axes = TAxesShown::Triad;
    clear.GridR = 160;
    clear.GridS = 40;
    EXPECT_EQ(PictureOfStyle(TPictureStyle::Clear, false), clear);  // the tool: 600 x 600
    // For the clear style the second argument adds just the window's size; every other field stays
    // the same.
    clear.WindowSize = true;
    EXPECT_EQ(PictureOfStyle(TPictureStyle::Clear, true), clear);
}

}  // namespace
