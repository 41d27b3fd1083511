#include "Construction.h"

#include "PieceOrders.h"
#include "SheetPieces.h"

#include <algorithm>

namespace korvan {

std::vector<SheetContent> Construct(const SheetProblem& problem,
                                    const std::vector<FillRecipe>& recipes,
                                    const ProgressSink* progress) {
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
    const std::int64_t mostLeft = std::min(problem.sheetArea(), AreaOf(problem, counts));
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
