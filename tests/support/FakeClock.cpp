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

void FakeClock::advanceTicks(std::uint32_t ticks)
{
    // Land exactly on the tick boundary so that tickCount() moves by the given amount.
    std::int64_t target = std::int64_t{tickCount()} + ticks;
    mMicros = (target * 1000000 + 59) / 60;
}

} // namespace platform
