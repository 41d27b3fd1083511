#pragma once

#include "EdgeBands.h"
#include "PlateTable.h"

#include <string>
#include <vector>

namespace korvan {

// Whether a part may turn on the master plate. A part with grain keeps its
// length along the master plate's height whatever the rotation setting says.
enum class Grain { Free, Fixed };

// One line of a parts list: how many pieces of one part, their sizes in whole
// mm and what the list says about them.
struct Part {
    std::string name; // empty when the list names no part
    Grain grain = Grain::Free;
    int quantity = 0;
    int length = 0;            // the Y size, along the master plate's height
    int width = 0;             // the X size
    std::string material = {}; // the board it is cut from; empty when the list names none
    PartEdges edges{};         // band names; a mark in the list gives DefaultBandName

    bool operator==(const Part&) const = default;
};

// What a reader noticed in a list it took, though it may be meant: the line
// it concerns (from 1) and what to check there.
struct PartsListNote {
    int line = 0;
    std::string text;

    bool operator==(const PartsListNote&) const = default;
};

// The most parts a parts list or a job holds: each part is a piece at least.
inline constexpr int MaxParts = 10000;

// The parts of a job in the order they first appear: rows with the same name,
// grain, material, sizes and edges are one part, so at most MaxParts parts of
// 1 to 32767 mm and 10000 pieces in all.
struct PartsList {
    std::vector<Part> parts;
    bool hasNames = false;            // the list had a name column
    bool hasGrain = false;            // the list had a grain column
    std::vector<PartsListNote> notes; // a part under 10 mm on a side, in list order
    bool hasMaterials = false;        // the list had a material column
    bool hasEdges = false;            // the list had an edge column

    int pieces() const;
    // The quantities and sizes as the plate list holds them, then an empty row:
    // the grid's 101 rows, or one more than the parts when there are more.
    // Names, grain and materials have no place there.
    PlateTable plates() const;

    bool operator==(const PartsList&) const = default;
};

} // namespace korvan
