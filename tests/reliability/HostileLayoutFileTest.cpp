// Layout files that are damaged, hostile or not files at all: OPEN shows its
// load message and leaves everything as it was.
#include "ChildProcess.h"
#include "PrintMessage.h"
#include "files/LayoutFile.h"
#include "support/TempDir.h"

#include <algorithm>
#include <atomic>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <vector>

namespace korvan {
namespace {

namespace fs = std::filesystem;
using test::ReadFile;
using test::TempDir;
using test::WriteFile;

std::string FileOf(const std::vector<std::string>& values) {
    std::string bytes;
    for (const auto& value : values) {
        bytes += "\"" + value + "\"\r\n";
    }
    return bytes;
}

// The flag and the three settings, before any row.
const std::string SettingsLines = FileOf({"1", "5", "1500", "1000"});

// Two plate rows and the row that ends the list.
const std::string Example =
    SettingsLines + FileOf({"2", "600", "400", "1", "300", "200", "0", "0", "0"});

// The state before a load: every cell and setting set, so that any change
// shows, a row cleared or a setting taken from a file that then failed.
LayoutData Sentinel() {
    LayoutData data;
    data.rotatable = true;
    data.CutThickness = "sentinel thickness";
    data.MasterHeight = "sentinel height";
    data.MasterWidth = "sentinel width";
    for (int row = 0; row < PlateTable::Rows; ++row) {
        for (int column = 0; column < PlateTable::Columns; ++column) {
            data.plates.set(row, column, static_cast<std::int16_t>(1 + row * 3 + column));
        }
    }
    return data;
}

// The load message: its two lines, and one more with the reason.
bool IsLoadError(const std::optional<UserMessage>& message, const fs::path& path) {
    const std::string lines = "Error loading file\r\nFile " + path.string() + "\r\n";
    return message && message->title == "Korvan File Loading" && message->text.starts_with(lines) &&
           message->text.size() > lines.size() &&
           message->text.find('\n', lines.size()) == std::string::npos;
}

std::string Garbage(std::size_t size, unsigned seed) {
    std::mt19937 random(seed);
    std::string bytes(size, '\0');
    for (auto& byte : bytes) {
        byte = static_cast<char>(random());
    }
    return bytes;
}

// What a text editor saving "Unicode" would make of a layout file.
std::string Utf16(std::string_view text) {
    std::string bytes = "\xFF\xFE";
    for (char c : text) {
        bytes += c;
        bytes += '\0';
    }
    return bytes;
}

// Rows 0 to 100 without an X size of 0, then a row that would end the list.
std::string Rows102() {
    std::string bytes = SettingsLines;
    for (int row = 0; row < 101; ++row) {
        bytes += FileOf({"1", "10", "10"});
    }
    return bytes + FileOf({"0", "0", "0"});
}

// A file whose row 0 holds the given text as Y size.
std::string WithYSize(const std::string& value) {
    return SettingsLines + FileOf({"1", value, "400", "0", "0", "0"});
}

const std::string TenMegabytes(10 * 1024 * 1024, '5');
const std::string Nul(1, '\0');

TEST(HostileLayoutFile, ShowsTheLoadMessageAndChangesNothing) {
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"empty file", ""},
        {"binary garbage", Garbage(64 * 1024, 1)},
        {"binary garbage after the settings", SettingsLines + Garbage(4096, 2)},
        {"a layout saved as UTF-16", Utf16(Example)},
        {"a NUL byte inside a setting",
         FileOf({"1", "5", "15" + Nul + "00", "1000", "0", "0", "0"})},
        {"a NUL byte inside a row value", WithYSize("6" + Nul + "00")},
        {"a NUL byte as the flag", FileOf({Nul, "5", "1500", "1000", "0", "0", "0"})},
        {"a 10 MB line as a setting", FileOf({"1", TenMegabytes, "1500", "1000", "0", "0", "0"})},
        {"a 10 MB line of digits as a row value",
         SettingsLines + "1\r\n" + TenMegabytes + "\r\n0,0,0\r\n"},
        {"a setting whose quote never closes", "\"1\"\r\n\"5\r\n1500\r\n1000\r\n0\r\n0\r\n0\r\n"},
        {"the last value's quote never closes", Example.substr(0, Example.size() - 3)},
        {"a negative row value beyond 16 bits", WithYSize("-32769")},
        {"a row value of 65536", WithYSize("65536")},
        {"a row value of 400 digits", WithYSize(std::string(400, '9'))},
        {"a negative row value of 400 digits", WithYSize("-" + std::string(400, '9'))},
        {"a flag of 400 digits and a letter",
         FileOf({std::string(400, '1') + "x", "5", "1500", "1000", "0", "0", "0"})},
        {"ends after the settings", SettingsLines},
        {"ends after a quantity", SettingsLines + FileOf({"2"})},
        {"ends after a Y size", SettingsLines + FileOf({"2", "600"})},
        {"ends inside an X size", SettingsLines + FileOf({"2", "600"}) + "\"40"},
        {"ends inside the terminating row", SettingsLines + FileOf({"2", "600", "400", "0", "0"})},
        {"102 rows", Rows102()},
    };
    TempDir dir;
    const auto file = dir / "Hostile.kvn";
    for (const auto& [name, bytes] : cases) {
        WriteFile(file, bytes);
        LayoutData state = Sentinel();
        const auto message = OpenFile(file, state);
        EXPECT_TRUE(IsLoadError(message, file)) << name << ": " << (message ? message->text : "");
        EXPECT_EQ(state, Sentinel()) << name;
    }
}

TEST(HostileLayoutFile, RefusesWhatIsNotAReadableFileWithoutBlocking) {
    // Each case runs in a child process with a guard against hangs: opening a
    // pipe or a device for reading may block or never end. Permissions are
    // tested as the user nobody when the tests run as root.
    const struct {
        const char* name;
        std::function<fs::path(const TempDir&)> make;
        bool permissions = false;
    } cases[] = {
        {"a missing file", [](const TempDir& dir) { return dir / "missing.kvn"; }},
        {"a folder",
         [](const TempDir& dir) {
             fs::create_directory(dir / "folder.kvn");
             return dir / "folder.kvn";
         }},
        {"a named pipe nobody writes to",
         [](const TempDir& dir) {
             ::mkfifo((dir / "pipe.kvn").c_str(), 0666);
             return dir / "pipe.kvn";
         }},
        {"a link to an endless device",
         [](const TempDir& dir) {
             fs::create_symlink("/dev/zero", dir / "zero.kvn");
             return dir / "zero.kvn";
         }},
        {"a link to itself",
         [](const TempDir& dir) {
             fs::create_symlink(dir / "loop.kvn", dir / "loop.kvn");
             return dir / "loop.kvn";
         }},
        {"a good file without read permission",
         [](const TempDir& dir) {
             WriteFile(dir / "locked.kvn", Example);
             fs::permissions(dir / "locked.kvn", fs::perms::none);
             return dir / "locked.kvn";
         },
         true},
    };
    bool untested = false;
    for (const auto& [name, make, permissions] : cases) {
        TempDir dir;
        const auto path = make(dir);
        const auto check = [&] {
            LayoutData state = Sentinel();
            const bool ok = IsLoadError(OpenFile(path, state), path) && state == Sentinel();
            return ok ? test::ChildPassed : test::ChildFailed;
        };
        const int result =
            permissions ? test::RunWithoutRootPowers(check) : test::RunInChild(check);
        if (result == test::ChildCannotDropPrivileges) {
            untested = true;
            continue;
        }
        EXPECT_EQ(result, test::ChildPassed) << name << ": " << test::DescribeChildResult(result);
    }
    if (untested) {
        GTEST_SKIP() << "cannot become the user nobody, so a file without read permission was "
                        "not tested as root";
    }
}

// What a load gave: the layout, or nothing after a failure.
using Outcome = std::optional<LayoutData>;

LayoutData Loaded(const std::string& bytes) {
    return ReadLayout(bytes).value();
}

TEST(HostileLayoutFile, AFileThatChangesWhileItIsReadLoadsWhollyOrNotAtAll) {
    // Another thread changes the file all the time while it is loaded again
    // and again. Whatever the timing, each load gives one complete layout
    // that the file held, or the load message with the state untouched.
    const std::string other = FileOf({"0", "3", "2440", "1220", "5", "50", "50", "0", "0", "0"});
    const struct {
        const char* name;
        std::string first;
        std::function<void(const fs::path&, int)> change;
        std::vector<Outcome> allowed;
    } cases[] = {
        {"grows without end past the size limit",
         SettingsLines,
         [](const fs::path& file, int round) {
             // Rows that never end the list, so no part of it is a layout.
             std::string rows;
             for (int row = 0; row < 8192; ++row) {
                 rows += "1,1,1\r\n";
             }
             std::ofstream out(file, round % 64 == 0 ? std::ios::binary | std::ios::trunc
                                                     : std::ios::binary | std::ios::app);
             out << (round % 64 == 0 ? SettingsLines : rows);
         },
         {std::nullopt}},
        {"rewritten in place, as another program might",
         Example,
         [](const fs::path& file, int) {
             std::ofstream out(file, std::ios::binary | std::ios::trunc);
             out << Example.substr(0, 40) << std::flush << Example.substr(40);
         },
         {Loaded(Example), std::nullopt}},
        {"replaced by saves",
         Example,
         [&other](const fs::path& file, int round) {
             EXPECT_EQ(SaveFile(file, Loaded(round % 2 ? other : Example)), std::nullopt);
         },
         {Loaded(Example), Loaded(other)}},
    };
    for (const auto& [name, first, change, allowed] : cases) {
        TempDir dir;
        const auto file = dir / "Changing.kvn";
        WriteFile(file, first);
        std::atomic<bool> done = false;
        std::atomic<int> rounds = 0;
        std::thread changer([&, change = change] {
            while (!done) {
                change(file, ++rounds);
            }
        });
        // Loads go on until the file has changed many times over, however
        // the two threads happen to be scheduled; a growing file passes the
        // size limit after about 20 rounds.
        for (int load = 0; load < 200 || rounds < 40; ++load) {
            LayoutData state = Sentinel();
            const auto message = OpenFile(file, state);
            if (message) {
                EXPECT_TRUE(IsLoadError(message, file)) << name << ": " << message->text;
                EXPECT_EQ(state, Sentinel()) << name;
            }
            const Outcome outcome = message ? Outcome{} : Outcome{state};
            EXPECT_NE(std::find(allowed.begin(), allowed.end(), outcome), allowed.end())
                << name << ": load " << load << (message ? " failed" : " gave another layout");
        }
        done = true;
        changer.join();
    }
}

} // namespace
} // namespace korvan

namespace korvan {
namespace {

TEST(HostileLayoutFile, AFileSwappedForAPipeDoesNotHangTheLoad) {
    // Another process keeps putting a named pipe and a good file in turn at
    // the path. The pipe may turn up after the path was found to hold a
    // file; opening it must then not wait for a writer that never comes.
    TempDir dir;
    const auto file = dir / "Swapped.kvn";
    const auto good = dir / "good";
    const auto pipe = dir / "pipe";
    WriteFile(file, Example);
    const pid_t swapper = ::fork();
    if (swapper == 0) {
        // Plain system calls only: nothing in here may throw.
        for (;;) {
            const int fd = ::open(good.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (fd < 0 || ::write(fd, Example.data(), Example.size()) < 0 || ::close(fd) != 0 ||
                ::rename(good.c_str(), file.c_str()) != 0 || ::mkfifo(pipe.c_str(), 0666) != 0 ||
                ::rename(pipe.c_str(), file.c_str()) != 0) {
                ::_exit(1);
            }
        }
    }
    const int result = test::RunInChild(
        [&] {
            for (int load = 0; load < 20000; ++load) {
                LayoutData state = Sentinel();
                const auto message = OpenFile(file, state);
                const bool ok = message ? IsLoadError(message, file) && state == Sentinel()
                                        : state == Loaded(Example);
                if (!ok) {
                    return test::ChildFailed;
                }
            }
            return test::ChildPassed;
        },
        {.hangGuardSeconds = 10});
    int swapperStatus = 0;
    ::kill(swapper, SIGKILL);
    ::waitpid(swapper, &swapperStatus, 0);
    EXPECT_EQ(result, test::ChildPassed) << test::DescribeChildResult(result);
    EXPECT_TRUE(WIFSIGNALED(swapperStatus)) << "the swapping process gave up";
}

} // namespace
} // namespace korvan
