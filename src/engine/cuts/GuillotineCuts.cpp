#include "GuillotineCuts.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace korvan {

namespace {

// Parts and positions are kept to a hundredth of a millimetre at the finest,
// so a micrometre is far below any real difference.
constexpr double Tolerance = 1e-6;

bool Same(double a, double b) {
    return std::abs(a - b) < Tolerance;
}

bool SameRect(const Rect& a, const Rect& b) {
    return Same(a.x, b.x) && Same(a.y, b.y) && Same(a.xSize, b.xSize) && Same(a.ySize, b.ySize);
}

double Start(const Rect& a, CutDirection d) {
    return d == CutDirection::Horizontal ? a.y : a.x;
}

double Extent(const Rect& a, CutDirection d) {
    return d == CutDirection::Horizontal ? a.ySize : a.xSize;
}

double End(const Rect& a, CutDirection d) {
    return Start(a, d) + Extent(a, d);
}

CutDirection Other(CutDirection d) {
    return d == CutDirection::Horizontal ? CutDirection::Vertical : CutDirection::Horizontal;
}

// The part of `a` from `from` to `to` along the axis that d cuts, clipped to
// `a` (a blade that runs past an edge leaves nothing there).
Rect Slice(const Rect& a, CutDirection d, double from, double to) {
    from = std::clamp(from, Start(a, d), End(a, d));
    to = std::clamp(to, from, End(a, d));
    Rect slice = a;
    if (d == CutDirection::Horizontal) {
        slice.y = from;
        slice.ySize = to - from;
    } else {
        slice.x = from;
        slice.xSize = to - from;
    }
    return slice;
}

bool IsEmpty(const Rect& a) {
    return a.xSize <= Tolerance || a.ySize <= Tolerance;
}

// What the blade takes and where a cut may go: the saw's blade takes its own
// thickness on every cut, a fraction and all, never more and never less, so a
// cut fits only in a gap at least that wide. A wider gap leaves a strip of
// waste beside the blade: with a master plate size or places that whole-mm
// rounding left off the blade's grid, that strip may be thinner than a
// millimetre, and the blade trims it off on its own cut.
class Blade {
public:
    explicit Blade(double kerf) : kerf_(std::max(0.0, kerf)) {}

    double kerf() const { return kerf_; }

    // True when a cut fits in `gap` without taking anything off a piece.
    bool fitsIn(double gap) const { return gap > kerf_ - Tolerance; }

private:
    double kerf_;
};

// Pieces whose spans along the axis overlap or lie closer than a cut, so that
// no cut of direction d runs between them; a cut fits between two
// neighbouring bands.
struct Band {
    double start = 0;
    double end = 0;
    std::vector<PlacedArea> pieces;
};

std::vector<Band> Bands(std::vector<PlacedArea> pieces, CutDirection d, const Blade& blade) {
    std::sort(pieces.begin(), pieces.end(), [d](const PlacedArea& a, const PlacedArea& b) {
        return Start(a.area, d) < Start(b.area, d);
    });
    std::vector<Band> bands;
    for (const PlacedArea& piece : pieces) {
        if (bands.empty() || blade.fitsIn(Start(piece.area, d) - bands.back().end))
            bands.push_back({Start(piece.area, d), End(piece.area, d), {}});
        bands.back().end = std::max(bands.back().end, End(piece.area, d));
        bands.back().pieces.push_back(piece);
    }
    return bands;
}

// The directions in which a part's pieces can be cut across, each with its
// bands.
struct Way {
    CutDirection direction = CutDirection::Horizontal;
    std::vector<Band> bands;
};

// The stage of a part's cuts: cuts in `direction` (the direction of the cut
// that made the part) are of `stage`, cuts across them one stage later. The
// master plate's stage-1 direction is not known before its first cut
// (stage 0).
struct StageBase {
    CutDirection direction = CutDirection::Horizontal;
    int stage = 0;

    int of(CutDirection d) const {
        if (stage == 0)
            return 1;
        return d == direction ? stage : stage + 1;
    }
};

// Evaluating both directions at every part doubles the work at each level;
// past this many parts the rest are judged in the usual direction only.
constexpr long MaxOffcutParts = 100'000;

class CutFinder {
public:
    CutFinder(double kerf, bool staged) : blade_(kerf), staged_(staged) {}

    // Takes `part` apart; false when its pieces cannot be separated. On the
    // way to the largest offcut (`towardsOffcut`), each part is cut in the
    // direction that frees it whole, unless the cuts keep to stages.
    bool split(const Rect& part, const std::vector<PlacedArea>& pieces, CutDirection preferred,
               int level, bool towardsOffcut, StageBase base) {
        if (pieces.empty()) {
            keepOffcut(part);
            return true;
        }
        if (pieces.size() == 1 && SameRect(pieces.front().area, part))
            return true;
        const std::vector<Way> ways = waysOf(part, pieces, preferred);
        if (ways.empty())
            return false;
        std::size_t pick = 0;
        if (!staged_ && towardsOffcut && ways.size() == 2 &&
            AreaOf(offcutVia(part, ways[1], level)) > AreaOf(offcutVia(part, ways[0], level)))
            pick = 1;
        // The stage of the cut that made the part; 0 for the master plate.
        const int madeIn = level == 1 ? 0 : base.stage;
        if (base.stage == 0)
            base = {ways[pick].direction, 1};
        const std::size_t before = cuts_.size();
        if (!cutAcross(part, ways[pick], level, towardsOffcut, base))
            return false;
        if (pieces.size() == 1)
            markTrimming(before, madeIn);
        return true;
    }

    // The largest rectangle that cuts of the cut finder can free from the
    // waste of `part`, choosing the direction of each part's cuts; empty when
    // there is none or the pieces cannot be separated.
    Rect largestOffcut(const Rect& part, const std::vector<PlacedArea>& pieces,
                       CutDirection preferred, int level) {
        if (pieces.empty())
            return part;
        if (pieces.size() == 1 && SameRect(pieces.front().area, part))
            return {};
        const std::vector<Way> ways = waysOf(part, pieces, preferred);
        const std::size_t tried = ++offcutParts_ > MaxOffcutParts ? 1 : ways.size();
        Rect best{};
        for (std::size_t k = 0; k < std::min(tried, ways.size()); ++k) {
            const Rect offcut = offcutVia(part, ways[k], level);
            if (AreaOf(offcut) > AreaOf(best))
                best = offcut;
        }
        return best;
    }

    SheetCuts result() { return {std::move(cuts_), std::move(offcuts_), 0}; }

private:
    // The preferred direction first, as a panel saw turns each strip from
    // level to level; the other when it has cuts too.
    std::vector<Way> waysOf(const Rect& part, const std::vector<PlacedArea>& pieces,
                            CutDirection preferred) const {
        std::vector<Way> ways;
        for (CutDirection d : {preferred, Other(preferred)}) {
            std::vector<Band> bands = Bands(pieces, d, blade_);
            if (bands.size() > 1 || bands.front().start > Start(part, d) + Tolerance ||
                bands.front().end < End(part, d) - Tolerance)
                ways.push_back({d, std::move(bands)});
        }
        return ways;
    }

    // The largest offcut when `part` is cut across as `way` says: one of the
    // waste parts of that stage or the largest within a band's part.
    Rect offcutVia(const Rect& part, const Way& way, int level) {
        const std::size_t cutsBefore = cuts_.size();
        const std::size_t offcutsBefore = offcuts_.size();
        const auto bandParts = stage(part, way, level, 0);
        Rect best{};
        for (std::size_t k = offcutsBefore; k < offcuts_.size(); ++k)
            if (AreaOf(offcuts_[k]) > AreaOf(best))
                best = offcuts_[k];
        cuts_.resize(cutsBefore);
        offcuts_.resize(offcutsBefore);
        for (const auto& [bandPart, band] : bandParts) {
            const Rect offcut =
                largestOffcut(bandPart, band->pieces, Other(way.direction), level + 1);
            if (AreaOf(offcut) > AreaOf(best))
                best = offcut;
        }
        return best;
    }

    // All cuts of the way's direction through `part` between and around the
    // bands, then the cuts within each band's part; towards the largest
    // offcut, only the part that holds it is cut towards it.
    bool cutAcross(const Rect& part, const Way& way, int level, bool towardsOffcut,
                   StageBase base) {
        const std::size_t offcutsBefore = offcuts_.size();
        const int stageNumber = base.of(way.direction);
        const auto bandParts = stage(part, way, level, stageNumber);
        std::size_t offcutPart = bandParts.size();
        if (towardsOffcut && !staged_) {
            double best = 0;
            for (std::size_t k = offcutsBefore; k < offcuts_.size(); ++k)
                best = std::max(best, AreaOf(offcuts_[k]));
            for (std::size_t k = 0; k < bandParts.size(); ++k) {
                const auto& [bandPart, band] = bandParts[k];
                const double area =
                    AreaOf(largestOffcut(bandPart, band->pieces, Other(way.direction), level + 1));
                if (area > best) {
                    best = area;
                    offcutPart = k;
                }
            }
        }
        for (std::size_t k = 0; k < bandParts.size(); ++k) {
            const auto& [bandPart, band] = bandParts[k];
            if (!split(bandPart, band->pieces, Other(way.direction), level + 1, k == offcutPart,
                       {way.direction, stageNumber}))
                return false;
        }
        return true;
    }

    // The cuts of one stage: all cuts of the way's direction through `part`
    // between and around the bands. Returns each band's part.
    std::vector<std::pair<Rect, const Band*>> stage(const Rect& part, const Way& way, int level,
                                                    int stageNumber) {
        const std::vector<Band>& bands = way.bands;
        const CutDirection d = way.direction;
        Rect rest = part;
        const std::size_t firstCut = cuts_.size();
        std::vector<std::pair<Rect, const Band*>> bandParts;
        for (std::size_t k = 0; k < bands.size(); ++k) {
            const Band& band = bands[k];
            if (band.start > Start(rest, d) + Tolerance)
                rest = cutWasteBefore(rest, d, band.start, level, stageNumber);
            if (band.end < End(rest, d) - Tolerance) {
                const bool last = k + 1 == bands.size();
                const double at = cutAfter(band, last ? End(rest, d) : bands[k + 1].start, last);
                bandParts.emplace_back(Slice(rest, d, Start(rest, d), at), &band);
                rest = cut(rest, d, at, blade_.kerf(), level, stageNumber, &band);
                if (last)
                    keepOffcut(rest);
            } else {
                bandParts.emplace_back(rest, &band);
                if (cuts_.size() > firstCut) // the stage's last cut frees it
                    markFreed(cuts_.back(), rest, band);
            }
        }
        return bandParts;
    }

    // Where the cut after `band` goes, `next` being where the next band (or
    // the part) begins. A strip of waste between the two that the blade could
    // not take off later from the next band's side stays with this band's
    // part, whose far edge the blade can trim; the cut then lies right before
    // the next band.
    // With stages the cut always lies right after the band, and the strip
    // goes with the next part, whose near edge the blade trims in the same
    // stage.
    double cutAfter(const Band& band, double next, bool last) const {
        if (last || staged_)
            return band.end;
        const double left = next - band.end - blade_.kerf();
        if (left > Tolerance && !blade_.fitsIn(left))
            return next - blade_.kerf();
        return band.end;
    }

    // Cuts the waste off before `at`; the blade lies right before it. A strip
    // thinner than the blade is trimmed with the blade running past the
    // part's near edge (a position below zero). Returns the part after it.
    Rect cutWasteBefore(const Rect& part, CutDirection d, double at, int level, int stageNumber) {
        return cut(part, d, at - blade_.kerf(), blade_.kerf(), level, stageNumber, nullptr);
    }

    // Cuts `part` at `at` (along the axis); the part before the cut holds
    // `band` (or is waste when there is none). Returns the part after it.
    Rect cut(const Rect& part, CutDirection d, double at, double thickness, int level,
             int stageNumber, const Band* band) {
        Cut made{level, d, part, at - Start(part, d), thickness, {}, stageNumber, false};
        const Rect before = Slice(part, d, Start(part, d), at);
        if (band != nullptr)
            markFreed(made, before, *band);
        else
            keepOffcut(before);
        cuts_.push_back(std::move(made));
        return Slice(part, d, at + thickness, End(part, d));
    }

    static void markFreed(Cut& cut, const Rect& part, const Band& band) {
        if (band.pieces.size() == 1 && SameRect(band.pieces.front().area, part))
            cut.pieces.push_back(band.pieces.front().row);
    }

    // The cuts from `first` on free a single piece in a part made in stage
    // `madeIn`: when the last stage among them comes after it and has one
    // cut, that cut only trims the piece.
    void markTrimming(std::size_t first, int madeIn) {
        int top = 0;
        int atTop = 0;
        for (std::size_t k = first; k < cuts_.size(); ++k) {
            cuts_[k].trimming = false;
            if (cuts_[k].stage > top) {
                top = cuts_[k].stage;
                atTop = 0;
            }
            atTop += cuts_[k].stage == top ? 1 : 0;
        }
        if (atTop == 1 && cuts_.back().stage == top && top > madeIn)
            cuts_.back().trimming = true;
    }

    void keepOffcut(const Rect& part) {
        if (!IsEmpty(part))
            offcuts_.push_back(part);
    }

    Blade blade_;
    bool staged_;
    std::vector<Cut> cuts_;
    std::vector<Rect> offcuts_;
    long offcutParts_ = 0; // parts judged for the largest offcut so far
};

int StagesUsed(const std::vector<Cut>& cuts) {
    int stages = 0;
    for (const Cut& cut : cuts)
        stages = std::max(stages, cut.stage - (cut.trimming ? 1 : 0));
    return stages;
}

std::optional<SheetCuts> FindCuts(const Rect& size, const std::vector<PlacedArea>& pieces,
                                  double kerf, bool staged, CutDirection first) {
    CutFinder finder(kerf, staged);
    const StageBase base = staged ? StageBase{first, 1} : StageBase{};
    if (!finder.split(size, pieces, first, 1, true, base))
        return std::nullopt;
    SheetCuts cuts = finder.result();
    cuts.stages = StagesUsed(cuts.cuts);
    return cuts;
}

} // namespace

double SheetCuts::length() const {
    double total = 0;
    for (const Cut& cut : cuts)
        total += cut.length();
    return total;
}

std::optional<SheetCuts> FindGuillotineCuts(Rect size, const std::vector<PlacedArea>& pieces,
                                            double kerf, const CutStyle& style) {
    // Whole-mm rounding of fractional settings may leave a piece a millimetre
    // past the edge; the part to cut then reaches as far.
    for (const PlacedArea& piece : pieces) {
        size.xSize = std::max(size.xSize, piece.area.right() - size.x);
        size.ySize = std::max(size.ySize, piece.area.bottom() - size.y);
    }
    if (!style.staged())
        return FindCuts(size, pieces, kerf, false, CutDirection::Horizontal);
    std::optional<SheetCuts> best;
    for (const CutDirection first : {CutDirection::Horizontal, CutDirection::Vertical}) {
        const FirstCut way =
            first == CutDirection::Horizontal ? FirstCut::AlongWidth : FirstCut::AlongHeight;
        if (style.firstCut != FirstCut::Any && style.firstCut != way)
            continue;
        auto cuts = FindCuts(size, pieces, kerf, true, first);
        if (cuts && (!best || cuts->stages < best->stages))
            best = std::move(cuts);
    }
    return best;
}

std::vector<PlacedArea> PlacedAreas(const Layout& layout, const SheetRows& sheet) {
    std::vector<PlacedArea> pieces;
    for (int row = sheet.firstRow; row < sheet.firstRow + sheet.pieceCount; ++row)
        pieces.push_back({row, layout.pieceRect(row)});
    return pieces;
}

std::optional<SheetCuts> FindGuillotineCuts(const Layout& layout, const SheetRows& sheet,
                                            double kerf) {
    return FindGuillotineCuts(layout.sheetArea(sheet), PlacedAreas(layout, sheet), kerf,
                              layout.cutStyle);
}

std::optional<Rect> LargestOffcut(const Layout& layout, const SheetRows& sheet, double kerf) {
    const auto cuts = FindGuillotineCuts(layout, sheet, kerf);
    if (!cuts || cuts->offcuts.empty())
        return std::nullopt;
    return *std::max_element(cuts->offcuts.begin(), cuts->offcuts.end(),
                             [](const Rect& a, const Rect& b) { return AreaOf(a) < AreaOf(b); });
}

std::optional<std::vector<Rect>> ReplayCuts(Rect size, const std::vector<Cut>& cuts, double kerf) {
    const double blade = std::max(0.0, kerf);
    std::vector<Rect> parts{size};
    for (const Cut& cut : cuts) {
        const auto part = std::find_if(parts.begin(), parts.end(),
                                       [&](const Rect& a) { return SameRect(a, cut.part); });
        const double extent = Extent(cut.part, cut.direction);
        if (part == parts.end() || std::abs(cut.thickness - blade) > Tolerance ||
            cut.position + blade < Tolerance || cut.position > extent - Tolerance)
            return std::nullopt;
        const double start = Start(cut.part, cut.direction);
        const Rect before = Slice(cut.part, cut.direction, start, start + cut.position);
        const Rect after =
            Slice(cut.part, cut.direction, start + cut.position + blade, start + extent);
        parts.erase(part);
        for (const Rect& a : {before, after})
            if (!IsEmpty(a))
                parts.push_back(a);
    }
    return parts;
}

} // namespace korvan
