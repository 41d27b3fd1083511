/*
 * Gives the cells of a parts table as text, one by one or as a block for a spreadsheet, and sorts
 * the parts by a column. PartCellText is the common source of a cell's text: the block export
 * quotes what it returns and the sort folds it. NumberOf decides which columns compare as numbers
 * instead.
 */
#include "PartCells.h"

#include "shared/FoldedText.h"

#include <algorithm>

namespace korvan {
namespace {

// Spreadsheets quote a value that would otherwise end the cell or the line.
std::string SpreadsheetValue(const std::string& text) {
    if (text.find_first_of("\t\r\n\"") == std::string::npos)
        return text;
    std::string quoted = "\"";
    // A quote inside the value is doubled, so 5" pipe becomes "5"" pipe" with the outer quotes
    // added.
    for (char c : text) {
        quoted += c;
        if (c == '"')
            quoted += '"';
    }
    return quoted + '"';
}

// Callers must pass one of the four edge fields, since anything else falls to the default and
// reads width2.
const std::string& EdgeOf(const JobPart& part, PartField field) {
    switch (field) {
    case PartField::EdgeL1:
        return part.edges.length1;
    case PartField::EdgeL2:
        return part.edges.length2;
    case PartField::EdgeW1:
        return part.edges.width1;
    default:
        return part.edges.width2;
    }
}

// The cell as a number to sort by, for the columns that hold one.
std::optional<int> NumberOf(const JobPart& part, PartField field) {
    switch (field) {
    case PartField::Quantity:
        return part.quantity;
    case PartField::Length:
        return part.length;
    case PartField::Width:
        return part.width;
    case PartField::Grain:
        return part.grain == Grain::Fixed ? 1 : 0;
    default:
        return std::nullopt;
    }
}

} // namespace

const char* PartFieldHeading(PartField field) {
    // Indexed by the enum's value, so the headings must stay in the order of PartField.
    static constexpr const char* Headings[PartFieldCount] = {
        "Name",    "Qty",     "Length",  "Width",   "Grain", "Material",
        "Edge L1", "Edge L2", "Edge W1", "Edge W2", "Note"};
    return Headings[static_cast<std::size_t>(field)];
}

std::string PartCellText(const JobPart& part, PartField field) {
    switch (field) {
    case PartField::Name:
        return part.name;
    case PartField::Quantity:
    case PartField::Length:
    case PartField::Width:
        // NumberOf holds a value for these three fields, so the dereference needs no check.
        return std::to_string(*NumberOf(part, field));
    case PartField::Grain:
        return part.grain == Grain::Fixed ? "yes" : "";
    case PartField::Material:
        return part.material;
    case PartField::EdgeL1:
    case PartField::EdgeL2:
    case PartField::EdgeW1:
    case PartField::EdgeW2:
        return EdgeOf(part, field);
    case PartField::Note:
        return part.note;
    }
    return {};
}

std::string PartCellsText(const std::vector<JobPart>& parts, std::size_t firstRow, std::size_t rows,
                          PartField first, std::size_t fields) {
    const auto firstField = static_cast<std::size_t>(first);
    std::string text;
    // A range past the end is cut short: with 5 parts, firstRow 3 and rows 4 give rows 3 and 4.
    for (std::size_t row = firstRow; row < firstRow + rows && row < parts.size(); ++row) {
        for (std::size_t k = firstField; k < firstField + fields && k < PartFieldCount; ++k) {
            text += k == firstField ? "" : "\t";
            text += SpreadsheetValue(PartCellText(parts[row], static_cast<PartField>(k)));
        }
        text += "\r\n";
    }
    return text;
}

void SortParts(std::vector<JobPart>& parts, PartField field, bool descending) {
    // Folded once per part rather than once per comparison.
    std::vector<std::pair<std::string, JobPart>> keyed;
    keyed.reserve(parts.size());
    // std::move only casts here; the part is moved when the pair is built, after its key has been
    // computed from the intact part.
    for (JobPart& part : parts)
        keyed.emplace_back(NumberOf(part, field) ? std::string()
                                                 : Folded(PartCellText(part, field)),
                           std::move(part));
    std::stable_sort(keyed.begin(), keyed.end(), [&](const auto& a, const auto& b) {
        // Whether there is a number depends on the field alone, so both sides have one or neither
        // does.
        const auto one = NumberOf(a.second, field);
        const auto other = NumberOf(b.second, field);
        const bool before = one ? *one < *other : a.first < b.first;
        const bool after = one ? *other < *one : b.first < a.first;
        // Descending swaps the comparison instead of reversing the sorted list, since a reversal
        // would also turn round the order of equal parts.
        return descending ? after : before;
    });
    parts.clear();
    for (auto& entry : keyed)
        parts.push_back(std::move(entry.second));
}

} // namespace korvan
