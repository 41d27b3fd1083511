#pragma once

#include "engine/PieceTable.h"
#include "engine/ProgressSink.h"
#include "plates/PlateTable.h"

// The layout method written out step by step in its plainest form: the two
// orderings as repeated passes of adjacent exchanges over the remaining rows,
// the placement as a loop over its named steps. Slow (the orderings cost the
// square of the remaining pieces per attempt) and deliberately separate from
// the engine, so that comparing the two means something.
namespace korvan::literal {

int ExpandPlates(const PlateTable& plates, PieceTable& pieces);
int OrderByWidth(PieceTable& pieces, int i, double freeWidth);
void OrderByHeight(PieceTable& pieces, int i, double freeWidth, double freeHeight);
void TurnRemaining(PieceTable& pieces, int i);

struct Outcome {
    bool tooBig = false;
    int SheetCount = 0;
    int placed = 0;
    int deepestStack = 0; // the most free rectangles that waited at once
};

// What the placement does when nothing fits an empty master plate: try the
// turned pieces first, as it does now, or stop at once as too big, the
// earlier rule, under which every layout it completed must stay the same.
enum class EmptyPlateRule { TurnFirst, TooBigFirst };

// Expands the plates into `pieces` and places them.
Outcome Process(const PlateTable& plates, PieceTable& pieces, double MH, double MW, double kerf,
                bool rotatable, ProgressSink* progress = nullptr,
                EmptyPlateRule rule = EmptyPlateRule::TurnFirst);

} // namespace korvan::literal
