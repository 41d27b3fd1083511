#include "LabelLayout.h"

#include <algorithm>

namespace korvan {

namespace {

constexpr double Padding = 2;
// The outline is small: it only shows which edges are banded.
constexpr double OutlineShare = 0.35;

} // namespace

LabelAreas LabelAreasOf(const Rect& label) {
    const double inner = label.ySize - 2 * Padding;
    // A wide label gives the QR code the full height and room for the outline
    // beside it; a narrow one keeps half its width for the text.
    const double codeSide = std::min(inner, (label.xSize - 3 * Padding) / 2);
    const double codeX = label.right() - Padding - codeSide;
    const double outlineSide = std::min(inner * OutlineShare, codeSide * OutlineShare * 2);
    LabelAreas areas;
    areas.code = {codeX, label.y + Padding, codeSide, codeSide};
    areas.outline = {codeX - Padding - outlineSide, label.bottom() - Padding - outlineSide,
                     outlineSide, outlineSide};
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
