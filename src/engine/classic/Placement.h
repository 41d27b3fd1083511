#pragma once

#include "RegionStack.h"
#include "RemainingPieces.h"
#include "engine/PieceTable.h"
#include "engine/PlacementSettings.h"
#include "engine/ProgressSink.h"

// The placement fills each master plate from the top down in strips that span
// its width. A strip's first piece stands at the left edge and sets the
// strip's height; the part of the master plate below the strip waits on a
// stack until the strip is full. Every further piece of the strip goes into a
// free rectangle and leaves two: one to its right, as high as the rectangle it
// went into, which waits on the stack, and one below it, as wide as the piece,
// which is filled next. Each time the piece placed is the tallest remaining
// piece that fits the free rectangle, the widest of equally tall ones. The
// cutting thickness is left to the right of and below every piece, never
// along the master plate's edges.
//
// When nothing fits and plates may turn, all remaining pieces (but those of
// parts with grain) are turned and
// tried again; they stay turned until nothing fits once more, then turn back
// without a new try. A rectangle that nothing fits is given up for the next
// one on the stack; when nothing fits at the start of a strip, the next master
// plate is started. A piece that fits an empty master plate neither as it is
// nor, where it may turn, turned stops the placement.

namespace korvan {

enum class PlacementEnd {
    Complete, // every piece is placed
    TooBig,   // a piece does not fit an empty master plate
};

struct PlacementResult {
    PlacementEnd end = PlacementEnd::Complete;
    int SheetCount = 0;
    int placed = 0; // rows 0 .. placed - 1 hold placed pieces
};

// Everything the placement works in, allocated before it starts so that it
// allocates nothing while it places.
struct PlacementStorage {
    PieceTable pieces;
    PieceParts parts; // by piece row: its part, as ExpandParts leaves it and as placed
    RemainingPieces remaining;
    RegionStack regions;
};

// Places the pieces that storage.pieces holds from row 0 to the end of the list
// (as ExpandPlates leaves them, of the parts ExpandParts gives them; all of
// part 0 when left alone) on master plates, filling each from the top in
// strips, and writes each piece's position, size and part as placed into its
// row.
// Progress starts with Max = the number of pieces. The settings must be
// numbers, and stored values must fit 16 bits: master plate sizes with the kerf
// added at most 32767, kerf not negative; piece sizes at least 1 (Process
// refuses anything else).
PlacementResult PlacePieces(PlacementStorage& storage, const PlacementSettings& settings,
                            ProgressSink* progress = nullptr);

} // namespace korvan
