#pragma once

#include "CsvRowReader.h"
#include "PartsList.h"
#include "PartsListColumns.h"
#include "PartsListValues.h"

#include <optional>
#include <vector>

namespace korvan {

// Turns the rows of a parts list into its parts, one row at a time: the first
// row that is not blank either names the columns or is already a part (when
// it holds a number and no header word, as in `2;600;400`).
class PartsListBuilder {
public:
    PartsListBuilder(char separator, std::function<DecimalMark()> markOfList)
        : values_(separator, std::move(markOfList)) {}

    // The columns that hold numbers, told from the first row that is not
    // blank; none when it is a header that cannot be used.
    static std::vector<std::size_t> NumberColumns(const CsvRow& first);

    std::optional<PartsListProblem> take(const CsvRow& row);
    // The columns the rows still need to keep.
    std::size_t keptColumns() const { return keptColumns_; }
    std::variant<PartsList, PartsListProblem> finish() const;

private:
    std::optional<PartsListProblem> takeFirst(const CsvRow& row);
    std::optional<PartsListProblem> takePart(const CsvRow& row);
    std::optional<PartsListProblem> extraValues(const CsvRow& row) const;
    std::variant<Part, PartsListProblem> readPart(const CsvRow& row) const;
    std::optional<PartsListProblem> merge(const CsvRow& row, Part part);

    PartsListValues values_;
    bool started_ = false;
    bool header_ = false;
    PartsColumns columns_;
    std::size_t keptColumns_ = SpreadsheetColumns;
    PartsList list_;
    int pieces_ = 0;
};

} // namespace korvan
