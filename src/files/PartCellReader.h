#pragma once

#include "DecimalMarks.h"
#include "Job.h"
#include "PartCells.h"
#include "PartsListValues.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace korvan {

// Reads a cell's text into a part as a parts list reads its values: a
// quantity of 0 to 10000, sizes of 1 to 32767 mm (units and decimal marks as
// there), the grain in its words, an edge's band by its name or a mark for
// the job's default band; names, materials and notes as typed, without the
// blanks at their ends.
class PartCellReader {
public:
    // `markOfList` tells the decimal mark when a value reads both ways;
    // `sizeShift` moves sizes without a unit from cm or m (see PartsColumns).
    explicit PartCellReader(
        std::function<DecimalMark()> markOfList = [] { return DecimalMark::Either; },
        std::array<int, 2> sizeShift = {})
        : values_('\t', std::move(markOfList)), sizeShift_(sizeShift) {}

    // Why the text cannot go in the cell; nothing when it went in. A refused
    // text leaves the part as it was.
    std::optional<std::string> set(JobPart& part, PartField field, std::string_view text) const;

private:
    PartsListValues values_;
    std::array<int, 2> sizeShift_;
};

} // namespace korvan
