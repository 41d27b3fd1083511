#include "RestSearch.h"

#include "Construction.h"
#include "ExactSearch.h"
#include "RuinRecreate.h"
#include "SheetBounds.h"
#include "SheetPieces.h"

#include <algorithm>
#include <cmath>

namespace korvan {

namespace {

// A rest of up to 40 pieces that the chain leaves above its sheets gets an
// exhaustive search too, at the default effort within 20000 nodes and 1000
// fits: the rests it placed on the instance sets took up to 10008 nodes and
// 832 fits; 50000 nodes and 2500 fits found no more at twice the time on
// lists of class X, and 200000 nodes no more. The budget grows with the
// effort, as the sequence search's steps do, so that effort 1 stays quick: a
// sixth of it there. A fit of more than 7 pieces counts three times more for
// each piece more: with every fit counted once, the search of the rest of
// one 60-piece list (`classX-n060-06` of the second generated set) took 23.5
// s of CPU, most of it in the exhaustive searches of its seven rests, in vain
// (`taskset -c 0,1 korvan_sheets_report DIR --threads 2`).
constexpr int FitsWeighedAbove = 7;
ExactBudget RestBudget(int effort) {
    return {20'000L * effort / DefaultEffort, 1'000L * effort / DefaultEffort, 10,
            FitsWeighedAbove};
}

// The pieces that `kept` leaves, as a problem of their own: the types with
// pieces left, and for each the type of `problem` it stands for.
std::pair<SheetProblem, std::vector<int>> TheRest(const SheetProblem& problem,
                                                  const std::vector<SheetContent>& kept) {
    PieceCounts left = AllPieces(problem);
    for (const SheetContent& sheet : kept)
        for (const PlacedPiece& p : sheet.pieces)
            --left[static_cast<std::size_t>(p.type)];
    SheetProblem rest = problem;
    rest.types.clear();
    std::vector<int> original;
    for (std::size_t t = 0; t < left.size(); ++t)
        if (left[t] > 0) {
            rest.types.push_back(problem.types[t]);
            rest.types.back().count = left[t];
            original.push_back(static_cast<int>(t));
        }
    return {std::move(rest), std::move(original)};
}

} // namespace

std::vector<SheetContent> RoundedFills(const SheetProblem& problem, const RelaxedCover& relaxed,
                                       double least) {
    PieceCounts left = AllPieces(problem);
    std::vector<SheetContent> kept;
    for (const auto& [fill, uses] : relaxed) {
        if (uses < least)
            break;
        for (long k = std::max(1L, std::lround(uses)); k > 0; --k) {
            PieceCounts after = left;
            bool fits = true;
            for (const PlacedPiece& p : fill.pieces)
                fits = fits && --after[static_cast<std::size_t>(p.type)] >= 0;
            if (!fits)
                break;
            left = std::move(after);
            kept.push_back(fill);
        }
    }
    return kept;
}

// Where the cover's relaxation is near a whole number of sheets, the fills it
// uses most are often part of a layout with that many, and the pieces of the
// rest have fewer ways to go than the whole list.
std::optional<std::vector<SheetContent>> SearchTheRest(const SheetProblem& problem,
                                                       std::vector<SheetContent> kept, int sheets,
                                                       const std::vector<FillRecipe>& recipes,
                                                       std::uint64_t seed, std::int64_t work,
                                                       const ProgressSink* watch, int effort) {
    const int room = sheets - static_cast<int>(kept.size());
    if (kept.empty() || room < 1 || Cancelled(watch))
        return std::nullopt;
    auto [rest, original] = TheRest(problem, kept);
    if (rest.types.empty() || LowerBound(rest) > room)
        return std::nullopt;
    std::vector<SheetContent> start = Construct(rest, recipes, nullptr);
    Chain chain(rest, recipes, seed, work, room, 0); // its fills would go to no cover
    std::vector<SheetContent> packed = chain.run(std::move(start), nullptr, watch);
    if (static_cast<int>(packed.size()) > room || PlacedCount(packed) != rest.pieceCount()) {
        // A short rest may still go onto the sheets left in a way no fill finds.
        if (!SuitsExactSearch(rest))
            return std::nullopt;
        CancelWatch cancel(watch); // the bar is the calling thread's first team's
        ExactResult exact = SearchExactly(rest, room, RestBudget(effort), &cancel);
        if (exact.verdict != ExactVerdict::Possible)
            return std::nullopt;
        packed = std::move(exact.sheets);
    }
    for (SheetContent& sheet : packed) {
        for (PlacedPiece& p : sheet.pieces)
            p.type = original[static_cast<std::size_t>(p.type)];
        kept.push_back(std::move(sheet));
    }
    return kept;
}

} // namespace korvan
