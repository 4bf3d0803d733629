/*
 * Turns the client's next deadline into one pending wake-up on the event loop. Each wake-up runs
 * fire, which ticks the client and then asks for the next deadline, so the chain carries on until
 * the client reports none. A valid wake timer is watched through a socket notifier; otherwise the
 * Qt timer does the waiting.
 */
#include "reading/ui/pacing/PacingTimer.h"

#include "platform/events/Clock.h"
#include "reading/pacing/PacingEngine.h"

#include <algorithm>

namespace {

constexpr std::int64_t kMicrosPerMilli = 1000;

} // namespace

PacingTimer::PacingTimer(PacingEngine& engine, platform::Clock& clock, QObject* parent)
    : PacingTimer(Client {[&engine] { engine.tick(); }, [&engine] { return engine.nextWakeMicros(); }}, clock, parent)
{
    engine.setScheduleHook([this] { reschedule(); });
}

PacingTimer::PacingTimer(Client client, platform::Clock& clock, QObject* parent)
    : QObject(parent)
    , mClient(std::move(client))
    , mClock(clock)
{
    mTimer.setSingleShot(true);
    mTimer.setTimerType(Qt::PreciseTimer);
    connect(&mTimer, &QTimer::timeout, this, &PacingTimer::fire);
    if (mWake.valid()) {
        mNotifier = std::make_unique<QSocketNotifier>(mWake.descriptor(), QSocketNotifier::Read);
        connect(mNotifier.get(), &QSocketNotifier::activated, this, [this] {
            mWake.acknowledge();
            fire();
        });
    }
}

void PacingTimer::reschedule()
{
    const auto wake = mClient.nextWakeMicros();
    if (!wake) {
        mTimer.stop();
        mWake.disarm();
        return;
    }
    // A deadline already past gives a wait of 0, not a negative one. On the Qt timer, 1500
    // microseconds become (1500 + 999) / 1000 = 2 ms.
    const std::int64_t wait = std::max<std::int64_t>(*wake - mClock.microseconds(), 0);
    if (mNotifier) {
        mWake.arm(wait);
        return;
    }
    // Round up so the deadline has passed when the timer fires; a whole-millisecond timer
    // waking early would only cost a second wake-up.
    mTimer.start(static_cast<int>((wait + kMicrosPerMilli - 1) / kMicrosPerMilli));
}

void PacingTimer::fire()
{
    ++mWakeUps;
    mClient.tick();
    reschedule();
}
