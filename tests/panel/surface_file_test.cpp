// Surface files: what a hand-written file gives, what it refuses (naming the file,
// the line and the problem, giving nothing), and that a written file gives back
// the texts it was written from.

#include "panel/surface_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace {

struct GivenCase {
    const char* Name;
    std::string File;
    const char* Key;  // the one key whose text the case checks
    std::optional<std::string> Text;
};

const GivenCase kGivenCases[] = {
    {"plain", "x = sin(r)\n", "x", "sin(r)"},
    {"blanks and tabs around dropped", "  \tdist\t=   25 \t\n", "dist", "25"},
    {"no blanks at all", "r1=-1", "r1", "-1"},
    {"quotes keep the inside exactly", "z = \"  r * 2 \"\n", "z", "  r * 2 "},
    {"quotes inside a value stay", "y = a\"b\"\n", "y", "a\"b\""},
    {"an empty pair of quotes", "x1 = \"\"\n", "x1", ""},
    {"an empty value", "x2 =\n", "x2", ""},
    {"everything after the first =", "x = r=s\n", "x", "r=s"},
    {"hyphenated key", "light-alfa = 120\n", "light-alfa", "120"},
    {"comments and blank lines skipped", "# x = 1\n\n   \n  # note\nbeta = 50\n", "beta", "50"},
    {"comment lines are not keys", "# x = 1\n", "x", std::nullopt},
    {"a # inside a value is kept", "x = 2 # not a comment\n", "x", "2 # not a comment"},
    {"CRLF line ends", "s2 = 5\r\nz = 3\r\n", "s2", "5"},
    {"byte-order mark", "\xEF\xBB\xBFs1 = 0\n", "s1", "0"},
    {"no line end at the end", "alfa = 60", "alfa", "60"},
    {"UTF-8 kept", "x = r\u00b72\n", "x", "r\u00b72"},
    {"a key not given is absent", "x = r\n", "y2", std::nullopt},
};

TEST(SurfaceFile, GivesTheTextsOfItsKeys)
{
    for (const GivenCase& c : kGivenCases) {
        SCOPED_TRACE(c.Name);
        const TSurfaceFile surface = ParseSurfaceFile(c.File, "case.orvane");
        EXPECT_EQ(surface.Error, "");
        EXPECT_EQ(surface.Texts.*FindPanelField(c.Key)->Given, c.Text);
    }
}

TEST(SurfaceFile, NameLine)
{
    EXPECT_EQ(ParseSurfaceFile("# Moebius\nname = M\u00f6bius strip\n", "m.orvane").Name, "M\u00f6bius strip");
    EXPECT_EQ(ParseSurfaceFile("x = r\n", "m.orvane").Name, "");
    EXPECT_EQ(ParseSurfaceFile("name = \" torus \"", "m.orvane").Name, " torus ");
}

struct ErrorCase {
    const char* Name;
    std::string File;
    const char* Error;
};

const ErrorCase kErrorCases[] = {
    {"unknown key", "x = r\ncolour = red\n", "bad.orvane:2: unknown key \"colour\""},
    {"keys are lower case", "X = r\n", "bad.orvane:1: unknown key \"X\""},
    {"option spelling is not a key", "--x = r\n", "bad.orvane:1: unknown key \"--x\""},
    {"repeated key", "x = r\n\n# again\nx = s\n", "bad.orvane:4: the key \"x\" is given twice"},
    {"repeated name", "name = a\nname = b\n", "bad.orvane:2: the key \"name\" is given twice"},
    {"line without =", "x = r\ny r\n", "bad.orvane:2: a line without \"=\""},
    {"no key", "  = 5\n", "bad.orvane:1: no key before \"=\""},
    {"unclosed quote", "z = \"r \n", "bad.orvane:1: the value of \"z\" opens a double quote it does not close"},
    {"a lone quote", "z = \"\n", "bad.orvane:1: the value of \"z\" opens a double quote it does not close"},
    {"CRLF counts lines as LF does", "x = r\r\ny r\r\n", "bad.orvane:2: a line without \"=\""},
};

TEST(SurfaceFile, RefusesWithFileLineAndProblemAndGivesNothing)
{
    for (const ErrorCase& c : kErrorCases) {
        SCOPED_TRACE(c.Name);
        const TSurfaceFile surface = ParseSurfaceFile(c.File, "bad.orvane");
        EXPECT_EQ(surface.Error, c.Error);
        EXPECT_EQ(surface.Name, "");
        for (const TPanelField& field : kPanelFields)
            EXPECT_FALSE(surface.Texts.*field.Given) << field.Key;
    }
}

TEST(SurfaceFile, WrittenTextsReadBackExactly)
{
    TPanelTexts unusual;
    unusual.X = " leading and trailing ";
    unusual.Y = "\"quoted\"";
    unusual.Z = "";
    unusual.X1 = "\t-3";
    unusual.R2 = "a = b # c";
    unusual.Dist = "\"";
    for (const TPanelTexts& texts : {TPanelTexts{}, unusual}) {
        const std::string file = WriteSurfaceFile(texts, "Torus");
        const TSurfaceFile surface = ParseSurfaceFile(file, "written.orvane");
        ASSERT_EQ(surface.Error, "") << file;
        EXPECT_EQ(surface.Name, "Torus");
        for (const TPanelField& field : kPanelFields) {
            SCOPED_TRACE(field.Key);
            ASSERT_TRUE(surface.Texts.*field.Given);
            EXPECT_EQ(*(surface.Texts.*field.Given), texts.*field.Text);
        }
    }
    EXPECT_EQ(WriteSurfaceFile(TPanelTexts{}, "").find("name"), std::string::npos);
}

TEST(SurfaceFile, ReadingAFileNamesItWhenItCannot)
{
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "orvane_surface_file_test";
    std::filesystem::create_directories(folder);
    const std::string path = (folder / "good.orvane").string();
    std::ofstream(path) << "name = Good\nx = r\n";
    const TSurfaceFile good = ReadSurfaceFile(path);
    EXPECT_EQ(good.Error, "");
    EXPECT_EQ(good.Name, "Good");
    EXPECT_EQ(ReadSurfaceFile((folder / "missing.orvane").string()).Error,
              (folder / "missing.orvane").string() + ": cannot be read");
    EXPECT_EQ(ReadSurfaceFile(folder.string()).Error, folder.string() + ": cannot be read");
    std::filesystem::remove_all(folder);
}

}  // namespace
