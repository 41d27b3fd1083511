// What a save keeps of the file it replaces: mode, owner and group, hard
// links, and a writable file in a folder that takes no new file.
#include "ChildProcess.h"
#include "SavedFile.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace korvan {
namespace {

namespace fs = std::filesystem;
using test::CountEntries;
using test::ReadFile;
using test::SavedFile;
using test::TempDir;

constexpr std::size_t Small = 1000;
constexpr uid_t Nobody = 65534;

struct stat StatusOf(const fs::path& path) {
    struct stat status {};
    ::stat(path.c_str(), &status);
    return status;
}

class ReplacedFile : public testing::TestWithParam<SavedFile> {
protected:
    const SavedFile& target = GetParam();
};

// Root saving over another user's file keeps it that user's, with its mode,
// so its owner can still read and write it.
TEST_P(ReplacedFile, KeepsModeOwnerAndGroup) {
    TempDir dir;
    ASSERT_EQ(target.save(dir.path(), 0, Small), std::nullopt);
    const fs::path file = dir / target.fileName;
    ::chmod(file.c_str(), 0640);
    const bool foreign = test::RunsAsRoot() && ::chown(file.c_str(), Nobody, Nobody) == 0;

    ASSERT_EQ(target.save(dir.path(), 1, Small), std::nullopt);
    EXPECT_EQ(ReadFile(file), target.bytes(1, Small));
    const struct stat status = StatusOf(file);
    EXPECT_EQ(status.st_mode & 07777, 0640u);
    if (!foreign) {
        GTEST_SKIP() << "a file of another user needs root to make";
    }
    EXPECT_EQ(status.st_uid, Nobody);
    EXPECT_EQ(status.st_gid, Nobody);
}

// A file with a second name is written in place: both names show the save.
TEST_P(ReplacedFile, KeepsHardLinks) {
    TempDir dir;
    ASSERT_EQ(target.save(dir.path(), 0, Small), std::nullopt);
    const fs::path file = dir / target.fileName;
    fs::create_hard_link(file, dir / "second name");
    for (const std::size_t size : {Small * 3, Small / 2}) {
        ASSERT_EQ(target.save(dir.path(), 1, size), std::nullopt);
        EXPECT_EQ(ReadFile(dir / "second name"), target.bytes(1, size)) << size;
        EXPECT_EQ(fs::hard_link_count(file), 2u);
    }
    EXPECT_EQ(CountEntries(dir.path()), 2u);
}

// The user may write the file but not the folder: the save goes into the
// file itself, as the user expects; a file the user may not write still
// fails the save and stays as it was.
TEST_P(ReplacedFile, AWritableFileInAReadOnlyFolder) {
    if (!test::RunsAsRoot()) {
        GTEST_SKIP() << "needs root to hand the file to the user nobody";
    }
    for (const bool writable : {true, false}) {
        TempDir dir;
        ASSERT_EQ(target.save(dir.path(), 0, Small), std::nullopt);
        const fs::path file = dir / target.fileName;
        ::chmod(dir.path().c_str(), 0755);
        if (writable) {
            ASSERT_EQ(::chown(file.c_str(), Nobody, Nobody), 0);
        }
        const int result = test::RunWithoutRootPowers([&] {
            const auto message = target.save(dir.path(), 1, Small * 2);
            const bool ok =
                writable ? !message : message == target.failure(dir.path(), "No permission.");
            return ok ? test::ChildPassed : test::ChildFailed;
        });
        if (result == test::ChildCannotDropPrivileges) {
            GTEST_SKIP() << "cannot become the user nobody";
        }
        EXPECT_EQ(result, test::ChildPassed) << test::DescribeChildResult(result);
        EXPECT_EQ(ReadFile(file), writable ? target.bytes(1, Small * 2) : target.bytes(0, Small));
        EXPECT_EQ(CountEntries(dir.path()), 1u);
    }
}

INSTANTIATE_TEST_SUITE_P(SaveAndExit, ReplacedFile,
                         testing::Values(test::LayoutFile, test::SettingsFile),
                         [](const auto& saved) { return std::string(saved.param.name); });

} // namespace
} // namespace korvan
