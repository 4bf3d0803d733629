/*
 * Checks the timed reading test from its parts up to the whole run. ReadingClock turns tick
 * counts, 60 to the second, into elapsed time and words per minute; QuizSheet parses a marked quiz
 * text and scores the chosen answers; StoryPreselection picks the next row in a list.
 * TimedReadTest runs a session in the order begin, stopReading, quizEnded, and reports percentage
 * and speed through a callback that the fixture records. WholeLineLayout is checked separately, as
 * plain arithmetic on frames and scroll positions. Ticks are passed in as arguments, so no test
 * waits for real time.
 */
#include "platform/windows/WindowPlacement.h"
#include "training/selftest/QuizSheet.h"
#include "training/selftest/ReadingClock.h"
#include "training/selftest/StoryPreselection.h"
#include "training/selftest/TimedReadTest.h"
#include "training/selftest/WholeLineLayout.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// Builds a quiz in the form QuizSheet parses: each line ends in a carriage return, and a choice
// line starts with a star if it is right, else with a space. The correct choice is counted from
// zero, so 1 marks B. Each question takes choices + 1 lines.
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
    // 4500 ticks are 75 seconds, or 1.25 minutes, and 300 / 1.25 = 240.
    EXPECT_EQ(ReadingClock::progressLabel(300, 4500), "01:15 (240 WPM)");
    EXPECT_EQ(ReadingClock::progressLabel(250, 3600), "01:00 (250 WPM)");
    // The speed shows from ten seconds on; before that only the time.
    EXPECT_EQ(ReadingClock::progressLabel(100, 59), "00:00");
    // Two seconds for 3300 words would come to 99000 WPM, so a reading this short shows no speed.
    EXPECT_EQ(ReadingClock::progressLabel(3300, 120), "00:02");
    // One tick short of ten seconds: the seconds are cut off, not rounded, and the speed stays
    // hidden. The next tick brings both 00:10 and 100 × 3600 / 600 = 600 WPM.
    EXPECT_EQ(ReadingClock::progressLabel(100, 599), "00:09");
    EXPECT_EQ(ReadingClock::progressLabel(100, 600), "00:10 (600 WPM)");
}

TEST(ReadingClockTest, NoTickMeansNoSpeedRatherThanADivisionByZero)
{
    EXPECT_EQ(ReadingClock::wordsPerMinute(300, 0), 0);
    EXPECT_EQ(ReadingClock::progressLabel(300, 0), "00:00");
    ReadingClock clock;
    // Starting and stopping on the same tick leaves an elapsed time of zero, the divisor that
    // wordsPerMinute has to guard against.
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
    // Once stopped, the clock ignores the tick passed to elapsed and returns the sum it has
    // stored.
    EXPECT_EQ(clock.elapsed(99999), 3600u); // the quiz time does not count
    // Resuming keeps the 3600 ticks already counted and opens a new stretch at 10000, so 600 ticks
    // later the total is 4200. The gap from 4100 to 10000 is left out.
    clock.resume(10000);
    EXPECT_EQ(clock.elapsed(10000 + 600), 4200u);
    clock.stop(10000 + 1800); // Back to Quiz 30 s later
    // 3600 + 1800 = 5400 ticks, or 90 seconds, and 300 words in 1.5 minutes are 200 WPM.
    EXPECT_EQ(ReadingClock::wordsPerMinute(300, clock.elapsed(0)), 200);
    clock.stop(20000); // a second stop changes nothing
    EXPECT_EQ(clock.elapsed(0), 5400u);
}

TEST(ReadingClockTest, AStretchAcrossAWrapOfTheTickCounterKeepsItsLength)
{
    ReadingClock clock;
    // The counter has 100 ticks left before it returns to zero, then runs on to 200, which makes
    // 300. Unsigned 32-bit subtraction gives this directly; a signed or wider difference would
    // not.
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
    // The percentage is cut to a whole number: two right out of three is 66.67 and scores 66, not
    // 67.
    const Case cases[] = {
        {5, {1, 1, 1, 1, 0}, 80},
        {3, {1, 2, 1}, 66},
        {4, {0, 0, 0, 0}, 0},
        {2, {1, 1}, 100},
    };
    for (const Case& c : cases) {
        const QuizSheet sheet = QuizSheet::fromText(platform::MacRomanText(quizOf(c.questions, 4, 1)));
        const QuizScore score = sheet.score(c.chosen);
        EXPECT_EQ(score.outcome, QuizScore::Outcome::Scored);
        EXPECT_EQ(score.percent, c.percent) << c.questions;
    }
}

TEST(QuizSheetTest, AnUnansweredQuestionRefusesTheScore)
{
    const QuizSheet sheet = QuizSheet::fromText(platform::MacRomanText(quizOf(3, 4, 1)));
    // A choice of -1 means no answer. One gap withholds the whole score, and firstUnanswered gives
    // the question's index from zero, here the second question.
    const QuizScore score = sheet.score({1, -1, 1});
    EXPECT_EQ(score.outcome, QuizScore::Outcome::Unanswered);
    EXPECT_EQ(score.firstUnanswered, 1);
    // A list shorter than the quiz and a choice index past the last choice (4 where 0 to 3 exist)
    // are treated like a missing answer, not like a wrong one.
    EXPECT_EQ(sheet.score({1, 1}).outcome, QuizScore::Outcome::Unanswered); // too few answers
    EXPECT_EQ(sheet.score({1, 4, 1}).outcome, QuizScore::Outcome::Unanswered); // no such choice
}

TEST(QuizSheetTest, QuestionsKeepTheirOwnChoicesWhenTheirCountsDiffer)
{
    // The questions have two, four and three choices, so a parser that assumed a fixed number of
    // lines per question would mix them up.
    const QuizSheet sheet = QuizSheet::fromText(platform::MacRomanText("1. First\r A. a\r*B. b\r"
                                                                       "2. Second\r A. c\r B. d\r C. e\r*D. f\r"
                                                                       "3. Third\r*A. g\r B. h\r C. i\r"));
    ASSERT_EQ(sheet.questionCount(), 3);
    EXPECT_EQ(sheet.questions()[1].text, "2. Second");
    // The marker column, star or space, is stripped from the choice text; the letter and its
    // period stay.
    EXPECT_EQ(sheet.questions()[1].choices, (std::vector<std::string> {"A. c", "B. d", "C. e", "D. f"}));
    EXPECT_EQ(sheet.questions()[0].correct, 1);
    EXPECT_EQ(sheet.questions()[1].correct, 3);
    EXPECT_EQ(sheet.questions()[2].correct, 0);
    // The first two answers are right and the third picks B where A is marked, so 2 of 3 gives 66.
    EXPECT_EQ(sheet.score({1, 3, 1}).percent, 66);
}

TEST(QuizSheetTest, FiveQuestionsOfFourChoicesPutQuestionThreeOnLineTen)
{
    // Each question takes five lines, so the third starts after 2 × 5 = 10 lines, which is line
    // ten counted from zero.
    const QuizSheet sheet = QuizSheet::fromText(platform::MacRomanText(quizOf(5, 4, 2)));
    ASSERT_EQ(sheet.questionCount(), 5);
    EXPECT_EQ(sheet.questions()[2].text, "3. Question 3");
    EXPECT_EQ(sheet.questions()[2].choices.size(), 4u);
    EXPECT_EQ(sheet.questions()[2].correct, 2);
}

TEST(QuizSheetTest, AQuestionWithoutACorrectChoiceIsLeftOutOfTheScore)
{
    const QuizSheet sheet
        = QuizSheet::fromText(platform::MacRomanText("1. Scored\r A. a\r*B. b\r2. Unmarked\r A. c\r B. d\r"));
    EXPECT_EQ(sheet.questions()[1].correct, -1);
    EXPECT_EQ(sheet.scorableCount(), 1);
    // The unmarked question still gets an answer here, but only the marked one enters the divisor:
    // 1 of 1 is 100 percent, where counting both would give 50.
    const QuizScore score = sheet.score({1, 0});
    EXPECT_EQ(score.outcome, QuizScore::Outcome::Scored);
    EXPECT_EQ(score.percent, 100);
    EXPECT_EQ(score.scoredCount, 1);
}

TEST(QuizSheetTest, AQuizWithNothingToScoreIsNotScored)
{
    EXPECT_EQ(QuizSheet::fromText(platform::MacRomanText("")).score({}).outcome, QuizScore::Outcome::NoQuestions);
    EXPECT_EQ(QuizSheet::fromText(platform::MacRomanText("just a line\r")).score({}).outcome,
        QuizScore::Outcome::NoQuestions);
    const QuizSheet unmarked = QuizSheet::fromText(platform::MacRomanText("1. Unmarked\r A. c\r B. d\r"));
    EXPECT_EQ(unmarked.score({0}).outcome, QuizScore::Outcome::NoQuestions);
    // The check for missing answers comes before the one for scorable questions: the same quiz is
    // NoQuestions once answered, but Unanswered while its question is open.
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
    // The result is the row after the match, held to the last row: Story 4 is at index 3 and gives
    // 4, while Story 10 at index 9 has no successor and stays at 9. Names compare with case, so a
    // name without an exact match falls back to row 0.
    const Case cases[] = {{"Story 4", 4}, {"Story 10", 9}, {"Story 1", 1}, {"Nothing", 0}, {"", 0}, {"story 4", 0}};
    for (const Case& c : cases)
        EXPECT_EQ(StoryPreselection::row(names, c.last), c.row) << c.last;
    // A stands at rows 0 and 2; going on from the later one gives 3, where the first match would
    // give 1.
    EXPECT_EQ(StoryPreselection::row({"A", "B", "A", "C"}, "A"), 3); // the last match counts
    // With no rows there is nothing to select, which is reported as -1 and not as row 0.
    EXPECT_EQ(StoryPreselection::row({}, "A"), -1);
}

namespace {

// One call of the result callback. The defaulted comparison lets a test compare the whole log at
// once, so an extra or repeated entry fails it too.
struct Logged {
    std::int32_t percent;
    std::int32_t speed;
    bool operator==(const Logged&) const = default;
};

class TimedReadTestTest : public ::testing::Test {
protected:
    // The callback captures the fixture and appends to mLogged, which is constructed after mTest.
    // It may therefore run only once construction is complete, as it does from the test bodies.
    TimedReadTest mTest {[this](std::int32_t percent, std::int32_t speed) { mLogged.push_back({percent, speed}); }};
    std::vector<Logged> mLogged;
};

} // namespace

TEST_F(TimedReadTestTest, DoneAndAScoredQuizLogTheSpeedAndThePercentage)
{
    mTest.begin(250, 1000);
    EXPECT_EQ(mTest.progressLabel(1000 + 1800), "00:30 (500 WPM)");
    EXPECT_EQ(mTest.stopReading(1000 + 3600), 250);
    // A return of true means the test is over and its result has been logged. The quiz ended at
    // tick 9000, but the speed remains the 250 fixed by stopReading.
    EXPECT_TRUE(mTest.quizEnded(TimedReadTest::QuizOutcome::Done, 80, 9000));
    EXPECT_EQ(mLogged, (std::vector<Logged> {{80, 250}}));
    EXPECT_FALSE(mTest.canceled());
}

TEST_F(TimedReadTestTest, BackToStoryAddsTheReReadingToTheSpeed)
{
    mTest.begin(300, 0);
    mTest.stopReading(3600);
    // Going back to the story returns false, logs nothing and restarts the reading clock at tick
    // 5000. The next stop adds 1800 ticks to the first 3600, so the speed drops from 300 to 200.
    EXPECT_FALSE(mTest.quizEnded(TimedReadTest::QuizOutcome::BackToStory, 0, 5000));
    EXPECT_TRUE(mTest.reading());
    EXPECT_TRUE(mLogged.empty());
    EXPECT_EQ(mTest.stopReading(5000 + 1800), 200);
    EXPECT_TRUE(mTest.quizEnded(TimedReadTest::QuizOutcome::Done, 100, 9000));
    EXPECT_EQ(mLogged, (std::vector<Logged> {{100, 200}}));
}

TEST_F(TimedReadTestTest, CancelBeforeDoneLogsACancelledResultWithoutSpeed)
{
    mTest.begin(300, 0);
    // Canceling while still reading logs -1 as the percentage and 0 as the speed, although 4500
    // ticks would already give 240 WPM.
    mTest.cancelReading(4500);
    EXPECT_TRUE(mTest.canceled());
    EXPECT_FALSE(mTest.reading());
    EXPECT_EQ(mLogged, (std::vector<Logged> {{-1, 0}}));
}

TEST_F(TimedReadTestTest, CancelInTheQuizLogsACancelledResultWithTheSpeed)
{
    mTest.begin(300, 0);
    mTest.stopReading(4500);
    // The 60 percent passed in is discarded in favor of -1, but the reading was finished, so its
    // 240 WPM is kept.
    EXPECT_TRUE(mTest.quizEnded(TimedReadTest::QuizOutcome::Canceled, 60, 6000));
    EXPECT_TRUE(mTest.canceled());
    EXPECT_EQ(mLogged, (std::vector<Logged> {{-1, 240}}));
}

TEST_F(TimedReadTestTest, DoneBeforeTheFirstTickGivesNoSpeed)
{
    // Reading starts and stops on tick 700, so the zero elapsed time must come back as speed 0
    // through the session as well.
    mTest.begin(300, 700);
    EXPECT_EQ(mTest.progressLabel(700), "00:00");
    EXPECT_EQ(mTest.stopReading(700), 0);
}

TEST(WholeLineLayoutTest, ThePanelIsCentredAndHoldsWholeLines)
{
    struct Case {
        WholeLineLayout::Frame visible;
        WholeLineLayout::Frame expected;
    };
    // The height is 159 fixed points plus as many 16-point lines as fit, and the panel rests on
    // the bottom edge of the area. Its width is capped at 640 and the rest is halved, 1280 giving
    // x = 320. In the last case the one guaranteed line makes the panel taller than the area, so y
    // becomes negative.
    const Case cases[] = {
        {{0, 25, 1280, 775}, {320, 25 + 775 - 767, 640, 767}}, // (775-159)/16 = 38 lines
        {{10, 0, 600, 400}, {10, 400 - 399, 600, 399}}, // 15 lines
        {{0, 0, 641, 200}, {0, 200 - 191, 640, 191}}, // 2 lines
        {{0, 0, 640, 100}, {0, 100 - 175, 640, 175}}, // never less than one line
    };
    for (const Case& c : cases) {
        const WholeLineLayout::Frame f = WholeLineLayout::panelFrame(c.visible, 159, 16);
        EXPECT_EQ(f.x, c.expected.x);
        EXPECT_EQ(f.y, c.expected.y);
        EXPECT_EQ(f.width, c.expected.width);
        EXPECT_EQ(f.height, c.expected.height) << c.visible.height;
    }
}

TEST(WholeLineLayoutTest, OnAFramedDesktopThePanelKeepsItsTitleBarOnTheScreen)
{
    // The panel is laid out on the room its own rectangle has once the window system's frame
    // (a 20-point title bar, 5-point bottom edge) is counted; on the whole area its title bar
    // would stand above the top of a 900-point screen.
    using platform::WindowPlacement;
    const WindowPlacement::Rect screen {0, 0, 1280, 900};
    const WindowPlacement::Margins frame {1, 20, 1, 5};
    // The margins leave a room of 1278 by 875 at (1, 20). With 14-point lines, 51 fit into 875 -
    // 159 = 716, so the panel is 873 high at y = 22 and its outer frame starts at y = 2.
    const WindowPlacement::Rect room = WindowPlacement::windowArea(screen, frame);
    for (const int line : {14, 17, 33}) {
        const WholeLineLayout::Frame f
            = WholeLineLayout::panelFrame({room.x, room.y, room.width, room.height}, 159, line);
        const WindowPlacement::Rect outer = WindowPlacement::frameOf({f.x, f.y, f.width, f.height}, frame);
        EXPECT_GE(outer.y, screen.y) << line;
        EXPECT_EQ(outer.y + outer.height, screen.y + screen.height) << line;
        EXPECT_EQ(outer.x + outer.width / 2, screen.x + screen.width / 2) << line;
        EXPECT_EQ((f.height - 159) % line, 0) << line;
        // Without the margins 52 lines fit, the panel is 887 high at y = 13, and a 20-point title
        // bar would start at -7.
        const WholeLineLayout::Frame onWholeArea = WholeLineLayout::panelFrame({0, 0, 1280, 900}, 159, line);
        EXPECT_LT(onWholeArea.y - frame.top, screen.y) << line;
    }
}

TEST(WholeLineLayoutTest, ArrowKeysMoveTheTextByWholeLines)
{
    using Key = WholeLineLayout::Key;
    // hidden is the number of lines that do not fit, position the scroll position from 0 to 1, and
    // top the expected pixel offset. handled says the key was consumed, moved that a new offset is
    // to be applied.
    struct Case {
        Key key;
        int hidden;
        double position;
        bool handled, moved;
        int top;
    };
    const Case cases[] = {
        {Key::Down, 10, 0.0, true, true, 16},
        {Key::Down, 10, 0.5, true, true, 96},
        {Key::Down, 10, 1.0, true, false, 0}, // at the end: nothing moves
        {Key::Up, 10, 0.5, true, true, 64},
        {Key::Up, 10, 0.0, true, true, 0},
        {Key::Down, 3, 0.33333, true, true, 32}, // a position a pixel off still means line 1
        {Key::Down, 0, 0.0, false, false, 0}, // everything fits: default handling
        {Key::Other, 10, 0.5, false, false, 0},
    };
    for (const Case& c : cases) {
        const WholeLineLayout::Scroll s = WholeLineLayout::arrowKey(c.key, c.hidden, c.position, 16);
        EXPECT_EQ(s.handled, c.handled) << c.hidden << " " << c.position;
        EXPECT_EQ(s.moved, c.moved) << c.hidden << " " << c.position;
        // The offset has a meaning only when the text moves; the zeros in the other rows are
        // placeholders.
        if (c.moved) {
            EXPECT_EQ(s.top, c.top) << c.hidden << " " << c.position;
        }
    }
}
