#pragma once

#include "engine/CutStyle.h"

namespace korvan {

// What a caller of the fewest-sheets engine may set, and its limits.
//
// The effort sets how much work the search does, never how long it runs, so
// the same input and effort give the same layout on every machine.
inline constexpr int DefaultEffort = 6; // about half a second for a hundred pieces
inline constexpr int MaxEffort = 10;    // 55 times the work of effort 1

struct FewestSheetsOptions {
    // Written {effort, threads} or {effort, threads, style}.
    FewestSheetsOptions() = default;
    FewestSheetsOptions(int effortLevel, bool useThreads = true, const CutStyle& cutStyle = {})
        : effort(effortLevel), threads(useThreads), style(cutStyle) {}

    int effort = DefaultEffort; // 1 to MaxEffort: the work of the ruin and recreate grows with it
    bool threads = true;        // run the searches at once on as many threads as there are cores
    CutStyle style;             // stages, first cut and trim the layout must keep to
};

} // namespace korvan
