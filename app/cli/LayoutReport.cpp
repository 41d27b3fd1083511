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

// Every master plate starts with its piece at (0, 0), and no other piece of it
// lies there: that is where the table moves on to the next master plate.
std::vector<PlacedPiece> PlacedPieces(const PieceTable& pieces) {
    std::vector<PlacedPiece> placed;
    int sheet = 0;
    for (int row = 0; row < PieceTable::Rows && pieces.at(row, PieceTable::XSize) != 0; ++row) {
        const int x = pieces.at(row, PieceTable::XPosition);
        const int y = pieces.at(row, PieceTable::YPosition);
        if (x == 0 && y == 0)
            ++sheet;
        placed.push_back({row, sheet, x, y, pieces.at(row, PieceTable::XSize),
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
    for (const PlacedPiece& p : PlacedPieces(layout.pieces)) {
        for (int value : {p.row, p.sheet, p.x, p.y, p.xSize})
            csv += std::to_string(value) + ',';
        csv += std::to_string(p.ySize) + '\n';
    }
    return csv;
}

std::string LayoutSummary(const Layout& layout) {
    const std::vector<PlacedPiece> placed = PlacedPieces(layout.pieces);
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
