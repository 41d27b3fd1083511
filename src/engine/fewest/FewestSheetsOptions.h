#pragma once

#include "engine/CutStyle.h"

namespace korvan {

class SearchLog;

// What a caller of the fewest-sheets engine may set, and its limits.
//
// The effort sets how much work the search does, never how long it runs, so
// the same input and effort give the same layout on every machine, with any
// number of threads.
inline constexpr int DefaultEffort = 6;
inline constexpr int MaxEffort = 10;

struct FewestSheetsOptions {
    // Written {effort, threads} or {effort, threads, style}.
    FewestSheetsOptions() = default;
    FewestSheetsOptions(int effortLevel, bool useThreads = true, const CutStyle& cutStyle = {})
        : effort(effortLevel), threads(useThreads), style(cutStyle) {}

    int effort = DefaultEffort; // 1 to MaxEffort: the work of the search grows with it
    bool threads = true;        // run work at once on threads; false: on the calling thread only
    int threadCount = 0;        // with `threads`, how many; 0: as many as there are cores
    CutStyle style;             // stages, first cut and trim the layout must keep to
    SearchLog* log = nullptr;   // receives what each stage of the search did (the benchmarks)
};

} // namespace korvan
