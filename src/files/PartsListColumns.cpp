#include "PartsListColumns.h"

#include "shared/FoldedText.h"

#include <algorithm>

namespace korvan {
namespace {

constexpr std::size_t Index(PartsColumn column) {
    return static_cast<std::size_t>(column);
}

bool IsEdge(PartsColumn column) {
    return column == PartsColumn::EdgeL1 || column == PartsColumn::EdgeL2 ||
           column == PartsColumn::EdgeW1 || column == PartsColumn::EdgeW2;
}

bool IsSize(PartsColumn column) {
    return column == PartsColumn::Quantity || column == PartsColumn::Length ||
           column == PartsColumn::Width;
}

// Whether a list of the kind reads the column.
bool Takes(ListKind kind, PartsColumn column) {
    switch (kind) {
    case ListKind::Parts:
        return IsSize(column) || IsEdge(column) || column == PartsColumn::Name ||
               column == PartsColumn::Grain || column == PartsColumn::Material;
    case ListKind::Stock:
        return IsSize(column) || column == PartsColumn::Name || column == PartsColumn::Cost ||
               column == PartsColumn::Material || column == PartsColumn::Kind;
    case ListKind::Bands:
        return column == PartsColumn::Name || column == PartsColumn::Thickness ||
               column == PartsColumn::Overlength || column == PartsColumn::Cost;
    }
    return false;
}

bool Needs(ListKind kind, PartsColumn column) {
    if (kind == ListKind::Bands)
        return column == PartsColumn::Name;
    return column == PartsColumn::Length || column == PartsColumn::Width ||
           column == (kind == ListKind::Parts ? PartsColumn::Quantity : PartsColumn::Name);
}

std::string Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return std::string(text.substr(first, text.find_last_not_of(" \t") - first + 1));
}

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

// "a, b or c"
std::string Listed(const std::vector<std::string>& items, const char* last) {
    std::string list;
    for (std::size_t k = 0; k < items.size(); ++k)
        list += (k == 0 ? "" : k + 1 == items.size() ? last : ", ") + items[k];
    return list;
}

std::string WordList(const PartsColumnWords& entry) {
    return Listed({entry.words.begin(), entry.words.end()}, " or ");
}

std::string FoundValues(const CsvRow& header) {
    constexpr std::size_t Shown = 12;
    std::string found;
    for (std::size_t k = 0; k < header.values.size() && k < Shown; ++k)
        found += (k == 0 ? "" : ", ") + Quoted(header.values[k].text);
    if (header.values.size() > Shown)
        found += " and " + std::to_string(header.values.size() - Shown) + " more";
    return found;
}

std::string MissingColumns(const CsvRow& header, const std::vector<PartsColumn>& missing) {
    std::vector<std::string> names;
    for (PartsColumn column : missing)
        names.push_back(std::string("the ") + ColumnWords()[Index(column)].what);
    std::string reason = "the header row has no column for " + Listed(names, " or ");
    reason += header.values.empty() ? "." : " among " + FoundValues(header) + ".";
    for (PartsColumn column : missing) {
        const PartsColumnWords& entry = ColumnWords()[Index(column)];
        reason += std::string(" A ") + entry.what + " column is headed " + WordList(entry) + ".";
    }
    return reason + " A unit or other words may stand around the word; length is the Y size, "
                    "width the X size.";
}

// A stock list says what it needs in its own words; the name alone missing
// needs no list of words.
std::string MissingStockColumns(const CsvRow& header, const std::vector<PartsColumn>& missing) {
    std::string reason = "a stock list starts with a header row naming its columns: name, "
                         "quantity, length (Y), width (X) and cost, or naam, aantal, lengte, "
                         "breedte and kosten. ";
    if (missing == std::vector{PartsColumn::Name})
        return reason + "The name column is missing.";
    return reason + "It says: " + MissingColumns(header, missing);
}

std::string MissingBandColumns(const CsvRow& header, const std::vector<PartsColumn>& missing) {
    return "a band list starts with a header row naming its columns: name, thickness, "
           "overlength and cost per metre, or naam, dikte, overmaat and prijs per meter. It "
           "says: " +
           MissingColumns(header, missing);
}

std::string TwoColumnsInOne(const CsvValue& value, const std::vector<PartsColumn>& columns) {
    std::vector<std::string> names;
    for (PartsColumn column : columns)
        names.push_back(std::string("the ") + ColumnWords()[Index(column)].what);
    return "the column " + Quoted(value.text) + " could be " + Listed(names, " or ") +
           "; rename it so that it names one of them.";
}

// The unit a size column's words give: mm, cm or m as decimal places; "in"
// is a word of the sentence where another unit follows ("Length in mm").
std::variant<int, std::string> SizeUnit(const CsvValue& value, const HeaderCell& cell) {
    std::vector<std::pair<std::string, int>> units;
    for (const std::string& word : cell.others)
        if (const auto shift = UnitShift(word))
            units.emplace_back(word, *shift);
    if (units.size() > 1)
        std::erase_if(units, [](const auto& unit) { return unit.first == "in"; });
    if (units.empty())
        return 0; // mm
    if (units.front().second < 0)
        return "the column " + Quoted(value.text) + " gives sizes in " + units.front().first +
               "; give them in mm, cm or m.";
    for (const auto& unit : units)
        if (unit.second != units.front().second)
            return "the column " + Quoted(value.text) + " names two units, " + units.front().first +
                   " and " + unit.first + "; name one of them.";
    return units.front().second;
}

// A price per m² is not a price per sheet.
std::optional<std::string> AreaPrice(const CsvValue& value, const HeaderCell& cell) {
    for (const std::string& word : cell.others)
        for (std::string_view area : {"m2", "m²", "qm", "sqm", "sq", "sqft", "ft2", "ft²"})
            if (word == area)
                return "the column " + Quoted(value.text) +
                       " gives a price per area; give the price of one sheet.";
    return std::nullopt;
}

std::string NoPlaceFor(const CsvValue& value) {
    return "the column " + Quoted(value.text) +
           " cannot be used: a stock list has no grain column, as a board's grain runs along "
           "its length (Y). Remove the column, and give a board whose grain runs across with "
           "its length and width swapped.";
}

// The header row so far, column by column.
class HeaderReading {
public:
    explicit HeaderReading(ListKind kind) : kind_(kind) {}

    std::optional<std::string> take(const CsvValue& value);
    std::variant<PartsColumns, std::string> finish(const CsvRow& header);

private:
    std::optional<std::string> place(const CsvValue& value, const HeaderCell& cell);

    ListKind kind_;
    PartsColumns columns_;
    std::array<const CsvValue*, PartsColumnCount> named_{};
};

std::optional<std::string> HeaderReading::take(const CsvValue& value) {
    const HeaderCell cell = ReadHeaderCell(value.text);
    if (cell.columns.empty())
        return std::nullopt; // a column of the user's own, such as "Colour"
    if (cell.columns.size() > 1)
        return TwoColumnsInOne(value, cell.columns);
    const PartsColumn column = cell.columns.front();
    if (Takes(kind_, column))
        return place(value, cell);
    if (kind_ == ListKind::Stock && column == PartsColumn::Grain)
        return NoPlaceFor(value);
    return std::nullopt; // a part's price or kind, a board's thickness: they change nothing
}

std::optional<std::string> HeaderReading::place(const CsvValue& value, const HeaderCell& cell) {
    const PartsColumn column = cell.columns.front();
    const std::size_t k = Index(column);
    if (const CsvValue* earlier = named_[k]) {
        if (Folded(Trimmed(earlier->text)) == Folded(Trimmed(value.text)))
            return "the header row names the column " + Quoted(earlier->text) + " twice.";
        return std::string("the header row has two columns for the ") + ColumnWords()[k].what +
               ", " + Quoted(earlier->text) + " and " + Quoted(value.text) +
               "; rename or remove one of them.";
    }
    named_[k] = &value;
    columns_.at[k] = value.column;
    if (column == PartsColumn::Length || column == PartsColumn::Width) {
        auto unit = SizeUnit(value, cell);
        if (auto* reason = std::get_if<std::string>(&unit))
            return *reason;
        columns_.sizeShift[k - Index(PartsColumn::Length)] = std::get<int>(unit);
    }
    if (column == PartsColumn::Cost)
        return AreaPrice(value, cell);
    return std::nullopt;
}

std::variant<PartsColumns, std::string> HeaderReading::finish(const CsvRow& header) {
    std::vector<PartsColumn> missing;
    for (const PartsColumnWords& entry : ColumnWords())
        if (Needs(kind_, entry.column) && !columns_.of(entry.column))
            missing.push_back(entry.column);
    if (!missing.empty())
        return kind_ == ListKind::Parts   ? MissingColumns(header, missing)
               : kind_ == ListKind::Stock ? MissingStockColumns(header, missing)
                                          : MissingBandColumns(header, missing);
    columns_.width = header.values.back().column + 1;
    return columns_;
}

} // namespace

std::optional<int> UnitShift(std::string_view unit) {
    const std::string key = Folded(unit);
    if (key == "mm")
        return 0;
    if (key == "cm")
        return 1;
    if (key == "m")
        return 3;
    for (std::string_view other :
         {"in", "inch", "inches", "\"", "ft", "feet", "foot", "zoll", "dm", "km", "um", "µm", "yd"})
        if (key == other)
            return -1;
    return std::nullopt;
}

std::vector<std::size_t> NumberColumnsOf(const PartsColumns& columns) {
    std::vector<std::size_t> numbers;
    for (PartsColumn column : {PartsColumn::Quantity, PartsColumn::Length, PartsColumn::Width,
                               PartsColumn::Cost, PartsColumn::Thickness, PartsColumn::Overlength})
        if (const auto at = columns.of(column))
            numbers.push_back(*at);
    return numbers;
}

bool IsHeaderWord(std::string_view value) {
    return !ReadHeaderCell(value).columns.empty();
}

std::variant<PartsColumns, std::string> HeaderColumns(const CsvRow& header, ListKind kind) {
    HeaderReading reading(kind);
    for (const CsvValue& value : header.values)
        if (auto reason = reading.take(value))
            return *reason;
    return reading.finish(header);
}

} // namespace korvan
