#include "Summary.h"

#include "ReportText.h"
#include "engine/cuts/GuillotineCuts.h"

#include <algorithm>
#include <cstdio>

namespace korvan {

namespace {

std::vector<StockUse> StockUsed(const Layout& layout) {
    std::vector<StockUse> used;
    for (std::size_t k = 0; k < layout.stock.size(); ++k) {
        const SheetStock& sheet = layout.stock[k];
        const std::string& material = layout.sheetMaterial(static_cast<int>(k));
        auto use = std::find_if(used.begin(), used.end(), [&](const StockUse& u) {
            return u.name == sheet.name && u.material == material;
        });
        if (use == used.end())
            use = used.insert(used.end(), {sheet.name, 0, 0, material});
        ++use->count;
        use->cost += sheet.cost;
    }
    return used;
}

// Each pattern is of one material (SheetKey): the materials' figures are
// those of their patterns.
std::vector<MaterialFigures> MaterialsOf(const Summary& summary, const Layout& layout) {
    std::vector<MaterialFigures> materials;
    if (!layout.hasMaterials())
        return materials;
    for (std::size_t k = 0; k < summary.patterns.size(); ++k) {
        const SheetPattern& pattern = summary.patterns[k];
        const int first = pattern.firstSheet() - 1;
        const std::string& material = layout.sheetMaterial(first);
        auto figures =
            std::find_if(materials.begin(), materials.end(),
                         [&](const MaterialFigures& m) { return m.material == material; });
        if (figures == materials.end())
            figures = materials.insert(materials.end(), {material});
        const double count = pattern.count();
        figures->sheets += pattern.count();
        figures->sheetArea += pattern.sheetArea * count;
        figures->coveredArea += pattern.coveredArea * count;
        if (!layout.stock.empty())
            figures->cost += layout.stock.at(static_cast<std::size_t>(first)).cost * count;
        if (k < summary.patternCuts.size())
            figures->cutLength += summary.patternCuts[k].length * count;
    }
    return materials;
}

std::string CostText(double cost) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", cost);
    return text;
}

SheetCutFigures CutFigures(const Layout& layout, const SheetRows& rows, double kerf) {
    const auto cuts = FindGuillotineCuts(layout, rows, kerf);
    if (!cuts)
        return {};
    return {true, static_cast<int>(cuts->cuts.size()), cuts->length(), cuts->stages};
}

// Identical master plates have identical cuts: one finder run per pattern.
void AddCuts(Summary& summary, const Layout& layout, double kerf) {
    summary.allCuts.known = true;
    for (const SheetPattern& pattern : summary.patterns) {
        const SheetCutFigures figures = CutFigures(layout, pattern.rows, kerf);
        summary.patternCuts.push_back(figures);
        summary.allCuts.known = summary.allCuts.known && figures.known;
        summary.allCuts.cuts += figures.cuts * pattern.count();
        summary.allCuts.length += figures.length * pattern.count();
        summary.allCuts.stages = std::max(summary.allCuts.stages, figures.stages);
    }
}

std::string CutFiguresText(const SheetCutFigures& figures, bool each) {
    if (!figures.known)
        return "cannot be taken apart by edge-to-edge cuts";
    return std::to_string(figures.cuts) + (figures.cuts == 1 ? " cut, " : " cuts, ") +
           Metres(figures.length) + (each ? " each, " : ", ") + std::to_string(figures.stages) +
           (figures.stages == 1 ? " stage" : " stages");
}

// The cuts per pattern of master plates and in all.
std::string CutsText(const Summary& summary) {
    if (summary.patterns.empty())
        return {};
    std::string text = "Cuts per master plate (count, length, stages):\n";
    for (std::size_t k = 0; k < summary.patterns.size() && k < summary.patternCuts.size(); ++k)
        text += "  " + PatternName(summary.patterns[k]) + ": " +
                CutFiguresText(summary.patternCuts[k], summary.patterns[k].count() > 1) + '\n';
    const SheetCutFigures& all = summary.allCuts;
    text += "Cuts in all: " + std::to_string(all.cuts) + ", " + Metres(all.length) +
            (all.known ? "" : " (without the master plates that cannot be cut)") +
            "; stages used: " + std::to_string(all.stages) + '\n';
    return text;
}

} // namespace

Summary SummaryOf(const Layout& layout, double kerf) {
    Summary summary;
    summary.runs = SheetRuns(layout);
    summary.patterns = SheetPatterns(layout);
    summary.sheetArea = layout.masterHeight * layout.masterWidth;
    double allSheets = 0;
    for (const SheetRun& run : summary.runs) {
        allSheets += run.sheetArea * run.count;
        summary.sheets += run.count;
        summary.pieces += run.rows.pieceCount * run.count;
        summary.coveredArea += run.coveredArea * run.count;
    }
    summary.largestOffcut = LargestOffcut(layout, kerf);
    if (!layout.stock.empty() && summary.sheets > 0) {
        summary.sheetArea = allSheets / summary.sheets;
        summary.stockUsed = StockUsed(layout);
        for (const StockUse& use : summary.stockUsed)
            summary.cost += use.cost;
    }
    summary.partPieces = PiecesPerPart(layout);
    AddCuts(summary, layout, kerf);
    summary.materials = MaterialsOf(summary, layout);
    summary.bands = BandTotals(layout);
    return summary;
}

std::vector<PartPieces> PiecesPerPart(const Layout& layout) {
    std::vector<PartPieces> parts;
    if (!layout.processed() || !layout.hasNames())
        return parts;
    std::vector<int> perRow(layout.labels.names.size());
    for (const SheetRows& rows : layout.sheets())
        for (int row = rows.firstRow; row < rows.firstRow + rows.pieceCount; ++row) {
            const auto part = static_cast<std::size_t>(layout.parts[static_cast<std::size_t>(row)]);
            if (part < perRow.size())
                ++perRow[part];
        }
    // Each name once, in the order of the plate rows.
    for (std::size_t row = 0; row < perRow.size(); ++row) {
        const std::string& name = layout.labels.names[row];
        auto same = std::find_if(parts.begin(), parts.end(),
                                 [&](const PartPieces& part) { return part.name == name; });
        if (same == parts.end())
            same = parts.insert(parts.end(), {name, 0});
        same->pieces += perRow[row];
    }
    std::erase_if(parts, [](const PartPieces& part) { return part.pieces == 0; });
    return parts;
}

namespace {

std::string MaterialText(const MaterialFigures& figures, bool costs) {
    const double waste = figures.sheetArea - figures.coveredArea;
    return "  " + MaterialName(figures.material) + ": " + std::to_string(figures.sheets) +
           (figures.sheets == 1 ? " sheet, " : " sheets, ") + SquareMetres(figures.sheetArea) +
           ", waste " + SquareMetres(waste) + " (" +
           PercentText(figures.sheetArea > 0 ? 100.0 * waste / figures.sheetArea : 0.0) + ")" +
           (costs ? ", cost " + CostText(figures.cost) : std::string()) + ", cuts " +
           Metres(figures.cutLength) + '\n';
}

// Several materials: each one's figures before the totals; one named
// material: its name.
std::string MaterialsText(const Summary& summary) {
    if (summary.materials.size() == 1)
        return "Material: " + MaterialName(summary.materials.front().material) + '\n';
    std::string text;
    if (!summary.materials.empty())
        text = std::string("Materials (sheets, area, waste") +
               (summary.stockUsed.empty() ? "" : ", cost") + ", cut length):\n";
    for (const MaterialFigures& figures : summary.materials)
        text += MaterialText(figures, !summary.stockUsed.empty());
    return text;
}

std::string StockUseText(const StockUse& use, bool materials) {
    return "Stock " + use.name +
           (materials ? " (" + MaterialName(use.material) + ")" : std::string()) + ": " +
           std::to_string(use.count) + (use.count == 1 ? " sheet" : " sheets") + ", cost " +
           CostText(use.cost) + '\n';
}

std::string PartTotalsText(const std::vector<PartPieces>& parts) {
    std::string text;
    for (const PartPieces& part : parts)
        text += "  " + (part.name.empty() ? std::string("(no name)") : "'" + part.name + "'") +
                ": " + std::to_string(part.pieces) + '\n';
    return text;
}

} // namespace

std::optional<Rect> LargestOffcut(const Layout& layout, double kerf) {
    if (!layout.processed())
        return std::nullopt;
    return LargestOffcut(layout, layout.sheets().back(), kerf);
}

std::string SummaryText(const Summary& summary) {
    std::string text;
    for (const SheetPattern& pattern : summary.patterns)
        text += PatternName(pattern) + ": " +
                PercentText(CoveredPercent(pattern.coveredArea, pattern.sheetArea)) + " covered\n";
    const double wastePercent = summary.sheets > 0 ? 100.0 - summary.coveredPercent() : 0.0;
    text += MaterialsText(summary);
    text += "Master plates used: " + std::to_string(summary.sheets) + '\n';
    for (const StockUse& use : summary.stockUsed)
        text += StockUseText(use, summary.materials.size() > 1);
    if (!summary.stockUsed.empty())
        text += "Total cost: " + CostText(summary.cost) + '\n';
    text += "Pieces: " + std::to_string(summary.pieces) + '\n';
    text += PartTotalsText(summary.partPieces);
    text += "Covered area: " + SquareMetres(summary.coveredArea) + " (" +
            PercentText(summary.coveredPercent()) + ")\n";
    text += "Waste area: " + SquareMetres(summary.wasteArea()) + " (" + PercentText(wastePercent) +
            ")\n";
    text +=
        "Largest offcut of the last master plate: " +
        (summary.largestOffcut ? SizeText(*summary.largestOffcut) + " mm" : std::string("none")) +
        '\n';
    text += CutsText(summary);
    text += BandTotalsText(summary.bands);
    return text;
}

std::string LayoutSummary(const Layout& layout, double kerf) {
    return SummaryText(SummaryOf(layout, kerf));
}

} // namespace korvan
