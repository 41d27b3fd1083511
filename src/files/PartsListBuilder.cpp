#include "PartsListBuilder.h"

#include <algorithm>
#include <array>

namespace korvan {
namespace {

// What PROCESS places at most; every part is a piece at least, so this also
// holds a list to MaxParts parts.
constexpr int MaxPieces = 10000;
static_assert(MaxParts <= MaxPieces);

using Problem = PartsListProblem;

bool LooksLikeNumber(const std::string& text) {
    const std::size_t digit = text.find_first_not_of("+-.,");
    return digit <= 1 && digit < text.size() && text[digit] >= '0' && text[digit] <= '9';
}

// A row is data rather than a header when it holds a number and no header
// word, so that a bad value in a list without header is told as such.
bool IsHeader(const CsvRow& row) {
    const auto& values = row.values;
    return std::any_of(values.begin(), values.end(),
                       [](const CsvValue& v) { return IsHeaderWord(v.text); }) ||
           std::none_of(values.begin(), values.end(),
                        [](const CsvValue& v) { return LooksLikeNumber(v.text); });
}

// A name written over several lines of a cell is one line in every output.
std::string OneLine(std::string text) {
    std::size_t kept = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n')
            continue;
        text[kept++] = text[at] == '\r' || text[at] == '\n' ? ' ' : text[at];
    }
    text.resize(kept);
    return text;
}

constexpr int SmallSide = 10; // mm; smaller parts are most often sizes in cm or m

// "'Strip' is 720 x 8 mm," or "the part 720 x 8 mm is", and what to check;
// short, so that the window's status line shows it whole.
std::string SmallPartNote(const Part& part) {
    const std::string sizes = std::to_string(part.length) + " x " + std::to_string(part.width);
    const std::string which = part.name.empty() ? "the part " + sizes + " mm is"
                                                : "'" + part.name + "' is " + sizes + " mm,";
    return which + " under " + std::to_string(SmallSide) +
           " mm on a side; check that its sizes are in mm.";
}

std::string Ordinal(std::size_t column) {
    const std::size_t n = column + 1;
    const char* suffix = n % 100 / 10 == 1 ? "th"
                         : n % 10 == 1     ? "st"
                         : n % 10 == 2     ? "nd"
                         : n % 10 == 3     ? "rd"
                                           : "th";
    return std::to_string(n) + suffix;
}

// The edge columns and the edge of a part each fills.
struct EdgeColumn {
    PartsColumn column;
    std::string PartEdges::*name;
};
constexpr std::array<EdgeColumn, 4> EdgeColumns{{{PartsColumn::EdgeL1, &PartEdges::length1},
                                                 {PartsColumn::EdgeL2, &PartEdges::length2},
                                                 {PartsColumn::EdgeW1, &PartEdges::width1},
                                                 {PartsColumn::EdgeW2, &PartEdges::width2}}};

} // namespace

std::vector<std::size_t> PartsListBuilder::NumberColumns(const CsvRow& first) {
    if (!IsHeader(first))
        return {0, 1, 2};
    const auto found = HeaderColumns(first, ListKind::Parts);
    const auto* columns = std::get_if<PartsColumns>(&found);
    return columns ? NumberColumnsOf(*columns) : std::vector<std::size_t>{};
}

std::optional<Problem> PartsListBuilder::take(const CsvRow& row) {
    if (row.blank())
        return std::nullopt;
    if (!started_)
        return takeFirst(row);
    return takePart(row);
}

std::optional<Problem> PartsListBuilder::takeFirst(const CsvRow& row) {
    started_ = true;
    header_ = IsHeader(row);
    if (!header_) {
        columns_.at = {0, 1, 2, std::nullopt, std::nullopt, std::nullopt, std::nullopt};
        columns_.width = 3;
        keptColumns_ = 3;
        return takePart(row);
    }
    if (row.beyond)
        return Problem{row.beyond->line, "the header row has a value in the " +
                                             Ordinal(row.beyond->column) +
                                             " column; a parts list has at most " +
                                             std::to_string(SpreadsheetColumns) + "."};
    auto found = HeaderColumns(row, ListKind::Parts);
    if (auto* reason = std::get_if<std::string>(&found))
        return Problem{row.line, *reason};
    columns_ = std::get<PartsColumns>(found);
    keptColumns_ = columns_.width;
    list_.hasNames = columns_.of(PartsColumn::Name).has_value();
    list_.hasGrain = columns_.of(PartsColumn::Grain).has_value();
    list_.hasMaterials = columns_.of(PartsColumn::Material).has_value();
    list_.hasEdges =
        std::any_of(EdgeColumns.begin(), EdgeColumns.end(),
                    [&](const EdgeColumn& edge) { return columns_.of(edge.column).has_value(); });
    return std::nullopt;
}

std::optional<Problem> PartsListBuilder::extraValues(const CsvRow& row) const {
    const CsvValue* extra = row.beyond ? &*row.beyond : nullptr;
    if (!extra && !row.values.empty() && row.values.back().column >= columns_.width)
        extra = &row.values.back();
    if (!extra)
        return std::nullopt;
    if (!header_)
        return Problem{row.line, "the row has more than three values. Without a header row the "
                                 "columns are quantity, length (Y) and width (X)."};
    return Problem{extra->line, "the row has more values than the header row names columns (\"" +
                                    extra->text + "\" stands in the " + Ordinal(extra->column) +
                                    "); a value holding the separator must be quoted."};
}

std::variant<Part, Problem> PartsListBuilder::readPart(const CsvRow& row) const {
    Part part;
    int* const targets[] = {&part.quantity, &part.length, &part.width};
    for (std::size_t k = 0; k < 3; ++k) {
        const CsvValue* value = row.valueAt(columns_.at[k]);
        const char* what = ColumnWords()[k].what;
        if (value == nullptr)
            return Problem{row.line, std::string("the ") + what + " is missing."};
        auto read = k == 0 ? values_.quantity(value->text)
                           : values_.size(value->text, what, columns_.sizeShift[k - 1]);
        if (auto* reason = std::get_if<std::string>(&read))
            return Problem{value->line, *reason};
        *targets[k] = std::get<int>(read);
    }
    if (const CsvValue* name = row.valueAt(columns_.of(PartsColumn::Name)))
        part.name = OneLine(name->text);
    if (const CsvValue* grain = row.valueAt(columns_.of(PartsColumn::Grain))) {
        auto read = PartsListValues::grain(grain->text);
        if (auto* reason = std::get_if<std::string>(&read))
            return Problem{grain->line, *reason};
        part.grain = std::get<Grain>(read);
    }
    if (const CsvValue* material = row.valueAt(columns_.of(PartsColumn::Material)))
        part.material = OneLine(material->text);
    for (const EdgeColumn& edge : EdgeColumns)
        if (const CsvValue* band = row.valueAt(columns_.of(edge.column)))
            part.edges.*edge.name = PartsListValues::edgeBand(OneLine(band->text));
    return part;
}

std::optional<Problem> PartsListBuilder::takePart(const CsvRow& row) {
    if (auto problem = extraValues(row))
        return problem;
    auto read = readPart(row);
    if (auto* problem = std::get_if<Problem>(&read))
        return *problem;
    return merge(row, std::get<Part>(std::move(read)));
}

// Rows of the same part (name, grain, material and sizes) are one part, in
// the order the part first appears; rows with quantity 0 add no piece.
std::optional<Problem> PartsListBuilder::merge(const CsvRow& row, Part part) {
    if (part.quantity == 0)
        return std::nullopt;
    pieces_ += part.quantity;
    if (pieces_ > MaxPieces)
        return Problem{row.line, "the list reaches " + std::to_string(pieces_) +
                                     " pieces here; at most 10000 can be placed."};
    auto& parts = list_.parts;
    const auto same = std::find_if(parts.begin(), parts.end(), [&](const Part& other) {
        return other.name == part.name && other.grain == part.grain &&
               other.material == part.material && other.length == part.length &&
               other.width == part.width && other.edges == part.edges;
    });
    if (same != parts.end()) {
        same->quantity += part.quantity;
        return std::nullopt;
    }
    if (part.length < SmallSide || part.width < SmallSide)
        list_.notes.push_back({row.line, SmallPartNote(part)});
    parts.push_back(std::move(part));
    return std::nullopt;
}

std::variant<PartsList, Problem> PartsListBuilder::finish() const {
    if (!started_)
        return Problem{0, "the parts list holds no rows."};
    if (pieces_ == 0)
        return Problem{0, "the parts list holds no piece to place."};
    return list_;
}

} // namespace korvan
