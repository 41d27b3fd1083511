#include "SheetFill.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>

namespace korvan {

namespace {

using Score = std::pair<std::int64_t, std::int64_t>; // smaller is better

constexpr Score Worst{std::numeric_limits<std::int64_t>::max(),
                      std::numeric_limits<std::int64_t>::max()};

Score FitScore(const FreeRect& r, int width, int height, RectChoice choice) {
    const std::int64_t leftW = r.width - width;
    const std::int64_t leftH = r.height - height;
    switch (choice) {
    case RectChoice::BestAreaFit:
        return {std::int64_t{r.width} * r.height - std::int64_t{width} * height,
                std::min(leftW, leftH)};
    case RectChoice::BestShortSideFit:
        return {std::min(leftW, leftH), std::max(leftW, leftH)};
    case RectChoice::BestLongSideFit:
        return {std::max(leftW, leftH), std::min(leftW, leftH)};
    case RectChoice::TopLeft:
        return {r.y, r.x};
    }
    return Worst;
}

bool Fits(const FreeRect& r, int width, int height) {
    return width <= r.width && height <= r.height;
}

struct Choice {
    std::size_t rect = 0;
    bool turned = false;
    Score score = Worst;
};

// The best free rectangle and orientation for a piece type; score Worst when
// it fits nowhere.
Choice BestRect(const GuillotineSheet& sheet, const PieceType& type, bool rotatable,
                RectChoice rule) {
    Choice best;
    const std::vector<FreeRect>& rects = sheet.freeRects();
    for (std::size_t k = 0; k < rects.size(); ++k) {
        const FreeRect& r = rects[k];
        if (Fits(r, type.width, type.height)) {
            const Score s = FitScore(r, type.width, type.height, rule);
            if (s < best.score)
                best = {k, false, s};
        }
        if (rotatable && type.width != type.height && Fits(r, type.height, type.width)) {
            const Score s = FitScore(r, type.height, type.width, rule);
            if (s < best.score)
                best = {k, true, s};
        }
    }
    return best;
}

void Record(SheetContent& content, const FreeRect& r, int type, const PieceType& size,
            bool turned) {
    content.pieces.push_back({type, r.x, r.y, turned});
    content.area += std::int64_t{size.width} * size.height;
}

// A sheet whose free rectangles shrink away once smaller than every piece of
// the order that is still to place.
GuillotineSheet EmptySheet(const SheetProblem& problem, const PieceCounts& counts,
                           const std::vector<int>& order) {
    int minWidth = problem.sheetWidth + 1;
    int minHeight = problem.sheetHeight + 1;
    for (const int t : order) {
        if (counts[static_cast<std::size_t>(t)] == 0)
            continue;
        const PieceType& type = problem.types[static_cast<std::size_t>(t)];
        const int w = problem.rotatable ? std::min(type.width, type.height) : type.width;
        const int h = problem.rotatable ? w : type.height;
        minWidth = std::min(minWidth, w);
        minHeight = std::min(minHeight, h);
    }
    return GuillotineSheet(problem.sheetWidth, problem.sheetHeight, minWidth, minHeight);
}

SheetContent FillPieceFirst(const SheetProblem& problem, PieceCounts& counts,
                            const std::vector<int>& order, const FillRecipe& recipe) {
    GuillotineSheet sheet = EmptySheet(problem, counts, order);
    SheetContent content;
    for (const int t : order) {
        const PieceType& type = problem.types[static_cast<std::size_t>(t)];
        int& left = counts[static_cast<std::size_t>(t)];
        while (left > 0 && !sheet.freeRects().empty()) {
            const Choice c = BestRect(sheet, type, problem.rotatable, recipe.choice);
            if (c.score == Worst)
                break;
            const FreeRect r = sheet.freeRects()[c.rect];
            Record(content, r, t, type, c.turned);
            sheet.place(c.rect, c.turned ? type.height : type.width,
                        c.turned ? type.width : type.height, recipe.split);
            --left;
        }
    }
    content.free = sheet.takeFreeRects();
    return content;
}

std::size_t NextRect(const std::vector<FreeRect>& rects, RectChoice choice) {
    std::size_t best = 0;
    for (std::size_t k = 1; k < rects.size(); ++k) {
        const FreeRect& a = rects[k];
        const FreeRect& b = rects[best];
        const bool better =
            choice == RectChoice::TopLeft
                ? std::pair(a.y, a.x) < std::pair(b.y, b.x)
                : std::int64_t{a.width} * a.height < std::int64_t{b.width} * b.height;
        if (better)
            best = k;
    }
    return best;
}

SheetContent FillRectangleFirst(const SheetProblem& problem, PieceCounts& counts,
                                const std::vector<int>& order, const FillRecipe& recipe) {
    GuillotineSheet sheet = EmptySheet(problem, counts, order);
    SheetContent content;
    while (!sheet.freeRects().empty()) {
        const std::size_t k = NextRect(sheet.freeRects(), recipe.choice);
        const FreeRect r = sheet.freeRects()[k];
        bool placed = false;
        for (const int t : order) {
            if (counts[static_cast<std::size_t>(t)] == 0)
                continue;
            const PieceType& type = problem.types[static_cast<std::size_t>(t)];
            const bool upright = Fits(r, type.width, type.height);
            const bool turned = problem.rotatable && Fits(r, type.height, type.width);
            if (!upright && !turned)
                continue;
            // Of two orientations, the one that leaves the tighter side tighter.
            const bool turn =
                turned && (!upright ||
                           FitScore(r, type.height, type.width, RectChoice::BestShortSideFit) <
                               FitScore(r, type.width, type.height, RectChoice::BestShortSideFit));
            Record(content, r, t, type, turn);
            sheet.place(k, turn ? type.height : type.width, turn ? type.width : type.height,
                        recipe.split);
            --counts[static_cast<std::size_t>(t)];
            placed = true;
            break;
        }
        if (!placed) {
            content.free.push_back(r); // for pieces that come later
            sheet.drop(k);
        }
    }
    return content;
}

// Each free rectangle in turn (as RectangleFirst) takes the piece and
// orientation that fit it best by the recipe's rule (the least area left for
// TopLeft); ties go to the earlier type of the order.
SheetContent FillRectangleBestFit(const SheetProblem& problem, PieceCounts& counts,
                                  const std::vector<int>& order, const FillRecipe& recipe) {
    GuillotineSheet sheet = EmptySheet(problem, counts, order);
    SheetContent content;
    const RectChoice rule =
        recipe.choice == RectChoice::TopLeft ? RectChoice::BestAreaFit : recipe.choice;
    while (!sheet.freeRects().empty()) {
        const std::size_t k = NextRect(sheet.freeRects(), recipe.choice);
        const FreeRect r = sheet.freeRects()[k];
        Score best = Worst;
        int bestType = -1;
        bool bestTurn = false;
        for (const int t : order) {
            if (counts[static_cast<std::size_t>(t)] == 0)
                continue;
            const PieceType& type = problem.types[static_cast<std::size_t>(t)];
            if (Fits(r, type.width, type.height)) {
                const Score s = FitScore(r, type.width, type.height, rule);
                if (s < best) {
                    best = s;
                    bestType = t;
                    bestTurn = false;
                }
            }
            if (problem.rotatable && type.width != type.height &&
                Fits(r, type.height, type.width)) {
                const Score s = FitScore(r, type.height, type.width, rule);
                if (s < best) {
                    best = s;
                    bestType = t;
                    bestTurn = true;
                }
            }
        }
        if (bestType < 0) {
            content.free.push_back(r);
            sheet.drop(k);
            continue;
        }
        const PieceType& type = problem.types[static_cast<std::size_t>(bestType)];
        Record(content, r, bestType, type, bestTurn);
        sheet.place(k, bestTurn ? type.height : type.width, bestTurn ? type.width : type.height,
                    recipe.split);
        --counts[static_cast<std::size_t>(bestType)];
    }
    return content;
}

} // namespace

bool AddToSheet(const SheetProblem& problem, SheetContent& sheet, int type, SplitRule split) {
    const PieceType& size = problem.types[static_cast<std::size_t>(type)];
    GuillotineSheet rest(std::move(sheet.free));
    const Choice c = BestRect(rest, size, problem.rotatable, RectChoice::BestAreaFit);
    if (c.score != Worst) {
        Record(sheet, rest.freeRects()[c.rect], type, size, c.turned);
        rest.place(c.rect, c.turned ? size.height : size.width, c.turned ? size.width : size.height,
                   split);
    }
    sheet.free = rest.takeFreeRects();
    return c.score != Worst;
}

SheetContent FillSheet(const SheetProblem& problem, PieceCounts& counts,
                       const std::vector<int>& order, const FillRecipe& recipe) {
    if (recipe.method == FillMethod::PieceFirst)
        return FillPieceFirst(problem, counts, order, recipe);
    if (recipe.method == FillMethod::RectangleFirst)
        return FillRectangleFirst(problem, counts, order, recipe);
    return FillRectangleBestFit(problem, counts, order, recipe);
}

} // namespace korvan
