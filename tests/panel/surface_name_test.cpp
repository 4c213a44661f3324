// The surface file the panel shows, kept only while its texts are unchanged.

#include "panel/surface_name.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

TEST(SurfaceName, KeptOnlyWhileTheTextsAreUnchanged)
{
    TPanelTexts opened;
    opened.Z = "3*sin(s)";
    const struct {
        const char* Name;
        std::function<void(TPanelTexts&)> Change;
        const char* NameLine;
        const char* FileName;
    } cases[] = {
        {"unchanged", [](TPanelTexts&) {}, "Tall torus", "tall.orvane"},
        {"a formula", [](TPanelTexts& t) { t.Z = "3*sin(s) "; }, "", "surface.orvane"},
        {"an angle", [](TPanelTexts& t) { t.Alfa = "35"; }, "", "surface.orvane"},
        {"the top edge", [](TPanelTexts& t) { t.Y2 = "10.5"; }, "", "surface.orvane"},
        {"the same text typed again", [](TPanelTexts& t) { t.X = std::string(t.X); }, "Tall torus", "tall.orvane"},
    };
    TSurfaceName surface;
    surface.Take("Tall torus", "/home/u/tall.orvane", opened);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TPanelTexts shown = opened;
        c.Change(shown);
        EXPECT_EQ(surface.NameFor(shown), c.NameLine);
        EXPECT_EQ(surface.FileNameFor(shown, "surface.orvane"), c.FileName);
        EXPECT_EQ(surface.Name(), "Tall torus");
    }
}

TEST(SurfaceName, NothingTakenNamesNothing)
{
    const TSurfaceName surface;
    EXPECT_EQ(surface.NameFor(TPanelTexts{}), "");
    EXPECT_EQ(surface.FileNameFor(TPanelTexts{}, "surface.orvane"), "surface.orvane");
}

// A save takes the file it wrote: the next save suggests it, with the name it wrote.
TEST(SurfaceName, ASaveTakesWhatItWrote)
{
    TPanelTexts texts;
    TSurfaceName surface;
    surface.Take("Saddle", "/a/saddle.orvane", texts);
    texts.X = "r";
    surface.Take(surface.NameFor(texts), "/b/mine.orvane", texts);
    EXPECT_EQ(surface.NameFor(texts), "");
    EXPECT_EQ(surface.FileNameFor(texts, "surface.orvane"), "mine.orvane");
}

// A surface from no file (the start-up defaults given a name) suggests the fallback.
TEST(SurfaceName, NoPathSuggestsTheFallback)
{
    TSurfaceName surface;
    surface.Take("Defaults", "", TPanelTexts{});
    EXPECT_EQ(surface.NameFor(TPanelTexts{}), "Defaults");
    EXPECT_EQ(surface.FileNameFor(TPanelTexts{}, "surface.orvane"), "surface.orvane");
}

}  // namespace
