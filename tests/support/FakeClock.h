#pragma once

#include "platform/events/Clock.h"

namespace platform {

/// A clock that moves only when told to; delays advance it at once. Advancing moves the
/// wall-clock time by the same amount; setting either time leaves the other alone.
class FakeClock final : public Clock {
public:
    std::uint32_t tickCount() const override;
    std::int64_t microseconds() const override { return mMicros; }
    void delayTicks(std::uint32_t ticks) override;
    double absoluteTime() const override { return mAbsolute; }

    void advanceMicroseconds(std::int64_t us);
    void advanceTicks(std::uint32_t ticks);
    void setMicroseconds(std::int64_t us) { mMicros = us; }
    void setAbsoluteTime(double seconds) { mAbsolute = seconds; }
    void advanceSeconds(double seconds);

private:
    std::int64_t mMicros = 0;
    double mAbsolute = 0.0;
};

} // namespace platform
