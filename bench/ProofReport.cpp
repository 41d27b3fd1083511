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
#include "GuillotineFit.h"
#include "LayoutFiles.h"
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

enum class Verdict { Impossible, Possible, Undecided };

// Whether every piece of `problem` goes onto `sheets` master plates.
class Assignment {
public:
    Assignment(const SheetProblem& problem, int sheets, long nodes, long fits, int mostPieces)
        : problem_(problem), sheets_(sheets), limit_(nodes), fitsLimit_(fits),
          mostPieces_(mostPieces),
          contents_(static_cast<std::size_t>(sheets), PieceCounts(problem.types.size(), 0)),
          room_(static_cast<std::size_t>(sheets), problem.sheetArea()) {
        for (std::size_t t = 0; t < problem.types.size(); ++t)
            for (int k = 0; k < problem.types[t].count; ++k)
                pieces_.push_back(static_cast<int>(t));
        std::stable_sort(pieces_.begin(), pieces_.end(),
                         [&](int a, int b) { return areaOf(a) > areaOf(b); });
        sheetOf_.assign(pieces_.size(), 0);
    }

    Verdict run() {
        // Some master plate would hold more pieces than the exact fit looks at.
        const auto pieces = static_cast<long>(pieces_.size());
        if ((pieces + sheets_ - 1) / sheets_ > mostPieces_)
            return Verdict::Undecided;
        std::int64_t area = 0;
        for (const int t : pieces_)
            area += areaOf(t);
        const int placed = place(0, area, 0);
        if (placed == 1)
            return Verdict::Possible;
        return placed == 0 && !capped_ ? Verdict::Impossible : Verdict::Undecided;
    }
    long nodes() const { return nodes_; }
    long fitsTried() const { return fitsTried_; }

private:
    std::int64_t areaOf(int t) const {
        const PieceType& type = problem_.types[static_cast<std::size_t>(t)];
        return std::int64_t{type.width} * type.height;
    }

    bool fits(const PieceCounts& content) {
        const auto known = fits_.find(content);
        if (known != fits_.end())
            return known->second;
        if (fitsTried_ == fitsLimit_) {
            nodes_ = limit_; // out of fits: undecided
            capped_ = true;
            return false;
        }
        ++fitsTried_;
        const std::optional<bool> fit = bench::FitsOneSheet(problem_, content, mostPieces_);
        capped_ = capped_ || !fit;
        return fits_[content] = fit.value_or(false);
    }

    // 1: every piece from `i` on placed; 0: no way; -1: out of nodes.
    int place(std::size_t i, std::int64_t left, int used) {
        if (++nodes_ > limit_)
            return -1;
        if (i == pieces_.size())
            return 1;
        std::int64_t room = 0;
        for (const std::int64_t r : room_)
            room += r;
        if (left > room)
            return 0;
        const int t = pieces_[i];
        const int first = i > 0 && pieces_[i - 1] == t ? sheetOf_[i - 1] : 0;
        for (int s = first; s < sheets_ && s <= used; ++s) {
            const auto k = static_cast<std::size_t>(s);
            if (room_[k] < areaOf(t))
                continue;
            ++contents_[k][static_cast<std::size_t>(t)];
            int result = 0;
            if (fits(contents_[k])) {
                room_[k] -= areaOf(t);
                sheetOf_[i] = s;
                result = place(i + 1, left - areaOf(t), std::max(used, s + 1));
                room_[k] += areaOf(t);
            }
            --contents_[k][static_cast<std::size_t>(t)];
            if (result != 0)
                return result;
        }
        return 0;
    }

    const SheetProblem& problem_;
    int sheets_;
    long limit_;
    long fitsLimit_;
    int mostPieces_;
    long nodes_ = 0;
    long fitsTried_ = 0;
    bool capped_ = false;
    std::vector<int> pieces_; // types, largest first
    std::vector<int> sheetOf_;
    std::vector<PieceCounts> contents_;
    std::vector<std::int64_t> room_;
    std::map<PieceCounts, bool> fits_;
};

const char* NameOf(Verdict v) {
    switch (v) {
    case Verdict::Impossible:
        return "impossible";
    case Verdict::Possible:
        return "possible";
    case Verdict::Undecided:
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
    long nodes = 1'000'000;
    long fits = 60'000;
    int mostPieces = 10;
    std::size_t every = 1;
    for (int k = 2; k + 1 < argc; k += 2) {
        const std::string arg = argv[k];
        if (arg == "--nodes")
            nodes = std::stol(argv[k + 1]);
        else if (arg == "--fits")
            fits = std::stol(argv[k + 1]);
        else if (arg == "--most-pieces")
            mostPieces = std::clamp(std::stoi(argv[k + 1]), 1, 16);
        else if (arg == "--every")
            every = std::max(1, std::stoi(argv[k + 1]));
    }
    const std::vector<std::filesystem::path> files = bench::LayoutFiles(argv[1]);
    std::printf("%-28s %7s %7s %-11s %9s %7s\n", "file", "fewest", "lower", "one fewer", "nodes",
                "fits");
    std::map<Verdict, int> totals;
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
        Assignment fewer(problem, layout->SheetCount - 1, nodes, fits, mostPieces);
        const Verdict verdict = fewer.run();
        ++totals[verdict];
        std::printf("%-28s %7d %7d %-11s %9ld %7ld\n", files[f].filename().c_str(),
                    layout->SheetCount, lower, NameOf(verdict), fewer.nodes(), fewer.fitsTried());
        std::fflush(stdout);
    }
    std::printf("above the lower bound: %d impossible with one master plate fewer, %d possible, "
                "%d undecided\n",
                totals[Verdict::Impossible], totals[Verdict::Possible], totals[Verdict::Undecided]);
    return 0;
}
