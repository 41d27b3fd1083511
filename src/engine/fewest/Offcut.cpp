#include "Offcut.h"

#include "engine/Rect.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace korvan {

namespace {

constexpr std::size_t MaxCells = 4'000'000;

// The pieces of master plate `sheet`, each grown by the cutting thickness on
// every side and clipped to the master plate.
std::vector<Rect> Obstacles(const Layout& layout, int sheet, double kerf) {
    std::vector<Rect> out;
    const std::vector<SheetRows> sheets = layout.sheets();
    if (sheet < 1 || sheet > static_cast<int>(sheets.size()))
        return out;
    const SheetRows rows = sheets[static_cast<std::size_t>(sheet - 1)];
    const PieceTable& t = layout.pieces;
    for (int row = rows.firstRow; row < rows.firstRow + rows.pieceCount; ++row) {
        const double x = t.at(row, PieceTable::XPosition);
        const double y = t.at(row, PieceTable::YPosition);
        const double left = std::max(0.0, x - kerf);
        const double top = std::max(0.0, y - kerf);
        const double right = std::min(layout.masterWidth, x + t.at(row, PieceTable::XSize) + kerf);
        const double bottom =
            std::min(layout.masterHeight, y + t.at(row, PieceTable::YSize) + kerf);
        out.push_back({left, top, right - left, bottom - top});
    }
    return out;
}

std::vector<double> Edges(const std::vector<Rect>& obstacles, double side, bool alongX) {
    std::vector<double> edges{0, side};
    for (const Rect& o : obstacles) {
        edges.push_back(alongX ? o.x : o.y);
        edges.push_back(alongX ? o.right() : o.bottom());
    }
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    return edges;
}

std::size_t IndexOf(const std::vector<double>& edges, double value) {
    return static_cast<std::size_t>(std::lower_bound(edges.begin(), edges.end(), value) -
                                    edges.begin());
}

// The largest rectangle under a histogram of bars of the given widths.
double LargestUnder(const std::vector<double>& heights, const std::vector<double>& xs) {
    double best = 0;
    std::vector<std::size_t> stack;
    const std::size_t n = heights.size();
    for (std::size_t i = 0; i <= n; ++i) {
        const double h = i < n ? heights[i] : 0;
        while (!stack.empty() && heights[stack.back()] >= h) {
            const double top = heights[stack.back()];
            stack.pop_back();
            const double left = stack.empty() ? xs[0] : xs[stack.back() + 1];
            best = std::max(best, top * (xs[i] - left));
        }
        stack.push_back(i);
    }
    return best;
}

double BandsOnly(const std::vector<Rect>& obstacles, const Layout& layout) {
    double right = 0, bottom = 0;
    for (const Rect& o : obstacles) {
        right = std::max(right, o.right());
        bottom = std::max(bottom, o.bottom());
    }
    return std::max((layout.masterWidth - right) * layout.masterHeight,
                    (layout.masterHeight - bottom) * layout.masterWidth);
}

} // namespace

double LargestOffcut(const Layout& layout, int sheet, double kerf) {
    const std::vector<Rect> obstacles = Obstacles(layout, sheet, kerf);
    const std::vector<double> xs = Edges(obstacles, layout.masterWidth, true);
    const std::vector<double> ys = Edges(obstacles, layout.masterHeight, false);
    const std::size_t columns = xs.size() - 1;
    const std::size_t rows = ys.size() - 1;
    if (columns * rows > MaxCells)
        return BandsOnly(obstacles, layout);

    // Covered cells by a two-dimensional difference table.
    std::vector<std::int32_t> cover((columns + 1) * (rows + 1), 0);
    auto at = [&](std::size_t c, std::size_t r) -> std::int32_t& {
        return cover[r * (columns + 1) + c];
    };
    for (const Rect& o : obstacles) {
        const std::size_t c0 = IndexOf(xs, o.x), c1 = IndexOf(xs, o.right());
        const std::size_t r0 = IndexOf(ys, o.y), r1 = IndexOf(ys, o.bottom());
        ++at(c0, r0);
        --at(c1, r0);
        --at(c0, r1);
        ++at(c1, r1);
    }
    std::vector<std::int32_t> running(columns + 1, 0);
    std::vector<double> heights(columns, 0);
    double best = 0;
    for (std::size_t r = 0; r < rows; ++r) {
        std::int32_t sum = 0;
        for (std::size_t c = 0; c < columns; ++c) {
            sum += at(c, r);
            running[c] += sum;
            heights[c] = running[c] > 0 ? 0 : heights[c] + (ys[r + 1] - ys[r]);
        }
        best = std::max(best, LargestUnder(heights, xs));
    }
    return best;
}

} // namespace korvan
