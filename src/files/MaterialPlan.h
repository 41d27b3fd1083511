#pragma once

#include "Job.h"
#include "engine/ProgressSink.h"
#include "engine/Stock.h"
#include "engine/Workspace.h"
#include "engine/fewest/FewestSheetsOptions.h"
#include "shared/UserMessage.h"

#include <optional>
#include <string>
#include <vector>

namespace korvan {

// How a plan of a job ended, in the words of both engines: PROCESS's
// statuses and the stock planner's.
enum class MaterialPlanStatus {
    NothingToDo,    // row 0 has Y size 0, as with PROCESS
    Complete,       // the layout was replaced by the plan
    TooBig,         // a piece does not fit an empty master plate
    Refused,        // a limit of the tables or settings was exceeded
    NotEnoughStock, // a material has no stock, or its stock cannot hold its pieces
    Cancelled,      // cancelled before a plan on the stock held every piece
};

struct MaterialPlanResult {
    MaterialPlanStatus status = MaterialPlanStatus::NothingToDo;
    std::optional<UserMessage> message; // set for TooBig, Refused and NotEnoughStock
    std::vector<std::string> notices;   // Complete only, one line each
    // Cancelled through the progress sink before a search ended: the layout is
    // the best found by then (ProcessResult::stoppedEarly,
    // StockResult::stoppedEarly); also set with Cancelled.
    bool stoppedEarly = false;
};

// Plans the plate list of `workspace` into its layout, each material on its
// own boards: the rows' materials are `workspace.labels.materials` (none: one
// material), the boards' those of `stock`. A material is planned on the
// boards of its own name, with the stock planner; a plate list or a stock of
// one material only takes the other's boards when that side names none. With
// no stock at all, every material is planned on the settings' master plate,
// by PROCESS or by fewest sheets as `planner` says. A material with no boards
// when there is stock refuses the plan, naming the material. PROCESS refuses
// a plate list longer than its 101 rows; fewest sheets and the stock planner
// plan it whole.
//
// The layout holds the materials one after the other, in the order they first
// appear in the plate list, and records each master plate's material
// (Layout::materials) whenever one is named. A list of one material is
// planned in one call of the engine, so its layout is exactly the engine's.
// Any material's failure leaves the layout as it was, and its message names
// the material when there are several. Progress runs once from 0 to the end
// over all materials. A cancel (the user's stop, a time limit) ends the
// search in hand with its best plan so far; of several materials on stock,
// each one not yet planned whole by then gets its first plan on the stock
// (FirstPlanOnStock), so the result is stoppedEarly but holds every piece.
MaterialPlanResult PlanMaterials(Workspace& workspace, const StockList& stock, Planner planner,
                                 const FewestSheetsOptions& options = {},
                                 ProgressSink* progress = nullptr);

} // namespace korvan
