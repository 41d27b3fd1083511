#pragma once

#include "CncSheet.h"

#include <optional>
#include <string>

namespace korvan {

// One master plate at 1:1 as a DXF drawing (AutoCAD 2000, $INSUNITS = 4: mm),
// written with dxflib. The layers of CncSheet: BOARD, the master plate's
// outline and its title above it; PIECES, each piece as a closed polyline;
// NAMES, each piece's number and name as a text; CUTS, each cut as a line
// along the middle of the blade; with edge banding BANDS, a line on each
// banded side of a piece. DXF's Y axis points up, so the master plate lies
// from (0, 0) to (width, height) and a piece at Y = y from the top edge has
// its top edge at height - y. Nothing when this build has no DXF writer.
std::optional<std::string> DxfSheet(const CncSheet& sheet);

// Whether this build writes DXF files.
bool HasDxfWriter();

} // namespace korvan
