#pragma once

#include "Internal.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace korvan {

// The one ranking of solutions, for the plain search and the stock planner
// alike: the least cost, then the fewest master plates, then the largest
// offcut on the last master plate. Costs within a billionth of each other
// are equal, so that sums of the same prices in another order tie. The
// offcuts are asked for only on a tie, since measuring one may take a while.
template <class OffcutA, class OffcutB>
bool Outranks(double costA, std::size_t sheetsA, OffcutA offcutA, double costB, std::size_t sheetsB,
              OffcutB offcutB) {
    if (std::abs(costA - costB) > 1e-9 * std::max({1.0, std::abs(costA), std::abs(costB)}))
        return costA < costB;
    if (sheetsA != sheetsB)
        return sheetsA < sheetsB;
    return offcutA() > offcutB();
}

} // namespace korvan
