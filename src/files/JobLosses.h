#pragma once

#include "Job.h"

#include <string>
#include <vector>

namespace korvan {

// What a job holds that a layout file has no place for, in words for a
// message, in this order: "part names", "grain", "materials", "edge bands",
// "notes", "stock", "the cutting style", "the print options" and, past the
// plate list's rows, "the parts after row 101". Empty when a layout file
// keeps the whole job but its plan.
std::vector<std::string> LayoutFileLosses(const Job& job);

// What changed since the job's plan was made, in words for the status line:
// "the parts" (quantities, sizes, names, grain or materials of the parts it
// placed),
// "the settings" (master plate, blade, rotation) and "the cutting style".
// Empty when the job has no plan or the plan is the job's.
std::vector<std::string> ChangesSincePlan(const Job& job);

} // namespace korvan
