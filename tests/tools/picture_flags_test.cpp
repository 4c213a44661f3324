// orvane-render's picture flags: a table of command lines and the options they
// make, a table of those refused and why, and a surface file's options with the
// flags over them.

#include "orvane-render/command_line.h"
#include "orvane-render/render_picture.h"
#include "support/temporary_folder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

// Takes the vector by value, so the insertion changes a local copy and the tables stay as they are
// for the next case. The result is whatever ParseCommand returns; a refusal comes out as a thrown
// TUsageError.
TToolCommand Parse(std::vector<const char*> arguments)
{
    // ParseCommand gets the layout of main's arguments, with the program name first: {"-o",
    // "a.png"} becomes three entries and a count of 3. Nothing follows the last entry, so the
    // count alone marks the end.
    arguments.insert(arguments.begin(), "orvane-render");
    return ParseCommand(static_cast<int>(arguments.size()), arguments.data());
}

// Taken from PictureOfStyle and not spelled out, so the cases that use it check that the flags
// lead to this style, not which values the style holds.
TPictureOptions Clear() { return PictureOfStyle(TPictureStyle::Clear, false); }

struct GoodCase {
    const char* Name;
    std::vector<const char*> Arguments;
    // A function and not a finished value: the options are built when the case runs, not while the
    // table is being initialised.
    std::function<TPictureOptions()> Expected;
};

// Several cases differ only in order, because a style replaces what stands before it and is itself
// changed by what follows. With --axes box and --size 900 before --style clear, the plain clear
// style is left.
const GoodCase kGoodCases[] = {
    {"no flags: the picture as always", {"-o", "a.png"}, [] { return TPictureOptions{}; }},
    {"every flag",
     {"--edges", "clip", "--two-sided", "--colour", "r", "--colour-map", "cividis", "--colours", "#000000,#ffffff",
      "--axes", "box", "--grid", "400x100", "--size", "1200", "--smooth", "4", "-o", "a.png"},
     [] {
         TPictureOptions o;
         o.ClipEdges = o.TwoSided = true;
         o.Colouring = TFacetColouring::ParameterR;
         o.Map = TColourMap::Cividis;
         // The first colour of --colours is the front, the second the back.
         o.FrontColour = {0, 0, 0};
         o.BackColour = {255, 255, 255};
         o.Axes = TAxesShown::Box;
         // The first number of --grid counts along r, the second along s. 400x100 uses different
         // numbers, so a swap would show.
         o.GridR = 400;
         o.GridS = 100;
         o.Size = 1200;
         o.Smooth = 4;
         return o;
     }},
    {"clear keeps 600 pixels in the tool", {"--style", "clear", "-o", "a.png"}, Clear},
    {"flags after the style override it",
     {"--style", "clear", "--axes", "box", "--grid", "80x20", "-o", "a.png"},
     [] {
         // Starts from the clear style, so the options that no later flag touches must still be
         // the style's.
         TPictureOptions o = Clear();
         o.Axes = TAxesShown::Box;
         o.GridR = 80;
         o.GridS = 20;
         return o;
     }},
    {"the style overrides flags before it",
     {"--axes", "box", "--size", "900", "--style", "clear", "-o", "a.png"},
     Clear},
    {"specified after clear is the picture as always",
     {"--style", "clear", "--style", "specified", "-o", "a.png"},
     [] { return TPictureOptions{}; }},
    {"a flag given before and after the style",
     {"--smooth", "2", "--style", "specified", "--smooth", "4", "-o", "a.png"},
     [] {
         // The style wipes the first --smooth, and the 4 after it is then the only change to the
         // defaults.
         TPictureOptions o;
         o.Smooth = 4;
         return o;
     }},
    {"the last of a flag wins",
     {"--size", "900", "--size", "300", "-o", "a.png"},
     [] {
         // The 900 leaves no trace, and 300 is also the lowest size accepted.
         TPictureOptions o;
         o.Size = 300;
         return o;
     }},
    {"a grid for a vector picture",
     {"--grid", "3x3", "-o", "a.svg"},
     [] {
         TPictureOptions o;
         o.GridR = o.GridS = 3;
         return o;
     }},
    {"flags for a turntable",
     {"--two-sided", "--turntable", "4", "-o", "a.gif"},
     [] {
         TPictureOptions o;
         o.TwoSided = true;
         return o;
     }},
    {"a mesh's grid is the mesh's", {"--grid", "3x3", "-o", "a.obj"}, [] { return TPictureOptions{}; }},
};

// Whole option sets are compared, so a flag that also changed an option it does not name would
// fail its case.
TEST(PictureFlags, MakeThePictureOptions)
{
    for (const GoodCase& c : kGoodCases) {
        SCOPED_TRACE(c.Name);
        const TToolCommand command = Parse(c.Arguments);
        EXPECT_EQ(command.Picture, c.Expected());
    }
    // The mesh case in the table shows only that the picture stays at its defaults. This shows
    // where the numbers went: of 3x5, the second is Facets.
    EXPECT_EQ(Parse({"--grid", "3x5", "-o", "a.obj"}).Mesh.Grid->Facets, 5);
}

struct RefusedCase {
    const char* Name;
    std::vector<const char*> Arguments;
    // Compared in full, so a change of wording or range in the parser has to be made here too.
    const char* Problem;
};

// The sizes sit just outside the range, 299 below 300 and 4801 above 4800. The grid 5000x1000
// makes 5,000,000 facets, past the limit of 4,000,000. A smooth of 8 is refused although the style
// after it would have replaced it, so values are checked as they are read.
const RefusedCase kRefusedCases[] = {
    {"size below the range",
     {"--size", "299", "-o", "a.png"},
     "--size takes a whole number of pixels from 300 to 4800, not \"299\""},
    {"size above the range",
     {"--size", "4801", "-o", "a.png"},
     "--size takes a whole number of pixels from 300 to 4800, not \"4801\""},
    {"no window in the tool",
     {"--size", "window", "-o", "a.png"},
     "--size takes a whole number of pixels from 300 to 4800, not \"window\""},
    {"smooth 3", {"--smooth", "3", "-o", "a.png"}, "--smooth takes 1, 2 or 4, not \"3\""},
    {"an unknown style", {"--style", "pretty", "-o", "a.png"}, "--style takes specified or clear, not \"pretty\""},
    {"an unknown colouring", {"--colour", "z", "-o", "a.png"}, "--colour takes sides, height, r or s, not \"z\""},
    {"an unknown map", {"--colour-map", "jet", "-o", "a.png"}, "--colour-map takes viridis or cividis, not \"jet\""},
    {"one colour",
     {"--colours", "#ffffff", "-o", "a.png"},
     "--colours takes two colours #rrggbb,#rrggbb (front, back), not \"#ffffff\""},
    {"unknown axes", {"--axes", "all", "-o", "a.png"}, "--axes takes none, box or triad, not \"all\""},
    {"unknown edges", {"--edges", "cut", "-o", "a.png"}, "--edges takes skip or clip, not \"cut\""},
    {"a bad flag before the style is still refused",
     {"--smooth", "8", "--style", "clear", "-o", "a.png"},
     "--smooth takes 1, 2 or 4, not \"8\""},
    {"a picture's grid too fine",
     {"--grid", "5000x1000", "-o", "a.png"},
     "--grid takes RxS, facets along r and along s, at least 1x1 and at most 4000000 facets, not \"5000x1000\""},
    {"a picture flag with a mesh",
     {"--axes", "box", "-o", "a.stl"},
     "--edges, --two-sided, --colour, --colour-map, --colours, --axes, --size, --smooth and --style go with a "
     "picture, not a mesh"},
    {"a picture flag with --eval",
     {"--eval", "r", "--two-sided"},
     "--eval takes only --r, --s, --strict and --timeout"},
    {"a mesh's scale with a picture",
     {"--scale", "2", "-o", "a.svg"},
     "--as-painted, --scale, --thickness and --weld go with a mesh: -o FILE.obj, .stl or .ply"},
    {"two-sided takes no value", {"--two-sided=on", "-o", "a.png"}, "--two-sided takes no value"},
};

TEST(PictureFlags, RefusedNamingTheRangeOrTheNames)
{
    for (const RefusedCase& c : kRefusedCases) {
        SCOPED_TRACE(c.Name);
        try {
            Parse(c.Arguments);
            // Reached only when Parse returns. The failure does not end the test, so the remaining
            // cases still run.
            ADD_FAILURE() << "accepted";
        } catch (const TUsageError& error) {
            EXPECT_EQ(error.Problem, c.Problem);
        }
    }
}

TEST(PictureFlags, GoOverASurfaceFilesOptions)
{
    const TemporaryFolder folder("orvane_picture_flags_test");
    const std::string path = (folder.Path() / "s.orvane").string();
    // The stream is a temporary that closes at the end of this statement, so the text is in the
    // file before CollectTexts reads it.
    std::ofstream(path) << "x = r\nedges = clip\naxes = box\nsize = 900\n";

    TGivenTexts texts;
    TPictureOptions picture;
    // The flag and the file both give axes, while edges and size come from the file alone. The
    // result therefore mixes the two: clip and 900 from the file, triad from the flag.
    ASSERT_TRUE(CollectTexts(Parse({"--axes", "triad", "-o", "a.png", path.c_str()}), texts, picture));
    TPictureOptions expected;
    expected.ClipEdges = true;
    expected.Axes = TAxesShown::Triad;
    expected.Size = 900;
    EXPECT_EQ(picture, expected);
    EXPECT_EQ(texts.X, std::optional<std::string>("r"));

    // A style sets every option, the file's too.
    ASSERT_TRUE(CollectTexts(Parse({"--style", "specified", "-o", "a.png", path.c_str()}), texts, picture));
    // picture comes into this call holding clip, triad and 900 from the call before, and none of
    // them may survive.
    EXPECT_TRUE(IsDefaultPicture(picture));

    // Opening the file again empties it, so the earlier keys are gone. A bad value in a file is
    // reported by a false result, where the same value as a flag throws.
    std::ofstream(path) << "x = r\nsmooth = 3\n";
    EXPECT_FALSE(CollectTexts(Parse({"-o", "a.png", path.c_str()}), texts, picture));
}

}  // namespace
