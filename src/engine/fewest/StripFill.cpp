#include "StripFill.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace korvan {

namespace {

// A piece as it lies in a strip: its extent along the strip and across it.
struct Lying {
    int along = 0;
    int across = 0;
    bool turned = false;
};

// The problem seen strip-wise: the strips' length and the sheet's depth, and
// each piece's extents in the ways it may lie.
struct StripView {
    const SheetProblem& problem;
    bool vertical; // strips as tall as the sheet

    int length() const { return vertical ? problem.sheetHeight : problem.sheetWidth; }
    int depth() const { return vertical ? problem.sheetWidth : problem.sheetHeight; }

    // The ways type t may lie in a strip of depth `d`, shortest along first.
    std::vector<Lying> ways(int t) const {
        const PieceType& type = problem.types[static_cast<std::size_t>(t)];
        const Lying upright = vertical ? Lying{type.height, type.width, false}
                                       : Lying{type.width, type.height, false};
        std::vector<Lying> result{upright};
        if (problem.rotatable && !type.fixed && type.width != type.height)
            result.push_back({upright.across, upright.along, true});
        std::erase_if(result, [&](const Lying& l) { return l.along > length(); });
        std::sort(result.begin(), result.end(),
                  [](const Lying& a, const Lying& b) { return a.along < b.along; });
        return result;
    }
};

// What one strip holds: the pieces in order along it.
struct Strip {
    double value = 0;
    std::vector<std::pair<int, Lying>> pieces; // type and how it lies
};

// One item of a strip's knapsack: pieces of one type, lying one way.
struct Item {
    int type;
    Lying way;
    int pieces;
};

// The knapsacks on a grid finer than whole mm, where most lengths are the
// length of no set of pieces: the best value up to each length as a step
// function, one step at each length where the value rises, with the items
// that reach it as a chain of nodes. The work follows the lengths reached
// where the value rises, not every length of the strip or sheet.
class StepKnapsack {
public:
    // The best value up to `capacity` with each item at most once (bounded)
    // or any number of times; `add` is called with each item of the best set.
    template <typename Add>
    double solve(const std::vector<int>& weights, const std::vector<double>& values, int capacity,
                 bool bounded, std::int64_t& cells, Add add) {
        nodes_.clear();
        steps_.assign(1, {0, 0.0, -1});
        for (std::size_t i = 0; i < weights.size(); ++i)
            cells += CellsPerStep *
                     addItem(static_cast<int>(i), weights[i], values[i], capacity, bounded);
        for (int n = steps_.back().node; n >= 0; n = nodes_[static_cast<std::size_t>(n)].previous)
            add(nodes_[static_cast<std::size_t>(n)].item);
        return steps_.back().value;
    }

private:
    // A step visited costs about as long as this many cells of the knapsack
    // over every length (5 ns against 0.6 ns, measured on the strip pricing
    // of 100 sizes), so that the cells keep meaning the same time.
    static constexpr std::int64_t CellsPerStep = 8;

    struct Node {
        int item;
        int previous; // the node of the rest; -1: nothing more
    };
    struct Step {
        int length;
        double value;
        int node; // -1: nothing taken
    };

    // best'(c) = max(best(c), from(c - weight) + value), from = best for a
    // bounded item and best' itself for an unbounded one; the item is taken
    // only where that is strictly better. Returns the steps visited.
    std::int64_t addItem(int item, int weight, double value, int capacity, bool bounded) {
        const std::vector<Step>& old = steps_;
        next_.clear();
        std::size_t a = 0;     // the next step of old
        std::size_t b = 0;     // the next step of `from`, shifted by the weight
        std::size_t at = 0;    // the step of old at c
        std::size_t below = 0; // the step of `from` at c - weight, once there is one
        bool reached = false;
        std::int64_t visited = 0;
        for (;;) {
            const std::vector<Step>& from = bounded ? old : next_;
            constexpr int None = std::numeric_limits<int>::max();
            const int ca = a < old.size() ? old[a].length : None;
            const int cb = b < from.size() && from[b].length <= capacity - weight
                               ? from[b].length + weight
                               : None;
            const int c = std::min(ca, cb);
            if (c == None)
                break;
            ++visited;
            if (ca == c)
                at = a++;
            if (cb == c) {
                below = b++;
                reached = true;
            }
            double best = old[at].value;
            int node = old[at].node;
            if (reached && from[below].value + value > best) {
                best = from[below].value + value;
                node = -2; // taken, made below once the step is kept
            }
            if (!next_.empty() && best <= next_.back().value)
                continue;
            if (node == -2) {
                nodes_.push_back({item, from[below].node});
                node = static_cast<int>(nodes_.size()) - 1;
            }
            next_.push_back({c, best, node});
        }
        std::swap(steps_, next_);
        return visited;
    }

    std::vector<Node> nodes_;
    std::vector<Step> steps_;
    std::vector<Step> next_;
};

// The most valuable strip on a finer grid, as FillStrip.
Strip FillStripSparse(const StripView& view, const std::vector<Item>& items,
                      const std::vector<double>& worth, std::int64_t& cells) {
    std::vector<int> weights;
    std::vector<double> values;
    for (const Item& item : items) {
        weights.push_back(item.way.along * item.pieces);
        values.push_back(worth[static_cast<std::size_t>(item.type)] * item.pieces);
    }
    Strip strip;
    StepKnapsack knapsack;
    strip.value = knapsack.solve(weights, values, view.length(), true, cells, [&](int i) {
        const Item& item = items[static_cast<std::size_t>(i)];
        for (int k = 0; k < item.pieces; ++k)
            strip.pieces.emplace_back(item.type, item.way);
    });
    return strip;
}

// The most valuable strip of depth `d` from `counts`: a bounded knapsack over
// the strip's length, each type lying in its shortest way that fits the depth.
Strip FillStrip(const StripView& view, const PieceCounts& counts, const std::vector<double>& worth,
                int d, std::int64_t& cells) {
    const int length = view.length();
    std::vector<Item> items;
    for (std::size_t t = 0; t < counts.size(); ++t) {
        if (counts[t] <= 0 || worth[t] <= 0)
            continue;
        for (const Lying& way : view.ways(static_cast<int>(t))) {
            if (way.across > d)
                continue;
            // Powers of two of the count, as many as fit the length.
            int left = std::min(counts[t], length / way.along);
            for (int k = 1; left > 0; k *= 2) {
                const int n = std::min(k, left);
                items.push_back({static_cast<int>(t), way, n});
                left -= n;
            }
            break;
        }
    }
    if (view.problem.grid > 1)
        return FillStripSparse(view, items, worth, cells);
    cells += static_cast<std::int64_t>(items.size()) * (length + 1);
    std::vector<double> best(static_cast<std::size_t>(length) + 1, 0.0);
    std::vector<std::vector<char>> took(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        const Item& item = items[i];
        const int weight = item.way.along * item.pieces;
        const double value = worth[static_cast<std::size_t>(item.type)] * item.pieces;
        took[i].assign(static_cast<std::size_t>(length) + 1, 0);
        for (int c = length; c >= weight; --c) {
            const double with = best[static_cast<std::size_t>(c - weight)] + value;
            if (with > best[static_cast<std::size_t>(c)]) {
                best[static_cast<std::size_t>(c)] = with;
                took[i][static_cast<std::size_t>(c)] = 1;
            }
        }
    }
    Strip strip;
    strip.value = best[static_cast<std::size_t>(length)];
    int c = length;
    for (std::size_t i = items.size(); i-- > 0;) {
        if (!took[i][static_cast<std::size_t>(c)])
            continue;
        for (int k = 0; k < items[i].pieces; ++k)
            strip.pieces.emplace_back(items[i].type, items[i].way);
        c -= items[i].way.along * items[i].pieces;
    }
    return strip;
}

// Every depth a strip may take: the across extent of some way some piece lies.
std::vector<int> StripDepths(const StripView& view, const PieceCounts& counts) {
    std::vector<int> depths;
    for (std::size_t t = 0; t < counts.size(); ++t)
        if (counts[t] > 0)
            for (const Lying& way : view.ways(static_cast<int>(t)))
                if (way.across <= view.depth())
                    depths.push_back(way.across);
    std::sort(depths.begin(), depths.end());
    depths.erase(std::unique(depths.begin(), depths.end()), depths.end());
    return depths;
}

// The picked depths, most valuable first.
std::vector<int> Deepest(const std::vector<int>& depths, const std::vector<double>& value,
                         std::vector<std::size_t> picked) {
    std::stable_sort(picked.begin(), picked.end(),
                     [&](std::size_t a, std::size_t b) { return value[a] > value[b]; });
    std::vector<int> result;
    for (const std::size_t k : picked)
        result.push_back(depths[k]);
    return result;
}

// The strip depths to fill, most valuable first: a knapsack over the sheet's
// depth with each depth's best strip as if every strip had all pieces.
std::vector<int> PickDepths(const StripView& view, const PieceCounts& counts,
                            const std::vector<double>& worth, std::int64_t& cells) {
    const std::vector<int> depths = StripDepths(view, counts);
    std::vector<double> value;
    for (const int d : depths)
        value.push_back(FillStrip(view, counts, worth, d, cells).value);
    const int depth = view.depth();
    std::vector<std::size_t> picked;
    if (view.problem.grid > 1) {
        StepKnapsack knapsack;
        knapsack.solve(depths, value, depth, false, cells,
                       [&](int k) { picked.push_back(static_cast<std::size_t>(k)); });
        return Deepest(depths, value, picked);
    }
    std::vector<double> best(static_cast<std::size_t>(depth) + 1, 0.0);
    std::vector<int> last(static_cast<std::size_t>(depth) + 1, -1);
    for (int y = 1; y <= depth; ++y) {
        best[static_cast<std::size_t>(y)] = best[static_cast<std::size_t>(y - 1)];
        for (std::size_t k = 0; k < depths.size() && depths[k] <= y; ++k) {
            const double with = best[static_cast<std::size_t>(y - depths[k])] + value[k];
            if (with > best[static_cast<std::size_t>(y)]) {
                best[static_cast<std::size_t>(y)] = with;
                last[static_cast<std::size_t>(y)] = static_cast<int>(k);
            }
        }
    }
    for (int y = depth; y > 0;) {
        const int k = last[static_cast<std::size_t>(y)];
        if (k < 0) {
            --y;
            continue;
        }
        picked.push_back(static_cast<std::size_t>(k));
        y -= depths[static_cast<std::size_t>(k)];
    }
    return Deepest(depths, value, picked);
}

} // namespace

SheetContent BestStripFill(const SheetProblem& problem, const PieceCounts& counts,
                           const std::vector<double>& values, FirstCut direction,
                           std::int64_t* cells) {
    std::int64_t counted = 0;
    const StripView view{problem, direction == FirstCut::AlongHeight};
    // A little for each piece's area: of strips worth the same, the fuller.
    std::vector<double> worth = values;
    for (std::size_t t = 0; t < worth.size(); ++t)
        worth[t] +=
            1e-7 *
            static_cast<double>(std::int64_t{problem.types[t].width} * problem.types[t].height) /
            static_cast<double>(problem.sheetArea());
    PieceCounts left = counts;
    SheetContent sheet;
    sheet.firstCut = direction;
    int offset = 0;
    for (const int d : PickDepths(view, counts, worth, counted)) {
        const Strip strip = FillStrip(view, left, worth, d, counted);
        int along = 0;
        for (const auto& [type, way] : strip.pieces) {
            --left[static_cast<std::size_t>(type)];
            const PieceType& size = problem.types[static_cast<std::size_t>(type)];
            sheet.pieces.push_back(view.vertical ? PlacedPiece{type, offset, along, way.turned}
                                                 : PlacedPiece{type, along, offset, way.turned});
            sheet.coveredArea += std::int64_t{size.width} * size.height;
            along += way.along;
        }
        if (!strip.pieces.empty())
            offset += d;
    }
    if (cells)
        *cells += counted;
    return sheet;
}

} // namespace korvan
