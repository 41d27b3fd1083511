#pragma once

#include "engine/Layout.h"

#include <optional>
#include <vector>

namespace korvan {

// A rectangle on a master plate, in mm from its top-left corner; X runs along
// the master plate's width, Y along its height.
struct Area {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    bool operator==(const Area&) const = default;
};

// A horizontal cut runs along X, across the part's width, at a distance from
// its top edge; a vertical cut runs along Y at a distance from its left edge.
enum class CutDirection { Horizontal, Vertical };

// One edge-to-edge cut of a panel saw through one part of a master plate. The
// part before the cut ends at `position`; the blade takes `thickness` (the
// cutting thickness, or the whole gap where whole-mm rounding of fractional
// settings left one up to a millimetre narrower or wider); the part after it
// starts at position + thickness.
struct Cut {
    int level = 1; // 1: across the whole master plate; 2: within a strip; 3: ...
    CutDirection direction = CutDirection::Horizontal;
    Area part;
    double position = 0;
    double thickness = 0;
    std::vector<int> pieces; // rows of the pieces this cut frees on their last side

    double length() const {
        return direction == CutDirection::Horizontal ? part.width : part.height;
    }
    bool operator==(const Cut&) const = default;
};

// The cuts that take one master plate apart, in panel-saw order: first every
// cut across the whole master plate, then the cuts within the first strip and,
// recursively, within its parts, then the next strip. `offcuts` are the parts
// left over that hold no piece, in the order they come off.
struct SheetCuts {
    std::vector<Cut> cuts;
    std::vector<Area> offcuts;
};

// A piece as placed: its row in the piece table and where it lies.
struct PlacedArea {
    int row = 0;
    Area area;
};

// The cuts of one master plate of `size` holding `pieces` (which may reach past
// its edges by whole-mm rounding). Works on any layout that edge-to-edge cuts
// can take apart; nothing for one that they cannot.
std::optional<SheetCuts> FindGuillotineCuts(Area size, const std::vector<PlacedArea>& pieces,
                                            double kerf);

// The same for a master plate of a processed layout.
std::optional<SheetCuts> FindGuillotineCuts(const Layout& layout, const SheetRows& sheet,
                                            double kerf);

// The pieces of one master plate of a layout, in table order.
std::vector<PlacedArea> PlacedAreas(const Layout& layout, const SheetRows& sheet);

// Makes the cuts one after the other on the master plate and returns the parts
// they leave; nothing when a cut is not made through a whole part that exists
// at that moment, or reaches past the part's end.
std::optional<std::vector<Area>> ReplayCuts(Area size, const std::vector<Cut>& cuts);

} // namespace korvan
