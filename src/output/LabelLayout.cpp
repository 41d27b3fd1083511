#include "LabelLayout.h"

#include <algorithm>

namespace korvan {

namespace {

constexpr double Padding = 2;
// The QR code takes at most this share of the label's width and of its
// height: the text needs the rest, the outline the room below the code.
constexpr double CodeWidthShare = 0.3;
constexpr double CodeHeightShare = 0.65;

} // namespace

LabelAreas LabelAreasOf(const Rect& label) {
    const double inner = label.ySize - 2 * Padding;
    const double codeSide = std::min(inner * CodeHeightShare, label.xSize * CodeWidthShare);
    const double codeX = label.right() - Padding - codeSide;
    LabelAreas areas;
    areas.code = {codeX, label.y + Padding, codeSide, codeSide};
    areas.outline = {codeX, areas.code.bottom() + Padding, codeSide, inner - codeSide - Padding};
    areas.text = {label.x + Padding, label.y + Padding, codeX - 2 * Padding - label.x, inner};
    return areas;
}

Rect PieceOutline(const Rect& box, double length, double width) {
    if (length <= 0 || width <= 0)
        return {box.x, box.y, 0, 0};
    const double scale = std::min(box.xSize / width, box.ySize / length);
    const double xSize = width * scale;
    const double ySize = length * scale;
    return {box.x + (box.xSize - xSize) / 2, box.y + (box.ySize - ySize) / 2, xSize, ySize};
}

} // namespace korvan
