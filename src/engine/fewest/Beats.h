#pragma once

#include "engine/Layout.h"

namespace korvan {

// Whether the best layout of a search the user stopped is worth offering in
// place of the layout shown. Layouts of one kind are weighed as the search
// weighs them: on stock the one that costs less (with the same cost, the one
// on fewer master plates), otherwise the one on fewer master plates. Any
// layout beats none. A layout on stock and one on a single master plate size,
// or two on different sizes, measure different things: the one found, which
// is what the user asked for last, is offered.
bool Beats(const Layout& found, const Layout& shown);

// The same for a layout on `sheets` master plates of `found`'s size, not on
// stock: for the count a running search tells of.
bool Beats(int sheets, const PlacementSettings& found, const Layout& shown);

// What a layout planned on stock costs: its master plates' prices added up;
// 0 for a layout on one master plate size.
double StockCost(const Layout& layout);

} // namespace korvan
