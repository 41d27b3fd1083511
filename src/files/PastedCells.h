#pragma once

#include "Job.h"
#include "PartCells.h"
#include "PartsList.h"

#include <cstddef>
#include <string_view>
#include <variant>
#include <vector>

namespace korvan {

// A block of cells pasted into a job's parts table, and where it went.
struct PastedParts {
    std::vector<JobPart> parts;       // the whole table with the cells in it
    std::size_t firstRow = 0;         // the rows the cells went into
    std::size_t rows = 0;             //
    std::vector<PartField> fields;    // the columns they went into, in the table's order
    std::vector<std::string> leftOut; // the header row's columns the table has no place for
};

// Pastes cells copied from a spreadsheet (values separated by tabs, one row
// a line, quoted where they hold a tab or a line break) into the parts table
// at `row` and `column`, as a spreadsheet pastes them: each cell replaces
// the one it lands on (an empty value empties it; a line shorter than the
// block leaves the cells past its end), and rows past the last part become
// new parts. When the first line names two columns or more by their words
// (ColumnWords) and holds no number, it is a header row, read as importing
// reads one; a column those words do not name may carry the table's own
// heading ("Note"). The values then go into the columns it names, whatever
// the column pasted at, the table's other columns are left as they were,
// and the header's columns the table has no place for are told. Without a
// header the values fill the table's columns in their order from `column`.
// Each value is read as a typed one is (PartCellReader), with the block's
// decimal mark (DecimalMarkSurvey). A value that cannot be read, a new part
// without a quantity, length or width, or a block wider than the table
// refuses the whole paste: the problem's line is the table's row it
// concerns, from 1 (0 for the whole block).
std::variant<PastedParts, PartsListProblem> PasteCells(std::vector<JobPart> parts, std::size_t row,
                                                       PartField column, std::string_view text);

} // namespace korvan
