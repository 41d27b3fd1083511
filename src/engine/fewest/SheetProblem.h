#pragma once

#include "Internal.h"
#include "engine/CutStyle.h"
#include "engine/Layout.h"
#include "engine/PlacementSettings.h"
#include "engine/Rect.h"
#include "plates/PartLabels.h"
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
// real positions. Pieces of equal size and part label are one type with a
// count.
//
// A trim shrinks the master plate by the trim at each edge (rounded up to
// whole mm); the search packs on what is left, and ToLayout moves the pieces
// back by the trim. The style's stages and first cut bind every sheet fill.
struct PieceType {
    int width = 0;  // grown X size, as in the plate list
    int height = 0; // grown Y size, as in the plate list
    int count = 0;
    int part = 0;       // the plate row of the first piece of the type
    bool fixed = false; // a part with grain: never turned
};

struct SheetProblem {
    int sheetWidth = 0;  // grown master plate width (X)
    int sheetHeight = 0; // grown master plate height (Y)
    int kerf = 0;        // what every size was grown by
    bool rotatable = false;
    bool labelled = false; // the plate list has names or grain: layouts record parts
    CutStyle style;        // the stage limit and first cut every fill keeps; the trim
    std::vector<PieceType> types;

    int pieceCount() const;
    std::int64_t pieceArea() const; // grown sizes
    std::int64_t sheetArea() const { return std::int64_t{sheetWidth} * sheetHeight; }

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

// The plate list's pieces, equal sizes merged, grown by the cutting thickness
// rounded up to whole millimetres, on the master plate with its sizes rounded
// down to whole millimetres (and grown too). Rows of different names or grain
// stay apart. The plate list must have passed the limits of PROCESS.
SheetProblem MakeSheetProblem(const PlateTable& plates, double masterHeight, double masterWidth,
                              double kerf, bool rotatable, const PartLabels& labels = {},
                              const CutStyle& style = {});

// The grown size of a master plate of width x height mm for `problem`: less
// the trim at each edge, plus the cutting thickness. At least 0.
int GrownSide(const SheetProblem& problem, int side);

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
// sizes.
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
// fractions and all (those the problem was made from).
std::unique_ptr<Layout> ToLayout(const SheetProblem& problem,
                                 const std::vector<SheetContent>& sheets,
                                 const PlacementSettings& settings);

} // namespace korvan
