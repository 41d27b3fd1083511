#pragma once

#include "Internal.h"
#include "engine/CutStyle.h"
#include "engine/Layout.h"
#include "engine/PlacementSettings.h"
#include "engine/Rect.h"
#include "plates/PartLabels.h"
#include "plates/PlateTable.h"
#include "shared/UserMessage.h"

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
// real positions. Pieces of equal size and part label are one type with a
// count.
//
// Sizes are counted in grid units, `grid` to the millimetre: the saw's
// blade as it is, so that a plan with a 4.4 mm blade leaves 4.4 mm between
// neighbours and the saw cuts every piece at its size. The grid is whole mm
// for a whole-mm blade, tenths or hundredths of a mm for a blade with such a
// fraction (BladeGrid); pieces are whole mm, the trim is rounded up to whole
// mm and the master plate down to the grid, which loses nothing: every place
// is a sum of whole pieces and blades.
//
// A trim shrinks the master plate by the trim at each edge; the search packs
// on what is left, and ToLayout moves the pieces back by the trim. The
// style's stages and first cut bind every sheet fill.
struct PieceType {
    int width = 0;  // grown X size, as in the plate list, in grid units
    int height = 0; // grown Y size, as in the plate list, in grid units
    int count = 0;
    int part = 0;       // the plate row of the first piece of the type
    bool fixed = false; // a part with grain: never turned
};

struct SheetProblem {
    int grid = 1;        // grid units to the millimetre: 1, 10 or 100
    int sheetWidth = 0;  // grown master plate width (X), in grid units
    int sheetHeight = 0; // grown master plate height (Y), in grid units
    int kerf = 0;        // what every size was grown by, in grid units
    bool rotatable = false;
    bool labelled = false; // the plate list has names or grain: layouts record parts
    CutStyle style;        // the stage limit and first cut every fill keeps; the trim
    std::vector<PieceType> types;

    int pieceCount() const;
    std::int64_t pieceArea() const; // grown sizes
    std::int64_t sheetArea() const { return std::int64_t{sheetWidth} * sheetHeight; }
    // A grown piece size back in whole mm, as in the plate list.
    int plateSize(int grown) const { return (grown - kerf) / grid; }

    // Whether a piece of `type` may lie turned: turning is allowed and its
    // part has no grain.
    bool mayTurn(const PieceType& type) const { return rotatable && !type.fixed; }
    // Whether it fits an empty sheet as the plate list gives it, or turned.
    bool fitsUpright(const PieceType& type) const {
        return type.width <= sheetWidth && type.height <= sheetHeight;
    }
    bool fitsTurned(const PieceType& type) const {
        return mayTurn(type) && type.height <= sheetWidth && type.width <= sheetHeight;
    }
    // The one test of a piece too big for the sheet: it fits in no way it
    // may lie.
    bool fits(const PieceType& type) const { return fitsUpright(type) || fitsTurned(type); }
};

// The grid units to the millimetre that hold the cutting thickness `kerf`
// exactly: 1 for whole mm, 10 for tenths, 100 for hundredths; 0 for a finer
// fraction (3.175), which no saw is set to and ProcessFewestSheets and
// PlanOnStock refuse (BladeTooFine).
int BladeGrid(double kerf);

// What the refusal of such a blade says.
UserMessage BladeTooFine(double kerf);

// The plate list's pieces, equal sizes merged, grown by the cutting thickness,
// on the master plate with its sizes rounded down to the grid (and grown
// too), all on the blade's grid (BladeGrid; a finer blade is taken rounded up
// to the hundredth, never thinner than it is). Rows of different names or
// grain stay apart. The plate list must have passed the limits of PROCESS.
SheetProblem MakeSheetProblem(const PlateTable& plates, double masterHeight, double masterWidth,
                              double kerf, bool rotatable, const PartLabels& labels = {},
                              const CutStyle& style = {});

// The grown size, in grid units, of a master plate side of `side` mm for
// `problem`: rounded down to the grid, less the trim at each edge, plus the
// cutting thickness. At least 0.
int GrownSide(const SheetProblem& problem, double side);

// A piece as placed on one sheet: its type, its top-left corner and whether it
// stands turned against the plate list.
struct PlacedPiece {
    int type = 0;
    int x = 0;
    int y = 0;
    bool turned = false;
};

// One filled sheet, pieces in the order they were placed: the first at (0, 0).
// `free` holds the free rectangles left when the fill ended (not necessarily
// all of the free space), where further pieces may still go; all in grown
// sizes and grid units.
struct SheetContent {
    std::vector<PlacedPiece> pieces;
    std::int64_t coveredArea = 0; // the pieces' grown areas added up
    std::vector<GridRect> free;
    std::vector<int> freeStages;       // the stage of each free rectangle (GuillotineSheet)
    FirstCut firstCut = FirstCut::Any; // the direction the sheet's first cuts took
};

// How many pieces of each type are still to be placed, indexed by type.
using PieceCounts = std::vector<int>;

// Every piece of the problem: each type's count.
PieceCounts AllPieces(const SheetProblem& problem);

// The sheets as a layout: pieces in sheet order, each at its real size
// (turned where it was turned) and part, recorded with the settings as read,
// fractions and all (those the problem was made from). On a grid finer than
// whole mm the layout keeps the exact places (Layout::exactPlaces) and the
// piece table the nearest whole mm.
std::unique_ptr<Layout> ToLayout(const SheetProblem& problem,
                                 const std::vector<SheetContent>& sheets,
                                 const PlacementSettings& settings);

} // namespace korvan
