#include "LayoutCsv.h"

#include <charconv>

namespace korvan {

std::string LayoutCsv(const Layout& layout) {
    std::string csv = "piece,sheet,x,y,x_size,y_size\n";
    if (!layout.processed())
        return csv;
    const PieceTable& t = layout.pieces;
    // Big jobs write 10000 lines: numbers go straight into one buffer.
    csv.reserve(csv.size() + PieceTable::Rows * 36);
    const auto append = [&csv](int value, char after) {
        char text[16];
        char* end = std::to_chars(text, text + sizeof text, value).ptr;
        *end++ = after;
        csv.append(text, end);
    };
    int sheet = 0;
    for (const SheetRows& rows : layout.sheets()) {
        ++sheet;
        for (int row = rows.firstRow; row < rows.firstRow + rows.pieceCount; ++row) {
            append(row, ',');
            append(sheet, ',');
            append(t.at(row, PieceTable::XPosition), ',');
            append(t.at(row, PieceTable::YPosition), ',');
            append(t.at(row, PieceTable::XSize), ',');
            append(t.at(row, PieceTable::YSize), '\n');
        }
    }
    return csv;
}

} // namespace korvan
