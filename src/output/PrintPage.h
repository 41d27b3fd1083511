#pragma once

#include "DrawingSurface.h"
#include "Preview.h"
#include "engine/Layout.h"
#include "shared/UserMessage.h"

#include <optional>
#include <string>
#include <vector>

namespace korvan {

// The print page's measures in twips: the page's outer size (the client area
// of 10950 x 14955 plus the window frame), the header box's height and the
// piece list column's width.
struct PrintFrame {
    BoxSize outer{11070, 15360};
    float headerHeight = 375;
    float listWidth = 1335;

    // Where the page shows things, in twips from the client area's top-left
    // corner: the client area itself, the header box and the list column.
    BoxSize client{10950, 14955};
    PointF headerAt{0, 600};
    float headerWidth = 10935;
    PointF listAt{9600, 1080};
    float listHeight = 13815;
};

// What goes into the header box and the list column of one page, and the
// caption above the header (see PageCaption).
struct PrintPageTexts {
    std::string header;
    std::string pieceList;
    std::vector<std::string> caption;
};

// Nothing when the layout can be printed; otherwise why not (nothing
// processed yet, a master plate size of 0 or less).
std::optional<UserMessage> CheckPrintable(const Layout& layout);

// The list column's text for one master plate of the layout: one
// line per piece, "row - X size Y size" in sign-padded form, rows counted over
// the whole layout, CR LF between lines and none after the last.
std::string PieceList(const PieceTable& pieces, const SheetRows& sheet);

// The same for a layout: with part names, each line ends with its piece's
// name, so that the numbers drawn in the rectangles say which part is which;
// with finished sizes, with its size after banding.
std::string PieceList(const Layout& layout, const SheetRows& sheet);

// Composes the page of master plate `sheet` (1 ... SheetCount): the outline and
// the pieces drawn to a whole-number scale; returns the header (the layout
// file's path), the piece list and the caption of that master plate alone. The page starts with
// clear(). A master plate the layout does not hold, or a layout CheckPrintable refuses, leaves the
// page empty and the list empty. Resetting the progress bar after the last page is the caller's
// part.
PrintPageTexts ComposePrintPage(const Layout& layout, int sheet, const std::string& dataFilePath,
                                DrawingSurface& surface, const PrintFrame& frame = {});

} // namespace korvan
