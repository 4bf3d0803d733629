#pragma once

#include "platform/events/WakeTimer.h"

#include <QObject>
#include <QSocketNotifier>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class PacingEngine;

namespace platform {
class Clock;
}

/// Wakes a deadline-driven engine (the pacing engine, the paced test runner) on the event loop
/// at the engine's next deadline: one single-shot timer, set again after every tick and every
/// command, instead of a fast poll. A microsecond wake timer watched by the loop, or a precise
/// Qt timer (whole milliseconds) where the system has none.
class PacingTimer final : public QObject {
    Q_OBJECT

public:
    /// What the timer drives: one step, and when the next one is due (none: stop).
    struct Client {
        std::function<void()> tick;
        std::function<std::optional<std::int64_t>()> nextWakeMicros;
    };

    /// Installs itself as the engine's schedule hook; both outlive nothing of each other's.
    PacingTimer(PacingEngine& engine, platform::Clock& clock, QObject* parent = nullptr);
    /// Drives the client; its owner calls reschedule whenever the next wake-up moves.
    PacingTimer(Client client, platform::Clock& clock, QObject* parent = nullptr);

    /// Sets the timer for the engine's next wake-up, or stops it when the engine's timer is off.
    void reschedule();
    /// Timer wake-ups since creation.
    std::int64_t wakeUps() const { return mWakeUps; }

private:
    void fire();

    Client mClient;
    platform::Clock& mClock;
    platform::WakeTimer mWake;
    std::unique_ptr<QSocketNotifier> mNotifier;
    QTimer mTimer;
    std::int64_t mWakeUps = 0;
};
