#include "GuillotineFit.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace korvan::bench {

namespace {

struct Box {
    int width = 0;
    int height = 0;
};

using Boxes = std::vector<Box>;

// Keeps `box` unless one of `boxes` is as narrow and as low; drops those it
// beats.
void Keep(Boxes& boxes, Box box) {
    for (const Box& b : boxes)
        if (b.width <= box.width && b.height <= box.height)
            return;
    std::erase_if(boxes,
                  [&](const Box& b) { return box.width <= b.width && box.height <= b.height; });
    boxes.push_back(box);
}

} // namespace

std::optional<bool> FitsOneSheet(const SheetProblem& problem, const PieceCounts& pieces,
                                 int mostPieces) {
    std::vector<const PieceType*> list;
    std::int64_t area = 0;
    for (std::size_t t = 0; t < pieces.size(); ++t)
        for (int k = 0; k < pieces[t]; ++k) {
            list.push_back(&problem.types[t]);
            area += std::int64_t{problem.types[t].width} * problem.types[t].height;
        }
    if (static_cast<int>(list.size()) > mostPieces)
        return std::nullopt;
    if (list.empty())
        return true;
    if (area > problem.sheetArea())
        return false;
    const int W = problem.sheetWidth;
    const int H = problem.sheetHeight;
    std::vector<Boxes> boxes(std::size_t{1} << list.size()); // by group, a bit per piece
    for (std::size_t k = 0; k < list.size(); ++k) {
        const PieceType& p = *list[k];
        Boxes& own = boxes[std::size_t{1} << k];
        if (p.width <= W && p.height <= H)
            Keep(own, {p.width, p.height});
        if (problem.rotatable && !p.fixed && p.height <= W && p.width <= H)
            Keep(own, {p.height, p.width});
        if (own.empty())
            return false;
    }
    const unsigned all = (1u << list.size()) - 1;
    for (unsigned group = 1; group <= all; ++group) {
        if ((group & (group - 1)) == 0)
            continue; // one piece
        const unsigned lowest = group & (~group + 1);
        Boxes& own = boxes[group];
        // Every split into two, each once: the first part holds the lowest piece.
        for (unsigned first = (group - 1) & group; first != 0; first = (first - 1) & group) {
            if ((first & lowest) == 0)
                continue;
            for (const Box& a : boxes[first])
                for (const Box& b : boxes[group ^ first]) {
                    if (a.width + b.width <= W)
                        Keep(own, {a.width + b.width, std::max(a.height, b.height)});
                    if (a.height + b.height <= H)
                        Keep(own, {std::max(a.width, b.width), a.height + b.height});
                }
        }
    }
    return !boxes[all].empty();
}

} // namespace korvan::bench
