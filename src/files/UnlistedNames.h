#pragma once

#include "Job.h"

namespace korvan {

// Makes the job's lists name every material and edge band its parts and
// stock name, as its file must (a name typed into a part's cell is not
// listed yet): each new name is added after the listed ones, in the order
// the parts first name it, a material with its grain along the boards'
// length, a band without thickness, overlength or cost until they are given.
void ListUnlistedNames(Job& job);

} // namespace korvan
