#pragma once

#include "LayoutFile.h"
#include "engine/Workspace.h"

namespace korvan {

// What a layout file carries of the program's state: the plate list, the three
// settings texts and the rotation switch.
LayoutData LayoutOf(const Workspace& workspace);

// A loaded layout replaces the plate list (and drops the names and grain of
// the old one), the three settings texts and the rotation switch; the last
// PROCESS result and the file path stay as they are.
void TakeLayout(const LayoutData& data, Workspace& workspace);

} // namespace korvan
