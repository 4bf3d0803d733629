#pragma once

#include <cstdint>

namespace platform {

/// A one-shot timer of microsecond precision that an event loop can watch: its descriptor
/// becomes readable when the armed time has passed. Without one (valid is false) the caller
/// falls back to its own timers.
class WakeTimer final {
public:
    WakeTimer();
    ~WakeTimer();
    WakeTimer(const WakeTimer&) = delete;
    WakeTimer& operator=(const WakeTimer&) = delete;

    bool valid() const { return mFd >= 0; }
    int descriptor() const { return mFd; }
    /// Fires once after that many microseconds (at once for 0 or less); replaces any earlier arming.
    void arm(std::int64_t afterMicros);
    void disarm();
    /// Clears the readable state after a firing.
    void acknowledge();

private:
    int mFd = -1;
};

} // namespace platform
