#include "ExactSearch.h"

#include "GuillotineFit.h"
#include "SheetPieces.h"

#include <algorithm>
#include <cstdint>
#include <map>

namespace korvan {

namespace {

// Nodes between two moves of the bar and looks at the user's cancel.
constexpr long CancelEvery = 1024;

class Assignment {
public:
    Assignment(const SheetProblem& problem, int sheets, const ExactBudget& budget,
               ProgressSink* progress)
        : problem_(problem), sheets_(sheets), budget_(budget), progress_(progress),
          contents_(static_cast<std::size_t>(sheets), PieceCounts(problem.types.size(), 0)),
          room_(static_cast<std::size_t>(sheets), problem.sheetArea()) {
        for (std::size_t t = 0; t < problem.types.size(); ++t)
            for (int k = 0; k < problem.types[t].count; ++k)
                pieces_.push_back(static_cast<int>(t));
        std::stable_sort(pieces_.begin(), pieces_.end(),
                         [&](int a, int b) { return areaOf(a) > areaOf(b); });
        sheetOf_.assign(pieces_.size(), 0);
    }

    ExactResult run() {
        ExactResult result;
        const auto pieces = static_cast<long>(pieces_.size());
        if (sheets_ < 1 || (pieces + sheets_ - 1) / sheets_ > budget_.mostPieces)
            return result; // some sheet would hold more pieces than a fit looks at
        // The sheets' room less what is placed is always the pieces' area
        // less what is placed: one look at the start answers for every node.
        std::int64_t area = 0;
        for (const int t : pieces_)
            area += areaOf(t);
        if (area > std::int64_t{sheets_} * problem_.sheetArea()) {
            result.verdict = ExactVerdict::Impossible;
            return result;
        }
        if (progress_)
            progress_->setMax(static_cast<float>(budget_.nodes));
        const int placed = place(0, 0);
        if (progress_) // done, either way: a full bar
            progress_->setValue(static_cast<int>(budget_.nodes));
        result.nodes = nodes_;
        result.fits = fitsTried_;
        if (placed == 1) {
            result.verdict = ExactVerdict::Possible;
            result.sheets = layout();
        } else if (placed == 0 && !capped_) {
            result.verdict = ExactVerdict::Impossible;
        }
        return result;
    }

private:
    std::int64_t areaOf(int t) const {
        const PieceType& type = problem_.types[static_cast<std::size_t>(t)];
        return std::int64_t{type.width} * type.height;
    }

    // What one fit of `content` counts against the budget's fits.
    long weightOf(const PieceCounts& content) const {
        if (budget_.fitsWeighedAbove <= 0)
            return 1;
        long weight = 1;
        for (int n = CountOf(content); n > budget_.fitsWeighedAbove; --n)
            weight *= 3;
        return weight;
    }

    bool fits(const PieceCounts& content) {
        const auto known = fits_.find(content);
        if (known != fits_.end())
            return known->second;
        // A fit may take long: a cancel is seen before each new one too.
        if (fitsTried_ >= budget_.fits || Cancelled(progress_)) {
            nodes_ = budget_.nodes; // out of fits, or cancelled: undecided
            capped_ = true;
            return false;
        }
        fitsTried_ += weightOf(content);
        const FitAnswer answer = FitExactly(problem_, content, budget_.mostPieces).answer;
        capped_ = capped_ || answer == FitAnswer::TooMany;
        return fits_[content] = answer == FitAnswer::Fits;
    }

    // 1: every piece from `i` on placed; 0: no way; -1: out of nodes.
    int place(std::size_t i, int used) {
        if (++nodes_ > budget_.nodes)
            return -1;
        if (nodes_ % CancelEvery == 0 && progress_) {
            progress_->setValue(static_cast<int>(nodes_));
            if (progress_->cancelled()) {
                capped_ = true;
                nodes_ = budget_.nodes;
                return -1;
            }
        }
        if (i == pieces_.size())
            return 1;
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
                result = place(i + 1, std::max(used, s + 1));
                room_[k] += areaOf(t);
            }
            if (result == 1)
                return 1; // the contents stay: they are the layout
            --contents_[k][static_cast<std::size_t>(t)];
            if (result != 0)
                return result;
        }
        return 0;
    }

    // The sheets of the assignment found, each arranged by its exact fit.
    std::vector<SheetContent> layout() const {
        std::vector<SheetContent> sheets;
        for (const PieceCounts& content : contents_) {
            GuillotineFit fit = FitExactly(problem_, content, budget_.mostPieces);
            if (!fit.sheet.pieces.empty())
                sheets.push_back(std::move(fit.sheet));
        }
        return sheets;
    }

    const SheetProblem& problem_;
    int sheets_;
    ExactBudget budget_;
    ProgressSink* progress_;
    long nodes_ = 0;
    long fitsTried_ = 0;
    bool capped_ = false;
    std::vector<int> pieces_; // types, largest first
    std::vector<int> sheetOf_;
    std::vector<PieceCounts> contents_;
    std::vector<std::int64_t> room_;
    std::map<PieceCounts, bool> fits_;
};

} // namespace

bool SuitsExactSearch(const SheetProblem& problem) {
    constexpr int MostPieces = 40;
    return problem.pieceCount() <= MostPieces && !problem.style.staged();
}

ExactResult SearchExactly(const SheetProblem& problem, int sheets, const ExactBudget& budget,
                          ProgressSink* progress) {
    return Assignment(problem, sheets, budget, progress).run();
}

} // namespace korvan
