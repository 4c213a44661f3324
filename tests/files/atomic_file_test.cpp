// Writing a file whole or not at all: the bytes land as given, a replaced file and a
// link's target keep their permissions, and every way of failing says the system's
// reason and leaves the folder as it was.

#include "files/atomic_file.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Gives each test an empty folder of its own, so Entries() shows just what the test and the code
// under test put there. The process id in the name keeps two runs at the same time apart.
class AtomicFile : public testing::Test {
protected:
    void SetUp() override
    {
        folder_ = fs::temp_directory_path() / ("orvane_atomic_file_test_" + std::to_string(::getpid()));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    std::string In(const std::string& name) const { return (folder_ / name).string(); }

    // Sorted, because a directory iterator promises no order and the tests compare whole lists.
    // Links and subfolders are listed by name like plain files.
    std::vector<std::string> Entries() const
    {
        std::vector<std::string> entries;
        for (const auto& entry : fs::directory_iterator(folder_))
            entries.push_back(entry.path().filename().string());
        std::sort(entries.begin(), entries.end());
        return entries;
    }

    // Read in binary so that no byte is translated. A file that cannot be opened reads as empty,
    // the same as an empty one.
    static std::string Contents(const std::string& path)
    {
        std::ifstream file(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), {}};
    }

    // Follows a link to its target. The mask drops the file type, so 0100640 gives 0640; a failed
    // stat gives 0.
    static mode_t ModeOf(const std::string& path)
    {
        struct stat status {};
        return ::stat(path.c_str(), &status) == 0 ? status.st_mode & 07777 : 0;
    }

    fs::path folder_;
};

TEST_F(AtomicFile, WritesTheBytesWhole)
{
    // The length is given because the bytes hold a zero: without it the string would stop after
    // "PNG". The 18 takes in the literal's closing zero byte too.
    const std::string bytes("PNG\0\r\n\x1a\n and more", 18);
    std::string reason;
    ASSERT_TRUE(WriteFileWhole(In("new.png"), bytes, reason)) << reason;
    EXPECT_EQ(Contents(In("new.png")), bytes);
    EXPECT_EQ(Entries(), std::vector<std::string>{"new.png"});  // no temporary left
}

TEST_F(AtomicFile, PiecesWrittenAfterOneAnotherMakeTheFile)
{
    TAtomicFile file(In("pieces.obj"));
    ASSERT_TRUE(file.Open()) << file.Reason();
    for (const char* piece : {"v 0 0 0\n", "", "v 1 0 0\n"})
        ASSERT_TRUE(file.Write(piece)) << file.Reason();
    // The one entry is the temporary, which lies in the same folder under another name.
    EXPECT_EQ(Entries().size(), 1u);
    EXPECT_FALSE(fs::exists(In("pieces.obj")));  // not before Commit
    ASSERT_TRUE(file.Commit()) << file.Reason();
    EXPECT_EQ(Contents(In("pieces.obj")), "v 0 0 0\nv 1 0 0\n");
}

TEST_F(AtomicFile, ReplacedFileAndLinkTargetKeepTheirMode)
{
    const struct {
        const char* Name;
        const char* Written;  // the name written to
        bool ThroughLink;
    } cases[] = {
        {"a file replaced", "target.png", false},
        {"a link's target", "link.png", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // The case before left target.png behind, so each case starts from an emptied folder.
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        std::ofstream(In("target.png")) << "old";
        // Makes 0640, which differs from the 0644 that a new file gets under the common umask of
        // 022, so a mode not carried over shows.
        fs::permissions(In("target.png"), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
        if (c.ThroughLink)
            fs::create_symlink("target.png", In("link.png"));
        std::string reason;
        ASSERT_TRUE(WriteFileWhole(In(c.Written), "new", reason)) << reason;
        EXPECT_EQ(Contents(In("target.png")), "new");
        EXPECT_EQ(ModeOf(In("target.png")), 0640u);
        if (c.ThroughLink) {
            EXPECT_TRUE(fs::is_symlink(In("link.png")));
            EXPECT_EQ(Entries(), (std::vector<std::string>{"link.png", "target.png"}));
        } else {
            EXPECT_EQ(Entries(), std::vector<std::string>{"target.png"});
        }
    }
}

TEST_F(AtomicFile, FailureSaysTheSystemsReasonAndLeavesNothing)
{
    fs::create_directories(folder_ / "folder.png");
    // A link to itself: following it never ends, and the system gives up with its error for too
    // many links.
    fs::create_symlink("loop.png", In("loop.png"));
    const std::vector<std::string> before = Entries();
    const struct {
        const char* Name;
        const char* Reason;
    } cases[] = {
        {"missing/picture.png", "No such file or directory"},
        {"folder.png", "Is a directory"},
        {"loop.png", "Too many levels of symbolic links"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        std::string reason;
        EXPECT_FALSE(WriteFileWhole(In(c.Name), "bytes", reason));
        EXPECT_EQ(reason, c.Reason);
        EXPECT_EQ(Entries(), before);
    }
}

TEST_F(AtomicFile, AFileNeverCommittedLeavesNothing)
{
    {
        // The block's end destroys the object without a Commit, and the temporary has to go with
        // it.
        TAtomicFile abandoned(In("abandoned.png"));
        ASSERT_TRUE(abandoned.Open());
        ASSERT_TRUE(abandoned.Write("half a picture"));
    }
    // Write and Commit without an Open must fail with a reason, and must not create the file on
    // their own.
    TAtomicFile neverOpened(In("never.png"));
    EXPECT_FALSE(neverOpened.Write("bytes"));
    EXPECT_FALSE(neverOpened.Commit());
    EXPECT_FALSE(neverOpened.Reason().empty());
    EXPECT_EQ(Entries(), std::vector<std::string>{});
}

}  // namespace
