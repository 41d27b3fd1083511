/*
 * Gathers what one master plate's drawing needs and paints it on whatever DrawingSurface it is
 * given. CutDiagramOf collects the outline, pieces and cuts from the layout; DrawCutDiagram only
 * reads the result, so one diagram can be drawn on several surfaces at several sizes. Painting
 * runs from back to front, outline, shaded pieces, then cuts with their numbers, because a fill
 * covers what was drawn before it.
 */
#include "CutDiagram.h"

#include <algorithm>

namespace korvan {

namespace {

// Room around a cut's number, in twips, so the number stands clear of the line.
constexpr float NumberPadding = 30;

// Maps layout positions to the surface. Y runs down on both, so nothing is flipped; layout
// position (0, 0) lands on `origin`.
struct DiagramPlacement {
    double scale = 0;
    PointF origin;

    PointF at(double x, double y) const {
        return {static_cast<float>(origin.x + x * scale), static_cast<float>(origin.y + y * scale)};
    }
};

void DrawRectangle(DrawingSurface& surface, const DiagramPlacement& at, const Rect& area) {
    const PointF from = at.at(area.x, area.y);
    const PointF to = at.at(area.right(), area.bottom());
    surface.line(from, {to.x, from.y});
    surface.line({to.x, from.y}, to);
    surface.line(to, {from.x, to.y});
    surface.line({from.x, to.y}, from);
}

void DrawPieces(DrawingSurface& surface, const DiagramPlacement& at,
                const std::vector<PlacedArea>& pieces) {
    for (const PlacedArea& piece : pieces) {
        const PointF from = at.at(piece.area.x, piece.area.y);
        // The shade goes down before the outline, which it would otherwise half cover.
        surface.fill(from, static_cast<float>(piece.area.xSize * at.scale),
                     static_cast<float>(piece.area.ySize * at.scale), Ink::PieceShade);
        DrawRectangle(surface, at, piece.area);
    }
}

// The cut where the blade's middle runs, and its number on paper at the
// cut's middle.
void DrawCut(DrawingSurface& surface, const DiagramPlacement& at, const Cut& cut, int number) {
    const bool across = cut.direction == CutDirection::Horizontal;
    // The position counts from the edge of the part being cut, not of the plate: position 400 with
    // a 4 mm blade puts the line at 402 within the part.
    const double middle = cut.position + cut.thickness / 2;
    const PointF from =
        across ? at.at(cut.part.x, cut.part.y + middle) : at.at(cut.part.x + middle, cut.part.y);
    const PointF to = across ? at.at(cut.part.right(), cut.part.y + middle)
                             : at.at(cut.part.x + middle, cut.part.bottom());
    surface.setInk(Ink::Cut);
    surface.line(from, to);
    const std::string label = std::to_string(number);
    const float width = surface.textWidth(label) + 2 * NumberPadding;
    const float height = surface.lineHeight();
    const PointF tag{(from.x + to.x - width) / 2, (from.y + to.y - height) / 2};
    surface.fill(tag, width, height, Ink::Paper);
    surface.setPosition({tag.x + NumberPadding, tag.y});
    surface.print(label);
    // The ink stays set on the surface, so it goes back to Plain for whatever is drawn next.
    surface.setInk(Ink::Plain);
}

} // namespace

CutDiagram CutDiagramOf(const Layout& layout, const SheetRows& rows, double kerf) {
    CutDiagram diagram{layout.sheetArea(rows), PlacedAreas(layout, rows), {}};
    if (auto cuts = FindGuillotineCuts(layout, rows, kerf))
        diagram.cuts = std::move(cuts->cuts);
    return diagram;
}

void DrawCutDiagram(DrawingSurface& surface, const CutDiagram& diagram, PointF topLeft,
                    BoxSize room) {
    // Also keeps the divisions below from dividing by zero.
    if (diagram.sheet.xSize <= 0 || diagram.sheet.ySize <= 0 || room.width <= 0 || room.height <= 0)
        return;
    DiagramPlacement at;
    // The tighter direction decides: a 1000 x 2000 plate in a room of 5000 x 6000 gets min(5, 3) =
    // 3 and is drawn 3000 x 6000.
    at.scale = std::min(room.width / diagram.sheet.xSize, room.height / diagram.sheet.ySize);
    at.origin = topLeft;
    DrawRectangle(surface, at, diagram.sheet);
    DrawPieces(surface, at, diagram.pieces);
    int number = 0;
    for (const Cut& cut : diagram.cuts)
        DrawCut(surface, at, cut, ++number);
}

} // namespace korvan
