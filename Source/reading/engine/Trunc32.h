#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

/// Cuts toward zero to a whole number, as the layout's float rules ask. A value no 32-bit
/// count can hold (a view of no height, a line height of 0) is kept at the nearest bound
/// instead of being undefined.
inline std::int32_t trunc32(float v)
{
    if (std::isnan(v))
        return 0;
    constexpr float kLow = static_cast<float>(std::numeric_limits<std::int32_t>::min());
    constexpr float kHigh = 2147483520.0f; // the largest float below 2^31
    return static_cast<std::int32_t>(std::clamp(v, kLow, kHigh));
}
