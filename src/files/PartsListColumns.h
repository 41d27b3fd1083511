#pragma once

#include "ColumnWords.h"
#include "CsvRowReader.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace korvan {

// The lists whose header rows name their columns: a parts list takes the
// quantity, length, width, name, grain, material and the four edges, and
// needs the first three; a stock list takes the name, quantity, length,
// width, cost, material and kind (board or offcut), and needs the name,
// length and width; a band list takes the name, thickness, overlength and
// cost, and needs the name.
enum class ListKind { Parts, Stock, Bands };

// Where the columns stand in the rows and what the size columns' values are
// in: a size column headed `Length (cm)` holds cm unless a value says
// otherwise.
struct PartsColumns {
    std::array<std::optional<std::size_t>, PartsColumnCount> at;
    std::array<int, 2> sizeShift{}; // decimal places from the unit to mm: 0, 1 or 3
    std::size_t width = 0;          // the columns the header names

    std::optional<std::size_t> of(PartsColumn column) const {
        return at[static_cast<std::size_t>(column)];
    }
};

// True when the value holds a known word of a column, of either list.
bool IsHeaderWord(std::string_view value);

// The columns the header row names, or why it cannot be used. A cell is a
// column's when a known word of it stands among its words (ReadHeaderCell);
// cells without one are left out. A cell whose words name two columns, a
// second column for the same thing, a unit that is not mm, cm or m, and a
// column the list has no place for but would change the result (the grain
// of a stock list) refuse the header; a column that changes nothing (the
// cost of a part) is left out.
std::variant<PartsColumns, std::string> HeaderColumns(const CsvRow& header, ListKind kind);

// The columns that hold numbers: quantity, length, width, cost, thickness and
// overlength.
std::vector<std::size_t> NumberColumnsOf(const PartsColumns& columns);

// mm, cm or m as decimal places to mm; -1 for a unit of another system
// (in, ft), nothing for a word that is no unit.
std::optional<int> UnitShift(std::string_view unit);

} // namespace korvan
