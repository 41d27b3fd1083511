#pragma once

#include "FewestSheetsOptions.h"
#include "Internal.h"
#include "PatternCover.h"
#include "SheetFill.h"
#include "SheetProblem.h"
#include "engine/ProgressSink.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace korvan {

// The fewest-sheets search proper, on the grown sizes of a SheetProblem.
//
// 1. Construction: sheets are filled one at a time; each sheet is filled by
//    every pairing of a piece order (PieceOrders) with a fill recipe
//    (SheetFill; a best fit, which looks at the order only on ties, with one
//    order) and keeps the fill that covers the most area.
// 2. Goal-driven ruin and recreate: with the best layout of s sheets in hand,
//    the least covered sheet is emptied and its pieces go to a pool, leaving
//    s - 1 sheets. Each step then takes one to three sheets (the first the
//    less covered of two random ones, since the pool's pieces need room),
//    empties them and fills them anew from their own pieces and the pool's,
//    each with the better of two fills with a random order and recipe; what
//    does not fit goes back to the pool. The step is kept when the pool's
//    area does not grow beyond what late acceptance allows, and then as many
//    pool pieces as fit go into the free rectangles the other sheets' fills
//    left. An empty pool is a layout with one sheet fewer, and the search goes
//    on towards one fewer again.
// 3. Fourteen chains run from the same construction, each from its own seed,
//    in seven teams of two (beyond 100 pieces, one team). Where a team's better chain ends above
//    the lower bound on up to 100 sheets, the fills its two chains made that could be part of a
//    layout with fewer sheets go to CoverWithPatterns, which may combine them (and fills it prices
//    itself) into one. Where the cover finds none, the fills its relaxation uses most are kept,
//    rounded (RoundedFills), and one more chain searches the rest of the pieces on the sheets left
//    (SearchTheRest).
// 4. Where many small pieces share each sheet (SuitsSequencePack), the
//    sequence search (PackInSheets) packs every piece onto one sheet fewer
//    with all sheets open at once, and again while it succeeds; where it
//    comes near on up to 100 pieces, it goes on for longer (ten times as long
//    at the default effort).
// 5. It stops when the sheets reach the lower bound (SheetBounds) or the work
//    set by the effort is done, or early when `progress` says the user
//    cancelled (checked between sheets of the construction and between steps;
//    a construction cut short places not every piece). The work is a count of
//    pieces offered to sheet fills, never time, and every random choice comes
//    from seeded SearchRandom, so the same problem and effort give the same
//    layout everywhere. With `settings.threads` the chains, and then the
//    teams, run at once on as many threads as there are cores; the team with
//    the fewest sheets is taken (the first on a tie), which is the same
//    whichever finishes first and with one thread.
// The sheets of the best layout found, fullest first. Each sheet's pieces are
// in the order they were placed, the first at (0, 0). Every piece of the
// problem is placed once. Time: the construction is O(s * r * (p f + t f)) for
// s sheets, r order-and-recipe pairings, t types, p pieces on a sheet and f
// free rectangles; the ruin and recreate then offers 750 pieces per piece of
// the problem (at least 1000, at most 75000) times 1, 3, 6, 10, ... for
// effort 1, 2, 3, 4, ... to sheet fills, in each of fourteen chains (two beyond 100 pieces) and in
// up to two rest searches a team; each offered piece costs O(f).
std::vector<SheetContent> SearchFewestSheets(const SheetProblem& problem,
                                             const FewestSheetsOptions& settings,
                                             ProgressSink* progress = nullptr);

// The fills of `relaxed` used at least `least`, each as often as it is used
// rounded (once at least), the most used first, as long as together they
// hold no more pieces of a type than the problem has: a start for
// SearchTheRest.
std::vector<SheetContent> RoundedFills(const SheetProblem& problem, const RelaxedCover& relaxed,
                                       double least);

// Every piece on `sheets` sheets: the sheets of `kept` as they are, and one
// chain of the search (`work` pieces offered, from `seed`) for the pieces they
// leave, on the sheets they leave; a short rest the chain leaves over gets an
// exhaustive search as well, its budget set by `effort`. Nothing when that
// needs more sheets, or when `watch` says the user cancelled. Time: one
// construction and one chain on the rest, and a bounded exhaustive search.
std::optional<std::vector<SheetContent>>
SearchTheRest(const SheetProblem& problem, std::vector<SheetContent> kept, int sheets,
              const std::vector<FillRecipe>& recipes, std::uint64_t seed, std::int64_t work,
              const ProgressSink* watch = nullptr, int effort = DefaultEffort);

// The piece orders of the construction, orders that come out alike once.
std::vector<std::vector<int>> DistinctOrders(const SheetProblem& problem);

// The construction's fill of one sheet: of every pairing of order and recipe,
// the fill that covers most (the earliest on a tie); `counts` loses what it
// places. O(orders * recipes * p f) for p pieces on a sheet and f free
// rectangles.
SheetContent BestSheetFill(const SheetProblem& problem, PieceCounts& counts,
                           const std::vector<std::vector<int>>& orders,
                           const std::vector<FillRecipe>& recipes);

} // namespace korvan
