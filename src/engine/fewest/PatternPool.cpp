/*
 * Reduces a sheet to its sorted piece counts and stores one sheet for each distinct list of
 * counts, in a store that turns into a ring once full. add and merge filter by covered area and
 * both end in keep, which does all the changing. fills_ and patterns_ share an index, known_ holds
 * the same patterns as patterns_, and bytes_ is their running total, so all four must change
 * together.
 */
#include "PatternPool.h"

#include <algorithm>

namespace korvan {

PatternPool::Pattern PatternOf(const SheetContent& sheet) {
    std::vector<int> types;
    types.reserve(sheet.pieces.size());
    for (const PlacedPiece& p : sheet.pieces)
        types.push_back(p.type);
    // Sorting puts equal types side by side, so the loop below counts each in one run: types 5, 2,
    // 5 become (2, 1), (5, 2). It also makes the pattern independent of the order of the pieces.
    std::sort(types.begin(), types.end());
    PatternPool::Pattern pattern;
    for (const int t : types) {
        if (pattern.empty() || pattern.back().first != t)
            pattern.emplace_back(t, 0);
        ++pattern.back().second;
    }
    return pattern;
}

std::size_t PatternPool::PatternHash::operator()(const Pattern& pattern) const {
    std::size_t h = pattern.size();
    for (const auto& [type, count] : pattern)
        h = (h ^ static_cast<std::size_t>(type * 131 + count)) * 0x100000001B3ULL;
    return h;
}

std::size_t PatternPool::Bytes(std::size_t pieces, std::size_t types) {
    return sizeof(SheetContent) + pieces * sizeof(PlacedPiece) +
           2 * (sizeof(Pattern) + types * sizeof(Entry));
}

void PatternPool::add(const SheetContent& sheet, std::int64_t leastCovered) {
    if (capacity_ > 0 && sheet.coveredArea >= leastCovered)
        keep(sheet, PatternOf(sheet));
}

void PatternPool::merge(const PatternPool& other, std::int64_t leastCovered) {
    for (std::size_t k = 0; k < other.fills_.size(); ++k)
        if (other.fills_[k].coveredArea >= leastCovered)
            keep(other.fills_[k], other.patterns_[k]);
}

void PatternPool::keep(const SheetContent& sheet, Pattern pattern) {
    // The insert stands last because it changes known_: a sheet refused by the earlier tests must
    // leave no pattern behind.
    if (capacity_ == 0 || sheet.pieces.empty() || !known_.insert(pattern).second)
        return;
    SheetContent kept;
    kept.pieces = sheet.pieces;
    kept.coveredArea = sheet.coveredArea;
    kept.firstCut = sheet.firstCut;
    if (fills_.size() < capacity_) {
        bytes_ += Bytes(kept.pieces.size(), pattern.size());
        fills_.push_back(std::move(kept));
        patterns_.push_back(std::move(pattern));
        if (bytes_ >= byteCapacity_) // full by its bytes: the count it holds is its capacity
            capacity_ = fills_.size();
        return;
    }
    // Full: the new fill takes the place of the oldest.
    const std::size_t k = oldest_;
    oldest_ = (oldest_ + 1) % capacity_;
    // The old pattern is the key to erase, and its size is needed for bytes_ below, so both steps
    // come before slot k is overwritten.
    known_.erase(patterns_[k]);
    bytes_ += Bytes(kept.pieces.size(), pattern.size());
    bytes_ -= Bytes(fills_[k].pieces.size(), patterns_[k].size());
    fills_[k] = std::move(kept);
    patterns_[k] = std::move(pattern);
}

} // namespace korvan
