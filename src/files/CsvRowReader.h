#pragma once

#include <cstddef>
#include <csv.h>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvan {

// The most columns a list may have: as many as a spreadsheet has.
inline constexpr std::size_t SpreadsheetColumns = 16384;

// A value of a row that holds more than blanks: its column (from 0), the line
// it stands on and its text without the blanks around it.
struct CsvValue {
    std::size_t column = 0;
    int line = 0;
    std::string text;
};

// One row of separated values. Only the columns the reader keeps are stored,
// so a row of a million empty or unwanted values takes no memory for them.
struct CsvRow {
    int line = 0;                   // the line the row starts on
    std::vector<CsvValue> values;   // the kept values with more than blanks
    std::optional<CsvValue> beyond; // the first such value past the kept columns
    std::size_t width = 0;          // the values the row has, blank ones and unkept ones too

    bool blank() const { return values.empty() && !beyond; }
    // The kept value in `column`; none when the row leaves it empty or no
    // column is given.
    const CsvValue* valueAt(std::optional<std::size_t> column) const {
        if (!column)
            return nullptr;
        for (const CsvValue& value : values)
            if (value.column == *column)
                return &value;
        return nullptr;
    }
};

// Splits text into rows with libcsv, one row at a time, so that memory follows
// the longest row rather than the whole text. Each value knows the line it
// stands on, also inside a quoted value that spans lines.
class CsvRowReader {
public:
    CsvRowReader(char separator, int firstLine);
    ~CsvRowReader();
    CsvRowReader(const CsvRowReader&) = delete;
    CsvRowReader& operator=(const CsvRowReader&) = delete;

    // Values in columns from `width` on are no longer stored (only the first
    // of them in a row is told).
    void keepColumns(std::size_t width) { keptColumns_ = width; }

    enum class Result { Done, Stopped, Unreadable };
    // Hands each row to `take` until it returns false. Unreadable when a
    // quoted value is not closed or has text after its closing quote; line()
    // is then the line where that shows. Throws std::bad_alloc when memory
    // runs out.
    Result read(std::string_view text, const std::function<bool(const CsvRow&)>& take);
    int line() const { return line_; }

private:
    Result failure();
    static void AddField(void* field, std::size_t size, void* self);
    static void AddRow(int, void* self);
    void addField(std::string_view raw);

    csv_parser parser_{};
    int line_ = 0;
    std::size_t keptColumns_ = static_cast<std::size_t>(-1);
    std::size_t column_ = 0;
    CsvRow row_;
    const std::function<bool(const CsvRow&)>* take_ = nullptr;
    bool stopped_ = false;
    bool outOfMemory_ = false;
};

} // namespace korvan
