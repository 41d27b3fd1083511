#pragma once

#include "OffcutList.h"
#include "engine/Layout.h"
#include "engine/Stock.h"
#include "shared/UserMessage.h"

#include <variant>

namespace korvan {

// The rack after a job is cut: the boards and offcuts the workshop has (a
// stock list with quantities) less those the job's master plates were cut
// from, one of a kind per master plate, plus the job's offcuts worth keeping
// (KeptOffcuts by run, named after where they came from, of their master
// plate's material). A board is found by its material and name, as names are
// unique only within a material; a rack that names no material is the job's
// one material, and its offcuts name none either. A kind whose quantity
// reaches 0 leaves the list, one of as many as needed stays so; an offcut of
// the same material, name, size, cost and kind as one on the rack adds to its
// quantity, one that only shares its material and name gets a number after
// it. The kinds keep their order, the new offcuts follow.
//
// Refused, the rack unchanged, when the layout was not planned on stock, when
// a master plate's board is not on the rack as it was planned (its material,
// name, size and cost), or when the job uses more of a kind than the rack
// holds: the plan is then older than the rack. O(sheets + kinds) besides
// KeptOffcuts.
std::variant<StockList, UserMessage> RackAfterJob(const StockList& rack, const Layout& layout,
                                                  double kerf, const OffcutKeeping& keeping,
                                                  const OffcutJob& job);

} // namespace korvan
