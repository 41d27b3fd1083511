#pragma once

#include "plates/PlateTable.h"

#include <string>
#include <string_view>
#include <variant>

namespace korvan {

// A parts list as spreadsheets export it, read into a plate list: comma,
// semicolon or tab separated values, UTF-8 (with or without a byte order
// mark) or Windows-1252, quoted values, blank lines. The first row may name
// the columns, in English or Dutch, in any order and among other columns:
// quantity/aantal, length/lengte (the Y size, along the master plate's
// height), width/breedte (the X size). Without it the columns are quantity,
// Y size and X size. Sizes in mm with a decimal point or comma are rounded to
// whole mm as the grid rounds typed numbers; rows with the same sizes are
// merged in the order they first appear; rows with quantity 0 add nothing.
struct PartsList {
    PlateTable plates; // the plate rows, then an empty row
    int types = 0;
    int pieces = 0;
};

// Why a parts list is refused: the line it concerns (from 1; 0 for the whole
// list) and what is wrong there.
struct PartsListProblem {
    int line = 0;
    std::string reason;

    bool operator==(const PartsListProblem&) const = default;
};

// More than 100 sizes, more than 10000 pieces, a size that does not round to
// 1 ... 32767 mm or a row that cannot be read refuse the whole list.
std::variant<PartsList, PartsListProblem> ReadPartsList(std::string_view bytes);

} // namespace korvan
