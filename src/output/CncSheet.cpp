/*
 * Builds the content of the true-size drawings from a layout: for each master plate its area,
 * title, pieces, banded edges and cut lines. CncSheets walks the plates and uses one index for
 * their rows, area, material and stock, while rows number the pieces across the whole layout.
 * AddBands and CutLine turn bands and cuts into plain lines in the plate's coordinates, so a
 * writer needs no knowledge of either.
 */
#include "CncSheet.h"

#include "MmText.h"
#include "engine/cuts/GuillotineCuts.h"
#include "report/PieceBands.h"

#include <algorithm>

namespace korvan {

namespace {

// The middle of the blade's path of one cut, within the master plate: a
// trimming cut may run past the part's edge.
CncLine CutLine(const Cut& cut, const Rect& board) {
    // The cut's position counts from its part's edge, and half the thickness leads to the middle
    // of the blade: a part at y 100 cut at 500 with a 4 mm blade gives y 602. On a plate 2070
    // high, a trimming cut at 2070 would give 2072 and is held at 2070. The line spans just the
    // part being cut, not the whole plate.
    const Rect& part = cut.part;
    if (cut.direction == CutDirection::Horizontal) {
        const double y = std::clamp(part.y + cut.position + cut.thickness / 2, 0.0, board.ySize);
        return {part.x, y, part.right(), y};
    }
    const double x = std::clamp(part.x + cut.position + cut.thickness / 2, 0.0, board.xSize);
    return {x, part.y, x, part.bottom()};
}

std::string SizeText(double xSize, double ySize) {
    return MmText(xSize) + " x " + MmText(ySize) + " mm";
}

// The number counts from 1, so the material and stock are looked up one lower.
std::string Title(const Layout& layout, const std::string& job, int number, int count,
                  const Rect& board) {
    std::string title =
        job + ", master plate " + std::to_string(number) + " of " + std::to_string(count) + ", ";
    if (layout.hasMaterials())
        title += MaterialName(layout.sheetMaterial(number - 1)) + ", ";
    if (!layout.stock.empty())
        title += "stock " + layout.stock[static_cast<std::size_t>(number - 1)].name + " ";
    return title + SizeText(board.xSize, board.ySize);
}

// A line on each banded side of the piece in this row, as it lies.
void AddBands(std::vector<CncLine>& lines, const Layout& layout, int row) {
    // A side gets a line when its band has a name; which band it is does not show in the line. Y
    // grows downwards, so the top side is at area.y.
    const auto piece = PieceBandsOf(layout, row);
    if (!piece)
        return;
    const Rect area = layout.pieceRect(row);
    if (!piece->top.empty())
        lines.push_back({area.x, area.y, area.right(), area.y});
    if (!piece->right.empty())
        lines.push_back({area.right(), area.y, area.right(), area.bottom()});
    if (!piece->bottom.empty())
        lines.push_back({area.x, area.bottom(), area.right(), area.bottom()});
    if (!piece->left.empty())
        lines.push_back({area.x, area.y, area.x, area.bottom()});
}

} // namespace

const char* CncLayerName(CncLayer layer) {
    switch (layer) {
    case CncLayer::Board:
        return "BOARD";
    case CncLayer::Pieces:
        return "PIECES";
    case CncLayer::Names:
        return "NAMES";
    case CncLayer::Cuts:
        return "CUTS";
    case CncLayer::Bands:
        return "BANDS";
    }
    // Reached only by a value outside the enum. The switch has no default, so a compiler can warn
    // when a new layer lacks its name.
    return "";
}

std::vector<CncSheet> CncSheets(const Layout& layout, const std::string& job) {
    const std::vector<SheetRows> rows = layout.sheets();
    const auto count = static_cast<int>(rows.size());
    std::vector<CncSheet> sheets;
    for (int index = 0; index < count; ++index) {
        const SheetRows& sheetRows = rows[static_cast<std::size_t>(index)];
        CncSheet sheet;
        sheet.number = index + 1;
        sheet.board = layout.sheetArea(index);
        sheet.title = Title(layout, job, sheet.number, count, sheet.board);
        if (!layout.stock.empty())
            sheet.stock = layout.stock[static_cast<std::size_t>(index)].name;
        // With firstRow 4 and pieceCount 3 this takes rows 4, 5 and 6; the same number looks up
        // the piece and forms its "#" label.
        for (int row = sheetRows.firstRow; row < sheetRows.firstRow + sheetRows.pieceCount; ++row) {
            const std::string& name = layout.pieceName(row);
            sheet.pieces.push_back({row, layout.pieceRect(row),
                                    "#" + std::to_string(row) + (name.empty() ? "" : " " + name)});
            AddBands(sheet.bands, layout, row);
        }
        // Set from the whole layout, so a plate with no banded piece still has the layer and all
        // files of one export share the same layers.
        sheet.banded = !layout.labels.banding.empty();
        // Without a result the cuts stay empty and the plate is still added with its pieces.
        if (const auto cuts = FindGuillotineCuts(layout, sheetRows, layout.kerf)) {
            for (const Cut& cut : cuts->cuts)
                sheet.cuts.push_back(CutLine(cut, sheet.board));
        }
        sheets.push_back(std::move(sheet));
    }
    return sheets;
}

double CncNameHeight(const CncPiece& piece) {
    // Judged from this piece alone: 600 by 300 mm gives 60, held to 40; 400 by 100 gives 20; a
    // strip 15 wide gives 3, raised to 5.
    return std::clamp(std::min(piece.area.xSize, piece.area.ySize) / 5, 5.0, 40.0);
}

} // namespace korvan
