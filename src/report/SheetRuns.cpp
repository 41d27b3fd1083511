#include "SheetRuns.h"

#include "engine/Rect.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>

namespace korvan {

namespace {

// The pieces of a master plate in one fixed order, so that two master plates
// with the same pieces listed differently compare equal.
std::vector<GridRect> SortedPieces(const Layout& layout, const SheetRows& rows) {
    const PieceTable& t = layout.pieces;
    std::vector<GridRect> pieces;
    for (int row = rows.firstRow; row < rows.firstRow + rows.pieceCount; ++row)
        pieces.push_back({t.at(row, PieceTable::XPosition), t.at(row, PieceTable::YPosition),
                          t.at(row, PieceTable::XSize), t.at(row, PieceTable::YSize)});
    std::sort(pieces.begin(), pieces.end(), [](const GridRect& a, const GridRect& b) {
        return std::tie(a.x, a.y, a.xSize, a.ySize) < std::tie(b.x, b.y, b.xSize, b.ySize);
    });
    return pieces;
}

double CoveredArea(const std::vector<GridRect>& pieces) {
    double area = 0;
    for (const GridRect& piece : pieces)
        area += static_cast<double>(AreaOf(piece));
    return area;
}

} // namespace

std::vector<SheetRun> SheetRuns(const Layout& layout) {
    std::vector<SheetRun> runs;
    if (!layout.processed())
        return runs;
    std::vector<GridRect> previous;
    int sheet = 0;
    for (const SheetRows& rows : layout.sheets()) {
        ++sheet;
        std::vector<GridRect> pieces = SortedPieces(layout, rows);
        // Master plates of different stock are never one run.
        const auto sameStock = [&] {
            const auto index = static_cast<std::size_t>(sheet - 1);
            return layout.stock.empty() || layout.stock[index] == layout.stock[index - 1];
        };
        if (!runs.empty() && pieces == previous && sameStock()) {
            ++runs.back().count;
            continue;
        }
        runs.push_back({sheet, 1, rows, CoveredArea(pieces), AreaOf(layout.sheetArea(sheet - 1))});
        previous = std::move(pieces);
    }
    return runs;
}

double CoveredPercent(double covered, double area) {
    return area > 0 ? std::round(1000.0 * covered / area) / 10.0 : 0.0;
}

std::string RunName(const SheetRun& run) {
    if (run.count == 1)
        return "Master plate " + std::to_string(run.firstSheet);
    return "Master plates " + std::to_string(run.firstSheet) + "-" +
           std::to_string(run.lastSheet()) + " (" + std::to_string(run.count) + " ×)";
}

} // namespace korvan
