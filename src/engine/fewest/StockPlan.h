#pragma once

#include "FewestSheetsOptions.h"
#include "engine/Layout.h"
#include "engine/ProgressSink.h"
#include "engine/Stock.h"
#include "engine/classic/Process.h"

#include <optional>
#include <string>
#include <vector>

namespace korvan {

enum class StockStatus {
    NothingToDo,    // row 0 has Y size 0, as with PROCESS
    Complete,       // the layout was replaced by the plan
    Refused,        // a limit of the tables or settings was exceeded
    NotEnoughStock, // some pieces fit no stock sheet, or the sheets run out
    Cancelled,      // cancelled before a plan held every piece: the layout was left
};

struct StockResult {
    StockStatus status = StockStatus::NothingToDo;
    std::optional<UserMessage> message; // set for Refused and NotEnoughStock
    // Complete only: what the user must know about the plan, one line each.
    std::vector<std::string> notices;
    // Complete only: cancelled through the progress sink (the user's stop, a
    // time limit) once the greedy plan held every piece; the plan is the best
    // found by then, checked as ever.
    bool stoppedEarly = false;
};

// Plans the plate list on the stock a workshop has instead of one master
// plate size: each master plate is one of the kinds of stock, and the layout
// records which (Layout::stock). What counts, in this order: the least total
// cost, then the fewest sheets, then the most sheets cut from offcuts
// (StockKind::Offcut), then the largest offcut on the last sheet. A kind's
// quantity is never exceeded; where an offcut and a bought board would do at
// the same cost, the offcut is cut.
//
// How: a greedy plan fills sheet after sheet with the kind whose best fill
// (every piece order with every fill recipe of the fewest-sheets search) costs
// least per covered area; beside it, the fewest-sheets search on each single
// kind that could hold the list alone. Each plan's sheets are then offered,
// last first, to cheaper kinds that hold all their pieces, and the least
// covered sheet goes last with its pieces pushed to one side. Two promises
// hold by construction: a plan is never dearer than the plan without the
// stock that costs nothing (an earlier job's offcuts, say), nor than the plan
// in a stricter stage limit (no limit, then 3 stages, then 2; the first cut
// and trim as asked), since each of those plans is made too and weighed
// beside it (the plan without the free stock then offered to it). Every plan is
// guillotine-cuttable with the full cutting thickness and passes CheckLayout
// at each sheet's own size; the same input and effort give the same plan.
// The options' cutting style applies to every sheet, each trimmed at its own
// edges.
//
// The settings' master plate size is not used; the limits of PROCESS apply
// otherwise. When pieces fit no kind, or the limited sheets cannot hold them
// all, the layout is left as it was and the message lists the pieces left
// over, by size and count.
// Progress: once from 0 to 100 over the whole plan, each phase named, as the
// plan in the stage limit asked for goes (over the first half when the plans
// without the free stock follow, over the second half those). A
// cancel through `progress` is seen within each phase between two sheet
// fills: before the greedy plan holds every piece the result is Cancelled;
// after, the phases left are skipped and the best plan found so far is
// returned, marked stoppedEarly.
// Time: the single-kind searches take what ProcessFewestSheets takes per kind
// (skipped for kinds that cannot beat the greedy plan on cost); the greedy
// plan and the offers O(s * k * r * p f) for s sheets, k kinds, r fills. All
// of it once for each stage limit weighed (three times without a limit, twice
// with 3 stages; at once on threads with `options.threads`), and once more on
// the stock that costs something where free stock stands beside it and the
// plan found costs more than that stock must (the same single-kind searches
// are made once).
StockResult PlanOnStock(const ProcessInput& input, const StockList& stock, Layout& layout,
                        const FewestSheetsOptions& options = {}, ProgressSink* progress = nullptr);

// The first plan of PlanOnStock alone, without its searches, offers and
// merges: the greedy plan (in stages when the stock runs out), its least
// covered sheet last, checked as every plan is; no cancel stops it. A plan of
// several materials that was stopped gives it to the materials it had not
// planned yet, so that a stop in one material's search loses none of them.
// Time: that of PlanOnStock's greedy plan, once.
StockResult FirstPlanOnStock(const ProcessInput& input, const StockList& stock, Layout& layout,
                             const FewestSheetsOptions& options = {});

} // namespace korvan
