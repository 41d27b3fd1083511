#include "CutList.h"

#include "PieceBands.h"
#include "ReportText.h"
#include "SheetPatterns.h"
#include "SheetRuns.h"
#include "Summary.h"
#include "engine/cuts/GuillotineCuts.h"

#include <cmath>
#include <cstdio>

namespace korvan {

namespace {

// " (finished 560 x 720)": with finished sizes, the piece's size after
// banding as it lies.
std::string FinishedSize(const Layout& layout, int row) {
    const auto piece = HasFinishedSizes(layout) ? PieceBandsOf(layout, row) : std::nullopt;
    if (!piece || piece->finished == piece->cut)
        return {};
    const PartSize& finished = piece->finished;
    return " (finished " +
           (piece->turned ? SizeText(finished.length, finished.width)
                          : SizeText(finished.width, finished.length)) +
           ")";
}

// "'Side panel' 720 x 560", or the size alone for a piece without a name.
std::string PieceSize(const Layout& layout, int row) {
    const std::string& name = layout.pieceName(row);
    return (name.empty() ? "" : "'" + name + "' ") +
           SizeText(layout.pieces.at(row, PieceTable::XSize),
                    layout.pieces.at(row, PieceTable::YSize)) +
           FinishedSize(layout, row);
}

// Each banded part once, in the order of the plate rows, with the band on
// each of its edges: what the edge bander takes.
std::string BandedParts(const Layout& layout) {
    const PartBanding& banding = layout.labels.banding;
    std::vector<bool> placed(banding.edges.size(), false);
    for (const std::int16_t part : layout.parts)
        if (part >= 0 && static_cast<std::size_t>(part) < placed.size())
            placed[static_cast<std::size_t>(part)] = true;
    std::string text;
    for (std::size_t row = 0; row < placed.size(); ++row) {
        const std::string edges = EdgesText(banding.edges[row]);
        if (!placed[row] || edges.empty())
            continue;
        const std::string& name = layout.labels.name(static_cast<int>(row));
        const PartSize& size = banding.sizes[row];
        text += "  " + (name.empty() ? std::string("Part") : "'" + name + "'") + ", " +
                std::to_string(size.length) + " long, " + std::to_string(size.width) +
                " wide: " + edges + '\n';
    }
    if (text.empty())
        return {};
    return std::string("\nEdge bands per part (") +
           (banding.finishedSizes ? "finished sizes" : "sizes") +
           "; L1 and L2 run along the length, W1 and W2 along the width):\n" + text;
}

// "1 cut", "2 cuts".
std::string Cuts(std::size_t count) {
    return std::to_string(count) + (count == 1 ? " cut" : " cuts");
}

// A trimming cut that follows no stage frees a master plate's only piece
// from its waste by itself.
std::string StageNote(const Cut& cut) {
    if (!cut.trimming)
        return " [stage " + std::to_string(cut.stage) + "]";
    if (cut.stage == 1)
        return " [trimming cut]";
    return " [trimming cut after stage " + std::to_string(cut.stage - 1) + "]";
}

std::string Numbered(int number) {
    char text[32];
    std::snprintf(text, sizeof text, "%4d. ", number);
    return text;
}

std::string CutLine(const Layout& layout, const Cut& cut, int number) {
    const bool across = cut.direction == CutDirection::Horizontal;
    std::string line = Numbered(number) + std::string(2 * (cut.level - 1), ' ') +
                       (across ? "Horizontal" : "Vertical") + " cut through " + SizeText(cut.part) +
                       ", " + Millimetres(cut.position) + " from its " + (across ? "top" : "left") +
                       " edge, " + Millimetres(cut.length()) + " long";
    for (std::size_t k = 0; k < cut.pieces.size(); ++k)
        line += (k == 0 ? ": piece " : " and piece ") + PieceSize(layout, cut.pieces[k]);
    if (!cut.pieces.empty())
        line += cut.pieces.size() == 1 ? " comes off" : " come off";
    return line + StageNote(cut) + '\n';
}

// Why a master plate has no cut list. PROCESS places on whole millimetres,
// so with a blade that has a fraction neighbours lie closer together than the
// blade here and there; a cut list then would tell the saw to cut where the
// layout does not mean.
std::string NoCuts(const Layout& layout, double kerf) {
    if (!layout.exactPlaces.empty() || kerf == std::floor(kerf))
        return "      These pieces cannot be taken apart by edge-to-edge cuts.\n";
    return "      These pieces cannot be taken apart by edge-to-edge cuts of " + Millimetres(kerf) +
           " mm: PROCESS\n      places them on whole millimetres, in places closer together "
           "than the blade.\n      Fewest sheets plans with the blade as it is.\n";
}

std::string SheetCutList(const Layout& layout, const SheetRows& rows, double kerf, bool several) {
    const auto cuts = FindGuillotineCuts(layout, rows, kerf);
    if (!cuts)
        return NoCuts(layout, kerf);
    if (cuts->cuts.empty())
        return rows.pieceCount == 0 ? "      No pieces, no cuts.\n"
                                    : "      No cuts: the piece is the whole master plate.\n";
    std::string text;
    int number = 0;
    for (const Cut& cut : cuts->cuts)
        text += CutLine(layout, cut, ++number);
    if (!cuts->offcuts.empty()) {
        text += "      Offcuts:";
        for (std::size_t k = 0; k < cuts->offcuts.size(); ++k)
            text += (k == 0 ? " " : ", ") + SizeText(cuts->offcuts[k]);
        text += '\n';
    }
    text += "      " + Cuts(cuts->cuts.size()) + ", " + Metres(cuts->length()) + " long, in " +
            std::to_string(cuts->stages) + (cuts->stages == 1 ? " stage" : " stages") +
            (several ? ", on each master plate" : "") + '\n';
    return text;
}

// The cuts of all master plates together, as the summary counts them.
std::string TotalLine(const Layout& layout, double kerf) {
    const SheetCutFigures all = SummaryOf(layout, kerf).allCuts;
    return "In all: " + Cuts(static_cast<std::size_t>(all.cuts)) + ", " + Metres(all.length) +
           " long; stages used: " + std::to_string(all.stages) +
           (all.known ? "" : " (without the master plates that cannot be cut)") + '\n';
}

} // namespace

std::string PatternCutList(const Layout& layout, const SheetPattern& pattern, double kerf) {
    const Rect sheet = layout.sheetArea(pattern.firstSheet() - 1);
    const std::string stock =
        layout.stock.empty()
            ? ""
            : " of " + layout.stock[static_cast<std::size_t>(pattern.firstSheet() - 1)].name;
    const std::string material =
        layout.hasMaterials() ? ", " + MaterialName(layout.sheetMaterial(pattern.firstSheet() - 1))
                              : "";
    return PatternName(pattern) + ": " + SizeText(sheet.xSize, sheet.ySize) + " mm" + stock +
           material + ", cutting thickness " + Millimetres(kerf) + " mm\n" +
           SheetCutList(layout, pattern.rows, kerf, pattern.count() > 1);
}

std::string CutList(const Layout& layout, double kerf) {
    std::string text;
    for (const SheetPattern& pattern : SheetPatterns(layout))
        text += PatternCutList(layout, pattern, kerf) + '\n';
    if (text.empty())
        return "No master plate was used.\n";
    text += TotalLine(layout, kerf);
    text += BandedParts(layout);
    return "Sizes are width (X) x height (Y) in mm; each position is measured from the top or\n"
           "left edge of the part being cut to the saw blade.\n\n" +
           text;
}

} // namespace korvan
