#pragma once

#include <optional>
#include <string>
#include <vector>

namespace korvan {

// One kind of board a workshop keeps: a standard size it buys or an offcut
// from an earlier job. The stock planner chooses among them sheet by sheet;
// a job of several materials hands it one material's boards at a time.
struct StockSheet {
    std::string name;            // how every output calls it; unique in a stock list
    std::optional<int> quantity; // how many there are; nothing: as many as needed
    int length = 0;              // Y size in mm
    int width = 0;               // X size in mm
    double cost = 0;             // the price of one sheet, in any unit
    std::string material = {};   // what the board is; empty: the job's one material

    bool operator==(const StockSheet&) const = default;
};

using StockList = std::vector<StockSheet>;

} // namespace korvan
