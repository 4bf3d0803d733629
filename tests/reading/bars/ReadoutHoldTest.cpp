/*
 * Drives the hold with made-up clock times, so no test waits. Each offer names a time and whether
 * play runs, and answers whether the figure goes up now; dueAt() then tells when a figure held
 * back is due, or nothing if none waits. The state carries over from one offer to the next, so the
 * steps of a test depend on their order.
 */
#include "reading/bars/ReadoutHold.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

constexpr std::int64_t kSecond = ReadoutHold::kReadableMicros;

TEST(ReadoutHold, WhilePlayRunsAFigureStaysUpASecondAndTheNewestFollowsWhenItIsOver)
{
    ReadoutHold hold;
    // Chunks at 1500 words per minute: a new estimate every 40 ms.
    EXPECT_TRUE(hold.offer(0, true));
    EXPECT_EQ(hold.dueAt(), std::nullopt);
    for (std::int64_t t = 40000; t < kSecond; t += 40000) {
        EXPECT_FALSE(hold.offer(t, true)) << t;
        EXPECT_EQ(hold.dueAt(), kSecond) << t;
    }
    // The wake at the end of the hold shows the newest figure, which starts the next hold.
    EXPECT_TRUE(hold.offer(kSecond, true));
    EXPECT_EQ(hold.dueAt(), std::nullopt);
    EXPECT_FALSE(hold.offer(kSecond + 40000, true));
    EXPECT_EQ(hold.dueAt(), 2 * kSecond);
}

TEST(ReadoutHold, EveryFigureShowsAtOnceWhilePlayIsStoppedAndAStopShowsTheWaitingOne)
{
    const struct {
        const char* what;
        std::int64_t at;
        bool playing;
        bool shown;
        std::optional<std::int64_t> due;
    } steps[] = {
        {"the first figure of a play", 0, true, true, std::nullopt},
        {"a figure within the second", 300000, true, false, kSecond},
        {"play stopped: the waiting figure", 310000, false, true, std::nullopt},
        {"stopped, a step right after", 320000, false, true, std::nullopt},
        {"play again within the second of the step", 400000, true, false, 320000 + kSecond},
        {"exactly a second after the last shown", 320000 + kSecond, true, true, std::nullopt},
        {"a clock that went back", 100000, true, true, std::nullopt},
    };
    // One hold runs through all the steps. The step shown at 320000 starts a new second, which is
    // why the figure offered at 400000 is due at 320000 + kSecond and not a second after 0.
    ReadoutHold hold;
    for (const auto& s : steps) {
        EXPECT_EQ(hold.offer(s.at, s.playing), s.shown) << s.what;
        EXPECT_EQ(hold.dueAt(), s.due) << s.what;
    }
}

TEST(ReadoutHold, AFigureThatWentBackToTheOneOnDisplayLeavesNothingWaiting)
{
    ReadoutHold hold(500);
    EXPECT_TRUE(hold.offer(0, true));
    EXPECT_FALSE(hold.offer(100, true));
    // Drops the waiting figure but keeps the start of the hold, so the offer at 200 is due at 0 +
    // 500, not at 100 + 500.
    hold.settled();
    EXPECT_EQ(hold.dueAt(), std::nullopt);
    // The hold still counts from the figure shown at 0.
    EXPECT_FALSE(hold.offer(200, true));
    EXPECT_EQ(hold.dueAt(), 500);
}

} // namespace
