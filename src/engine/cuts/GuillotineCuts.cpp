#include "GuillotineCuts.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace korvan {

namespace {

// Parts and positions are whole mm apart from the cutting thickness, so a
// micrometre is far below any real difference.
constexpr double Tolerance = 1e-6;

bool Same(double a, double b) {
    return std::abs(a - b) < Tolerance;
}

bool SameArea(const Area& a, const Area& b) {
    return Same(a.x, b.x) && Same(a.y, b.y) && Same(a.width, b.width) && Same(a.height, b.height);
}

double Start(const Area& a, CutDirection d) {
    return d == CutDirection::Horizontal ? a.y : a.x;
}

double Extent(const Area& a, CutDirection d) {
    return d == CutDirection::Horizontal ? a.height : a.width;
}

double End(const Area& a, CutDirection d) {
    return Start(a, d) + Extent(a, d);
}

CutDirection Other(CutDirection d) {
    return d == CutDirection::Horizontal ? CutDirection::Vertical : CutDirection::Horizontal;
}

// The part of `a` from `from` to `to` along the axis that d cuts.
Area Slice(const Area& a, CutDirection d, double from, double to) {
    Area slice = a;
    if (d == CutDirection::Horizontal) {
        slice.y = from;
        slice.height = to - from;
    } else {
        slice.x = from;
        slice.width = to - from;
    }
    return slice;
}

// Pieces whose spans along the axis overlap, so that no cut of direction d
// runs between them; a cut fits between two neighbouring bands.
struct Band {
    double start = 0;
    double end = 0;
    std::vector<PlacedArea> pieces;
};

std::vector<Band> Bands(std::vector<PlacedArea> pieces, CutDirection d) {
    std::sort(pieces.begin(), pieces.end(), [d](const PlacedArea& a, const PlacedArea& b) {
        return Start(a.area, d) < Start(b.area, d);
    });
    std::vector<Band> bands;
    for (const PlacedArea& piece : pieces) {
        if (bands.empty() || Start(piece.area, d) > bands.back().end - Tolerance)
            bands.push_back({Start(piece.area, d), End(piece.area, d), {}});
        bands.back().end = std::max(bands.back().end, End(piece.area, d));
        bands.back().pieces.push_back(piece);
    }
    return bands;
}

class CutFinder {
public:
    explicit CutFinder(double kerf) : kerf_(std::max(0.0, kerf)) {}

    // Takes `part` apart; false when its pieces cannot be separated.
    bool split(const Area& part, const std::vector<PlacedArea>& pieces, CutDirection preferred,
               int level) {
        if (pieces.empty()) {
            keepOffcut(part);
            return true;
        }
        if (pieces.size() == 1 && SameArea(pieces.front().area, part))
            return true;
        // Alternate the direction from level to level, as a panel saw turns
        // each strip; the other direction only when the first has no cut.
        for (CutDirection d : {preferred, Other(preferred)}) {
            std::vector<Band> bands = Bands(pieces, d);
            if (bands.size() > 1 || bands.front().start > Start(part, d) + Tolerance ||
                bands.front().end < End(part, d) - Tolerance)
                return cutAcross(part, bands, d, level);
        }
        return false;
    }

    SheetCuts result() { return {std::move(cuts_), std::move(offcuts_)}; }

private:
    // All cuts of direction d through `part` between and around the bands,
    // then the cuts within each band's part.
    bool cutAcross(const Area& part, const std::vector<Band>& bands, CutDirection d, int level) {
        Area rest = part;
        const std::size_t firstCut = cuts_.size();
        std::vector<std::pair<Area, const Band*>> bandParts;
        for (std::size_t k = 0; k < bands.size(); ++k) {
            const Band& band = bands[k];
            if (band.start > Start(rest, d) + Tolerance) { // waste before the band
                const double thickness = thicknessIn(band.start - Start(rest, d));
                rest = cut(rest, d, band.start - thickness, thickness, level, nullptr);
            }
            if (band.end < End(rest, d) - Tolerance) {
                const double next = k + 1 < bands.size() ? bands[k + 1].start : End(rest, d);
                const double thickness = thicknessIn(next - band.end);
                const Area before = Slice(rest, d, Start(rest, d), band.end);
                rest = cut(rest, d, band.end, thickness, level, &band);
                bandParts.emplace_back(before, &band);
                if (k + 1 == bands.size())
                    keepOffcut(rest);
            } else {
                bandParts.emplace_back(rest, &band);
                if (cuts_.size() > firstCut) // the stage's last cut frees it
                    markFreed(cuts_.back(), rest, band);
            }
        }
        for (const auto& [bandPart, band] : bandParts)
            if (!split(bandPart, band->pieces, Other(d), level + 1))
                return false;
        return true;
    }

    // Cuts `part` at `at` (along the axis); the part before the cut holds
    // `band` (or is waste when there is none). Returns the part after it.
    Area cut(const Area& part, CutDirection d, double at, double thickness, int level,
             const Band* band) {
        Cut made{level, d, part, at - Start(part, d), thickness, {}};
        const Area before = Slice(part, d, Start(part, d), at);
        if (band != nullptr)
            markFreed(made, before, *band);
        else
            keepOffcut(before);
        cuts_.push_back(std::move(made));
        return Slice(part, d, at + thickness, End(part, d));
    }

    // The blade takes the cutting thickness, or all of a gap that whole-mm
    // rounding made narrower or up to a millimetre wider, so that no sliver
    // thinner than a millimetre is left between two cuts.
    double thicknessIn(double gap) const { return gap < kerf_ + 1 - Tolerance ? gap : kerf_; }

    static void markFreed(Cut& cut, const Area& part, const Band& band) {
        if (band.pieces.size() == 1 && SameArea(band.pieces.front().area, part))
            cut.pieces.push_back(band.pieces.front().row);
    }

    void keepOffcut(const Area& part) {
        if (part.width > Tolerance && part.height > Tolerance)
            offcuts_.push_back(part);
    }

    double kerf_;
    std::vector<Cut> cuts_;
    std::vector<Area> offcuts_;
};

} // namespace

std::optional<SheetCuts> FindGuillotineCuts(Area size, const std::vector<PlacedArea>& pieces,
                                            double kerf) {
    // Whole-mm rounding of fractional settings may leave a piece a millimetre
    // past the edge; the part to cut then reaches as far.
    for (const PlacedArea& piece : pieces) {
        size.width = std::max(size.width, piece.area.x + piece.area.width - size.x);
        size.height = std::max(size.height, piece.area.y + piece.area.height - size.y);
    }
    CutFinder finder(kerf);
    if (!finder.split(size, pieces, CutDirection::Horizontal, 1))
        return std::nullopt;
    return finder.result();
}

std::vector<PlacedArea> PlacedAreas(const Layout& layout, const SheetRows& sheet) {
    const PieceTable& t = layout.pieces;
    std::vector<PlacedArea> pieces;
    for (int row = sheet.firstRow; row < sheet.firstRow + sheet.pieceCount; ++row)
        pieces.push_back(
            {row,
             {double(t.at(row, PieceTable::XPosition)), double(t.at(row, PieceTable::YPosition)),
              double(t.at(row, PieceTable::XSize)), double(t.at(row, PieceTable::YSize))}});
    return pieces;
}

std::optional<SheetCuts> FindGuillotineCuts(const Layout& layout, const SheetRows& sheet,
                                            double kerf) {
    return FindGuillotineCuts({0, 0, layout.masterWidth, layout.masterHeight},
                              PlacedAreas(layout, sheet), kerf);
}

std::optional<std::vector<Area>> ReplayCuts(Area size, const std::vector<Cut>& cuts) {
    std::vector<Area> parts{size};
    for (const Cut& cut : cuts) {
        const auto part = std::find_if(parts.begin(), parts.end(),
                                       [&](const Area& a) { return SameArea(a, cut.part); });
        const double extent = Extent(cut.part, cut.direction);
        if (part == parts.end() || cut.position < -Tolerance || cut.thickness < 0 ||
            cut.position + cut.thickness > extent + Tolerance)
            return std::nullopt;
        const double start = Start(cut.part, cut.direction);
        const Area before = Slice(cut.part, cut.direction, start, start + cut.position);
        const Area after =
            Slice(cut.part, cut.direction, start + cut.position + cut.thickness, start + extent);
        parts.erase(part);
        for (const Area& a : {before, after})
            if (a.width > Tolerance && a.height > Tolerance)
                parts.push_back(a);
    }
    return parts;
}

} // namespace korvan
