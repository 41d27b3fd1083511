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

// A link whose file does not exist yet makes that file and stays a link.
TEST(ReplaceFileSafely, MakesTheFileADanglingLinkNames) {
    TempDir dir;
    std::error_code error;
    std::filesystem::create_symlink("real.kvn", dir / "link.kvn", error);
    if (error) {
        GTEST_SKIP() << "no symbolic links here: " << error.message();
    }
    EXPECT_EQ(ReplaceFileSafely(dir / "link.kvn", "new"), std::nullopt);
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "link.kvn"));
    EXPECT_EQ(ReadFile(dir / "real.kvn"), "new");
    std::filesystem::create_symlink("loop.kvn", dir / "loop.kvn");
    EXPECT_EQ(ReplaceFileSafely(dir / "loop.kvn", "x"),
              "the link " + PathText(dir / "loop.kvn") + " cannot be followed");
}

// Several files are one save: when one cannot be written, none is replaced
// and nothing is left behind.
TEST(ReplaceFilesSafely, ReplacesAllOrNone) {
    TempDir dir;
    WriteFile(dir / "1.svg", "old 1");
    WriteFile(dir / "2.svg", "old 2");
    std::filesystem::create_directory(dir / "3.svg");
    const std::vector<FileContent> files = {
        {dir / "1.svg", "new 1"}, {dir / "2.svg", "new 2"}, {dir / "3.svg", "new 3"}};
    const auto failure = ReplaceFilesSafely(files);
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->file, 2u);
    EXPECT_EQ(failure->reason, "it is a folder");
    EXPECT_EQ(ReadFile(dir / "1.svg"), "old 1");
    EXPECT_EQ(ReadFile(dir / "2.svg"), "old 2");
    EXPECT_EQ(CountEntries(dir.path()), 3u) << "no temporary file is left behind";

    std::filesystem::remove(dir / "3.svg");
    EXPECT_EQ(ReplaceFilesSafely(files), std::nullopt);
    EXPECT_EQ(ReadFile(dir / "1.svg"), "new 1");
    EXPECT_EQ(ReadFile(dir / "3.svg"), "new 3");
}

} // namespace
} // namespace korvan
