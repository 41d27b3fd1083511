/*
 * Turns a format name into page and label measurements, and a label's index into its place on the
 * page. LabelFormatNamed tries the fixed names first and hands anything else to Custom, which
 * reads three numbers and refuses a grid it cannot use. The result is a plain value that labelArea
 * reads without further checks, so columns must be at least 1.
 */
#include "LabelFormat.h"

#include <charconv>
#include <vector>

namespace korvan {

namespace {

constexpr double A4Width = 210;
constexpr double A4Height = 297;
constexpr double OfficeColumnGap = 2.5;
// A custom label smaller than this holds no readable name and QR code.
constexpr double SmallestLabelWidth = 30;
constexpr double SmallestLabelHeight = 15;

// An office sheet: the labels centred on A4.
LabelFormat OfficeSheet(const char* name, int columns, int rows, double width, double height) {
    LabelFormat format{name, A4Width, A4Height, columns, rows, width, height};
    format.columnGap = OfficeColumnGap;
    // What the labels and gaps leave over is split evenly: 3 labels of 63.5 with 2 gaps of 2.5
    // take 195.5 of 210, so the left margin is 7.25.
    format.left = (A4Width - columns * width - (columns - 1) * OfficeColumnGap) / 2;
    format.top = (A4Height - rows * height) / 2;
    return format;
}

LabelFormat Roll(const char* name, double width, double height) {
    return LabelFormat{name, width, height, 1, 1, width, height};
}

std::optional<int> Whole(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be the number: "8mm", an empty text and a value too large for an int
    // give nothing. A minus sign passes, so Custom checks the ranges.
    if (error != std::errc() || end != text.data() + text.size() || text.empty())
        return std::nullopt;
    return value;
}

// "3x8x10": columns, rows and the margin in whole mm, on A4.
std::optional<LabelFormat> Custom(std::string_view name) {
    std::vector<int> numbers;
    while (true) {
        const std::size_t x = name.find('x');
        // At the last number `x` is npos and substr takes all that is left. An empty part, as in
        // "3xx10", ends the reading without a format.
        const auto number = Whole(name.substr(0, x));
        if (!number)
            return std::nullopt;
        numbers.push_back(*number);
        if (x == std::string_view::npos)
            break;
        name.remove_prefix(x + 1);
    }
    if (numbers.size() != 3 || numbers[0] < 1 || numbers[1] < 1 || numbers[2] < 0)
        return std::nullopt;
    const double margin = numbers[2];
    // The name is rebuilt from the numbers, so "03x8x10" comes out as "3x8x10".
    LabelFormat format{std::to_string(numbers[0]) + "x" + std::to_string(numbers[1]) + "x" +
                           std::to_string(numbers[2]),
                       A4Width, A4Height, numbers[0], numbers[1]};
    format.labelWidth = (A4Width - 2 * margin) / numbers[0];
    format.labelHeight = (A4Height - 2 * margin) / numbers[1];
    format.left = margin;
    format.top = margin;
    // For 3x8x10 the labels are 63.33 x 34.625 mm. A margin wider than the page makes a size
    // negative and is refused here too.
    if (format.labelWidth < SmallestLabelWidth || format.labelHeight < SmallestLabelHeight)
        return std::nullopt;
    return format;
}

} // namespace

Rect LabelFormat::labelArea(int index) const {
    // With 3 columns, index 4 is column 1 of row 1, both counted from 0.
    const int column = index % columns;
    const int row = index / columns;
    return {left + column * (labelWidth + columnGap), top + row * (labelHeight + rowGap),
            labelWidth, labelHeight};
}

std::optional<LabelFormat> LabelFormatNamed(std::string_view name) {
    if (name == "a4-3x8")
        return OfficeSheet("a4-3x8", 3, 8, 63.5, 33.9);
    if (name == "a4-3x7")
        return OfficeSheet("a4-3x7", 3, 7, 63.5, 38.1);
    if (name == "a4-2x7")
        return OfficeSheet("a4-2x7", 2, 7, 99.1, 38.1);
    if (name == "roll-62x29")
        return Roll("roll-62x29", 62, 29);
    if (name == "roll-100x50")
        return Roll("roll-100x50", 100, 50);
    return Custom(name);
}

// The names also stand in LabelFormatNamed and LabelFormatNames, and the smallest size in the
// constants above; all must change together.
std::string LabelFormatChoices() {
    return "a4-3x8, a4-3x7, a4-2x7, roll-62x29, roll-100x50 or COLUMNSxROWSxMARGIN (3x8x10: "
           "3 columns, 8 rows, a 10 mm margin on A4, each label at least 30 x 15 mm)";
}

} // namespace korvan
