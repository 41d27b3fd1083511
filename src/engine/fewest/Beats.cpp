/*
 * Weighs a found layout against the one shown, by total sheet price when both are on stock and
 * otherwise by sheet count, which the second overload handles.
 */
#include "Beats.h"

#include <algorithm>
#include <cmath>

namespace korvan {

namespace {

// Prices added up in another order may differ in their last digits.
bool CostsLess(double a, double b) {
    // The tolerance grows with b above 1: against 5000, a must be lower by more than 0.000005 to
    // count as less.
    return a < b - 1e-9 * std::max(1.0, std::abs(b));
}

bool SameSize(const PlacementSettings& a, const PlacementSettings& b) {
    return a.masterHeight == b.masterHeight && a.masterWidth == b.masterWidth;
}

} // namespace

bool Beats(const Layout& found, const Layout& shown) {
    if (found.stock.empty())
        return Beats(found.SheetCount, found, shown);
    if (!shown.processed() || shown.stock.empty())
        return true;
    const double foundCost = StockCost(found);
    const double shownCost = StockCost(shown);
    if (CostsLess(foundCost, shownCost))
        return true;
    // Here found is not cheaper; at equal cost 3 sheets beat 4, while 4 against 4 keeps the layout
    // shown.
    return !CostsLess(shownCost, foundCost) && found.SheetCount < shown.SheetCount;
}

bool Beats(int sheets, const PlacementSettings& found, const Layout& shown) {
    if (!shown.processed() || !shown.stock.empty() || !SameSize(found, shown))
        return true;
    return sheets < shown.SheetCount;
}

double StockCost(const Layout& layout) {
    double cost = 0;
    for (const SheetStock& sheet : layout.stock)
        cost += sheet.cost;
    return cost;
}

} // namespace korvan
