#pragma once

#include "PartsList.h"
#include "plates/EdgeBands.h"

#include <string_view>
#include <variant>
#include <vector>

namespace korvan {

// A band list: the rolls of edge band a workshop has, one row each, in the
// dialects of a parts list (separators, encodings and decimal marks as
// ReadPartsList takes them). A header row names the columns by their words
// (ColumnWords): name, thickness (mm), overlength (mm added to each banded
// edge) and cost per metre; only the name must be given, the others are 0
// when left out. Names must be unique; the first band is the job's default
// band. A refused list says the line and why, as a parts list does.
std::variant<std::vector<EdgeBand>, PartsListProblem> ReadBandList(std::string_view bytes);

// The largest thickness and overlength a band may have, in mm, as job files
// take them.
inline constexpr double LargestBandThickness = 100;
inline constexpr double LargestBandOverlength = 1000;

} // namespace korvan
