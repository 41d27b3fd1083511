#pragma once

#include "Internal.h"
#include "engine/Layout.h"

namespace korvan {

// The offcut that decides between layouts with the same number of master
// plates: the larger offcut on the last one is worth more. Measured as the
// reports measure it (LargestOffcut of the cut finder), so that the choice
// the search makes is the one the user sees.

// The area of the largest offcut of the last master plate; 0 when it has
// none. Time as LargestOffcut.
double LastOffcutArea(const Layout& layout, double kerf);

// The length of all cuts of every master plate together, as the cut list
// gives them (mm): of two layouts alike otherwise, the one with less sawing
// is worth more. A master plate that cuts cannot take apart counts for
// nothing. Time as LargestOffcut, for every master plate.
double SawingLength(const Layout& layout, double kerf);

} // namespace korvan
