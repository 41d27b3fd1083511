#include "Preview.h"

#include "SheetDrawing.h"
#include "shared/SignPadded.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace korvan {

namespace {

// Twips kept free along each axis of the box, and the room left for the
// caption above the master plate.
constexpr double Allowance = 300;
constexpr double CaptionHeight = 200;
// A layout with part names gives the right of the box to the list of its
// pieces' names, a line of text each.
constexpr double NameListWidth = 1800;
constexpr double LineHeight = 200;

double CutToOneDecimal(double value) {
    return std::floor(value * 10) / 10;
}

// `sheet` is the master plate's own size: its stock's when it has one.
SheetPlacement PreviewPlacement(const Rect& sheet, BoxSize box, bool nameList) {
    const double height = box.height;
    const double width = box.width - (nameList ? NameListWidth : 0);
    const double byHeight = CutToOneDecimal((height - Allowance) / sheet.ySize);
    const double byWidth = CutToOneDecimal((width - Allowance) / sheet.xSize);
    SheetPlacement at;
    at.scale = byWidth > byHeight ? byHeight : byWidth;
    at.left = std::floor(width - at.scale * sheet.xSize) / 2;
    at.top = std::max(std::floor(height - at.scale * sheet.ySize) / 2, CaptionHeight);
    return at;
}

std::string Caption(int sheet, int sheetCount) {
    return "Plaat " + SignPadded(sheet) + " van " + SignPadded(sheetCount);
}

// "#12 Side panel" for each piece of the master plate, down the right of the
// box; when the box is full, the last line says how many more there are.
void DrawNameList(const Layout& layout, const SheetRows& rows, DrawingSurface& surface,
                  BoxSize box) {
    const auto left = static_cast<float>(box.width - NameListWidth);
    const int room = std::max(1, static_cast<int>((box.height - CaptionHeight) / LineHeight));
    for (int line = 0; line < rows.pieceCount; ++line) {
        surface.setPosition({left, static_cast<float>(CaptionHeight + line * LineHeight)});
        const int leftOver = rows.pieceCount - line;
        if (line == room - 1 && leftOver > 1) {
            surface.print("... " + std::to_string(leftOver) + " more");
            return;
        }
        const int row = rows.firstRow + line;
        surface.print("#" + std::to_string(row) + " " + layout.pieceName(row));
    }
}

// Draws master plate `sheet` (counted from 1) with its rows. A master plate
// size that cannot be drawn leaves the caption alone.
void DrawSheet(const Layout& layout, int sheet, const SheetRows& rows, DrawingSurface& surface,
               BoxSize box) {
    surface.clear();
    // A master plate cut from stock is named after it.
    const std::string stock =
        layout.stock.empty() ? "" : " - " + layout.stock[static_cast<std::size_t>(sheet - 1)].name;
    surface.print(Caption(sheet, layout.SheetCount) + stock);
    if (!HasDrawableMasterSize(layout))
        return;
    const Rect own = layout.sheetArea(sheet - 1);
    const SheetPlacement at = PreviewPlacement(own, box, layout.hasNames());
    DrawOutline(surface, at, own.ySize, own.xSize);
    DrawSheetPieces(surface, layout, rows, at, layout.hasNames());
    if (layout.hasNames())
        DrawNameList(layout, rows, surface, box);
}

} // namespace

int DrawPreviewSheet(const Layout& layout, int sheet, DrawingSurface& surface, BoxSize box) {
    if (!layout.processed()) {
        surface.clear();
        return 0;
    }
    const std::vector<SheetRows> sheets = layout.sheets();
    sheet = std::clamp(sheet, 1, static_cast<int>(sheets.size()));
    DrawSheet(layout, sheet, sheets[static_cast<std::size_t>(sheet - 1)], surface, box);
    return sheet;
}

int DrawPreview(const Layout& layout, DrawingSurface& surface,
                const std::function<bool()>& readyForNext, ProgressSink* progress, BoxSize box) {
    if (!layout.processed()) {
        surface.clear();
        return 0;
    }
    const std::vector<SheetRows> sheets = layout.sheets();
    int sheet = 1;
    for (;; ++sheet) {
        DrawSheet(layout, sheet, sheets[static_cast<std::size_t>(sheet - 1)], surface, box);
        // A master plate size that cannot be drawn ends the run after the first caption.
        if (sheet == static_cast<int>(sheets.size()) || !HasDrawableMasterSize(layout))
            break;
        if (readyForNext && !readyForNext())
            break;
    }
    // The command is over either way, so the bar does not stay full after a "no".
    if (progress)
        progress->setValue(0);
    return sheet;
}

} // namespace korvan
