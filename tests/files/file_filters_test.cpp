// The file dialogs' filter lines as data: the endings they offer and a name's own ending.

#include "files/file_filters.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

TEST(FileFilters, EndingsOfTheFilterLines)
{
    const struct {
        const char* Name;
        Lines Filters;
        Lines Endings;
    } cases[] = {
        {"one each", {"PNG picture (*.png)", "BMP picture (*.bmp)"}, {".png", ".bmp"}},
        {"two in a line", {"JPEG picture (*.jpg *.jpeg)"}, {".jpg", ".jpeg"}},
        {"upper case, repeated", {"A (*.PNG)", "B (*.png *.Svg)"}, {".png", ".svg"}},
        {"all files name none", {"All files (*)", "Any (*.*)"}, {}},
        {"parentheses in the title", {"PLY (ascii) (*.ply)"}, {".ply"}},
        {"no parentheses", {"PNG picture"}, {}},
        {"extra blanks", {"X (  *.obj   *.stl )"}, {".obj", ".stl"}},
        {"none", {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(FilterEndings(c.Filters), c.Endings);
    }
}

// The ending runs from the last dot of the last path component, in lower case. A dot in a folder's
// name does not count, nor does the one that opens ".profile", while a dot at the very end is an
// ending by itself.
TEST(FileFilters, EndingOfAName)
{
    const struct {
        const char* Path;
        const char* Ending;
    } cases[] = {
        {"pic.gif", ".gif"},
        {"/home/u/pic.PNG", ".png"},
        {"pic", ""},
        {"/a.b/pic", ""},
        {"/home/u/.profile", ""},
        {"pic.tar.gz", ".gz"},
        {"pic.", "."},
        {"", ""},
        {"/home/u/surface.orvane", ".orvane"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Path);
        EXPECT_EQ(NameEnding(c.Path), c.Ending);
    }
}

// The text shows the name without its folder and lists the endings in the order of the filter
// lines, the last one joined by "or".
TEST(FileFilters, WarningNamesTheFileAndTheEndingsOffered)
{
    EXPECT_EQ(UnofferedEndingText("/tmp/x/pic.gif",
                                  {"PNG picture (*.png)", "JPEG picture (*.jpg *.jpeg)", "SVG picture (*.svg)"}),
              "Nothing was written: pic.gif ends in a type this command does not write. Name the file with one "
              "of the endings .png, .jpg, .jpeg or .svg.");
}

}  // namespace
