#pragma once

#include "engine/Layout.h"

#include <string>

namespace korvan {

// For the saw: the cuts of each distinct master plate in the order a panel saw
// makes them, with the piece each cut frees and the offcuts left.
std::string CutList(const Layout& layout, double kerf);

} // namespace korvan
