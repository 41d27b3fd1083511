#include "StockPlan.h"

#include "LastSheet.h"
#include "LayoutCheck.h"
#include "Offcut.h"
#include "PhaseProgress.h"
#include "PieceList.h"
#include "PieceOrders.h"
#include "SheetFill.h"
#include "SheetSearch.h"
#include "engine/classic/ProcessLimits.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numeric>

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

// Upright, or turned where the piece may turn: a part with grain never does.
bool Fits(const PieceType& t, const SheetProblem& p) {
    return (t.width <= p.sheetWidth && t.height <= p.sheetHeight) ||
           (p.rotatable && !t.fixed && t.height <= p.sheetWidth && t.width <= p.sheetHeight);
}

bool AnyLeft(const PieceCounts& counts) {
    return std::any_of(counts.begin(), counts.end(), [](int n) { return n > 0; });
}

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

bool Available(const Quantities& left, std::size_t kind) {
    return !left[kind] || *left[kind] > 0;
}

void Take(Quantities& left, std::size_t kind, int sheets) {
    if (left[kind])
        *left[kind] -= sheets;
}

// The kind and fill for the next sheet: least cost per covered area, then
// the larger fill, then the earlier kind. Nothing when no kind takes a piece.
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
        if (!best || rate < bestRate ||
            (rate == bestRate && fill.coveredArea > best->content.coveredArea)) {
            best = PlannedSheet{k, std::move(fill)};
            bestRate = rate;
            bestLeft = std::move(rest);
        }
    }
    if (best)
        counts = std::move(bestLeft);
    return best;
}

int Count(const PieceCounts& counts) {
    return std::accumulate(counts.begin(), counts.end(), 0);
}

// Sheet after sheet of the kind that costs least per covered area, taken
// from `left`; `counts` keeps what no sheet left could take, or what was
// left when the user cancelled.
void GreedyFill(const std::vector<Kind>& kinds, Quantities& left, PieceCounts& counts, Plan& plan,
                PhaseProgress& progress) {
    const double pieces = std::max(1, Count(counts));
    while (AnyLeft(counts)) {
        std::optional<PlannedSheet> sheet = CheapestSheet(kinds, left, counts, progress);
        if (!sheet)
            break;
        Take(left, sheet->kind, 1);
        plan.push_back(std::move(*sheet));
        progress.share(1 - Count(counts) / pieces);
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
            kinds.begin(), kinds.end(), [&](const Kind& k) { return Fits(t, k.problem); })));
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

// The fewest-sheets search on one kind alone, when the kind holds every piece,
// has sheets enough for the area bound and could beat `bestCost`.
std::optional<Plan> SingleKindPlan(const std::vector<Kind>& kinds, std::size_t k,
                                   const FewestSheetsOptions& options, double bestCost,
                                   ProgressSink* progress) {
    const Kind& kind = kinds[k];
    const auto& types = kind.problem.types;
    if (!std::all_of(types.begin(), types.end(),
                     [&](const PieceType& t) { return Fits(t, kind.problem); }))
        return std::nullopt;
    const auto areaBound = static_cast<int>(
        (kind.problem.pieceArea() + kind.problem.sheetArea() - 1) / kind.problem.sheetArea());
    if ((kind.stock->quantity && *kind.stock->quantity < areaBound) ||
        areaBound * kind.stock->cost > bestCost)
        return std::nullopt;
    std::vector<SheetContent> sheets = SearchFewestSheets(kind.problem, options, progress);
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

PieceCounts PiecesOf(const SheetContent& sheet, std::size_t types) {
    PieceCounts counts(types, 0);
    for (const PlacedPiece& piece : sheet.pieces)
        ++counts[static_cast<std::size_t>(piece.type)];
    return counts;
}

// The kinds of stock, cheapest first.
std::vector<std::size_t> KindsByCost(const std::vector<Kind>& kinds) {
    std::vector<std::size_t> byCost(kinds.size());
    std::iota(byCost.begin(), byCost.end(), std::size_t{0});
    std::stable_sort(byCost.begin(), byCost.end(), [&](std::size_t a, std::size_t b) {
        return kinds[a].stock->cost < kinds[b].stock->cost;
    });
    return byCost;
}

// Offers each sheet, last first, to the cheapest kind left that holds all
// of its pieces and costs less; a cancel stops it between two offers.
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
            if (kinds[k].stock->cost >= kinds[sheet->kind].stock->cost)
                break;
            if (!Available(left, k))
                continue;
            PieceCounts counts = PiecesOf(sheet->content, kinds[k].problem.types.size());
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

// The pieces of two sheets on one sheet that costs less than both, if any
// kind left holds them all; nothing otherwise, or once the user cancelled.
std::optional<PlannedSheet> MergedSheet(const std::vector<Kind>& kinds, const Quantities& left,
                                        const std::vector<std::size_t>& byCost,
                                        const PlannedSheet& a, const PlannedSheet& b,
                                        const ProgressSink& progress) {
    const std::size_t types = kinds.front().problem.types.size();
    PieceCounts both = PiecesOf(a.content, types);
    const PieceCounts second = PiecesOf(b.content, types);
    for (std::size_t t = 0; t < types; ++t)
        both[t] += second[t];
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
    const std::size_t types = kinds.front().problem.types.size();
    PieceCounts both = PiecesOf(a.content, types);
    const PieceCounts second = PiecesOf(b.content, types);
    for (std::size_t t = 0; t < types; ++t)
        both[t] += second[t];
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

// Least cost, then fewest sheets, then the largest offcut on the last sheet.
bool Better(const std::vector<Kind>& kinds, const Plan& a, const Plan& b,
            const PlacementSettings& settings) {
    const double costA = CostOf(kinds, a);
    const double costB = CostOf(kinds, b);
    if (std::abs(costA - costB) > 1e-9 * std::max({1.0, costA, costB}))
        return costA < costB;
    if (a.size() != b.size())
        return a.size() < b.size();
    return LastOffcut(kinds, a, settings) > LastOffcut(kinds, b, settings);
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
    const int count = Count(counts);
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
                         [&](const Kind& k) { return Fits(pieces.types[t], k.problem); }))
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

} // namespace

StockResult PlanOnStock(const ProcessInput& input, const StockList& stock, Layout& layout,
                        const FewestSheetsOptions& options, ProgressSink* progress) {
    if (input.plates.at(0, PlateTable::YSize) == 0)
        return {StockStatus::NothingToDo, std::nullopt, {}};
    const PlacementSettings settings = ReadPlacementSettings(input);
    if (auto refusal = CheckLimits(input, stock, settings))
        return {StockStatus::Refused, std::move(refusal), {}};
    if (BladeGrid(settings.kerf) == 0)
        return {StockStatus::Refused, BladeTooFine(settings.kerf), {}};

    const SheetProblem pieces = MakeSheetProblem(
        input.plates, 0, 0, settings.kerf, settings.rotatable, input.partLabels(), options.style);
    if (pieces.pieceCount() == 0) { // the empty layout of PROCESS, without stock
        Process(input, layout);
        return {StockStatus::Complete, std::nullopt, {}};
    }
    const std::vector<Kind> kinds = KindsOf(pieces, stock);
    const PieceCounts tooLarge = TooLarge(kinds, pieces);
    if (AnyLeft(tooLarge))
        return NotEnough(input, pieces, tooLarge, !kinds.empty());
    Quantities quantities;
    for (const Kind& kind : kinds)
        quantities.push_back(kind.stock->quantity);

    PhaseProgress phases(progress);
    PieceCounts left = AllPieces(pieces);
    phases.enter("the greedy plan", 0, Bar::Greedy);
    std::vector<Plan> plans{GreedyPlan(kinds, quantities, left, phases)};
    if (AnyLeft(left) && !phases.cancelled()) {
        phases.enter("the greedy plan, scarce pieces first", Bar::Greedy, Bar::Scarce);
        PieceCounts scarceLeft = AllPieces(pieces);
        plans.front() = ScarceFirstPlan(kinds, pieces, quantities, scarceLeft, phases);
        if (AnyLeft(scarceLeft) && !phases.cancelled())
            return NotEnough(input, pieces, Count(scarceLeft) < Count(left) ? scarceLeft : left,
                             false);
    }
    if (phases.cancelled())
        return {StockStatus::Cancelled, std::nullopt, {}};
    for (std::size_t k = 0; k < kinds.size() && !phases.cancelled(); ++k) {
        phases.enter("the fewest-sheets search on each kind",
                     Bar::Of(Bar::Scarce, Bar::Search, k, kinds.size()),
                     Bar::Of(Bar::Scarce, Bar::Search, k + 1, kinds.size()));
        if (auto plan = SingleKindPlan(kinds, k, options, CostOf(kinds, plans.front()), &phases))
            plans.push_back(std::move(*plan));
    }

    const Plan* best = nullptr;
    for (std::size_t p = 0; p < plans.size(); ++p) {
        Improve(kinds, quantities, plans[p], settings, phases, p, plans.size());
        if (best == nullptr || Better(kinds, plans[p], *best, settings))
            best = &plans[p];
    }
    std::unique_ptr<Layout> planned = LayoutOf(kinds, *best, settings);
    planned->labels = input.partLabels(); // names and grain, checked below
    if (auto fault =
            CheckLayout(*planned, input.plates, settings.kerf, settings.rotatable, options.style))
        return {StockStatus::Refused,
                UserMessage{"The plan on the stock failed its own check (" + *fault +
                            "); nothing was changed. Please report this with the parts and "
                            "stock lists."},
                {}};
    layout = std::move(*planned);
    if (phases.cancelled())
        return {StockStatus::Complete,
                std::nullopt,
                {"The plan on the stock was cancelled; the best plan found by then is used."}};
    phases.finish();
    return {StockStatus::Complete, std::nullopt, {}};
}

} // namespace korvan
