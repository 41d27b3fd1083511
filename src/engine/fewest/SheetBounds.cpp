#include "SheetBounds.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace korvan {

namespace {

std::int64_t CeilDiv(std::int64_t a, std::int64_t b) {
    return (a + b - 1) / b;
}

// The dual feasible function that keeps sizes from q to C - q, rounds larger
// ones up to C and smaller ones down to 0; q = 0 keeps every size.
std::int64_t Dual(int size, int side, int q) {
    if (size > side - q)
        return side;
    return size < q ? 0 : size;
}

// The thresholds worth trying along one side: 0, every piece size up to half
// the side (smaller pieces then count for nothing) and, for every larger size,
// the threshold from which it counts as the whole side.
std::vector<int> Thresholds(const SheetProblem& problem, int side) {
    std::vector<int> qs{0};
    for (const PieceType& t : problem.types)
        for (const int size : {t.width, t.height}) {
            const int q = size <= side / 2 ? size : side - size + 1;
            if (q >= 1 && q <= side / 2)
                qs.push_back(q);
        }
    std::sort(qs.begin(), qs.end());
    qs.erase(std::unique(qs.begin(), qs.end()), qs.end());
    return qs;
}

std::int64_t DualArea(const SheetProblem& problem, int qx, int qy) {
    const int W = problem.sheetWidth;
    const int H = problem.sheetHeight;
    std::int64_t total = 0;
    for (const PieceType& t : problem.types) {
        // Only an orientation that fits the sheet can be the cheaper one: a
        // turned piece that would stick out must not count for less.
        const bool upright = problem.fitsUpright(t);
        const bool turned = problem.fitsTurned(t);
        std::int64_t area = upright ? Dual(t.width, W, qx) * Dual(t.height, H, qy)
                                    : Dual(t.height, W, qx) * Dual(t.width, H, qy);
        if (upright && turned)
            area = std::min(area, Dual(t.height, W, qx) * Dual(t.width, H, qy));
        total += area * t.count;
    }
    return total;
}

} // namespace

int AreaBound(const SheetProblem& problem) {
    if (problem.sheetArea() <= 0)
        return 0;
    return static_cast<int>(CeilDiv(problem.pieceArea(), problem.sheetArea()));
}

int LowerBound(const SheetProblem& problem) {
    if (problem.sheetArea() <= 0)
        return 0;
    std::int64_t best = 0;
    for (const int qx : Thresholds(problem, problem.sheetWidth))
        for (const int qy : Thresholds(problem, problem.sheetHeight))
            best = std::max(best, DualArea(problem, qx, qy));
    return static_cast<int>(CeilDiv(best, problem.sheetArea()));
}

} // namespace korvan
