#pragma once

#include "PieceTable.h"
#include "ProgressSink.h"
#include "RegionStack.h"
#include "RemainingPieces.h"

namespace korvan {

// The master plate and the saw as the placement reads them: the numbers at the
// start of the settings texts, and whether plates may be rotated.
struct PlacementSettings {
    double masterHeight = 0; // along Y
    double masterWidth = 0;  // along X
    double kerf = 0;
    bool rotatable = false;
};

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
    RemainingPieces remaining;
    RegionStack regions;
};

// Places the pieces that storage.pieces holds from row 0 to the end of the list
// (as ExpandPlates leaves them) on master plates, filling each from the top in
// strips, and writes each piece's position and size as placed into its row.
// Progress starts with Max = the number of pieces. The settings must be
// numbers, and stored values must fit 16 bits: master plate sizes with the kerf
// added at most 32767, kerf not negative; piece sizes at least 1 (Process
// refuses anything else).
PlacementResult PlacePieces(PlacementStorage& storage, const PlacementSettings& settings,
                            ProgressSink* progress = nullptr);

} // namespace korvan
