#include "LayoutFile.h"

#include "PartsListFile.h"
#include "shared/CodePage.h"
#include "shared/DecimalText.h"
#include "shared/FileAccess.h"
#include "shared/QuotedLine.h"
#include "shared/TextToInteger.h"

#include <algorithm>
#include <array>

namespace korvan {
namespace {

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
// holding them is damaged or not a layout file at all. A settings text may
// hold line breaks inside its quotes, and keeps them.
bool HasControlCharacter(std::string_view value, bool lineBreaksAllowed = false) {
    return std::any_of(value.begin(), value.end(), [=](char c) {
        const bool lineBreak = c == '\r' || c == '\n';
        return static_cast<unsigned char>(c) < 0x20 && c != '\t' &&
               !(lineBreaksAllowed && lineBreak);
    });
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

// A value as the load message quotes it: short enough for one line.
std::string Quoted(std::string_view value, FileCode code) {
    constexpr std::size_t Longest = 40;
    std::string text = FileValueToText(value.substr(0, Longest), code);
    return "\"" + text + (value.size() > Longest ? "...\"" : "\"");
}

// Why a row value is no 16-bit whole number.
std::string NotANumber(int row, std::string_view value, FileCode code) {
    const bool number = ParseDecimalText(value).has_value() && !HasControlCharacter(value);
    return "row " + std::to_string(row + 1) + ": " + Quoted(value, code) +
           (number ? " is outside -32768 to 32767" : " is not a number");
}

// Reads the layout, keeping the reason of the first failure.
class LayoutReader {
public:
    explicit LayoutReader(std::string_view bytes) : code_(TakeFileCode(bytes)), reader_(bytes) {}

    std::optional<LayoutData> read() {
        LayoutData data;
        if (!readFlag(data) || !readTexts(data) || !readRows(data)) {
            return std::nullopt;
        }
        return data;
    }

    const std::string& problem() const { return problem_; }

private:
    bool fail(std::string reason) {
        problem_ = std::move(reason);
        return false;
    }

    // The flag is any number; only exactly 1 means rotatable.
    bool readFlag(LayoutData& data) {
        const auto flag = reader_.next();
        if (!flag) {
            return fail("the file is empty");
        }
        const auto number = HasControlCharacter(*flag) ? std::nullopt : ParseDecimalText(*flag);
        if (!number) {
            return fail("the rotation flag " + Quoted(*flag, code_) + " is not a number");
        }
        data.rotatable = number->equals(1);
        return true;
    }

    bool readTexts(LayoutData& data) {
        for (const auto& field : TextFields) {
            const auto value = reader_.next();
            if (!value) {
                return fail("the file ends before the settings");
            }
            if (HasControlCharacter(*value, true)) {
                return fail(std::string(field.name) + " holds a control character");
            }
            data.*field.value = FileValueToText(*value, code_);
        }
        return true;
    }

    // The list ends after the row whose X size reads exactly "0": "00" or
    // "0.0" convert to 0 but do not end it. A 102nd row fails the load; rows
    // after the terminating row stay 0, and whatever follows is not read.
    bool readRows(LayoutData& data) {
        std::string last;
        for (int row = 0; last != "0"; ++row) {
            if (row >= PlateTable::Rows) {
                return fail("no terminating row in the 101 rows a list holds");
            }
            for (int column = 0; column < PlateTable::Columns; ++column) {
                auto value = reader_.next();
                if (!value) {
                    return fail("no terminating row");
                }
                const auto number =
                    HasControlCharacter(*value) ? std::nullopt : TextToInteger(*value);
                if (!number) {
                    return fail(NotANumber(row, *value, code_));
                }
                data.plates.set(row, column, *number);
                last = std::move(*value);
            }
        }
        return true;
    }

    FileCode code_;
    QuotedLineReader reader_;
    std::string problem_;
};

} // namespace

LayoutBytes WriteLayout(const LayoutData& data) {
    const auto last = TerminatingRow(data.plates);
    if (!last) {
        return {{}, SavingError(ReasonLine("no row with X size 0 ends the list"))};
    }
    // Each text must read back exactly as it is, so anything the format
    // cannot carry is refused before a byte is written.
    for (const auto& field : TextFields) {
        const auto& value = data.*field.value;
        if (!FitsQuotes(value) || HasControlCharacter(value, true)) {
            return {{},
                    SavingError(std::string(field.name) +
                                " holds a character the layout file cannot carry.")};
        }
    }
    const FileCode code = FileCodeFor({data.CutThickness, data.MasterHeight, data.MasterWidth});
    std::string bytes(code == FileCode::Utf8 ? Utf8Mark : "");
    AppendQuotedLine(bytes, data.rotatable ? "1" : "0");
    for (const auto& field : TextFields) {
        AppendQuotedLine(bytes, TextToFileValue(data.*field.value, code));
    }
    for (int row = 0; row <= *last; ++row) {
        for (int column = 0; column < PlateTable::Columns; ++column) {
            AppendQuotedLine(bytes, std::to_string(data.plates.at(row, column)));
        }
    }
    return {bytes, std::nullopt};
}

std::optional<LayoutData> ReadLayout(std::string_view bytes, std::string* problem) {
    LayoutReader reader(bytes);
    auto data = reader.read();
    if (!data && problem != nullptr) {
        *problem = reader.problem();
    }
    return data;
}

std::optional<UserMessage> OpenFile(const std::filesystem::path& path, LayoutData& into) {
    // The layout is read and checked before anything changes.
    const FileStart start = ReadFileStart(path, LargestLayoutStart);
    std::string problem = start.problem.value_or("");
    auto data = start.problem ? std::nullopt : ReadLayout(WholeLines(start), &problem);
    if (!data) {
        return UserMessage{"Error loading file\r\nFile " + PathText(path) + "\r\n" +
                               ReasonLine(problem),
                           "Korvan File Loading"};
    }
    into = std::move(*data);
    return std::nullopt;
}

std::optional<std::string> NotALayoutFile(const std::filesystem::path& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        return std::nullopt;
    }
    const FileStart start = ReadFileStart(path, LargestLayoutStart);
    if (start.problem) {
        return "it cannot be read (" + *start.problem + "), so it may be no layout file";
    }
    if (start.bytes.empty()) {
        return std::nullopt;
    }
    if (IsPartsListName(PathText(path)) || StartsLikePartsList(start.bytes)) {
        return std::string("it is a parts list");
    }
    if (!ReadLayout(WholeLines(start))) {
        return std::string("it does not read as a layout file");
    }
    return std::nullopt;
}

std::optional<UserMessage> SaveFile(const std::filesystem::path& path, const LayoutData& data) {
    const auto layout = WriteLayout(data);
    if (layout.error) {
        return layout.error;
    }
    if (const auto problem = ReplaceFileSafely(path, layout.bytes)) {
        return SavingError(ReasonLine(*problem));
    }
    return std::nullopt;
}

} // namespace korvan
