#include "GuillotineSheet.h"

#include <cstdint>
#include <utility>

namespace korvan {

namespace {

// True when the part below the piece should keep the rectangle's full width.
bool SplitBelowFullWidth(const GridRect& r, int width, int height, SplitRule split) {
    const int leftW = r.xSize - width;
    const int leftH = r.ySize - height;
    switch (split) {
    case SplitRule::ShorterLeftoverAxis:
        return leftW <= leftH;
    case SplitRule::LongerLeftoverAxis:
        return leftW > leftH;
    case SplitRule::MinimiseArea:
        return std::int64_t{width} * leftH > std::int64_t{leftW} * height;
    case SplitRule::MaximiseArea:
        return std::int64_t{width} * leftH <= std::int64_t{leftW} * height;
    case SplitRule::ShorterAxis:
        return r.xSize <= r.ySize;
    case SplitRule::LongerAxis:
        return r.xSize > r.ySize;
    }
    return true;
}

} // namespace

GuillotineSheet::GuillotineSheet(int width, int height, int minWidth, int minHeight)
    : minWidth_(minWidth), minHeight_(minHeight) {
    free_.push_back({0, 0, width, height});
}

GuillotineSheet::GuillotineSheet(std::vector<GridRect> free) : free_(std::move(free)) {}

void GuillotineSheet::keep(const GridRect& r) {
    if (r.xSize >= minWidth_ && r.ySize >= minHeight_ && r.xSize > 0 && r.ySize > 0)
        free_.push_back(r);
}

void GuillotineSheet::drop(std::size_t rect) {
    free_[rect] = free_.back();
    free_.pop_back();
}

void GuillotineSheet::place(std::size_t rect, int width, int height, SplitRule split) {
    const GridRect r = free_[rect];
    drop(rect);
    GridRect right{r.x + width, r.y, r.xSize - width, height};
    GridRect below{r.x, r.y + height, width, r.ySize - height};
    if (SplitBelowFullWidth(r, width, height, split))
        below.xSize = r.xSize;
    else
        right.ySize = r.ySize;
    keep(right);
    keep(below);
}

} // namespace korvan
