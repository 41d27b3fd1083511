#pragma once

#include "Job.h"
#include "LayoutFile.h"
#include "PartsList.h"

#include <string>
#include <variant>

namespace korvan {

// What the engines take of a job: the plate list with its settings, the
// names, grain and materials of its rows, the stock to plan on with each
// board's material (empty: the settings' master plate) and how to plan.
// PlanMaterials plans each material on its own boards.
struct EngineJob {
    LayoutData data;
    PartLabels labels;
    StockList stock;
    Planner planner = Planner::Process;
    int effort = 0;
    CutStyle style;
};

// The job as the engines take it, or why they cannot plan it: more parts than
// a job holds (MaxParts; a plate list of more than 101 rows only fewest sheets
// plans), grain that must run across its boards, a band its
// band list lacks, or finished sizes its bands leave nothing of. With finished
// sizes the plate list holds the sizes to cut, and the labels' banding the
// sizes asked for.
std::variant<EngineJob, std::string> EngineJobOf(const Job& job);

// The parts of a parts list as a job holds them, every column kept.
std::vector<JobPart> JobPartsOf(const PartsList& list);

// A job of the parts of a parts list (their edges as the list names them,
// see ResolveBands), with the settings of `data` and the stock of `stock`,
// each board bought or an offcut as its kind says; its materials are those the parts and the stock
// name, in the order they first appear.
Job JobOf(const PartsList& list, const LayoutData& data, const StockList& stock);

// Lists every material the parts and the stock name that the job's
// materials do not list yet, in the order they first appear, its boards'
// grain along their length: a job file names only materials it lists.
void ListMaterials(Job& job);

// The plan of a complete layout, and the layout of a plan: each gives back
// what the other was made from.
JobPlan PlanOf(const Layout& layout);
void TakePlan(const JobPlan& plan, Layout& into);

} // namespace korvan
