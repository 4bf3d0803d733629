#pragma once

#include "platform/WakeTimer.h"

#include <QObject>
#include <QSocketNotifier>
#include <QTimer>

#include <cstdint>
#include <memory>

class PacingEngine;

namespace platform {
class Clock;
}

/// Wakes the pacing engine on the event loop at the engine's next deadline: one single-shot
/// timer, set again after every tick and every command, instead of a fast poll. A microsecond
/// wake timer watched by the loop, or a precise Qt timer (whole milliseconds) where the
/// system has none.
class PacingTimer final : public QObject {
    Q_OBJECT

public:
    /// Installs itself as the engine's schedule hook; both outlive nothing of each other's.
    PacingTimer(PacingEngine& engine, platform::Clock& clock, QObject* parent = nullptr);

    /// Sets the timer for the engine's next wake-up, or stops it when the engine's timer is off.
    void reschedule();
    /// Timer wake-ups since creation.
    std::int64_t wakeUps() const { return mWakeUps; }

private:
    void fire();

    PacingEngine& mEngine;
    platform::Clock& mClock;
    platform::WakeTimer mWake;
    std::unique_ptr<QSocketNotifier> mNotifier;
    QTimer mTimer;
    std::int64_t mWakeUps = 0;
};
