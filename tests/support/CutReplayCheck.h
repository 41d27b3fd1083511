#pragma once

#include "engine/cuts/GuillotineCuts.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace korvan::test {

// Checks that every master plate of a layout comes apart by edge-to-edge cuts
// into exactly its pieces: the cuts replayed on the master plate with a blade
// of the cutting thickness `kerf` (never the one the cut list states) leave each
// placed piece as a part of its own, the other parts are the reported offcuts,
// and each piece is named by exactly one cut as coming off (none when it is
// the whole master plate). Returns what is wrong, or nothing.
inline std::optional<std::string> CheckCutsReproducePieces(const Layout& layout, double kerf) {
    const auto close = [](const Rect& a, const Rect& b) {
        return std::abs(a.x - b.x) < 1e-6 && std::abs(a.y - b.y) < 1e-6 &&
               std::abs(a.xSize - b.xSize) < 1e-6 && std::abs(a.ySize - b.ySize) < 1e-6;
    };
    int number = 0;
    for (const SheetRows& sheet : layout.sheets()) {
        const std::string where = "master plate " + std::to_string(++number) + ": ";
        const auto cuts = FindGuillotineCuts(layout, sheet, kerf);
        if (!cuts)
            return where + "no edge-to-edge cuts found";
        Rect size = layout.sheetArea(sheet);
        const std::vector<PlacedArea> pieces = PlacedAreas(layout, sheet);
        for (const PlacedArea& p : pieces) {
            size.xSize = std::max(size.xSize, p.area.right());
            size.ySize = std::max(size.ySize, p.area.bottom());
        }
        // The saw's blade, not the thickness the cut list states: a cut in a
        // gap narrower than the blade takes a piece's edge off.
        auto parts = ReplayCuts(size, cuts->cuts, kerf);
        if (!parts)
            return where + "a cut does not go through a whole part with the cutting thickness";
        for (const PlacedArea& p : pieces) {
            const auto found = std::find_if(parts->begin(), parts->end(),
                                            [&](const Rect& a) { return close(a, p.area); });
            if (found == parts->end())
                return where + "piece " + std::to_string(p.row) + " is not cut out";
            parts->erase(found);
            const auto named =
                std::count_if(cuts->cuts.begin(), cuts->cuts.end(), [&](const Cut& c) {
                    return std::count(c.pieces.begin(), c.pieces.end(), p.row) == 1;
                });
            const bool wholeSheet = cuts->cuts.empty();
            if (named != (wholeSheet ? 0 : 1))
                return where + "piece " + std::to_string(p.row) + " comes off with " +
                       std::to_string(named) + " cuts";
        }
        if (!std::is_permutation(parts->begin(), parts->end(), cuts->offcuts.begin(),
                                 cuts->offcuts.end(), close))
            return where + "the offcuts are not the parts left over";
    }
    return std::nullopt;
}

} // namespace korvan::test
