#include "Preview.h"

#include "SheetCaption.h"
#include "SheetDrawing.h"
#include "TextWrap.h"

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

// "#12 Side panel" for each piece of the master plate, down the right of the
// box, a long name wrapped within the list's width so it is never cut off;
// when the box is full, the last line says how many pieces are left out.
void DrawNameList(const Layout& layout, const SheetRows& rows, DrawingSurface& surface,
                  BoxSize box) {
    const auto left = static_cast<float>(box.width - NameListWidth);
    const int room = std::max(1, static_cast<int>((box.height - CaptionHeight) / LineHeight));
    int line = 0;
    const auto next = [&](const std::string& text) {
        surface.setPosition({left, static_cast<float>(CaptionHeight + line++ * LineHeight)});
        surface.print(text);
    };
    for (int piece = 0; piece < rows.pieceCount; ++piece) {
        const int row = rows.firstRow + piece;
        const std::vector<std::string> lines =
            WrapText("#" + std::to_string(row) + " " + layout.pieceName(row),
                     static_cast<float>(NameListWidth), surface);
        const int leftOver = rows.pieceCount - piece;
        const bool last = leftOver == 1;
        // The last line of a full box says what is left out, unless the last
        // piece itself fits there.
        if (line + static_cast<int>(lines.size()) > room - (last ? 0 : 1)) {
            next("... " + std::to_string(leftOver) + " more");
            return;
        }
        for (const std::string& text : lines)
            next(text);
    }
}

// Draws master plate `sheet` (counted from 1) with its rows. A master plate
// size that cannot be drawn leaves the caption alone.
void DrawSheet(const Layout& layout, int sheet, const SheetRows& rows, DrawingSurface& surface,
               BoxSize box) {
    surface.clear();
    // A master plate cut from stock is named after it, with its size.
    surface.print(PreviewCaption(CaptionOf(layout, {sheet}, ""), !layout.stock.empty()));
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
