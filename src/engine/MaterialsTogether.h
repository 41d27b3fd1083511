#pragma once

#include "Layout.h"

namespace korvan {

// How many materials a layout placed together on master plates of one size,
// as PROCESS does, knowing no material: the materials of its pieces' parts,
// each counted once (the parts without one beside others count as one more).
// 0 when the layout keeps each material on its own master plates
// (Layout::materials) or its parts name no material. O(pieces x materials).
int MaterialsTogether(const Layout& layout);

} // namespace korvan
