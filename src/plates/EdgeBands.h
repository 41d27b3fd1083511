#pragma once

#include <string>
#include <vector>

namespace korvan {

// The bands on a part's four edges, by band name; empty: that edge has none.
// The length edges run along the part's length, the width edges along its
// width. Standing with its length down (along Y), a part has L1 on its left,
// L2 on its right, W1 at its top and W2 at its bottom.
struct PartEdges {
    std::string length1;
    std::string length2;
    std::string width1;
    std::string width2;

    bool any() const {
        return !length1.empty() || !length2.empty() || !width1.empty() || !width2.empty();
    }

    bool operator==(const PartEdges&) const = default;
};

// The name a mark in an edge column (x, yes, ✓) stands for: the job's default
// band, which is the first band of its band list, or a band of this name when
// the job has no list.
inline constexpr const char* DefaultBandName = "default";

// A roll of edge band: its thickness and the length added to each banded
// edge (mm), and its price per metre.
struct EdgeBand {
    std::string name;
    double thickness = 0;
    double overlength = 0;
    double costPerMetre = 0;

    bool operator==(const EdgeBand&) const = default;
};

// A part's length (Y) and width (X) in whole mm.
struct PartSize {
    int length = 0;
    int width = 0;

    bool operator==(const PartSize&) const = default;
};

// The edge banding of the rows of a plate list: the job's bands, each row's
// banded edges and its sizes as the parts list gives them. With finished sizes
// those are the sizes after banding, and the plate list holds the sizes to
// cut (CutSizeOf); otherwise both are the same.
struct PartBanding {
    std::vector<EdgeBand> bands;
    std::vector<PartEdges> edges; // by plate row; empty: no edge banding at all
    std::vector<PartSize> sizes;  // by plate row, as the list gives them
    bool finishedSizes = false;

    bool empty() const { return edges.empty(); }
    // No edges for a row beyond the list.
    const PartEdges& edgesOf(int row) const;
    // The band of that name; nothing for an empty or unknown name.
    const EdgeBand* band(const std::string& name) const;
    // The size to cut of a row: its listed size, less the bands' thickness
    // when the sizes are finished sizes.
    PartSize cutSize(int row) const;

    bool operator==(const PartBanding&) const = default;
};

// The size to cut so that the part, banded, is at least `finished`: each
// banded edge takes its band's thickness off; the length bands (L1, L2) off
// the width and the width bands (W1, W2) off the length. The plate list
// holds whole mm, so a thickness with a fraction rounds the cut size up:
// 600 mm with two 0.4 mm bands is cut at 600 and finishes at 600.8, never
// under what was asked. A size the bands take away entirely is 0.
PartSize CutSizeOf(PartSize finished, const PartEdges& edges, const std::vector<EdgeBand>& bands);

} // namespace korvan
