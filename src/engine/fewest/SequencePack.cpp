#include "SequencePack.h"

#include "GuillotineSheet.h"
#include "SearchRandom.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cassert>
#include <limits>
#include <memory>
#include <thread>

namespace korvan {

namespace {

// The tuned values of the sequence search, judged by the totals of
// korvan_sheets_report on the generated instance sets and the published ones.

// 200 steps of history: a worse sequence may cross a plateau of equal leftover.
constexpr int LateAcceptance = 200;
// 12 pieces a sheet: on the instance sets this search placed no list with
// fewer pieces a sheet on one sheet fewer than the sheet-by-sheet search.
constexpr int LeastPiecesPerSheet = 12;
// 400 pieces: one sequence then costs about a tenth of a millisecond.
constexpr int MostPieces = 400;
// The recipes in the order they are tried. Without stages: best short side
// fit packs densest, the others reach layouts it misses.
constexpr SequenceRecipe PlainRecipes[] = {
    {RectChoice::BestShortSideFit, SplitRule::ShorterLeftoverAxis},
    {RectChoice::BestAreaFit, SplitRule::MinimiseArea},
    {RectChoice::BestLongSideFit, SplitRule::ShorterLeftoverAxis},
    {RectChoice::BestShortSideFit, SplitRule::MinimiseArea},
};
// With stages, cuts that keep the larger remainder whole pay: of all 24
// pairings of fit and split, these placed the published instances' densest
// lists on the fewest sheets in at most three stages, where the plain
// recipes found none.
constexpr SequenceRecipe StagedRecipes[] = {
    {RectChoice::BestAreaFit, SplitRule::MaximiseArea},
    {RectChoice::BestShortSideFit, SplitRule::LongerAxis},
    {RectChoice::BestShortSideFit, SplitRule::LongerLeftoverAxis},
    {RectChoice::BestShortSideFit, SplitRule::MaximiseArea},
};
// "sequence" in ASCII; recipe r starts from Seed + r.
constexpr std::uint64_t Seed = 0x73657175656E6365ULL;

const SequenceRecipe* RecipesFor(const SheetProblem& problem) {
    return problem.style.staged() ? StagedRecipes : PlainRecipes;
}

std::int64_t AreaOfType(const PieceType& t) {
    return std::int64_t{t.width} * t.height;
}

// Places a piece sequence onto a fixed number of open sheets.
class SequencePlacer {
public:
    SequencePlacer(const SheetProblem& problem, int sheets, SequenceRecipe recipe)
        : problem_(problem), recipe_(recipe), empty_(EmptySheet(problem)),
          sheets_(static_cast<std::size_t>(sheets), empty_) {}

    // The area of the pieces of `order` (type per piece) that fit nowhere;
    // with `contents`, the sheets as filled. Stops once that area passes
    // `limit`, returning what it is by then.
    std::int64_t place(const std::vector<int>& order, std::vector<SheetContent>* contents,
                       std::int64_t limit = std::numeric_limits<std::int64_t>::max()) {
        std::fill(sheets_.begin(), sheets_.end(), empty_);
        if (contents)
            contents->assign(sheets_.size(), SheetContent{});
        std::int64_t left = 0;
        for (const int t : order) {
            const PieceType& type = problem_.types[static_cast<std::size_t>(t)];
            const Spot spot = bestSpot(type);
            if (spot.sheet < 0) {
                left += AreaOfType(type);
                if (left > limit)
                    return left;
                continue;
            }
            GuillotineSheet& sheet = sheets_[static_cast<std::size_t>(spot.sheet)];
            if (contents) {
                const GridRect& r = sheet.freeRects()[spot.rect];
                SheetContent& c = (*contents)[static_cast<std::size_t>(spot.sheet)];
                c.pieces.push_back({t, r.x, r.y, spot.turned});
                c.coveredArea += AreaOfType(type);
            }
            sheet.place(spot.rect, spot.turned ? type.height : type.width,
                        spot.turned ? type.width : type.height, recipe_.split);
        }
        if (contents)
            keepFree(*contents);
        return left;
    }

private:
    struct Spot {
        int sheet = -1;
        std::size_t rect = 0;
        bool turned = false;
    };

    // A sheet whose free rectangles go once smaller than every piece.
    static GuillotineSheet EmptySheet(const SheetProblem& problem) {
        int least = problem.sheetWidth + problem.sheetHeight;
        int leastWidth = least, leastHeight = least;
        for (const PieceType& t : problem.types) {
            least = std::min({least, t.width, t.height});
            leastWidth = std::min(leastWidth, t.width);
            leastHeight = std::min(leastHeight, t.height);
        }
        const bool turns = problem.rotatable;
        return GuillotineSheet(problem.sheetWidth, problem.sheetHeight, turns ? least : leastWidth,
                               turns ? least : leastHeight, problem.style);
    }

    // The free rectangle of all sheets where `type` fits best; ties go to the
    // earlier sheet and rectangle.
    Spot bestSpot(const PieceType& type) const {
        switch (recipe_.fit) {
        case RectChoice::BestShortSideFit:
            return bestSpotBy<RectChoice::BestShortSideFit>(type);
        case RectChoice::BestAreaFit:
            return bestSpotBy<RectChoice::BestAreaFit>(type);
        case RectChoice::BestLongSideFit:
            return bestSpotBy<RectChoice::BestLongSideFit>(type);
        case RectChoice::TopLeft:
            break;
        }
        return bestSpotBy<RectChoice::TopLeft>(type);
    }

    // The free rectangle of all sheets where `type` fits best by rule C, in
    // its better way (upright unless turned scores strictly better); ties go
    // to the earlier sheet and rectangle. Written out for each rule, since
    // this loop is where the search spends its time.
    template <RectChoice C> Spot bestSpotBy(const PieceType& type) const {
        const int w = type.width;
        const int h = type.height;
        const bool turns = problem_.rotatable && !type.fixed && w != h;
        Spot best;
        FitScore bestScore{};
        for (std::size_t s = 0; s < sheets_.size(); ++s) {
            const std::vector<GridRect>& rects = sheets_[s].freeRects();
            for (std::size_t k = 0; k < rects.size(); ++k) {
                const GridRect& r = rects[k];
                const bool upright = w <= r.xSize && h <= r.ySize;
                const bool turned = turns && h <= r.xSize && w <= r.ySize;
                if (!upright && !turned)
                    continue;
                auto score = upright ? ScoreBy<C>(r, w, h) : ScoreBy<C>(r, h, w);
                bool turn = !upright;
                if (upright && turned) {
                    const auto other = ScoreBy<C>(r, h, w);
                    if (other < score) {
                        score = other;
                        turn = true;
                    }
                }
                if (best.sheet < 0 || score < bestScore) {
                    best = {static_cast<int>(s), k, turn};
                    bestScore = score;
                }
            }
        }
        return best;
    }

    // What is left free on each sheet, so that pieces may still be added.
    void keepFree(std::vector<SheetContent>& contents) {
        for (std::size_t s = 0; s < sheets_.size(); ++s) {
            contents[s].firstCut = sheets_[s].firstCut();
            contents[s].free = sheets_[s].takeFreeRects();
            contents[s].freeStages = sheets_[s].takeStages();
        }
    }

    const SheetProblem& problem_;
    SequenceRecipe recipe_;
    GuillotineSheet empty_;
    std::vector<GuillotineSheet> sheets_;
};

// Every piece, one entry per piece, the largest area first.
std::vector<int> LargestFirst(const SheetProblem& problem) {
    std::vector<int> order;
    for (std::size_t t = 0; t < problem.types.size(); ++t)
        order.insert(order.end(), static_cast<std::size_t>(problem.types[t].count),
                     static_cast<int>(t));
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return AreaOfType(problem.types[static_cast<std::size_t>(a)]) >
               AreaOfType(problem.types[static_cast<std::size_t>(b)]);
    });
    return order;
}

// A neighbour of `order`: two pieces swapped, one moved, or a stretch reversed.
void Move(std::vector<int>& order, SearchRandom& random) {
    const int n = static_cast<int>(order.size());
    auto a = static_cast<std::size_t>(random.below(n));
    auto b = static_cast<std::size_t>(random.below(n));
    switch (random.below(3)) {
    case 0:
        std::swap(order[a], order[b]);
        break;
    case 1: {
        const int piece = order[a];
        order.erase(order.begin() + static_cast<std::ptrdiff_t>(a));
        order.insert(order.begin() + static_cast<std::ptrdiff_t>(b), piece);
        break;
    }
    default:
        if (a > b)
            std::swap(a, b);
        std::reverse(order.begin() + static_cast<std::ptrdiff_t>(a),
                     order.begin() + static_cast<std::ptrdiff_t>(b) + 1);
    }
}

// One recipe's late-acceptance search, resumable: it runs to a given step
// and may later be taken on from there, along the same path as one run.
class SequenceSearch {
public:
    SequenceSearch(const SheetProblem& problem, int sheets, std::size_t recipe)
        : placer_(problem, sheets, RecipesFor(problem)[recipe]), random_(Seed + recipe),
          order_(LargestFirst(problem)), cost_(placer_.place(order_, nullptr)) {
        history_.fill(cost_);
    }

    // The area the search's current sequence leaves over; 0 once every piece is placed.
    std::int64_t cost() const { return cost_; }
    const std::vector<int>& order() const { return order_; }
    const SequencePlacer& placer() const { return placer_; }

    // Searches on until every piece is placed or `until` steps were taken in
    // all; gives up early (false) once `giveUp` says so or the user cancels.
    template <typename GiveUp>
    bool run(std::int64_t until, GiveUp giveUp, const ProgressSink* progress,
             ProgressSink* report) {
        if (report)
            report->setMax(static_cast<float>(until));
        for (; cost_ > 0 && step_ < until; ++step_) {
            if (step_ % 256 == 0) {
                if (giveUp() || Cancelled(progress))
                    return false;
                if (report)
                    report->setValue(static_cast<int>(step_));
            }
            next_ = order_;
            Move(next_, random_);
            std::int64_t& late = history_[static_cast<std::size_t>(step_ % LateAcceptance)];
            const std::int64_t c = placer_.place(next_, nullptr, std::max(cost_, late));
            if (c <= cost_ || c <= late) {
                std::swap(order_, next_);
                cost_ = c;
            }
            late = std::min(late, cost_);
        }
        if (report) // done, either way: a full bar
            report->setValue(static_cast<int>(until));
        return true;
    }

private:
    SequencePlacer placer_;
    SearchRandom random_;
    std::vector<int> order_;
    std::vector<int> next_;
    std::int64_t cost_;
    std::int64_t step_ = 0;
    std::array<std::int64_t, LateAcceptance> history_;
};

// The least leftover of any recipe's search.
template <typename Searches> std::int64_t NearestLeftover(const Searches& searches) {
    std::int64_t least = std::numeric_limits<std::int64_t>::max();
    for (const auto& search : searches)
        if (search)
            least = std::min(least, search->cost());
    return least;
}

// The searches that go on where they came near: the first recipe's, which
// packs densest and placed every list the longer search placed on the
// instance sets, and of the others the nearest one's (the earlier on a tie).
// Two, so that two cores take them at once: all four took twice as long
// there and placed no list more.
template <typename Searches> std::vector<std::size_t> NearRecipes(const Searches& searches) {
    std::size_t nearest = 1;
    for (std::size_t r = 2; r < searches.size(); ++r)
        if (searches[r]->cost() < searches[nearest]->cost())
            nearest = r;
    return {0, nearest};
}

// The area that every layout of the problem on `sheets` sheets leaves empty.
std::int64_t Waste(const SheetProblem& problem, int sheets) {
    return std::int64_t{sheets} * problem.sheetArea() - problem.pieceArea();
}

} // namespace

bool SuitsSequencePack(const SheetProblem& problem, int sheets) {
    const int pieces = problem.pieceCount();
    return sheets >= 1 && pieces <= MostPieces && pieces >= LeastPiecesPerSheet * sheets;
}

std::optional<std::vector<SheetContent>> PackInSheets(const SheetProblem& problem, int sheets,
                                                      const SequenceBudget& budget,
                                                      const ThreadPool& threads,
                                                      ProgressSink* progress) {
    if (sheets < 1 || problem.pieceCount() == 0)
        return std::nullopt;
    constexpr std::size_t Count = std::size(PlainRecipes);
    static_assert(Count == SequenceRecipes);
    static_assert(std::size(StagedRecipes) == Count);
    std::array<std::unique_ptr<SequenceSearch>, Count> searches;
    // The first recipe of the list that found its sequence so far: a later
    // one gives up, since that one is taken whatever it finds.
    std::atomic<std::size_t> first{Count};
    // The recipes' searches taken on to `until` steps, one work unit each.
    // The calling thread's searches move the progress bar; all of them watch
    // for the user's cancel.
    const std::thread::id caller = std::this_thread::get_id();
    auto runAll = [&](std::int64_t until, const std::vector<std::size_t>& recipes) {
        threads.run(static_cast<int>(recipes.size()), [&](int unit) {
            const std::size_t r = recipes[static_cast<std::size_t>(unit)];
            auto giveUp = [&first, r] { return first.load() < r; };
            if (!searches[r])
                searches[r] = std::make_unique<SequenceSearch>(problem, sheets, r);
            ProgressSink* report = std::this_thread::get_id() == caller ? progress : nullptr;
            if (searches[r]->run(until, giveUp, progress, report) && searches[r]->cost() == 0)
                for (std::size_t f = first.load(); r < f && !first.compare_exchange_weak(f, r);) {
                }
        });
    };
    runAll(budget.steps, {0, 1, 2, 3});
    // Where some recipe already leaves over no more than the waste that
    // every layout on these sheets has, the pieces are near a layout, and the
    // searches go on for longer (NearRecipes).
    if (first.load() == Count && budget.nearSteps > budget.steps && !Cancelled(progress) &&
        NearestLeftover(searches) <= Waste(problem, sheets))
        runAll(budget.nearSteps, NearRecipes(searches));
    if (first.load() == Count)
        return std::nullopt;
    const SequenceSearch& search = *searches[first.load()];
    SequencePlacer placer = search.placer();
    std::vector<SheetContent> contents;
    // The sequence placed every piece in the search; placed again it must.
    if (placer.place(search.order(), &contents) != 0) {
        assert(!"the sequence search's sequence left pieces over when placed again");
        return std::nullopt;
    }
    std::erase_if(contents, [](const SheetContent& s) { return s.pieces.empty(); });
    return contents;
}

} // namespace korvan
