#include "support/FakeClock.h"

namespace platform {

std::uint32_t FakeClock::tickCount() const
{
    return static_cast<std::uint32_t>(mMicros * 60 / 1000000);
}

void FakeClock::delayTicks(std::uint32_t ticks)
{
    advanceTicks(ticks);
}

void FakeClock::advanceMicroseconds(std::int64_t us)
{
    mMicros += us;
    mAbsolute += static_cast<double>(us) / 1e6;
}

void FakeClock::advanceTicks(std::uint32_t ticks)
{
    // Land exactly on the tick boundary so that tickCount() moves by the given amount.
    std::int64_t target = std::int64_t {tickCount()} + ticks;
    advanceMicroseconds((target * 1000000 + 59) / 60 - mMicros);
}

void FakeClock::advanceSeconds(double seconds)
{
    mMicros += static_cast<std::int64_t>(seconds * 1e6);
    mAbsolute += seconds;
}

} // namespace platform
