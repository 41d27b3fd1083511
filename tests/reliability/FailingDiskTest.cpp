// Saving where the disk lets the save down: SAVE and the settings file at
// EXIT show their message, and the file saved before stays byte for byte.
#include "ChildProcess.h"
#include "SavedFile.h"
#include "TmpfsMount.h"
#include "support/TempDir.h"

#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <sys/resource.h>

namespace korvan {
namespace {

namespace fs = std::filesystem;
using test::CountEntries;
using test::ReadFile;
using test::SavedFile;
using test::TempDir;

constexpr std::size_t Small = 1000;

class FailingDisk : public testing::TestWithParam<SavedFile> {
protected:
    const SavedFile& target = GetParam();

    // Saves version 0 into folder, the file a failed save must leave alone.
    void SaveOldFile(const fs::path& folder) {
        ASSERT_EQ(target.save(folder, 0, Small), std::nullopt);
        ASSERT_EQ(ReadFile(folder / target.fileName), target.bytes(0, Small));
    }

    void ExpectOldFileIntact(const fs::path& folder) {
        EXPECT_EQ(ReadFile(folder / target.fileName), target.bytes(0, Small));
    }
};

// Writes until the file system is full.
void FillUp(const fs::path& path) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const std::string block(4096, 'x');
    while (::write(fd, block.data(), block.size()) > 0) {
    }
    ::close(fd);
}

TEST_P(FailingDisk, AReadOnlyFolder) {
    // A file the saving user may write is written in place (see
    // ReplacedFile); the file must be another user's for the save to fail.
    if (!test::RunsAsRoot()) {
        GTEST_SKIP() << "the old file is this user's own and is written in place; a file this "
                        "user may not write needs root to make";
    }
    TempDir dir;
    SaveOldFile(dir.path());
    // Root writes into read-only folders anyway, so as root the save runs
    // in a child that became the user nobody.
    fs::permissions(dir.path(), fs::perms::owner_read | fs::perms::owner_exec |
                                    fs::perms::group_read | fs::perms::group_exec |
                                    fs::perms::others_read | fs::perms::others_exec);
    if (!test::RunsAsRoot() && !test::MakeReadOnly(dir.path())) {
        GTEST_SKIP() << "this user can write into read-only folders";
    }
    const int result = test::RunWithoutRootPowers([&] {
        return target.save(dir.path(), 1, Small) == target.failure(dir.path(), "No permission.")
                   ? test::ChildPassed
                   : test::ChildFailed;
    });
    if (result == test::ChildCannotDropPrivileges) {
        GTEST_SKIP() << "cannot become the user nobody, so a read-only folder cannot be tested "
                        "as root";
    }
    EXPECT_EQ(result, test::ChildPassed) << test::DescribeChildResult(result);
    ExpectOldFileIntact(dir.path());
    EXPECT_EQ(CountEntries(dir.path()), 1u);
}

TEST_P(FailingDisk, AReadOnlyFileSystem) {
    TempDir dir;
    test::TmpfsMount disk(dir / "disk", 64 * 1024);
    if (!disk.mounted()) {
        GTEST_SKIP() << "read-only file system not tested: " << disk.whyNot();
    }
    SaveOldFile(disk.path());
    ASSERT_TRUE(disk.makeReadOnly());
    EXPECT_EQ(target.save(disk.path(), 1, Small),
              target.failure(disk.path(), "The disk is read-only."));
    ExpectOldFileIntact(disk.path());
    EXPECT_EQ(CountEntries(disk.path()), 1u);
}

TEST_P(FailingDisk, AFolderThatDisappears) {
    const struct {
        const char* name;
        std::function<void(const fs::path& folder, const fs::path& elsewhere)> vanish;
    } cases[] = {
        {"removed", [](const fs::path& folder, const fs::path&) { fs::remove_all(folder); }},
        {"moved away",
         [](const fs::path& folder, const fs::path& elsewhere) { fs::rename(folder, elsewhere); }},
        {"replaced by a file",
         [](const fs::path& folder, const fs::path& elsewhere) {
             fs::rename(folder, elsewhere);
             test::WriteFile(folder, "a file where the folder was");
         }},
    };
    for (const auto& [name, vanish] : cases) {
        TempDir dir;
        const auto folder = dir / "folder";
        const auto elsewhere = dir / "elsewhere";
        fs::create_directory(folder);
        SaveOldFile(folder);
        vanish(folder, elsewhere);
        const auto before = fs::exists(folder) ? ReadFile(folder) : "";

        EXPECT_EQ(target.save(folder, 1, Small), target.failure(folder, "No such folder.")) << name;
        // Nothing is created in its place, and a moved file is left alone.
        EXPECT_EQ(fs::is_directory(folder), false) << name;
        EXPECT_EQ(fs::exists(folder) ? ReadFile(folder) : "", before) << name;
        if (fs::exists(elsewhere)) {
            ExpectOldFileIntact(elsewhere);
            EXPECT_EQ(CountEntries(elsewhere), 1u) << name;
        }
    }
}

TEST_P(FailingDisk, AFullFileSystem) {
    TempDir dir;
    test::TmpfsMount disk(dir / "disk", 64 * 1024);
    if (!disk.mounted()) {
        GTEST_SKIP() << "full file system not tested: " << disk.whyNot();
    }
    SaveOldFile(disk.path());
    FillUp(disk.path() / "filler");
    EXPECT_EQ(target.save(disk.path(), 1, Small),
              target.failure(disk.path(), "No space left on the disk."));
    ExpectOldFileIntact(disk.path());
    EXPECT_EQ(CountEntries(disk.path()), 2u) << "the temporary file was left behind";

    // With room again the save works: the failed one left nothing in the way.
    fs::remove(disk.path() / "filler");
    EXPECT_EQ(target.save(disk.path(), 1, Small), std::nullopt);
    EXPECT_EQ(ReadFile(disk.path() / target.fileName), target.bytes(1, Small));
}

TEST_P(FailingDisk, AQuotaThatRunsOutMidWrite) {
    // A file size limit lets the first bytes of the new file through and
    // then refuses the rest, as a disk quota or a nearly full disk does.
    // It needs no privileges, so this runs for every user.
    TempDir dir;
    SaveOldFile(dir.path());
    const int result = test::RunInChild([&] {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        return target.save(dir.path(), 1, 64 * 1024) ==
                       target.failure(dir.path(), "The file is larger than this process may write.")
                   ? test::ChildPassed
                   : test::ChildFailed;
    });
    EXPECT_EQ(result, test::ChildPassed) << test::DescribeChildResult(result);
    ExpectOldFileIntact(dir.path());
    EXPECT_EQ(CountEntries(dir.path()), 1u);
}

INSTANTIATE_TEST_SUITE_P(SaveAndExit, FailingDisk,
                         testing::Values(test::LayoutFile, test::SettingsFile),
                         [](const auto& saved) { return std::string(saved.param.name); });

} // namespace
} // namespace korvan
