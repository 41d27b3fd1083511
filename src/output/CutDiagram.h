#pragma once

#include "DrawingSurface.h"
#include "Preview.h"
#include "engine/Layout.h"
#include "engine/cuts/GuillotineCuts.h"

#include <vector>

namespace korvan {

// One master plate as the saw takes it apart: its size, its pieces and its
// cuts in saw order. The cut list window, the printer and the PDF draw it
// alike, each cut numbered as the cut list numbers it.
struct CutDiagram {
    Rect sheet;
    std::vector<PlacedArea> pieces;
    std::vector<Cut> cuts; // none when edge-to-edge cuts cannot take the plate apart
};

// The diagram of one master plate of a processed layout, cut with `kerf`.
CutDiagram CutDiagramOf(const Layout& layout, const SheetRows& rows, double kerf);

// Draws the diagram as large as fits in `room` (twips, from `topLeft`), kept
// to scale: the outline, the pieces shaded, each cut in the saw's ink where
// the blade runs with its number on paper at its middle.
void DrawCutDiagram(DrawingSurface& surface, const CutDiagram& diagram, PointF topLeft,
                    BoxSize room);

} // namespace korvan
