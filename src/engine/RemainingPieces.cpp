#include "RemainingPieces.h"

#include <utility>

namespace korvan {

int RemainingPieces::fill(const PieceTable& pieces) {
    runs_ = 0;
    pieces_ = 0;
    for (int row = 0; row < PieceTable::Rows && pieces.at(row, PieceTable::XSize) != 0; ++row) {
        const std::int16_t xSize = pieces.at(row, PieceTable::XSize);
        const std::int16_t ySize = pieces.at(row, PieceTable::YSize);
        if (runs_ > 0 && run_[runs_ - 1].xSize == xSize && run_[runs_ - 1].ySize == ySize)
            ++run_[runs_ - 1].count;
        else
            run_[runs_++] = Run{xSize, ySize, 1};
        ++pieces_;
    }
    return pieces_;
}

// Insertion sort: stable, allocation-free, and close to linear on the nearly
// ordered lists that consecutive attempts leave behind.
template <typename Less> void RemainingPieces::stableSort(int first, int last, Less less) {
    for (int k = first + 1; k < last; ++k) {
        const Run moving = run_[k];
        int j = k;
        while (j > first && less(moving, run_[j - 1])) {
            run_[j] = run_[j - 1];
            --j;
        }
        run_[j] = moving;
    }
}

void RemainingPieces::mergeNeighbours() {
    if (runs_ == 0)
        return;
    int kept = 0;
    for (int k = 1; k < runs_; ++k) {
        if (run_[k].xSize == run_[kept].xSize && run_[k].ySize == run_[kept].ySize)
            run_[kept].count += run_[k].count;
        else
            run_[++kept] = run_[k];
    }
    runs_ = kept + 1;
}

void RemainingPieces::orderByWidth(double freeWidth) {
    const auto fits = [freeWidth](const Run& r) { return r.xSize <= freeWidth; };
    stableSort(0, runs_, [&](const Run& a, const Run& b) {
        return fits(a) && (!fits(b) || a.xSize > b.xSize);
    });
    mergeNeighbours();
}

void RemainingPieces::orderByHeight(double freeWidth, double freeHeight) {
    if (runs_ == 0)
        return;
    // Called after orderByWidth: when the first piece does not fit the width,
    // none does, and there is nothing to order.
    if (run_[0].xSize > freeWidth)
        return;
    int end = 1;
    while (end < runs_ && run_[end].xSize <= freeWidth)
        ++end;
    const auto fits = [freeHeight](const Run& r) { return r.ySize <= freeHeight; };
    stableSort(0, end, [&](const Run& a, const Run& b) {
        return fits(a) && (!fits(b) || a.ySize > b.ySize);
    });
    mergeNeighbours();
}

void RemainingPieces::turn() {
    for (int k = 0; k < runs_; ++k)
        std::swap(run_[k].xSize, run_[k].ySize);
}

void RemainingPieces::takeFirst() {
    --pieces_;
    if (--run_[0].count > 0)
        return;
    for (int k = 1; k < runs_; ++k)
        run_[k - 1] = run_[k];
    --runs_;
}

} // namespace korvan
