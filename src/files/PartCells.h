#pragma once

#include "Job.h"

#include <cstddef>
#include <string>
#include <vector>

namespace korvan {

// The cells of a job's parts table, one row per part, in the Parts window's
// order of columns: what each column is called and how a cell reads as text.
enum class PartField {
    Name,
    Quantity,
    Length,
    Width,
    Grain,
    Material,
    EdgeL1,
    EdgeL2,
    EdgeW1,
    EdgeW2,
    Note,
};
inline constexpr std::size_t PartFieldCount = 11;

// The column's heading: "Name", "Qty", "Edge L1".
const char* PartFieldHeading(PartField field);

// A part's cell as the table shows and copies it: numbers in digits, the
// grain as "yes" or empty, names as they are.
std::string PartCellText(const JobPart& part, PartField field);

// The cells of rows [firstRow, firstRow + rows) and columns [first, first +
// fields) as a spreadsheet takes them: values separated by tabs, lines by
// CR LF, a value that holds a tab, a line break or a quote quoted.
std::string PartCellsText(const std::vector<JobPart>& parts, std::size_t firstRow, std::size_t rows,
                          PartField first, std::size_t fields);

// The parts in the order of one column, smallest first (or largest first
// when `descending`): numbers by value, texts as people sort words (case and
// accents do not matter), parts without grain before those with it. Parts
// that compare equal keep their order, so sorting on a second column keeps
// the first one's order within its ties.
void SortParts(std::vector<JobPart>& parts, PartField field, bool descending);

} // namespace korvan
