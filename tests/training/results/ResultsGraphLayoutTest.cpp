// The geometry of the results graphs as pure functions: the ticks at equal steps, the line's
// points in the view's coordinates (y down from the top), a single result as a short dash,
// the speed scale, and a scale of 0 drawn at the bottom instead of dividing by it.

#include "training/results/ResultsGraphLayout.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Point = ResultsGraphLayout::Point;

TEST(ResultsGraphLayout, NoResultsDrawOnlyTheBackground)
{
    const auto picture = ResultsGraphLayout::layout(300, 100, {}, 500);
    EXPECT_TRUE(picture.ticks.empty());
    EXPECT_TRUE(picture.line.empty());
}

TEST(ResultsGraphLayout, OneResultPutsItsTickAtHalfTheWidthAndDrawsADashTwoWide)
{
    const auto picture = ResultsGraphLayout::layout(301, 100, {250}, 500);
    EXPECT_EQ(picture.ticks, std::vector<int>({150})); // 301 / 2, cut
    // Half the full scale: 50 up from the bottom, less one; y counts down from the top.
    EXPECT_EQ(picture.line, std::vector<Point>({{148, 51}, {150, 51}}));
}

TEST(ResultsGraphLayout, TicksAtEqualStepsAndTheLineThroughEachValueInOrder)
{
    const auto picture = ResultsGraphLayout::layout(400, 200, {100, 50, 0}, 100);
    EXPECT_EQ(picture.step, 100);
    EXPECT_EQ(picture.ticks, std::vector<int>({100, 200, 300}));
    // The first point starts the line on the first result; a value of 0 stays inside the view.
    EXPECT_EQ(picture.line, std::vector<Point>({{100, 1}, {100, 1}, {200, 101}, {300, 199}}));
}

TEST(ResultsGraphLayout, TheStepIsCutToWholeUnits)
{
    struct Case {
        int width;
        int results;
        int step;
    };
    for (const Case& c : {Case {100, 2, 33}, Case {10, 3, 2}, Case {3, 5, 0}, Case {640, 1, 320}}) {
        const auto picture = ResultsGraphLayout::layout(c.width, 50, std::vector<std::int32_t>(c.results, 1), 1);
        EXPECT_EQ(picture.step, c.step) << c.width << " / " << c.results;
        ASSERT_EQ(picture.ticks.size(), static_cast<std::size_t>(c.results));
        EXPECT_EQ(picture.ticks.back(), c.results * c.step);
    }
}

TEST(ResultsGraphLayout, AScaleOfZeroDrawsEverythingAtTheBottom)
{
    for (std::int32_t scale : {0, -20}) {
        const auto picture = ResultsGraphLayout::layout(300, 80, {0, 0}, scale);
        ASSERT_EQ(picture.line.size(), 3u);
        for (const Point& p : picture.line)
            EXPECT_EQ(p.y, 79.0f) << scale;
        EXPECT_EQ(picture.ticks, std::vector<int>({100, 200}));
    }
}

TEST(ResultsGraphLayout, PercentsSpanTheHeight)
{
    const auto picture = ResultsGraphLayout::layout(300, 150, {100, 0}, ResultsGraphLayout::kFullPercent);
    EXPECT_EQ(picture.line[1].y, 1.0f); // the top, less one
    EXPECT_EQ(picture.line[2].y, 149.0f); // the bottom
    // A value beyond the scale is kept inside the view too.
    EXPECT_EQ(ResultsGraphLayout::layout(300, 150, {140}, 100).line[0].y, 1.0f);
}

ScoreRec scoreOf(std::int32_t speed, std::int32_t percent)
{
    ScoreRec rec;
    rec.speedValue = speed;
    rec.percentComp = percent;
    return rec;
}

TEST(ResultsGraphLayout, TheSpeedScaleRunsFromZeroToTheHighestSpeed)
{
    const std::vector<ScoreRec> scores = {scoreOf(240, 80), scoreOf(515, 70), scoreOf(300, 100)};
    EXPECT_EQ(ResultsGraphLayout::highestSpeed(scores), 515);
    EXPECT_EQ(ResultsGraphLayout::highestSpeed({}), 0);
    EXPECT_EQ(ResultsGraphLayout::speeds(scores), std::vector<std::int32_t>({240, 515, 300}));
    EXPECT_EQ(ResultsGraphLayout::percents(scores), std::vector<std::int32_t>({80, 70, 100}));
    struct Case {
        std::int32_t highest;
        const char* mid;
        const char* max;
    };
    for (const Case& c : {Case {515, "257", "515"}, Case {0, "0", "0"}, Case {1, "0", "1"}}) {
        const auto scale = ResultsGraphLayout::speedScale(c.highest);
        EXPECT_EQ(scale.min, "0");
        EXPECT_EQ(scale.mid, c.mid);
        EXPECT_EQ(scale.max, c.max);
    }
}

} // namespace
