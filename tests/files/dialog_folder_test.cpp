// Where the file dialogs open: the folder of the file last chosen in this run.

#include "files/dialog_folder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Each row chooses its files in order and then asks for the folder and for a suggested name put
// into it. An empty path stands for a cancelled dialog. The root is the row where the folder
// already ends in a slash, so joining must not give "//surface.png".
TEST(DialogFolder, FollowsTheLastFileChosen)
{
    const struct {
        const char* Name;
        std::vector<std::string> Chosen;
        const char* Folder;
        const char* StartOfSurfacePng;
    } cases[] = {
        {"nothing chosen yet", {}, "", "surface.png"},
        {"one file", {"/home/u/pics/a.png"}, "/home/u/pics", "/home/u/pics/surface.png"},
        {"the last of two", {"/home/u/pics/a.png", "/tmp/b.orvane"}, "/tmp", "/tmp/surface.png"},
        {"a cancel changes nothing", {"/home/u/pics/a.png", ""}, "/home/u/pics", "/home/u/pics/surface.png"},
        {"a bare name keeps the folder", {"/srv/a.png", "b.png"}, "/srv", "/srv/surface.png"},
        {"the root", {"/a.png"}, "/", "/surface.png"},
        {"a folder with blanks", {"/home/u/my pics/a.png"}, "/home/u/my pics", "/home/u/my pics/surface.png"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // A new object for each row, since a folder left from the row before would hide a failure.
        TDialogFolder folder;
        for (const std::string& path : c.Chosen)
            folder.Chosen(path);
        EXPECT_EQ(folder.Folder(), c.Folder);
        EXPECT_EQ(folder.StartPath("surface.png"), c.StartOfSurfacePng);
    }
}

// StartPath adds the remembered folder to bare names only; a relative "sub/tall.orvane" counts as
// having a folder too.
TEST(DialogFolder, ASuggestionWithAFolderOfItsOwnStays)
{
    TDialogFolder folder;
    folder.Chosen("/home/u/a.png");
    EXPECT_EQ(folder.StartPath("/data/tall.orvane"), "/data/tall.orvane");
    EXPECT_EQ(folder.StartPath("sub/tall.orvane"), "sub/tall.orvane");
}

}  // namespace
