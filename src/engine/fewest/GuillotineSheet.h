#pragma once

#include "Internal.h"
#include "SheetProblem.h"

#include <vector>

namespace korvan {

// Where the cut goes after a piece is placed in the top-left corner of a free
// rectangle: either the part below the piece or the part to its right keeps
// the rectangle's full extent. The names are the usual ones of guillotine
// packing; each decides by the leftover sizes of the piece and the rectangle.
enum class SplitRule {
    ShorterLeftoverAxis, // cut along the shorter leftover: one big remainder
    LongerLeftoverAxis,
    MinimiseArea, // the smaller remainder as small as possible
    MaximiseArea,
    ShorterAxis, // cut across the rectangle's shorter side
    LongerAxis,
};

// One sheet being filled by guillotine cuts: its free rectangles, which never
// overlap and each of which a sequence of edge-to-edge cuts can cut free. A
// piece always goes into the top-left corner of a free rectangle, and two cuts
// split what is left of the rectangle into two new free rectangles, so every
// sheet built this way is cuttable by guillotine cuts.
class GuillotineSheet {
public:
    // A free rectangle narrower than minWidth or lower than minHeight is
    // dropped at once: no piece left fits it.
    GuillotineSheet(int width, int height, int minWidth = 1, int minHeight = 1);

    // Goes on filling the free rectangles a fill left.
    explicit GuillotineSheet(std::vector<GridRect> free);

    const std::vector<GridRect>& freeRects() const { return free_; }

    // Puts a piece of the given (grown, as placed) size into the top-left
    // corner of free rectangle `rect`, which it must fit. Constant time apart
    // from removing the rectangle from the list.
    void place(std::size_t rect, int width, int height, SplitRule split);

    // Drops free rectangle `rect` (nothing left fits it).
    void drop(std::size_t rect);

    // Hands the free rectangles over, leaving none.
    std::vector<GridRect> takeFreeRects() { return std::move(free_); }

private:
    void keep(const GridRect& r);

    std::vector<GridRect> free_;
    int minWidth_ = 1;
    int minHeight_ = 1;
};

} // namespace korvan
