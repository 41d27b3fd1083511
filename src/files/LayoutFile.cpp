#include "LayoutFile.h"

#include "shared/CodePage.h"
#include "shared/DecimalText.h"
#include "shared/FileAccess.h"
#include "shared/QuotedLine.h"
#include "shared/TextToInteger.h"

#include <algorithm>
#include <array>

namespace korvan {
namespace {

// A layout file holds at most 307 short lines; anything over 1 MiB is not one.
constexpr std::size_t LargestLayoutFile = 1024 * 1024;

struct TextField {
    std::string LayoutData::*value;
    const char* name;
};

// The settings texts in file order, after the rotation flag.
constexpr std::array<TextField, 3> TextFields = {{
    {&LayoutData::CutThickness, "Cutting thickness"},
    {&LayoutData::MasterHeight, "Height"},
    {&LayoutData::MasterWidth, "Width"},
}};

UserMessage SavingError(std::string detail = {}) {
    std::string text = "Error Saving File";
    if (!detail.empty()) {
        text += "\r\n" + detail;
    }
    return {text, "Korvan File Saving"};
}

// Control characters other than tab have no place in a layout file; a file
// holding them is damaged or not a layout file at all.
bool HasControlCharacter(std::string_view value) {
    return std::any_of(value.begin(), value.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x20 && c != '\t'; });
}

// The row that ends the list: the first with X size 0.
std::optional<int> TerminatingRow(const PlateTable& plates) {
    for (int row = 0; row < PlateTable::Rows; ++row) {
        if (plates.at(row, PlateTable::XSize) == 0) {
            return row;
        }
    }
    return std::nullopt;
}

// Reads values one at a time, refusing any that holds a control character.
class ValueReader {
public:
    explicit ValueReader(std::string_view bytes) : reader_(bytes) {}

    std::optional<std::string> next() {
        auto value = reader_.next();
        if (value && HasControlCharacter(*value)) {
            return std::nullopt;
        }
        return value;
    }

private:
    QuotedLineReader reader_;
};

} // namespace

LayoutBytes WriteLayout(const LayoutData& data) {
    const auto last = TerminatingRow(data.plates);
    if (!last) {
        return {{}, SavingError()};
    }
    std::string bytes;
    AppendQuotedLine(bytes, data.rotatable ? "1" : "0");
    // Each text must read back exactly as it is, so anything the format or
    // the code page cannot carry is refused before a byte is written.
    for (const auto& field : TextFields) {
        const auto& value = data.*field.value;
        const auto encoded = Utf8ToWindows1252(value);
        if (!encoded || !FitsQuotedLine(value) || HasControlCharacter(value)) {
            return {{},
                    SavingError(std::string(field.name) +
                                " holds a character the layout file cannot carry.")};
        }
        AppendQuotedLine(bytes, *encoded);
    }
    for (int row = 0; row <= *last; ++row) {
        for (int column = 0; column < PlateTable::Columns; ++column) {
            AppendQuotedLine(bytes, std::to_string(data.plates.at(row, column)));
        }
    }
    return {bytes, std::nullopt};
}

std::optional<LayoutData> ReadLayout(std::string_view bytes) {
    if (bytes.size() > LargestLayoutFile) {
        return std::nullopt;
    }
    ValueReader reader(bytes);
    LayoutData data;

    // The flag is any number; only exactly 1 means rotatable.
    const auto flag = reader.next();
    const auto flagNumber = flag ? ParseDecimalText(*flag) : std::nullopt;
    if (!flagNumber) {
        return std::nullopt;
    }
    data.rotatable = flagNumber->equals(1);

    for (const auto& field : TextFields) {
        const auto value = reader.next();
        if (!value) {
            return std::nullopt;
        }
        data.*field.value = Windows1252ToUtf8(*value);
    }

    // The list ends after the row whose X size reads exactly "0": "00" or
    // "0.0" convert to 0 but do not end it. A 102nd row fails the load; rows
    // after the terminating row stay 0.
    std::string last;
    for (int row = 0; last != "0"; ++row) {
        if (row >= PlateTable::Rows) {
            return std::nullopt;
        }
        for (int column = 0; column < PlateTable::Columns; ++column) {
            auto value = reader.next();
            const auto number = value ? TextToInteger(*value) : std::nullopt;
            if (!number) {
                return std::nullopt;
            }
            data.plates.set(row, column, *number);
            last = std::move(*value);
        }
    }
    return data;
}

std::optional<UserMessage> OpenFile(const std::filesystem::path& path, LayoutData& into) {
    // The whole file is read and checked before anything changes.
    const auto bytes = ReadWholeFile(path, LargestLayoutFile);
    auto data = bytes ? ReadLayout(*bytes) : std::nullopt;
    if (!data) {
        return UserMessage{"Error loading file\r\nFile " + PathText(path), "Korvan File Loading"};
    }
    into = std::move(*data);
    return std::nullopt;
}

std::optional<UserMessage> SaveFile(const std::filesystem::path& path, const LayoutData& data) {
    const auto layout = WriteLayout(data);
    if (layout.error) {
        return layout.error;
    }
    if (ReplaceFileSafely(path, layout.bytes)) {
        return SavingError();
    }
    return std::nullopt;
}

} // namespace korvan
