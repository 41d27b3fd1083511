#pragma once

#include <string>
#include <string_view>
#include <variant>

namespace korvan {

// A parts list's bytes as UTF-8 text, with what its first line may say about
// the separator. Spreadsheets write UTF-8 with or without a byte order mark,
// Windows-1252, or UTF-16 with a byte order mark ("Unicode text").
class PartsListText {
public:
    // Nothing but a reason when the bytes start as UTF-16 but are not.
    static std::variant<PartsListText, std::string> Decode(std::string_view bytes);

    // The text after any `sep=X` line; UTF-8 text is not copied.
    std::string_view text() const {
        return (converted_ ? std::string_view(owned_) : bytes_).substr(skipped_);
    }
    // The separator a `sep=X` line names; else that of the first line holding
    // one outside quotes: a tab, else a semicolon (which leaves the comma free
    // for decimal commas), else a comma.
    char separator() const { return separator_; }
    // The line number of the text's first line.
    int firstLine() const { return firstLine_; }

private:
    PartsListText() = default;
    void takeSeparatorLine();
    void findSeparator();

    std::string_view bytes_; // the UTF-8 text as it came
    std::string owned_;      // the text when it had to be converted
    bool converted_ = false;
    std::size_t skipped_ = 0; // the `sep=X` line
    char separator_ = 0;
    int firstLine_ = 1;
};

} // namespace korvan
