#pragma once

#include "Placement.h"
#include "plates/PlateTable.h"
#include "shared/UserMessage.h"

#include <optional>

namespace korvan {

inline constexpr int MaxPieces = PieceTable::Rows - 1; // an all-zero row follows the last piece
inline constexpr double MaxStoredSize = 32767;         // positions are 16-bit values

// What PROCESS refuses before placing anything, with the message that says
// why: a plate row that would add pieces without a usable size, more pieces
// than the piece table holds, a master plate that positions cannot describe,
// a negative cutting thickness. Nothing when the list and settings can be
// processed.
std::optional<UserMessage> CheckProcessLimits(const PlateTable& plates,
                                              const PlacementSettings& settings);

// Why the PROCESS command refuses a plate list longer than its grid's 101
// rows (a job of more parts): it lays out those rows only, and the rest would
// not be cut. Fewest sheets plans such a list whole, its first layout placed
// the same way. Nothing for a list PROCESS takes.
std::optional<UserMessage> CheckProcessRows(const PlateTable& plates);

} // namespace korvan
