#include "StockList.h"

#include "ListReading.h"
#include "PartsListColumns.h"
#include "PartsListValues.h"
#include "shared/FoldedText.h"

#include <algorithm>

namespace korvan {
namespace {

using Problem = PartsListProblem;

constexpr std::size_t MaxKinds = 1000; // the planner tries every kind for every sheet

// The words a header gives the cost column; the other columns are those of
// a parts list.
bool IsCostWord(std::string_view value) {
    const std::size_t bracket = value.find_first_of("([");
    std::string key = Folded(value.substr(0, bracket));
    key.erase(key.find_last_not_of(" \t") + 1);
    for (std::string_view word : {"cost", "costs", "price", "kosten", "prijs", "kostprijs"})
        if (key == word)
            return true;
    return false;
}

// Turns the rows of a stock list into its kinds of stock, one row at a time.
class StockListBuilder {
public:
    explicit StockListBuilder(char separator) : values_(separator) {}

    std::optional<Problem> take(const CsvRow& row) {
        if (row.blank())
            return std::nullopt;
        if (!header_)
            return takeHeader(row);
        return takeStock(row);
    }
    std::size_t keptColumns() const { return header_ ? columns_.width : MaxColumns; }

    std::variant<StockList, Problem> finish() const {
        if (list_.empty())
            return Problem{0, "the stock list holds no stock; give at least one row with a "
                              "name, a length and a width."};
        return list_;
    }

private:
    std::optional<Problem> takeHeader(const CsvRow& row);
    std::optional<Problem> takeStock(const CsvRow& row);
    std::variant<int, std::string> size(const CsvRow& row, PartsColumn column) const;

    PartsListValues values_;
    bool header_ = false;
    PartsColumns columns_;
    std::optional<std::size_t> cost_;
    StockList list_;

    static constexpr std::size_t MaxColumns = 16384;
};

std::optional<Problem> StockListBuilder::takeHeader(const CsvRow& row) {
    header_ = true;
    for (const CsvValue& value : row.values)
        if (IsCostWord(value.text)) {
            cost_ = value.column;
            break;
        }
    auto found = HeaderColumns(row, false);
    const auto* columns = std::get_if<PartsColumns>(&found);
    if (columns == nullptr || !columns->of(PartsColumn::Name))
        return Problem{row.line, "a stock list starts with a header row naming its columns: "
                                 "name, quantity, length (Y), width (X) and cost, or naam, "
                                 "aantal, lengte, breedte and kosten. " +
                                     (columns ? std::string("The name column is missing.")
                                              : "It says: " + std::get<std::string>(found))};
    columns_ = *columns;
    if (cost_)
        columns_.width = std::max(columns_.width, *cost_ + 1);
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
    if (std::any_of(list_.begin(), list_.end(),
                    [&](const StockSheet& other) { return other.name == stock.name; }))
        return Problem{row.line, "the name \"" + stock.name +
                                     "\" stands on an earlier row too; every kind of stock "
                                     "needs its own name."};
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
    if (const CsvValue* cost = row.valueAt(cost_)) {
        auto read = values_.amount(cost->text, "cost");
        if (auto* reason = std::get_if<std::string>(&read))
            return Problem{cost->line, *reason};
        stock.cost = std::get<double>(read);
    }
    if (list_.size() == MaxKinds)
        return Problem{row.line, "this is the 1001st kind of stock; a stock list holds at most "
                                 "1000."};
    list_.push_back(std::move(stock));
    return std::nullopt;
}

} // namespace

std::variant<StockList, PartsListProblem> ReadStockList(std::string_view bytes) {
    return ReadListRows<StockListBuilder>(bytes);
}

} // namespace korvan
