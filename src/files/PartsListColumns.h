#pragma once

#include "CsvRowReader.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace korvan {

// The columns a parts list can have; the first three are needed.
enum class PartsColumn { Quantity, Length, Width, Name, Grain };
inline constexpr std::size_t PartsColumnCount = 5;

// What a column is called in messages ("quantity") and the words a header may
// give it, in English, Dutch, German, French, Spanish, Italian and Polish.
struct PartsColumnWords {
    PartsColumn column;
    const char* what;
    std::vector<std::string_view> words;
};
const std::array<PartsColumnWords, PartsColumnCount>& ColumnWords();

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

// True when the value is one of the header words, with or without a unit.
bool IsHeaderWord(std::string_view value);

// The columns the header row names, or why it cannot be used. The length and
// width columns are needed, and the quantity column unless a list may go
// without it.
std::variant<PartsColumns, std::string> HeaderColumns(const CsvRow& header,
                                                      bool quantityNeeded = true);

// mm, cm or m as decimal places to mm; -1 for a unit of another system
// (in, ft), nothing for a word that is no unit.
std::optional<int> UnitShift(std::string_view unit);

} // namespace korvan
