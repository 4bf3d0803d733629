/*
 * Checks the readability formulas as free functions on plain counts, with expected values that can
 * be worked out by hand. The scores take words and sentences first and a third count, such as
 * syllables or unfamiliar words, last. Two lookups then turn a score into a band or a range of
 * grades, and they are tested on both sides of their thresholds. Counts that leave nothing to
 * divide by give 0.
 */
#include "training/readability/ReadabilityFormulas.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace readability;

// 300 words in 20 sentences with 450 syllables: 15 words a sentence, 1.5 syllables a word.
TEST(ReadabilityFormulas, FleschScoresOfTheWorkedExample)
{
    // 206.835 - 1.015 x 15 - 84.6 x 1.5 = 64.71, and for the grade 0.39 x 15 + 11.8 x 1.5 - 15.59
    // = 7.96.
    EXPECT_NEAR(fleschReadingEase(300, 20, 450), 64.71, 1e-9);
    EXPECT_NEAR(fleschKincaidGrade(300, 20, 450), 7.96, 1e-9);
}

TEST(ReadabilityFormulas, FleschReadingEaseStaysWithinZeroAndAHundred)
{
    // Unclamped, this would be 119.19 and the next line, with 10 words a sentence and 4 syllables
    // a word, -141.715, so both ends of the clamp are reached.
    EXPECT_EQ(fleschReadingEase(3, 1, 3), 100.0); // "The cat sat."
    EXPECT_EQ(fleschReadingEase(10, 1, 40), 0.0);
    EXPECT_EQ(fleschKincaidGrade(3, 1, 3), 0.0); // never a negative grade
}

TEST(ReadabilityFormulas, NoWordsOrNoSentencesGiveZeroEverywhere)
{
    // The pair with -1 sentences needs a guard that rejects negative counts as well as zero; a
    // test for zero alone would let it through.
    for (auto [words, sentences] : {std::pair {0, 5}, std::pair {50, 0}, std::pair {0, 0}, std::pair {50, -1}}) {
        SCOPED_TRACE(std::to_string(words) + " words, " + std::to_string(sentences) + " sentences");
        EXPECT_EQ(fleschReadingEase(words, sentences, 70), 0.0);
        EXPECT_EQ(fleschKincaidGrade(words, sentences, 70), 0.0);
        EXPECT_EQ(spacheGrade(words, sentences, 5), 0.0);
        EXPECT_EQ(newDaleChallClozeScore(words, sentences, 5), 0.0);
        EXPECT_EQ(powersSumnerKearlGrade(words, sentences, 70), 0.0);
        EXPECT_EQ(smogGrade(words, sentences, 4), 0.0);
        EXPECT_EQ(forcastGrade(words, sentences, 30), 0.0);
    }
}

TEST(ReadabilityFormulas, FleschBandsBeginOnePointBelowThePublishedOnes)
{
    // Each bound belongs to the easier band: 29 is already Difficult, while 28.99 is still Very
    // Difficult.
    const struct {
        double ease;
        const char* band;
    } cases[] = {
        {0, "Very Difficult"},
        {28.99, "Very Difficult"},
        {29, "Difficult"},
        {48.99, "Difficult"},
        {49, "Fairly Difficult"},
        {58.99, "Fairly Difficult"},
        {59, "Standard"},
        {68.99, "Standard"},
        {69, "Fairly Easy"},
        {78.99, "Fairly Easy"},
        {79, "Easy"},
        {88.99, "Easy"},
        {89, "Very Easy"},
        {100, "Very Easy"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fleschDifficulty(c.ease), c.band) << c.ease;
}

TEST(ReadabilityFormulas, SpacheGradeDividesInWholeNumbers)
{
    // 105 words in 10 sentences, 7 unfamiliar: 10 words a sentence and 6 percent, where the
    // fractions 10.5 and 6.67 would give 2.477.
    EXPECT_NEAR(spacheGrade(105, 10, 7), 0.121 * 10 + 0.082 * 6 + 0.659, 1e-12);
    EXPECT_NEAR(spacheGrade(100, 10, 0), 0.121 * 10 + 0.659, 1e-12);
}

TEST(ReadabilityFormulas, ClozeScoreCountsEveryUnfamiliarOccurrence)
{
    // 10 unfamiliar in 100 words of 5 sentences: 64 - 9.5 - 13.8.
    EXPECT_NEAR(newDaleChallClozeScore(100, 5, 10), 40.7, 1e-9);
}

TEST(ReadabilityFormulas, DaleChallGradesChangeAtTheHalfPoints)
{
    // The cloze score falls as a text gets harder, so the grades rise down the table. Each bound
    // belongs to the easier grade: 57.5 gives grade 1 and 57.49 grade 2. A score below zero still
    // gets the top grade, 16.
    const struct {
        double cloze;
        GradeRange range;
    } cases[] = {
        {70, {1, 1}},
        {57.5, {1, 1}},
        {57.49, {2, 2}},
        {53.5, {2, 2}},
        {53.49, {3, 3}},
        {49.5, {3, 3}},
        {49.49, {4, 4}},
        {44.5, {4, 4}},
        {44.49, {5, 6}},
        {39.5, {5, 6}},
        {39.49, {7, 8}},
        {33.5, {7, 8}},
        {33.49, {9, 10}},
        {27.5, {9, 10}},
        {27.49, {11, 12}},
        {21.5, {11, 12}},
        {21.49, {13, 15}},
        {15.5, {13, 15}},
        {15.49, {16, 16}},
        {-20, {16, 16}},
    };
    for (const auto& c : cases) {
        const GradeRange range = newDaleChallGradeRange(c.cloze);
        EXPECT_EQ(range.low, c.range.low) << c.cloze;
        EXPECT_EQ(range.high, c.range.high) << c.cloze;
    }
}

TEST(ReadabilityFormulas, TheFurtherGradesOfWorkedCounts)
{
    // 100 words, 5 sentences, 150 syllables: 0.0455 x 150 + 0.0778 x 20 - 2.2029.
    EXPECT_NEAR(powersSumnerKearlGrade(100, 5, 150), 6.1781, 1e-9);
    // 30 polysyllables in 30 sentences: the square root of 30, plus 3.
    EXPECT_NEAR(smogGrade(600, 30, 30), std::sqrt(30.0) + 3, 1e-12);
    // 100 monosyllables in 150 words: 20 - 100 / 10.
    EXPECT_NEAR(forcastGrade(150, 10, 100), 10.0, 1e-12);
}
