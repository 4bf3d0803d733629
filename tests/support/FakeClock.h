#pragma once

#include "platform/Clock.h"

namespace platform {

/// A clock that moves only when told to; delays advance it at once.
class FakeClock final : public Clock {
public:
    std::uint32_t tickCount() const override;
    std::int64_t microseconds() const override { return mMicros; }
    void delayTicks(std::uint32_t ticks) override;

    void advanceMicroseconds(std::int64_t us) { mMicros += us; }
    void advanceTicks(std::uint32_t ticks);
    void setMicroseconds(std::int64_t us) { mMicros = us; }

private:
    std::int64_t mMicros = 0;
};

} // namespace platform
