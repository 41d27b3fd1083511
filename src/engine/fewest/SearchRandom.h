#pragma once

#include "Internal.h"

#include <cstdint>

namespace korvan {

// The fewest-sheets search's source of chance: SplitMix64, written out so that
// the same seed gives the same numbers with every compiler and library (the
// standard distributions do not promise that).
class SearchRandom {
public:
    explicit SearchRandom(std::uint64_t seed) : state_(seed) {}

    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }

    // A number from 0 to n - 1; n must be at least 1.
    int below(int n) { return static_cast<int>(next() % static_cast<std::uint64_t>(n)); }

    // A number in [0, 1).
    double unit() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }

private:
    std::uint64_t state_;
};

} // namespace korvan
