#pragma once

#include "PartsList.h"
#include "engine/Stock.h"
#include "shared/UserMessage.h"

#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace korvan {

// Stock lists as the window keeps them: rows of texts as typed, read with the
// command line's stock list reader, and written to files whole or not at all.

// The file beside the settings file that keeps the window's stock list
// between runs. It is a stock list like any other, so the command line takes
// it with --stock.
inline constexpr const char* StockFileName = "Korvan-stock.csv";

// One kind of stock as typed: each value as text, an empty quantity for as
// many as needed, an empty cost for the sheet's area in m², an empty material
// for the job's one material, an empty kind for a bought board.
struct StockRowTexts {
    std::string name;
    std::string quantity;
    std::string length;
    std::string width;
    std::string cost;
    std::string material{}; // defaults, so that the rows of five texts need none
    std::string kind{};

    bool operator==(const StockRowTexts&) const = default;
    bool blank() const;
};

// The rows as a comma separated stock list with a header row, a value quoted
// only when it needs to be, CR LF line ends. Blank rows are left out; the
// material column is written when a row names a material, the kind column
// when a row gives a kind.
std::string StockListCsv(const std::vector<StockRowTexts>& rows);

// Reads the rows as a stock list (see ReadStockList). A problem's line is the
// row it concerns, from 1, blank rows counted; 0 for the whole list.
std::variant<StockList, PartsListProblem> ReadStockRows(const std::vector<StockRowTexts>& rows);

// A list read from a file as rows to edit: the quantity empty for as many as
// needed, the cost empty when it is the sheet's area, the kind empty for a
// bought board and "offcut" for an offcut.
std::vector<StockRowTexts> StockRowsOf(const StockList& list);

// Reads the stock list at `path`. A file that cannot be read or a list that
// is refused gives the message, naming the file and the line that is wrong;
// `refusedNote` ends it, saying what became of the list.
std::variant<StockList, UserMessage> LoadStockListFile(const std::filesystem::path& path,
                                                       const std::string& refusedNote);

// Writes the rows to `path` as StockListCsv does, replacing any old file only
// once the new one is complete. Rows that do not read as a stock list are
// not written: the message names the row; nor is a list without rows, which
// no reader would take.
std::optional<UserMessage> SaveStockListFile(const std::filesystem::path& path,
                                             const std::vector<StockRowTexts>& rows);

} // namespace korvan
