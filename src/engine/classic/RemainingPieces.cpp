#include "RemainingPieces.h"

#include <cmath>
#include <utility>

namespace korvan {

namespace {

// The largest whole size that is at most `free`: a size fits exactly when it
// is at most this limit. Nothing fits a limit that is not a number.
int SizeLimit(double free) {
    constexpr double lowest = -32769;
    constexpr double highest = 32767;
    if (!(free >= lowest))
        return static_cast<int>(lowest);
    if (free >= highest)
        return static_cast<int>(highest);
    return static_cast<int>(std::floor(free));
}

// Orders the sizes that fit by Y size, then X size, in one number.
std::uint32_t TallestFirstKey(std::int16_t xSize, std::int16_t ySize) {
    const auto biased = [](std::int16_t size) { return static_cast<std::uint32_t>(size + 32768); };
    return biased(ySize) << 16 | biased(xSize);
}

} // namespace

int RemainingPieces::fill(const PieceTable& pieces, const PieceParts& parts) {
    sizes_ = 0;
    pieces_ = 0;
    int last = None;
    for (int row = 0; row < PieceTable::Rows && pieces.at(row, PieceTable::XSize) != 0; ++row) {
        const std::int16_t xSize = pieces.at(row, PieceTable::XSize);
        const std::int16_t ySize = pieces.at(row, PieceTable::YSize);
        const std::int16_t part = parts.part[static_cast<std::size_t>(row)];
        // The pieces of one plate type stand together: look further only
        // when the size or part changes.
        if (last == None || xSize_[last] != xSize || ySize_[last] != ySize || part_[last] != part)
            last = add(xSize, ySize, part, parts.fixed[static_cast<std::size_t>(part)]);
        ++count_[last];
        ++pieces_;
    }
    return pieces_;
}

int RemainingPieces::fill(const PieceTable& pieces) {
    static const PieceParts onePart;
    return fill(pieces, onePart);
}

int RemainingPieces::add(std::int16_t xSize, std::int16_t ySize, std::int16_t part, bool fixed) {
    for (int size = 0; size < sizes_; ++size)
        if (xSize_[size] == xSize && ySize_[size] == ySize && part_[size] == part)
            return size;
    xSize_[sizes_] = xSize;
    ySize_[sizes_] = ySize;
    count_[sizes_] = 0;
    part_[sizes_] = part;
    fixed_[sizes_] = fixed;
    return sizes_++;
}

int RemainingPieces::select(double freeWidth, double freeHeight) const {
    const int widthLimit = SizeLimit(freeWidth);
    const int heightLimit = SizeLimit(freeHeight);
    int best = None;
    std::uint32_t bestKey = 0;
    for (int size = 0; size < sizes_; ++size) {
        if (xSize_[size] > widthLimit || ySize_[size] > heightLimit)
            continue;
        const std::uint32_t key = TallestFirstKey(xSize_[size], ySize_[size]);
        if (best == None || key > bestKey) {
            best = size;
            bestKey = key;
        }
    }
    return best;
}

void RemainingPieces::turn() {
    for (int size = 0; size < sizes_; ++size)
        if (!fixed_[size])
            std::swap(xSize_[size], ySize_[size]);
}

void RemainingPieces::take(int size) {
    --pieces_;
    if (--count_[size] > 0)
        return;
    // The last size takes the place of the used-up one: the sizes have no order.
    --sizes_;
    xSize_[size] = xSize_[sizes_];
    ySize_[size] = ySize_[sizes_];
    count_[size] = count_[sizes_];
    part_[size] = part_[sizes_];
    fixed_[size] = fixed_[sizes_];
}

} // namespace korvan
