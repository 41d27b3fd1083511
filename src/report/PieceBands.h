#pragma once

#include "engine/Layout.h"

#include <optional>
#include <string>

namespace korvan {

// The edge banding of one placed piece, as it lies on its master plate: the
// band on each of its sides (empty: none) and its sizes, to cut and finished.
// A piece lies with its part's length along Y unless it was turned; turned,
// its L1 edge is at the top, W1 on the right, L2 at the bottom and W2 on the
// left.
struct PieceBands {
    PartEdges edges; // the part's edges
    std::string top, right, bottom, left;
    bool turned = false;
    PartSize cut;      // the size to cut, as the plate list holds it
    PartSize finished; // the size after banding: the part's size as listed
};

// Of the piece in this row; nothing when the layout has no edge banding or
// the piece is of no part.
std::optional<PieceBands> PieceBandsOf(const Layout& layout, int row);

// "L1 Oak, L2 Oak, W1 White": the banded edges of a part; empty for none.
std::string EdgesText(const PartEdges& edges);

// Whether the layout's parts were given at finished sizes, which the reports
// then give beside the sizes to cut.
bool HasFinishedSizes(const Layout& layout);

} // namespace korvan
