#pragma once

#include "engine/Layout.h"

#include <optional>
#include <string>
#include <vector>

namespace korvan {

// Which edges of a piece carry edge banding, as its outline on the label
// shows them: the length runs down, the width across.
struct EdgeBanding {
    bool top = false;
    bool right = false;
    bool bottom = false;
    bool left = false;
};

// What the label stuck on one piece says: the part's name and sizes, the
// material of its master plate and the part's edge banding when the layout
// has them; without, a label says nothing of them.
struct PieceLabel {
    std::string part;                   // the part's name; empty for a part without one
    double length = 0;                  // the finished size: along the master plate's height
    double width = 0;                   // and across it
    double cutLength = 0;               // the size to cut, when finished sizes make it smaller;
    double cutWidth = 0;                // 0: the finished size is cut
    std::string edges;                  // the banded edges: "L1 Oak, W1 White"; empty: none
    std::string material;               // empty: not known
    std::optional<EdgeBanding> banding; // nothing: not known
    int sheet = 1;                      // the master plate, from 1
    int piece = 0;                      // the piece number ("#12" on the drawings)
    std::string job;                    // the layout file's name: "Data"

    // The label's lines, first the name (or "#12" without one): "Side panel",
    // "720 x 560 mm" (with ", cut 720 x 556" when that differs), the material
    // when known, "Master plate 3, #12", "Data".
    std::vector<std::string> lines() const;
    // What the QR code holds: the part and where it is cut from, one item a
    // line ("part: Side panel", "master plate: 3", "piece: 12", ...).
    std::string code() const;
};

// One label per piece, in the order of the master plates and, on each, in
// the order the cut list frees the pieces (table order where the pieces
// cannot be taken apart by edge-to-edge cuts).
std::vector<PieceLabel> PieceLabels(const Layout& layout, const std::string& job);

} // namespace korvan
