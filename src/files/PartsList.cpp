#include "PartsList.h"

#include "CsvRowReader.h"
#include "PartsListBuilder.h"
#include "PartsListText.h"

#include <new>

namespace korvan {
namespace {

using Problem = PartsListProblem;

std::variant<PartsList, Problem> Read(std::string_view bytes) {
    auto decoded = PartsListText::Decode(bytes);
    if (auto* reason = std::get_if<std::string>(&decoded))
        return Problem{1, *reason};
    const PartsListText& text = std::get<PartsListText>(decoded);
    CsvRowReader reader(text.separator(), text.firstLine());
    PartsListBuilder builder(text.separator());
    std::optional<Problem> problem;
    reader.keepColumns(builder.keptColumns());
    const auto result = reader.read(text.text(), [&](const CsvRow& row) {
        problem = builder.take(row);
        reader.keepColumns(builder.keptColumns());
        return !problem;
    });
    if (problem)
        return *problem;
    if (result == CsvRowReader::Result::Unreadable)
        return Problem{reader.line(), "the row cannot be read: a quoted value is not closed or "
                                      "has text after its closing quote."};
    return builder.finish();
}

} // namespace

std::variant<PartsList, PartsListProblem> ReadPartsList(std::string_view bytes) {
    try {
        return Read(bytes);
    } catch (const std::bad_alloc&) {
        return Problem{0, "there is not enough memory to read it; split it into smaller "
                          "lists or close other programs."};
    }
}

} // namespace korvan
