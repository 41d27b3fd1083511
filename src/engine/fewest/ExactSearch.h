#pragma once

// Whether the pieces go onto a given number of sheets, searched exhaustively:
// each piece, largest first, goes to each sheet in turn where the pieces so
// far still fit by guillotine cuts (FitExactly). A sheet never comes before
// an empty one, nor a piece before an equal piece's sheet. The search of a
// short list whose layout stays above the lower bound, and the proof report.
#include "Internal.h"
#include "SheetProblem.h"
#include "engine/ProgressSink.h"

#include <vector>

namespace korvan {

enum class ExactVerdict {
    Impossible, // no layout on that many sheets
    Possible,   // a layout: the result's sheets
    Undecided,  // out of nodes or fits, or a sheet would hold too many pieces
};

// What the search may spend: its nodes, its exact fits (each takes up to a
// millisecond or so with 10 pieces) and the pieces one fit looks at.
struct ExactBudget {
    long nodes = 1'000'000;
    long fits = 60'000;
    int mostPieces = 10;
    // Above this many pieces a fit counts three times more for each piece
    // more, as its time grows (FitExactly is O(3^n)); 0: every fit counts once.
    int fitsWeighedAbove = 0;
};

struct ExactResult {
    ExactVerdict verdict = ExactVerdict::Undecided;
    std::vector<SheetContent> sheets; // when possible
    long nodes = 0;
    long fits = 0;
};

// Only unstaged problems: the fits know no stages. The bar of `progress`
// runs through the budget's nodes; cancelled through it, the search is
// undecided. Exponential in the pieces: the budget bounds it.
// Whether a problem suits the exhaustive search: up to 40 pieces (more
// take too long to decide) and no stage limit (the fits know no stages).
bool SuitsExactSearch(const SheetProblem& problem);

ExactResult SearchExactly(const SheetProblem& problem, int sheets, const ExactBudget& budget,
                          ProgressSink* progress = nullptr);

} // namespace korvan
