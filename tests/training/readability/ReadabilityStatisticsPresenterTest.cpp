/*
 * Checks the step from a text to the strings shown for it: initialize() takes the bytes with their
 * length and the word lists, and afterwards the formatted figures, the Fry point and the
 * statistics can be read. The texts are short enough to work each figure out by hand. The wording
 * of the Dale-Chall grade is tested without a presenter.
 */
#include "training/readability/ReadabilityStatisticsPresenter.h"

#include "support/TestSeams.h"

#include <gtest/gtest.h>

namespace {

WordLists lists()
{
    // ZEBRA is in neither list, which makes it the one unfamiliar word of the first test's text.
    return {WordList({"THE", "CAT", "SAT", "ON", "A", "MAT"}), WordList({"THE", "CAT", "SAT", "ON", "A", "MAT"})};
}

} // namespace

TEST(ReadabilityStatisticsPresenter, WordsTheResultsOfTheAnalysis)
{
    lumtest::TestSeams seams;
    const std::string text = "The cat sat on a mat. The zebra sat.";
    ReadabilityStatisticsPresenter presenter;
    presenter.initialize(text.data(), static_cast<std::int32_t>(text.size()), lists());
    const ReadabilityFigures& f = presenter.figures();
    EXPECT_EQ(f.wordCount, "9");
    EXPECT_EQ(f.characterCount, "28");
    EXPECT_EQ(f.sentenceCount, "2");
    EXPECT_EQ(f.aveCharactersPerWord, "2.9"); // 26 letters
    EXPECT_EQ(f.aveWordsPerSentence, "4.5");
    // About 108.3 before the clamp, from 4.5 words a sentence and 10 syllables in 9 words.
    EXPECT_EQ(f.fleschReadingEase, "100.0");
    EXPECT_EQ(f.fleschDifficulty, "Very Easy");
    EXPECT_EQ(f.fleschKincaidGradeLevel, "0.0");
    // 9 div 2 = 4 words a sentence, 100 div 9 = 11 percent unfamiliar: 0.484 + 0.902 + 0.659.
    EXPECT_EQ(f.spacheGradeLevel, "2.0");
    EXPECT_EQ(f.daleChallGradeLevel, "3"); // cloze 64 - 10.56 - 3.105 = 50.3
    EXPECT_NEAR(presenter.fryPoint().syllablesPer100Words, 1000.0 / 9, 1e-9); // "ZEBRA" has two
    EXPECT_EQ(presenter.fryPoint().x, 62);
    ASSERT_NE(presenter.textStats(), nullptr);
    EXPECT_EQ(presenter.textStats()->getWordCount(), 9);
}

TEST(ReadabilityStatisticsPresenter, ATextWithoutSentenceEndsShowsZeros)
{
    // Three words without a sentence end leave nothing to divide by. The band has to read N/A,
    // because looking up an ease of 0 would give Very Difficult.
    lumtest::TestSeams seams;
    const std::string text = "the cat sat";
    ReadabilityStatisticsPresenter presenter;
    presenter.initialize(text.data(), static_cast<std::int32_t>(text.size()), lists());
    EXPECT_EQ(presenter.figures().aveWordsPerSentence, "0.0");
    EXPECT_EQ(presenter.figures().fleschReadingEase, "0.0");
    EXPECT_EQ(presenter.figures().fleschKincaidGradeLevel, "0.0");
    EXPECT_EQ(presenter.figures().spacheGradeLevel, "0.0");
    EXPECT_EQ(presenter.figures().daleChallGradeLevel, "0");
    EXPECT_EQ(presenter.figures().fleschDifficulty, "N/A");
}

TEST(ReadabilityStatisticsPresenter, DaleChallGradeTexts)
{
    // Equal bounds print as one number, and the top grade, 16, is open-ended and gets a plus sign.
    EXPECT_EQ(daleChallGradeText({16, 16}), "16+");
    EXPECT_EQ(daleChallGradeText({5, 6}), "5-6");
    EXPECT_EQ(daleChallGradeText({4, 4}), "4");
    EXPECT_EQ(daleChallGradeText({0, 0}), "0");
}
