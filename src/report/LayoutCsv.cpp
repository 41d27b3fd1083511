#include "LayoutCsv.h"

#include "ReportText.h"

#include <charconv>
#include <string_view>

namespace korvan {

namespace {

// A name as one CSV value: quoted when it holds a separator, a quote, a line
// break or spaces at its ends, with quotes doubled.
void AppendName(std::string& csv, std::string_view name) {
    const bool plain = name.find_first_of(",\"\r\n") == std::string_view::npos &&
                       (name.empty() || (name.front() != ' ' && name.back() != ' '));
    if (plain) {
        csv += name;
        return;
    }
    csv += '"';
    for (const char c : name)
        csv += c == '"' ? std::string_view("\"\"") : std::string_view(&c, 1);
    csv += '"';
}

// The name, grain, stock and material columns of a piece, to the end of its
// line.
void AppendExtras(std::string& csv, const Layout& layout, int row, int sheet) {
    bool first = true;
    const auto next = [&] {
        csv += first ? "" : ",";
        first = false;
    };
    if (layout.hasNames()) {
        next();
        AppendName(csv, layout.pieceName(row));
    }
    if (layout.hasGrain()) {
        next();
        csv += layout.pieceMayTurn(row) ? "free" : "fixed";
    }
    if (!layout.stock.empty()) {
        next();
        AppendName(csv, layout.stock[static_cast<std::size_t>(sheet - 1)].name);
    }
    if (layout.hasMaterials()) {
        next();
        AppendName(csv, layout.sheetMaterial(sheet - 1)); // empty: none, as stock lists say
    }
    csv += '\n';
}

} // namespace

std::string LayoutCsv(const Layout& layout) {
    std::string csv = "piece,sheet,x,y,x_size,y_size";
    csv += layout.hasNames() ? ",name" : "";
    csv += layout.hasGrain() ? ",grain" : "";
    // Planned on stock, each line also names the stock of its master plate.
    csv += layout.stock.empty() ? "" : ",stock";
    // A job of named materials names each master plate's material.
    csv += layout.hasMaterials() ? ",material\n" : "\n";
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
    // A place with a fraction, as exact as the layout has it.
    const auto appendPlace = [&csv](double value, char after) {
        char text[32];
        char* end = std::to_chars(text, text + sizeof text, RoundToMicrometre(value)).ptr;
        *end++ = after;
        csv.append(text, end);
    };
    const bool exact = !layout.exactPlaces.empty();
    const bool extras =
        layout.hasNames() || layout.hasGrain() || !layout.stock.empty() || layout.hasMaterials();
    int sheet = 0;
    for (const SheetRows& rows : layout.sheets()) {
        ++sheet;
        for (int row = rows.firstRow; row < rows.firstRow + rows.pieceCount; ++row) {
            append(row, ',');
            append(sheet, ',');
            if (exact) {
                const Rect piece = layout.pieceRect(row);
                appendPlace(piece.x, ',');
                appendPlace(piece.y, ',');
            } else {
                append(t.at(row, PieceTable::XPosition), ',');
                append(t.at(row, PieceTable::YPosition), ',');
            }
            append(t.at(row, PieceTable::XSize), ',');
            append(t.at(row, PieceTable::YSize), extras ? ',' : '\n');
            if (extras)
                AppendExtras(csv, layout, row, sheet);
        }
    }
    return csv;
}

} // namespace korvan
