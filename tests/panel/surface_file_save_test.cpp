// Saving a surface file: what is written reads back as the panel's texts, and a
// save that fails says why and leaves nothing behind.

#include "panel/surface_file.h"
#include "panel/surface_file_save.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Gives each test a folder of its own; the process id in its name keeps test processes running at
// the same time apart.
class SurfaceFileSave : public testing::Test {
protected:
    void SetUp() override
    {
        folder_ = std::filesystem::temp_directory_path() / ("orvane_save_test_" + std::to_string(::getpid()));
        // A run that was cut short may have left a folder of the same name, and its files would
        // upset the entry counts.
        std::filesystem::remove_all(folder_);
        // This makes folder_ itself as well, and inside it a directory named like a surface file,
        // which serves as a target that cannot be written. It counts as one entry in each test.
        std::filesystem::create_directories(folder_ / "folder.orvane");
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    // Lists the folder's direct entries, which is how a leftover temporary file would show.
    std::vector<std::filesystem::path> Entries() const
    {
        std::vector<std::filesystem::path> entries;
        for (const auto& entry : std::filesystem::directory_iterator(folder_))
            entries.push_back(entry.path());
        // The order of directory iteration is unspecified; sorting lets two lists be compared.
        std::sort(entries.begin(), entries.end());
        return entries;
    }

    std::filesystem::path folder_;
};

TEST_F(SurfaceFileSave, WrittenFileReadsBackAsThePanel)
{
    TPanelTexts texts;
    // The outer blanks would be dropped from an unquoted value, so this text comes back only if
    // the writer quotes it.
    texts.Z = "  3*sin(s) ";
    const std::string path = (folder_ / "saved.orvane").string();
    std::string error;
    ASSERT_TRUE(SaveSurfaceFile(path, texts, "Tall torus", error)) << error;
    const TSurfaceFile file = ReadSurfaceFile(path);
    EXPECT_EQ(file.Error, "");
    EXPECT_EQ(file.Name, "Tall torus");
    const TPanelTexts read = WithGiven(TPanelTexts{}, file.Texts);
    for (const TPanelField& field : kPanelFields)
        EXPECT_EQ(read.*field.Text, texts.*field.Text) << field.Key;
    EXPECT_EQ(Entries().size(), 2u);  // the file and the folder: no temporary left
}

// Saving over a file through a link writes the link's target and keeps its mode.
TEST_F(SurfaceFileSave, ALinkedFileKeepsItsLinkAndMode)
{
    const std::filesystem::path target = folder_ / "target.orvane";
    const std::filesystem::path link = folder_ / "link.orvane";
    {
        // The unnamed stream closes at the end of the statement, so the content is written before
        // the mode is set.
        std::ofstream(target) << "x = r\n";
    }
    // Owner read and write plus group read is 0640. Under the common umask of 022 a newly made
    // file would get 0644, so a save that lost the mode would show.
    std::filesystem::permissions(target, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                                             std::filesystem::perms::group_read);
    // A relative target is resolved from the link's own folder, not from the working directory.
    std::filesystem::create_symlink("target.orvane", link);
    std::string error;
    ASSERT_TRUE(SaveSurfaceFile(link.string(), TPanelTexts{}, "Linked", error)) << error;
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(ReadSurfaceFile(target.string()).Name, "Linked");
    struct stat status {};
    ASSERT_EQ(::stat(target.c_str(), &status), 0);
    // The mask drops the file type bits that st_mode also holds.
    EXPECT_EQ(status.st_mode & 07777, 0640u);
    EXPECT_EQ(Entries().size(), 3u);  // the folder, the link and its target: no temporary left
}

TEST_F(SurfaceFileSave, FailedSaveSaysWhyAndLeavesNothing)
{
    const std::vector<std::filesystem::path> before = Entries();
    // The first path lies in a folder that does not exist, the second is itself a directory.
    for (const char* name : {"missing/saved.orvane", "folder.orvane"}) {
        SCOPED_TRACE(name);
        const std::string path = (folder_ / name).string();
        std::string error;
        EXPECT_FALSE(SaveSurfaceFile(path, TPanelTexts{}, "", error));
        const std::string lead = "cannot write " + path + ": ";
        EXPECT_EQ(error.substr(0, lead.size()), lead);
        // The reason after the lead is only required to be there; its wording is left open.
        EXPECT_GT(error.size(), lead.size());
        EXPECT_EQ(Entries(), before);
    }
}

}  // namespace
