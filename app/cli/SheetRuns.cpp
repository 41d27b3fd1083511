#include "SheetRuns.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace korvan::cli {

namespace {

using Rectangle = std::array<int, 4>; // X, Y, X size, Y size

std::vector<Rectangle> SortedPieces(const Layout& layout, const SheetRows& rows) {
    const PieceTable& t = layout.pieces;
    std::vector<Rectangle> pieces;
    for (int row = rows.firstRow; row < rows.firstRow + rows.pieceCount; ++row)
        pieces.push_back({t.at(row, PieceTable::XPosition), t.at(row, PieceTable::YPosition),
                          t.at(row, PieceTable::XSize), t.at(row, PieceTable::YSize)});
    std::sort(pieces.begin(), pieces.end());
    return pieces;
}

double CoveredArea(const std::vector<Rectangle>& pieces) {
    double area = 0;
    for (const Rectangle& p : pieces)
        area += static_cast<double>(p[2]) * p[3];
    return area;
}

} // namespace

std::vector<SheetRun> SheetRuns(const Layout& layout) {
    std::vector<SheetRun> runs;
    if (!layout.processed())
        return runs;
    std::vector<Rectangle> previous;
    int sheet = 0;
    for (const SheetRows& rows : layout.sheets()) {
        ++sheet;
        std::vector<Rectangle> pieces = SortedPieces(layout, rows);
        if (!runs.empty() && pieces == previous) {
            ++runs.back().count;
            continue;
        }
        runs.push_back({sheet, 1, rows, CoveredArea(pieces)});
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
           std::to_string(run.firstSheet + run.count - 1) + " (" + std::to_string(run.count) +
           " ×)";
}

} // namespace korvan::cli
