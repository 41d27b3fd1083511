#pragma once

#include "LabelFormat.h"
#include "engine/Rect.h"

namespace korvan {

// Where the parts of one label go, in mm on the page: the text at the left,
// the QR code as a square at the top right, and the piece's outline (with its
// banded edges) below the QR code. Shared by every drawing of the labels.
struct LabelAreas {
    Rect text;
    Rect code;
    Rect outline;
};

LabelAreas LabelAreasOf(const Rect& label);

// The outline of a piece `length` x `width` drawn within `box` with its
// proportions kept, centred: the length runs down.
Rect PieceOutline(const Rect& box, double length, double width);

} // namespace korvan
