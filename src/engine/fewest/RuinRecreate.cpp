#include "RuinRecreate.h"

#include "PieceOrders.h"
#include "SheetPieces.h"

#include <algorithm>

namespace korvan {

namespace {

// The tuned values of the ruin and recreate, one line each on why it has
// its value. A change to one is judged by the totals of korvan_sheets_report
// on the generated instance sets (docs/engine.md) and must not raise them.

// Up to 3 sheets: enough to move pieces between sheets, few enough to refill well.
constexpr int MaxRefilled = 3;
// The better of 2 fills: a second try pays, each further one costs a whole fill.
constexpr int FillTries = 2;
// 10 %: the pool's pieces get an emptied sheet first now and then, the rest stay largest first.
constexpr int PoolFirstPercent = 10;
// The plain order, then sizes within 5 %, within 20 % and almost any two changing places.
constexpr double Noise[] = {0.0, 0.05, 0.2, 0.5};

std::vector<SheetContent> NonEmpty(std::vector<SheetContent> sheets) {
    std::erase_if(sheets, [](const SheetContent& s) { return s.pieces.empty(); });
    return sheets;
}

} // namespace

std::int64_t ChainWork(int effort, int pieces) {
    // 750 offers per piece: the work grows with the problem, as one fill's does.
    constexpr std::int64_t PerPiece = 750;
    // At least 1000: a handful of pieces still gets a real search.
    constexpr std::int64_t Least = 1000;
    // At most 75000: ten thousand pieces stay within seconds.
    constexpr std::int64_t Most = 75000;
    const std::int64_t unit = std::clamp(PerPiece * pieces, Least, Most);
    return unit * effort * (effort + 1) / 2;
}

// On s - 1 sheets the waste adds up to (s - 1) A - pieces' area at most, so
// no sheet covers less than the pieces' area - (s - 2) A.
std::int64_t LeastCoveredForFewer(std::int64_t pieceArea, std::int64_t sheetArea, int sheets) {
    return pieceArea - std::int64_t{sheets - 2} * sheetArea;
}

std::int64_t LeastCoveredForFewer(const SheetProblem& problem, int sheets) {
    return LeastCoveredForFewer(problem.pieceArea(), problem.sheetArea(), sheets);
}

Chain::Chain(const SheetProblem& problem, const std::vector<FillRecipe>& recipes,
             std::uint64_t seed, std::int64_t work, int lowerBound, std::size_t fillCapacity)
    : problem_(problem), recipes_(recipes), random_(seed), budget_(work), lowerBound_(lowerBound),
      pieceArea_(problem.pieceArea()), fills_(fillCapacity, PoolBytesPerChain) {}

// Cancelled through `watch`, it returns the best layout found so far.
std::vector<SheetContent> Chain::run(std::vector<SheetContent> start, ProgressSink* progress,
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
            // The chain that moves the bar tells of its better layouts at
            // once; the pool hears of every chain's at the stage's end.
            if (progress)
                progress->improved(static_cast<int>(best_.size()), "ruin and recreate");
        }
        if (progress && step % 256 == 0)
            progress->setValue(static_cast<int>(work_));
    }
    return best_;
}

// Work is left, the best layout is still above the lower bound and the
// user still waits.
bool Chain::searching() const {
    return work_<budget_&& static_cast<int>(best_.size())> lowerBound_ && !Cancelled(watch_);
}

void Chain::dropWeakestSheet() {
    const auto weakest = std::min_element(
        sheets_.begin(), sheets_.end(),
        [](const SheetContent& a, const SheetContent& b) { return a.coveredArea < b.coveredArea; });
    AddPiecesOn(*weakest, pool_);
    sheets_.erase(weakest);
    cost_ = AreaOf(problem_, pool_);
    history_.fill(cost_);
}

// One to three sheets; the first is the less covered of two random ones,
// since the pool's pieces need room.
std::vector<int> Chain::chosenSheets() {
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
std::vector<int> Chain::randomOrder(const PieceCounts& left) {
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

const FillRecipe& Chain::randomRecipe() {
    return recipes_[static_cast<std::size_t>(random_.below(static_cast<int>(recipes_.size())))];
}

// The fill of one empty sheet from `left` that covers most of a few tries.
SheetContent Chain::bestFill(PieceCounts& left) {
    SheetContent best;
    PieceCounts bestLeft;
    for (int t = 0; t < FillTries; ++t) {
        for (const int c : left)
            work_ += c;
        PieceCounts tryLeft = left;
        SheetContent sheet = FillSheet(problem_, tryLeft, randomOrder(left), randomRecipe());
        if (static_cast<int>(best_.size()) <= CoverMostSheets)
            fills_.add(sheet, LeastCoveredForFewer(pieceArea_, problem_.sheetArea(),
                                                   static_cast<int>(best_.size())));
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
void Chain::refill(int step) {
    if (sheets_.empty())
        return;
    const std::vector<int> chosen = chosenSheets();
    PieceCounts left = pool_;
    for (const int s : chosen)
        AddPiecesOn(sheets_[static_cast<std::size_t>(s)], left);
    std::vector<SheetContent> refilled;
    for (std::size_t k = 0; k < chosen.size(); ++k)
        refilled.push_back(bestFill(left));
    const std::int64_t cost = AreaOf(problem_, left);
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
void Chain::addPoolToSheets() {
    for (const int t : OrderOf(problem_, TypesLeft(pool_), OrderKey::Area))
        for (SheetContent& sheet : sheets_)
            while (pool_[static_cast<std::size_t>(t)] > 0 &&
                   AddToSheet(problem_, sheet, t, SplitRule::ShorterLeftoverAxis))
                --pool_[static_cast<std::size_t>(t)];
    cost_ = AreaOf(problem_, pool_);
}

} // namespace korvan
