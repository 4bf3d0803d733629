/*
 * Checks that the fake clock moves only when told, that its wall clock and its microseconds are
 * set apart but advance together, and that a test can install it in place of the system clock. An
 * InstalledClock passes its calls on to whichever clock is installed at that moment. The system
 * clock tests run on real time and so compare within tolerances.
 */
#include "support/FakeClock.h"
#include "support/TestSeams.h"

#include <chrono>

#include <gtest/gtest.h>

using platform::FakeClock;

TEST(FakeClock, StandsStillUntilMoved)
{
    FakeClock clock;
    EXPECT_EQ(clock.tickCount(), 0u);
    EXPECT_EQ(clock.microseconds(), 0);
    // Ticks round down: 16666 microseconds are 0.99996 of a tick, 16667 are 1.00002.
    clock.advanceMicroseconds(16666);
    EXPECT_EQ(clock.tickCount(), 0u) << "a tick is 1/60 s";
    clock.advanceMicroseconds(1);
    EXPECT_EQ(clock.tickCount(), 1u);
    clock.setMicroseconds(10'000'000);
    EXPECT_EQ(clock.tickCount(), 600u);
    EXPECT_EQ(clock.microseconds(), 10'000'000);
}

TEST(FakeClock, TicksMoveTheCountByExactlyTheAmount)
{
    const struct {
        std::int64_t startMicros;
        std::uint32_t ticks;
    } cases[] = {{0, 1}, {1, 1}, {16666, 1}, {16667, 1}, {999'999, 1}, {5, 59}, {123'456, 3600}};
    // The start need not lie on a tick boundary. From 16666 the count is 0 and the next tick is
    // one microsecond away, yet advancing by one tick must read exactly 1, not 0 or 2.
    for (const auto& c : cases) {
        FakeClock clock;
        clock.setMicroseconds(c.startMicros);
        const std::uint32_t before = clock.tickCount();
        clock.advanceTicks(c.ticks);
        EXPECT_EQ(clock.tickCount(), before + c.ticks) << c.startMicros << " + " << c.ticks;
        EXPECT_GT(clock.microseconds(), c.startMicros);
    }

    FakeClock clock;
    for (int i = 0; i < 60; ++i)
        clock.advanceTicks(1);
    EXPECT_EQ(clock.microseconds(), 1'000'000) << "sixty ticks are one second, no drift";
}

TEST(FakeClock, DelayAdvancesAtOnce)
{
    FakeClock clock;
    clock.delayTicks(30);
    EXPECT_EQ(clock.tickCount(), 30u);
    EXPECT_EQ(clock.microseconds(), 500'000);
}

TEST(FakeClock, WallClockFollowsAdvancesButNotSettings)
{
    FakeClock clock;
    clock.setAbsoluteTime(700'000'000.5);
    clock.setMicroseconds(1'000'000);
    EXPECT_EQ(clock.absoluteTime(), 700'000'000.5) << "setting one time leaves the other";
    // An advance moves both times by the same amount: 1.5 s takes the wall clock from
    // 700,000,000.5 to 700,000,002.0.
    clock.advanceMicroseconds(1'500'000);
    EXPECT_EQ(clock.absoluteTime(), 700'000'002.0);
    clock.advanceTicks(60);
    EXPECT_EQ(clock.absoluteTime(), 700'000'003.0);
    clock.advanceSeconds(600);
    EXPECT_EQ(clock.absoluteTime(), 700'000'603.0);
    EXPECT_EQ(clock.microseconds(), 1'000'000 + 1'500'000 + 1'000'000 + 600'000'000);
}

TEST(Clock, TestsCanInstallAFakeClock)
{
    lumtest::TestSeams seams; // puts the system clock back however the test ends
    FakeClock fake;
    fake.setMicroseconds(42);
    fake.setAbsoluteTime(12.5);
    platform::setClock(&fake);
    EXPECT_EQ(&platform::clock(), &fake);
    EXPECT_EQ(platform::clock().microseconds(), 42);

    // The same object first reads 12.5 from the fake and, after setClock(nullptr), the system
    // clock's far later time, so it must not hold on to the clock it first met.
    platform::InstalledClock installed; // wired once, follows every installation
    EXPECT_EQ(installed.absoluteTime(), 12.5);
    installed.delayTicks(60);
    EXPECT_EQ(fake.tickCount(), 60u);
    platform::setClock(nullptr);
    EXPECT_NE(&platform::clock(), &fake);
    EXPECT_NE(dynamic_cast<platform::SystemClock*>(&platform::clock()), nullptr);
    EXPECT_GT(installed.absoluteTime(), 12.5);
}

TEST(SystemClock, AbsoluteTimeCountsFrom2001)
{
    platform::SystemClock clock;
    // 978,307,200 is the number of seconds from the start of 1970, the Unix epoch, to the start of
    // 2001 in UTC.
    const auto unixNow = std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
    EXPECT_NEAR(clock.absoluteTime(), unixNow - 978'307'200.0, 5.0);
}

TEST(SystemClock, MovesForwardAndDelays)
{
    platform::SystemClock clock;
    const std::int64_t start = clock.microseconds();
    clock.delayTicks(3); // 50 ms
    const std::int64_t elapsed = clock.microseconds() - start;
    EXPECT_GE(elapsed, 50'000);
    EXPECT_LT(elapsed, 5'000'000);
    const std::uint32_t ticks = clock.tickCount();
    EXPECT_GE(ticks, 3u);
    // The microseconds are read after the ticks, so this bound cannot fall below them.
    EXPECT_LE(ticks, static_cast<std::uint32_t>(clock.microseconds() * 60 / 1'000'000));
}
