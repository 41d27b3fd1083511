// Exports where the disk or the target lets them down: the old file stays
// byte for byte, nothing else is replaced, and the message names the file
// and the reason.
#include "ChildProcess.h"
#include "TmpfsMount.h"
#include "output/TestLayouts.h"
#include "output_qt/Export.h"
#include "support/TempDir.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace korvan {
namespace {

namespace fs = std::filesystem;
using test::ReadFile;
using test::TempDir;
using test::WriteFile;

// One export kind, seen alike: what it writes into `where` and the file of
// its first master plate there.
struct ExportKind {
    const char* name;
    std::optional<UserMessage> (*run)(const Layout&, const std::string& dataFilePath,
                                      const fs::path& where);
    fs::path (*firstFile)(const fs::path& where);
};

void PrintTo(const ExportKind& kind, std::ostream* out) {
    *out << kind.name;
}

const ExportKind Pdf{"Pdf", ExportPdf, [](const fs::path& where) { return where; }};
const ExportKind Svg{"Svg", ExportSvg, [](const fs::path& where) { return where / "Data-1.svg"; }};
const ExportKind Png{"Png", ExportPng, [](const fs::path& where) { return where / "Data-1.png"; }};

const std::string DataFile = "/plates/Data.kvn";
const std::string OldBytes = "an earlier export that must survive";

UserMessage CannotWrite(const fs::path& file, const std::string& reason) {
    return {"Cannot write the file " + file.native() + ": " + reason + "."};
}

class ExportFailure : public testing::TestWithParam<ExportKind> {
protected:
    const ExportKind& kind = GetParam();
    std::unique_ptr<Layout> layout = test::ThreeSheets();

    // What the export is given to write into folder: a file or the folder.
    fs::path Where(const fs::path& folder) const {
        return kind.name == std::string("Pdf") ? folder / "out.pdf" : folder;
    }
    // The export's first file in folder, holding an earlier export.
    fs::path OldFileIn(const fs::path& folder) const {
        const fs::path file = kind.firstFile(Where(folder));
        WriteFile(file, OldBytes);
        return file;
    }
};

TEST_P(ExportFailure, AFullFileSystemKeepsTheOldFile) {
    TempDir dir;
    test::TmpfsMount disk(dir / "disk", 64 * 1024);
    if (!disk.mounted()) {
        GTEST_SKIP() << "full file system not tested: " << disk.whyNot();
    }
    const fs::path old = OldFileIn(disk.path());
    {
        const int fd = ::open((disk.path() / "filler").c_str(), O_WRONLY | O_CREAT, 0644);
        const std::string block(4096, 'x');
        while (::write(fd, block.data(), block.size()) > 0) {
        }
        ::close(fd);
    }
    EXPECT_EQ(kind.run(*layout, DataFile, Where(disk.path())),
              CannotWrite(old, "no space left on the disk"));
    EXPECT_EQ(ReadFile(old), OldBytes);
    EXPECT_EQ(test::CountEntries(disk.path()), 2u) << "a temporary file was left behind";
}

// A picture export is one save: when the disk has room for the first page
// only, every page of the earlier export stays as it was, not only the page
// that failed.
TEST_P(ExportFailure, AFullFileSystemKeepsEveryOldPage) {
    if (kind.name == std::string("Pdf")) {
        GTEST_SKIP() << "a PDF is one file";
    }
    TempDir sizes;
    ASSERT_EQ(kind.run(*layout, DataFile, sizes.path()), std::nullopt);
    const auto firstPage = fs::file_size(kind.firstFile(sizes.path()));
    TempDir dir;
    test::TmpfsMount disk(dir / "disk", 256 * 1024);
    if (!disk.mounted()) {
        GTEST_SKIP() << "full file system not tested: " << disk.whyNot();
    }
    const std::string extension = kind.firstFile("x").extension().string();
    std::vector<fs::path> pages;
    for (int sheet = 1; sheet <= 3; ++sheet) {
        pages.push_back(disk.path() / ("Data-" + std::to_string(sheet) + extension));
        WriteFile(pages.back(), OldBytes + std::to_string(sheet));
    }
    // Full, then room made for exactly the first new page.
    const fs::path filler = disk.path() / "filler";
    const int fd = ::open(filler.c_str(), O_WRONLY | O_CREAT, 0644);
    const std::string block(4096, 'x');
    while (::write(fd, block.data(), block.size()) > 0) {
    }
    const auto room = static_cast<off_t>((firstPage + 4095) / 4096 * 4096);
    ASSERT_EQ(::ftruncate(fd, static_cast<off_t>(fs::file_size(filler)) - room), 0);
    ::close(fd);

    EXPECT_EQ(kind.run(*layout, DataFile, disk.path()),
              CannotWrite(pages[1], "no space left on the disk"));
    for (std::size_t k = 0; k < pages.size(); ++k) {
        EXPECT_EQ(ReadFile(pages[k]), OldBytes + std::to_string(k + 1)) << k;
    }
    EXPECT_EQ(test::CountEntries(disk.path()), 4u) << "a temporary file was left behind";
}

TEST_P(ExportFailure, AFileSizeLimitKeepsTheOldFile) {
    TempDir dir;
    const fs::path old = OldFileIn(dir.path());
    const int result = test::RunInChild([&] {
        const rlimit limit{1024, 1024};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        return kind.run(*layout, DataFile, Where(dir.path())) ==
                       CannotWrite(old, "the file is larger than this process may write")
                   ? test::ChildPassed
                   : test::ChildFailed;
    });
    EXPECT_EQ(result, test::ChildPassed) << test::DescribeChildResult(result);
    EXPECT_EQ(ReadFile(old), OldBytes);
    EXPECT_EQ(test::CountEntries(dir.path()), 1u);
}

// What is not an earlier export is never replaced: a device node, a named
// pipe, the layout file being exported (under its name or through a link).
TEST_P(ExportFailure, ReplacesOnlyRegularFilesOtherThanTheLayoutFile) {
    const struct {
        const char* name;
        bool (*make)(const fs::path& file, const fs::path& layoutFile);
        const char* reason;
    } cases[] = {
        {"a device node",
         [](const fs::path& file, const fs::path&) {
             return ::mknod(file.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;
         },
         "it is not a regular file"},
        {"a named pipe",
         [](const fs::path& file, const fs::path&) { return ::mkfifo(file.c_str(), 0666) == 0; },
         "it is not a regular file"},
        {"a link to the layout file",
         [](const fs::path& file, const fs::path& layoutFile) {
             fs::create_symlink(layoutFile, file);
             return true;
         },
         "it is the layout file being exported"},
        {"a second name of the layout file",
         [](const fs::path& file, const fs::path& layoutFile) {
             fs::create_hard_link(layoutFile, file);
             return true;
         },
         "it is the layout file being exported"},
    };
    for (const auto& [name, make, reason] : cases) {
        TempDir dir;
        const fs::path layoutFile = dir / "Data.kvn";
        WriteFile(layoutFile, "the layout file");
        const fs::path target = kind.firstFile(Where(dir.path()));
        if (!make(target, layoutFile)) {
            std::cout << "[ SKIPPED  ] " << name << ": cannot be made by this user\n";
            continue;
        }
        const auto before = fs::symlink_status(target).type();
        EXPECT_EQ(kind.run(*layout, layoutFile.native(), Where(dir.path())),
                  CannotWrite(target, reason))
            << name;
        EXPECT_EQ(fs::symlink_status(target).type(), before) << name;
        EXPECT_EQ(ReadFile(layoutFile), "the layout file") << name;
    }
    if (kind.name == std::string("Pdf")) {
        TempDir dir;
        const fs::path layoutFile = dir / "Data.kvn";
        WriteFile(layoutFile, "the layout file");
        EXPECT_EQ(ExportPdf(*layout, layoutFile.native(), layoutFile),
                  CannotWrite(layoutFile, "it is the layout file being exported"));
        EXPECT_EQ(ReadFile(layoutFile), "the layout file");
    }
}

// Names are the system's bytes: a folder and a layout file whose names are
// not UTF-8 export as they are named.
TEST_P(ExportFailure, NamesThatAreNotUtf8) {
    TempDir dir;
    const fs::path folder = dir / "caf\xE9";
    fs::create_directory(folder);
    const std::string dataFile = (folder / "d\xE9.kvn").native();
    const fs::path where =
        kind.name == std::string("Pdf") ? folder / "\xE9t\xE9.pdf" : folder / "\xFF";
    EXPECT_EQ(kind.run(*layout, dataFile, where), std::nullopt);
    if (kind.name == std::string("Pdf")) {
        EXPECT_EQ(ReadFile(where).rfind("%PDF", 0), 0u);
    } else {
        const std::string extension = kind.name == std::string("Svg") ? ".svg" : ".png";
        for (int sheet = 1; sheet <= 3; ++sheet) {
            EXPECT_TRUE(fs::is_regular_file(where / ("d\xE9-" + std::to_string(sheet) + extension)))
                << sheet;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Exports, ExportFailure, testing::Values(Pdf, Svg, Png),
                         [](const auto& kind) { return std::string(kind.param.name); });

// A picture export of the same name removes the pages an earlier, longer
// layout left, and nothing that only looks like one.
TEST(PictureExport, RemovesStalePagesOfItsOwnNameOnly) {
    TempDir dir;
    const auto oneSheet = test::MakeLayout(1500, 1000, {{0, 0, 600, 400}}, 1);
    const std::vector<std::string> kept = {"Data-03.svg", "Data-2.svg.bak", "Other-2.svg",
                                           "Data-2.png",  "Data-x.svg",     "Data-.svg",
                                           "Data-2-1.svg"};
    for (const auto& name : kept) {
        WriteFile(dir / name, "not a stale page");
    }
    for (const char* name : {"Data-1.svg", "Data-2.svg", "Data-3.svg", "Data-12.svg"}) {
        WriteFile(dir / name, "a page of an earlier export");
    }
    fs::create_directory(dir / "Data-4.svg");

    EXPECT_EQ(ExportSvg(*oneSheet, DataFile, dir.path()), std::nullopt);
    EXPECT_NE(ReadFile(dir / "Data-1.svg"), "a page of an earlier export");
    for (const char* name : {"Data-2.svg", "Data-3.svg", "Data-12.svg"}) {
        EXPECT_FALSE(fs::exists(dir / name)) << name;
    }
    for (const auto& name : kept) {
        EXPECT_EQ(ReadFile(dir / name), "not a stale page") << name;
    }
    EXPECT_TRUE(fs::is_directory(dir / "Data-4.svg"));
}

} // namespace
} // namespace korvan
