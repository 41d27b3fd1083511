#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace korvan {

// The mark a list's numbers set their fraction off with; the other mark may
// then group their thousands. Either: the list does not tell.
enum class DecimalMark { Either, Point, Comma };

// A number (sign, digits and marks, nothing else) read with `decimal` as the
// decimal mark and the other mark grouping thousands ("1.200,5" with the
// comma is "1200.5"), as digits with a decimal point; nothing when it is not
// written that way: a group of other than three digits, a first group of
// more than three or starting with 0 ("0.400" groups nothing), or a second
// decimal mark.
std::optional<std::string> ReadWithMark(std::string_view number, char decimal);

// A value's number: all up to its last digit ("60" of "60 cm").
std::string_view NumberPart(std::string_view value);

// What one number says about its list's decimal mark: the mark it can only
// be read with ("718,5", "1.200,5" and "1.200.000" the comma, "1168.5" the
// point), or Either when both read it ("2.400", "2400") or neither does.
DecimalMark MarkShown(std::string_view number);

// The decimal mark of a list, told from the numbers of its number columns:
// the one mark they show; Either when they show both. A list that shows
// none takes the comma when semicolons separate its values and the point
// when commas do, as spreadsheets write them where those are the decimal
// marks (and as Korvan writes its own lists); a tab-separated one, Either.
class DecimalMarkSurvey {
public:
    // A value of a number column, with or without a unit.
    void take(std::string_view value);
    // Both marks seen: no further number changes the outcome.
    bool settled() const { return point_ && comma_; }
    DecimalMark mark(char separator) const;

private:
    bool point_ = false;
    bool comma_ = false;
};

} // namespace korvan
