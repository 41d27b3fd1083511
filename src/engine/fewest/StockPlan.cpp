#include "StockPlan.h"

#include "LastSheet.h"
#include "LayoutCheck.h"
#include "Offcut.h"
#include "PhaseProgress.h"
#include "PieceList.h"
#include "PieceOrders.h"
#include "SheetFill.h"
#include "SheetPieces.h"
#include "SheetSearch.h"
#include "SolutionRank.h"
#include "ThreadPool.h"
#include "engine/classic/ProcessLimits.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <numeric>
#include <utility>
#include <variant>

namespace korvan {

namespace {

// One kind of stock as the search sees it: the pieces on its grown size.
struct Kind {
    SheetProblem problem;
    const StockSheet* stock = nullptr;
};

struct PlannedSheet {
    std::size_t kind = 0;
    SheetContent content;
};

using Plan = std::vector<PlannedSheet>;
using Quantities = std::vector<std::optional<int>>; // sheets left per kind; nothing: unlimited

// Where each phase ends on the progress bar, in percent of the whole plan:
// the greedy plan, the greedy plan with the scarce pieces first (only when
// the stock runs out), the searches on single kinds; the offers and merges
// of each plan take the rest. Rough shares: which phase takes longest
// differs from job to job (korvan_stock_cancel_report prints their times).
namespace Bar {
constexpr double Greedy = 10;
constexpr double Scarce = 15;
constexpr double Search = 65;

// Step `k` of `n` from `from` to `to`.
constexpr double Of(double from, double to, std::size_t k, std::size_t n) {
    return from + (to - from) * double(k) / double(n);
}
} // namespace Bar

std::vector<Kind> KindsOf(const SheetProblem& pieces, const StockList& stock) {
    std::vector<Kind> kinds;
    for (const StockSheet& s : stock) {
        if (s.quantity == 0)
            continue;
        Kind kind{pieces, &s};
        kind.problem.sheetWidth = GrownSide(pieces, s.width);
        kind.problem.sheetHeight = GrownSide(pieces, s.length);
        kinds.push_back(std::move(kind));
    }
    return kinds;
}

PlacementSettings SettingsOf(PlacementSettings settings, const Kind& kind) {
    settings.masterWidth = kind.stock->width;
    settings.masterHeight = kind.stock->length;
    return settings;
}

// The fill of one sheet from `counts` that covers the most, as the
// fewest-sheets construction fills; `counts` loses what it places.
SheetContent BestFill(const SheetProblem& problem, PieceCounts& counts) {
    static const std::vector<FillRecipe> recipes = SearchRecipes();
    return BestSheetFill(problem, counts, DistinctOrders(problem), recipes);
}

double CostOf(const std::vector<Kind>& kinds, const Plan& plan) {
    double cost = 0;
    for (const PlannedSheet& sheet : plan)
        cost += kinds[sheet.kind].stock->cost;
    return cost;
}

// Of two kinds that cost the same, the offcut goes first, so that the rack
// empties instead of filling.
bool OffcutBeforeBoard(const StockSheet& a, const StockSheet& b) {
    return a.kind == StockKind::Offcut && b.kind == StockKind::Board;
}

bool Available(const Quantities& left, std::size_t kind) {
    return !left[kind] || *left[kind] > 0;
}

void Take(Quantities& left, std::size_t kind, int sheets) {
    if (left[kind])
        *left[kind] -= sheets;
}

// The kind and fill for the next sheet: least cost per covered area, then an
// offcut before a bought board, then the larger fill, then the earlier kind.
// Nothing when no kind takes a piece.
// Nothing, too, once the user cancelled.
std::optional<PlannedSheet> CheapestSheet(const std::vector<Kind>& kinds, const Quantities& left,
                                          PieceCounts& counts, const ProgressSink& progress) {
    std::optional<PlannedSheet> best;
    PieceCounts bestLeft;
    double bestRate = 0;
    for (std::size_t k = 0; k < kinds.size(); ++k) {
        if (progress.cancelled())
            return std::nullopt;
        if (!Available(left, k))
            continue;
        PieceCounts rest = counts;
        SheetContent fill = BestFill(kinds[k].problem, rest);
        if (fill.coveredArea == 0)
            continue;
        const double rate = kinds[k].stock->cost / double(fill.coveredArea);
        const auto tie = [&] {
            const StockSheet& other = *kinds[best->kind].stock;
            if (OffcutBeforeBoard(*kinds[k].stock, other) ||
                OffcutBeforeBoard(other, *kinds[k].stock))
                return OffcutBeforeBoard(*kinds[k].stock, other);
            return fill.coveredArea > best->content.coveredArea;
        };
        if (!best || rate < bestRate || (rate == bestRate && tie())) {
            best = PlannedSheet{k, std::move(fill)};
            bestRate = rate;
            bestLeft = std::move(rest);
        }
    }
    if (best)
        counts = std::move(bestLeft);
    return best;
}

// Sheet after sheet of the kind that costs least per covered area, taken
// from `left`; `counts` keeps what no sheet left could take, or what was
// left when the user cancelled.
void GreedyFill(const std::vector<Kind>& kinds, Quantities& left, PieceCounts& counts, Plan& plan,
                PhaseProgress& progress) {
    const double pieces = std::max(1, CountOf(counts));
    while (AnyLeft(counts)) {
        std::optional<PlannedSheet> sheet = CheapestSheet(kinds, left, counts, progress);
        if (!sheet)
            break;
        Take(left, sheet->kind, 1);
        plan.push_back(std::move(*sheet));
        progress.share(1 - CountOf(counts) / pieces);
    }
}

Plan GreedyPlan(const std::vector<Kind>& kinds, Quantities left, PieceCounts& counts,
                PhaseProgress& progress) {
    Plan plan;
    GreedyFill(kinds, left, counts, plan, progress);
    return plan;
}

// For each piece type, how many kinds of stock it fits.
std::vector<int> KindsFitting(const std::vector<Kind>& kinds, const SheetProblem& pieces) {
    std::vector<int> fitting;
    for (const PieceType& t : pieces.types)
        fitting.push_back(static_cast<int>(std::count_if(
            kinds.begin(), kinds.end(), [&](const Kind& k) { return k.problem.fits(t); })));
    return fitting;
}

// The greedy plan in stages: first the pieces that fit the fewest kinds of
// stock, then the others. When a limited stock runs out, the plain greedy
// may have spent the only sheets a large piece fits on small pieces; this
// keeps those sheets for the pieces that need them, at the price of emptier
// sheets, so it is tried only when the plain greedy falls short.
Plan ScarceFirstPlan(const std::vector<Kind>& kinds, const SheetProblem& pieces, Quantities left,
                     PieceCounts& counts, PhaseProgress& progress) {
    const std::vector<int> fitting = KindsFitting(kinds, pieces);
    std::vector<int> levels = fitting;
    std::sort(levels.begin(), levels.end());
    levels.erase(std::unique(levels.begin(), levels.end()), levels.end());
    Plan plan;
    for (int level : levels) {
        PieceCounts stage(counts.size(), 0);
        for (std::size_t t = 0; t < counts.size(); ++t)
            if (fitting[t] == level)
                std::swap(stage[t], counts[t]);
        GreedyFill(kinds, left, stage, plan, progress);
        for (std::size_t t = 0; t < counts.size(); ++t)
            counts[t] += stage[t];
    }
    return plan;
}

// The fewest-sheets searches on single kinds made so far, by stage limit and
// kind: a plan with the free stock and one without it search the same kinds.
using Searches = std::map<std::pair<int, const StockSheet*>, std::vector<SheetContent>>;

// The fewest-sheets search on one kind alone, when the kind holds every piece,
// has sheets enough for the area bound and could beat `bestCost`.
std::optional<Plan> SingleKindPlan(const std::vector<Kind>& kinds, std::size_t k,
                                   const FewestSheetsOptions& options, double bestCost,
                                   ProgressSink* progress, Searches& searches) {
    const Kind& kind = kinds[k];
    const auto& types = kind.problem.types;
    if (!std::all_of(types.begin(), types.end(),
                     [&](const PieceType& t) { return kind.problem.fits(t); }))
        return std::nullopt;
    const auto areaBound = static_cast<int>(
        (kind.problem.pieceArea() + kind.problem.sheetArea() - 1) / kind.problem.sheetArea());
    if ((kind.stock->quantity && *kind.stock->quantity < areaBound) ||
        areaBound * kind.stock->cost > bestCost)
        return std::nullopt;
    const std::pair key{kind.problem.style.stages, kind.stock};
    if (!searches.contains(key))
        searches[key] = SearchFewestSheets(kind.problem, options, progress);
    std::vector<SheetContent> sheets = searches[key];
    PieceCounts counts = AllPieces(kind.problem);
    for (const SheetContent& sheet : sheets)
        for (const PlacedPiece& piece : sheet.pieces)
            --counts[static_cast<std::size_t>(piece.type)];
    if (AnyLeft(counts) ||
        (kind.stock->quantity && *kind.stock->quantity < static_cast<int>(sheets.size())))
        return std::nullopt;
    Plan plan;
    for (SheetContent& sheet : sheets)
        plan.push_back({k, std::move(sheet)});
    return plan;
}

// The kinds of stock, cheapest first, offcuts before boards of their cost.
std::vector<std::size_t> KindsByCost(const std::vector<Kind>& kinds) {
    std::vector<std::size_t> byCost(kinds.size());
    std::iota(byCost.begin(), byCost.end(), std::size_t{0});
    std::stable_sort(byCost.begin(), byCost.end(), [&](std::size_t a, std::size_t b) {
        const StockSheet& first = *kinds[a].stock;
        const StockSheet& second = *kinds[b].stock;
        return first.cost < second.cost ||
               (first.cost == second.cost && OffcutBeforeBoard(first, second));
    });
    return byCost;
}

// Offers each sheet, last first, to the cheapest kind left that holds all
// of its pieces and costs less, or as much when it is an offcut and the
// sheet a bought board; a cancel stops it between two offers.
void OfferToCheaperKinds(const std::vector<Kind>& kinds, Quantities left, Plan& plan,
                         PhaseProgress& progress) {
    for (const PlannedSheet& sheet : plan)
        Take(left, sheet.kind, 1);
    const std::vector<std::size_t> byCost = KindsByCost(kinds);
    for (auto sheet = plan.rbegin(); sheet != plan.rend(); ++sheet) {
        progress.share(double(sheet - plan.rbegin()) / double(plan.size()));
        for (std::size_t k : byCost) {
            if (progress.cancelled())
                return;
            const StockSheet& offered = *kinds[k].stock;
            const StockSheet& own = *kinds[sheet->kind].stock;
            if (offered.cost > own.cost ||
                (offered.cost == own.cost && !OffcutBeforeBoard(offered, own)))
                break;
            if (!Available(left, k))
                continue;
            PieceCounts counts = PiecesOn(sheet->content, kinds[k].problem.types.size());
            SheetContent refill = BestFill(kinds[k].problem, counts);
            if (AnyLeft(counts))
                continue;
            Take(left, k, 1);
            Take(left, sheet->kind, -1);
            *sheet = {k, std::move(refill)};
            break;
        }
    }
}

double Share(const std::vector<Kind>& kinds, const PlannedSheet& sheet) {
    return double(sheet.content.coveredArea) / double(kinds[sheet.kind].problem.sheetArea());
}

// The pieces of two sheets together, by type.
PieceCounts PiecesOnBoth(const std::vector<Kind>& kinds, const PlannedSheet& a,
                         const PlannedSheet& b) {
    PieceCounts both = PiecesOn(a.content, kinds.front().problem.types.size());
    AddPiecesOn(b.content, both);
    return both;
}

// The pieces of two sheets on one sheet that costs less than both, if any
// kind left holds them all; nothing otherwise, or once the user cancelled.
std::optional<PlannedSheet> MergedSheet(const std::vector<Kind>& kinds, const Quantities& left,
                                        const std::vector<std::size_t>& byCost,
                                        const PlannedSheet& a, const PlannedSheet& b,
                                        const ProgressSink& progress) {
    const PieceCounts both = PiecesOnBoth(kinds, a, b);
    const double pairCost = kinds[a.kind].stock->cost + kinds[b.kind].stock->cost;
    for (std::size_t k : byCost) {
        if (kinds[k].stock->cost >= pairCost || progress.cancelled())
            break;
        if (!Available(left, k))
            continue;
        PieceCounts counts = both;
        SheetContent fill = BestFill(kinds[k].problem, counts);
        if (!AnyLeft(counts))
            return PlannedSheet{k, std::move(fill)};
    }
    return std::nullopt;
}

// The pieces of two sheets refilled on two sheets that cost less than both:
// the fullest fill of one kind, the rest on the cheapest kind that holds it.
// A cancel stops it between two fills.
std::optional<std::pair<PlannedSheet, PlannedSheet>>
RefilledPair(const std::vector<Kind>& kinds, Quantities left,
             const std::vector<std::size_t>& byCost, const PlannedSheet& a, const PlannedSheet& b,
             const ProgressSink& progress) {
    const PieceCounts both = PiecesOnBoth(kinds, a, b);
    const double pairCost = kinds[a.kind].stock->cost + kinds[b.kind].stock->cost;
    std::optional<std::pair<PlannedSheet, PlannedSheet>> best;
    double bestCost = pairCost * (1 - 1e-9);
    for (std::size_t first = 0; first < kinds.size() && !progress.cancelled(); ++first) {
        if (!Available(left, first) || kinds[first].stock->cost >= bestCost)
            continue;
        PieceCounts rest = both;
        SheetContent fill = BestFill(kinds[first].problem, rest);
        if (fill.coveredArea == 0)
            continue;
        Take(left, first, 1);
        for (std::size_t k : byCost) {
            if (kinds[first].stock->cost + kinds[k].stock->cost >= bestCost || progress.cancelled())
                break;
            if (!Available(left, k))
                continue;
            PieceCounts counts = rest;
            SheetContent other = BestFill(kinds[k].problem, counts);
            if (AnyLeft(counts))
                continue;
            best = {PlannedSheet{first, fill}, PlannedSheet{k, std::move(other)}};
            bestCost = kinds[first].stock->cost + kinds[k].stock->cost;
            break;
        }
        Take(left, first, -1);
    }
    return best;
}

// Merges pairs of the least covered sheets onto one cheaper sheet while any
// pair goes; a greedy plan wastes most on its emptiest sheets, and pairs of
// all sheets would cost the square of the plan's length. A cancel stops it
// between two pairs, the plan whole.
void MergePairs(const std::vector<Kind>& kinds, Quantities left, Plan& plan,
                PhaseProgress& progress) {
    constexpr std::size_t Candidates = 8; // 28 pairs a round
    // Most plans take one or two rounds: the bar goes half way in the first.
    constexpr double PairsARound = Candidates * (Candidates - 1) / 2;
    int pairsTried = 0;
    for (const PlannedSheet& sheet : plan)
        Take(left, sheet.kind, 1);
    const std::vector<std::size_t> byCost = KindsByCost(kinds);
    for (bool merged = true; merged && plan.size() >= 2 && !progress.cancelled();) {
        merged = false;
        std::vector<std::size_t> order(plan.size());
        std::iota(order.begin(), order.end(), std::size_t{0});
        std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
            return Share(kinds, plan[a]) < Share(kinds, plan[b]);
        });
        order.resize(std::min(order.size(), Candidates));
        for (std::size_t i = 0; i < order.size() && !merged; ++i)
            for (std::size_t j = i + 1; j < order.size() && !merged; ++j) {
                progress.share(pairsTried / (pairsTried + PairsARound));
                ++pairsTried;
                PlannedSheet& a = plan[order[i]];
                const PlannedSheet b = plan[order[j]];
                Take(left, a.kind, -1);
                Take(left, b.kind, -1);
                if (auto sheet = MergedSheet(kinds, left, byCost, a, b, progress)) {
                    Take(left, sheet->kind, 1);
                    a = std::move(*sheet);
                    plan.erase(plan.begin() + static_cast<std::ptrdiff_t>(order[j]));
                    merged = true;
                } else if (auto pair = RefilledPair(kinds, left, byCost, a, b, progress)) {
                    Take(left, pair->first.kind, 1);
                    Take(left, pair->second.kind, 1);
                    a = std::move(pair->first);
                    plan[order[j]] = std::move(pair->second);
                    merged = true;
                } else {
                    Take(left, a.kind, 1);
                    Take(left, b.kind, 1);
                }
            }
    }
}

// The least covered sheet goes last, its pieces pushed to one side so that
// its offcut is large.
void TightenLast(const std::vector<Kind>& kinds, Plan& plan, const PlacementSettings& settings) {
    if (plan.empty())
        return;
    std::stable_sort(plan.begin(), plan.end(), [&](const PlannedSheet& a, const PlannedSheet& b) {
        return Share(kinds, a) > Share(kinds, b);
    });
    const Kind& kind = kinds[plan.back().kind];
    std::vector<SheetContent> last{plan.back().content};
    TightenLastSheet(kind.problem, last, SettingsOf(settings, kind));
    plan.back().content = std::move(last.back());
}

double LastOffcut(const std::vector<Kind>& kinds, const Plan& plan,
                  const PlacementSettings& settings) {
    const Kind& kind = kinds[plan.back().kind];
    const auto last = ToLayout(kind.problem, {plan.back().content}, SettingsOf(settings, kind));
    return LastOffcutArea(*last, settings.kerf);
}

// The offers, the merges and the last sheet of one plan, the `p`th of
// `plans`; once the user cancelled, no further step begins.
void Improve(const std::vector<Kind>& kinds, const Quantities& quantities, Plan& plan,
             const PlacementSettings& settings, PhaseProgress& phases, std::size_t p,
             std::size_t plans) {
    const auto at = [&](std::size_t step) {
        return Bar::Of(Bar::Search, 100, 3 * p + step, 3 * plans);
    };
    if (phases.cancelled())
        return;
    phases.enter("offers to cheaper stock", at(0), at(1));
    OfferToCheaperKinds(kinds, quantities, plan, phases);
    if (phases.cancelled())
        return;
    phases.enter("merging sheets", at(1), at(3));
    MergePairs(kinds, quantities, plan, phases);
    if (phases.cancelled())
        return; // the offcut is worth no wait
    TightenLast(kinds, plan, settings);
}

std::size_t OffcutsIn(const std::vector<Kind>& kinds, const Plan& plan) {
    return static_cast<std::size_t>(std::count_if(plan.begin(), plan.end(), [&](const auto& sheet) {
        return kinds[sheet.kind].stock->kind == StockKind::Offcut;
    }));
}

// Least cost, then fewest sheets, then the most offcuts cut, then the largest
// offcut on the last sheet.
bool Better(const std::vector<Kind>& kinds, const Plan& a, const Plan& b,
            const PlacementSettings& settings) {
    // On a tie of cost and sheets, the plan that cuts more offcuts empties
    // the rack; then the larger offcut on the last sheet.
    const auto restA = [&] {
        return std::pair(OffcutsIn(kinds, a), LastOffcut(kinds, a, settings));
    };
    const auto restB = [&] {
        return std::pair(OffcutsIn(kinds, b), LastOffcut(kinds, b, settings));
    };
    return Outranks(CostOf(kinds, a), a.size(), restA, CostOf(kinds, b), b.size(), restB);
}

std::unique_ptr<Layout> LayoutOf(const std::vector<Kind>& kinds, const Plan& plan,
                                 PlacementSettings settings) {
    std::vector<SheetContent> contents;
    std::vector<SheetStock> stock;
    settings.masterWidth = settings.masterHeight = 0;
    for (const PlannedSheet& sheet : plan) {
        const StockSheet& s = *kinds[sheet.kind].stock;
        contents.push_back(sheet.content);
        stock.push_back({s.name, double(s.width), double(s.length), s.cost});
        // Whatever draws one size for all master plates draws the largest.
        settings.masterWidth = std::max(settings.masterWidth, double(s.width));
        settings.masterHeight = std::max(settings.masterHeight, double(s.length));
    }
    std::unique_ptr<Layout> layout = ToLayout(kinds.front().problem, contents, settings);
    layout->stock = std::move(stock);
    return layout;
}

// The pieces left over, by part: `tooLarge` when they fit no kind of stock,
// otherwise the sheets ran out.
StockResult NotEnough(const ProcessInput& input, const SheetProblem& problem,
                      const PieceCounts& counts, bool tooLarge) {
    const int count = CountOf(counts);
    const std::string pieces = PieceLines(problem, counts, input.plates, input.partLabels());
    const std::string text =
        tooLarge ? Counted(count, "piece is", "pieces are") + " larger than every stock sheet" +
                       (problem.style.trim > 0 ? std::string(" within its trim") : "") +
                       " (quantity x length x width):" + pieces +
                       "\r\nAdd a larger stock sheet, or make " +
                       (count == 1 ? "this piece" : "these pieces") + " smaller."
                 : "The stock runs out: " + Counted(count, "piece does", "pieces do") +
                       " not fit on the sheets there are (quantity x length x width):" + pieces +
                       "\r\nAdd more stock sheets or larger ones and try again.";
    return {StockStatus::NotEnoughStock, UserMessage{text}, {}};
}

// The pieces that fit no kind of stock, by type.
PieceCounts TooLarge(const std::vector<Kind>& kinds, const SheetProblem& pieces) {
    PieceCounts counts(pieces.types.size(), 0);
    for (std::size_t t = 0; t < pieces.types.size(); ++t)
        if (std::none_of(kinds.begin(), kinds.end(),
                         [&](const Kind& k) { return k.problem.fits(pieces.types[t]); }))
            counts[t] = pieces.types[t].count;
    return counts;
}

// The limits of PROCESS, with the largest stock sizes for the master plate.
std::optional<UserMessage> CheckLimits(const ProcessInput& input, const StockList& stock,
                                       PlacementSettings settings) {
    settings.masterWidth = settings.masterHeight = 1;
    for (const StockSheet& s : stock) {
        settings.masterWidth = std::max(settings.masterWidth, double(s.width));
        settings.masterHeight = std::max(settings.masterHeight, double(s.length));
    }
    return CheckProcessLimits(input.plates, settings);
}

// The plan on `kinds` in their problem's style: the greedy plan (in stages
// when the stock runs out) and the single-kind searches, each offered to
// cheaper kinds, merged in pairs and its last sheet tightened; the best of
// them. Its progress goes to `phases`. Nothing when the stock cannot hold the
// pieces or the user cancelled before the greedy plan held them all;
// `failure` then says which.
Quantities QuantitiesOf(const std::vector<Kind>& kinds) {
    Quantities quantities;
    for (const Kind& kind : kinds)
        quantities.push_back(kind.stock->quantity);
    return quantities;
}

// The first plan on `kinds`: the greedy plan, in stages when the stock runs
// out. Nothing when the stock cannot hold the pieces or the user cancelled
// before it held them all; `failure` then says which.
std::optional<Plan> FirstPlan(const ProcessInput& input, const std::vector<Kind>& kinds,
                              const SheetProblem& pieces, PhaseProgress& phases,
                              StockResult& failure) {
    const PieceCounts tooLarge = TooLarge(kinds, pieces);
    if (AnyLeft(tooLarge)) {
        failure = NotEnough(input, pieces, tooLarge, !kinds.empty());
        return std::nullopt;
    }
    const Quantities quantities = QuantitiesOf(kinds);
    PieceCounts left = AllPieces(pieces);
    phases.enter("the greedy plan", 0, Bar::Greedy);
    Plan plan = GreedyPlan(kinds, quantities, left, phases);
    if (AnyLeft(left) && !phases.cancelled()) {
        phases.enter("the greedy plan, scarce pieces first", Bar::Greedy, Bar::Scarce);
        PieceCounts scarceLeft = AllPieces(pieces);
        plan = ScarceFirstPlan(kinds, pieces, quantities, scarceLeft, phases);
        if (AnyLeft(scarceLeft) && !phases.cancelled()) {
            failure = NotEnough(input, pieces,
                                CountOf(scarceLeft) < CountOf(left) ? scarceLeft : left, false);
            return std::nullopt;
        }
    }
    if (phases.cancelled()) {
        failure = {StockStatus::Cancelled, std::nullopt, {}};
        return std::nullopt;
    }
    return plan;
}

std::optional<Plan> PlanOnKinds(const ProcessInput& input, const std::vector<Kind>& kinds,
                                const SheetProblem& pieces, const FewestSheetsOptions& options,
                                const PlacementSettings& settings, PhaseProgress& phases,
                                Searches& searches, StockResult& failure) {
    std::optional<Plan> first = FirstPlan(input, kinds, pieces, phases, failure);
    if (!first)
        return std::nullopt;
    const Quantities quantities = QuantitiesOf(kinds);
    std::vector<Plan> plans{std::move(*first)};
    for (std::size_t k = 0; k < kinds.size() && !phases.cancelled(); ++k) {
        phases.enter("the fewest-sheets search on each kind",
                     Bar::Of(Bar::Scarce, Bar::Search, k, kinds.size()),
                     Bar::Of(Bar::Scarce, Bar::Search, k + 1, kinds.size()));
        if (auto plan =
                SingleKindPlan(kinds, k, options, CostOf(kinds, plans.front()), &phases, searches))
            plans.push_back(std::move(*plan));
    }

    const Plan* best = nullptr;
    for (std::size_t p = 0; p < plans.size(); ++p) {
        Improve(kinds, quantities, plans[p], settings, phases, p, plans.size());
        if (best == nullptr || Better(kinds, plans[p], *best, settings))
            best = &plans[p];
    }
    return *best;
}

// The stage limit of the style a plan in `stages` also tries, if any: a
// layout in fewer stages is one in more stages too, and in any number.
std::optional<int> StricterStages(int stages) {
    if (stages == 0)
        return 3;
    if (stages > 2)
        return stages - 1;
    return std::nullopt;
}

// The least any plan on `kinds` can cost: the cheapest whole sheets whose
// areas add up to the pieces' area (both grown, as the pieces are packed),
// each kind's quantity kept; shapes and waste left out. Areas are counted in
// units of a two-thousandth of the pieces' area, the pieces' rounded down and
// each sheet's up, so that it stays a bound. Infinite when nothing covers it.
double LeastCost(const std::vector<Kind>& kinds, const SheetProblem& pieces) {
    constexpr std::int64_t Units = 2000;
    const std::int64_t unit = std::max<std::int64_t>(1, pieces.pieceArea() / Units);
    const auto target = static_cast<std::size_t>(pieces.pieceArea() / unit);
    std::vector<double> least(target + 1, std::numeric_limits<double>::infinity());
    least[0] = 0;
    const auto add = [&](std::size_t units, double cost, bool again) {
        const auto from = [&](std::size_t a) {
            double& to = least[std::min(target, a + units)];
            to = std::min(to, least[a] + cost);
        };
        if (again) // as many as needed: each sheet may follow one of its own kind
            for (std::size_t a = 0; a < target; ++a)
                from(a);
        else
            for (std::size_t a = target; a-- > 0;)
                from(a);
    };
    for (const Kind& kind : kinds) {
        const auto units = static_cast<std::size_t>((kind.problem.sheetArea() + unit - 1) / unit);
        if (units == 0)
            continue;
        if (!kind.stock->quantity) {
            add(units, kind.stock->cost, true);
            continue;
        }
        const auto needed = static_cast<int>(target / units + 1);
        for (int k = 0; k < std::min(*kind.stock->quantity, needed); ++k)
            add(units, kind.stock->cost, false);
    }
    return least[target];
}

// The plan on the stock, made so that two promises hold whatever the
// heuristics find: a plan is never dearer than the one without the free
// stock (cost 0, such as the offcuts of an earlier job), nor than the one in
// a stricter stage limit. So beside its own plan each plan weighs the plan on
// the stock that costs something, its sheets then offered to the free stock,
// and the plan in the next stricter stage limit (any, then 3, then 2), each
// made the same way. The plans of the stage limits are made at once on
// threads of their own (with `threads`), then those without the free stock
// where they could cost less (LeastCost), and all are weighed from the
// strictest limit up. The bar follows the plans of the limit asked for; a
// cancel stops them all.
class StockPlanner {
public:
    StockPlanner(const ProcessInput& input, const SheetProblem& pieces, const StockList& stock,
                 const FewestSheetsOptions& options, const PlacementSettings& settings)
        : input_(input), pieces_(pieces), options_(options), settings_(settings) {
        for (std::optional<int> stages = options.style.stages; stages;
             stages = StricterStages(*stages)) {
            Level level{*stages, problemIn(*stages), {}, {}, {}, {}, {}, {}};
            level.kinds = KindsOf(level.problem, stock);
            level.paidKinds = level.kinds;
            std::erase_if(level.paidKinds, [](const Kind& k) { return k.stock->cost == 0; });
            levels_.push_back(std::move(level));
        }
        const Level& asked = levels_.front();
        freeBesidePaid_ = asked.paidKinds.size() != asked.kinds.size() && !asked.paidKinds.empty();
    }

    // The kinds of stock of the plan asked for.
    const std::vector<Kind>& kinds() const { return levels_.front().kinds; }

    // The best plan in the stage limit asked for; nothing when the stock
    // cannot hold the pieces or the user cancelled before the plan asked for
    // held them all, `failure` then saying which.
    std::optional<Plan> best(ProgressSink* progress, StockResult& failure) {
        // The plans without the free stock, when made, take the second half
        // of the bar.
        const double ownShare = freeBesidePaid_ ? 50 : 100;
        CancelWatch watch(progress);
        const ThreadPool pool = ThreadPool::For(options_);
        pool.run(static_cast<int>(levels_.size()), [&](int k) {
            Level& level = levels_[static_cast<std::size_t>(k)];
            PhaseProgress phases(k == 0 ? progress : &watch, 0, ownShare);
            level.own = makePlan(level, level.kinds, phases, level.failure);
        });
        failure = levels_.front().failure;
        if (failure.status == StockStatus::Cancelled)
            return std::nullopt;
        if (freeBesidePaid_ && !Cancelled(progress) && mayCostLessWithoutFreeStock())
            pool.run(static_cast<int>(levels_.size()), [&](int k) {
                Level& level = levels_[static_cast<std::size_t>(k)];
                PhaseProgress phases(k == 0 ? progress : &watch, ownShare, 100);
                StockResult ignored;
                level.ownPaid = makePlan(level, level.paidKinds, phases, ignored);
            });
        return weighed(watch);
    }

private:
    // One stage limit: its kinds, and the plans made on them alone.
    struct Level {
        int stages = 0;
        SheetProblem problem;
        std::vector<Kind> kinds;
        std::vector<Kind> paidKinds; // those that cost something
        std::optional<Plan> own;
        std::optional<Plan> ownPaid;
        StockResult failure;
        Searches searches; // the plan without the free stock searches the same kinds
    };

    SheetProblem problemIn(int stages) const {
        SheetProblem problem = pieces_;
        problem.style.stages = stages;
        return problem;
    }

    std::optional<Plan> makePlan(Level& level, const std::vector<Kind>& kinds,
                                 PhaseProgress& phases, StockResult& failure) const {
        FewestSheetsOptions options = options_;
        options.style.stages = level.stages;
        return PlanOnKinds(input_, kinds, level.problem, options, settings_, phases, level.searches,
                           failure);
    }

    // Whether the plans without the free stock could cost less than the best
    // plan made: not when that costs what any plan on the stock that costs
    // something must. With stricter stage limits, whose plans weigh those
    // plans offered to the free stock, not when it costs what any plan on all
    // of the stock must.
    bool mayCostLessWithoutFreeStock() const {
        double found = std::numeric_limits<double>::infinity();
        for (const Level& level : levels_)
            if (level.own)
                found = std::min(found, CostOf(level.kinds, *level.own));
        const Level& asked = levels_.front();
        const double least = LeastCost(levels_.size() > 1 ? asked.kinds : asked.paidKinds, pieces_);
        return found > least + 1e-9 * std::max(1.0, least);
    }

    // The plans made, from the strictest stage limit up: at each, the best of
    // its own, the best without the free stock (then offered to it) and the
    // best of the stricter limit.
    std::optional<Plan> weighed(const ProgressSink& cancel) const {
        std::optional<Plan> paid; // the best on the stock that costs something
        std::optional<Plan> all;  // the best on all of it
        for (auto level = levels_.rbegin(); level != levels_.rend(); ++level) {
            paid = cheaper(level->paidKinds, level->ownPaid, paid);
            if (paid)
                all = cheaper(level->kinds,
                              withFreeStock(level->kinds, level->paidKinds, *paid, cancel), all);
            all = cheaper(level->kinds, level->own, all);
        }
        return all;
    }

    // The better of a plan and the best so far, by the measure of `kinds`.
    std::optional<Plan> cheaper(const std::vector<Kind>& kinds, const std::optional<Plan>& plan,
                                const std::optional<Plan>& best) const {
        if (plan && (!best || Better(kinds, *plan, *best, settings_)))
            return plan;
        return best;
    }

    // A plan on the kinds that cost something as a plan on all of them, its
    // sheets then offered to the free ones: that only lowers its cost. A
    // cancel stops the offers and merges between two steps, the plan whole.
    Plan withFreeStock(const std::vector<Kind>& all, const std::vector<Kind>& paid, Plan plan,
                       const ProgressSink& cancel) const {
        for (PlannedSheet& sheet : plan) {
            const StockSheet* stock = paid[sheet.kind].stock;
            const auto same = std::find_if(all.begin(), all.end(),
                                           [&](const Kind& k) { return k.stock == stock; });
            sheet.kind = static_cast<std::size_t>(same - all.begin());
        }
        Quantities quantities;
        for (const Kind& kind : all)
            quantities.push_back(kind.stock->quantity);
        CancelWatch watch(&cancel);
        PhaseProgress quiet(&watch);
        OfferToCheaperKinds(all, quantities, plan, quiet);
        MergePairs(all, quantities, plan, quiet);
        if (!quiet.cancelled())
            TightenLast(all, plan, settings_);
        return plan;
    }

    const ProcessInput& input_;
    const SheetProblem& pieces_;
    const FewestSheetsOptions& options_;
    const PlacementSettings& settings_;
    std::vector<Level> levels_;   // the stage limit asked for first, then each stricter one
    bool freeBesidePaid_ = false; // the stock has kinds at no cost and kinds that cost something
};

// What every plan on the stock starts from: the settings as read and the
// pieces; or the result without a plan (nothing to do, a refusal, the empty
// layout of PROCESS).
struct PlanStart {
    PlacementSettings settings;
    SheetProblem pieces;
};

std::variant<PlanStart, StockResult> StartPlan(const ProcessInput& input, const StockList& stock,
                                               const FewestSheetsOptions& options, Layout& layout) {
    if (input.plates.at(0, PlateTable::YSize) == 0)
        return StockResult{StockStatus::NothingToDo, std::nullopt, {}};
    const PlacementSettings settings = ReadPlacementSettings(input);
    if (auto refusal = CheckLimits(input, stock, settings))
        return StockResult{StockStatus::Refused, std::move(refusal), {}};
    if (BladeGrid(settings.kerf) == 0)
        return StockResult{StockStatus::Refused, BladeTooFine(settings.kerf), {}};
    SheetProblem pieces = MakeSheetProblem(input.plates, 0, 0, settings.kerf, settings.rotatable,
                                           input.partLabels(), options.style);
    if (pieces.pieceCount() == 0) { // the empty layout of PROCESS, without stock
        Process(input, layout);
        return StockResult{StockStatus::Complete, std::nullopt, {}};
    }
    return PlanStart{settings, std::move(pieces)};
}

// The plan as the layout, checked before it replaces `layout`.
StockResult TakePlan(const ProcessInput& input, const std::vector<Kind>& kinds, const Plan& plan,
                     const PlacementSettings& settings, const FewestSheetsOptions& options,
                     Layout& layout) {
    std::unique_ptr<Layout> planned = LayoutOf(kinds, plan, settings);
    planned->labels = input.partLabels(); // names and grain, checked below
    if (auto fault =
            CheckLayout(*planned, input.plates, settings.kerf, settings.rotatable, options.style))
        return {StockStatus::Refused,
                UserMessage{"The plan on the stock failed its own check (" + *fault +
                            "); nothing was changed. Please report this with the parts and "
                            "stock lists."},
                {}};
    layout = std::move(*planned);
    return {StockStatus::Complete, std::nullopt, {}};
}

} // namespace

StockResult PlanOnStock(const ProcessInput& input, const StockList& stock, Layout& layout,
                        const FewestSheetsOptions& options, ProgressSink* progress) {
    auto start = StartPlan(input, stock, options, layout);
    if (auto* result = std::get_if<StockResult>(&start))
        return std::move(*result);
    const auto& [settings, pieces] = std::get<PlanStart>(start);
    StockPlanner planner(input, pieces, stock, options, settings);
    StockResult failure;
    const std::optional<Plan> best = planner.best(progress, failure);
    if (!best)
        return failure;
    StockResult result = TakePlan(input, planner.kinds(), *best, settings, options, layout);
    if (result.status != StockStatus::Complete)
        return result;
    result.stoppedEarly = Cancelled(progress);
    if (progress != nullptr && !result.stoppedEarly)
        progress->setValue(100); // the whole bar
    return result;
}

StockResult FirstPlanOnStock(const ProcessInput& input, const StockList& stock, Layout& layout,
                             const FewestSheetsOptions& options) {
    auto start = StartPlan(input, stock, options, layout);
    if (auto* result = std::get_if<StockResult>(&start))
        return std::move(*result);
    const auto& [settings, pieces] = std::get<PlanStart>(start);
    const std::vector<Kind> kinds = KindsOf(pieces, stock);
    PhaseProgress uncancelled(nullptr);
    StockResult failure;
    std::optional<Plan> plan = FirstPlan(input, kinds, pieces, uncancelled, failure);
    if (!plan)
        return failure;
    TightenLast(kinds, *plan, settings);
    return TakePlan(input, kinds, *plan, settings, options, layout);
}

} // namespace korvan
