#pragma once

#include "BandTotals.h"
#include "SheetPatterns.h"
#include "SheetRuns.h"
#include "engine/Layout.h"
#include "engine/Rect.h"

#include <optional>
#include <string>
#include <vector>

namespace korvan {

// How many master plates of one kind of stock a layout uses, and their cost.
struct StockUse {
    std::string name;
    int count = 0;
    double cost = 0;
    std::string material = {}; // each material's boards are its own kinds
};

// The figures of one material of a layout whose master plates have materials.
struct MaterialFigures {
    std::string material;
    int sheets = 0;
    double sheetArea = 0;   // mm², of all its master plates
    double coveredArea = 0; // mm²
    double cost = 0;        // on stock only
    double cutLength = 0;   // mm, of the master plates that can be cut
};

// How many pieces of one part name a layout holds.
struct PartPieces {
    std::string name;
    int pieces = 0;
};

// The pieces per part name, names in the order the list first gives them;
// none for a layout without names.
std::vector<PartPieces> PiecesPerPart(const Layout& layout);

// The cuts of one master plate, as the cut list gives them.
struct SheetCutFigures {
    bool known = false; // false when the pieces cannot be taken apart by edge-to-edge cuts
    int cuts = 0;
    double length = 0; // mm, all cuts together
    int stages = 0;    // the stages used (SheetCuts::stages)
};

// The figures of a processed layout that a person checks before cutting: the
// runs and the patterns of identical master plates and the totals. Every
// report takes its totals from here.
struct Summary {
    std::vector<SheetRun> runs;
    std::vector<SheetPattern> patterns; // each distinct master plate once
    double sheetArea = 0; // mm², of one master plate (on stock: of all, divided by their number)
    int sheets = 0;       // master plates used
    int pieces = 0;
    double coveredArea = 0;                   // mm², of all master plates together
    std::optional<Rect> largestOffcut;        // of the last master plate, by area
    std::vector<StockUse> stockUsed;          // on stock only: per kind, in order of first use
    double cost = 0;                          // on stock only: of all master plates
    std::vector<PartPieces> partPieces;       // by part name, when the list had names
    std::vector<SheetCutFigures> patternCuts; // of one master plate of each pattern, in order
    std::vector<MaterialFigures> materials;   // in order of first use, when sheets have one
    SheetCutFigures allCuts;      // of all master plates; stages: the most of one; known if all are
    std::vector<BandTotal> bands; // per edge band, when the parts have bands

    double totalArea() const { return sheetArea * sheets; }
    double wasteArea() const { return totalArea() - coveredArea; }
    double coveredPercent() const { return CoveredPercent(coveredArea, totalArea()); }
};

// The summary of a layout cut with the given cutting thickness.
Summary SummaryOf(const Layout& layout, double kerf);

// The largest offcut of the last master plate (the cut finder's LargestOffcut),
// when it has one.
std::optional<Rect> LargestOffcut(const Layout& layout, double kerf);

// For people: the patterns, each with its master plates and the share of
// their area the pieces cover, then
// the totals: master plates, pieces (and per part name, when the list had
// names), covered and waste area, the largest offcut of the last master
// plate, and the cuts: per run of master plates and in all, with the stages
// used. A layout of several materials first gives each material's sheets,
// area, waste, cost and cut length; one named material is named. The edge
// bands follow, when the parts have some (BandTotalsText).
std::string SummaryText(const Summary& summary);

// SummaryText(SummaryOf(layout, kerf)).
std::string LayoutSummary(const Layout& layout, double kerf);

} // namespace korvan
