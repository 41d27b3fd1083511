#pragma once

// Whether a few pieces go onto one empty sheet by guillotine cuts, answered
// exactly: where the search's fills follow one order and one rule at a time,
// this tries every guillotine arrangement of the pieces, and gives one that
// holds them all.
#include "Internal.h"
#include "SheetProblem.h"

namespace korvan {

enum class FitAnswer {
    Fits,       // `sheet` holds every piece
    DoesNotFit, // no guillotine arrangement holds them all
    TooMany,    // more pieces than the caller let it look at
};

struct GuillotineFit {
    FitAnswer answer = FitAnswer::DoesNotFit;
    SheetContent sheet; // when the pieces fit: each at its place, the first at (0, 0)
};

// The pieces `pieces` (counts by type) on one empty sheet of `problem`, at
// most `mostPieces` of them (16 at most). Each group of pieces keeps its
// smallest boxes (none both narrower and lower than another); a group's
// boxes come from every split into two smaller groups, side by side or one
// above the other, and from each piece upright or turned. O(3^n * b^2) for n
// pieces and b boxes a group at most; memory O(2^n * b).
GuillotineFit FitExactly(const SheetProblem& problem, const PieceCounts& pieces, int mostPieces);

} // namespace korvan
