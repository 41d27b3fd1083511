#include "SheetDrawing.h"

#include "shared/SignPadded.h"

#include <cmath>

namespace korvan {

namespace {

// Labels need room for their text: drawn sizes strictly above these, in twips.
constexpr double LabelMinWidth = 799;
constexpr double LabelMinHeight = 199;

bool InTable(int row) {
    return row >= 0 && row < PieceTable::Rows;
}

bool AtOrigin(const PieceTable& pieces, int row) {
    return pieces.at(row, PieceTable::XPosition) == 0 && pieces.at(row, PieceTable::YPosition) == 0;
}

PointF Point(double x, double y) {
    return {static_cast<float>(x), static_cast<float>(y)};
}

} // namespace

bool HasDrawableMasterSize(const Layout& layout) {
    const auto drawable = [](double size) { return std::isfinite(size) && size > 0; };
    return drawable(layout.masterHeight) && drawable(layout.masterWidth);
}

bool StartsSheet(const PieceTable& pieces, int row) {
    return !InTable(row) || AtOrigin(pieces, row);
}

bool EndsLayout(const PieceTable& pieces, int row) {
    return !InTable(row) || (AtOrigin(pieces, row) && pieces.at(row, PieceTable::XSize) == 0 &&
                             pieces.at(row, PieceTable::YSize) == 0);
}

namespace {

// The row after the last piece of the master plate that begins at `row`.
int NextSheetRow(const PieceTable& pieces, int row) {
    do {
        ++row;
    } while (!StartsSheet(pieces, row));
    return row;
}

} // namespace

int SheetFirstRow(const PieceTable& pieces, int sheet) {
    if (sheet < 1)
        return -1;
    int row = 0;
    for (int k = 1; k < sheet; ++k) {
        row = NextSheetRow(pieces, row);
        if (EndsLayout(pieces, row))
            return -1;
    }
    return row;
}

int SheetsInTable(const PieceTable& pieces) {
    int sheets = 1;
    for (int row = NextSheetRow(pieces, 0); !EndsLayout(pieces, row);
         row = NextSheetRow(pieces, row))
        ++sheets;
    return sheets;
}

void DrawOutline(DrawingSurface& surface, const SheetPlacement& at, double masterHeight,
                 double masterWidth) {
    const double right = at.left + at.scale * masterWidth;
    const double bottom = at.top + at.scale * masterHeight;
    surface.line(Point(at.left, at.top), Point(right, at.top));
    surface.line(Point(right, at.top), Point(right, bottom));
    surface.line(Point(right, bottom), Point(at.left, bottom));
    surface.line(Point(at.left, bottom), Point(at.left, at.top));
}

namespace {

void DrawPiece(DrawingSurface& surface, const PieceTable& pieces, int row,
               const SheetPlacement& at) {
    const int xSize = pieces.at(row, PieceTable::XSize);
    const int ySize = pieces.at(row, PieceTable::YSize);
    const double x = at.left + at.scale * pieces.at(row, PieceTable::XPosition);
    const double y = at.top + at.scale * pieces.at(row, PieceTable::YPosition);
    const double w = at.scale * xSize;
    const double h = at.scale * ySize;
    const auto wf = static_cast<float>(w);
    const auto hf = static_cast<float>(h);

    surface.setPosition(Point(x, y));
    surface.lineBy(wf, 0);
    surface.lineBy(0, hf);
    surface.lineBy(-wf, 0);
    surface.lineBy(0, -hf);
    if (w > LabelMinWidth && h > LabelMinHeight)
        surface.print(SizeLabel(xSize, ySize));
}

} // namespace

int DrawSheetPieces(DrawingSurface& surface, const PieceTable& pieces, int firstRow,
                    const SheetPlacement& at) {
    // The first row is drawn whatever it holds: an empty layout shows a
    // zero-size rectangle at the master plate's corner.
    int row = firstRow;
    do {
        DrawPiece(surface, pieces, row, at);
        ++row;
    } while (!StartsSheet(pieces, row));
    return row;
}

std::string SizeLabel(int xSize, int ySize) {
    return SignPadded(xSize) + " X" + SignPadded(ySize);
}

} // namespace korvan
