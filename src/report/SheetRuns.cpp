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

// The names of a master plate's pieces by place, for layouts with names: two
// master plates alike in sizes but not in names are not one run.
std::vector<std::tuple<int, int, std::string>> SortedNames(const Layout& layout,
                                                           const SheetRows& rows) {
    std::vector<std::tuple<int, int, std::string>> names;
    if (!layout.hasNames())
        return names;
    for (int row = rows.firstRow; row < rows.firstRow + rows.pieceCount; ++row)
        names.emplace_back(layout.pieces.at(row, PieceTable::XPosition),
                           layout.pieces.at(row, PieceTable::YPosition), layout.pieceName(row));
    std::sort(names.begin(), names.end());
    return names;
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
    std::vector<std::tuple<int, int, std::string>> previousNames;
    int sheet = 0;
    for (const SheetRows& rows : layout.sheets()) {
        ++sheet;
        std::vector<GridRect> pieces = SortedPieces(layout, rows);
        // Master plates of different stock are never one run.
        const auto sameStock = [&] {
            const auto index = static_cast<std::size_t>(sheet - 1);
            return layout.stock.empty() || layout.stock[index] == layout.stock[index - 1];
        };
        auto names = SortedNames(layout, rows);
        if (!runs.empty() && pieces == previous && names == previousNames && sameStock()) {
            ++runs.back().count;
            continue;
        }
        runs.push_back({sheet, 1, rows, CoveredArea(pieces), AreaOf(layout.sheetArea(sheet - 1))});
        previous = std::move(pieces);
        previousNames = std::move(names);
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
