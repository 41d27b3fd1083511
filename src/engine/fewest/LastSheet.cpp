#include "LastSheet.h"

#include "Offcut.h"
#include "PieceOrders.h"
#include "SheetFill.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace korvan {

namespace {

// Packs `pieces` on a sheet cut down to width x height, if any pairing of
// piece order and fill recipe places them all.
std::optional<SheetContent> PackInto(SheetProblem problem, const PieceCounts& pieces, int width,
                                     int height, bool alongY) {
    problem.sheetWidth = width;
    problem.sheetHeight = height;
    // With stages, the band's first cuts must run the way the cut that
    // frees the band runs: across the whole master plate.
    if (problem.style.staged())
        problem.style.firstCut = alongY ? FirstCut::AlongWidth : FirstCut::AlongHeight;
    static const std::vector<FillRecipe> recipes = TighteningRecipes();
    std::vector<std::vector<int>> orders;
    for (const OrderKey key : OrderKeys(problem.rotatable))
        orders.push_back(OrderTypes(problem, key));
    return FillWithAll(problem, pieces, orders, recipes);
}

// The smallest extent (along Y when `alongY`) into which the pieces pack,
// found by halving between the area's share and the full sheet.
std::optional<SheetContent> Tightest(const SheetProblem& problem, const PieceCounts& pieces,
                                     std::int64_t area, bool alongY) {
    const int full = alongY ? problem.sheetHeight : problem.sheetWidth;
    const int across = alongY ? problem.sheetWidth : problem.sheetHeight;
    int lo = static_cast<int>((area + across - 1) / across); // nothing below fits
    int hi = full;
    std::optional<SheetContent> best;
    while (lo < hi) {
        const int mid = lo + (hi - lo) / 2;
        auto packed = alongY ? PackInto(problem, pieces, across, mid, alongY)
                             : PackInto(problem, pieces, mid, across, alongY);
        if (packed) {
            best = std::move(packed);
            hi = mid;
        } else {
            lo = mid + 1;
        }
    }
    return best;
}

} // namespace

void TightenLastSheet(const SheetProblem& problem, std::vector<SheetContent>& sheets,
                      const PlacementSettings& settings) {
    if (sheets.empty())
        return;
    SheetContent& last = sheets.back();
    PieceCounts pieces(problem.types.size(), 0);
    for (const PlacedPiece& p : last.pieces)
        ++pieces[static_cast<std::size_t>(p.type)];
    auto offcut = [&](const SheetContent& sheet) {
        return LastOffcutArea(*ToLayout(problem, {sheet}, settings), settings.kerf);
    };
    double bestOffcut = offcut(last);
    const FirstCut first = problem.style.firstCut;
    for (const bool alongY : {true, false}) {
        // A band across the stage-1 cuts would add a stage.
        if (first == (alongY ? FirstCut::AlongHeight : FirstCut::AlongWidth))
            continue;
        if (auto packed = Tightest(problem, pieces, last.coveredArea, alongY)) {
            packed->coveredArea = last.coveredArea;
            const double o = offcut(*packed);
            if (o > bestOffcut) {
                bestOffcut = o;
                last = std::move(*packed);
            }
        }
    }
}

} // namespace korvan
