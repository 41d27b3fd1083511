#include "PartsList.h"

#include "shared/CodePage.h"
#include "shared/DecimalText.h"
#include "shared/TextToInteger.h"

#include <algorithm>
#include <array>
#include <csv.h>
#include <optional>
#include <vector>

namespace korvan {

namespace {

constexpr int MaxTypes = PlateTable::Rows - 1; // a layout file ends with an empty row
constexpr int MaxPieces = 10000;               // what PROCESS places at most

struct Row {
    int line = 0;
    std::vector<std::string> fields;
};

using Problem = PartsListProblem;

// UTF-8 text without a byte order mark; Windows-1252 text is converted.
std::variant<std::string, Problem> DecodeText(std::string_view bytes) {
    if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF"))
        return Problem{1, "the file is UTF-16 text. Save the parts list as CSV (comma or "
                          "semicolon separated) in UTF-8 or Windows-1252."};
    if (bytes.starts_with("\xEF\xBB\xBF"))
        bytes.remove_prefix(3);
    if (IsUtf8(bytes))
        return std::string(bytes);
    return Windows1252ToUtf8(bytes);
}

// The separator of the first line that holds one outside quotes: a tab, else
// a semicolon (which leaves the comma free for decimal commas), else a comma.
char FindSeparator(std::string_view text) {
    bool quoted = false;
    bool comma = false, semicolon = false;
    for (char c : text) {
        if (c == '"')
            quoted = !quoted;
        else if (!quoted && c == '\t')
            return '\t';
        else if (!quoted && c == ';')
            semicolon = true;
        else if (!quoted && c == ',')
            comma = true;
        else if (!quoted && (c == '\n' || c == '\r') && (comma || semicolon))
            break;
    }
    return semicolon ? ';' : ',';
}

// Splits the text into rows of fields with libcsv, feeding it line by line so
// that each row knows the line it ends on.
class RowReader {
public:
    explicit RowReader(char separator) {
        csv_init(&parser_, CSV_STRICT | CSV_STRICT_FINI);
        csv_set_delim(&parser_, static_cast<unsigned char>(separator));
        csv_set_space_func(&parser_, [](unsigned char c) { return c == ' ' ? 1 : 0; });
    }
    ~RowReader() { csv_free(&parser_); }
    RowReader(const RowReader&) = delete;
    RowReader& operator=(const RowReader&) = delete;

    std::variant<std::vector<Row>, Problem> read(std::string_view text) {
        std::size_t start = 0;
        while (start < text.size()) {
            std::size_t end = text.find_first_of("\r\n", start);
            end = end == std::string_view::npos ? text.size() : end + 1;
            if (end < text.size() && text[end - 1] == '\r' && text[end] == '\n')
                ++end;
            ++line_;
            const std::string_view chunk = text.substr(start, end - start);
            if (csv_parse(&parser_, chunk.data(), chunk.size(), AddField, AddRow, this) !=
                chunk.size())
                return unreadable();
            start = end;
        }
        if (csv_fini(&parser_, AddField, AddRow, this) != 0)
            return unreadable();
        return std::move(rows_);
    }

private:
    static void AddField(void* field, std::size_t size, void* self) {
        auto& reader = *static_cast<RowReader*>(self);
        reader.fields_.emplace_back(static_cast<const char*>(field), size);
    }
    static void AddRow(int, void* self) {
        auto& reader = *static_cast<RowReader*>(self);
        reader.rows_.push_back({reader.line_, std::move(reader.fields_)});
        reader.fields_.clear();
    }
    Problem unreadable() const {
        return {line_, "the row cannot be read: a quoted value is not closed or has text "
                       "after its closing quote."};
    }

    csv_parser parser_{};
    int line_ = 0;
    std::vector<std::string> fields_;
    std::vector<Row> rows_;
};

std::string Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return std::string(text.substr(first, text.find_last_not_of(" \t") - first + 1));
}

bool Blank(const Row& row) {
    return std::all_of(row.fields.begin(), row.fields.end(),
                       [](const std::string& f) { return Trimmed(f).empty(); });
}

// The number in either decimal notation; no thousands separators.
std::optional<DecimalText> Number(std::string_view text) {
    if (auto number = ParseDecimalText(text, {"", "."}))
        return number;
    return ParseDecimalText(text, {"", ","});
}

bool IsNumber(std::string_view text) {
    return Number(text).has_value();
}

std::string Lowered(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// Where quantity, Y size and X size stand in a row.
using Columns = std::array<std::size_t, 3>;
constexpr std::array<const char*, 3> ColumnNames{"quantity", "length", "width"};
constexpr std::array<const char*, 3> DutchColumnNames{"aantal", "lengte", "breedte"};

std::variant<Columns, Problem> HeaderColumns(const Row& header) {
    constexpr std::size_t None = static_cast<std::size_t>(-1);
    Columns columns{None, None, None};
    for (std::size_t at = 0; at < header.fields.size(); ++at) {
        const std::string name = Lowered(Trimmed(header.fields[at]));
        for (std::size_t k = 0; k < columns.size(); ++k) {
            if (name != ColumnNames[k] && name != DutchColumnNames[k])
                continue;
            if (columns[k] != None)
                return Problem{header.line,
                               "the header row names the column \"" + name + "\" twice."};
            columns[k] = at;
        }
    }
    if (std::find(columns.begin(), columns.end(), None) != columns.end())
        return Problem{header.line,
                       "the header row needs the columns quantity, length and width (or aantal, "
                       "lengte and breedte); length is the Y size, width the X size."};
    return columns;
}

// The number rounded to whole mm as the grid rounds it, in either notation.
std::optional<std::int16_t> Rounded(std::string_view text) {
    if (auto value = TextToInteger(text, {"", "."}))
        return value;
    return TextToInteger(text, {"", ","});
}

std::optional<Problem> ReadQuantity(const Row& row, const std::string& text, int& quantity) {
    const auto number = Number(text);
    if (!number || number->negative ||
        number->fractionDigits.find_first_not_of('0') != std::string::npos)
        return Problem{row.line,
                       "the quantity \"" + text + "\" is not a whole number of 0 or more."};
    const auto value = Rounded(text);
    if (!value || *value > MaxPieces)
        return Problem{row.line, "the quantity " + text +
                                     " is more than the 10000 pieces that can be placed."};
    quantity = *value;
    return std::nullopt;
}

std::optional<Problem> ReadSize(const Row& row, const char* name, const std::string& text,
                                int& size) {
    if (!IsNumber(text))
        return Problem{row.line, std::string("the ") + name + " \"" + text + "\" is not a number."};
    const auto value = Rounded(text);
    if (!value || *value < 1)
        return Problem{row.line, std::string("the ") + name + " " + text +
                                     " does not round to a size of 1 to 32767 mm."};
    size = *value;
    return std::nullopt;
}

class PlateMerger {
public:
    std::optional<Problem> add(const Row& row, int quantity, int ySize, int xSize) {
        if (quantity == 0)
            return std::nullopt;
        list_.pieces += quantity;
        if (list_.pieces > MaxPieces)
            return Problem{row.line, "the list reaches " + std::to_string(list_.pieces) +
                                         " pieces here; at most 10000 can be placed."};
        int at = 0;
        while (at < list_.types && !(list_.plates.at(at, PlateTable::YSize) == ySize &&
                                     list_.plates.at(at, PlateTable::XSize) == xSize))
            ++at;
        if (at == list_.types) {
            if (list_.types == MaxTypes)
                return Problem{row.line, "this is the 101st different size; a layout holds "
                                         "at most 100."};
            ++list_.types;
            list_.plates.set(at, PlateTable::YSize, static_cast<std::int16_t>(ySize));
            list_.plates.set(at, PlateTable::XSize, static_cast<std::int16_t>(xSize));
        }
        const int merged = list_.plates.at(at, PlateTable::Quantity) + quantity;
        list_.plates.set(at, PlateTable::Quantity, static_cast<std::int16_t>(merged));
        return std::nullopt;
    }

    const PartsList& list() const { return list_; }

private:
    PartsList list_;
};

std::variant<PartsList, Problem> ReadRows(const std::vector<Row>& rows) {
    auto first = std::find_if(rows.begin(), rows.end(), [](const Row& r) { return !Blank(r); });
    if (first == rows.end())
        return Problem{0, "the parts list holds no rows."};
    Columns columns{0, 1, 2};
    const bool header =
        std::any_of(first->fields.begin(), first->fields.end(), [](const std::string& f) {
            return !Trimmed(f).empty() && !IsNumber(Trimmed(f));
        });
    if (header) {
        auto found = HeaderColumns(*first);
        if (auto* problem = std::get_if<Problem>(&found))
            return *problem;
        columns = std::get<Columns>(found);
        ++first;
    }
    PlateMerger merger;
    for (auto row = first; row != rows.end(); ++row) {
        if (Blank(*row))
            continue;
        std::array<std::string, 3> values;
        for (std::size_t k = 0; k < values.size(); ++k)
            if (columns[k] < row->fields.size())
                values[k] = Trimmed(row->fields[columns[k]]);
        for (std::size_t k = 0; k < values.size(); ++k)
            if (values[k].empty())
                return Problem{row->line, std::string("the ") + ColumnNames[k] + " is missing."};
        if (!header && row->fields.size() > 3 &&
            std::any_of(row->fields.begin() + 3, row->fields.end(),
                        [](const std::string& f) { return !Trimmed(f).empty(); }))
            return Problem{row->line, "the row has more than three values. Without a header row "
                                      "the columns are quantity, length (Y) and width (X)."};
        int quantity = 0, ySize = 0, xSize = 0;
        if (auto problem = ReadQuantity(*row, values[0], quantity))
            return *problem;
        if (auto problem = ReadSize(*row, "length", values[1], ySize))
            return *problem;
        if (auto problem = ReadSize(*row, "width", values[2], xSize))
            return *problem;
        if (auto problem = merger.add(*row, quantity, ySize, xSize))
            return *problem;
    }
    if (merger.list().pieces == 0)
        return Problem{0, "the parts list holds no piece to place."};
    return merger.list();
}

} // namespace

std::variant<PartsList, PartsListProblem> ReadPartsList(std::string_view bytes) {
    auto decoded = DecodeText(bytes);
    if (auto* problem = std::get_if<Problem>(&decoded))
        return *problem;
    const std::string& text = std::get<std::string>(decoded);
    RowReader reader(FindSeparator(text));
    auto rows = reader.read(text);
    if (auto* problem = std::get_if<Problem>(&rows))
        return *problem;
    return ReadRows(std::get<std::vector<Row>>(rows));
}

} // namespace korvan
