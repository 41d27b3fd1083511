#include "LayoutCsv.h"

#include <charconv>

namespace korvan {

namespace {

// A name as one CSV value: quoted when it holds a comma, a quote or a line
// break, its quotes doubled.
std::string CsvField(const std::string& text) {
    if (text.find_first_of(",\"\r\n") == std::string::npos)
        return text;
    std::string quoted = "\"";
    for (char c : text)
        quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + '"';
}

} // namespace

std::string LayoutCsv(const Layout& layout) {
    // Planned on stock, each line also names the stock of its master plate.
    const bool stock = !layout.stock.empty();
    std::string csv =
        stock ? "piece,sheet,x,y,x_size,y_size,stock\n" : "piece,sheet,x,y,x_size,y_size\n";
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
            append(t.at(row, PieceTable::YSize), stock ? ',' : '\n');
            if (stock)
                csv += CsvField(layout.stock[static_cast<std::size_t>(sheet - 1)].name) + '\n';
        }
    }
    return csv;
}

} // namespace korvan
