#pragma once

// The ten classic classes of two-dimensional bin packing instances, from their
// published definitions: Berkey and Wang's classes I to VI (a square master
// plate, sides drawn from one range) and Martello and Vigo's VII to X (four
// kinds of piece, one making 70% of the pieces). Shared by the instance
// generators of the benchmarks.
#include "engine/fewest/SearchRandom.h"

#include <utility>

namespace korvan::bench {

struct Range {
    int lo, hi;
};

inline int Draw(SearchRandom& random, Range r) {
    return r.lo + random.below(r.hi - r.lo + 1);
}

// Width and height of one piece of Martello and Vigo's kind 1 to 4.
inline std::pair<int, int> MartelloVigoPiece(SearchRandom& random, int kind) {
    const int W = 100;
    switch (kind) {
    case 1:
        return {Draw(random, {(2 * W + 2) / 3, W}), Draw(random, {1, W / 2})};
    case 2:
        return {Draw(random, {1, W / 2}), Draw(random, {(2 * W + 2) / 3, W})};
    case 3:
        return {Draw(random, {W / 2, W}), Draw(random, {W / 2, W})};
    default:
        return {Draw(random, {1, W / 2}), Draw(random, {1, W / 2})};
    }
}

// Width and height of one piece of class `cls` (1 to 10).
inline std::pair<int, int> ClassicPiece(SearchRandom& random, int cls) {
    static const Range BerkeyWang[] = {{1, 10}, {1, 10}, {1, 35}, {1, 35}, {1, 100}, {1, 100}};
    if (cls <= 6) {
        const Range r = BerkeyWang[cls - 1];
        return {Draw(random, r), Draw(random, r)};
    }
    const int main = cls - 6; // class VII mostly kind 1, ..., X mostly kind 4
    const int roll = random.below(10);
    int kind = main;
    if (roll >= 7) {
        const int others[3] = {main % 4 + 1, (main + 1) % 4 + 1, (main + 2) % 4 + 1};
        kind = others[roll - 7];
    }
    return MartelloVigoPiece(random, kind);
}

// The side of the square master plate of class `cls`.
inline int ClassicSheetSide(int cls) {
    static const int Sides[] = {10, 30, 40, 100, 100, 300};
    return cls <= 6 ? Sides[cls - 1] : 100;
}

} // namespace korvan::bench
