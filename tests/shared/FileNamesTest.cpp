#include "shared/FileAccess.h"
#include "support/TempDir.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace korvan {
namespace {

using test::CountEntries;
using test::TempDir;

std::string Utf8(std::u8string_view text) {
    return {text.begin(), text.end()};
}

// Names outside any 8-bit code page, one beyond the 16-bit range as well: on
// Windows they only survive when every call takes the wide-character path.
TEST(FileNames, ReplacesAndReadsAFileByAnyName) {
    TempDir dir;
    const std::u8string name = u8"Plättchen ✂ Ω 𝔸.kvn";
    const auto path = dir.path() / name;
    EXPECT_EQ(ReplaceFileSafely(path, "first"), std::nullopt);
    EXPECT_EQ(ReplaceFileSafely(path, "\"2\"\r\n\"3\"\r\n"), std::nullopt);
    EXPECT_EQ(ReadWholeFile(path, 100), "\"2\"\r\n\"3\"\r\n");
    EXPECT_EQ(CountEntries(dir.path()), 1u);
    EXPECT_TRUE(PathText(path).ends_with(Utf8(name)));
}

// The reason leaves the name to the caller, who shows it through PathText.
TEST(FileNames, AFolderOfAnyNameIsRefusedAsAFolder) {
    TempDir dir;
    const std::u8string name = u8"Mappe ✂ 𝔸";
    std::filesystem::create_directory(dir.path() / name);
    EXPECT_EQ(ReplaceFileSafely(dir.path() / name, "bytes"), "it is a folder");
    EXPECT_TRUE(PathText(dir.path() / name).ends_with(Utf8(name)));
}

} // namespace
} // namespace korvan
