#include "SheetSearch.h"

#include "ExactSearch.h"
#include "ParallelTasks.h"
#include "PatternCover.h"
#include "PatternPool.h"
#include "PieceOrders.h"
#include "SearchRandom.h"
#include "SequencePack.h"
#include "SheetBounds.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

namespace korvan {

namespace {

// The tuned values of the search, one line each on why it has its value. A
// change to one is judged by the totals of korvan_sheets_report on the
// generated instance sets (docs/engine.md) and must not raise them.

// Up to 3 sheets: enough to move pieces between sheets, few enough to refill well.
constexpr int MaxRefilled = 3;
// The better of 2 fills: a second try pays, each further one costs a whole fill.
constexpr int FillTries = 2;
// 10 %: the pool's pieces get an emptied sheet first now and then, the rest stay largest first.
constexpr int PoolFirstPercent = 10;
// 50 steps: a worse pool may cross a short ridge, yet the pool shrinks over the run.
constexpr int LateAcceptance = 50;
// The plain order, then sizes within 5 %, within 20 % and almost any two changing places.
constexpr double Noise[] = {0.0, 0.05, 0.2, 0.5};
// 7 teams of 2 chains each, and a cover of each team's fills: one chain a
// core on this 15-core machine. A cover of all chains' fills at once does
// worse than one per team, since its branch and bound then stops early more
// often; a team's own cover is the one a single team of two had before.
// 14 teams found no more than 7 on the published instances.
constexpr int Teams = 7;
constexpr int ChainsPerTeam = 2;
constexpr int Chains = Teams * ChainsPerTeam;
// Beyond 100 pieces one team: the instance sets the teams were measured on
// have up to 100 pieces, while each chain keeps up to 10000 fills for its
// cover: on a 200-piece job 7 teams held 252 MB at once, one team 39 MB.
constexpr int OneTeamBeyond = 100;
// 10000 fills a chain: enough for the cover to combine, few enough to solve quickly.
constexpr std::size_t PoolPerChain = 10000;
// The cover on layouts of up to 100 sheets: there one sheet is worth an integer
// programme; on more, its relaxation and pricing grow with the job (a
// 10000-piece job on 885 sheets took 15 s, without a sheet saved).
constexpr int CoverMostSheets = 100;
// "Korvan" in ASCII: any fixed seed keeps runs repeatable; chain c starts from Seed + c.
constexpr std::uint64_t Seed = 0x4B6F7276616E00ULL;
// Where a team's cover finds no layout with fewer sheets, the fills its
// relaxation uses at least half, then at least 0.3, are kept and the rest is
// searched on the sheets left (SearchTheRest), each of the 7 x 2 searches
// from a seed of its own. The second rounding keeps more fills and leaves a
// smaller rest.
constexpr double RestRoundings[] = {0.5, 0.3};
// Each search of the rest does twice a chain's work: on the published
// instances that saved one master plate more than once a chain's work, and
// four times saved no more.
constexpr std::int64_t RestWork = 2;
constexpr std::uint64_t RestSeed = Seed + 0x100;

// Lists of up to 40 pieces whose layout stays above the lower bound get an
// exhaustive search for one sheet fewer, at the default effort within 200000
// nodes and 10000 exact fits: on the published instances that found the one
// layout a million nodes found among the lists of 20 to 60 pieces, and took
// 0.7 s a list on average where it found none. Stages bind no exact fit:
// staged problems go without.
constexpr int ExactMostPieces = 40;
// A rest of up to 40 pieces that the chain leaves above its sheets gets one
// too, at the default effort within 20000 nodes and 1000 fits: the rests it
// placed on the instance sets took up to 10008 nodes and 832 fits; 50000
// nodes and 2500 fits found no more at twice the time on lists of class X,
// and 200000 nodes no more.
//
// Both budgets grow with the effort, as the sequence search's steps do, so
// that effort 1 stays quick: a sixth of them there.
ExactBudget WholeListBudget(int effort) {
    return {200'000L * effort / DefaultEffort, 10'000L * effort / DefaultEffort, 10};
}
ExactBudget RestBudget(int effort) {
    return {20'000L * effort / DefaultEffort, 1'000L * effort / DefaultEffort, 10};
}

bool SuitsExactSearch(const SheetProblem& problem) {
    return problem.pieceCount() <= ExactMostPieces && !problem.style.staged();
}

// The work of one chain, counted in pieces offered to sheet fills, and
// growing with the effort as 1, 3, 6, 10, ... so that effort 1 is quick.
std::int64_t Work(int effort, int pieces) {
    // 750 offers per piece: the work grows with the problem, as one fill's does.
    constexpr std::int64_t PerPiece = 750;
    // At least 1000: a handful of pieces still gets a real search.
    constexpr std::int64_t Least = 1000;
    // At most 75000: ten thousand pieces stay within seconds.
    constexpr std::int64_t Most = 75000;
    const std::int64_t unit = std::clamp(PerPiece * pieces, Least, Most);
    return unit * effort * (effort + 1) / 2;
}

// The sequences each recipe of the sequence search tries: 50000 per effort
// level (300000 at the default) for up to 100 pieces, where the layouts it
// found on the instance sets took from 30000 to 250000 (150000 found three of
// the five on the published instances, 300000 all five). One sequence costs
// about the square of the pieces, so beyond 100 pieces the count falls with
// that square: a dense job of 400 pieces that stays above the lower bound
// took 42 s with the full count.
//
// Where the searches came near a layout, lists of up to 100 pieces get ten
// times the count at the default effort (3 million sequences): the lists
// that then found their layout on the instance sets took from 0.8 to 2.7
// million. The factor grows with the effort, so that effort 1 stays quick
// (a sixth of it there); beyond 100 pieces no longer search, since one
// sequence costs the square of the pieces.
SequenceBudget SequenceBudgetOf(int effort, int pieces) {
    const std::int64_t steps = std::int64_t{50000} * effort;
    constexpr std::int64_t Full = 100; // pieces that get the full count
    if (pieces > Full) {
        const std::int64_t fewer =
            std::max<std::int64_t>(1000, steps * Full * Full / (std::int64_t{pieces} * pieces));
        return {fewer, fewer};
    }
    constexpr std::int64_t Near = 10; // times the count at the default effort
    return {steps, std::max(steps, steps * Near * effort / DefaultEffort)};
}

// What a sheet must cover at least to be one of a layout with fewer than
// `sheets` sheets: on s - 1 sheets the waste adds up to (s - 1) A - pieces'
// area at most, so no sheet covers less than the pieces' area - (s - 2) A.
std::int64_t LeastCoveredForFewer(const SheetProblem& problem, int sheets) {
    return problem.pieceArea() - std::int64_t{sheets - 2} * problem.sheetArea();
}

void AddPieces(const SheetContent& sheet, PieceCounts& counts) {
    for (const PlacedPiece& p : sheet.pieces)
        ++counts[static_cast<std::size_t>(p.type)];
}

std::int64_t PoolArea(const SheetProblem& problem, const PieceCounts& counts) {
    std::int64_t area = 0;
    for (std::size_t t = 0; t < counts.size(); ++t)
        area += std::int64_t{problem.types[t].width} * problem.types[t].height * counts[t];
    return area;
}

// The types of which some pieces are left, in index order.
std::vector<int> TypesLeft(const PieceCounts& counts) {
    std::vector<int> types;
    for (std::size_t t = 0; t < counts.size(); ++t)
        if (counts[t] > 0)
            types.push_back(static_cast<int>(t));
    return types;
}

bool AnyLeft(const PieceCounts& counts) {
    return std::any_of(counts.begin(), counts.end(), [](int c) { return c > 0; });
}

// Tells the search's sink of the layout it holds, found in `stage`.
void Improved(ProgressSink* progress, const std::vector<SheetContent>& best, const char* stage) {
    if (progress != nullptr)
        progress->improved(static_cast<int>(best.size()), stage);
}

std::vector<SheetContent> NonEmpty(std::vector<SheetContent> sheets) {
    std::erase_if(sheets, [](const SheetContent& s) { return s.pieces.empty(); });
    return sheets;
}

// Greedy construction: each sheet takes the fill that covers the most area.
// Cancelled, it stops with the sheets so far.
std::vector<SheetContent> Construct(const SheetProblem& problem,
                                    const std::vector<FillRecipe>& recipes,
                                    const ProgressSink* progress) {
    // Keys that order the types alike (all of them, for one type) would only
    // run the same fills again.
    const std::vector<std::vector<int>> orders = DistinctOrders(problem);
    PieceCounts counts = AllPieces(problem);
    std::vector<SheetContent> sheets;
    while (AnyLeft(counts) && !Cancelled(progress)) {
        SheetContent best = BestSheetFill(problem, counts, orders, recipes);
        if (best.pieces.empty())
            break; // a piece that fits no sheet: the caller keeps the classic layout
        sheets.push_back(std::move(best));
    }
    return sheets;
}

// One chain of goal-driven ruin and recreate from a complete layout.
class Chain {
public:
    Chain(const SheetProblem& problem, const std::vector<FillRecipe>& recipes, std::uint64_t seed,
          std::int64_t work, int lowerBound)
        : problem_(problem), recipes_(recipes), random_(seed), budget_(work),
          lowerBound_(lowerBound), fills_(PoolPerChain) {}

    // Every fill the chain made, for the cover.
    const PatternPool& fills() const { return fills_; }

    // Cancelled through `watch`, it returns the best layout found so far.
    std::vector<SheetContent> run(std::vector<SheetContent> start, ProgressSink* progress,
                                  const ProgressSink* watch) {
        watch_ = watch;
        best_ = start;
        sheets_ = std::move(start);
        pool_.assign(problem_.types.size(), 0);
        if (progress)
            progress->setMax(static_cast<float>(budget_));
        for (int step = 0; searching(); ++step) {
            if (!AnyLeft(pool_))
                dropWeakestSheet();
            refill(step);
            if (!AnyLeft(pool_)) {
                best_ = NonEmpty(sheets_);
                Improved(progress, best_, "ruin and recreate");
            }
            if (progress && step % 256 == 0)
                progress->setValue(static_cast<int>(work_));
        }
        return best_;
    }

private:
    // Work is left, the best layout is still above the lower bound and the
    // user still waits.
    bool searching() const {
        return work_<budget_&& static_cast<int>(best_.size())> lowerBound_ && !Cancelled(watch_);
    }

    void dropWeakestSheet() {
        const auto weakest = std::min_element(sheets_.begin(), sheets_.end(),
                                              [](const SheetContent& a, const SheetContent& b) {
                                                  return a.coveredArea < b.coveredArea;
                                              });
        AddPieces(*weakest, pool_);
        sheets_.erase(weakest);
        cost_ = PoolArea(problem_, pool_);
        history_.fill(cost_);
    }

    // One to three sheets; the first is the less covered of two random ones,
    // since the pool's pieces need room.
    std::vector<int> chosenSheets() {
        const int k = static_cast<int>(sheets_.size());
        const int m = 1 + random_.below(std::min(MaxRefilled, k));
        const int a = random_.below(k);
        const int b = random_.below(k);
        std::vector<int> chosen{sheets_[static_cast<std::size_t>(a)].coveredArea <=
                                        sheets_[static_cast<std::size_t>(b)].coveredArea
                                    ? a
                                    : b};
        while (static_cast<int>(chosen.size()) < m) {
            const int s = random_.below(k);
            if (std::find(chosen.begin(), chosen.end(), s) == chosen.end())
                chosen.push_back(s);
        }
        return chosen;
    }

    // The types of `left` in a random one of the orders; now and then the
    // pool's pieces go first.
    std::vector<int> randomOrder(const PieceCounts& left) {
        // Drawn from all six keys, also with rotation: a draw runs no fill
        // twice, and the search was tuned with LongSide and ShortSide then
        // twice as likely as the others.
        const OrderKey key = AllOrderKeys[random_.below(std::size(AllOrderKeys))];
        std::vector<int> order = ShakenOrder(problem_, TypesLeft(left), key,
                                             Noise[random_.below(std::size(Noise))], random_);
        if (random_.below(100) < PoolFirstPercent)
            std::stable_partition(order.begin(), order.end(),
                                  [&](int t) { return pool_[static_cast<std::size_t>(t)] > 0; });
        return order;
    }

    const FillRecipe& randomRecipe() {
        return recipes_[static_cast<std::size_t>(random_.below(static_cast<int>(recipes_.size())))];
    }

    // The fill of one empty sheet from `left` that covers most of a few tries.
    SheetContent bestFill(PieceCounts& left) {
        SheetContent best;
        PieceCounts bestLeft;
        for (int t = 0; t < FillTries; ++t) {
            for (const int c : left)
                work_ += c;
            PieceCounts tryLeft = left;
            SheetContent sheet = FillSheet(problem_, tryLeft, randomOrder(left), randomRecipe());
            if (static_cast<int>(best_.size()) <= CoverMostSheets)
                fills_.add(sheet, LeastCoveredForFewer(problem_, static_cast<int>(best_.size())));
            if (t == 0 || sheet.coveredArea > best.coveredArea) {
                best = std::move(sheet);
                bestLeft = std::move(tryLeft);
            }
        }
        left = std::move(bestLeft);
        return best;
    }

    // One step of the ruin and recreate: empties a few sheets, refills them
    // from their own pieces and the pool, and keeps the result when late
    // acceptance allows.
    void refill(int step) {
        if (sheets_.empty())
            return;
        const std::vector<int> chosen = chosenSheets();
        PieceCounts left = pool_;
        for (const int s : chosen)
            AddPieces(sheets_[static_cast<std::size_t>(s)], left);
        std::vector<SheetContent> refilled;
        for (std::size_t k = 0; k < chosen.size(); ++k)
            refilled.push_back(bestFill(left));
        const std::int64_t cost = PoolArea(problem_, left);
        std::int64_t& late = history_[static_cast<std::size_t>(step % LateAcceptance)];
        if (cost <= cost_ || cost <= late) {
            for (std::size_t k = 0; k < chosen.size(); ++k)
                sheets_[static_cast<std::size_t>(chosen[k])] = std::move(refilled[k]);
            pool_ = std::move(left);
            cost_ = cost;
            addPoolToSheets();
        }
        late = cost_;
    }

    // Puts what it can of the pool, largest pieces first, into the free
    // rectangles that the sheets' fills left.
    void addPoolToSheets() {
        for (const int t : OrderOf(problem_, TypesLeft(pool_), OrderKey::Area))
            for (SheetContent& sheet : sheets_)
                while (pool_[static_cast<std::size_t>(t)] > 0 &&
                       AddToSheet(problem_, sheet, t, SplitRule::ShorterLeftoverAxis))
                    --pool_[static_cast<std::size_t>(t)];
        cost_ = PoolArea(problem_, pool_);
    }

    const SheetProblem& problem_;
    const std::vector<FillRecipe>& recipes_;
    SearchRandom random_;
    std::int64_t budget_;
    std::int64_t work_ = 0;
    const ProgressSink* watch_ = nullptr;
    int lowerBound_;
    std::vector<SheetContent> sheets_;
    std::vector<SheetContent> best_;
    PatternPool fills_;
    PieceCounts pool_;
    std::int64_t cost_ = 0;
    std::array<std::int64_t, LateAcceptance> history_{};
};

// The pieces that `kept` leaves, as a problem of their own: the types with
// pieces left, and for each the type of `problem` it stands for.
std::pair<SheetProblem, std::vector<int>> TheRest(const SheetProblem& problem,
                                                  const std::vector<SheetContent>& kept) {
    PieceCounts left = AllPieces(problem);
    for (const SheetContent& sheet : kept)
        for (const PlacedPiece& p : sheet.pieces)
            --left[static_cast<std::size_t>(p.type)];
    SheetProblem rest = problem;
    rest.types.clear();
    std::vector<int> original;
    for (std::size_t t = 0; t < left.size(); ++t)
        if (left[t] > 0) {
            rest.types.push_back(problem.types[t]);
            rest.types.back().count = left[t];
            original.push_back(static_cast<int>(t));
        }
    return {std::move(rest), std::move(original)};
}

// The layout of team `t`: the better of its two chains' layouts, or the cover
// of their fills (with the start's) when that needs fewer sheets, or else a
// layout with fewer sheets from the cover's relaxation rounded and the rest
// searched. Each chain's fills go as soon as they are merged: the cover then
// holds one copy of them, not two.
std::vector<SheetContent> TeamBest(const SheetProblem& problem,
                                   const std::vector<FillRecipe>& recipes, std::int64_t work,
                                   const std::vector<SheetContent>& start,
                                   std::array<std::vector<SheetContent>, Chains>& results,
                                   std::array<std::unique_ptr<Chain>, Chains>& chains, int t,
                                   int lowerBound, int effort, ProgressSink* progress,
                                   const ProgressSink* watch) {
    const auto first = static_cast<std::size_t>(t) * ChainsPerTeam;
    std::vector<SheetContent> best = std::move(results[first]);
    for (std::size_t c = first + 1; c < first + ChainsPerTeam; ++c)
        if (results[c].size() < best.size())
            best = std::move(results[c]);
    const int sheets = static_cast<int>(best.size());
    if (sheets <= lowerBound || sheets > CoverMostSheets || Cancelled(watch))
        return best;
    const std::int64_t least = LeastCoveredForFewer(problem, sheets);
    PatternPool fills(PoolPerChain * (ChainsPerTeam + 1));
    for (const SheetContent& sheet : start)
        fills.add(sheet, least);
    for (std::size_t c = first; c < first + ChainsPerTeam; ++c) {
        fills.merge(chains[c]->fills(), least);
        chains[c].reset();
    }
    // The progress bar follows the cover of the calling thread's first team
    // only; every cover watches for the user's cancel.
    CancelWatch cancel(watch);
    RelaxedCover relaxed;
    if (auto cover = CoverWithPatterns(problem, std::move(fills), sheets, lowerBound,
                                       progress ? progress : &cancel, &relaxed))
        return std::move(*cover);
    // What the relaxation uses, rounded, and a search of what that leaves.
    for (std::size_t k = 0; k < std::size(RestRoundings); ++k) {
        const std::uint64_t seed =
            RestSeed + static_cast<std::uint64_t>(t) * std::size(RestRoundings) + k;
        if (auto layout = SearchTheRest(problem, RoundedFills(problem, relaxed, RestRoundings[k]),
                                        sheets - 1, recipes, seed, RestWork * work, watch, effort))
            return std::move(*layout);
    }
    return best;
}

void FullestFirst(std::vector<SheetContent>& sheets) {
    std::stable_sort(
        sheets.begin(), sheets.end(),
        [](const SheetContent& a, const SheetContent& b) { return a.coveredArea > b.coveredArea; });
}

} // namespace

std::vector<SheetContent> RoundedFills(const SheetProblem& problem, const RelaxedCover& relaxed,
                                       double least) {
    PieceCounts left = AllPieces(problem);
    std::vector<SheetContent> kept;
    for (const auto& [fill, uses] : relaxed) {
        if (uses < least)
            break;
        for (long k = std::max(1L, std::lround(uses)); k > 0; --k) {
            PieceCounts after = left;
            bool fits = true;
            for (const PlacedPiece& p : fill.pieces)
                fits = fits && --after[static_cast<std::size_t>(p.type)] >= 0;
            if (!fits)
                break;
            left = std::move(after);
            kept.push_back(fill);
        }
    }
    return kept;
}

// Where the cover's relaxation is near a whole number of sheets, the fills it
// uses most are often part of a layout with that many, and the pieces of the
// rest have fewer ways to go than the whole list.
std::optional<std::vector<SheetContent>> SearchTheRest(const SheetProblem& problem,
                                                       std::vector<SheetContent> kept, int sheets,
                                                       const std::vector<FillRecipe>& recipes,
                                                       std::uint64_t seed, std::int64_t work,
                                                       const ProgressSink* watch, int effort) {
    const int room = sheets - static_cast<int>(kept.size());
    if (kept.empty() || room < 1 || Cancelled(watch))
        return std::nullopt;
    auto [rest, original] = TheRest(problem, kept);
    if (rest.types.empty() || LowerBound(rest) > room)
        return std::nullopt;
    std::vector<SheetContent> start = Construct(rest, recipes, nullptr);
    Chain chain(rest, recipes, seed, work, room);
    std::vector<SheetContent> packed = chain.run(std::move(start), nullptr, watch);
    int placed = 0;
    for (const SheetContent& s : packed)
        placed += static_cast<int>(s.pieces.size());
    if (static_cast<int>(packed.size()) > room || placed != rest.pieceCount()) {
        // A short rest may still go onto the sheets left in a way no fill finds.
        if (!SuitsExactSearch(rest))
            return std::nullopt;
        CancelWatch cancel(watch); // the bar is the calling thread's first team's
        ExactResult exact = SearchExactly(rest, room, RestBudget(effort), &cancel);
        if (exact.verdict != ExactVerdict::Possible)
            return std::nullopt;
        packed = std::move(exact.sheets);
    }
    for (SheetContent& sheet : packed) {
        for (PlacedPiece& p : sheet.pieces)
            p.type = original[static_cast<std::size_t>(p.type)];
        kept.push_back(std::move(sheet));
    }
    return kept;
}

std::vector<SheetContent> SearchFewestSheets(const SheetProblem& problem,
                                             const FewestSheetsOptions& settings,
                                             ProgressSink* progress) {
    const std::vector<FillRecipe> recipes = SearchRecipes();
    const std::vector<SheetContent> start = Construct(problem, recipes, progress);
    if (TheRest(problem, start).first.types.empty()) // every piece placed
        Improved(progress, start, "construction");
    const int lowerBound = LowerBound(problem);
    const int effort = std::clamp(settings.effort, 1, MaxEffort);
    const std::int64_t work = Work(effort, problem.pieceCount());

    // Every chain from the same start, each from its own seed; the calling
    // thread's first chain moves the progress bar.
    const int teamCount = problem.pieceCount() > OneTeamBeyond ? 1 : Teams;
    std::array<std::vector<SheetContent>, Chains> results;
    std::array<std::unique_ptr<Chain>, Chains> chains;
    RunTasks(teamCount * ChainsPerTeam, settings.threads, [&](int c) {
        const auto k = static_cast<std::size_t>(c);
        chains[k] = std::make_unique<Chain>(problem, recipes, Seed + static_cast<std::uint64_t>(c),
                                            work, lowerBound);
        results[k] = chains[k]->run(start, c == 0 ? progress : nullptr, progress);
    });
    // Each team's best chain, then the cover of its fills, at once.
    std::array<std::vector<SheetContent>, Teams> teams;
    RunTasks(teamCount, settings.threads, [&](int t) {
        teams[static_cast<std::size_t>(t)] =
            TeamBest(problem, recipes, work, start, results, chains, t, lowerBound, effort,
                     t == 0 ? progress : nullptr, progress);
    });
    // The fewest sheets of any team, the first such team on a tie.
    std::vector<SheetContent> best = std::move(teams[0]);
    for (std::size_t t = 1; t < static_cast<std::size_t>(teamCount); ++t)
        if (teams[t].size() < best.size())
            best = std::move(teams[t]);
    Improved(progress, best, "cover by whole fills");
    // A short list above the lower bound: an exhaustive search for one fewer.
    while (static_cast<int>(best.size()) > lowerBound && SuitsExactSearch(problem) &&
           !Cancelled(progress)) {
        ExactResult fewer = SearchExactly(problem, static_cast<int>(best.size()) - 1,
                                          WholeListBudget(effort), progress);
        if (fewer.verdict != ExactVerdict::Possible)
            break;
        best = std::move(fewer.sheets);
        Improved(progress, best, "exhaustive search");
    }
    // Many small pieces a sheet: all sheets filled at once may need one fewer.
    while (static_cast<int>(best.size()) > lowerBound &&
           SuitsSequencePack(problem, static_cast<int>(best.size()) - 1) && !Cancelled(progress)) {
        auto packed = PackInSheets(problem, static_cast<int>(best.size()) - 1,
                                   SequenceBudgetOf(effort, problem.pieceCount()), settings.threads,
                                   progress);
        if (!packed)
            break;
        best = std::move(*packed);
        Improved(progress, best, "sequence search");
    }
    FullestFirst(best);
    return best;
}

std::vector<std::vector<int>> DistinctOrders(const SheetProblem& problem) {
    // Keys that order the types alike (all of them, for one type) would only
    // run the same fills again.
    std::vector<std::vector<int>> orders;
    for (const OrderKey key : OrderKeys(problem.rotatable)) {
        std::vector<int> order = OrderTypes(problem, key);
        if (std::find(orders.begin(), orders.end(), order) == orders.end())
            orders.push_back(std::move(order));
    }
    return orders;
}

SheetContent BestSheetFill(const SheetProblem& problem, PieceCounts& counts,
                           const std::vector<std::vector<int>>& orders,
                           const std::vector<FillRecipe>& recipes) {
    SheetContent best;
    PieceCounts bestLeft = counts;
    // No later fill can cover more than one that took every piece left or
    // the whole sheet, and a tie keeps the earlier one: stop there.
    const std::int64_t mostLeft = std::min(problem.sheetArea(), PoolArea(problem, counts));
    for (const std::vector<int>& order : orders)
        for (const FillRecipe& recipe : recipes) {
            if (best.coveredArea >= mostLeft)
                break;
            // A best fit looks at the order only on ties: one order does.
            if (recipe.method == FillMethod::RectangleBestFit && &order != &orders.front())
                continue;
            PieceCounts left = counts;
            SheetContent sheet = FillSheet(problem, left, order, recipe);
            if (sheet.coveredArea > best.coveredArea) {
                best = std::move(sheet);
                bestLeft = std::move(left);
            }
        }
    counts = std::move(bestLeft);
    return best;
}

} // namespace korvan
