#pragma once

#include "plates/Parts.h"

#include <string>
#include <string_view>
#include <variant>

namespace korvan {

// Why a parts list is refused: the line it concerns (from 1; 0 for the whole
// list) and what is wrong there.
struct PartsListProblem {
    int line = 0;
    std::string reason;

    bool operator==(const PartsListProblem&) const = default;
};

// A parts list as spreadsheets export it: comma, semicolon or tab separated
// values (or those a first line `sep=X` names), UTF-8 with or without a byte
// order mark, Windows-1252 or UTF-16 with a byte order mark; quoted values,
// blank lines and empty columns. The first row may name the columns, in any
// order and among others, by their words in seven languages (ColumnWords);
// without it the columns are quantity, Y size and X size. Numbers are read
// in the list's decimal mark (DecimalMarkSurvey) and only when they are
// unambiguous; a part under 10 mm on a side is noted. More than 10000 pieces (so more than
// MaxParts parts), a size that does not round to 1 ... 32767 mm or a row that cannot be read
// refuse the whole list, as does a list too large for the memory there is.
std::variant<PartsList, PartsListProblem> ReadPartsList(std::string_view bytes);

// Whether this build reads parts lists at all (builds without libcsv do not).
bool CanReadPartsLists();

} // namespace korvan
