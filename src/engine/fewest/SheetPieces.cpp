/*
 * Maps between pieces placed on sheets and counts per type. The position in a PieceCounts is the
 * type's index in SheetProblem::types, and the functions here rely on that shared numbering
 * without checking it.
 */
#include "SheetPieces.h"

#include <algorithm>
#include <numeric>

namespace korvan {

bool AnyLeft(const PieceCounts& counts) {
    return std::any_of(counts.begin(), counts.end(), [](int n) { return n > 0; });
}

int CountOf(const PieceCounts& counts) {
    return std::accumulate(counts.begin(), counts.end(), 0);
}

std::int64_t AreaOf(const SheetProblem& problem, const PieceCounts& counts) {
    std::int64_t area = 0;
    // `counts` may not be longer than `problem.types`. The area of one piece is already 64-bit, so
    // the multiplication by the count is too.
    for (std::size_t t = 0; t < counts.size(); ++t)
        area += AreaOf(problem.types[t]) * counts[t];
    return area;
}

PieceCounts PiecesOn(const SheetContent& sheet, std::size_t types) {
    PieceCounts counts(types, 0);
    AddPiecesOn(sheet, counts);
    return counts;
}

// Adds without clearing first, so calling it for two sheets gives the pieces of both.
void AddPiecesOn(const SheetContent& sheet, PieceCounts& counts) {
    for (const PlacedPiece& p : sheet.pieces)
        ++counts[static_cast<std::size_t>(p.type)];
}

int PlacedCount(const std::vector<SheetContent>& sheets) {
    int n = 0;
    for (const SheetContent& s : sheets)
        n += static_cast<int>(s.pieces.size());
    return n;
}

std::vector<int> TypesLeft(const PieceCounts& counts) {
    std::vector<int> types;
    for (std::size_t t = 0; t < counts.size(); ++t)
        if (counts[t] > 0)
            types.push_back(static_cast<int>(t));
    return types;
}

} // namespace korvan
