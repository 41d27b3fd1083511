#include "SheetFill.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>

namespace korvan {

namespace {

constexpr FitScore Worst{std::numeric_limits<std::int64_t>::max(),
                         std::numeric_limits<std::int64_t>::max()};

FitScore ScoreFor(const GridRect& r, int width, int height, RectChoice choice) {
    switch (choice) {
    case RectChoice::BestAreaFit:
        return ScoreBy<RectChoice::BestAreaFit>(r, width, height);
    case RectChoice::BestShortSideFit:
        return ScoreBy<RectChoice::BestShortSideFit>(r, width, height);
    case RectChoice::BestLongSideFit:
        return ScoreBy<RectChoice::BestLongSideFit>(r, width, height);
    case RectChoice::TopLeft:
        return ScoreBy<RectChoice::TopLeft>(r, width, height);
    }
    return Worst;
}

bool Fits(const GridRect& r, int width, int height) {
    return width <= r.xSize && height <= r.ySize;
}

// A piece's way into a free rectangle: turned or not, and its score by the
// rule (Worst when it does not fit).
struct Orientation {
    bool turned = false;
    FitScore score = Worst;
};

// The better orientation of a piece type in free rectangle `r` by `rule`:
// upright unless turned scores strictly better (a square is never turned, nor
// a part with grain).
Orientation BestOrientation(const GridRect& r, const PieceType& type, bool rotatable,
                            RectChoice rule) {
    Orientation best;
    if (Fits(r, type.width, type.height))
        best = {false, ScoreFor(r, type.width, type.height, rule)};
    if (rotatable && !type.fixed && type.width != type.height && Fits(r, type.height, type.width)) {
        const FitScore s = ScoreFor(r, type.height, type.width, rule);
        if (s < best.score)
            best = {true, s};
    }
    return best;
}

// A free rectangle of a sheet and the piece's orientation in it.
struct Choice {
    std::size_t rect = 0;
    Orientation way;
};

// The best free rectangle and orientation for a piece type; score Worst when
// it fits nowhere.
Choice BestRect(const GuillotineSheet& sheet, const PieceType& type, bool rotatable,
                RectChoice rule) {
    Choice best;
    const std::vector<GridRect>& rects = sheet.freeRects();
    for (std::size_t k = 0; k < rects.size(); ++k) {
        const Orientation o = BestOrientation(rects[k], type, rotatable, rule);
        if (o.score < best.way.score)
            best = {k, o};
    }
    return best;
}

// Places a piece of `type` (turned or not) into the top-left corner of free
// rectangle `rect` of `sheet`, which it fits, and records it in `content`.
void PlacePiece(const SheetProblem& problem, GuillotineSheet& sheet, std::size_t rect,
                SheetContent& content, int type, bool turned, SplitRule split) {
    const PieceType& size = problem.types[static_cast<std::size_t>(type)];
    const GridRect& r = sheet.freeRects()[rect];
    content.pieces.push_back({type, r.x, r.y, turned});
    content.coveredArea += std::int64_t{size.width} * size.height;
    sheet.place(rect, turned ? size.height : size.width, turned ? size.width : size.height, split);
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
    return GuillotineSheet(problem.sheetWidth, problem.sheetHeight, minWidth, minHeight,
                           problem.style);
}

// Hands what is left of the sheet over to the content, for AddToSheet.
void KeepFree(GuillotineSheet& sheet, SheetContent& content) {
    for (GridRect& r : sheet.takeFreeRects())
        content.free.push_back(r);
    for (const int stage : sheet.takeStages())
        content.freeStages.push_back(stage);
    content.firstCut = sheet.firstCut();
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
            if (c.way.score == Worst)
                break;
            PlacePiece(problem, sheet, c.rect, content, t, c.way.turned, recipe.split);
            --left;
        }
    }
    KeepFree(sheet, content);
    return content;
}

std::size_t NextRect(const std::vector<GridRect>& rects, RectChoice choice) {
    std::size_t best = 0;
    for (std::size_t k = 1; k < rects.size(); ++k) {
        const GridRect& a = rects[k];
        const GridRect& b = rects[best];
        const bool better = choice == RectChoice::TopLeft
                                ? std::pair(a.y, a.x) < std::pair(b.y, b.x)
                                : AreaOf(a) < AreaOf(b);
        if (better)
            best = k;
    }
    return best;
}

// The piece a free rectangle takes, and its orientation; type -1 when none
// of the order fits.
struct Pick {
    int type = -1;
    Orientation way;
};

// RectangleFirst: the first type of the order that fits, in the orientation
// that leaves the tighter side tighter.
Pick FirstThatFits(const SheetProblem& problem, const PieceCounts& counts,
                   const std::vector<int>& order, const GridRect& r) {
    for (const int t : order) {
        if (counts[static_cast<std::size_t>(t)] == 0)
            continue;
        const Orientation o = BestOrientation(r, problem.types[static_cast<std::size_t>(t)],
                                              problem.rotatable, RectChoice::BestShortSideFit);
        if (o.score != Worst)
            return {t, o};
    }
    return {};
}

// RectangleBestFit: the type and orientation that fit best by `rule`; ties
// go to the earlier type of the order.
Pick BestThatFits(const SheetProblem& problem, const PieceCounts& counts,
                  const std::vector<int>& order, const GridRect& r, RectChoice rule) {
    Pick best;
    for (const int t : order) {
        if (counts[static_cast<std::size_t>(t)] == 0)
            continue;
        const Orientation o =
            BestOrientation(r, problem.types[static_cast<std::size_t>(t)], problem.rotatable, rule);
        if (o.score < best.way.score)
            best = {t, o};
    }
    return best;
}

// Each free rectangle in turn, by the recipe's choice, takes a piece
// (RectangleFirst: the first of the order that fits; RectangleBestFit: the
// one that fits best by the recipe's rule, the least area left for TopLeft).
// A rectangle that takes none is given up and kept for pieces that come
// later.
SheetContent FillRectangleByRectangle(const SheetProblem& problem, PieceCounts& counts,
                                      const std::vector<int>& order, const FillRecipe& recipe) {
    GuillotineSheet sheet = EmptySheet(problem, counts, order);
    SheetContent content;
    const RectChoice rule =
        recipe.choice == RectChoice::TopLeft ? RectChoice::BestAreaFit : recipe.choice;
    while (!sheet.freeRects().empty()) {
        const std::size_t k = NextRect(sheet.freeRects(), recipe.choice);
        const GridRect r = sheet.freeRects()[k];
        const Pick pick = recipe.method == FillMethod::RectangleFirst
                              ? FirstThatFits(problem, counts, order, r)
                              : BestThatFits(problem, counts, order, r, rule);
        if (pick.type < 0) {
            content.free.push_back(r);
            content.freeStages.push_back(sheet.stageOf(k));
            sheet.drop(k);
            continue;
        }
        PlacePiece(problem, sheet, k, content, pick.type, pick.way.turned, recipe.split);
        --counts[static_cast<std::size_t>(pick.type)];
    }
    KeepFree(sheet, content);
    return content;
}

} // namespace

std::vector<FillRecipe> SearchRecipes() {
    constexpr SplitRule Splits[] = {SplitRule::ShorterLeftoverAxis, SplitRule::LongerLeftoverAxis,
                                    SplitRule::MinimiseArea,        SplitRule::MaximiseArea,
                                    SplitRule::ShorterAxis,         SplitRule::LongerAxis};
    std::vector<FillRecipe> recipes;
    for (const RectChoice choice : {RectChoice::BestAreaFit, RectChoice::BestShortSideFit,
                                    RectChoice::BestLongSideFit, RectChoice::TopLeft})
        for (const SplitRule split : Splits)
            recipes.push_back({FillMethod::PieceFirst, choice, split});
    for (const RectChoice choice : {RectChoice::TopLeft, RectChoice::BestAreaFit})
        for (const SplitRule split : Splits)
            recipes.push_back({FillMethod::RectangleFirst, choice, split});
    for (const RectChoice choice : {RectChoice::BestAreaFit, RectChoice::BestShortSideFit,
                                    RectChoice::BestLongSideFit, RectChoice::TopLeft})
        for (const SplitRule split : Splits)
            recipes.push_back({FillMethod::RectangleBestFit, choice, split});
    return recipes;
}

std::vector<FillRecipe> TighteningRecipes() {
    std::vector<FillRecipe> recipes;
    for (const FillMethod method : {FillMethod::PieceFirst, FillMethod::RectangleFirst})
        for (const RectChoice choice :
             {RectChoice::BestAreaFit, RectChoice::TopLeft, RectChoice::BestShortSideFit})
            for (const SplitRule split :
                 {SplitRule::ShorterLeftoverAxis, SplitRule::LongerLeftoverAxis,
                  SplitRule::MinimiseArea, SplitRule::MaximiseArea})
                recipes.push_back({method, choice, split});
    return recipes;
}

bool AddToSheet(const SheetProblem& problem, SheetContent& sheet, int type, SplitRule split) {
    GuillotineSheet rest(std::move(sheet.free), std::move(sheet.freeStages), sheet.firstCut,
                         problem.style);
    sheet.free.clear();
    sheet.freeStages.clear();
    const Choice c = BestRect(rest, problem.types[static_cast<std::size_t>(type)],
                              problem.rotatable, RectChoice::BestAreaFit);
    if (c.way.score != Worst)
        PlacePiece(problem, rest, c.rect, sheet, type, c.way.turned, split);
    KeepFree(rest, sheet);
    return c.way.score != Worst;
}

std::optional<SheetContent> FillWithAll(const SheetProblem& problem, const PieceCounts& pieces,
                                        const std::vector<std::vector<int>>& orders,
                                        const std::vector<FillRecipe>& recipes) {
    for (const std::vector<int>& order : orders)
        for (const FillRecipe& recipe : recipes) {
            PieceCounts left = pieces;
            SheetContent sheet = FillSheet(problem, left, order, recipe);
            if (std::all_of(left.begin(), left.end(), [](int c) { return c == 0; }))
                return sheet;
        }
    return std::nullopt;
}

SheetContent FillSheet(const SheetProblem& problem, PieceCounts& counts,
                       const std::vector<int>& order, const FillRecipe& recipe) {
    if (recipe.method == FillMethod::PieceFirst)
        return FillPieceFirst(problem, counts, order, recipe);
    return FillRectangleByRectangle(problem, counts, order, recipe);
}

} // namespace korvan
