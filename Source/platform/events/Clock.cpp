/*
 * Measures intervals on the steady clock, which wall-clock corrections do not move, and takes
 * dates from the system clock.
 */
#include "platform/events/Clock.h"

#include <chrono>
#include <thread>

namespace platform {
namespace {

using Steady = std::chrono::steady_clock;

// The first call fixes time zero for the whole run.
const Steady::time_point& start()
{
    static const Steady::time_point t = Steady::now();
    return t;
}

Clock*& installed()
{
    static Clock* c = nullptr;
    return c;
}

} // namespace

std::uint32_t SystemClock::tickCount() const
{
    // 1,500,000 microseconds give 90 ticks; the cast wraps at 32 bits.
    return static_cast<std::uint32_t>(microseconds() * 60 / 1000000);
}

std::int64_t SystemClock::microseconds() const
{
    return std::chrono::duration_cast<std::chrono::microseconds>(Steady::now() - start()).count();
}

void SystemClock::delayTicks(std::uint32_t ticks)
{
    // Widened first, as 4295 ticks times 1000000 would overflow 32 bits.
    std::this_thread::sleep_for(std::chrono::microseconds(std::int64_t {ticks} * 1000000 / 60));
}

double SystemClock::absoluteTime() const
{
    const auto sinceUnixEpoch = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration<double>(sinceUnixEpoch).count() - kUnixSecondsAt2001;
}

Clock& clock()
{
    static SystemClock system;
    return installed() ? *installed() : system;
}

void setClock(Clock* c)
{
    installed() = c;
}

} // namespace platform
