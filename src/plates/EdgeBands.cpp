/*
 * Works out the size a part must be cut to so that it has its finished size once its edge bands
 * are on. A part's edges name their bands, the names are looked up in the band list, and the
 * thicknesses found are taken off the finished size.
 */
#include "EdgeBands.h"

#include <algorithm>
#include <cmath>

namespace korvan {

namespace {

double Thickness(const std::vector<EdgeBand>& bands, const std::string& name) {
    const auto band = std::find_if(bands.begin(), bands.end(),
                                   [&](const EdgeBand& each) { return each.name == name; });
    // An edge without a band, or with a name not in the list, takes nothing off.
    return band == bands.end() || name.empty() ? 0 : band->thickness;
}

// Rounded to the micrometre first, so that 600 - 0.3 - 0.7 is the 599 it
// means rather than a hair above it, which would round up to 600.
int CutOf(int finished, double taken) {
    const double micrometres = std::round((finished - taken) * 1000);
    // Rounds up to whole units, so 599.6 is cut as 600; bands thicker than the part give 0, not a
    // negative size.
    return std::max(0, static_cast<int>(std::ceil(micrometres / 1000)));
}

} // namespace

const PartEdges& PartBanding::edgesOf(int row) const {
    // Returned by reference for rows without edges, so it has to outlive the call.
    static const PartEdges None;
    const auto index = static_cast<std::size_t>(row);
    return row >= 0 && index < edges.size() ? edges[index] : None;
}

const EdgeBand* PartBanding::band(const std::string& name) const {
    if (name.empty())
        return nullptr;
    const auto found = std::find_if(bands.begin(), bands.end(),
                                    [&](const EdgeBand& each) { return each.name == name; });
    return found == bands.end() ? nullptr : &*found;
}

PartSize PartBanding::cutSize(int row) const {
    const auto index = static_cast<std::size_t>(row);
    if (row < 0 || index >= sizes.size())
        return {};
    return finishedSizes ? CutSizeOf(sizes[index], edgesOf(row), bands) : sizes[index];
}

PartSize CutSizeOf(PartSize finished, const PartEdges& edges, const std::vector<EdgeBand>& bands) {
    // Bands on the two width edges add to the length, and those on the length edges to the width:
    // 600 by 400 with a band of 2 on width1 alone is cut 598 by 400.
    const double acrossLength = Thickness(bands, edges.width1) + Thickness(bands, edges.width2);
    const double acrossWidth = Thickness(bands, edges.length1) + Thickness(bands, edges.length2);
    return {CutOf(finished.length, acrossLength), CutOf(finished.width, acrossWidth)};
}

} // namespace korvan
