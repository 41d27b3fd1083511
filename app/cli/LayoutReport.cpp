#include "LayoutReport.h"

#include <cstdio>
#include <vector>

namespace korvan::cli {

namespace {

struct PlacedPiece {
    int row;
    int sheet;
    int x, y, xSize, ySize;
};

std::vector<PlacedPiece> PlacedPieces(const Layout& layout) {
    const PieceTable& pieces = layout.pieces;
    std::vector<PlacedPiece> placed;
    int sheet = 0;
    for (const SheetRows& rows : layout.sheets()) {
        ++sheet;
        for (int row = rows.firstRow; row < rows.firstRow + rows.pieceCount; ++row)
            placed.push_back({row, sheet, pieces.at(row, PieceTable::XPosition),
                              pieces.at(row, PieceTable::YPosition),
                              pieces.at(row, PieceTable::XSize),
                              pieces.at(row, PieceTable::YSize)});
    }
    return placed;
}

std::string Percent(double covered, double area) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f%%", area > 0 ? 100.0 * covered / area : 0.0);
    return text;
}

} // namespace

std::string LayoutCsv(const Layout& layout) {
    std::string csv = "piece,sheet,x,y,x_size,y_size\n";
    for (const PlacedPiece& p : PlacedPieces(layout)) {
        for (int value : {p.row, p.sheet, p.x, p.y, p.xSize})
            csv += std::to_string(value) + ',';
        csv += std::to_string(p.ySize) + '\n';
    }
    return csv;
}

std::string LayoutSummary(const Layout& layout) {
    const std::vector<PlacedPiece> placed = PlacedPieces(layout);
    std::vector<double> covered(static_cast<std::size_t>(layout.SheetCount), 0.0);
    for (const PlacedPiece& p : placed)
        if (p.sheet >= 1 && p.sheet <= layout.SheetCount)
            covered[static_cast<std::size_t>(p.sheet - 1)] +=
                static_cast<double>(p.xSize) * static_cast<double>(p.ySize);

    const double sheetArea = layout.masterHeight * layout.masterWidth;
    std::string summary = "Master plates used: " + std::to_string(layout.SheetCount) + '\n';
    summary += "Pieces: " + std::to_string(placed.size()) + '\n';
    double total = 0;
    for (std::size_t k = 0; k < covered.size(); ++k) {
        summary += "Master plate " + std::to_string(k + 1) + ": " + Percent(covered[k], sheetArea) +
                   " covered\n";
        total += covered[k];
    }
    summary += "Overall: " + Percent(total, sheetArea * layout.SheetCount) + " covered\n";
    return summary;
}

} // namespace korvan::cli
