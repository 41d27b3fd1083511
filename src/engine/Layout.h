#pragma once

#include "CutStyle.h"
#include "PieceTable.h"
#include "PlacementSettings.h"
#include "Rect.h"
#include "plates/PartLabels.h"

#include <cstdint>
#include <string>
#include <vector>

namespace korvan {

// One master plate of a layout: the rows of the piece table that hold its
// pieces, from `firstRow` on.
struct SheetRows {
    int firstRow = 0;
    int pieceCount = 0;

    bool operator==(const SheetRows&) const = default;
};

// The stock a master plate of a layout was cut from, when the layout was
// planned on a stock list: its name, size in mm and the price of one sheet.
struct SheetStock {
    std::string name;
    double xSize = 0;
    double ySize = 0;
    double cost = 0;

    bool operator==(const SheetStock&) const = default;
};

// The exact top-left corner of a piece, in mm, where it is no whole number of
// millimetres.
struct PiecePlace {
    double x = 0;
    double y = 0;

    bool operator==(const PiecePlace&) const = default;
};

// The result of the last complete PROCESS: the pieces as placed, the number of
// master plates used and the settings they were placed with (the master plate
// size, the cutting thickness and the rotation, as the inherited
// PlacementSettings). Drawing, printing and the reports use these, not
// whatever the fields say later. Nothing of it is saved: a layout file holds
// the settings texts and the plate list.
struct Layout : PlacementSettings {
    // Declared so that Layout is no aggregate: a braced list of numbers (a
    // rectangle, say) must not convert to a layout through its settings.
    Layout() = default;

    PieceTable pieces;
    int SheetCount = 0;
    // The exact places of the pieces, by piece row, when a layout was planned
    // finer than whole millimetres (fewest sheets or the stock planner with a
    // cutting thickness that has a fraction): the saw cuts there, and the
    // piece table holds them rounded to whole mm. Empty when the table's
    // places are exact, as they are for every layout of PROCESS.
    std::vector<PiecePlace> exactPlaces;
    // One entry per master plate when the layout was planned on stock, each
    // master plate at its own size; empty otherwise, and every master plate is
    // masterWidth x masterHeight.
    std::vector<SheetStock> stock;
    // The material of each master plate, in order, when the plate list named
    // materials (each material planned on its own boards); empty otherwise,
    // and every master plate is of the job's one unnamed material.
    std::vector<std::string> materials;
    // Which part each piece is, by piece row: the plate row of its part in
    // `labels`. Empty when the layout was not placed from a plate list (a
    // table built by hand); the reports then name no part.
    std::vector<std::int16_t> parts;
    PartLabels labels; // the names and grain of the plate list placed
    // How the layout was made to be cut; its trim moves every master plate's
    // first piece from (0, 0) to (origin, origin).
    CutStyle cutStyle;

    // The piece in this row as placed, at its exact place: what the cut
    // finder, the layout check, the reports and the drawings read. O(1).
    Rect pieceRect(int row) const;

    // The name of the piece in this row, empty when it has none.
    const std::string& pieceName(int row) const;
    bool hasNames() const { return labels.hasNames() && !parts.empty(); }
    bool hasGrain() const { return labels.hasGrain() && !parts.empty(); }
    // False for a piece of a part with grain.
    bool pieceMayTurn(int row) const;

    bool hasMaterials() const { return !materials.empty(); }
    // The material of master plate `sheet` (from 0); empty without materials.
    const std::string& sheetMaterial(int sheet) const;

    // True once a PROCESS has completed (row 0 holds a piece or the empty
    // layout's sheet was counted).
    bool processed() const { return SheetCount > 0; }

    // The master plates of the piece table in order. Every master plate starts
    // with its piece at (0, 0) (at the trim's origin with a trim), and no
    // other piece of it lies there; the list
    // ends at the all-zero row. A table without pieces still has its one
    // (empty) master plate, as the empty layout of PROCESS has. O(pieces).
    std::vector<SheetRows> sheets() const;

    // Master plate `sheet` (from 0) as a rectangle at (0, 0) of its own size:
    // its stock's, or the master plate's. O(1).
    Rect sheetArea(int sheet) const;
    // The same for a master plate of sheets(); O(1) without stock, else
    // O(sheet.firstRow).
    Rect sheetArea(const SheetRows& sheet) const;

    bool operator==(const Layout&) const = default;
};

// The words every output gives a master plate's material: its name, or
// "(no material)" for the parts that name none beside others that do.
std::string MaterialName(const std::string& material);

} // namespace korvan
