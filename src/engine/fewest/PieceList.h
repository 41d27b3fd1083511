#pragma once

#include "Internal.h"
#include "SheetProblem.h"
#include "plates/PartLabels.h"
#include "plates/PlateTable.h"

#include <string>

namespace korvan {

// The pieces a message lists, by type, one line each after a line break:
// "  2 x 1200 x 500 mm, plate row 3" - the count, the size as the plate list
// gives it (length x width) and which part it is: its name when the list
// names it ("'Side panel'"), otherwise its plate rows counted from 1; a part
// whose grain keeps it upright while others may turn says so. `plates` and
// `labels` are those `problem` was made from.
std::string PieceLines(const SheetProblem& problem, const PieceCounts& counts,
                       const PlateTable& plates, const PartLabels& labels);

// A setting as typed in a message: whole or with its fraction ("%g").
std::string Number(double value);

// "1 piece" or "3 pieces", "1 plate" or "3 plates".
std::string Counted(int count, const char* one, const char* many);

} // namespace korvan
