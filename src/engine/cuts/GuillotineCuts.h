#pragma once

#include "engine/Layout.h"
#include "engine/Rect.h"

#include <optional>
#include <vector>

namespace korvan {

// A horizontal cut runs along X, across the part's width, at a distance from
// its top edge; a vertical cut runs along Y at a distance from its left edge.
enum class CutDirection { Horizontal, Vertical };

// One edge-to-edge cut of a panel saw through one part of a master plate. The
// blade lies from `position` to position + thickness: the part before the cut
// ends at `position`, the part after it starts at position + thickness. The
// blade takes the cutting thickness, a fraction and all, never more and never
// less, so a cut only goes where the gap between the pieces is at least that
// wide. A cut that trims a strip thinner than the blade off the part runs
// past the part's far edge, or, with a position below zero, past its near
// edge.
struct Cut {
    int level = 1; // 1: across the whole master plate; 2: within a strip; 3: ...
    CutDirection direction = CutDirection::Horizontal;
    Rect part;
    double position = 0;
    double thickness = 0;
    std::vector<int> pieces; // rows of the pieces this cut frees on their last side
    // The saw's stage: 1 across the whole master plate, each further stage
    // across the parts the one before made, at right angles to it; a cut in
    // the direction of the cut that made its part is of that cut's stage.
    int stage = 1;
    // The last cut of a single piece, alone in its stage: it only separates
    // the piece from its waste and is not counted among the stages used.
    bool trimming = false;

    double length() const {
        return direction == CutDirection::Horizontal ? part.xSize : part.ySize;
    }
    bool operator==(const Cut&) const = default;
};

// The cuts that take one master plate apart, in panel-saw order: first every
// cut across the whole master plate, then the cuts within the first strip and,
// recursively, within its parts, then the next strip. `offcuts` are the parts
// left over that hold no piece, in the order they come off.
struct SheetCuts {
    std::vector<Cut> cuts;
    std::vector<Rect> offcuts;
    int stages = 0; // the stages used: the highest stage of a cut that is not trimming

    double length() const; // of all cuts together, mm
};

// A piece as placed: its row in the piece table and where it lies.
struct PlacedArea {
    int row = 0;
    Rect area;
};

// The cuts of one master plate of `size` holding `pieces` (which may reach past
// its edges by whole-mm rounding). Works on any layout that edge-to-edge cuts
// of the cutting thickness can take apart; nothing for one that they cannot.
// With a staged style (CutStyle::staged) the stage-1 cuts go the style's way
// (with any way, the one that needs fewer stages), every part is cut across
// the part it came from, and each cut lies right after the pieces before it:
// the fewest stages for that first direction. Otherwise each part is cut the
// way that frees the largest offcut.
std::optional<SheetCuts> FindGuillotineCuts(Rect size, const std::vector<PlacedArea>& pieces,
                                            double kerf, const CutStyle& style = {});

// The same for a master plate of a processed layout, in the style it records.
std::optional<SheetCuts> FindGuillotineCuts(const Layout& layout, const SheetRows& sheet,
                                            double kerf);

// The pieces of one master plate of a layout, in table order.
std::vector<PlacedArea> PlacedAreas(const Layout& layout, const SheetRows& sheet);

// The largest offcut of one master plate: the largest rectangle, by area,
// that edge-to-edge cuts of the cutting thickness free whole from its waste,
// the cuts of each part made across the direction that frees the largest.
// The cut finder chooses its order so, so this offcut is one of its offcuts
// and the cut list shows it coming off. Nothing when there is no waste or the
// pieces cannot be taken apart. The one measure of an offcut: the reports
// and the fewest-sheets search use it. A layout with a staged style is cut in
// its stages' order, and its largest offcut is the largest that order frees.
// Time O(n log n) per part judged for n pieces; each level of cuts doubles
// the parts judged, up to 100000 parts, beyond which the rest are judged in
// the finder's usual direction only.
std::optional<Rect> LargestOffcut(const Layout& layout, const SheetRows& sheet, double kerf);

// Makes the cuts one after the other on the master plate with a blade of the
// cutting thickness `kerf` and returns the parts they leave; nothing when a
// cut states another thickness, is not made through a whole part that exists
// at that moment, or misses it.
std::optional<std::vector<Rect>> ReplayCuts(Rect size, const std::vector<Cut>& cuts, double kerf);

} // namespace korvan
