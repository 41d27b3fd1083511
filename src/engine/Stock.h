#pragma once

#include <optional>
#include <string>
#include <vector>

namespace korvan {

// Where a board of the rack came from: bought at a standard size, or left
// over from an earlier job. Of two that cost the same, the stock planner cuts
// the offcut, so that the rack empties.
enum class StockKind { Board, Offcut };

// One kind of board a workshop keeps: a standard size it buys or an offcut
// from an earlier job. The stock planner chooses among them sheet by sheet;
// a job of several materials hands it one material's boards at a time.
struct StockSheet {
    std::string name;                  // how every output calls it; unique within its material
    std::optional<int> quantity;       // how many there are; nothing: as many as needed
    int length = 0;                    // Y size in mm
    int width = 0;                     // X size in mm
    double cost = 0;                   // the price of one sheet, in any unit
    std::string material = {};         // what the board is; empty: the job's one material
    StockKind kind = StockKind::Board; // bought, or left over from a job

    bool operator==(const StockSheet&) const = default;
};

using StockList = std::vector<StockSheet>;

} // namespace korvan
