#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace korvan {

// Positions and free rectangles are computed in double precision and stored as
// whole millimetres in 16-bit cells: the nearest integer, an exact half going to
// the even neighbour (std::nearbyint under the default rounding mode). Values
// outside the 16-bit range are clamped; PROCESS refuses settings that could
// produce them, so this only keeps odd direct callers well defined.
inline std::int16_t StoredValue(double value) {
    constexpr double lowest = std::numeric_limits<std::int16_t>::min();
    constexpr double highest = std::numeric_limits<std::int16_t>::max();
    const double rounded = std::nearbyint(value);
    if (!(rounded >= lowest)) // also catches NaN
        return std::numeric_limits<std::int16_t>::min();
    if (rounded > highest)
        return std::numeric_limits<std::int16_t>::max();
    return static_cast<std::int16_t>(rounded);
}

} // namespace korvan
