#pragma once

#include <cstdint>
#include <limits>

// Rounds to the nearest whole number with halves going away from zero: 62.5 gives 63, -62.5
// gives -63. Every drawn coordinate and every fitted print size goes through it. Results beyond
// the 32-bit range are limited to it instead of overflowing.
constexpr std::int32_t RoundHalfAway(long double x)
{
    constexpr long double lowest = std::numeric_limits<std::int32_t>::min();
    constexpr long double highest = std::numeric_limits<std::int32_t>::max();
    const long double rounded = x >= 0 ? x + 0.5L : x - 0.5L;
    if (rounded <= lowest)
        return std::numeric_limits<std::int32_t>::min();
    if (rounded >= highest)
        return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(rounded); // truncates toward zero
}
