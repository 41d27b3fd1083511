#pragma once

#include "DrawingSurface.h"
#include "engine/Layout.h"

#include <string>

namespace korvan {

// Where and how large a master plate is drawn: twips per millimetre and the
// top-left corner of the master plate in twips.
struct SheetPlacement {
    double scale = 0;
    double left = 0;
    double top = 0;
};

// True when the layout's master plate size can be drawn: both sizes finite and
// more than 0. Anything else would divide by zero or draw with a negative scale.
bool HasDrawableMasterSize(const Layout& layout);

// The master plate's outline: top, right, bottom and left edge in this order.
void DrawOutline(DrawingSurface& surface, const SheetPlacement& at, double masterHeight,
                 double masterWidth);

// Draws the pieces of one master plate: each rectangle clockwise from its
// top-left corner, with its size label when it is large enough. Numbered, a
// rectangle also shows its row number ("#12"), which the piece list beside
// it names; a rectangle too small for the size shows the number alone, and
// one too small for the number nothing: no label runs out of its piece.
// Each piece is drawn at its exact place (Layout::pieceRect); a banded edge
// has a second line just inside it.
void DrawSheetPieces(DrawingSurface& surface, const Layout& layout, const SheetRows& sheet,
                     const SheetPlacement& at, bool numbered = false);

// " 600 X 400" for a piece 600 along X and 400 along Y.
std::string SizeLabel(int xSize, int ySize);

} // namespace korvan
