#pragma once

#include <cstdint>

namespace platform {

/// Time for the model: ticks (60 per second) and microseconds, both since an arbitrary start,
/// and the wall-clock time that dates records such as scores.
class Clock {
public:
    virtual ~Clock() = default;
    virtual std::uint32_t tickCount() const = 0;
    virtual std::int64_t microseconds() const = 0;
    /// Blocks the caller for the given number of ticks.
    virtual void delayTicks(std::uint32_t ticks) = 0;
    /// Wall-clock seconds since 2001-01-01 00:00 GMT, the epoch of the stored time stamps.
    virtual double absoluteTime() const = 0;
};

/// Seconds from 1970-01-01 to 2001-01-01, both 00:00 GMT.
inline constexpr double kUnixSecondsAt2001 = 978307200.0;

/// The host's steady clock for intervals and its system clock for the wall-clock time.
class SystemClock final : public Clock {
public:
    std::uint32_t tickCount() const override;
    std::int64_t microseconds() const override;
    void delayTicks(std::uint32_t ticks) override;
    double absoluteTime() const override;
};

/// The clock the program uses; tests may install a FakeClock (nullptr restores the system clock).
Clock& clock();
void setClock(Clock* clock);

/// Answers every call from the clock installed at the time of the call, so that an object
/// wired once for the whole run still follows a clock a test installs later.
class InstalledClock final : public Clock {
public:
    std::uint32_t tickCount() const override { return clock().tickCount(); }
    std::int64_t microseconds() const override { return clock().microseconds(); }
    void delayTicks(std::uint32_t ticks) override { clock().delayTicks(ticks); }
    double absoluteTime() const override { return clock().absoluteTime(); }
};

} // namespace platform
