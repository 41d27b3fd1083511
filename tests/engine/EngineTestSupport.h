#pragma once

#include "engine/PieceTable.h"
#include "engine/ProgressSink.h"
#include "plates/PlateTable.h"

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace korvan::test {

struct PlateRow {
    int quantity;
    int ySize;
    int xSize;
};

inline PlateTable Plates(std::initializer_list<PlateRow> rows) {
    PlateTable plates;
    int row = 0;
    for (const PlateRow& r : rows) {
        plates.set(row, PlateTable::Quantity, static_cast<std::int16_t>(r.quantity));
        plates.set(row, PlateTable::YSize, static_cast<std::int16_t>(r.ySize));
        plates.set(row, PlateTable::XSize, static_cast<std::int16_t>(r.xSize));
        ++row;
    }
    return plates;
}

// One placed piece: X position, Y position, X size, Y size.
struct PieceRow {
    int x, y, xSize, ySize;
    bool operator==(const PieceRow&) const = default;
};

inline PieceRow RowOf(const PieceTable& t, int row) {
    return {t.at(row, PieceTable::XPosition), t.at(row, PieceTable::YPosition),
            t.at(row, PieceTable::XSize), t.at(row, PieceTable::YSize)};
}

// Rows 0 up to the end of the list.
inline std::vector<PieceRow> ListOf(const PieceTable& t) {
    std::vector<PieceRow> rows;
    for (int row = 0; row < PieceTable::Rows && t.at(row, PieceTable::XSize) != 0; ++row)
        rows.push_back(RowOf(t, row));
    return rows;
}

// Writes rows of (X size, Y size) from row 0 and clears the rest; the position
// columns carry the row's index so that tests can tell equal pieces apart.
inline void SetPieces(PieceTable& t, std::initializer_list<std::pair<int, int>> sizes) {
    t.clear();
    int row = 0;
    for (auto [x, y] : sizes) {
        t.set(row, PieceTable::XPosition, static_cast<std::int16_t>(row));
        t.set(row, PieceTable::XSize, static_cast<std::int16_t>(x));
        t.set(row, PieceTable::YSize, static_cast<std::int16_t>(y));
        ++row;
    }
}

// Records every progress call in order.
struct RecordingProgress : ProgressSink {
    struct Call {
        bool isMax;
        float value;
        bool operator==(const Call&) const = default;
    };
    std::vector<Call> calls;
    void setMax(float max) override { calls.push_back({true, max}); }
    void setValue(int value) override { calls.push_back({false, static_cast<float>(value)}); }
};

} // namespace korvan::test
