/*
 * Puts a block of cells copied from a spreadsheet into a copy of the parts table, or refuses it as
 * a whole with a reason. RowsOf splits the text into rows; then TakeHeader or TakePlaces fills
 * Block::columns, the map from a value's column to a table column that the later steps follow.
 * Paste adds rows for new parts where the block runs past the table and hands each value to a
 * PartCellReader, which can ask MarkOf for the block's decimal mark. Block is shared by these
 * steps, and its header row must be gone before rows are counted or values read.
 */
#include "PastedCells.h"

#include "ColumnWords.h"
#include "CsvRowReader.h"
#include "PartCellReader.h"
#include "PartsListColumns.h"
#include "shared/FoldedText.h"

#include <algorithm>
#include <new>
#include <optional>
#include <set>

namespace korvan {
namespace {

using Problem = PartsListProblem;

// Where a parts list's column goes in the table; nothing for one it has no
// place for.
std::optional<PartField> FieldOf(PartsColumn column) {
    // There is no default, so a compiler that checks switches can point out a new column not yet
    // placed. NewPartsComplete dereferences the result for quantity, length and width, which must
    // keep a field.
    switch (column) {
    case PartsColumn::Quantity:
        return PartField::Quantity;
    case PartsColumn::Length:
        return PartField::Length;
    case PartsColumn::Width:
        return PartField::Width;
    case PartsColumn::Name:
        return PartField::Name;
    case PartsColumn::Grain:
        return PartField::Grain;
    case PartsColumn::Material:
        return PartField::Material;
    case PartsColumn::EdgeL1:
        return PartField::EdgeL1;
    case PartsColumn::EdgeL2:
        return PartField::EdgeL2;
    case PartsColumn::EdgeW1:
        return PartField::EdgeW1;
    case PartsColumn::EdgeW2:
        return PartField::EdgeW2;
    case PartsColumn::Cost:       // a part's price changes no cut
    case PartsColumn::Thickness:  // a band list's
    case PartsColumn::Overlength: // a band list's
    case PartsColumn::Kind:       // a stock list's
        break;
    }
    return std::nullopt;
}

bool LooksLikeNumber(const std::string& text) {
    // At most one sign or mark may come before the digit: "-5", ".5" and "5 mm" count as numbers,
    // "--5" does not. For an empty text the search gives npos, which fails the first test.
    const std::size_t digit = text.find_first_not_of("+-.,");
    return digit <= 1 && digit < text.size() && text[digit] >= '0' && text[digit] <= '9';
}

// A first line that names two columns and holds no number heads its
// columns; one word alone ("Length" in the grain column) is a value.
bool IsHeader(const CsvRow& row) {
    // A set, so that the same column named in two cells counts once and does not make a header by
    // itself.
    std::set<PartsColumn> named;
    for (const CsvValue& value : row.values) {
        if (LooksLikeNumber(value.text))
            return false;
        for (PartsColumn column : ReadHeaderCell(value.text).columns)
            named.insert(column);
    }
    return named.size() >= 2;
}

bool IsNumberField(PartField field) {
    return field == PartField::Quantity || field == PartField::Length || field == PartField::Width;
}

std::string Listed(const std::vector<std::string>& items) {
    std::string list;
    // Three items read "a, b or c", two read "a or b", and a single one stands alone.
    for (std::size_t k = 0; k < items.size(); ++k)
        list += (k == 0 ? "" : k + 1 == items.size() ? " or " : ", ") + items[k];
    return list;
}

// The block as read: its rows and which of the row's values goes into which
// column of the table.
struct Block {
    std::vector<CsvRow> rows;
    std::vector<std::pair<std::size_t, PartField>> columns; // value's column, table column
    // Stays 0, which means mm, when the block has no header to name another unit.
    std::array<int, 2> sizeShift{};
    std::vector<std::string> leftOut; // the header's columns the table has no place for
};

// A header cell that is one of the table's own headings ("Note", "Edge L1"),
// for a column that a parts list's header words do not name.
std::optional<PartField> OwnHeading(const std::string& text) {
    // Both sides are folded, so the heading need not be typed exactly as the table shows it. The
    // cast relies on the fields being numbered from 0 without gaps.
    for (std::size_t k = 0; k < PartFieldCount; ++k)
        if (Folded(text) == Folded(PartFieldHeading(static_cast<PartField>(k))))
            return static_cast<PartField>(k);
    return std::nullopt;
}

std::variant<std::vector<CsvRow>, Problem> RowsOf(std::string_view text) {
    CsvRowReader reader('\t', 1);
    std::vector<CsvRow> rows;
    const auto result = reader.read(text, [&rows](const CsvRow& row) {
        rows.push_back(row);
        return true;
    });
    if (result == CsvRowReader::Result::Unreadable)
        return Problem{0, "the pasted text cannot be read as cells: a quoted value on its line " +
                              std::to_string(reader.line()) +
                              " is not closed or has text after its closing quote."};
    // Only blank rows at the end are dropped. One in the middle keeps its place, or the rows below
    // it would land one part too high.
    while (!rows.empty() && rows.back().blank())
        rows.pop_back();
    // From here on a block has at least one row, which the calls of rows.front() need.
    if (rows.empty())
        return Problem{0, "there are no cells to paste; copy the cells first."};
    return rows;
}

// Columns named by the parts list's words are placed first; the table's own headings then fill
// what is still free. On success the header row is removed from the block, which may leave no
// rows, so the caller has to check for that.
std::optional<Problem> TakeHeader(Block& block) {
    const auto found = HeaderColumns(block.rows.front(), ListKind::Parts);
    if (const auto* reason = std::get_if<std::string>(&found))
        return Problem{0, "the first pasted line reads as a header row, but " + *reason +
                              " Paste without the header row to fill the cells from the "
                              "current one on."};
    const PartsColumns& columns = std::get<PartsColumns>(found);
    for (std::size_t k = 0; k < PartsColumnCount; ++k)
        if (const auto field = FieldOf(static_cast<PartsColumn>(k)); field && columns.at[k])
            block.columns.emplace_back(*columns.at[k], *field);
    const auto taken = [&block](auto matches) {
        return std::any_of(block.columns.begin(), block.columns.end(), matches);
    };
    for (const CsvValue& value : block.rows.front().values) {
        if (taken([&value](const auto& column) { return column.first == value.column; }))
            continue;
        const auto field = OwnHeading(value.text);
        // A heading whose field is already filled goes to leftOut, so that two columns of the
        // block never write to the same cell.
        if (field && !taken([field](const auto& column) { return column.second == *field; }))
            block.columns.emplace_back(value.column, *field);
        else
            block.leftOut.push_back(value.text);
    }
    // Puts the columns in the table's order, in which PastedParts promises its fields; the header
    // may have named them in another.
    std::sort(block.columns.begin(), block.columns.end(),
              [](const auto& a, const auto& b) { return a.second < b.second; });
    block.sizeShift = columns.sizeShift;
    block.rows.erase(block.rows.begin());
    return std::nullopt;
}

// The widest row sets the width, so one long row can refuse the block. In the last column a block
// one cell wide just fits and one of two cells is refused.
std::optional<Problem> TakePlaces(Block& block, PartField at) {
    std::size_t width = 0;
    for (const CsvRow& row : block.rows)
        width = std::max(width, row.width);
    const auto first = static_cast<std::size_t>(at);
    if (first + width > PartFieldCount)
        return Problem{0, "the cells are " + std::to_string(width) +
                              " columns wide and would reach past the last column, " +
                              PartFieldHeading(PartField::Note) + ", from the " +
                              PartFieldHeading(at) +
                              " column; paste them further left or copy fewer columns."};
    for (std::size_t k = 0; k < width; ++k)
        block.columns.emplace_back(k, static_cast<PartField>(first + k));
    return std::nullopt;
}

// The mark the block's numbers show, read only when a value needs it.
DecimalMark MarkOf(const Block& block) {
    DecimalMarkSurvey survey;
    // Only quantities, lengths and widths are surveyed, since a comma or point in a name or an
    // edge cell says nothing about how numbers are written.
    for (const CsvRow& row : block.rows)
        for (const auto& [column, field] : block.columns)
            if (const CsvValue* value = IsNumberField(field) ? row.valueAt(column) : nullptr)
                survey.take(value->text);
    return survey.mark('\t');
}

// New parts need what every part has.
std::optional<Problem> NewPartsComplete(const Block& block, std::size_t firstNew) {
    // Looks at which columns the block gives, not at their values; an empty quantity in a new row
    // is left to the cell reader.
    std::vector<std::string> missing;
    for (PartsColumn needed : {PartsColumn::Quantity, PartsColumn::Length, PartsColumn::Width}) {
        const bool given =
            std::any_of(block.columns.begin(), block.columns.end(),
                        [needed](const auto& column) { return column.second == *FieldOf(needed); });
        if (!given)
            missing.push_back(std::string("the ") +
                              ColumnWords()[static_cast<std::size_t>(needed)].what);
    }
    if (missing.empty())
        return std::nullopt;
    // The index counts from 0 and the table's rows from 1: with 4 parts the first new one is
    // reported as row 5.
    return Problem{static_cast<int>(firstNew) + 1,
                   "the cells would make it a new part, but they do not give " + Listed(missing) +
                       ". Copy those columns as well, or paste onto existing parts."};
}

// The parts are this function's own, so returning a problem halfway discards the cells already set
// and no half-filled table gets out.
std::variant<PastedParts, Problem> Paste(std::vector<JobPart> parts, std::size_t row, PartField at,
                                         std::string_view text) {
    auto read = RowsOf(text);
    if (auto* problem = std::get_if<Problem>(&read))
        return *problem;
    Block block{std::get<std::vector<CsvRow>>(std::move(read)), {}, {}, {}};
    const bool header = IsHeader(block.rows.front());
    if (auto problem = header ? TakeHeader(block) : TakePlaces(block, at))
        return *problem;
    // RowsOf has already refused a block without rows, so this can only be a header with nothing
    // below it.
    if (block.rows.empty())
        return Problem{0, "there is only a header row to paste; copy the rows below it too."};
    // A row past the end is brought back to just after the last part, so that no empty parts arise
    // in between.
    row = std::min(row, parts.size());
    const std::size_t firstNew = parts.size();
    // Pasting 3 rows at index 3 of a table with 4 parts needs 6: the first row changes the last
    // part and the other two become new parts. The columns are checked before the table grows.
    if (row + block.rows.size() > parts.size()) {
        if (auto problem = NewPartsComplete(block, std::max(row, parts.size())))
            return *problem;
        parts.resize(row + block.rows.size());
    }
    // The lambda refers to the block, whose rows and columns must stay as they are while the
    // reader is in use; leftOut is moved out only after the loop.
    const PartCellReader reader([&block] { return MarkOf(block); }, block.sizeShift);
    for (std::size_t k = 0; k < block.rows.size(); ++k) {
        const CsvRow& cells = block.rows[k];
        // Decides what a missing cell means: in an existing part it is left alone, in a new one it
        // is passed on as empty text, so that the reader can still judge it.
        const bool isNew = row + k >= firstNew;
        for (const auto& [column, field] : block.columns) {
            // A row shorter than the block leaves the cells past its end.
            if (column >= cells.width && !isNew)
                continue;
            const CsvValue* value = cells.valueAt(column);
            if (auto reason = reader.set(parts[row + k], field, value ? value->text : ""))
                return Problem{static_cast<int>(row + k) + 1, *reason};
        }
    }
    PastedParts pasted{std::move(parts), row, block.rows.size(), {}, std::move(block.leftOut)};
    for (const auto& column : block.columns)
        pasted.fields.push_back(column.second);
    return pasted;
}

} // namespace

std::variant<PastedParts, Problem> PasteCells(std::vector<JobPart> parts, std::size_t row,
                                              PartField column, std::string_view text) {
    // Rows and parts are allocated inside this block, so running out of memory becomes an ordinary
    // refusal. Other exceptions pass through to the caller.
    try {
        return Paste(std::move(parts), row, column, text);
    } catch (const std::bad_alloc&) {
        return Problem{0, "there is not enough memory to paste them; paste fewer rows at a time "
                          "or close other programs."};
    }
}

} // namespace korvan
