#include "StockList.h"

#include "ListReading.h"
#include "PartsListColumns.h"
#include "PartsListValues.h"
#include "shared/FoldedText.h"

#include <algorithm>
#include <string>
#include <unordered_set>

namespace korvan {
namespace {

using Problem = PartsListProblem;

// The words of a stock kind, folded: empty is a bought board.
const std::vector<std::string_view> BoardWords{"board",   "bought",  "plaat",    "Platte",
                                               "panneau", "tablero", "pannello", "płyta"};
const std::vector<std::string_view> OffcutWords{
    "offcut", "rest", "restant", "reststuk", "Reststück", "chute", "retal", "ritaglio", "odpad"};

bool IsKindWord(const std::string& key, const std::vector<std::string_view>& words) {
    return std::any_of(words.begin(), words.end(),
                       [&](std::string_view word) { return Folded(word) == key; });
}

std::variant<StockKind, std::string> KindOf(std::string_view text) {
    const std::string key = Folded(text);
    if (key.empty() || IsKindWord(key, BoardWords))
        return StockKind::Board;
    if (IsKindWord(key, OffcutWords))
        return StockKind::Offcut;
    return "the kind \"" + std::string(text) +
           "\" is not understood; write offcut for a board left over from an earlier job, and "
           "board (or leave it empty) for one bought.";
}

// Every offcut list the program writes reads back: the cut list of a master
// plate frees fewer than ten offcuts a piece, and a job holds at most 10000
// pieces. The planner's time grows with the kinds it tries for each sheet, so
// larger (hostile) lists are refused.
constexpr std::size_t MaxKinds = 100000;

// Turns the rows of a stock list into its kinds of stock, one row at a time.
class StockListBuilder {
public:
    StockListBuilder(char separator, std::function<DecimalMark()> markOfList)
        : values_(separator, std::move(markOfList)) {}

    // The columns that hold numbers, from the header row.
    static std::vector<std::size_t> NumberColumns(const CsvRow& header) {
        const auto found = HeaderColumns(header, ListKind::Stock);
        const auto* columns = std::get_if<PartsColumns>(&found);
        return columns ? NumberColumnsOf(*columns) : std::vector<std::size_t>{};
    }

    std::optional<Problem> take(const CsvRow& row) {
        if (row.blank())
            return std::nullopt;
        if (!header_)
            return takeHeader(row);
        return takeStock(row);
    }
    std::size_t keptColumns() const { return header_ ? columns_.width : SpreadsheetColumns; }

    std::variant<StockList, Problem> finish() const { return list_; }

private:
    std::optional<Problem> takeHeader(const CsvRow& row);
    std::optional<Problem> takeStock(const CsvRow& row);
    std::variant<int, std::string> size(const CsvRow& row, PartsColumn column) const;

    PartsListValues values_;
    bool header_ = false;
    PartsColumns columns_;
    StockList list_;
    std::unordered_set<std::string> names_;
};

std::optional<Problem> StockListBuilder::takeHeader(const CsvRow& row) {
    header_ = true;
    auto found = HeaderColumns(row, ListKind::Stock);
    if (auto* reason = std::get_if<std::string>(&found))
        return Problem{row.line, *reason};
    columns_ = std::get<PartsColumns>(found);
    return std::nullopt;
}

std::variant<int, std::string> StockListBuilder::size(const CsvRow& row, PartsColumn column) const {
    const auto k = static_cast<std::size_t>(column);
    const char* what = ColumnWords()[k].what;
    const CsvValue* value = row.valueAt(columns_.at[k]);
    if (value == nullptr)
        return std::string("the ") + what + " is missing.";
    return values_.size(value->text, what, columns_.sizeShift[k - 1]);
}

std::optional<Problem> StockListBuilder::takeStock(const CsvRow& row) {
    StockSheet stock;
    const CsvValue* name = row.valueAt(columns_.of(PartsColumn::Name));
    if (name == nullptr)
        return Problem{row.line, "the name is missing; every kind of stock needs one."};
    stock.name = name->text;
    if (const CsvValue* material = row.valueAt(columns_.of(PartsColumn::Material)))
        stock.material = material->text;
    // Each material's boards are told apart by name; two materials may both
    // have a "full sheet".
    const std::string key = stock.material + '\0' + stock.name;
    if (names_.contains(key))
        return Problem{row.line, "the name \"" + stock.name + "\" stands on an earlier row too" +
                                     (stock.material.empty()
                                          ? std::string()
                                          : " for the material \"" + stock.material + "\"") +
                                     "; every kind of stock needs its own name."};
    if (const CsvValue* quantity = row.valueAt(columns_.of(PartsColumn::Quantity))) {
        // No plan needs more sheets than the 10000 pieces PROCESS places.
        auto read = values_.quantity(
            quantity->text, "sheets a plan can use; leave it empty for as many as needed.");
        if (auto* reason = std::get_if<std::string>(&read))
            return Problem{quantity->line, *reason};
        stock.quantity = std::get<int>(read);
    }
    int* const sizes[] = {&stock.length, &stock.width};
    const PartsColumn columns[] = {PartsColumn::Length, PartsColumn::Width};
    for (std::size_t k = 0; k < 2; ++k) {
        auto read = size(row, columns[k]);
        if (auto* reason = std::get_if<std::string>(&read))
            return Problem{row.line, *reason};
        *sizes[k] = std::get<int>(read);
    }
    stock.cost = double(stock.length) * stock.width / 1e6;
    if (const CsvValue* cost = row.valueAt(columns_.of(PartsColumn::Cost))) {
        auto read = values_.amount(cost->text, "cost");
        if (auto* reason = std::get_if<std::string>(&read))
            return Problem{cost->line, *reason};
        stock.cost = std::get<double>(read);
    }
    if (const CsvValue* kind = row.valueAt(columns_.of(PartsColumn::Kind))) {
        auto read = KindOf(kind->text);
        if (auto* reason = std::get_if<std::string>(&read))
            return Problem{kind->line, *reason};
        stock.kind = std::get<StockKind>(read);
    }
    if (list_.size() == MaxKinds)
        return Problem{row.line, "this is the " + std::to_string(MaxKinds + 1) +
                                     "st kind of stock; a stock list holds at most " +
                                     std::to_string(MaxKinds) +
                                     ". Give boards of the same size and cost one row with their "
                                     "quantity, or split the list."};
    names_.insert(key);
    list_.push_back(std::move(stock));
    return std::nullopt;
}

} // namespace

std::variant<StockList, PartsListProblem> ReadStockList(std::string_view bytes, EmptyStock empty) {
    auto read = ReadListRows<StockListBuilder>(bytes);
    const auto* list = std::get_if<StockList>(&read);
    if (list && list->empty() && empty == EmptyStock::Refused)
        return PartsListProblem{0, "the stock list holds no stock; give at least one row with a "
                                   "name, a length and a width."};
    return read;
}

} // namespace korvan
