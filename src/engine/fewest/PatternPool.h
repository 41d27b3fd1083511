#pragma once

#include "Internal.h"
#include "SheetProblem.h"

#include <climits>
#include <cstddef>
#include <cstdint>
#include <unordered_set>
#include <utility>
#include <vector>

namespace korvan {

// The distinct sheet fills a search came across, kept as candidates for a
// cover of the whole piece list by whole fills (CoverWithPatterns). Two fills
// with the same pieces are one pattern, wherever the pieces lie; the first
// fill seen stands for it.
class PatternPool {
public:
    // A type and how many of its pieces a pattern holds.
    using Entry = std::pair<int, int>;
    using Pattern = std::vector<Entry>; // by type, ascending

    // Keeps at most `capacity` patterns, and no more than it holds once its
    // fills take `bytes` (as Bytes counts them): a new one then replaces the
    // oldest, since a search's later fills come from layouts nearer its best.
    explicit PatternPool(std::size_t capacity, std::size_t bytes = SIZE_MAX)
        : capacity_(capacity), byteCapacity_(bytes) {}

    // Adds the sheet's fill unless it covers less than `leastCovered` or its
    // pattern is known. O(p log p + log n) for p pieces on the sheet and n
    // patterns.
    void add(const SheetContent& sheet, std::int64_t leastCovered = 0);

    // Adds every fill of `other` that covers at least `leastCovered`, in its order.
    void merge(const PatternPool& other, std::int64_t leastCovered = 0);

    std::size_t size() const { return fills_.size(); }
    // What the kept fills hold, by Bytes.
    std::size_t bytes() const { return bytes_; }
    // What one kept fill of `pieces` pieces of `types` types holds: its
    // pieces and its pattern twice (the list and the set of known ones),
    // without the allocator's own. The same on every machine of one build.
    static std::size_t Bytes(std::size_t pieces, std::size_t types);
    const SheetContent& fill(std::size_t k) const { return fills_[k]; }
    const Pattern& pattern(std::size_t k) const { return patterns_[k]; }

private:
    // Keeps the fill of `pattern` unless the pattern is known.
    void keep(const SheetContent& sheet, Pattern pattern);

    std::size_t capacity_;
    std::size_t byteCapacity_;
    std::size_t bytes_ = 0;
    std::size_t oldest_ = 0; // the next fill to replace once full
    std::vector<SheetContent> fills_;
    // Hashes the counts of a pattern: the search adds a fill for nearly every
    // sheet it fills, and an ordered set of patterns cost a tenth of its time.
    struct PatternHash {
        std::size_t operator()(const Pattern& pattern) const;
    };

    std::vector<Pattern> patterns_;
    std::unordered_set<Pattern, PatternHash> known_;
};

// The pattern of one sheet: its pieces counted by type.
PatternPool::Pattern PatternOf(const SheetContent& sheet);

} // namespace korvan
