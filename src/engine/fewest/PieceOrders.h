#pragma once

#include "Internal.h"
#include "SearchRandom.h"
#include "SheetProblem.h"

#include <span>
#include <vector>

namespace korvan {

// The orders in which the fewest-sheets search offers piece types to a sheet:
// the usual "largest first" keys of bin packing. With rotation the long and
// short side stand for width and height, since either may end up along X.
enum class OrderKey {
    Area,
    LongSide,
    ShortSide,
    Perimeter,
    Width,
    Height,
};

inline constexpr OrderKey AllOrderKeys[] = {OrderKey::Area,      OrderKey::LongSide,
                                            OrderKey::ShortSide, OrderKey::Perimeter,
                                            OrderKey::Width,     OrderKey::Height};

// The keys that give different orders: all of them, or with rotation all but
// Width and Height, which then order as LongSide and ShortSide do.
std::span<const OrderKey> OrderKeys(bool rotatable);

// Every type index, largest key first; ties by the other side, then by index.
// O(t log t).
std::vector<int> OrderTypes(const SheetProblem& problem, OrderKey key);

// The given types, largest key first (ties keep the given order). O(k log k).
std::vector<int> OrderOf(const SheetProblem& problem, const std::vector<int>& types, OrderKey key);

// The given types ordered by their key scaled by a random factor in
// [1 - noise, 1 + noise], so that nearby sizes change places now and then.
// O(k log k) for k types.
std::vector<int> ShakenOrder(const SheetProblem& problem, const std::vector<int>& types,
                             OrderKey key, double noise, SearchRandom& random);

} // namespace korvan
