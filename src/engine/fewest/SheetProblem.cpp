#include "SheetProblem.h"

#include "engine/classic/ExpandPlates.h"

#include <algorithm>
#include <cmath>

namespace korvan {

int SheetProblem::pieceCount() const {
    int total = 0;
    for (const PieceType& type : types)
        total += type.count;
    return total;
}

PieceCounts AllPieces(const SheetProblem& problem) {
    PieceCounts counts;
    for (const PieceType& type : problem.types)
        counts.push_back(type.count);
    return counts;
}

std::int64_t SheetProblem::pieceArea() const {
    std::int64_t total = 0;
    for (const PieceType& type : types)
        total += std::int64_t{type.width} * type.height * type.count;
    return total;
}

SheetProblem MakeSheetProblem(const PlateTable& plates, double masterHeight, double masterWidth,
                              double kerf, bool rotatable, const PartLabels& labels,
                              const CutStyle& style) {
    SheetProblem problem;
    problem.kerf = static_cast<int>(std::ceil(kerf));
    problem.style = style;
    problem.sheetWidth = GrownSide(problem, static_cast<int>(std::floor(masterWidth)));
    problem.sheetHeight = GrownSide(problem, static_cast<int>(std::floor(masterHeight)));
    problem.rotatable = rotatable;
    problem.labelled = !labels.empty();
    const int end = PlateListEnd(plates);
    for (int row = 0; row < end; ++row) {
        const int count = PiecesOfQuantity(plates.at(row, PlateTable::Quantity));
        if (count == 0)
            continue;
        const int w = plates.at(row, PlateTable::XSize) + problem.kerf;
        const int h = plates.at(row, PlateTable::YSize) + problem.kerf;
        bool merged = false;
        for (PieceType& t : problem.types)
            if (t.width == w && t.height == h && labels.sameLabel(t.part, row)) {
                t.count += count;
                merged = true;
            }
        if (!merged)
            problem.types.push_back({w, h, count, row, !labels.mayTurn(row)});
    }
    return problem;
}

int GrownSide(const SheetProblem& problem, int side) {
    return std::max(0, side - 2 * problem.style.origin() + problem.kerf);
}

std::unique_ptr<Layout> ToLayout(const SheetProblem& problem,
                                 const std::vector<SheetContent>& sheets,
                                 const PlacementSettings& settings) {
    auto layout = std::make_unique<Layout>();
    int row = 0;
    for (const SheetContent& sheet : sheets)
        for (const PlacedPiece& p : sheet.pieces) {
            const PieceType& t = problem.types[static_cast<std::size_t>(p.type)];
            const int w = t.width - problem.kerf;
            const int h = t.height - problem.kerf;
            PieceTable& table = layout->pieces;
            const int origin = problem.style.origin();
            table.set(row, PieceTable::XPosition, static_cast<std::int16_t>(p.x + origin));
            table.set(row, PieceTable::YPosition, static_cast<std::int16_t>(p.y + origin));
            table.set(row, PieceTable::XSize, static_cast<std::int16_t>(p.turned ? h : w));
            table.set(row, PieceTable::YSize, static_cast<std::int16_t>(p.turned ? w : h));
            if (problem.labelled)
                layout->parts.push_back(static_cast<std::int16_t>(t.part));
            ++row;
        }
    layout->SheetCount = static_cast<int>(sheets.size());
    static_cast<PlacementSettings&>(*layout) = settings;
    layout->cutStyle = problem.style;
    return layout;
}

} // namespace korvan
