#pragma once

#include "PieceTable.h"

#include <array>
#include <cstdint>

namespace korvan {

// The pieces not placed yet, in their current order, held as runs of equal
// pieces: (X size, Y size, count). Pieces of equal size cannot be told apart
// in a layout, so a run stands for that many consecutive rows of the piece
// table. The orderings are stable and move whole runs, so a run is never
// split; neighbouring runs of equal size are merged. A plate list therefore
// gives at most one run per plate row, and every operation costs the number
// of runs, not the number of pieces.
class RemainingPieces {
public:
    struct Run {
        std::int16_t xSize = 0;
        std::int16_t ySize = 0;
        int count = 0;
    };

    static constexpr int Capacity = PieceTable::Rows;

    // Takes the pieces of rows 0 up to the end of the list. Returns their number.
    int fill(const PieceTable& pieces);

    bool empty() const { return runs_ == 0; }
    int pieces() const { return pieces_; }
    int runs() const { return runs_; }
    const Run& first() const { return run_[0]; }
    const Run& run(int k) const { return run_[k]; }

    // The two orderings and the turn, with the results they have on the rows.
    void orderByWidth(double freeWidth);
    void orderByHeight(double freeWidth, double freeHeight);
    void turn();

    // Removes the first piece, the one just placed.
    void takeFirst();

private:
    template <typename Less> void stableSort(int first, int last, Less less);
    void mergeNeighbours();

    std::array<Run, Capacity> run_{};
    int runs_ = 0;
    int pieces_ = 0;
};

} // namespace korvan
