#include "StockListFile.h"

#include "StockList.h"
#include "shared/FileAccess.h"

#include <algorithm>
#include <charconv>

namespace korvan {

namespace {

// A stock list is a few hundred short rows; a spreadsheet's larger file is not one.
constexpr std::size_t LargestStockList = 16 * 1024 * 1024;

// A value as a CSV field: quoted when it holds a separator (of any dialect) or a quote. A line
// break in a value would move every later row to another line: it becomes a
// blank. (The reader trims blanks at a value's ends, quoted or not.)
std::string Field(std::string value) {
    std::replace_if(
        value.begin(), value.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
    if (value.find_first_of(",;\t\"") == std::string::npos)
        return value;
    std::string quoted = "\"";
    for (char c : value) {
        quoted += c;
        if (c == '"')
            quoted += '"';
    }
    return quoted + '"';
}

// The shortest digits that read back as the same number, never with an
// exponent, which the reader refuses: 0.00001, not 1e-05.
std::string NumberText(double value) {
    char text[400]; // every double's fixed form
    const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed).ptr;
    return std::string(text, end);
}

} // namespace

bool StockRowTexts::blank() const {
    const auto empty = [](const std::string& text) {
        return text.find_first_not_of(" \t") == std::string::npos;
    };
    return empty(name) && empty(quantity) && empty(length) && empty(width) && empty(cost) &&
           empty(material) && empty(kind);
}

std::string StockListCsv(const std::vector<StockRowTexts>& rows) {
    const bool materials = std::any_of(rows.begin(), rows.end(), [](const StockRowTexts& row) {
        return row.material.find_first_not_of(" \t") != std::string::npos;
    });
    const bool kinds = std::any_of(rows.begin(), rows.end(), [](const StockRowTexts& row) {
        return !row.blank() && !row.kind.empty();
    });
    std::string csv = std::string("name,quantity,length,width,cost") +
                      (materials ? ",material" : "") + (kinds ? ",kind" : "") + "\r\n";
    for (const StockRowTexts& row : rows)
        if (!row.blank())
            csv += Field(row.name) + ',' + Field(row.quantity) + ',' + Field(row.length) + ',' +
                   Field(row.width) + ',' + Field(row.cost) +
                   (materials ? ',' + Field(row.material) : std::string()) +
                   (kinds ? ',' + Field(row.kind) : std::string()) + "\r\n";
    return csv;
}

std::variant<StockList, PartsListProblem> ReadStockRows(const std::vector<StockRowTexts>& rows) {
    // Which row each line after the header came from.
    std::vector<int> rowOfLine;
    for (std::size_t k = 0; k < rows.size(); ++k)
        if (!rows[k].blank())
            rowOfLine.push_back(static_cast<int>(k) + 1);
    if (rowOfLine.empty())
        return StockList{};
    auto read = ReadStockList(StockListCsv(rows));
    if (auto* problem = std::get_if<PartsListProblem>(&read)) {
        const auto line = static_cast<std::size_t>(problem->line);
        problem->line = line >= 2 && line - 2 < rowOfLine.size() ? rowOfLine[line - 2] : 0;
    }
    return read;
}

std::vector<StockRowTexts> StockRowsOf(const StockList& list) {
    std::vector<StockRowTexts> rows;
    for (const StockSheet& stock : list) {
        // Computed as the reader does, so an area it gave compares equal.
        const double area = double(stock.length) * stock.width / 1e6;
        rows.push_back({stock.name, stock.quantity ? std::to_string(*stock.quantity) : "",
                        std::to_string(stock.length), std::to_string(stock.width),
                        stock.cost == area ? "" : NumberText(stock.cost), stock.material,
                        stock.kind == StockKind::Offcut ? "offcut" : ""});
    }
    return rows;
}

std::variant<StockList, UserMessage> LoadStockListFile(const std::filesystem::path& path,
                                                       const std::string& refusedNote) {
    const std::string title = "Korvan File Loading";
    const std::string file = "File " + PathText(path) + "\r\n";
    const auto bytes = ReadWholeFile(path, LargestStockList);
    if (!bytes)
        return UserMessage{"Cannot read the stock list\r\n" + file +
                               "It is missing, unreadable, not a file or larger than 16 MB.\r\n" +
                               refusedNote,
                           title};
    auto read = ReadStockList(*bytes);
    if (const auto* problem = std::get_if<PartsListProblem>(&read)) {
        const std::string where =
            problem->line > 0 ? "Line " + std::to_string(problem->line) + ": " : std::string();
        return UserMessage{"Cannot use the stock list\r\n" + file + where + problem->reason +
                               "\r\n" + refusedNote,
                           title};
    }
    return std::get<StockList>(std::move(read));
}

std::optional<UserMessage> SaveStockListFile(const std::filesystem::path& path,
                                             const std::vector<StockRowTexts>& rows) {
    const std::string title = "Korvan File Saving";
    const auto read = ReadStockRows(rows);
    if (const auto* problem = std::get_if<PartsListProblem>(&read)) {
        const std::string where =
            problem->line > 0 ? "Row " + std::to_string(problem->line) + ": " : std::string();
        return UserMessage{"Cannot save the stock list\r\n" + where + problem->reason +
                               "\r\nCorrect the row and save again; nothing was written.",
                           title};
    }
    if (std::get<StockList>(read).empty())
        return UserMessage{"Cannot save the stock list\r\nThe list has no rows. Type at least one "
                           "kind of stock and save again; nothing was written.",
                           title};
    if (const auto problem = ReplaceFileSafely(path, StockListCsv(rows)))
        return UserMessage{"Cannot save the stock list\r\nFile " + PathText(path) + "\r\n" +
                               ReasonLine(*problem) +
                               "\r\nAny file of that name was left as it was; choose another "
                               "place or name.",
                           title};
    return std::nullopt;
}

} // namespace korvan
