/*
 * Pins the plotting of a text on the Fry graph: raw counts become syllables and sentences per 100
 * words, and those become whole graph coordinates. The conversions are checked at the ends of
 * their scales, at steps between rows and for empty or extreme counts. The range check is tested
 * apart from the plotting, since a point outside the graph still gets coordinates.
 */
#include "training/readability/FryPoint.h"

#include <gtest/gtest.h>

using namespace readability;

TEST(FryPoint, ThePublishedExamplePlotsOnTheGraphsScale)
{
    // 141 syllables and 6.3 sentences per 100 words.
    const FryPoint point = fryGraphPoint(1000, 63, 1410);
    EXPECT_DOUBLE_EQ(point.syllablesPer100Words, 141.0);
    EXPECT_DOUBLE_EQ(point.sentencesPer100Words, 6.3);
    EXPECT_EQ(point.x, 196); // 196.5 cut toward zero
    EXPECT_EQ(point.y, 148);
}

TEST(FryPoint, TheSyllableAxisRunsFrom48To381)
{
    // The 74 syllables from 108 to 182 span 333 units, so one syllable is 4.5 units: 109 lies at
    // 48 + 4.5 = 52.5.
    EXPECT_EQ(fryGraphPoint(100, 5, 108).x, 48);
    EXPECT_EQ(fryGraphPoint(100, 5, 182).x, 381);
    EXPECT_DOUBLE_EQ(fryGraphX(109), 52.5);
    EXPECT_EQ(fryGraphPoint(1000, 50, 1079).x, 47); // 107.9: 47.55, left of the graph
}

TEST(FryPoint, TheSentenceAxisStepsByItsRows)
{
    const struct {
        double sentences;
        int y;
    } cases[] = {
        {0.5, 301},
        {2.0, 301},
        {2.09, 301},
        {2.1, 296},
        {3.6, 256},
        {3.7, 247},
        {4.3, 211},
        {6.3, 148},
        {10.0, 94},
        {22.59, 44},
        {22.6, 40},
        {40.0, 40},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fryGraphY(c.sentences), c.y) << c.sentences;
}

TEST(FryPoint, ATextWithoutWordsHasNoPoint)
{
    const FryPoint point = fryGraphPoint(0, 3, 10);
    EXPECT_EQ(point.syllablesPer100Words, 0);
    EXPECT_EQ(point.sentencesPer100Words, 0);
    EXPECT_EQ(point.x, 0);
    EXPECT_EQ(point.y, 0);
}

TEST(FryPoint, AFarOffPointKeepsWithinSixteenBits)
{
    // One word with 200000 syllables makes 20 million per 100 words, so x has to be capped rather
    // than wrapped.
    EXPECT_EQ(fryGraphPoint(1, 1, 200000).x, 32767);
}

TEST(FryPoint, TheGraphShowsPointsWithinItsBoundsIncluded)
{
    EXPECT_FALSE(fryPointInRange(107.9, 6));
    EXPECT_TRUE(fryPointInRange(108, 6));
    EXPECT_TRUE(fryPointInRange(182, 6));
    EXPECT_FALSE(fryPointInRange(182.1, 6));
    EXPECT_FALSE(fryPointInRange(140, 1.99));
    EXPECT_TRUE(fryPointInRange(140, 2));
    EXPECT_TRUE(fryPointInRange(140, 25));
    EXPECT_FALSE(fryPointInRange(140, 25.1));
}
