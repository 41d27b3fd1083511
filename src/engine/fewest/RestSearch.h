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

// The search of the rest: where the cover's relaxation is near a whole
// number of sheets, the fills it uses most are often part of a layout with
// that many, and the pieces they leave have fewer ways to go than the whole
// list.

// The fills of `relaxed` used at least `least`, each as often as it is used
// rounded (once at least), the most used first, as long as together they
// hold no more pieces of a type than the problem has: a start for
// SearchTheRest.
std::vector<SheetContent> RoundedFills(const SheetProblem& problem, const RelaxedCover& relaxed,
                                       double least);

// Every piece on `sheets` sheets: the sheets of `kept` as they are, and one
// chain of ruin and recreate (`work` pieces offered, from `seed`) for the
// pieces they leave, on the sheets they leave; a short rest the chain leaves
// over gets an exhaustive search as well, its budget set by `effort`.
// Nothing when that needs more sheets, or when `watch` says the user
// cancelled. Time: one construction and one chain on the rest, and a bounded
// exhaustive search.
std::optional<std::vector<SheetContent>>
SearchTheRest(const SheetProblem& problem, std::vector<SheetContent> kept, int sheets,
              const std::vector<FillRecipe>& recipes, std::uint64_t seed, std::int64_t work,
              const ProgressSink* watch = nullptr, int effort = DefaultEffort);

} // namespace korvan
