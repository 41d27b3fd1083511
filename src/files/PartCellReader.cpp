/*
 * Turns the text typed into one cell into a member of a part, or into a sentence saying why it
 * cannot go there. The blanks at the ends are cut first, then the text goes one of three ways:
 * text fields are stored through a pointer to their member, the grain is read by its words, and
 * quantity and sizes go through the number reading of PartsListValues. The part is written only
 * once a value has been read, so a refusal leaves it unchanged.
 */
#include "PartCellReader.h"

#include "ColumnWords.h"

#include <algorithm>

namespace korvan {
namespace {

std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    // A text of nothing but blanks ends here as an empty view; without this return, substr would
    // get npos as its start and throw.
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// A name written over several lines of a cell is one line in every output.
std::string OneLine(std::string_view text) {
    std::string line;
    // The CR of a CR LF pair is dropped and its LF becomes the blank, so "a\r\nb" gives "a b" with
    // one blank.
    for (std::size_t at = 0; at < text.size(); ++at)
        if (!(text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n'))
            line += text[at] == '\r' || text[at] == '\n' ? ' ' : text[at];
    return line;
}

// Null tells set() that the field is no plain text and has to be parsed; otherwise the pointer
// leads into `part` itself.
std::string* TextOf(JobPart& part, PartField field) {
    switch (field) {
    case PartField::Name:
        return &part.name;
    case PartField::Material:
        return &part.material;
    case PartField::EdgeL1:
        return &part.edges.length1;
    case PartField::EdgeL2:
        return &part.edges.length2;
    case PartField::EdgeW1:
        return &part.edges.width1;
    case PartField::EdgeW2:
        return &part.edges.width2;
    case PartField::Note:
        return &part.note;
    case PartField::Quantity:
    case PartField::Length:
    case PartField::Width:
    case PartField::Grain:
        break;
    }
    return nullptr;
}

} // namespace

std::optional<std::string> PartCellReader::set(JobPart& part, PartField field,
                                               std::string_view typed) const {
    const std::string_view text = Trimmed(typed);
    // An empty text is accepted here and clears the field, unlike a number, which must be present.
    if (std::string* target = TextOf(part, field)) {
        const bool edge = field == PartField::EdgeL1 || field == PartField::EdgeL2 ||
                          field == PartField::EdgeW1 || field == PartField::EdgeW2;
        // A note may run over lines; the others name one thing, an edge's
        // mark (x) the job's default band.
        *target = field == PartField::Note ? std::string(text)
                  : edge                   ? PartsListValues::edgeBand(OneLine(text))
                                           : OneLine(text);
        return std::nullopt;
    }
    if (field == PartField::Grain) {
        auto read = PartsListValues::grain(text);
        if (auto* reason = std::get_if<std::string>(&read))
            return *reason;
        part.grain = std::get<Grain>(read);
        return std::nullopt;
    }
    // Only quantity, length and width get this far, so width can stand as the remaining case.
    const PartsColumn column = field == PartField::Quantity ? PartsColumn::Quantity
                               : field == PartField::Length ? PartsColumn::Length
                                                            : PartsColumn::Width;
    const char* what = ColumnWords()[static_cast<std::size_t>(column)].what;
    if (text.empty())
        return std::string("the ") + what + " is missing.";
    auto read = column == PartsColumn::Quantity
                    ? values_.quantity(text)
                    : values_.size(text, what, sizeShift_[column == PartsColumn::Length ? 0 : 1]);
    if (auto* reason = std::get_if<std::string>(&read))
        return *reason;
    const int value = std::get<int>(read);
    (column == PartsColumn::Quantity ? part.quantity
     : column == PartsColumn::Length ? part.length
                                     : part.width) = value;
    return std::nullopt;
}

} // namespace korvan
