#pragma once

#include "PartsList.h"
#include "engine/Stock.h"

#include <string_view>
#include <variant>

namespace korvan {

// A stock list: the boards a workshop has, one row each, in the dialects of a
// parts list (separators, encodings, decimal marks and units as ReadPartsList
// takes them). A header row names the columns, in any order and by their
// words as a parts list's (ColumnWords): name, quantity (empty: as many as
// needed), length (the Y size), width (the X size), cost (empty: the sheet's
// area in m², so that the least cost is the least material), material (empty:
// the job's one material) and kind (offcut, or empty or board for a bought
// board). Names must be given and unique within their material. A refused
// list says the line and why, as a parts list does.
// A list of no stock is refused unless `empty` allows it: the offcut list of a
// job that left no offcut worth keeping is read beside the other lists.
enum class EmptyStock { Refused, Allowed };
std::variant<StockList, PartsListProblem> ReadStockList(std::string_view bytes,
                                                        EmptyStock empty = EmptyStock::Refused);

} // namespace korvan
