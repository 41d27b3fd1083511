#pragma once

#include "Parts.h"

#include <string>
#include <vector>

namespace korvan {

// What a parts list says about the rows of the plate list beyond quantities
// and sizes: each row's part name, grain and material, and its edge banding.
// The plate list has no place for them, so they stand beside it, row by row;
// a list without a name, grain or material column leaves that vector empty,
// and every row is then unnamed, free to turn and of the job's one board.
struct PartLabels {
    std::vector<std::string> names; // by plate row; empty when the list names no part
    std::vector<Grain> grain;       // by plate row; empty when the list has no grain column
    std::vector<std::string> materials = {}; // by plate row; empty when the list names no material
    PartBanding banding{};                   // empty when no part has a band

    bool hasNames() const { return !names.empty(); }
    bool hasGrain() const { return !grain.empty(); }
    bool hasMaterials() const { return !materials.empty(); }
    bool empty() const { return !hasNames() && !hasGrain() && !hasMaterials() && banding.empty(); }

    // Empty for a row the list did not name.
    const std::string& name(int row) const;
    bool mayTurn(int row) const;
    // Empty for a row without a material.
    const std::string& material(int row) const;
    // Whether two rows are the same part as far as names, grain, material and
    // edges go: pieces of equal size are then the same and may be merged.
    bool sameLabel(int row, int other) const;

    bool operator==(const PartLabels&) const = default;
};

// The names, grain and materials of a parts list, by the rows that
// PartsList::plates() gives, and its parts' edges (with no bands: the job
// gives those).
PartLabels LabelsOf(const PartsList& list);

// The names, grain, materials and edges of `list` that the plate list still
// holds: a row keeps its part's labels while its quantity and sizes are still that
// part's, in its own row or moved to another (by a sort, say); a row edited
// away has none. No row holding a part of the list: no labels at all.
// O(rows x parts).
PartLabels KeptLabels(const PartsList& list, const PlateTable& plates);

} // namespace korvan
