/*
 * Stateless conversions between numbers and speeds.
 */
#include "training/speed/SpeedArithmetic.h"

#include <algorithm>
#include <cmath>

namespace SpeedArithmetic {

std::int64_t truncated(double value)
{
    if (!std::isfinite(value))
        return 0;
    constexpr double kLimit = 1e15;
    // The clamp comes first because casting a double outside the 64-bit range is undefined.
    return static_cast<std::int64_t>(std::trunc(std::clamp(value, -kLimit, kLimit)));
}

std::int64_t wordsPerMinute(std::int64_t speed, std::int32_t unit)
{
    switch (unit) {
    case 1:
        // Multiplying first loses less: 7 a second gives 420 / 5 = 84.
        return speed * 60 / kCharsPerWord;
    case 2:
        return speed / kCharsPerWord;
    default:
        return speed;
    }
}

} // namespace SpeedArithmetic
