// Settings files that another program touched or damaged: start-up takes
// what it can read, never stops or hangs, and EXIT can still save.
#include "ChildProcess.h"
#include "PrintMessage.h"
#include "plates/SettingsFile.h"
#include "support/TempDir.h"

#include <functional>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <sys/stat.h>

namespace korvan {

// Failed expectations show the values instead of bytes.
void PrintTo(const Settings& settings, std::ostream* out) {
    *out << "{\"" << settings.MasterHeight << "\", \"" << settings.MasterWidth << "\", \""
         << settings.CutThickness << "\", \"" << settings.ReservedSetting << "\", \""
         << settings.DataFilePath << "\"}";
}

namespace {

namespace fs = std::filesystem;
using test::TempDir;
using test::WriteFile;

// The values before the file is read, so that the test sees which it set.
Settings Before(const fs::path& startDir) {
    return {"h", "w", "t", "r", "d", startDir};
}

Settings Loaded(const fs::path& startDir) {
    Settings settings = Before(startDir);
    LoadSettings(settings, startDir);
    return settings;
}

std::string Garbage(std::size_t size, unsigned seed) {
    std::mt19937 random(seed);
    std::string bytes(size, '\0');
    for (auto& byte : bytes) {
        byte = static_cast<char>(random());
    }
    return bytes;
}

// Every byte value, in lines of 32.
std::string EveryByte() {
    std::string bytes;
    for (int byte = 0; byte < 256; ++byte) {
        bytes += static_cast<char>(byte);
        if (byte % 32 == 31) {
            bytes += "\r\n";
        }
    }
    return bytes;
}

const std::string Nul(1, '\0');

TEST(HostileSettingsFile, ReadsWhatItCan) {
    const struct {
        const char* name;
        std::string bytes;
        Settings expected; // StartDir aside
    } cases[] = {
        {"a 10 MB line",
         "\"" + std::string(10 * 1024 * 1024, '7') + "\"\r\n",
         {"1500", "1000", "5", "r", "d", {}}},
        {"a quote that never closes in line 3",
         "\"2440\"\r\n\"1220\"\r\n\"5\r\nx\r\ny\r\n",
         {"2440", "1220", "t", "r", "d", {}}},
        {"ends inside line 2", "\"2440\"\r\n\"12", {"2440", "w", "t", "r", "d", {}}},
        {"a NUL byte inside a value",
         "\"24" + Nul + "40\"\r\n",
         {"24" + Nul + "40", "w", "t", "r", "d", {}}},
        {"a double quote inside an unquoted value",
         "2440\r\n12\"20\r\n5\r\nr\"x\"\r\n/D\"ata\r\n",
         {"2440", "12", "5", "r", "/D", {}}},
    };
    for (const auto& [name, bytes, expected] : cases) {
        TempDir dir;
        WriteFile(dir / SettingsFileName, bytes);
        Settings settings = Loaded(dir.path());
        settings.StartDir.clear();
        EXPECT_EQ(settings, expected) << name;
    }
}

TEST(HostileSettingsFile, WhateverWasReadIsSavedAtExit) {
    // Values the user cannot edit (the reserved line, the last file's path)
    // must never stop EXIT from saving, whatever the file held.
    const struct {
        const char* name;
        std::string bytes;
        bool asWritten = false; // a file as Korvan writes it comes back byte for byte
    } cases[] = {
        {"binary garbage", Garbage(4096, 1)},
        {"more binary garbage", Garbage(300, 2)},
        {"every byte value", EveryByte()},
        {"double quotes inside unquoted values",
         "a\"b\r\n\"c\"d\"\r\n\"\"\"\r\ne\"\r\nf\"g\"h\r\n"},
        {"line breaks inside the quotes of the reserved line",
         "\"2440\"\r\n\"1220\"\r\n\"4\"\r\n\"a\r\nb\nc\rd\"\r\n\"/p/Data.kvn\"\r\n", true},
        {"a UTF-8 file",
         "\xEF\xBB\xBF\"\xD0\x96\"\r\n\"1\"\r\n\"2\"\r\n\"\"\r\n\"/\xE4\xB8\xAD\"\r\n", true},
    };
    for (const auto& [name, bytes, asWritten] : cases) {
        TempDir dir;
        WriteFile(dir / SettingsFileName, bytes);
        const Settings loaded = Loaded(dir.path());
        EXPECT_EQ(SaveSettings(loaded), std::nullopt) << name;
        EXPECT_EQ(Loaded(dir.path()), loaded) << name;
        if (asWritten) {
            EXPECT_EQ(test::ReadFile(dir / SettingsFileName), bytes) << name;
        }
    }
}

TEST(HostileSettingsFile, WhatCannotBeReadGivesTheDefaultsWithoutBlocking) {
    // In a child process with a guard against a read that never ends;
    // permissions as the user nobody when the tests run as root.
    const struct {
        const char* name;
        std::function<void(const fs::path& file)> make;
        bool permissions = false;
    } cases[] = {
        {"a named pipe", [](const fs::path& file) { ::mkfifo(file.c_str(), 0666); }},
        {"a link to an endless device",
         [](const fs::path& file) { fs::create_symlink("/dev/zero", file); }},
        {"a good file without read permission",
         [](const fs::path& file) {
             WriteFile(file, "\"2440\"\r\n\"1220\"\r\n\"3\"\r\n\"\"\r\n\"\"\r\n");
             fs::permissions(file, fs::perms::none);
         },
         true},
    };
    bool untested = false;
    for (const auto& [name, make, permissions] : cases) {
        TempDir dir;
        make(dir / SettingsFileName);
        const auto check = [&] {
            const Settings expected{"1500", "1000", "5", "r", "d", dir.path()};
            return Loaded(dir.path()) == expected ? test::ChildPassed : test::ChildFailed;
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

} // namespace
} // namespace korvan
