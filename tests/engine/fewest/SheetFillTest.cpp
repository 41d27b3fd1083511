#include "engine/fewest/SheetFill.h"

#include "EngineTestSupport.h"
#include "engine/fewest/PieceOrders.h"
#include "engine/fewest/SearchRandom.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace korvan {
namespace {

using namespace test;

// A piece as a fill placed it, in grown sizes.
GridRect Placed(const SheetProblem& problem, const PlacedPiece& p) {
    const PieceType& t = problem.types[static_cast<std::size_t>(p.type)];
    return {p.x, p.y, p.turned ? t.height : t.width, p.turned ? t.width : t.height};
}

std::string Where(const GridRect& r) {
    return std::to_string(r.xSize) + " x " + std::to_string(r.ySize) + " at (" +
           std::to_string(r.x) + ", " + std::to_string(r.y) + ")";
}

// What is wrong with one fill, checked piece against piece: a piece outside
// the sheet, two pieces that overlap, or pieces not taken off the counts.
std::string FillFault(const SheetProblem& problem, const SheetContent& sheet,
                      const PieceCounts& before, const PieceCounts& after) {
    std::vector<int> placed(problem.types.size(), 0);
    for (std::size_t i = 0; i < sheet.pieces.size(); ++i) {
        const GridRect a = Placed(problem, sheet.pieces[i]);
        ++placed[static_cast<std::size_t>(sheet.pieces[i].type)];
        if (a.x < 0 || a.y < 0 || a.x + a.xSize > problem.sheetWidth ||
            a.y + a.ySize > problem.sheetHeight)
            return "piece " + Where(a) + " lies outside the sheet";
        for (std::size_t j = 0; j < i; ++j) {
            const GridRect b = Placed(problem, sheet.pieces[j]);
            if (a.x < b.x + b.xSize && b.x < a.x + a.xSize && a.y < b.y + b.ySize &&
                b.y < a.y + a.ySize)
                return "pieces " + Where(b) + " and " + Where(a) + " overlap";
        }
    }
    for (std::size_t t = 0; t < placed.size(); ++t)
        if (before[t] - after[t] != placed[t])
            return "type " + std::to_string(t) + ": the counts do not match the pieces placed";
    return "";
}

// Every recipe, so every split rule, on random lists: no fill places a piece
// over another or past the sheet's edge.
TEST(SheetFill, NoRecipeOverlapsPieces) {
    SearchRandom random(23);
    const std::vector<FillRecipe> recipes = SearchRecipes();
    for (int run = 0; run < 30; ++run) {
        PlateTable plates;
        const int rows = 2 + random.below(8);
        for (int row = 0; row < rows; ++row)
            plates.set(row, PlateTable::Quantity, static_cast<std::int16_t>(1 + random.below(6)));
        for (int row = 0; row < rows; ++row) {
            plates.set(row, PlateTable::YSize, static_cast<std::int16_t>(20 + random.below(400)));
            plates.set(row, PlateTable::XSize, static_cast<std::int16_t>(20 + random.below(400)));
        }
        const SheetProblem problem =
            MakeSheetProblem(plates, 1000, 1200, random.below(5), random.below(2) == 0);
        PieceCounts counts;
        for (const PieceType& t : problem.types)
            counts.push_back(t.count);
        const std::vector<int> order = OrderTypes(problem, OrderKey::Area);
        for (std::size_t k = 0; k < recipes.size(); ++k) {
            PieceCounts left = counts;
            const SheetContent sheet = FillSheet(problem, left, order, recipes[k]);
            const std::string fault = FillFault(problem, sheet, counts, left);
            EXPECT_EQ(fault, "") << "run " << run << ", recipe " << k << " (split rule "
                                 << static_cast<int>(recipes[k].split) << ")";
        }
    }
}

} // namespace
} // namespace korvan
