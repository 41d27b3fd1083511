/*
 * Each piece type gets a numeric key from its two sides, and the type indexes are sorted by
 * falling key. The orders with and without noise share the same key and sort code, so they differ
 * only in the random factor put on each key.
 */
#include "PieceOrders.h"

#include <algorithm>
#include <utility>

namespace korvan {

namespace {

double Key(const SheetProblem& problem, const PieceType& t, OrderKey key) {
    const double w = t.width;
    const double h = t.height;
    const double longSide = std::max(w, h);
    const double shortSide = std::min(w, h);
    switch (key) {
    case OrderKey::Area:
        return w * h;
    case OrderKey::LongSide:
        // The division makes the other side a tie-break: below 65536 it adds less than 1, so it
        // can't outweigh a whole unit of the main side. A 300 by 200 piece gets about 300.003.
        return longSide + shortSide / 65536.0;
    case OrderKey::ShortSide:
        return shortSide + longSide / 65536.0;
    case OrderKey::Perimeter:
        return w + h;
    case OrderKey::Width:
        return (problem.rotatable ? longSide : w) + (problem.rotatable ? shortSide : h) / 65536.0;
    case OrderKey::Height:
        return (problem.rotatable ? shortSide : h) + (problem.rotatable ? longSide : w) / 65536.0;
    }
    return 0;
}

// The given types by their keys (keys[k] belongs to types[k]), largest
// first, ties in the given order: what a stable sort gives, without the
// stable sort's buffer.
std::vector<int> SortedByKeys(const std::vector<int>& types, const std::vector<double>& keys) {
    std::vector<std::pair<double, int>> keyed;
    keyed.reserve(keys.size());
    for (std::size_t k = 0; k < keys.size(); ++k)
        keyed.emplace_back(keys[k], static_cast<int>(k));
    // Positions are unique, so no two entries compare equal and the result doesn't depend on how
    // the library sorts. Types 4, 7, 1 with keys 5, 9, 5 come out as 7, 4, 1.
    std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
        return a.first > b.first || (a.first == b.first && a.second < b.second);
    });
    std::vector<int> order;
    order.reserve(keys.size());
    for (const auto& [key, index] : keyed)
        order.push_back(types[static_cast<std::size_t>(index)]);
    return order;
}

} // namespace

std::span<const OrderKey> OrderKeys(bool rotatable) {
    // With rotation, Width and Height come last and are left out: their keys
    // are those of LongSide and ShortSide.
    constexpr std::size_t Distinct = std::size(AllOrderKeys) - 2;
    return rotatable ? std::span(AllOrderKeys).first(Distinct) : std::span(AllOrderKeys);
}

std::vector<int> OrderTypes(const SheetProblem& problem, OrderKey key) {
    std::vector<int> types(problem.types.size());
    // Starting from ascending indexes makes equal keys fall to the lower index.
    for (std::size_t t = 0; t < types.size(); ++t)
        types[t] = static_cast<int>(t);
    return OrderOf(problem, types, key);
}

std::vector<int> OrderOf(const SheetProblem& problem, const std::vector<int>& types, OrderKey key) {
    std::vector<double> keys;
    keys.reserve(types.size());
    for (const int t : types)
        keys.push_back(Key(problem, problem.types[static_cast<std::size_t>(t)], key));
    return SortedByKeys(types, keys);
}

std::vector<int> ShakenOrder(const SheetProblem& problem, const std::vector<int>& types,
                             OrderKey key, double noise, SearchRandom& random) {
    std::vector<double> keys;
    keys.reserve(types.size());
    // One number is drawn per type in list order, even when noise is 0, so the list's length and
    // order affect what later users of the generator get. With noise 0.1, a draw of 0.75 gives the
    // factor 1.05, and a key of 200 becomes 210.
    for (const int t : types)
        keys.push_back(Key(problem, problem.types[static_cast<std::size_t>(t)], key) *
                       (1.0 + noise * (2.0 * random.unit() - 1.0)));
    return SortedByKeys(types, keys);
}

} // namespace korvan
