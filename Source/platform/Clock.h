#pragma once

#include <cstdint>

namespace platform {

/// Time for the model: ticks (60 per second) and microseconds, both since an arbitrary start.
class Clock {
public:
    virtual ~Clock() = default;
    virtual std::uint32_t tickCount() const = 0;
    virtual std::int64_t microseconds() const = 0;
    /// Blocks the caller for the given number of ticks.
    virtual void delayTicks(std::uint32_t ticks) = 0;
};

/// The steady clock of the host.
class SystemClock final : public Clock {
public:
    std::uint32_t tickCount() const override;
    std::int64_t microseconds() const override;
    void delayTicks(std::uint32_t ticks) override;
};

/// The clock the program uses; tests may install a FakeClock (nullptr restores the system clock).
Clock& clock();
void setClock(Clock* clock);

} // namespace platform
