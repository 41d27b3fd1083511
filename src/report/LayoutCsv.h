#pragma once

#include "engine/Layout.h"

#include <string>

namespace korvan {

// The layout as CSV for other programs: a header, then one line per placed
// piece in table order with its row number, its master plate (from 1),
// position and size as placed; then, when the parts list had them, its part's
// name and grain ("fixed" or "free").
std::string LayoutCsv(const Layout& layout);

} // namespace korvan
