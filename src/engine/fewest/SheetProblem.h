#pragma once

#include "Internal.h"
#include "engine/Layout.h"
#include "plates/PlateTable.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace korvan {

// The pieces and the master plate as the fewest-sheets search sees them.
//
// Every size is grown by the cutting thickness: a master plate of width W
// holds pieces side by side when their widths plus one cutting thickness
// between neighbours add up to at most W, which is the same as the grown
// widths adding up to at most W + kerf. The search then packs grown pieces
// edge to edge on the grown master plate, and the positions it finds are the
// real positions. Pieces of equal size are one type with a count.
struct PieceType {
    int width = 0;  // grown X size, as in the plate list
    int height = 0; // grown Y size, as in the plate list
    int count = 0;
};

struct SheetProblem {
    int sheetWidth = 0;  // grown master plate width (X)
    int sheetHeight = 0; // grown master plate height (Y)
    int kerf = 0;        // what every size was grown by
    bool rotatable = false;
    std::vector<PieceType> types;

    int pieceCount() const;
    std::int64_t pieceArea() const; // grown sizes
    std::int64_t sheetArea() const { return std::int64_t{sheetWidth} * sheetHeight; }
};

// The plate list's pieces, equal sizes merged, grown by the cutting thickness
// rounded up to whole millimetres, on the master plate with its sizes rounded
// down to whole millimetres (and grown too). The plate list must have passed
// the limits of PROCESS.
SheetProblem MakeSheetProblem(const PlateTable& plates, double masterHeight, double masterWidth,
                              double kerf, bool rotatable);

// A piece as placed on one sheet: its type, its top-left corner and whether it
// stands turned against the plate list.
struct PlacedPiece {
    int type = 0;
    int x = 0;
    int y = 0;
    bool turned = false;
};

// A free rectangle of a sheet, in grown sizes.
struct FreeRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// One filled sheet, pieces in the order they were placed: the first at (0, 0).
// `free` holds the free rectangles left when the fill ended (not necessarily
// all of the free space), where further pieces may still go.
struct SheetContent {
    std::vector<PlacedPiece> pieces;
    std::int64_t area = 0; // grown sizes
    std::vector<FreeRect> free;
};

// How many pieces of each type are still to be placed, indexed by type.
using PieceCounts = std::vector<int>;

// The master plate as the settings give it, fractions and all: what a layout
// found on the grown whole-millimetre sizes is recorded with.
struct MasterPlate {
    double height = 0;
    double width = 0;
    double kerf = 0;
    bool rotatable = false;
};

// The sheets as a layout: pieces in sheet order, each at its real size
// (turned where it was turned), on the master plate `m`.
std::unique_ptr<Layout> ToLayout(const SheetProblem& problem,
                                 const std::vector<SheetContent>& sheets, const MasterPlate& m);

} // namespace korvan
