#include "Summary.h"

#include "ReportText.h"
#include "engine/cuts/GuillotineCuts.h"

#include <algorithm>

namespace korvan {

Summary SummaryOf(const Layout& layout, double kerf) {
    Summary summary;
    summary.runs = SheetRuns(layout);
    summary.sheetArea = layout.masterHeight * layout.masterWidth;
    for (const SheetRun& run : summary.runs) {
        summary.sheets += run.count;
        summary.pieces += run.rows.pieceCount * run.count;
        summary.coveredArea += run.coveredArea * run.count;
    }
    summary.largestOffcut = LargestOffcut(layout, kerf);
    return summary;
}

std::optional<Rect> LargestOffcut(const Layout& layout, double kerf) {
    if (!layout.processed())
        return std::nullopt;
    return LargestOffcut(layout, layout.sheets().back(), kerf);
}

std::string SummaryText(const Summary& summary) {
    std::string text;
    for (const SheetRun& run : summary.runs)
        text += RunName(run) + ": " +
                PercentText(CoveredPercent(run.coveredArea, summary.sheetArea)) + " covered\n";
    const double wastePercent = summary.sheets > 0 ? 100.0 - summary.coveredPercent() : 0.0;
    text += "Master plates used: " + std::to_string(summary.sheets) + '\n';
    text += "Pieces: " + std::to_string(summary.pieces) + '\n';
    text += "Covered area: " + SquareMetres(summary.coveredArea) + " (" +
            PercentText(summary.coveredPercent()) + ")\n";
    text += "Waste area: " + SquareMetres(summary.wasteArea()) + " (" + PercentText(wastePercent) +
            ")\n";
    text +=
        "Largest offcut of the last master plate: " +
        (summary.largestOffcut ? SizeText(*summary.largestOffcut) + " mm" : std::string("none")) +
        '\n';
    return text;
}

std::string LayoutSummary(const Layout& layout, double kerf) {
    return SummaryText(SummaryOf(layout, kerf));
}

} // namespace korvan
