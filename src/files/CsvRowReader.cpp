#include "CsvRowReader.h"

#include <new>

namespace korvan {
namespace {

constexpr std::string_view Blanks = " \t\r\n";

// Line breaks in the text: CR LF, CR or LF each end one line.
int LineBreaks(std::string_view text) {
    int count = 0;
    for (std::size_t at = 0; at < text.size(); ++at)
        if (text[at] == '\n' ||
            (text[at] == '\r' && !(at + 1 < text.size() && text[at + 1] == '\n')))
            ++count;
    return count;
}

} // namespace

CsvRowReader::CsvRowReader(char separator, int firstLine) : line_(firstLine - 1) {
    csv_init(&parser_, CSV_STRICT | CSV_STRICT_FINI);
    csv_set_delim(&parser_, static_cast<unsigned char>(separator));
    csv_set_space_func(&parser_, [](unsigned char c) { return c == ' ' ? 1 : 0; });
    // libcsv grows its value buffer by this much at a time; its 128 bytes
    // would copy a long value over and over.
    csv_set_blk_size(&parser_, 64 * 1024);
}

CsvRowReader::~CsvRowReader() {
    csv_free(&parser_);
}

// libcsv is fed one line at a time, so that the line being read is known when
// it hands over a value or a row.
CsvRowReader::Result CsvRowReader::read(std::string_view text,
                                        const std::function<bool(const CsvRow&)>& take) {
    take_ = &take;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find_first_of("\r\n", start);
        end = end == std::string_view::npos ? text.size() : end + 1;
        if (end < text.size() && text[end - 1] == '\r' && text[end] == '\n')
            ++end;
        ++line_;
        const std::string_view chunk = text.substr(start, end - start);
        if (csv_parse(&parser_, chunk.data(), chunk.size(), AddField, AddRow, this) != chunk.size())
            return failure();
        if (stopped_)
            return failure();
        start = end;
    }
    if (csv_fini(&parser_, AddField, AddRow, this) != 0)
        return failure();
    return stopped_ ? failure() : Result::Done;
}

// Nothing may be thrown through libcsv's C code: a callback that runs out of
// memory stops the reading, and the reader throws once libcsv has returned.
CsvRowReader::Result CsvRowReader::failure() {
    if (outOfMemory_ || csv_error(&parser_) == CSV_ENOMEM)
        throw std::bad_alloc();
    return stopped_ ? Result::Stopped : Result::Unreadable;
}

void CsvRowReader::AddField(void* field, std::size_t size, void* self) {
    auto& reader = *static_cast<CsvRowReader*>(self);
    try {
        reader.addField(size == 0 ? std::string_view()
                                  : std::string_view(static_cast<const char*>(field), size));
    } catch (const std::bad_alloc&) {
        reader.outOfMemory_ = reader.stopped_ = true;
    }
}

void CsvRowReader::AddRow(int, void* self) {
    auto& reader = *static_cast<CsvRowReader*>(self);
    try {
        if (!reader.stopped_ && !(*reader.take_)(reader.row_))
            reader.stopped_ = true;
    } catch (const std::bad_alloc&) {
        reader.outOfMemory_ = reader.stopped_ = true;
    }
    reader.row_ = CsvRow{};
    reader.column_ = 0;
}

void CsvRowReader::addField(std::string_view raw) {
    const std::size_t column = column_++;
    row_.width = column_;
    if (column == 0)
        row_.line = line_ - LineBreaks(raw);
    const std::size_t first = raw.find_first_not_of(Blanks);
    if (stopped_ || first == std::string_view::npos)
        return;
    if (column >= keptColumns_ && row_.beyond)
        return;
    const std::size_t last = raw.find_last_not_of(Blanks);
    CsvValue value{column, line_ - LineBreaks(raw.substr(first)),
                   std::string(raw.substr(first, last - first + 1))};
    if (column >= keptColumns_)
        row_.beyond = std::move(value);
    else
        row_.values.push_back(std::move(value));
}

} // namespace korvan
