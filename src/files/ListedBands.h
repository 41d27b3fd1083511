#pragma once

#include "Job.h"

namespace korvan {

// Makes the job's band list name every band its parts name, as its file must
// (a band typed into a part's edge is not listed yet): each new band is added
// after the listed ones, in the order the parts first name it, without
// thickness, overlength or cost until they are given. ListMaterials does the
// same for materials.
void ListBands(Job& job);

} // namespace korvan
