#pragma once

#include <cstdint>
#include <optional>

/// When a readout that play changes again and again shows its newest figure. While play runs
/// a figure stays up for at least the hold, long enough to be read, and the newest one comes
/// up when the hold is over; while play is stopped every figure shows at once, so that none
/// is left behind when play ends. Times are microseconds of one steady clock.
class ReadoutHold final {
public:
    /// A person reads a changing figure about once a second.
    static constexpr std::int64_t kReadableMicros = 1000000;

    explicit ReadoutHold(std::int64_t holdMicros = kReadableMicros)
        : mHold(holdMicros)
    {
    }

    /// A figure other than the one on display arrived at now: true when it is shown now (and
    /// its hold begins), false when it waits for dueAt.
    bool offer(std::int64_t now, bool playing);
    /// When the waiting figure is to be shown; nothing when no figure waits.
    std::optional<std::int64_t> dueAt() const;
    /// The figure on display is the newest again (the newest went back to it): nothing waits.
    void settled() { mWaiting = false; }

private:
    std::int64_t mHold;
    std::optional<std::int64_t> mShownAt;
    bool mWaiting = false;
};
