#pragma once

#include "engine/Layout.h"

#include <string>

namespace korvan {

// What offcuts a workshop keeps for the next job: those at least
// minLength x minWidth mm, either way round, each sheet priced at `cost`.
struct OffcutKeeping {
    int minLength = 1;
    int minWidth = 1;
    double cost = 0;
};

// The offcuts the cut list of every master plate leaves, the ones worth
// keeping, as a stock list the next job reads back (one row each, quantity 1,
// sizes rounded down to whole mm, named after where they came from:
// "offcut 3-1 of sheet 3 (2440x1220)", the master plate's length x width).
// `kept` is set to the number of rows. O(pieces log pieces) per master plate.
std::string OffcutList(const Layout& layout, double kerf, const OffcutKeeping& keeping, int& kept);

} // namespace korvan
