#include "platform/events/WakeTimer.h"

#include <sys/timerfd.h>
#include <unistd.h>

namespace platform {

WakeTimer::WakeTimer()
    : mFd(timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC))
{
}

WakeTimer::~WakeTimer()
{
    if (mFd >= 0)
        close(mFd);
}

void WakeTimer::arm(std::int64_t afterMicros)
{
    if (mFd < 0)
        return;
    // A zero value would disarm the timer; the shortest wait is one nanosecond.
    const std::int64_t nanos = afterMicros > 0 ? afterMicros * 1000 : 1;
    itimerspec spec {};
    spec.it_value.tv_sec = static_cast<time_t>(nanos / 1000000000);
    spec.it_value.tv_nsec = static_cast<long>(nanos % 1000000000);
    timerfd_settime(mFd, 0, &spec, nullptr);
}

void WakeTimer::disarm()
{
    if (mFd < 0)
        return;
    itimerspec spec {};
    timerfd_settime(mFd, 0, &spec, nullptr);
}

void WakeTimer::acknowledge()
{
    if (mFd < 0)
        return;
    std::uint64_t expirations = 0;
    // Non-blocking: nothing to read means the firing was already taken.
    [[maybe_unused]] const ssize_t got = read(mFd, &expirations, sizeof expirations);
}

} // namespace platform
