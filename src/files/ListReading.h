#pragma once

#include "CsvRowReader.h"
#include "DecimalMarks.h"
#include "PartsList.h"
#include "PartsListText.h"

#include <algorithm>
#include <new>
#include <optional>
#include <string_view>
#include <variant>

namespace korvan {

// The decimal mark the values of a list's number columns show (see
// DecimalMarkSurvey), read in a reading of the rows of its own;
// Builder::NumberColumns says which columns hold numbers from the first row
// that is not blank. The reading ends where both marks are seen or a row
// cannot be read (the rows' own reading then says so).
template <class Builder> DecimalMark SurveyDecimalMark(const PartsListText& text) {
    CsvRowReader reader(text.separator(), text.firstLine());
    reader.keepColumns(SpreadsheetColumns);
    DecimalMarkSurvey survey;
    std::optional<std::vector<std::size_t>> columns;
    reader.read(text.text(), [&](const CsvRow& row) {
        if (row.blank())
            return true;
        if (!columns) {
            columns = Builder::NumberColumns(row);
            if (columns->empty())
                return false;
            reader.keepColumns(*std::max_element(columns->begin(), columns->end()) + 1);
        }
        for (std::size_t column : *columns)
            if (const CsvValue* value = row.valueAt(column))
                survey.take(value->text);
        return !survey.settled();
    });
    return survey.mark(text.separator());
}

// Reads a list a spreadsheet exported (a parts list, a stock list): decodes
// its bytes, splits them into rows and hands each to a Builder made for the
// list's separator, which says what is wrong with a row (take), which
// columns it still needs (keptColumns) and what the list came to (finish).
// The first refused row, an unreadable row or a lack of memory refuse the
// whole list. A value that only the list's decimal mark can read has the
// rows read once more, from the start, for that mark; memory follows the
// longest row and what the builder keeps.
template <class Builder>
auto ReadListRows(std::string_view bytes) -> decltype(std::declval<const Builder&>().finish()) {
    using Problem = PartsListProblem;
    try {
        auto decoded = PartsListText::Decode(bytes);
        if (auto* reason = std::get_if<std::string>(&decoded))
            return Problem{1, *reason};
        const PartsListText& text = std::get<PartsListText>(decoded);
        CsvRowReader reader(text.separator(), text.firstLine());
        Builder builder(text.separator(), [&text] { return SurveyDecimalMark<Builder>(text); });
        std::optional<Problem> problem;
        reader.keepColumns(builder.keptColumns());
        const auto result = reader.read(text.text(), [&](const CsvRow& row) {
            problem = builder.take(row);
            reader.keepColumns(builder.keptColumns());
            return !problem;
        });
        if (problem)
            return *problem;
        if (result == CsvRowReader::Result::Unreadable)
            return Problem{reader.line(), "the row cannot be read: a quoted value is not closed "
                                          "or has text after its closing quote."};
        return builder.finish();
    } catch (const std::bad_alloc&) {
        return Problem{0, "there is not enough memory to read it; split it into smaller "
                          "lists or close other programs."};
    }
}

} // namespace korvan
