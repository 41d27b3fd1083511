#pragma once

#include "CncSheet.h"

#include <string>

namespace korvan {

// One master plate at 1:1 as an SVG document: width, height and viewBox in mm,
// one group per layer (id "BOARD", "PIECES", "NAMES", "CUTS"), each piece a
// rectangle, each name a text at its piece's top-left corner, each cut a
// line. Plain text, so every build writes it, with or without Qt's SVG.
std::string TrueSizeSvg(const CncSheet& sheet);

} // namespace korvan
