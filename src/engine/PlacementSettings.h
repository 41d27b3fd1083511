#pragma once

namespace korvan {

// The master plate and the saw as the engines read them: the numbers at the
// start of the settings texts (read once, by Process), and whether plates may
// be rotated. A layout records the ones it was placed with (Layout).
struct PlacementSettings {
    double masterHeight = 0; // along Y
    double masterWidth = 0;  // along X
    double kerf = 0;         // the cutting thickness
    bool rotatable = false;

    bool operator==(const PlacementSettings&) const = default;
};

} // namespace korvan
