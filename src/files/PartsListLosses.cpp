#include "PartsListLosses.h"

#include "ListReading.h"
#include "PartsListBuilder.h"
#include "PartsListColumns.h"
#include "PartsListValues.h"
#include "shared/FileAccess.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <variant>

namespace korvan {

namespace {

// 10000 rows of a spreadsheet with a few columns of text fit many times over.
constexpr std::size_t LargestPartsList = 16 * 1024 * 1024;

// Goes through the rows as PartsListBuilder does, refusing none: the header
// row's columns that name nothing Korvan reads, and each size that rounds.
class LossesBuilder {
public:
    LossesBuilder(char separator, std::function<DecimalMark()> markOfList)
        : values_(separator, std::move(markOfList)) {}

    static std::vector<std::size_t> NumberColumns(const CsvRow& first) {
        return PartsListBuilder::NumberColumns(first);
    }

    std::optional<PartsListProblem> take(const CsvRow& row) {
        if (row.blank())
            return std::nullopt;
        if (!started_) {
            started_ = true;
            if (takeHeader(row))
                return std::nullopt;
        }
        for (std::size_t size = 0; size < 2; ++size) {
            const CsvValue* value = row.valueAt(columns_.at[size + 1]);
            if (value && values_.hasFraction(value->text, columns_.sizeShift[size]))
                ++losses_.roundedSizes;
        }
        return std::nullopt;
    }
    std::size_t keptColumns() const { return SpreadsheetColumns; }
    std::variant<PartsListLosses, PartsListProblem> finish() const { return losses_; }

private:
    // A first row that is no header is already a part: quantity, Y, X.
    bool takeHeader(const CsvRow& row) {
        auto found = HeaderColumns(row, ListKind::Parts);
        if (!std::holds_alternative<PartsColumns>(found)) {
            columns_.at = {0, 1, 2, std::nullopt, std::nullopt, std::nullopt, std::nullopt};
            return false;
        }
        columns_ = std::get<PartsColumns>(found);
        for (const CsvValue& value : row.values) {
            const auto& used = columns_.at;
            if (std::find(used.begin(), used.end(), value.column) == used.end())
                losses_.columns.push_back(value.text);
        }
        return true;
    }

    PartsListValues values_;
    bool started_ = false;
    PartsColumns columns_;
    PartsListLosses losses_;
};

} // namespace

PartsListLosses LossesOf(std::string_view bytes) {
    auto read = ReadListRows<LossesBuilder>(bytes);
    auto* losses = std::get_if<PartsListLosses>(&read);
    return losses ? std::move(*losses) : PartsListLosses{};
}

PartsListLosses LossesOfFile(const std::filesystem::path& path) {
    const auto bytes = ReadWholeFile(path, LargestPartsList);
    return bytes ? LossesOf(*bytes) : PartsListLosses{};
}

} // namespace korvan
