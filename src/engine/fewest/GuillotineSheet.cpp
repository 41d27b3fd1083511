#include "GuillotineSheet.h"

#include <cstdint>
#include <utility>

namespace korvan {

namespace {

// True when the part below the piece should keep the rectangle's full width.
bool SplitBelowFullWidth(const FreeRect& r, int width, int height, SplitRule split) {
    const int leftW = r.width - width;
    const int leftH = r.height - height;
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
        return r.width <= r.height;
    case SplitRule::LongerAxis:
        return r.width > r.height;
    }
    return true;
}

} // namespace

GuillotineSheet::GuillotineSheet(int width, int height, int minWidth, int minHeight)
    : minWidth_(minWidth), minHeight_(minHeight) {
    free_.push_back({0, 0, width, height});
}

GuillotineSheet::GuillotineSheet(std::vector<FreeRect> free) : free_(std::move(free)) {}

void GuillotineSheet::keep(const FreeRect& r) {
    if (r.width >= minWidth_ && r.height >= minHeight_ && r.width > 0 && r.height > 0)
        free_.push_back(r);
}

void GuillotineSheet::drop(std::size_t rect) {
    free_[rect] = free_.back();
    free_.pop_back();
}

void GuillotineSheet::place(std::size_t rect, int width, int height, SplitRule split) {
    const FreeRect r = free_[rect];
    drop(rect);
    FreeRect right{r.x + width, r.y, r.width - width, height};
    FreeRect below{r.x, r.y + height, width, r.height - height};
    if (SplitBelowFullWidth(r, width, height, split))
        below.width = r.width;
    else
        right.height = r.height;
    keep(right);
    keep(below);
}

} // namespace korvan
