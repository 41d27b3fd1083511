#pragma once

#include "ExpandPlates.h"
#include "engine/PieceTable.h"

#include <array>
#include <cstdint>

namespace korvan {

// The pieces not placed yet, counted per size and part: (X size, Y size,
// part, count). A part with grain keeps its orientation when the rest turn.
//
// The piece placed next is the tallest remaining piece that fits the free
// rectangle, the widest of equally tall ones. Of several pieces of one size
// the earliest in the remaining order would go first, but such pieces cannot
// be told apart in a layout: the order that earlier steps leave among the
// remaining pieces decides only between pieces of equal size, never which
// size is placed. So the sizes are kept without an order, and finding the
// next piece is one pass over the sizes: its cost is the number of plate
// types, however many pieces there are. Of equal sizes of different parts,
// the one that stands first among the sizes goes first: the parts differ
// only in name, so the layout's sizes and positions stay the same.
class RemainingPieces {
public:
    static constexpr int Capacity = PieceTable::Rows;
    static constexpr int None = -1;

    // Takes the pieces of rows 0 up to the end of the list, each of the part
    // `parts` gives it. Returns their number.
    int fill(const PieceTable& pieces, const PieceParts& parts);
    // The same with every piece of one part that may turn.
    int fill(const PieceTable& pieces);

    bool empty() const { return pieces_ == 0; }
    int pieces() const { return pieces_; }
    int sizes() const { return sizes_; }
    std::int16_t xSize(int size) const { return xSize_[size]; }
    std::int16_t ySize(int size) const { return ySize_[size]; }
    int count(int size) const { return count_[size]; }
    std::int16_t part(int size) const { return part_[size]; }

    // The size to place next in a free rectangle of freeWidth x freeHeight,
    // or None when no remaining piece fits it.
    int select(double freeWidth, double freeHeight) const;

    // Turns every remaining piece that may turn by 90 degrees.
    void turn();

    // Removes one piece of the given size, the one just placed. Sizes
    // returned earlier by select are no longer valid afterwards.
    void take(int size);

private:
    int add(std::int16_t xSize, std::int16_t ySize, std::int16_t part, bool fixed);

    std::array<std::int16_t, Capacity> xSize_{};
    std::array<std::int16_t, Capacity> ySize_{};
    std::array<int, Capacity> count_{};
    std::array<std::int16_t, Capacity> part_{};
    std::array<bool, Capacity> fixed_{};
    int sizes_ = 0;
    int pieces_ = 0;
};

} // namespace korvan
