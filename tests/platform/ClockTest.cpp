/*
 * Checks a clock that tests move by hand, the switch that installs it for the whole program, and
 * the real system clock. The fake's 1/60 s ticks follow from its microseconds, so the tests move
 * one and read the other. The last test really waits, so its upper bounds are loose.
 */
#include "support/FakeClock.h"

#include <gtest/gtest.h>

using platform::FakeClock;

TEST(FakeClock, StandsStillUntilMoved)
{
    FakeClock clock;
    EXPECT_EQ(clock.tickCount(), 0u);
    EXPECT_EQ(clock.microseconds(), 0);
    // 16666 * 60 / 1,000,000 is just below 1 and rounds down to 0; one microsecond more makes it
    // 1.00002, the first tick.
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
    for (const auto& c : cases) {
        FakeClock clock;
        clock.setMicroseconds(c.startMicros);
        const std::uint32_t before = clock.tickCount();
        clock.advanceTicks(c.ticks);
        EXPECT_EQ(clock.tickCount(), before + c.ticks) << c.startMicros << " + " << c.ticks;
        EXPECT_GT(clock.microseconds(), c.startMicros);
    }

    // A fixed step would miss the second: sixty steps of 16667 microseconds make 1,000,020, sixty
    // of 16666 make 999,960.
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

TEST(Clock, TestsCanInstallAFakeClock)
{
    FakeClock fake;
    fake.setMicroseconds(42);
    platform::setClock(&fake);
    EXPECT_EQ(&platform::clock(), &fake);
    EXPECT_EQ(platform::clock().microseconds(), 42);
    // The fake dies with this test, so it must not stay installed.
    platform::setClock(nullptr);
    EXPECT_NE(&platform::clock(), &fake);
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
    // The ticks were read first, so the later microseconds can only allow as many or more.
    EXPECT_LE(ticks, static_cast<std::uint32_t>(clock.microseconds() * 60 / 1'000'000));
}
