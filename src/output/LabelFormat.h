#pragma once

#include "engine/Rect.h"

#include <optional>
#include <string>
#include <string_view>

namespace korvan {

// A sheet or roll of labels to stick on the pieces: the page, how many labels
// it holds and where each lies, in mm. The A4 sheets are the common office
// label sheets (3 x 8 of 63.5 x 33.9 mm, 3 x 7 of 63.5 x 38.1 mm, 2 x 7 of
// 99.1 x 38.1 mm, 2.5 mm between the columns); a label printer's roll has one
// label a page; a custom A4 sheet is COLUMNSxROWSxMARGIN, the labels filling
// the page within the margin without gaps.
struct LabelFormat {
    std::string name; // "a4-3x8", "roll-62x29", "3x8x10"
    double pageWidth = 0;
    double pageHeight = 0;
    int columns = 1;
    int rows = 1;
    double labelWidth = 0;
    double labelHeight = 0;
    double left = 0; // the first label's top-left corner on the page
    double top = 0;
    double columnGap = 0;
    double rowGap = 0;

    int perPage() const { return columns * rows; }
    // Where label `index` of a page (from 0, row after row) lies on it.
    Rect labelArea(int index) const;
};

inline constexpr const char* DefaultLabelFormat = "a4-3x8";

// The format a name gives, or nothing for a name that gives none.
std::optional<LabelFormat> LabelFormatNamed(std::string_view name);

// For messages: "a4-3x8, a4-3x7, a4-2x7, roll-62x29, roll-100x50 or
// COLUMNSxROWSxMARGIN (3x8x10: 3 columns, 8 rows, 10 mm margin on A4)".
std::string LabelFormatChoices();

// The named formats, in the order a chooser lists them.
inline constexpr const char* LabelFormatNames[] = {"a4-3x8", "a4-3x7", "a4-2x7", "roll-62x29",
                                                   "roll-100x50"};

} // namespace korvan
