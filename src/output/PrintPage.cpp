#include "PrintPage.h"

#include "SheetCaption.h"
#include "SheetDrawing.h"
#include "report/PieceBands.h"
#include "shared/SignPadded.h"

#include <cmath>
#include <vector>

namespace korvan {

namespace {

// Twips kept free beside the drawing on the page.
constexpr double Allowance = 100;

// `sheet` is the master plate's own size: its stock's when it has one.
SheetPlacement PrintPlacement(const Rect& sheet, const PrintFrame& frame) {
    const double height = frame.outer.height;
    const double width = frame.outer.width;
    const double drawingWidth = width - frame.listWidth;
    const double byHeight =
        std::floor((height - 3.0 * frame.headerHeight - Allowance) / sheet.ySize);
    const double byWidth = std::floor((drawingWidth - Allowance) / sheet.xSize);
    SheetPlacement at;
    at.scale = byWidth > byHeight ? byHeight : byWidth;
    // Centred left of the list column, three header heights from the top.
    at.left = std::floor(drawingWidth - at.scale * sheet.xSize) / 2;
    at.top = 3.0 * frame.headerHeight;
    return at;
}

std::string PieceLine(const PieceTable& pieces, int row) {
    return SignPadded(row) + " - " + SignPadded(pieces.at(row, PieceTable::XSize)) +
           SignPadded(pieces.at(row, PieceTable::YSize));
}

} // namespace

std::optional<UserMessage> CheckPrintable(const Layout& layout) {
    const PieceTable& pieces = layout.pieces;
    const bool hasPieces =
        pieces.at(0, PieceTable::XSize) != 0 || pieces.at(0, PieceTable::YSize) != 0;
    if (!layout.processed() || !hasPieces)
        return UserMessage{"There is no layout to print: PROCESS a plate list first."};
    if (!HasDrawableMasterSize(layout))
        return UserMessage{"The layout cannot be printed: the master plate's height and width "
                           "must be more than 0."};
    return std::nullopt;
}

std::string PieceList(const PieceTable& pieces, const SheetRows& sheet) {
    std::string list;
    for (int row = sheet.firstRow; row < sheet.firstRow + sheet.pieceCount; ++row)
        list += (list.empty() ? "" : "\r\n") + PieceLine(pieces, row);
    return list;
}

namespace {

// ", finished 560 X 720": with finished sizes, the piece's size after banding
// as it lies, beside the size to cut.
std::string FinishedText(const Layout& layout, int row) {
    const auto piece = HasFinishedSizes(layout) ? PieceBandsOf(layout, row) : std::nullopt;
    if (!piece || piece->finished == piece->cut)
        return {};
    const PartSize& size = piece->finished;
    return ", finished" + (piece->turned ? SizeLabel(size.length, size.width)
                                         : SizeLabel(size.width, size.length));
}

} // namespace

std::string PieceList(const Layout& layout, const SheetRows& sheet) {
    if (!layout.hasNames() && !HasFinishedSizes(layout))
        return PieceList(layout.pieces, sheet);
    std::string list;
    for (int row = sheet.firstRow; row < sheet.firstRow + sheet.pieceCount; ++row) {
        list += (list.empty() ? "" : "\r\n") + PieceLine(layout.pieces, row);
        if (layout.hasNames())
            list += " " + layout.pieceName(row);
        list += FinishedText(layout, row);
    }
    return list;
}

PrintPageTexts ComposePrintPage(const Layout& layout, int sheet, const std::string& dataFilePath,
                                DrawingSurface& surface, const PrintFrame& frame) {
    surface.clear();
    PrintPageTexts texts{dataFilePath, {}, {}};
    if (CheckPrintable(layout))
        return texts;
    const std::vector<SheetRows> sheets = layout.sheets();
    if (sheet < 1 || sheet > static_cast<int>(sheets.size()))
        return texts;
    const SheetRows& rows = sheets[static_cast<std::size_t>(sheet - 1)];
    const Rect own = layout.sheetArea(sheet - 1);
    const SheetPlacement at = PrintPlacement(own, frame);
    DrawOutline(surface, at, own.ySize, own.xSize);
    DrawSheetPieces(surface, layout, rows, at, layout.hasNames());
    texts.pieceList = PieceList(layout, rows);
    texts.caption = PageCaption(CaptionOf(layout, {sheet}, dataFilePath));
    return texts;
}

} // namespace korvan
