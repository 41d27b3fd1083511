#include "SheetDrawing.h"

#include "report/PieceBands.h"
#include "shared/SignPadded.h"

#include <algorithm>
#include <cmath>

namespace korvan {

namespace {

// Labels need room for their text: drawn sizes strictly above these, in twips.
constexpr double LabelMinWidth = 799;
constexpr double LabelMinHeight = 199;
constexpr double NumberMinWidth = 399;

PointF Point(double x, double y) {
    return {static_cast<float>(x), static_cast<float>(y)};
}

} // namespace

bool HasDrawableMasterSize(const Layout& layout) {
    const auto drawable = [](double size) { return std::isfinite(size) && size > 0; };
    return drawable(layout.masterHeight) && drawable(layout.masterWidth);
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

// How far inside its piece a banded edge's second line runs, in twips: about
// a millimetre on paper, less in a piece too small for it.
constexpr double BandInset = 45;

// A banded edge is drawn double: a second line just inside the piece along
// each side that carries a band, so that it shows in every output, in one
// colour too. Pieces without bands are drawn as they always were.
void DrawBands(DrawingSurface& surface, const Layout& layout, int row, double x, double y, double w,
               double h) {
    const auto piece = PieceBandsOf(layout, row);
    if (!piece)
        return;
    const double inset = std::min(BandInset, std::min(w, h) / 6);
    const double right = x + w;
    const double bottom = y + h;
    if (!piece->top.empty())
        surface.line(Point(x, y + inset), Point(right, y + inset));
    if (!piece->right.empty())
        surface.line(Point(right - inset, y), Point(right - inset, bottom));
    if (!piece->bottom.empty())
        surface.line(Point(x, bottom - inset), Point(right, bottom - inset));
    if (!piece->left.empty())
        surface.line(Point(x + inset, y), Point(x + inset, bottom));
}

void DrawPiece(DrawingSurface& surface, const Layout& layout, int row, const SheetPlacement& at,
               bool numbered) {
    const int xSize = layout.pieces.at(row, PieceTable::XSize);
    const int ySize = layout.pieces.at(row, PieceTable::YSize);
    const Rect piece = layout.pieceRect(row);
    const double x = at.left + at.scale * piece.x;
    const double y = at.top + at.scale * piece.y;
    const double w = at.scale * xSize;
    const double h = at.scale * ySize;
    const auto wf = static_cast<float>(w);
    const auto hf = static_cast<float>(h);

    DrawBands(surface, layout, row, x, y, w, h);
    surface.setPosition(Point(x, y));
    surface.lineBy(wf, 0);
    surface.lineBy(0, hf);
    surface.lineBy(-wf, 0);
    surface.lineBy(0, -hf);
    if (!numbered) {
        if (w > LabelMinWidth && h > LabelMinHeight)
            surface.print(SizeLabel(xSize, ySize));
        return;
    }
    // A numbered label stays inside its piece, so it never runs into its
    // neighbour's: the number and size when they fit, else the number alone,
    // which the piece list beside the drawing names.
    const std::string number = "#" + std::to_string(row);
    const std::string full = number + SizeLabel(xSize, ySize);
    const bool tallEnough = h > LabelMinHeight && h >= surface.lineHeight();
    if (tallEnough && w > LabelMinWidth && surface.textWidth(full) <= w)
        surface.print(full);
    else if (tallEnough && w > NumberMinWidth && surface.textWidth(number) <= w)
        surface.print(number);
}

} // namespace

void DrawSheetPieces(DrawingSurface& surface, const Layout& layout, const SheetRows& sheet,
                     const SheetPlacement& at, bool numbered) {
    // The first row is drawn whatever it holds: an empty layout shows a
    // zero-size rectangle at the master plate's corner.
    const int rows = std::max(sheet.pieceCount, 1);
    for (int row = sheet.firstRow; row < sheet.firstRow + rows; ++row)
        DrawPiece(surface, layout, row, at, numbered);
}

std::string SizeLabel(int xSize, int ySize) {
    return SignPadded(xSize) + " X" + SignPadded(ySize);
}

} // namespace korvan
