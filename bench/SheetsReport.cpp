// korvan_sheets_report: for every layout file of a folder, the master plates
// the classic layout and the fewest-sheets layout use, the area bound and the
// lower bound, with totals; every fewest-sheets layout is checked as well.
//
//   korvan_sheets_report DIR [--effort N] [--one-thread]
#include "engine/fewest/FewestSheets.h"
#include "engine/fewest/LayoutCheck.h"
#include "engine/fewest/SheetBounds.h"
#include "files/LayoutFile.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

using namespace korvan;

namespace {

struct Totals {
    long classic = 0, fewest = 0, area = 0, lower = 0, files = 0, worse = 0, invalid = 0;
    double seconds = 0, slowest = 0;
};

std::vector<std::filesystem::path> LayoutFiles(const std::filesystem::path& dir) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        if (entry.is_regular_file())
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

void Report(const std::filesystem::path& file, const FewestSheetsOptions& options, Totals& t) {
    LayoutData data;
    if (auto failure = OpenFile(file, data)) {
        std::printf("%-28s cannot be loaded\n", file.filename().c_str());
        return;
    }
    const ProcessInput input{data.plates, data.MasterHeight, data.MasterWidth, data.CutThickness,
                             data.rotatable};
    auto classic = std::make_unique<Layout>();
    auto fewest = std::make_unique<Layout>();
    const auto start = std::chrono::steady_clock::now();
    const ProcessResult result = ProcessFewestSheets(input, *fewest, options);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    Process(input, *classic);
    if (result.status != ProcessStatus::Complete) {
        std::printf("%-28s not processed\n", file.filename().c_str());
        return;
    }
    // The settings as the engines read them, recorded in the layout.
    const SheetProblem problem = MakeSheetProblem(
        data.plates, fewest->masterHeight, fewest->masterWidth, fewest->kerf, fewest->rotatable);
    const int area = AreaBound(problem);
    const int lower = LowerBound(problem);
    const auto fault = CheckLayout(*fewest, data.plates, fewest->kerf, fewest->rotatable);
    std::printf("%-28s %7d %7d %7d %7d %8.3f%s\n", file.filename().c_str(), classic->SheetCount,
                fewest->SheetCount, area, lower, seconds, fault ? (" " + *fault).c_str() : "");
    t.classic += classic->SheetCount;
    t.fewest += fewest->SheetCount;
    t.area += area;
    t.lower += lower;
    t.files += 1;
    t.worse += fewest->SheetCount > classic->SheetCount;
    t.invalid += fault.has_value();
    t.seconds += seconds;
    t.slowest = std::max(t.slowest, seconds);
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "Usage: korvan_sheets_report DIR [--effort N] [--one-thread]\n");
        return 2;
    }
    FewestSheetsOptions options;
    for (int k = 2; k < argc; ++k) {
        const std::string arg = argv[k];
        if (arg == "--effort" && k + 1 < argc)
            options.effort = std::stoi(argv[++k]);
        else if (arg == "--one-thread")
            options.threads = false;
    }
    std::printf("%-28s %7s %7s %7s %7s %8s\n", "file", "classic", "fewest", "area", "lower",
                "seconds");
    Totals t;
    for (const auto& file : LayoutFiles(argv[1]))
        Report(file, options, t);
    std::printf("%-28s %7ld %7ld %7ld %7ld %8.1f\n", "total", t.classic, t.fewest, t.area, t.lower,
                t.seconds);
    std::printf("%ld files, %ld worse than classic, %ld invalid, slowest %.3f s\n", t.files,
                t.worse, t.invalid, t.slowest);
    return t.worse == 0 && t.invalid == 0 ? 0 : 1;
}
