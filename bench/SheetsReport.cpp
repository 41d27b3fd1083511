// korvan_sheets_report: for every layout file of a folder, the master plates
// the classic layout and the fewest-sheets layout use, the area bound and the
// lower bound, with totals; every fewest-sheets layout is checked as well.
// --stages K adds a column with the layout cut in at most K stages (any first
// cut), checked for that too; --every N takes every N-th file only;
// --threads N runs the search on N threads (default: every core). At the end
// the time per file (mean, mean of the 100-piece files, most), the CPU time,
// the most memory the program held, and what each stage of the search saved
// and cost over all files. Each file's line ends with the stages that saved
// master plates on it and, from a second of CPU, its costliest stage, and
// the program's peak memory where that file raised it.
//
//   korvan_sheets_report DIR [--effort N] [--threads N] [--one-thread] [--stages K] [--every N]
#include "LayoutFiles.h"
#include "engine/fewest/FewestSheets.h"
#include "engine/fewest/LayoutCheck.h"
#include "engine/fewest/SearchLog.h"
#include "engine/fewest/SheetBounds.h"
#include "files/LayoutFile.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <sys/resource.h>
#include <vector>

using namespace korvan;

namespace {

// The teams of chains the search runs at most (ChainsStage).
constexpr int MostTeams = 6;

struct Totals {
    long classic = 0, fewest = 0, staged = 0, area = 0, lower = 0, files = 0, worse = 0,
         invalid = 0;
    double seconds = 0, slowest = 0, stagedSeconds = 0, hundredSeconds = 0;
    long hundreds = 0;              // files of 100 pieces
    double peak = 0;                // the program's peak memory so far, MB
    long withTeams[MostTeams] = {}; // the sheets had only the first T + 1 teams run
};

// What the search's offers say it would have found with only the first
// 1, 2, ... teams of chains: the stages of no team as they were.
void AddTeams(SearchLog& log, int classic, Totals& t) {
    const std::vector<SearchLog::Offer> offers = log.takeOffers();
    for (int teams = 1; teams <= MostTeams; ++teams) {
        int best = classic;
        for (const SearchLog::Offer& offer : offers)
            if (offer.team < teams)
                best = std::min(best, offer.sheets);
        t.withTeams[teams - 1] += best;
    }
}

double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024;
}

// What each stage saved and cost, over all files.
void PrintStages(const SearchLog& log) {
    std::printf("\n%-24s %6s %6s %6s %9s %14s\n", "stage", "runs", "saved", "better", "cpu s",
                "budget units");
    for (const SearchLog::Stage& stage : log.stages())
        std::printf("%-24s %6d %6d %6d %9.1f %14lld\n", stage.name.c_str(), stage.runs, stage.saved,
                    stage.improvements, stage.cpuSeconds, static_cast<long long>(stage.budget));
}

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

// The stages that saved master plates on one file, and the CPU seconds of
// the slowest stage, from the log's totals before and after it: where a
// slow file's time went and whether it paid.
std::string StagesOfFile(const std::vector<SearchLog::Stage>& before,
                         const std::vector<SearchLog::Stage>& after) {
    std::string text;
    double most = 0;
    std::string slowest;
    for (std::size_t k = 0; k < after.size(); ++k) {
        const SearchLog::Stage& was = k < before.size() ? before[k] : SearchLog::Stage{};
        const int saved = after[k].saved - was.saved;
        if (saved > 0 && k > 0)
            text += " " + after[k].name + " -" + std::to_string(saved) + ";";
        if (after[k].cpuSeconds - was.cpuSeconds > most) {
            most = after[k].cpuSeconds - was.cpuSeconds;
            slowest = after[k].name;
        }
    }
    char cost[64];
    std::snprintf(cost, sizeof cost, " (%.1f s cpu in %s)", most, slowest.c_str());
    return most >= 1 ? text + cost : text;
}

void Report(const std::filesystem::path& file, const FewestSheetsOptions& options, int stages,
            Totals& t) {
    options.log->takeOffers();
    const std::vector<SearchLog::Stage> stagesBefore = options.log->stages();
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
    AddTeams(*options.log, classic->SheetCount, t);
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
    std::printf("%s%s", fault ? (" " + *fault).c_str() : "",
                StagesOfFile(stagesBefore, options.log->stages()).c_str());
    if (PeakMegabytes() > t.peak + 1) { // the file that set the program's peak so far
        t.peak = PeakMegabytes();
        std::printf(" peak %.0f MB", t.peak);
    }
    std::printf("\n");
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
    if (problem.pieceCount() == 100) {
        t.hundreds += 1;
        t.hundredSeconds += seconds;
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "Usage: korvan_sheets_report DIR [--effort N] [--threads N] "
                             "[--one-thread] [--stages K] [--every N]\n");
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
        else if (arg == "--threads" && k + 1 < argc)
            options.threadCount = std::max(1, std::stoi(argv[++k]));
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
    SearchLog log;
    options.log = &log;
    const double cpuStart = CpuSeconds();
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
    std::printf("mean %.3f s a file, %.3f s a 100-piece file (%ld), most %.3f s; CPU %.1f s; "
                "peak %.0f MB\n",
                t.files ? t.seconds / double(t.files) : 0.0,
                t.hundreds ? t.hundredSeconds / double(t.hundreds) : 0.0, t.hundreds, t.slowest,
                CpuSeconds() - cpuStart, PeakMegabytes());
    PrintStages(log);
    std::printf("\nteams of chains:");
    for (int teams = 1; teams <= MostTeams; ++teams)
        std::printf(" %d: %ld", teams, t.withTeams[teams - 1]);
    std::printf(" (the search's sheets had only that many run)\n");
    return t.worse == 0 && t.invalid == 0 ? 0 : 1;
}
