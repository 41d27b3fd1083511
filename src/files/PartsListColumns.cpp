#include "PartsListColumns.h"

#include "shared/FoldedText.h"

#include <algorithm>

namespace korvan {
namespace {

std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// A header word as it is compared: folded and without a final point ("Qty."
// is "qty").
std::string Key(std::string_view word) {
    std::string key = Folded(Trimmed(word));
    while (!key.empty() && key.back() == '.')
        key.pop_back();
    return key;
}

// The header words as they are compared, folded once.
const std::vector<std::pair<std::string, PartsColumn>>& Keys() {
    static const auto keys = [] {
        std::vector<std::pair<std::string, PartsColumn>> all;
        for (const PartsColumnWords& entry : ColumnWords())
            for (std::string_view word : entry.words)
                all.emplace_back(Key(word), entry.column);
        return all;
    }();
    return keys;
}

std::optional<PartsColumn> ColumnOfWord(std::string_view word) {
    const std::string key = Key(word);
    for (const auto& [known, column] : Keys())
        if (known == key)
            return column;
    return std::nullopt;
}

// A header value taken apart into its word and a unit in brackets or after a
// blank: "Length (mm)", "Länge [mm]", "width mm".
struct HeaderValue {
    std::optional<PartsColumn> column;
    std::string unit;
};

HeaderValue TakeApart(std::string_view value) {
    value = Trimmed(value);
    if (auto column = ColumnOfWord(value))
        return {column, {}};
    const char close = value.empty() ? '\0' : value.back();
    if (close == ')' || close == ']') {
        const std::size_t open = value.rfind(close == ')' ? '(' : '[');
        if (open != std::string_view::npos)
            return {ColumnOfWord(value.substr(0, open)),
                    std::string(Trimmed(value.substr(open + 1, value.size() - open - 2)))};
    }
    const std::size_t blank = value.find_last_of(" \t");
    if (blank != std::string_view::npos && UnitShift(value.substr(blank + 1)))
        return {ColumnOfWord(value.substr(0, blank)), std::string(value.substr(blank + 1))};
    return {};
}

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

// "quantity, qty, ... or ilość"
std::string WordList(const PartsColumnWords& entry) {
    std::string list;
    for (std::size_t k = 0; k < entry.words.size(); ++k)
        list += std::string(k == 0                        ? ""
                            : k + 1 == entry.words.size() ? " or "
                                                          : ", ") +
                std::string(entry.words[k]);
    return list;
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

std::string MissingColumns(const CsvRow& header, const PartsColumns& columns, bool quantityNeeded) {
    std::vector<const PartsColumnWords*> missing;
    for (std::size_t k = quantityNeeded ? 0 : 1; k < 3; ++k)
        if (!columns.at[k])
            missing.push_back(&ColumnWords()[k]);
    std::string reason = "the header row has no column for the ";
    for (std::size_t k = 0; k < missing.size(); ++k)
        reason += std::string(k == 0                    ? ""
                              : k + 1 == missing.size() ? " or the "
                                                        : ", the ") +
                  missing[k]->what;
    reason += header.values.empty() ? "." : " among " + FoundValues(header) + ".";
    for (const PartsColumnWords* entry : missing)
        reason += std::string(" A ") + entry->what + " column is headed " + WordList(*entry) + ".";
    return reason + " A unit may follow the word; length is the Y size, width the X size.";
}

std::optional<std::string> SizeUnit(const CsvValue& value, const std::string& unit, int& shift) {
    const auto unitShift = unit.empty() ? std::optional<int>(0) : UnitShift(unit);
    if (unitShift && *unitShift < 0)
        return "the column " + Quoted(value.text) + " gives sizes in " + unit +
               "; give them in mm, cm or m.";
    shift = unitShift.value_or(0); // other words in brackets are no unit: mm
    return std::nullopt;
}

} // namespace

const std::array<PartsColumnWords, PartsColumnCount>& ColumnWords() {
    static const std::array<PartsColumnWords, PartsColumnCount> words{{
        {PartsColumn::Quantity,
         "quantity",
         {"quantity", "qty", "pcs", "pieces", "count", "no.", "aantal", "stuks", "Anzahl", "Stück",
          "Stk", "Menge", "quantité", "qté", "cantidad", "quantità", "ilość", "szt"}},
        {PartsColumn::Length,
         "length",
         {"length", "lengte", "Länge", "Laenge", "longueur", "largo", "longitud", "lunghezza",
          "długość"}},
        {PartsColumn::Width,
         "width",
         {"width", "breedte", "Breite", "largeur", "ancho", "anchura", "larghezza", "szerokość"}},
        {PartsColumn::Name,
         "name",
         {"name", "part", "description", "label", "naam", "omschrijving", "Bezeichnung", "Teil",
          "désignation", "nom", "nombre", "descripción", "descrizione", "nazwa"}},
        {PartsColumn::Grain,
         "grain",
         {"grain", "nerf", "Maserung", "fil", "veta", "venatura", "usłojenie"}},
    }};
    return words;
}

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

bool IsHeaderWord(std::string_view value) {
    return TakeApart(value).column.has_value();
}

std::variant<PartsColumns, std::string> HeaderColumns(const CsvRow& header, bool quantityNeeded) {
    PartsColumns columns;
    std::array<const CsvValue*, PartsColumnCount> named{};
    for (const CsvValue& value : header.values) {
        const HeaderValue parts = TakeApart(value.text);
        if (!parts.column)
            continue;
        const auto k = static_cast<std::size_t>(*parts.column);
        if (named[k] != nullptr) {
            if (Key(named[k]->text) == Key(value.text))
                return "the header row names the column " + Quoted(named[k]->text) + " twice.";
            return std::string("the header row has two columns for the ") + ColumnWords()[k].what +
                   ", " + Quoted(named[k]->text) + " and " + Quoted(value.text) +
                   "; rename or remove one of them.";
        }
        named[k] = &value;
        columns.at[k] = value.column;
        if (k < 3 && k > 0)
            if (auto problem = SizeUnit(value, parts.unit, columns.sizeShift[k - 1]))
                return *problem;
    }
    if ((quantityNeeded && !columns.at[0]) || !columns.at[1] || !columns.at[2])
        return MissingColumns(header, columns, quantityNeeded);
    columns.width = header.values.back().column + 1;
    return columns;
}

} // namespace korvan
