/*
 * Builds the SVG text of one CncSheet in a single pass, holding no state between calls.
 * TrueSizeSvg writes the document head and then one Group per layer, whose content comes from
 * RectElement, Pieces, Names or Lines. SVG paints in document order, so the order of the groups
 * decides what lies on top: the cuts cover the names, and the names cover the pieces. Lengths
 * taken from the sheet pass through MmText, and free text passes through Escaped.
 */
#include "TrueSizeSvg.h"

#include "MmText.h"

namespace korvan {

namespace {

// Text and attribute values with XML's five special characters escaped.
std::string Escaped(const std::string& text) {
    std::string escaped;
    // One pass over the bytes, so the & of an inserted entity is not escaped again: "A<B & C"
    // becomes "A&lt;B &amp; C". The bytes of a multi-byte UTF-8 character match no case and pass
    // unchanged.
    for (const char c : text) {
        switch (c) {
        case '&':
            escaped += "&amp;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        case '"':
            escaped += "&quot;";
            break;
        case '\'':
            escaped += "&apos;";
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

// The id goes in unescaped, so it must hold none of XML's special characters; the callers pass
// "board" or "piece-" and a row number.
std::string RectElement(const Rect& area, const std::string& id) {
    return "<rect id=\"" + id + "\" x=\"" + MmText(area.x) + "\" y=\"" + MmText(area.y) +
           "\" width=\"" + MmText(area.xSize) + "\" height=\"" + MmText(area.ySize) + "\"/>\n";
}

// The style is pasted into the tag as ready-made attributes and the content as finished elements,
// so neither is escaped here. The inkscape attributes make Inkscape show the group as a named
// layer.
std::string Group(CncLayer layer, const std::string& style, const std::string& content) {
    const std::string name = CncLayerName(layer);
    return "<g id=\"" + name + "\" inkscape:groupmode=\"layer\" inkscape:label=\"" + name + "\" " +
           style + ">\n" + content + "</g>\n";
}

// Ids must be unique within an SVG document, which here rests on each piece having its own row.
std::string Pieces(const CncSheet& sheet) {
    std::string content;
    for (const CncPiece& piece : sheet.pieces)
        content += RectElement(piece.area, "piece-" + std::to_string(piece.row));
    return content;
}

std::string Names(const CncSheet& sheet) {
    std::string content;
    for (const CncPiece& piece : sheet.pieces) {
        const double height = CncNameHeight(piece);
        // The y of an SVG text is its baseline, not its top. A name 20 mm high on a piece at (100,
        // 50) starts at x 110 with its baseline at y 80.
        content += "<text x=\"" + MmText(piece.area.x + height / 2) + "\" y=\"" +
                   MmText(piece.area.y + height * 1.5) + "\" font-size=\"" + MmText(height) +
                   "\">" + Escaped(piece.name) + "</text>\n";
    }
    return content;
}

std::string Lines(const std::vector<CncLine>& lines) {
    std::string content;
    for (const CncLine& line : lines)
        content += "<line x1=\"" + MmText(line.x1) + "\" y1=\"" + MmText(line.y1) + "\" x2=\"" +
                   MmText(line.x2) + "\" y2=\"" + MmText(line.y2) + "\"/>\n";
    return content;
}

} // namespace

std::string TrueSizeSvg(const CncSheet& sheet) {
    // The same two numbers give the size in mm and the viewBox, which makes one user unit one
    // millimetre, so the sheet's coordinates are written unscaled.
    const std::string width = MmText(sheet.board.xSize);
    const std::string height = MmText(sheet.board.ySize);
    std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<svg xmlns=\"http://www.w3.org/2000/svg\""
                      " xmlns:inkscape=\"http://www.inkscape.org/namespaces/inkscape\""
                      " width=\"" +
                      width + "mm\" height=\"" + height + "mm\" viewBox=\"0 0 " + width + " " +
                      height + "\">\n<title>" + Escaped(sheet.title) + "</title>\n";
    svg += Group(CncLayer::Board, "fill=\"none\" stroke=\"black\" stroke-width=\"1\"",
                 RectElement(sheet.board, "board"));
    svg += Group(CncLayer::Pieces, "fill=\"none\" stroke=\"blue\" stroke-width=\"0.5\"",
                 Pieces(sheet));
    svg += Group(CncLayer::Names, "fill=\"black\" font-family=\"sans-serif\"", Names(sheet));
    svg += Group(CncLayer::Cuts, "stroke=\"red\" stroke-width=\"0.5\"", Lines(sheet.cuts));
    if (sheet.banded)
        svg += Group(CncLayer::Bands, "stroke=\"magenta\" stroke-width=\"1\"", Lines(sheet.bands));
    return svg + "</svg>\n";
}

} // namespace korvan
