#pragma once

#include "engine/Layout.h"

#include <string>

namespace korvan::cli {

// The layout as CSV: a header, then one line per placed piece in table order
// with its row number, its master plate (from 1), position and size as placed.
std::string LayoutCsv(const Layout& layout);

// The master plates used, the number of pieces, and the share of the master
// plates' area the pieces cover, per master plate and overall.
std::string LayoutSummary(const Layout& layout);

} // namespace korvan::cli
