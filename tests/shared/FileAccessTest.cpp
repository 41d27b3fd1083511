#include "shared/FileAccess.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace korvan {
namespace {

using test::CountEntries;
using test::ReadFile;
using test::TempDir;
using test::WriteFile;

TEST(ReadWholeFile, ReadsUpToTheCapAndNoFurther) {
    TempDir dir;
    WriteFile(dir / "ten", "0123456789");
    WriteFile(dir / "empty", "");
    EXPECT_EQ(ReadWholeFile(dir / "ten", 10), "0123456789");
    EXPECT_EQ(ReadWholeFile(dir / "ten", 9), std::nullopt);
    EXPECT_EQ(ReadWholeFile(dir / "empty", 10), "");
    EXPECT_EQ(ReadWholeFile(dir / "missing", 10), std::nullopt);
    EXPECT_EQ(ReadWholeFile(dir.path(), 10), std::nullopt);
}

TEST(ReplaceFileSafely, WritesANewFileAndReplacesAnOldOne) {
    TempDir dir;
    const auto file = dir / "Data.kvn";
    EXPECT_EQ(ReplaceFileSafely(file, "first"), std::nullopt);
    EXPECT_EQ(ReadFile(file), "first");
    EXPECT_EQ(ReplaceFileSafely(file, std::string("a\0b\r\n", 5)), std::nullopt);
    EXPECT_EQ(ReadFile(file), std::string("a\0b\r\n", 5));
    EXPECT_EQ(CountEntries(dir.path()), 1u) << "no temporary file is left behind";
}

TEST(ReplaceFileSafely, LeavesTheTargetAloneWhenItCannotReplaceIt) {
    TempDir dir;
    EXPECT_NE(ReplaceFileSafely(dir / "missing" / "Data.kvn", "x"), std::nullopt);
    EXPECT_NE(ReplaceFileSafely(dir.path() / "", "x"), std::nullopt);

    std::filesystem::create_directory(dir / "folder");
    EXPECT_NE(ReplaceFileSafely(dir / "folder", "x"), std::nullopt);
    EXPECT_TRUE(std::filesystem::is_directory(dir / "folder"));

    const auto locked = dir / "locked.kvn";
    WriteFile(locked, "old");
    std::filesystem::permissions(locked, std::filesystem::perms::owner_read);
    EXPECT_NE(ReplaceFileSafely(locked, "new"), std::nullopt);
    EXPECT_EQ(ReadFile(locked), "old");
    EXPECT_EQ(CountEntries(dir.path()), 2u);
}

// A read-only folder takes no new file: a new name fails, while a file the
// user may write is written in place.
TEST(ReplaceFileSafely, InAReadOnlyFolderWritesOnlyAWritableFile) {
    TempDir dir;
    const auto file = dir / "Data.kvn";
    WriteFile(file, "old");
    if (!test::MakeReadOnly(dir.path())) {
        GTEST_SKIP() << "this user can write into read-only folders";
    }
    EXPECT_EQ(ReplaceFileSafely(dir / "New.kvn", "new"), "no permission");
    EXPECT_EQ(ReplaceFileSafely(file, "new, and longer than the old"), std::nullopt);
    EXPECT_EQ(ReadFile(file), "new, and longer than the old");
    EXPECT_EQ(ReplaceFileSafely(file, "short"), std::nullopt);
    EXPECT_EQ(ReadFile(file), "short");
    EXPECT_EQ(CountEntries(dir.path()), 1u);
}

TEST(ReplaceFileSafely, ReplacesTheFileALinkPointsAt) {
    TempDir dir;
    WriteFile(dir / "real.kvn", "old");
    std::error_code error;
    std::filesystem::create_symlink(dir / "real.kvn", dir / "link.kvn", error);
    if (error) {
        GTEST_SKIP() << "no symbolic links here: " << error.message();
    }
    EXPECT_EQ(ReplaceFileSafely(dir / "link.kvn", "new"), std::nullopt);
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "link.kvn"));
    EXPECT_EQ(ReadFile(dir / "real.kvn"), "new");
}

} // namespace
} // namespace korvan
