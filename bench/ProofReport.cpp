// korvan_proof_report: for every layout file of a folder whose fewest-sheets
// layout needs more master plates than the lower bound, an exhaustive search
// of whether one master plate fewer can hold every piece. Each piece, largest
// first, goes to each master plate in turn where the pieces so far still fit
// by guillotine cuts (GuillotineFit); a master plate never comes before an
// empty one, nor a piece before an equal piece's master plate. The verdict:
//   impossible  no layout has fewer master plates: the search's is the fewest
//   possible    one has: the search missed it
//   undecided   the search ran out of nodes (N, a million by default) or of
//               exact fits (F, 60000: each takes up to a millisecond or so
//               with 10 pieces), or some master plate would hold more pieces
//               than the exact fit looks at (P, 10)
//
//   korvan_proof_report DIR [--nodes N] [--fits F] [--most-pieces P] [--every N]
#include "LayoutFiles.h"
#include "engine/fewest/ExactSearch.h"
#include "engine/fewest/FewestSheets.h"
#include "engine/fewest/SheetBounds.h"
#include "files/LayoutFile.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

using namespace korvan;

namespace {

const char* NameOf(ExactVerdict v) {
    switch (v) {
    case ExactVerdict::Impossible:
        return "impossible";
    case ExactVerdict::Possible:
        return "possible";
    case ExactVerdict::Undecided:
        break;
    }
    return "undecided";
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr,
                     "Usage: korvan_proof_report DIR [--nodes N] [--fits F] [--most-pieces P] "
                     "[--every N]\n");
        return 2;
    }
    ExactBudget budget;
    std::size_t every = 1;
    for (int k = 2; k + 1 < argc; k += 2) {
        const std::string arg = argv[k];
        if (arg == "--nodes")
            budget.nodes = std::stol(argv[k + 1]);
        else if (arg == "--fits")
            budget.fits = std::stol(argv[k + 1]);
        else if (arg == "--most-pieces")
            budget.mostPieces = std::clamp(std::stoi(argv[k + 1]), 1, 16);
        else if (arg == "--every")
            every = std::max(1, std::stoi(argv[k + 1]));
    }
    const std::vector<std::filesystem::path> files = bench::LayoutFiles(argv[1]);
    std::printf("%-28s %7s %7s %-11s %9s %7s\n", "file", "fewest", "lower", "one fewer", "nodes",
                "fits");
    std::map<ExactVerdict, int> totals;
    for (std::size_t f = 0; f < files.size(); f += every) {
        LayoutData data;
        if (OpenFile(files[f], data)) {
            std::printf("%-28s cannot be loaded\n", files[f].filename().c_str());
            continue;
        }
        const ProcessInput input{data.plates, data.MasterHeight, data.MasterWidth,
                                 data.CutThickness, data.rotatable};
        auto layout = std::make_unique<Layout>();
        if (ProcessFewestSheets(input, *layout, {}).status != ProcessStatus::Complete) {
            std::printf("%-28s not processed\n", files[f].filename().c_str());
            continue;
        }
        const SheetProblem problem =
            MakeSheetProblem(data.plates, layout->masterHeight, layout->masterWidth, layout->kerf,
                             layout->rotatable);
        const int lower = LowerBound(problem);
        if (layout->SheetCount <= lower)
            continue;
        const ExactResult fewer = SearchExactly(problem, layout->SheetCount - 1, budget);
        const ExactVerdict verdict = fewer.verdict;
        ++totals[verdict];
        std::printf("%-28s %7d %7d %-11s %9ld %7ld\n", files[f].filename().c_str(),
                    layout->SheetCount, lower, NameOf(verdict), fewer.nodes, fewer.fits);
        std::fflush(stdout);
    }
    std::printf("above the lower bound: %d impossible with one master plate fewer, %d possible, "
                "%d undecided\n",
                totals[ExactVerdict::Impossible], totals[ExactVerdict::Possible],
                totals[ExactVerdict::Undecided]);
    return 0;
}
