#pragma once

#include "engine/Layout.h"
#include "engine/Rect.h"

#include <cstddef>
#include <string>
#include <tuple>
#include <vector>

namespace korvan {

// What makes two master plates of a layout the same for the saw: the same
// pieces at the same places (in any order in the piece table), the same part
// names at those places when the list had names, the same stock when the
// layout was planned on stock, and the same material.
struct SheetKey {
    std::vector<Rect> pieces; // sorted by place and size
    std::vector<std::tuple<double, double, std::string>>
        names;        // sorted by place; none without names
    SheetStock stock; // empty without stock
    std::string material = {};

    bool operator==(const SheetKey&) const = default;
};

// The key of master plate `sheet` (from 0) with the rows `rows`.
// O(p log p) for its p pieces.
SheetKey SheetKeyOf(const Layout& layout, const SheetRows& rows, int sheet);

// A hash of the whole key, for grouping many master plates in linear time.
std::size_t HashOf(const SheetKey& key);

// The area the key's pieces cover, in mm².
double CoveredArea(const SheetKey& key);

} // namespace korvan
