/*
 * Checks the drawn Fry graph against readability's own scale functions, so that a text's point,
 * the axes and the grade zones agree. Averages become a point through fryGraphX() and fryGraphY(),
 * and gradeAt() finds the zone that holds it, or 0 for none. More syllables move a point right;
 * fewer sentences move it down, towards larger y.
 */
#include "training/readability/FryGraphLayout.h"

#include "training/readability/FryPoint.h"

#include <gtest/gtest.h>

namespace {

FryGraphLayout::Point pointOf(double syllables, double sentences)
{
    return {readability::fryGraphX(syllables), static_cast<double>(readability::fryGraphY(sentences))};
}

} // namespace

TEST(FryGraphLayout, ThePlotAreaIsTheScaleOfTheTextsPoint)
{
    EXPECT_EQ(FryGraphLayout::kPlotLeft, readability::fryGraphX(108));
    EXPECT_EQ(FryGraphLayout::kPlotRight, readability::fryGraphX(182));
    EXPECT_EQ(FryGraphLayout::kPlotBottom, readability::fryGraphY(2.0));
    EXPECT_EQ(FryGraphLayout::kPlotTop, readability::fryGraphY(25.0));
    EXPECT_LE(FryGraphLayout::kPlotRight, FryGraphLayout::kPictureWidth);
    EXPECT_LE(FryGraphLayout::kPlotBottom, FryGraphLayout::kPictureHeight);
}

TEST(FryGraphLayout, TicksSitOnTheirValuesPositions)
{
    const auto syllables = FryGraphLayout::syllableTicks();
    ASSERT_FALSE(syllables.empty());
    EXPECT_EQ(syllables.front().value, 108);
    EXPECT_EQ(syllables.front().position, 48);
    EXPECT_EQ(syllables.back().value, 182);
    EXPECT_EQ(syllables.back().position, 381);
    for (const auto& tick : FryGraphLayout::sentenceTicks())
        EXPECT_EQ(tick.position, readability::fryGraphY(tick.value)) << tick.value;
}

TEST(FryGraphLayout, SeventeenGradeZonesInOrderAlongTheCurve)
{
    const auto& zones = FryGraphLayout::gradeZones();
    ASSERT_EQ(zones.size(), 17u);
    for (std::size_t i = 0; i < zones.size(); ++i) {
        EXPECT_EQ(zones[i].grade, static_cast<int>(i) + 1);
        // Each centre must be found in its own zone; if another zone covered it too, the lookup
        // could return that one's grade.
        EXPECT_EQ(FryGraphLayout::gradeAt(zones[i].centre), zones[i].grade) << "zones overlap at grade " << i + 1;
        if (i > 0) {
            // Higher grades lie further right and further down, which keeps the zones in order
            // along the curve.
            EXPECT_GT(zones[i].centre.x, zones[i - 1].centre.x);
            EXPECT_GT(zones[i].centre.y, zones[i - 1].centre.y);
        }
    }
}

TEST(FryGraphLayout, ThePublishedExampleLiesInTheSeventhGrade)
{
    // 141 syllables and 6.3 sentences per 100 words.
    EXPECT_EQ(FryGraphLayout::gradeAt(pointOf(141, 6.3)), 7);
    EXPECT_EQ(FryGraphLayout::gradeAt(pointOf(110, 20)), 1);
    // The far ends of the curve, close to the corners of the scale, still belong to the first and
    // last grades.
    EXPECT_EQ(FryGraphLayout::gradeAt(pointOf(180, 2.1)), 17);
}

// Both points are inside the plot area but far from the curve. At 25 sentences per 100 words a
// sentence has 4 words, at 2 it has 50.
TEST(FryGraphLayout, AveragesThatDoNotGoTogetherLieOffTheZones)
{
    EXPECT_EQ(FryGraphLayout::gradeAt(pointOf(180, 25)), 0); // long words in very short sentences
    EXPECT_EQ(FryGraphLayout::gradeAt(pointOf(110, 2)), 0); // short words in very long sentences
}
