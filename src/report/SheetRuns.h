#pragma once

#include "engine/Layout.h"

#include <string>
#include <vector>

namespace korvan {

// A run of consecutive master plates that hold the same pieces at the same
// places, as big jobs give them by the hundred.
struct SheetRun {
    int firstSheet = 1; // from 1
    int count = 1;
    SheetRows rows;         // the first master plate's rows
    double coveredArea = 0; // mm², of one master plate of the run
    double sheetArea = 0;   // mm², of one master plate of the run (its own stock's)

    int lastSheet() const { return firstSheet + count - 1; }
};

// The runs of a processed layout, in order; none when nothing was processed.
std::vector<SheetRun> SheetRuns(const Layout& layout);

// The share of the area covered, in percent rounded to one decimal.
double CoveredPercent(double covered, double area);

// "Master plate 3" or "Master plates 1-40 (40 ×)".
std::string RunName(const SheetRun& run);

} // namespace korvan
