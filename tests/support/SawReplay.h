#pragma once

#include "engine/cuts/GuillotineCuts.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace korvan::test {

// The cut list replayed as the operator at the saw replays it, written apart
// from the cut finder's own replay: the blade is the saw's, of the cutting
// thickness `kerf`, on every cut; each cut goes through the part in hand that
// the list names (the size and place it states must be those of a part there
// is, to within `Slack`), measured from that part's top or left edge to the
// blade. Then every piece must come out at its place and size and the parts
// left over must be the offcuts the list names, all to within `Slack`.
class SawReplay {
public:
    static constexpr double Slack = 0.05; // mm

    SawReplay(const Layout& layout, double kerf) : layout_(layout), kerf_(kerf) {}

    // What is wrong with the cut list of master plate `sheet` (from 1), or
    // nothing. A master plate without a cut list is a fault here.
    std::optional<std::string> check(const SheetRows& rows, int sheet) const {
        const std::string where = "master plate " + std::to_string(sheet) + ": ";
        const auto cuts = FindGuillotineCuts(layout_, rows, kerf_);
        if (!cuts)
            return where + "no cut list";
        std::vector<Rect> parts{layout_.sheetArea(sheet - 1)};
        int number = 0;
        for (const Cut& cut : cuts->cuts) {
            ++number;
            if (auto fault = make(cut, parts))
                return where + "cut " + std::to_string(number) + ": " + *fault;
        }
        for (const PlacedArea& piece : PlacedAreas(layout_, rows))
            if (!take(parts, piece.area))
                return where + "piece " + std::to_string(piece.row) + " (" + Text(piece.area) +
                       ") is not cut out at its place and size";
        for (const Rect& offcut : cuts->offcuts)
            if (!take(parts, offcut))
                return where + "the offcut " + Text(offcut) + " is not left over";
        std::erase_if(parts, [](const Rect& r) { return r.xSize < Slack || r.ySize < Slack; });
        if (!parts.empty())
            return where + "a part " + Text(parts.front()) + " is left over that the list omits";
        return std::nullopt;
    }

    // The same for every master plate of the layout.
    std::optional<std::string> checkAll() const {
        int sheet = 0;
        for (const SheetRows& rows : layout_.sheets())
            if (auto fault = check(rows, ++sheet))
                return fault;
        return std::nullopt;
    }

private:
    static bool Near(double a, double b) { return std::abs(a - b) <= Slack; }
    static bool Near(const Rect& a, const Rect& b) {
        return Near(a.x, b.x) && Near(a.y, b.y) && Near(a.xSize, b.xSize) && Near(a.ySize, b.ySize);
    }
    static std::string Text(const Rect& r) {
        char text[96];
        std::snprintf(text, sizeof text, "%g x %g at (%g, %g)", r.xSize, r.ySize, r.x, r.y);
        return text;
    }

    static bool take(std::vector<Rect>& parts, const Rect& wanted) {
        const auto found = std::find_if(parts.begin(), parts.end(),
                                        [&](const Rect& r) { return Near(r, wanted); });
        if (found == parts.end())
            return false;
        parts.erase(found);
        return true;
    }

    // One cut through the part in hand that the list names.
    std::optional<std::string> make(const Cut& cut, std::vector<Rect>& parts) const {
        if (std::abs(cut.thickness - kerf_) > 1e-9)
            return "it states a blade of " + std::to_string(cut.thickness) + " mm";
        const auto part = std::find_if(parts.begin(), parts.end(),
                                       [&](const Rect& r) { return Near(r, cut.part); });
        if (part == parts.end())
            return "no part " + Text(cut.part) + " is in hand";
        const Rect r = *part;
        parts.erase(part);
        const bool across = cut.direction == CutDirection::Horizontal;
        const double start = across ? r.y : r.x;
        const double extent = across ? r.ySize : r.xSize;
        const double blade = start + cut.position;
        if (blade + kerf_ <= start || blade >= start + extent)
            return "the blade misses the part";
        const double beforeEnd = std::max(start, blade);
        const double afterStart = std::min(start + extent, blade + kerf_);
        Rect before = r;
        Rect after = r;
        (across ? before.ySize : before.xSize) = beforeEnd - start;
        (across ? after.y : after.x) = afterStart;
        (across ? after.ySize : after.xSize) = start + extent - afterStart;
        for (const Rect& piece : {before, after})
            if (piece.xSize > 0 && piece.ySize > 0)
                parts.push_back(piece);
        return std::nullopt;
    }

    const Layout& layout_;
    double kerf_;
};

} // namespace korvan::test
