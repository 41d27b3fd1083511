#include "LayoutReport.h"

#include "SheetRuns.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace korvan::cli {

namespace {

std::string Size(double width, double height) {
    return Millimetres(width) + " x " + Millimetres(height);
}

std::string Size(const Rect& a) {
    return Size(a.xSize, a.ySize);
}

std::string Formatted(const char* format, double value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

std::string PieceSize(const Layout& layout, int row) {
    return Size(layout.pieces.at(row, PieceTable::XSize), layout.pieces.at(row, PieceTable::YSize));
}

std::string CutLine(const Layout& layout, const Cut& cut, int number) {
    const bool across = cut.direction == CutDirection::Horizontal;
    std::string line = Formatted("%4.0f. ", number) + std::string(2 * (cut.level - 1), ' ') +
                       (across ? "Horizontal" : "Vertical") + " cut through " + Size(cut.part) +
                       ", " + Millimetres(cut.position) + " from its " + (across ? "top" : "left") +
                       " edge, " + Millimetres(cut.length()) + " long";
    for (std::size_t k = 0; k < cut.pieces.size(); ++k)
        line += (k == 0 ? ": piece " : " and piece ") + PieceSize(layout, cut.pieces[k]);
    if (!cut.pieces.empty())
        line += cut.pieces.size() == 1 ? " comes off" : " come off";
    return line + '\n';
}

std::string SheetCutList(const Layout& layout, const SheetRun& run, double kerf) {
    const auto cuts = FindGuillotineCuts(layout, run.rows, kerf);
    if (!cuts)
        return "      These pieces cannot be taken apart by edge-to-edge cuts.\n";
    if (cuts->cuts.empty())
        return run.rows.pieceCount == 0 ? "      No pieces, no cuts.\n"
                                        : "      No cuts: the piece is the whole master plate.\n";
    std::string text;
    int number = 0;
    for (const Cut& cut : cuts->cuts)
        text += CutLine(layout, cut, ++number);
    if (!cuts->offcuts.empty()) {
        text += "      Offcuts:";
        for (std::size_t k = 0; k < cuts->offcuts.size(); ++k)
            text += (k == 0 ? " " : ", ") + Size(cuts->offcuts[k]);
        text += '\n';
    }
    return text;
}

std::string SquareMetres(double mm2) {
    return Formatted("%.3f m²", mm2 / 1e6);
}

} // namespace

std::string Millimetres(double value) {
    const double rounded = std::round(value * 10) / 10;
    if (rounded == std::floor(rounded))
        return Formatted("%.0f", rounded);
    return Formatted("%.1f", rounded);
}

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

std::optional<Rect> LargestOffcut(const Layout& layout, double kerf) {
    if (!layout.processed())
        return std::nullopt;
    const auto cuts = FindGuillotineCuts(layout, layout.sheets().back(), kerf);
    if (!cuts || cuts->offcuts.empty())
        return std::nullopt;
    return *std::max_element(cuts->offcuts.begin(), cuts->offcuts.end(),
                             [](const Rect& a, const Rect& b) { return AreaOf(a) < AreaOf(b); });
}

std::string LayoutSummary(const Layout& layout, double kerf) {
    const double sheetArea = layout.masterHeight * layout.masterWidth;
    std::string summary;
    double covered = 0;
    int sheets = 0, pieces = 0;
    for (const SheetRun& run : SheetRuns(layout)) {
        summary += RunName(run) + ": " +
                   Formatted("%.1f%%", CoveredPercent(run.coveredArea, sheetArea)) + " covered\n";
        covered += run.coveredArea * run.count;
        sheets += run.count;
        pieces += run.rows.pieceCount * run.count;
    }
    const double total = sheetArea * sheets;
    summary += "Master plates used: " + std::to_string(sheets) + '\n';
    summary += "Pieces: " + std::to_string(pieces) + '\n';
    summary += "Covered area: " + SquareMetres(covered) + " (" +
               Formatted("%.1f%%", CoveredPercent(covered, total)) + ")\n";
    summary += "Waste area: " + SquareMetres(total - covered) + " (" +
               Formatted("%.1f%%", sheets > 0 ? 100.0 - CoveredPercent(covered, total) : 0.0) +
               ")\n";
    const auto offcut = LargestOffcut(layout, kerf);
    summary += "Largest offcut of the last master plate: " +
               (offcut ? Size(*offcut) + " mm" : std::string("none")) + '\n';
    return summary;
}

std::string CutList(const Layout& layout, double kerf) {
    std::string text;
    for (const SheetRun& run : SheetRuns(layout)) {
        text += RunName(run) + ": " + Size(layout.masterWidth, layout.masterHeight) +
                " mm, cutting thickness " + Millimetres(kerf) + " mm\n";
        text += SheetCutList(layout, run, kerf) + '\n';
    }
    if (text.empty())
        return "No master plate was used.\n";
    return "Sizes are width (X) x height (Y) in mm; each position is measured from the top or\n"
           "left edge of the part being cut to the saw blade.\n\n" +
           text;
}

} // namespace korvan::cli
