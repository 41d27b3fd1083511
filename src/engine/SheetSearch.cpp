#include "SheetSearch.h"

#include "PieceOrders.h"
#include "SearchRandom.h"
#include "SheetBounds.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <thread>

namespace korvan {

namespace {

// Steps per effort level and chain: more for more pieces, up to a ceiling
// that keeps ten thousand pieces within seconds.
int StepsPerEffort(int pieces) {
    return std::clamp(40 * pieces, 200, 6000);
}
constexpr int Chains = 2;
constexpr int LateAcceptance = 50; // steps a worse pool may lag behind

std::vector<FillRecipe> AllRecipes() {
    constexpr SplitRule Splits[] = {SplitRule::ShorterLeftoverAxis, SplitRule::LongerLeftoverAxis,
                                    SplitRule::MinimiseArea,        SplitRule::MaximiseArea,
                                    SplitRule::ShorterAxis,         SplitRule::LongerAxis};
    std::vector<FillRecipe> recipes;
    for (const RectChoice choice : {RectChoice::BestAreaFit, RectChoice::BestShortSideFit,
                                    RectChoice::BestLongSideFit, RectChoice::TopLeft})
        for (const SplitRule split : Splits)
            recipes.push_back({FillMethod::PieceFirst, choice, split});
    for (const RectChoice choice : {RectChoice::TopLeft, RectChoice::BestAreaFit})
        for (const SplitRule split : Splits)
            recipes.push_back({FillMethod::RectangleFirst, choice, split});
    return recipes;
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

bool AnyLeft(const PieceCounts& counts) {
    return std::any_of(counts.begin(), counts.end(), [](int c) { return c > 0; });
}

std::vector<SheetContent> NonEmpty(std::vector<SheetContent> sheets) {
    std::erase_if(sheets, [](const SheetContent& s) { return s.pieces.empty(); });
    return sheets;
}

// Greedy construction: each sheet takes the fill that covers the most area.
std::vector<SheetContent> Construct(const SheetProblem& problem,
                                    const std::vector<FillRecipe>& recipes) {
    std::vector<std::vector<int>> orders;
    for (const OrderKey key : AllOrderKeys)
        orders.push_back(OrderTypes(problem, key));
    PieceCounts counts;
    for (const PieceType& t : problem.types)
        counts.push_back(t.count);
    std::vector<SheetContent> sheets;
    while (AnyLeft(counts)) {
        SheetContent best;
        PieceCounts bestLeft;
        for (const std::vector<int>& order : orders)
            for (const FillRecipe& recipe : recipes) {
                PieceCounts left = counts;
                SheetContent sheet = FillSheet(problem, left, order, recipe);
                if (sheet.area > best.area) {
                    best = std::move(sheet);
                    bestLeft = std::move(left);
                }
            }
        if (best.pieces.empty())
            break; // a piece that fits no sheet: the caller keeps the classic layout
        sheets.push_back(std::move(best));
        counts = std::move(bestLeft);
    }
    return sheets;
}

// One chain of goal-driven ruin and recreate from a complete layout.
class Chain {
public:
    Chain(const SheetProblem& problem, const std::vector<FillRecipe>& recipes, std::uint64_t seed,
          int steps, int lowerBound)
        : problem_(problem), recipes_(recipes), random_(seed), steps_(steps),
          lowerBound_(lowerBound) {}

    std::vector<SheetContent> run(std::vector<SheetContent> start, ProgressSink* progress) {
        best_ = start;
        sheets_ = std::move(start);
        pool_.assign(problem_.types.size(), 0);
        if (progress)
            progress->setMax(static_cast<float>(steps_));
        for (int step = 0; step<steps_&& static_cast<int>(best_.size())> lowerBound_; ++step) {
            if (!AnyLeft(pool_))
                DropWeakestSheet();
            Step(step);
            if (!AnyLeft(pool_))
                best_ = NonEmpty(sheets_);
            if (progress && step % 1024 == 0)
                progress->setValue(step);
        }
        return best_;
    }

private:
    void DropWeakestSheet() {
        const auto weakest = std::min_element(
            sheets_.begin(), sheets_.end(),
            [](const SheetContent& a, const SheetContent& b) { return a.area < b.area; });
        AddPieces(*weakest, pool_);
        sheets_.erase(weakest);
        cost_ = PoolArea(problem_, pool_);
        history_.fill(cost_);
    }

    std::vector<int> ChosenSheets() {
        const int k = static_cast<int>(sheets_.size());
        static const int maxm = getenv("KM") ? atoi(getenv("KM")) : 3;
        const int m = 1 + random_.below(std::min(maxm, k));
        std::vector<int> chosen;
        while (static_cast<int>(chosen.size()) < m) {
            const int s = random_.below(k);
            if (std::find(chosen.begin(), chosen.end(), s) == chosen.end())
                chosen.push_back(s);
        }
        return chosen;
    }

    // The types of `left` in a random one of the orders.
    std::vector<int> RandomOrder(const PieceCounts& left) {
        constexpr double Noise[] = {0.0, 0.05, 0.2, 0.5};
        std::vector<int> present;
        for (std::size_t t = 0; t < left.size(); ++t)
            if (left[t] > 0)
                present.push_back(static_cast<int>(t));
        const OrderKey key = AllOrderKeys[random_.below(std::size(AllOrderKeys))];
        std::vector<int> order =
            ShakenOrder(problem_, present, key, Noise[random_.below(4)], random_);
        if (random_.below(2) == 0) // the pool's pieces first
            std::stable_partition(order.begin(), order.end(),
                                  [&](int t) { return pool_[static_cast<std::size_t>(t)] > 0; });
        return order;
    }

    void Step(int step) {
        if (sheets_.empty())
            return;
        const std::vector<int> chosen = ChosenSheets();
        PieceCounts left = pool_;
        for (const int s : chosen)
            AddPieces(sheets_[static_cast<std::size_t>(s)], left);
        const std::vector<int> order = RandomOrder(left);
        const FillRecipe& recipe =
            recipes_[static_cast<std::size_t>(random_.below(static_cast<int>(recipes_.size())))];
        std::vector<SheetContent> refilled;
        static const int tries = getenv("KT") ? atoi(getenv("KT")) : 1;
        for (std::size_t k = 0; k < chosen.size(); ++k) {
            SheetContent best;
            PieceCounts bestLeft;
            for (int t = 0; t < tries; ++t) {
                PieceCounts l = left;
                const std::vector<int> o = t == 0 ? order : RandomOrder(left);
                const FillRecipe& r = t == 0 ? recipe
                                             : recipes_[static_cast<std::size_t>(random_.below(
                                                   static_cast<int>(recipes_.size())))];
                SheetContent s = FillSheet(problem_, l, o, r);
                if (t == 0 || s.area > best.area) {
                    best = std::move(s);
                    bestLeft = std::move(l);
                }
            }
            refilled.push_back(std::move(best));
            left = std::move(bestLeft);
        }
        const std::int64_t cost = PoolArea(problem_, left);
        std::int64_t& late = history_[static_cast<std::size_t>(step % LateAcceptance)];
        if (cost <= cost_ || cost <= late) {
            for (std::size_t k = 0; k < chosen.size(); ++k)
                sheets_[static_cast<std::size_t>(chosen[k])] = std::move(refilled[k]);
            pool_ = std::move(left);
            cost_ = cost;
        }
        late = cost_;
    }

    const SheetProblem& problem_;
    const std::vector<FillRecipe>& recipes_;
    SearchRandom random_;
    int steps_;
    int lowerBound_;
    std::vector<SheetContent> sheets_;
    std::vector<SheetContent> best_;
    PieceCounts pool_;
    std::int64_t cost_ = 0;
    std::array<std::int64_t, LateAcceptance> history_{};
};

void FullestFirst(std::vector<SheetContent>& sheets) {
    std::stable_sort(sheets.begin(), sheets.end(),
                     [](const SheetContent& a, const SheetContent& b) { return a.area > b.area; });
}

} // namespace

std::vector<SheetContent> SearchFewestSheets(const SheetProblem& problem,
                                             const SearchSettings& settings,
                                             ProgressSink* progress) {
    const std::vector<FillRecipe> recipes = AllRecipes();
    std::vector<SheetContent> start = Construct(problem, recipes);
    const int lowerBound = LowerBound(problem);
    const int steps = std::clamp(settings.effort, 1, 10) * StepsPerEffort(problem.pieceCount());

    std::array<std::vector<SheetContent>, Chains> results;
    auto runChain = [&](int c, ProgressSink* sink) {
        Chain chain(problem, recipes, 0x4B6F7276616E00ULL + static_cast<std::uint64_t>(c), steps,
                    lowerBound);
        results[static_cast<std::size_t>(c)] = chain.run(start, sink);
    };
    if (settings.threads && std::thread::hardware_concurrency() >= 2) {
        std::thread second(runChain, 1, nullptr);
        runChain(0, progress);
        second.join();
    } else {
        for (int c = 0; c < Chains; ++c)
            runChain(c, c == 0 ? progress : nullptr);
    }
    std::vector<SheetContent> best = results[0];
    for (const auto& result : results)
        if (result.size() < best.size())
            best = result;
    FullestFirst(best);
    return best;
}

} // namespace korvan
