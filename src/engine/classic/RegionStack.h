#pragma once

#include "engine/PieceTable.h"
#include "engine/Rect.h"

#include <array>
#include <cassert>
#include <cstdint>

namespace korvan {

// The free rectangles waiting to be filled on the current master plate. The
// strip-end entry (the part below the current strip) is always the bottom one.
// Within one strip every placed piece pushes at most one rectangle and the
// strip's first piece pushes the strip end, so one entry per piece row can
// never overflow, however long a chain of ever narrower pieces gets.
class RegionStack {
public:
    enum Kind : std::int16_t { StripEnd = 0, Inner = 1 };

    // A free rectangle in whole millimetres as stored (16 bits, as the piece
    // table holds them); xSize is 0 for a strip end: the next strip spans the
    // master plate.
    struct Entry {
        RectOf<std::int16_t> rect;
        std::int16_t kind = StripEnd;
    };

    static constexpr int Capacity = PieceTable::Rows;

    void clear() { size_ = 0; }
    bool empty() const { return size_ == 0; }
    int size() const { return size_; }

    void push(const Entry& entry) {
        assert(size_ < Capacity);
        entries_[size_++] = entry;
    }

    Entry pop() {
        assert(size_ > 0);
        return entries_[--size_];
    }

private:
    std::array<Entry, Capacity> entries_{};
    int size_ = 0;
};

} // namespace korvan
