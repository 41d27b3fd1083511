// A save cut off by the end of the process: a child saves a large file over
// and over, and is killed with SIGKILL at the steps of a save that can be
// seen from outside in its folder. The file is always one whole version, the one before
// or one that was saved, never a mix or a stump.
#include "ChildProcess.h"
#include "SavedFile.h"
#include "support/TempDir.h"

#include <algorithm>
#include <csignal>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace korvan {
namespace {

namespace fs = std::filesystem;
using test::ReadFile;
using test::SavedFile;
using test::TempDir;

// Large enough that writing and flushing it takes a while.
constexpr std::size_t Large = 128 * 1024;

// One entry of the folder as seen from outside: its name, size, file and
// time of the last change.
struct Entry {
    std::string name;
    off_t size;
    ino_t inode;
    std::int64_t changed;
    bool operator==(const Entry&) const = default;
};

std::vector<Entry> StateOf(const fs::path& folder) {
    std::vector<Entry> state;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        struct stat status {};
        // An entry renamed away meanwhile is simply not seen.
        if (::stat(entry.path().c_str(), &status) == 0) {
            state.push_back({entry.path().filename().string(), status.st_size, status.st_ino,
                             status.st_mtim.tv_sec * 1'000'000'000 + status.st_mtim.tv_nsec});
        }
    }
    std::sort(state.begin(), state.end(),
              [](const Entry& a, const Entry& b) { return a.name < b.name; });
    return state;
}

// Starts a child that saves versions 1 and 2 in turn for ever, watches the
// folder and kills the child as it sees the folder change for the
// `changes`-th time (0: as the first save begins). Whatever way a save
// writes, the kills land at different steps of it. False when that many
// changes were not seen within 30 saves (the child is killed then).
bool KillAtChange(int changes, const SavedFile& target, const fs::path& folder) {
    int announce[2];
    if (::pipe(announce) != 0) {
        return false;
    }
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(announce[0]);
        for (int round = 0;; ++round) {
            // One byte as each save begins.
            if (::write(announce[1], "s", 1) != 1 ||
                target.save(folder, 1 + round % 2, Large).has_value()) {
                ::_exit(1);
            }
        }
    }
    ::close(announce[1]);
    ::fcntl(announce[0], F_SETFL, O_NONBLOCK);
    int savesBegun = 0;
    int changesSeen = 0;
    auto last = StateOf(folder);
    for (char byte; savesBegun < 30;) {
        while (::read(announce[0], &byte, 1) == 1) {
            ++savesBegun;
        }
        auto state = StateOf(folder);
        if (state != last) {
            ++changesSeen;
            last = std::move(state);
        }
        if (savesBegun > 0 && changesSeen >= changes) {
            break;
        }
    }
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    ::close(announce[0]);
    return changesSeen >= changes;
}

class InterruptedSave : public testing::TestWithParam<SavedFile> {};

TEST_P(InterruptedSave, LeavesOneWholeVersionOfTheFile) {
    const SavedFile& target = GetParam();
    TempDir dir;
    const auto file = dir / target.fileName;
    ASSERT_EQ(target.save(dir.path(), 0, Large), std::nullopt);
    const std::string versions[] = {target.bytes(0, Large), target.bytes(1, Large),
                                    target.bytes(2, Large)};
    ASSERT_EQ(versions[1].size(), versions[2].size());

    int cutOff = 0; // kills that left the temporary file of a save behind
    int missed = 0; // moments not seen
    for (int changes = 0; changes <= 6; ++changes) {
        missed += KillAtChange(changes, target, dir.path()) ? 0 : 1;
        const auto bytes = ReadFile(file);
        EXPECT_TRUE(bytes == versions[0] || bytes == versions[1] || bytes == versions[2])
            << "killed at change " << changes << " of the folder: the file holds " << bytes.size()
            << " bytes that are no saved version";
        // Beside the file at most the temporary file of the save cut off,
        // cleared away here so that the next kill starts afresh.
        for (const auto& entry : fs::directory_iterator(dir.path())) {
            const auto name = entry.path().filename().string();
            if (name != target.fileName) {
                EXPECT_EQ(name.rfind(std::string(target.fileName) + ".tmp-", 0), 0u) << name;
                fs::remove(entry.path());
                ++cutOff;
            }
        }
    }
    RecordProperty("MomentsMissed", missed);
    RecordProperty("SavesCutOff", cutOff);

    // The next save works and the file reads back whole.
    EXPECT_EQ(target.save(dir.path(), 0, Large), std::nullopt);
    EXPECT_EQ(ReadFile(file), versions[0]);
}

INSTANTIATE_TEST_SUITE_P(SaveAndExit, InterruptedSave,
                         testing::Values(test::LayoutFile, test::SettingsFile),
                         [](const auto& saved) { return std::string(saved.param.name); });

} // namespace
} // namespace korvan
