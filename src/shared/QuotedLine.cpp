#include "QuotedLine.h"

namespace korvan {
namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}
bool IsLineEnd(char c) {
    return c == '\r' || c == '\n';
}

} // namespace

std::optional<std::string> QuotedLineReader::next() {
    while (position_ < bytes_.size() && IsBlank(bytes_[position_])) {
        ++position_;
    }
    if (position_ >= bytes_.size()) {
        return std::nullopt;
    }

    std::string value;
    if (bytes_[position_] == '"') {
        const auto closing = bytes_.find('"', position_ + 1);
        if (closing == std::string_view::npos) {
            // A quote that never closes is a cut-off file, not a value.
            position_ = bytes_.size();
            return std::nullopt;
        }
        value = std::string(bytes_.substr(position_ + 1, closing - position_ - 1));
        position_ = closing + 1;
        // Whatever stands between the closing quote and the separator is dropped.
        while (position_ < bytes_.size() && bytes_[position_] != ',' &&
               !IsLineEnd(bytes_[position_])) {
            ++position_;
        }
    } else {
        const auto start = position_;
        while (position_ < bytes_.size() && bytes_[position_] != ',' &&
               !IsLineEnd(bytes_[position_])) {
            ++position_;
        }
        auto field = bytes_.substr(start, position_ - start);
        while (!field.empty() && IsBlank(field.back())) {
            field.remove_suffix(1);
        }
        value = std::string(field);
    }

    // One separator: a comma, or a line end as CR LF, LF or a lone CR.
    if (position_ < bytes_.size()) {
        const char separator = bytes_[position_++];
        if (separator == '\r' && position_ < bytes_.size() && bytes_[position_] == '\n') {
            ++position_;
        }
    }
    return value;
}

void AppendQuotedLine(std::string& out, std::string_view value) {
    out += '"';
    out += value;
    out += "\"\r\n";
}

bool FitsQuotedLine(std::string_view value) {
    return value.find_first_of("\"\r\n") == std::string_view::npos;
}

bool FitsQuotes(std::string_view value) {
    return value.find('"') == std::string_view::npos;
}

} // namespace korvan
