#pragma once

#include "GuillotineSheet.h"
#include "Internal.h"
#include "SheetProblem.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace korvan {

// How one sheet is filled from the pieces still to place. Each recipe is one
// of the classic constructive guillotine heuristics; the search runs many of
// them with many piece orders and keeps what fills best.
enum class FillMethod {
    PieceFirst,       // each piece in turn goes to the free rectangle it suits best
    RectangleFirst,   // each free rectangle in turn takes the first piece that fits
    RectangleBestFit, // each free rectangle in turn takes the piece that fits it best
};

// Which free rectangle a piece goes to (PieceFirst), or which free rectangle
// is filled next (RectangleFirst and RectangleBestFit: TopLeft takes the
// highest, leftmost one, every other choice the smallest one first). For
// RectangleBestFit it also says which piece fits the rectangle best, by the
// same leftover (TopLeft: by the least area left over), as in the best-fit
// heuristics of strip packing.
enum class RectChoice {
    BestAreaFit,      // least area left over
    BestShortSideFit, // least leftover on the tighter side
    BestLongSideFit,  // least leftover on the looser side
    TopLeft,          // highest, then leftmost
};

// How well a piece of width x height, which fits free rectangle `r`, goes
// there by rule C; smaller is better. The fills and the sequence search
// (SequencePack) score by it; constant time.
using FitScore = std::pair<std::int64_t, std::int64_t>;
template <RectChoice C> FitScore ScoreBy(const GridRect& r, int width, int height) {
    const std::int64_t leftW = r.xSize - width;
    const std::int64_t leftH = r.ySize - height;
    if constexpr (C == RectChoice::BestAreaFit)
        return {AreaOf(r) - std::int64_t{width} * height, std::min(leftW, leftH)};
    else if constexpr (C == RectChoice::BestShortSideFit)
        return {std::min(leftW, leftH), std::max(leftW, leftH)};
    else if constexpr (C == RectChoice::BestLongSideFit)
        return {std::max(leftW, leftH), std::min(leftW, leftH)};
    else
        return {r.y, r.x};
}

struct FillRecipe {
    FillMethod method = FillMethod::PieceFirst;
    RectChoice choice = RectChoice::BestAreaFit;
    SplitRule split = SplitRule::ShorterLeftoverAxis;
};

// The recipes of the search (SheetSearch): every method with every choice
// and split, except RectangleFirst with the two leftover-side choices, 60 in
// all. The construction tries each with every piece order, the ruin and
// recreate draws from them at random.
std::vector<FillRecipe> SearchRecipes();

// The recipes of the last sheet's tightening (LastSheet), a subset of
// SearchRecipes(): PieceFirst and RectangleFirst with three choices and the
// four leftover splits, 24 in all. The tightening asks only whether the
// pieces fit a band at all, up to twice log2 of the sheet's side times with
// every piece order, and it decides only the offcut, never the number of
// sheets; the full list would make it two and a half times the work.
std::vector<FillRecipe> TighteningRecipes();

// Fills one empty sheet from `counts`, taking pieces in the priority `order`
// (type indices; types with count 0 are passed over), turning them when the
// problem allows it. Takes the placed pieces off `counts`. The first piece
// placed lies at (0, 0). Runs in O(p * f + t * f) for p pieces placed, f free
// rectangles at a time and t types in the order; RectangleBestFit in
// O((p + g) * (f + t)) for g free rectangles given up.
SheetContent FillSheet(const SheetProblem& problem, PieceCounts& counts,
                       const std::vector<int>& order, const FillRecipe& recipe);

// One empty sheet filled with every piece of `pieces`, by the first pairing
// of order and recipe (orders outermost) that places them all; nothing when
// none does.
std::optional<SheetContent> FillWithAll(const SheetProblem& problem, const PieceCounts& pieces,
                                        const std::vector<std::vector<int>>& orders,
                                        const std::vector<FillRecipe>& recipes);

// Puts one piece of `type` into the free rectangle of a filled sheet where it
// leaves the least area, if it fits one. O(f) for f free rectangles.
bool AddToSheet(const SheetProblem& problem, SheetContent& sheet, int type, SplitRule split);

} // namespace korvan
