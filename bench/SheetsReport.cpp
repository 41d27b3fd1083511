// korvan_sheets_report: for every layout file of a folder, the master plates
// the classic layout and the fewest-sheets layout use, the area bound and the
// lower bound, with totals; every fewest-sheets layout is checked as well.
// --stages K adds a column with the layout cut in at most K stages (any first
// cut), checked for that too; --every N takes every N-th file only.
//
//   korvan_sheets_report DIR [--effort N] [--one-thread] [--stages K] [--every N]
#include "LayoutFiles.h"
#include "engine/fewest/FewestSheets.h"
#include "engine/fewest/LayoutCheck.h"
#include "engine/fewest/SheetBounds.h"
#include "files/LayoutFile.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace korvan;

namespace {

struct Totals {
    long classic = 0, fewest = 0, staged = 0, area = 0, lower = 0, files = 0, worse = 0,
         invalid = 0;
    double seconds = 0, slowest = 0, stagedSeconds = 0;
};

// The layout in at most `stages` stages, its time and its fault, if any.
struct StagedRun {
    int sheets = 0;
    double seconds = 0;
    std::optional<std::string> fault;
};

StagedRun RunStaged(const ProcessInput& input, const LayoutData& data, FewestSheetsOptions options,
                    int stages) {
    options.style.stages = stages;
    auto layout = std::make_unique<Layout>();
    const auto start = std::chrono::steady_clock::now();
    const ProcessResult result = ProcessFewestSheets(input, *layout, options);
    StagedRun run;
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (result.status != ProcessStatus::Complete) {
        run.fault = "not processed";
        return run;
    }
    run.sheets = layout->SheetCount;
    run.fault = CheckLayout(*layout, data.plates, layout->kerf, layout->rotatable, options.style);
    return run;
}

void Report(const std::filesystem::path& file, const FewestSheetsOptions& options, int stages,
            Totals& t) {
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
    auto fault = CheckLayout(*fewest, data.plates, fewest->kerf, fewest->rotatable);
    StagedRun staged;
    if (stages > 0) {
        staged = RunStaged(input, data, options, stages);
        if (!fault && staged.fault)
            fault = "staged: " + *staged.fault;
    }
    std::printf("%-28s %7d %7d", file.filename().c_str(), classic->SheetCount, fewest->SheetCount);
    if (stages > 0)
        std::printf(" %7d", staged.sheets);
    std::printf(" %7d %7d %8.3f", area, lower, seconds);
    if (stages > 0)
        std::printf(" %8.3f", staged.seconds);
    std::printf("%s\n", fault ? (" " + *fault).c_str() : "");
    t.staged += staged.sheets;
    t.stagedSeconds += staged.seconds;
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
    int stages = 0;
    std::size_t every = 1;
    for (int k = 2; k < argc; ++k) {
        const std::string arg = argv[k];
        if (arg == "--effort" && k + 1 < argc)
            options.effort = std::stoi(argv[++k]);
        else if (arg == "--one-thread")
            options.threads = false;
        else if (arg == "--stages" && k + 1 < argc)
            stages = std::stoi(argv[++k]);
        else if (arg == "--every" && k + 1 < argc)
            every = std::max(1, std::stoi(argv[++k]));
    }
    const std::string stagedName = "stages" + std::to_string(stages);
    std::printf("%-28s %7s %7s", "file", "classic", "fewest");
    if (stages > 0)
        std::printf(" %7s", stagedName.c_str());
    std::printf(" %7s %7s %8s%s\n", "area", "lower", "seconds", stages > 0 ? "  staged s" : "");
    Totals t;
    const std::vector<std::filesystem::path> files = bench::LayoutFiles(argv[1]);
    for (std::size_t k = 0; k < files.size(); k += every)
        Report(files[k], options, stages, t);
    std::printf("%-28s %7ld %7ld", "total", t.classic, t.fewest);
    if (stages > 0)
        std::printf(" %7ld", t.staged);
    std::printf(" %7ld %7ld %8.1f", t.area, t.lower, t.seconds);
    if (stages > 0)
        std::printf(" %8.1f", t.stagedSeconds);
    std::printf("\n");
    std::printf("%ld files, %ld worse than classic, %ld invalid, slowest %.3f s\n", t.files,
                t.worse, t.invalid, t.slowest);
    return t.worse == 0 && t.invalid == 0 ? 0 : 1;
}
