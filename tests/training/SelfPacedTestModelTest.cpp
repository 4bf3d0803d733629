/*
 * Exercises the parts of a self-paced reading test: timing the reading, scoring the quiz and
 * choosing which story to offer next. The clock tests pass tick values in by hand, at 60 ticks a
 * second, so no real time is involved. The quiz tests parse text into a sheet and then score a
 * list of chosen answers, where question and choice indexes count from 0. The preselection tests
 * map the last story taken to a list row.
 */
#include "training/selftest/QuizSheet.h"
#include "training/selftest/ReadingClock.h"
#include "training/selftest/StoryPreselection.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// Builds quiz text with lines ended by a carriage return. The index correct counts from 0, so 1
// marks choice B, and the star takes the place of the leading space on that line.
std::string quizOf(int questions, int choices, int correct)
{
    std::string text;
    for (int q = 1; q <= questions; ++q) {
        text += std::to_string(q) + ". Question " + std::to_string(q) + "\r";
        for (int c = 0; c < choices; ++c)
            text += std::string(c == correct ? "*" : " ") + static_cast<char>('A' + c) + ". Choice\r";
    }
    return text;
}

} // namespace

TEST(ReadingClockTest, LabelShowsMinutesSecondsAndSpeed)
{
    // 4500 ticks are 75 seconds, and 300 words * 3600 / 4500 gives 240 words a minute.
    EXPECT_EQ(ReadingClock::progressLabel(300, 4500), "01:15 (240 WPM)");
    EXPECT_EQ(ReadingClock::progressLabel(250, 3600), "01:00 (250 WPM)");
    // 59 ticks fall short of one second, so the time shows 00:00, yet the speed still counts them:
    // 100 * 3600 / 59 is 6101.7, cut to 6101.
    EXPECT_EQ(ReadingClock::progressLabel(100, 59), "00:00 (6101 WPM)");
}

TEST(ReadingClockTest, NoTickMeansNoSpeedRatherThanADivisionByZero)
{
    EXPECT_EQ(ReadingClock::wordsPerMinute(300, 0), 0);
    EXPECT_EQ(ReadingClock::progressLabel(300, 0), "00:00 (0 WPM)");
    ReadingClock clock;
    clock.start(1000);
    clock.stop(1000);
    EXPECT_EQ(ReadingClock::wordsPerMinute(300, clock.elapsed(1000)), 0);
}

TEST(ReadingClockTest, AReReadAddsItsTimeButNotTheQuizTime)
{
    ReadingClock clock;
    clock.start(500);
    clock.stop(500 + 3600); // Done after 60 s
    EXPECT_FALSE(clock.running());
    EXPECT_EQ(clock.elapsed(99999), 3600u); // the quiz time does not count
    // Resuming keeps the 3600 ticks already counted. While the clock runs, elapsed adds the ticks
    // since the resume, here 600.
    clock.resume(10000);
    EXPECT_EQ(clock.elapsed(10000 + 600), 4200u);
    clock.stop(10000 + 1800); // Back to Quiz 30 s later
    // 3600 + 1800 ticks make 5400, and 300 * 3600 / 5400 is 200. Once stopped, the clock ignores
    // the tick passed to elapsed, so 0 will do.
    EXPECT_EQ(ReadingClock::wordsPerMinute(300, clock.elapsed(0)), 200);
    clock.stop(20000); // a second stop changes nothing
    EXPECT_EQ(clock.elapsed(0), 5400u);
}

TEST(ReadingClockTest, AStretchAcrossAWrapOfTheTickCounterKeepsItsLength)
{
    ReadingClock clock;
    // It takes 100 ticks from here to reach 0 again and 200 more to the stop, which unsigned
    // subtraction turns into 300.
    clock.start(UINT32_MAX - 99);
    clock.stop(200);
    EXPECT_EQ(clock.elapsed(0), 300u);
}

TEST(QuizSheetTest, ScoresTheShareOfRightAnswers)
{
    struct Case {
        int questions;
        std::vector<int> chosen; // correct choice is always B (1)
        int percent;
    };
    // Percentages are cut, not rounded: 2 of 3 right is 66.7 and gives 66.
    const Case cases[] = {
        {5, {1, 1, 1, 1, 0}, 80},
        {3, {1, 2, 1}, 66},
        {4, {0, 0, 0, 0}, 0},
        {2, {1, 1}, 100},
    };
    for (const Case& c : cases) {
        const QuizSheet sheet = QuizSheet::fromText(quizOf(c.questions, 4, 1));
        const QuizScore score = sheet.score(c.chosen);
        EXPECT_EQ(score.outcome, QuizScore::Outcome::Scored);
        EXPECT_EQ(score.percent, c.percent) << c.questions;
    }
}

TEST(QuizSheetTest, AnUnansweredQuestionRefusesTheScore)
{
    const QuizSheet sheet = QuizSheet::fromText(quizOf(3, 4, 1));
    const QuizScore score = sheet.score({1, -1, 1});
    EXPECT_EQ(score.outcome, QuizScore::Outcome::Unanswered);
    // The index counts from 0, so 1 is the second question.
    EXPECT_EQ(score.firstUnanswered, 1);
    EXPECT_EQ(sheet.score({1, 1}).outcome, QuizScore::Outcome::Unanswered); // too few answers
    EXPECT_EQ(sheet.score({1, 4, 1}).outcome, QuizScore::Outcome::Unanswered); // no such choice
}

TEST(QuizSheetTest, QuestionsKeepTheirOwnChoicesWhenTheirCountsDiffer)
{
    const QuizSheet sheet = QuizSheet::fromText("1. First\r A. a\r*B. b\r"
                                                "2. Second\r A. c\r B. d\r C. e\r*D. f\r"
                                                "3. Third\r*A. g\r B. h\r C. i\r");
    ASSERT_EQ(sheet.questionCount(), 3);
    EXPECT_EQ(sheet.questions()[1].text, "2. Second");
    EXPECT_EQ(sheet.questions()[1].choices, (std::vector<std::string> {"A. c", "B. d", "C. e", "D. f"}));
    EXPECT_EQ(sheet.questions()[0].correct, 1);
    EXPECT_EQ(sheet.questions()[1].correct, 3);
    EXPECT_EQ(sheet.questions()[2].correct, 0);
    // The third answer picks B where A is right, so 2 of 3 count.
    EXPECT_EQ(sheet.score({1, 3, 1}).percent, 66);
}

TEST(QuizSheetTest, FiveQuestionsOfFourChoicesPutQuestionThreeOnLineTen)
{
    const QuizSheet sheet = QuizSheet::fromText(quizOf(5, 4, 2));
    ASSERT_EQ(sheet.questionCount(), 5);
    EXPECT_EQ(sheet.questions()[2].text, "3. Question 3");
    EXPECT_EQ(sheet.questions()[2].choices.size(), 4u);
    EXPECT_EQ(sheet.questions()[2].correct, 2);
}

TEST(QuizSheetTest, AQuestionWithoutACorrectChoiceIsLeftOutOfTheScore)
{
    const QuizSheet sheet = QuizSheet::fromText("1. Scored\r A. a\r*B. b\r2. Unmarked\r A. c\r B. d\r");
    EXPECT_EQ(sheet.questions()[1].correct, -1);
    EXPECT_EQ(sheet.scorableCount(), 1);
    // The unmarked question still gets an answer, but only the first one counts: 1 of 1 is 100
    // percent.
    const QuizScore score = sheet.score({1, 0});
    EXPECT_EQ(score.outcome, QuizScore::Outcome::Scored);
    EXPECT_EQ(score.percent, 100);
    EXPECT_EQ(score.scoredCount, 1);
}

TEST(QuizSheetTest, AQuizWithNothingToScoreIsNotScored)
{
    EXPECT_EQ(QuizSheet::fromText("").score({}).outcome, QuizScore::Outcome::NoQuestions);
    EXPECT_EQ(QuizSheet::fromText("just a line\r").score({}).outcome, QuizScore::Outcome::NoQuestions);
    const QuizSheet unmarked = QuizSheet::fromText("1. Unmarked\r A. c\r B. d\r");
    EXPECT_EQ(unmarked.score({0}).outcome, QuizScore::Outcome::NoQuestions);
    // A missing answer is reported ahead of the lack of anything to score, so even an unmarked
    // question must be answered.
    EXPECT_EQ(unmarked.score({-1}).outcome, QuizScore::Outcome::Unanswered);
}

TEST(StoryPreselectionTest, OffersTheStoryAfterTheLastOneTaken)
{
    std::vector<std::string> names;
    for (int i = 1; i <= 10; ++i)
        names.push_back("Story " + std::to_string(i));
    struct Case {
        std::string last;
        int row;
    };
    // Rows count from 0, so "Story 4" at index 3 leads to row 4. The last story stays on its own
    // row 9, and a name that is unknown, empty or in another case falls back to row 0.
    const Case cases[] = {{"Story 4", 4}, {"Story 10", 9}, {"Story 1", 1}, {"Nothing", 0}, {"", 0}, {"story 4", 0}};
    for (const Case& c : cases)
        EXPECT_EQ(StoryPreselection::row(names, c.last), c.row) << c.last;
    EXPECT_EQ(StoryPreselection::row({"A", "B", "A", "C"}, "A"), 3); // the last match counts
    EXPECT_EQ(StoryPreselection::row({}, "A"), -1);
}
