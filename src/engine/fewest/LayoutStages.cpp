#include "LayoutCheck.h"

#include <algorithm>

namespace korvan {

namespace {

// Sheet sizes and places may have fractions (of a hundredth of a mm at the
// finest); a micrometre is far below any real difference.
constexpr double Tolerance = 1e-6;

// A part still to cut: pieces [first, last) of the list lie in it, and its
// cuts are stage `stage`, vertical or not. `skipped`: the stage before had
// nothing to cut in it either way it could.
struct StagePart {
    Rect area;
    std::size_t first = 0;
    std::size_t last = 0;
    bool vertical = false;
    int stage = 1;
    bool skipped = false;
};

double Start(const Rect& r, bool vertical) {
    return vertical ? r.x : r.y;
}

double End(const Rect& r, bool vertical) {
    return vertical ? r.right() : r.bottom();
}

// The part cut down to [from, to] along the axis the cuts cross.
Rect Slice(Rect r, bool vertical, double from, double to) {
    (vertical ? r.x : r.y) = from;
    (vertical ? r.xSize : r.ySize) = to - from;
    return r;
}

// How many cuts of one direction free a piece from the waste on its two sides.
int WasteCuts(const Rect& part, const Rect& piece, bool vertical) {
    return (Start(piece, vertical) > Start(part, vertical) + Tolerance ? 1 : 0) +
           (End(piece, vertical) < End(part, vertical) - Tolerance ? 1 : 0);
}

// The stages a single piece needs in its part: this part's cuts, then the
// other way in the next stage; a last stage of one cut only trims.
int SinglePieceStages(const StagePart& part, const Rect& piece) {
    const int along = WasteCuts(part.area, piece, part.vertical);
    const int across = WasteCuts(part.area, piece, !part.vertical);
    int last = part.stage - 1;
    int cutsInLast = 0;
    if (across > 0) {
        last = part.stage + 1;
        cutsInLast = across;
    } else if (along > 0) {
        last = part.stage;
        cutsInLast = along;
    }
    return cutsInLast == 1 ? last - 1 : last;
}

} // namespace

std::optional<int> CutStagesNeeded(std::vector<Rect> pieces, const Rect& sheet, bool verticalFirst,
                                   double kerf) {
    int most = 0;
    std::vector<StagePart> parts{{sheet, 0, pieces.size(), verticalFirst, 1, false}};
    while (!parts.empty()) {
        const StagePart part = parts.back();
        parts.pop_back();
        if (part.last - part.first == 1)
            most = std::max(most, SinglePieceStages(part, pieces[part.first]));
        if (part.last - part.first <= 1)
            continue;
        const bool v = part.vertical;
        const auto first = pieces.begin() + static_cast<std::ptrdiff_t>(part.first);
        const auto last = pieces.begin() + static_cast<std::ptrdiff_t>(part.last);
        std::sort(first, last,
                  [v](const Rect& a, const Rect& b) { return Start(a, v) < Start(b, v); });
        // Each band as tight as its pieces: what lies around them is cut off
        // in this stage.
        std::vector<StagePart> bands;
        double reach = End(pieces[part.first], v);
        std::size_t bandStart = part.first;
        for (std::size_t k = part.first + 1; k <= part.last; ++k) {
            if (k < part.last && Start(pieces[k], v) < reach + kerf - Tolerance) {
                reach = std::max(reach, End(pieces[k], v));
                continue;
            }
            const Rect area = Slice(part.area, v, Start(pieces[bandStart], v), reach);
            bands.push_back({area, bandStart, k, !v, part.stage + 1, false});
            if (k < part.last) {
                bandStart = k;
                reach = End(pieces[k], v);
            }
        }
        const bool cuts = bands.size() > 1 ||
                          Start(bands.front().area, v) > Start(part.area, v) + Tolerance ||
                          End(bands.front().area, v) < End(part.area, v) - Tolerance;
        if (!cuts) {
            // Nothing to cut this way: the next stage cuts the other way, and
            // a part that cannot be cut either way is no guillotine pattern.
            if (part.skipped)
                return std::nullopt;
            parts.push_back({part.area, part.first, part.last, !v, part.stage + 1, true});
            continue;
        }
        most = std::max(most, part.stage);
        parts.insert(parts.end(), bands.begin(), bands.end());
    }
    return most;
}

} // namespace korvan
