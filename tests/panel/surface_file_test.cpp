// Surface files: what a hand-written file gives, what it refuses (naming the file,
// the line and the problem, giving nothing), and that a written file gives back
// the texts it was written from.

#include "panel/surface_file.h"
#include "support/temporary_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace {

struct GivenCase {
    const char* Name;
    // A std::string rather than a C string, so that a case can hold any bytes.
    std::string File;
    const char* Key;  // the one key whose text the case checks
    // Optional, so that a key that is absent (nullopt) differs from one given as empty ("").
    std::optional<std::string> Text;
};

// Each row checks one key, often to prove something about the lines around it: in "# note\rs2 =
// 5\rz = 3\r" z is found only if a lone CR also ends a comment line. Rows that expect
// TPanelTexts{}.X and the like follow the panel's defaults when those change. y2 is the exception
// among the keys left out: it stays nullopt, not a default text.
const GivenCase kGivenCases[] = {
    {"plain", "x = sin(r)\n", "x", "sin(r)"},
    {"blanks and tabs around dropped", "  \tdist\t=   25 \t\n", "dist", "25"},
    {"no blanks at all", "r1=-1", "r1", "-1"},
    {"quotes keep the inside exactly", "z = \"  r * 2 \"\n", "z", "  r * 2 "},
    {"a doubled quote inside quotes is one", "y = \"a\"\"b\"\n", "y", "a\"b"},
    {"an empty pair of quotes", "x1 = \"\"\n", "x1", ""},
    {"an empty value", "x2 =\n", "x2", ""},
    {"everything after the first =", "x = r=s\n", "x", "r=s"},
    {"hyphenated key", "light-alfa = 120\n", "light-alfa", "120"},
    {"comments and blank lines skipped", "# x = 1\n\n   \n  # note\nbeta = 50\n", "beta", "50"},
    {"comment lines are not keys", "# x = 1\nbeta = 50\n", "x", TPanelTexts{}.X},
    {"a # inside a value is kept", "x = 2 # not a comment\n", "x", "2 # not a comment"},
    {"CRLF line ends", "s2 = 5\r\nz = 3\r\n", "s2", "5"},
    {"CR line ends", "# note\rs2 = 5\rz = 3\r", "z", "3"},
    {"LF, CRLF and CR mixed", "x = r\r\ny = s\rz = 3\n", "y", "s"},
    {"byte-order mark", "\xEF\xBB\xBFs1 = 0\n", "s1", "0"},
    {"no line end at the end", "alfa = 60", "alfa", "60"},
    {"UTF-8 kept", "x = r\u00b72\n", "x", "r\u00b72"},
    {"a key not given takes the panel's default", "x = r\n", "dist", TPanelTexts{}.Dist},
    {"a formula not given takes the default", "name = Plain torus\n", "z", TPanelTexts{}.Z},
    {"y2 not given is absent: it is derived", "x = r\n", "y2", std::nullopt},
};

TEST(SurfaceFile, GivesTheTextsOfItsKeys)
{
    for (const GivenCase& c : kGivenCases) {
        SCOPED_TRACE(c.Name);
        // The text is parsed from memory; the second argument is only the name that errors begin
        // with.
        const TSurfaceFile surface = ParseSurfaceFile(c.File, "case.orvane");
        EXPECT_EQ(surface.Error, "");
        // The field's Given member selects the optional to compare. The lookup's result is used
        // unchecked, so Key must be a key the panel knows.
        EXPECT_EQ(surface.Texts.*FindPanelField(c.Key)->Given, c.Text);
    }
}

TEST(SurfaceFile, NameLine)
{
    EXPECT_EQ(ParseSurfaceFile("# Moebius\nname = M\u00f6bius strip\n", "m.orvane").Name, "M\u00f6bius strip");
    EXPECT_EQ(ParseSurfaceFile("x = r\n", "m.orvane").Name, "");
    // Quotes keep outer blanks in a name as they do in a formula, and the last line needs no line
    // end.
    EXPECT_EQ(ParseSurfaceFile("name = \" torus \"", "m.orvane").Name, " torus ");
}

struct ErrorCase {
    const char* Name;
    std::string File;
    std::string Error;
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
    {"CR counts lines as LF does", "x = r\r\ry r\r", "bad.orvane:3: a line without \"=\""},
    {"a stray closing quote", "x = sin(r)\"\n", "bad.orvane:1: the value of \"x\" has a stray double quote"},
    {"a stray quote inside", "x = sin(\"r)\n", "bad.orvane:1: the value of \"x\" has a stray double quote"},
    {"quotes after text", "x = a \"b\"\n", "bad.orvane:1: the value of \"x\" has a stray double quote"},
    {"a pair of quotes inside", "y = a\"b\"\n", "bad.orvane:1: the value of \"y\" has a stray double quote"},
    {"a quote closed before text", "x = \"a\"b\"\n",
     "bad.orvane:1: the value of \"x\" closes its double quote before more text"},
    {"quotes around one letter twice", "x = \"r\"s\"\n",
     "bad.orvane:1: the value of \"x\" closes its double quote before more text"},
    {"doubled quotes outside", "z = \"\"r\"\"\n",
     "bad.orvane:1: the value of \"z\" closes its double quote before more text"},
    {"a NUL byte", std::string("x = r\ny = s\0\n", 13), "bad.orvane:2: a NUL byte (a surface file is text)"},
    {"a NUL byte in a comment", std::string("# \0\nx = r\n", 11), "bad.orvane:1: a NUL byte (a surface file is text)"},
    {"a byte that is no UTF-8", "x = r\xff\n", "bad.orvane:1: invalid UTF-8 (a surface file is UTF-8 text)"},
    {"Latin-1 is no UTF-8",
     "# Mo\xe9"
     "bius\nx = r\n",
     "bad.orvane:1: invalid UTF-8 (a surface file is UTF-8 text)"},
    {"an overlong form", "x = \xc0\xaf\n", "bad.orvane:1: invalid UTF-8 (a surface file is UTF-8 text)"},
    {"a surrogate", "x = \xed\xa0\x80\n", "bad.orvane:1: invalid UTF-8 (a surface file is UTF-8 text)"},
    {"a sequence cut short at the end", "x = r\xe2\x82", "bad.orvane:1: invalid UTF-8 (a surface file is UTF-8 text)"},
    {"an empty file", "", "bad.orvane: holds no surface (no \"key = value\" line)"},
    {"comments only", "# a torus\n\n  # nothing else\r\n", "bad.orvane: holds no surface (no \"key = value\" line)"},
    {"a byte-order mark only", "\xEF\xBB\xBF", "bad.orvane: holds no surface (no \"key = value\" line)"},
    {"a key with a terminal's title command", "\x1b]0;TITLE\x07 = 1\n",
     "bad.orvane:1: unknown key \"\\e]0;TITLE\\x07\""},
    {"a key that turns the text's direction", "x\u202e = 1\n", "bad.orvane:1: unknown key \"x\\u202E\""},
    {"a long key is cut", std::string(100, 'k') + " = 1\n",
     "bad.orvane:1: unknown key \"" + std::string(40, 'k') + "...\""},
};

TEST(SurfaceFile, RefusesWithFileLineAndProblemAndGivesNothing)
{
    for (const ErrorCase& c : kErrorCases) {
        SCOPED_TRACE(c.Name);
        // Many cases have a good line ahead of the bad one, such as "x = r" before "colour = red";
        // the checks below prove that what was already read is dropped as well.
        const TSurfaceFile surface = ParseSurfaceFile(c.File, "bad.orvane");
        EXPECT_EQ(surface.Error, c.Error);
        EXPECT_EQ(surface.Name, "");
        for (const TPanelField& field : kPanelFields)
            EXPECT_FALSE(surface.Texts.*field.Given) << field.Key;
    }
}

TEST(SurfaceFile, WrittenTextsReadBackExactly)
{
    // Each text would be changed or refused if it were written bare: outer blanks and tabs are
    // dropped, and a double quote inside a value is stray. So a"b has to be written as "a""b". The
    // text with = and # checks that neither cuts a value short.
    TPanelTexts unusual;
    unusual.X = " leading and trailing ";
    unusual.Y = "\"quoted\"";
    unusual.Z = "";
    unusual.X1 = "\t-3";
    unusual.R2 = "a = b # c";
    unusual.Dist = "\"";
    unusual.Y1 = "a\"b";
    unusual.S1 = "sin(r)\"";
    for (const TPanelTexts& texts : {TPanelTexts{}, unusual}) {
        const std::string file = WriteSurfaceFile(texts, "Torus");
        const TSurfaceFile surface = ParseSurfaceFile(file, "written.orvane");
        // Stops here on an error, since a refused file gives no texts to compare; the written file
        // is printed to show why.
        ASSERT_EQ(surface.Error, "") << file;
        EXPECT_EQ(surface.Name, "Torus");
        for (const TPanelField& field : kPanelFields) {
            SCOPED_TRACE(field.Key);
            // An assertion and not an expectation, because the next line dereferences the
            // optional.
            ASSERT_TRUE(surface.Texts.*field.Given);
            EXPECT_EQ(*(surface.Texts.*field.Given), texts.*field.Text);
        }
    }
    // An empty name writes no name line. The search covers the whole file, so it also relies on no
    // default text containing "name".
    EXPECT_EQ(WriteSurfaceFile(TPanelTexts{}, "").find("name"), std::string::npos);
}

TEST(SurfaceFile, PictureOptionsAreKeysOfTheirOwn)
{
    // Picture options stand among the texts in the same file; "160x40" gives GridR first, then
    // GridS.
    const TSurfaceFile surface =
        ParseSurfaceFile("x = r\nedges = clip\ncolour-by = height\ngrid = 160x40\nsize = 1200\n", "p.orvane");
    ASSERT_EQ(surface.Error, "");
    TPictureOptions expected;
    expected.ClipEdges = true;
    expected.Colouring = TFacetColouring::Height;
    expected.GridR = 160;
    expected.GridS = 40;
    expected.Size = 1200;
    // Compares the whole set, so options the file does not mention must have kept their defaults.
    EXPECT_EQ(surface.Picture, expected);
    EXPECT_EQ(surface.Texts.X, std::optional<std::string>("r"));
    EXPECT_TRUE(IsDefaultPicture(ParseSurfaceFile("x = r\n", "p.orvane").Picture));
}

TEST(SurfaceFile, RefusesAPictureOptionOutOfRangeAndGivesNothing)
{
    const TSurfaceFile surface = ParseSurfaceFile("x = r\naxes = triad\nsize = 100000\n", "bad.orvane");
    EXPECT_EQ(surface.Error,
              "bad.orvane:3: the value of \"size\" takes a whole number of pixels from 300 to 4800, or window, "
              "not \"100000\"");
    EXPECT_TRUE(IsDefaultPicture(surface.Picture));
    EXPECT_FALSE(surface.Texts.X);
    // Picture keys follow the same rule on repeats as the panel's keys, and the line named is that
    // of the second one.
    EXPECT_EQ(ParseSurfaceFile("edges = clip\nedges = skip\n", "bad.orvane").Error,
              "bad.orvane:2: the key \"edges\" is given twice");
}

TEST(SurfaceFile, WritesOnlyThePictureOptionsThatAreOn)
{
    // A default picture adds nothing, so both forms of the call write the same file.
    EXPECT_EQ(WriteSurfaceFile(TPanelTexts{}, "Torus", TPictureOptions{}), WriteSurfaceFile(TPanelTexts{}, "Torus"));
    TPictureOptions picture;
    picture.TwoSided = true;
    picture.Smooth = 2;
    const std::string file = WriteSurfaceFile(TPanelTexts{}, "Torus", picture);
    // The options come after the panel's texts and in a fixed order, two-sided before smooth; an
    // option at its default gets no line.
    EXPECT_EQ(file, WriteSurfaceFile(TPanelTexts{}, "Torus") + "two-sided = on\nsmooth = 2\n");
    EXPECT_EQ(ParseSurfaceFile(file, "written.orvane").Picture, picture);
}

TEST(SurfaceFile, AFileNameIsShownEscaped)
{
    // The file name goes through the same escaping as a key: the escape character becomes \e and
    // the byte 0xFF, which is not valid UTF-8, becomes \xFF, so an error line cannot send commands
    // to a terminal.
    EXPECT_EQ(ParseSurfaceFile("", "a\x1b[2Jb\xff.orvane").Error,
              "a\\e[2Jb\\xFF.orvane: holds no surface (no \"key = value\" line)");
}

TEST(SurfaceFile, ReadingAFileNamesItAndTheReasonWhenItCannot)
{
    const TemporaryFolder temporary("orvane_surface_file_test");
    const std::filesystem::path& folder = temporary.Path();
    const std::string path = (folder / "good.orvane").string();
    // The unnamed stream is closed, and so flushed, before the file is read.
    std::ofstream(path) << "name = Good\nx = r\n";
    const TSurfaceFile good = ReadSurfaceFile(path);
    EXPECT_EQ(good.Error, "");
    EXPECT_EQ(good.Name, "Good");
    const std::string missing = (folder / "missing.orvane").string();
    // The reasons here and below are the C library's English messages for the system error, so
    // these checks depend on its wording.
    EXPECT_EQ(ReadSurfaceFile(missing).Error, missing + ": cannot be read: No such file or directory");
    EXPECT_EQ(ReadSurfaceFile(folder.string()).Error, folder.string() + ": cannot be read: Is a directory");
    const std::filesystem::path loop = folder / "loop.orvane";
    // A link that points to itself can never be resolved, and the system gives up with an error of
    // its own.
    std::filesystem::create_symlink(loop, loop);
    EXPECT_EQ(ReadSurfaceFile(loop.string()).Error,
              loop.string() + ": cannot be read: Too many levels of symbolic links");
    const std::filesystem::path link = folder / "link.orvane";
    // A link to a regular file is read like the file; only what it leads to matters.
    std::filesystem::create_symlink("good.orvane", link);
    EXPECT_EQ(ReadSurfaceFile(link.string()).Name, "Good");
    // This device never comes to an end, so it has to be refused by its type and not by how much
    // was read.
    EXPECT_EQ(ReadSurfaceFile("/dev/zero").Error, "/dev/zero: cannot be read: not a regular file (a character device)");
    const std::string fifo = (folder / "fifo.orvane").string();
    // Opening a FIFO for reading normally blocks until a writer appears, so a reader that opened
    // it the plain way would hang the test here.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_EQ(ReadSurfaceFile(fifo).Error,
              fifo + ": cannot be read: not a regular file (a FIFO)");  // no writer: no wait

    // At most kSurfaceFileMaxBytes: a file of exactly that many reads, one byte more does not.
    const std::string big = (folder / "big.orvane").string();
    // One real line is needed, or the file would be refused as holding no surface; the blank lines
    // that fill it up are skipped.
    const std::string line = "x = r\n";
    // The line's 6 bytes plus the maximum less 6 make exactly the maximum.
    std::ofstream(big) << line << std::string(kSurfaceFileMaxBytes - line.size(), '\n');
    EXPECT_EQ(ReadSurfaceFile(big).Error, "");
    // Append mode keeps the content and adds the one byte too many; without it the file would be
    // emptied first.
    std::ofstream(big, std::ios::app) << '\n';
    EXPECT_EQ(ReadSurfaceFile(big).Error, big + ": cannot be read: larger than 1 MB");
}

}  // namespace
