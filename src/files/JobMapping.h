#pragma once

#include "Job.h"
#include "LayoutFile.h"
#include "PartsList.h"

#include <string>
#include <variant>

namespace korvan {

// What the engines take of a job: the plate list with its settings, the
// names and grain of its rows, the stock to plan on (empty: the settings'
// master plate) and how to plan.
struct EngineJob {
    LayoutData data;
    PartLabels labels;
    StockList stock;
    Planner planner = Planner::Process;
    int effort = 0;
    CutStyle style;
};

// The job as the engines take it, or why they cannot plan it: more parts than
// the plate list holds, or more than one material, which the engines would
// mix on one board.
std::variant<EngineJob, std::string> EngineJobOf(const Job& job);

// A job of the parts of a parts list, with the settings of `data` and the
// stock of `stock`, each board bought or an offcut as its kind says.
Job JobOf(const PartsList& list, const LayoutData& data, const StockList& stock);

// The plan of a complete layout, and the layout of a plan: each gives back
// what the other was made from.
JobPlan PlanOf(const Layout& layout);
void TakePlan(const JobPlan& plan, Layout& into);

} // namespace korvan
