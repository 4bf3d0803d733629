#pragma once

#include <cstdint>

/// The running sums behind the average speed, as the control bar reads and resets them.
class ReadingTotals {
public:
    virtual ~ReadingTotals() = default;
    /// Words read over every measured run since the last reset.
    virtual std::int64_t totalWords() = 0;
    /// Milliseconds those words took.
    virtual std::int64_t totalMilliseconds() = 0;
    /// Both sums back to 0.
    virtual void resetTotals() = 0;
};
