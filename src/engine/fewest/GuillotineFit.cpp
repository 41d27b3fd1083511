#include "GuillotineFit.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <vector>

namespace korvan {

namespace {

constexpr int MostPiecesEver = 16; // 2^16 groups of boxes

// The smallest box of a group in one way, and how it was made: from one
// piece (upright or turned) or from two parts, side by side or one above the
// other.
struct Box {
    int width = 0;
    int height = 0;
    unsigned first = 0; // the first part's group; 0 for one piece
    int firstBox = 0;   // the box of each part it was made from
    int secondBox = 0;
    bool above = false;  // the second part above the first, not beside it
    bool turned = false; // one piece: turned
};

using Boxes = std::vector<Box>;

// Keeps `box` unless one of `boxes` is as narrow and as low; drops those it
// beats.
void Keep(Boxes& boxes, const Box& box) {
    for (const Box& b : boxes)
        if (b.width <= box.width && b.height <= box.height)
            return;
    std::erase_if(boxes,
                  [&](const Box& b) { return box.width <= b.width && box.height <= b.height; });
    boxes.push_back(box);
}

class Arrangements {
public:
    Arrangements(const SheetProblem& problem, std::vector<int> types)
        : problem_(problem), types_(std::move(types)), boxes_(std::size_t{1} << types_.size()),
          area_(boxes_.size(), 0) {}

    // The boxes of every group, smaller groups first; false when some piece
    // fits the sheet in no way.
    bool build() {
        for (std::size_t k = 0; k < types_.size(); ++k) {
            const PieceType& p = problem_.types[static_cast<std::size_t>(types_[k])];
            Boxes& own = boxes_[std::size_t{1} << k];
            area_[std::size_t{1} << k] = std::int64_t{p.width} * p.height;
            if (problem_.fitsUpright(p))
                Keep(own, {p.width, p.height});
            if (problem_.fitsTurned(p) && p.width != p.height)
                Keep(own, {p.height, p.width, 0, 0, 0, false, true});
            if (own.empty())
                return false;
        }
        const unsigned all = this->all();
        for (unsigned group = 1; group <= all; ++group) {
            const unsigned lowest = group & (~group + 1);
            if (group == lowest)
                continue; // one piece
            area_[group] = area_[group ^ lowest] + area_[lowest];
            // A group larger than the sheet has no box, nor does any group
            // that holds it.
            if (area_[group] <= problem_.sheetArea())
                split(group, lowest);
        }
        return true;
    }

    unsigned all() const { return (1u << types_.size()) - 1; }
    bool fits() const { return !boxes_[all()].empty(); }

    // Every piece of `group` placed from (x, y) as box `b` arranges them.
    void place(unsigned group, int b, int x, int y, SheetContent& sheet) const {
        const Box& box = boxes_[group][static_cast<std::size_t>(b)];
        if (box.first == 0) {
            const int k = std::countr_zero(group);
            const int type = types_[static_cast<std::size_t>(k)];
            sheet.pieces.push_back({type, x, y, box.turned});
            sheet.coveredArea += area_[group];
            return;
        }
        const unsigned second = group ^ box.first;
        const Box& a = boxes_[box.first][static_cast<std::size_t>(box.firstBox)];
        place(box.first, box.firstBox, x, y, sheet);
        place(second, box.secondBox, box.above ? x : x + a.width, box.above ? y + a.height : y,
              sheet);
    }

private:
    // Every split into two, each once: the first part holds the lowest piece.
    void split(unsigned group, unsigned lowest) {
        const int W = problem_.sheetWidth;
        const int H = problem_.sheetHeight;
        Boxes& own = boxes_[group];
        for (unsigned first = (group - 1) & group; first != 0; first = (first - 1) & group) {
            if ((first & lowest) == 0)
                continue;
            const Boxes& firsts = boxes_[first];
            const Boxes& seconds = boxes_[group ^ first];
            // Of all the pieces, one box answers: the first found will do.
            if (group == all() && !own.empty())
                return;
            for (std::size_t i = 0; i < firsts.size(); ++i)
                for (std::size_t j = 0; j < seconds.size(); ++j) {
                    const Box& a = firsts[i];
                    const Box& b = seconds[j];
                    const int ia = static_cast<int>(i), jb = static_cast<int>(j);
                    if (a.width + b.width <= W)
                        Keep(own, {a.width + b.width, std::max(a.height, b.height), first, ia, jb,
                                   false, false});
                    if (a.height + b.height <= H)
                        Keep(own, {std::max(a.width, b.width), a.height + b.height, first, ia, jb,
                                   true, false});
                }
        }
    }

    const SheetProblem& problem_;
    std::vector<int> types_; // one entry per piece
    std::vector<Boxes> boxes_;
    std::vector<std::int64_t> area_;
};

} // namespace

GuillotineFit FitExactly(const SheetProblem& problem, const PieceCounts& pieces, int mostPieces) {
    std::vector<int> types;
    std::int64_t area = 0;
    for (std::size_t t = 0; t < pieces.size(); ++t)
        for (int k = 0; k < pieces[t]; ++k) {
            types.push_back(static_cast<int>(t));
            area += std::int64_t{problem.types[t].width} * problem.types[t].height;
        }
    GuillotineFit result;
    if (static_cast<int>(types.size()) > std::min(mostPieces, MostPiecesEver)) {
        result.answer = FitAnswer::TooMany;
        return result;
    }
    if (types.empty()) {
        result.answer = FitAnswer::Fits;
        return result;
    }
    if (area > problem.sheetArea())
        return result;
    Arrangements arrangements(problem, std::move(types));
    if (!arrangements.build() || !arrangements.fits())
        return result;
    result.answer = FitAnswer::Fits;
    arrangements.place(arrangements.all(), 0, 0, 0, result.sheet);
    return result;
}

} // namespace korvan
