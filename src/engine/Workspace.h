#pragma once

#include "Layout.h"
#include "plates/PartLabels.h"
#include "plates/PlateTable.h"
#include "plates/Settings.h"

namespace korvan {

// The program's state for one run, owned by one object and passed explicitly:
// the plate list with the names and grain of its rows (when it came from a
// parts list), the settings values, the "Rotatable plates" switch and the
// last complete layout.
struct Workspace {
    PlateTable plates;
    PartLabels labels;
    Settings settings;
    bool rotatable = false;
    Layout layout;
};

} // namespace korvan
