/*
 * Turns the bytes of a band list into edge bands, or into the first problem met. ReadBandList
 * hands the bytes to ReadListRows with BandListBuilder as the row handler. The builder keeps state
 * between rows: the first row that is not blank fixes the columns, and each later one is checked
 * against them and the names already taken before it becomes a band. Bands stay in row order.
 */
#include "BandList.h"

#include "ListReading.h"
#include "PartsListColumns.h"
#include "PartsListValues.h"

#include <string>
#include <unordered_set>

namespace korvan {
namespace {

using Problem = PartsListProblem;

// A workshop has a few dozen bands; a hostile list stops here.
constexpr std::size_t MaxBands = 10000;

// Turns the rows of a band list into its bands, one row at a time.
class BandListBuilder {
public:
    BandListBuilder(char separator, std::function<DecimalMark()> markOfList)
        : values_(separator, std::move(markOfList)) {}

    // Needs no builder. A header that cannot be read gives an empty list here without a reason;
    // takeHeader reads the header in the same way and reports it.
    static std::vector<std::size_t> NumberColumns(const CsvRow& header) {
        const auto found = HeaderColumns(header, ListKind::Bands);
        const auto* columns = std::get_if<PartsColumns>(&found);
        return columns ? NumberColumnsOf(*columns) : std::vector<std::size_t>{};
    }

    // An empty result means the row was taken or skipped as blank, so blank rows may stand before
    // the header as well as between bands.
    std::optional<Problem> take(const CsvRow& row) {
        if (row.blank())
            return std::nullopt;
        if (!header_)
            return takeHeader(row);
        return takeBand(row);
    }
    // The width is known only once the header is read; until then the spreadsheet limit holds.
    std::size_t keptColumns() const { return header_ ? columns_.width : SpreadsheetColumns; }

    std::variant<std::vector<EdgeBand>, Problem> finish() const {
        if (bands_.empty())
            return Problem{0, "the band list holds no band; give at least one row with a name."};
        return bands_;
    }

private:
    std::optional<Problem> takeHeader(const CsvRow& row) {
        header_ = true;
        auto found = HeaderColumns(row, ListKind::Bands);
        if (auto* reason = std::get_if<std::string>(&found))
            return Problem{row.line, *reason};
        columns_ = std::get<PartsColumns>(found);
        return std::nullopt;
    }

    std::optional<Problem> takeBand(const CsvRow& row);
    // The amount in `column`, 0 when the row leaves it empty.
    std::optional<Problem> amount(const CsvRow& row, PartsColumn column, double most,
                                  double& into) const;

    PartsListValues values_;
    bool header_ = false;
    PartsColumns columns_;
    std::vector<EdgeBand> bands_;
    std::unordered_set<std::string> names_;
};

std::optional<Problem> BandListBuilder::amount(const CsvRow& row, PartsColumn column, double most,
                                               double& into) const {
    const CsvValue* value = row.valueAt(columns_.of(column));
    // `into` is left untouched, so the band keeps the value its field started with.
    if (value == nullptr)
        return std::nullopt;
    const char* what = ColumnWords()[static_cast<std::size_t>(column)].what;
    auto read = values_.amount(value->text, what);
    if (auto* reason = std::get_if<std::string>(&read))
        return Problem{value->line, *reason};
    into = std::get<double>(read);
    // The limit itself is allowed: a thickness of 100 passes, 100.5 is refused.
    if (into > most)
        return Problem{value->line, std::string("the ") + what + " " + value->text +
                                        " mm is more than a band's " +
                                        std::to_string(static_cast<int>(most)) + " mm."};
    return std::nullopt;
}

std::optional<Problem> BandListBuilder::takeBand(const CsvRow& row) {
    EdgeBand band;
    const CsvValue* name = row.valueAt(columns_.of(PartsColumn::Name));
    if (name == nullptr)
        return Problem{row.line, "the name is missing; every band needs one."};
    band.name = name->text;
    // Names are compared byte for byte, so "Oak" and "oak" are two bands.
    if (names_.contains(band.name))
        return Problem{row.line, "the name \"" + band.name +
                                     "\" stands on an earlier row too; every band needs its "
                                     "own name."};
    if (auto problem = amount(row, PartsColumn::Thickness, LargestBandThickness, band.thickness))
        return problem;
    if (auto problem = amount(row, PartsColumn::Overlength, LargestBandOverlength, band.overlength))
        return problem;
    if (auto problem = amount(row, PartsColumn::Cost, 1e15, band.costPerMetre))
        return problem;
    // Tested before adding, so band 10000 is still taken and the next one refused.
    if (bands_.size() == MaxBands)
        return Problem{row.line, "this is the " + std::to_string(MaxBands + 1) +
                                     "st band; a band list holds at most " +
                                     std::to_string(MaxBands) + "."};
    // The name is copied into the set first, as the move below empties the band.
    names_.insert(band.name);
    bands_.push_back(std::move(band));
    return std::nullopt;
}

} // namespace

std::variant<std::vector<EdgeBand>, PartsListProblem> ReadBandList(std::string_view bytes) {
    return ReadListRows<BandListBuilder>(bytes);
}

} // namespace korvan
