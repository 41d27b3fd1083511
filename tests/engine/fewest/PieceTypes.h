#pragma once

// Finding a piece type of a SheetProblem by its size, for the white-box tests
// of the fewest-sheets engine.
#include "engine/fewest/SheetProblem.h"

#include <gtest/gtest.h>

namespace korvan::test {

// The type of the pieces of x by y (as in the plate list); a failure of the
// test when there is none.
inline int TypeOf(const SheetProblem& problem, int x, int y) {
    for (std::size_t t = 0; t < problem.types.size(); ++t)
        if (problem.types[t].width == x && problem.types[t].height == y)
            return static_cast<int>(t);
    ADD_FAILURE() << "no type " << x << " x " << y;
    return 0;
}

} // namespace korvan::test
