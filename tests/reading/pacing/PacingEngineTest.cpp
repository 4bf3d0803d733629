#include "reading/pacing/PacingEngine.h"
#include "reading/engine/MainViewModel.h"
#include "reading/pacing/MainViewPacing.h"
#include "reading/pacing/PacingSpeech.h"
#include "reading/pacing/ReadingAverages.h"

#include "reading/FakeOptionsSource.h"
#include "reading/FakeSpeech.h"
#include "reading/FixedWidthMeasurer.h"
#include "support/FakeClock.h"

#include "core/messages/NotificationNames.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

namespace N = NotificationNames;

class ScriptedSpeech final : public PacingSpeech {
public:
    void setSpeed(std::int32_t speed) override { calls.push_back("setSpeed " + std::to_string(speed)); }
    void setSpeechDone(bool d) override
    {
        done = d;
        calls.push_back(d ? "setSpeechDone YES" : "setSpeechDone NO");
    }
    void startSpeakingWithBuffer(const char* bytes, std::int32_t length, TextEncoding) override
    {
        spoken.assign(bytes, static_cast<std::size_t>(length));
        calls.push_back("start");
    }
    void resetBufferPos() override
    {
        pos = 0;
        calls.push_back("resetBufferPos");
    }
    std::int32_t getBufferPos() override { return pos; }
    bool getSpeechDone() override { return done; }
    void stopSpeaking() override
    {
        done = true;
        calls.push_back("stop");
        if (onStop)
            onStop();
    }

    std::vector<std::string> calls;
    std::function<void()> onStop;
    std::string spoken;
    std::int32_t pos = 0;
    bool done = false;
};

class SumsRecorder final : public ReadingAverages {
public:
    void addRun(std::int64_t w, std::int64_t ms) override
    {
        words += w;
        milliseconds += ms;
    }
    std::int64_t words = 0;
    std::int64_t milliseconds = 0;
};

// Every notification of the engine's readouts, as "name=value".
class Readouts {
public:
    explicit Readouts(platform::NotificationCenter& center)
    {
        for (const char* name : {N::kSetWordsPerMinuteNotification, N::kSetLastTraditionalNotification,
                 N::kSetAverageActualNotification, N::kSetCompletionETANotification, N::kSetReadTimerNotification,
                 N::kPercentUpdateViaPlayNotification, N::kForcedStopPlayNotification}) {
            center.addObserver(this, name, [this](const platform::Notification& n) {
                posts.push_back(n.name + (n.object.isNone() ? "" : "=" + std::to_string(n.object.intValue())));
            });
        }
    }
    std::vector<std::string> named(const std::string& name) const
    {
        std::vector<std::string> out;
        for (const std::string& p : posts)
            if (p.rfind(name, 0) == 0)
                out.push_back(p);
        return out;
    }
    std::vector<std::string> posts;
};

std::string repeatedWords(const std::string& word, int count)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += word + " ";
    return text;
}

class Pacing : public testing::Test {
protected:
    Pacing()
    {
        mOptions.mOptions.font.margin = 300;
        mOptions.mOptions.speed = 60;
        setMode(0, 0, 1);
        mEngine.setHooks({[this] { ++mAlerts; }, [this](bool on) { mTooltips.push_back(on); }, {}});
    }

    void setMode(std::int32_t mode, std::int32_t modeOpt, std::int32_t count)
    {
        mOptions.mOptions.displayMode = DisplayModeRec {mode, modeOpt, count, 0};
    }
    void load(const std::string& text, TextOffset position = 0)
    {
        mEngine.loadText(text, TextEncoding::MacRoman, position);
    }
    // Moves the clock by us and ticks once.
    void after(std::int64_t us)
    {
        mClock.advanceMicroseconds(us);
        mEngine.tick();
    }
    // Runs the engine at its own wake-ups until the timer stops or limit wake-ups passed.
    void runToStop(int limit = 10000000)
    {
        for (int i = 0; i < limit && mEngine.timerOn(); ++i) {
            const auto wake = mEngine.nextWakeMicros();
            ASSERT_TRUE(wake.has_value());
            mClock.setMicroseconds(*wake);
            mEngine.tick();
        }
    }
    // Runs the engine at its own wake-ups until another chunk is on display or the timer stops.
    void runToNextChunk()
    {
        const TextOffset before = shown();
        for (int i = 0; i < 1000000 && mEngine.timerOn() && shown() == before; ++i) {
            const auto wake = mEngine.nextWakeMicros();
            ASSERT_TRUE(wake.has_value());
            mClock.setMicroseconds(*wake);
            mEngine.tick();
        }
    }
    // The chunk on display as its text offset.
    TextOffset shown() const { return mModel.getStart(); }

    FixedWidthMeasurer mMeasurer {10.0f, 20.0f, ViewBounds {0, 0, 400, 300}};
    FakeOptionsSource mOptions;
    MainViewModel mModel {mMeasurer, &mOptions};
    MainViewPacing mView {mModel,
        {[this](TextOffset offset, bool&) {
             mModel.setPosition(offset);
             return true;
         },
            {}, {}}};
    platform::FakeClock mClock;
    platform::NotificationCenter mCenter;
    Readouts mReadouts {mCenter};
    FakeSpeechPreferences mSpeechPrefs;
    ScriptedSpeech mSpeech;
    SumsRecorder mSums;
    PacingEngine mEngine {mView, mOptions, mClock, mCenter, mSpeechPrefs, mSpeech, mSums};
    int mAlerts = 0;
    std::vector<bool> mTooltips;
};

struct DueCase {
    const char* name;
    std::uint16_t unit;
    std::int32_t speed;
    const char* word;
    std::int64_t expectedMicros;
};

class PacingDue : public Pacing, public testing::WithParamInterface<DueCase> { };

TEST_P(PacingDue, EachChunkStaysItsNeededTime)
{
    const DueCase& c = GetParam();
    mOptions.mOptions.unit = c.unit;
    mOptions.mOptions.speed = c.speed;
    load(repeatedWords(c.word, 6));
    mEngine.receiveStartPlaying();
    mEngine.tick(); // the first chunk is shown at once
    for (int chunk = 0; chunk < 4; ++chunk) {
        SCOPED_TRACE(chunk);
        const TextOffset before = shown();
        after(c.expectedMicros - 1);
        EXPECT_EQ(shown(), before);
        after(1);
        EXPECT_NE(shown(), before);
    }
}

INSTANTIATE_TEST_SUITE_P(Units, PacingDue,
    testing::Values(DueCase {"WordsPerMinute", 0, 250, "word", 240000},
        DueCase {"CharactersPerSecond", 1, 25, "abcde", 200000},
        DueCase {"CharactersPerMinute", 2, 1500, "abcde", 200000},
        // Needed times are whole microseconds, not milliseconds: 700 WPM is 85.714 ms.
        DueCase {"NoMillisecondTruncation", 0, 700, "word", 85714}),
    [](const testing::TestParamInfo<DueCase>& info) { return std::string(info.param.name); });

TEST_F(Pacing, FixedAverageTimesChunksByTheMeanOfTheFirstFive)
{
    mOptions.mOptions.delay.bFixed = 1;
    setMode(1, 3, 1); // a sentence a chunk
    // The load lays out the first sentence; timing begins with the one after it.
    load("Q. A. B c d. E f. G h i j. K l m n o. P q r s t u v w x. Y z a b c d e f g. H i.");
    mEngine.receiveStartPlaying();
    mEngine.tick();
    const std::int64_t second = 1000000; // one word at 60 WPM
    for (const std::int64_t words : {1, 1, 2, 2, 3, 3, 3}) {
        SCOPED_TRACE(words);
        const TextOffset before = shown();
        after(words * second - 1);
        EXPECT_EQ(shown(), before);
        after(1);
        EXPECT_NE(shown(), before);
    }
}

TEST_F(Pacing, LatenessDoesNotPileUpFromChunkToChunk)
{
    mOptions.mOptions.speed = 250; // 240 ms a word
    load(repeatedWords("word", 20));
    mEngine.receiveStartPlaying();
    mEngine.tick();
    // Each tick comes 3 ms late; the chunks still change on the ideal schedule.
    for (int chunk = 1; chunk <= 10; ++chunk) {
        const TextOffset before = shown();
        mClock.setMicroseconds(chunk * 240000 + 3000);
        mEngine.tick();
        EXPECT_NE(shown(), before) << chunk;
    }
    // Had each chunk started at the late tick, the next would not be due before 11 x 240 + 3 ms.
    const TextOffset before = shown();
    mClock.setMicroseconds(11 * 240000 + 1000);
    mEngine.tick();
    EXPECT_NE(shown(), before);
}

TEST_F(Pacing, WordsBurstStopsAtItsLimitAndPostsTheSpeedWhenTheLastChunkIsUp)
{
    mOptions.mOptions.speed = 240; // a 4-word chunk a second
    mOptions.mOptions.burst = BurstRec {1, 10};
    setMode(0, 0, 4);
    load(repeatedWords("ab", 20));
    mEngine.receiveBurstForward();
    EXPECT_TRUE(mEngine.bursting());
    after(1000000);
    EXPECT_TRUE(mEngine.bursting());
    after(1000000); // the third chunk: 12 words
    EXPECT_FALSE(mEngine.bursting());
    EXPECT_TRUE(mEngine.stopPending());
    EXPECT_TRUE(mReadouts.named("SetWordsPerMinute").size() == 1); // only the clearing -1
    after(999999);
    EXPECT_TRUE(mEngine.stopPending());
    after(1);
    EXPECT_FALSE(mEngine.timerOn());
    EXPECT_EQ(mReadouts.named("SetWordsPerMinute"),
        (std::vector<std::string> {"SetWordsPerMinuteNotification=-1", "SetWordsPerMinuteNotification=240"}));
    EXPECT_EQ(mSums.words, 12);
    EXPECT_EQ(mSums.milliseconds, 3000);
    EXPECT_EQ(mReadouts.named("SetAverageActual").size(), 1U);
}

struct BurstKind {
    const char* name;
    std::int32_t burstType;
    std::int32_t mode;
    std::int32_t modeOpt;
    const char* text;
    std::int32_t burstNum;
    int chunksShown; // chunks the burst shows before it stops
};

class PacingBurst : public Pacing, public testing::WithParamInterface<BurstKind> { };

TEST_P(PacingBurst, StopsWhenItsTotalReachesTheLimit)
{
    const BurstKind& c = GetParam();
    setMode(c.mode, c.modeOpt, 1);
    mOptions.mOptions.burst = BurstRec {c.burstType, c.burstNum};
    load(c.text);
    mEngine.receiveBurstForward();
    int chunks = 1; // the load showed the first word; the burst begins with the next
    while (mEngine.bursting() && chunks < 50) {
        after(10000000);
        ++chunks;
    }
    EXPECT_EQ(chunks, c.chunksShown);
}

INSTANTIATE_TEST_SUITE_P(Kinds, PacingBurst,
    testing::Values(BurstKind {"Sentences", 0, 1, 0, "aa bb. cc dd. ee ff. gg hh. ii jj.", 2, 3},
        BurstKind {"Words", 1, 1, 0, "aa bb cc dd ee ff gg", 3, 3},
        BurstKind {"LineEnds", 2, 1, 0, "aa bb\rcc\rdd ee\rff", 2, 2},
        BurstKind {"Punctuation", 3, 1, 0, "aa, bb cc; dd ee, ff", 2, 4},
        // No total to reach: the burst runs to the end of the text (three chunks, then the end).
        BurstKind {"UnknownKindRunsToTheEnd", 9, 1, 0, "aa bb cc dd", 1, 4}),
    [](const testing::TestParamInfo<BurstKind>& info) { return std::string(info.param.name); });

// Bursts whose totals follow the page: page flashes, and display lines under the highlight
// options. Where each chunk stands is read from the layout, apart from the counts the display
// engine reports, and the burst must stop at the chunk that brings the total to its limit.
enum class Mark { NewLine, NewPage, EveryChunk };

struct PageBurst {
    const char* name;
    std::int32_t burstType;
    std::int32_t mode;
    std::int32_t modeOpt;
    std::int32_t count;
    std::int32_t burstNum;
    Mark mark;
    bool lineEnds; // a line end after every word: a count of line ends would stop far sooner
};

class PacingPageBurst : public Pacing, public testing::WithParamInterface<PageBurst> { };

TEST_P(PacingPageBurst, StopsAtTheChunkThatReachesTheLimit)
{
    const PageBurst& c = GetParam();
    setMode(c.mode, c.modeOpt, c.count);
    mOptions.mOptions.burst = BurstRec {c.burstType, c.burstNum};
    load(repeatedWords(c.lineEnds ? "ab\r" : "ab", 4000));
    float lastY = mModel.m_sY;
    int marks = 0;
    int chunks = 0;
    const auto observe = [&] {
        const float y = mModel.m_sY;
        const bool marked = c.mark == Mark::EveryChunk || (c.mark == Mark::NewLine && y != lastY)
            || (c.mark == Mark::NewPage && y < lastY);
        marks += marked ? 1 : 0;
        lastY = y;
        ++chunks;
    };
    mEngine.receiveBurstForward(); // shows the burst's first chunk at once
    observe();
    while (marks < c.burstNum) {
        ASSERT_TRUE(mEngine.bursting()) << "stopped after " << chunks << " chunks";
        ASSERT_LT(chunks, 2000);
        runToNextChunk();
        observe();
    }
    EXPECT_FALSE(mEngine.bursting()) << "still running after " << chunks << " chunks";
    EXPECT_TRUE(mEngine.stopPending());
    // Chunks without a mark came between: the limit counted pages or lines, not chunks.
    if (c.mark != Mark::EveryChunk)
        EXPECT_GT(chunks, c.burstNum);
    else
        EXPECT_EQ(chunks, c.burstNum);
}

INSTANTIATE_TEST_SUITE_P(Kinds, PacingPageBurst,
    testing::Values(PageBurst {"FlashesOfWholePages", 4, 3, 6, 1, 3, Mark::EveryChunk, false},
        PageBurst {"FlashesOfHighlightPages", 4, 4, 8, 1, 2, Mark::NewPage, false},
        PageBurst {"DisplayLinesOfHighlightedWords", 2, 3, 7, 2, 3, Mark::NewLine, true},
        PageBurst {"DisplayLinesOfHighlightedFixations", 2, 4, 8, 1, 2, Mark::NewLine, false},
        PageBurst {"DisplayLinesOfHighlightedLines", 2, 3, 9, 1, 4, Mark::EveryChunk, false}),
    [](const testing::TestParamInfo<PageBurst>& info) { return std::string(info.param.name); });

TEST_F(Pacing, BurstRepeatReturnsToTheStartPausesAThirdOfASecondAndGoesOn)
{
    mOptions.mOptions.burst = BurstRec {1, 2};
    load(repeatedWords("ab", 10));
    mEngine.receiveBurstForward();
    const TextOffset first = shown();
    runToStop();
    ASSERT_NE(shown(), first);
    const std::int64_t repeatedAt = mClock.microseconds();
    mEngine.receiveBurstRepeat();
    EXPECT_TRUE(mEngine.bursting());
    EXPECT_EQ(shown(), first);
    mEngine.tick(); // the pause begins
    after(PacingEngine::kBurstRepeatPauseMicros - 1);
    EXPECT_EQ(shown(), first);
    after(1);
    EXPECT_NE(shown(), first);
    // Not a blocking sleep: the clock moved only as the test moved it.
    EXPECT_EQ(mClock.microseconds(), repeatedAt + PacingEngine::kBurstRepeatPauseMicros);
}

TEST_F(Pacing, AfterTheRepeatPauseTheNextChunkGetsItsWholeTime)
{
    mOptions.mOptions.speed = 250; // 240 ms a word
    mOptions.mOptions.burst = BurstRec {1, 2};
    load(repeatedWords("ab", 10));
    mEngine.receiveBurstForward();
    runToStop();
    EXPECT_EQ(mReadouts.named("SetWordsPerMinute").back(), "SetWordsPerMinuteNotification=250");
    const TextOffset last = shown();
    mEngine.receiveBurstRepeat();
    ASSERT_NE(shown(), last); // back at the burst's start
    runToNextChunk(); // the pause, then the chunk after the repeated one
    const TextOffset next = shown();
    const std::int64_t shownAt = mClock.microseconds();
    runToNextChunk();
    EXPECT_NE(shown(), next);
    EXPECT_EQ(mClock.microseconds() - shownAt, 240000);
    runToStop();
    // Two chunks counted after the repeated one, in their own 480 ms: the pause is not reading.
    EXPECT_EQ(mReadouts.named("SetWordsPerMinute").back(), "SetWordsPerMinuteNotification=250");
    EXPECT_EQ(mSums.words, 4);
    EXPECT_EQ(mSums.milliseconds, 960);
}

TEST_F(Pacing, StopBeforeTheFirstChunkWasTimedPostsNothing)
{
    load(repeatedWords("ab", 10));
    mEngine.receiveStartPlaying();
    mEngine.receiveStopPlaying();
    EXPECT_TRUE(mEngine.stopPending());
    runToStop();
    EXPECT_EQ(mReadouts.named("SetWordsPerMinute"), std::vector<std::string> {"SetWordsPerMinuteNotification=-1"});
    EXPECT_EQ(mSums.words, 0);
    EXPECT_EQ(mTooltips, (std::vector<bool> {false, true}));
}

TEST_F(Pacing, StopDuringTheFirstChunkWaitsForItsTimeAndCountsIt)
{
    load(repeatedWords("ab", 10));
    mEngine.receiveStartPlaying();
    mEngine.tick();
    after(300000);
    mEngine.receiveStopPlaying();
    after(699999);
    EXPECT_TRUE(mEngine.timerOn());
    after(1);
    EXPECT_FALSE(mEngine.timerOn());
    EXPECT_EQ(mReadouts.named("SetLastTraditional").back(), "SetLastTraditionalNotification=60");
    const auto forced = mReadouts.named("ForcedStopPlay");
    EXPECT_EQ(forced, std::vector<std::string> {"ForcedStopPlayNotification=0"});
}

TEST_F(Pacing, EndOfTextWhilePlayingStopsAndMeasures)
{
    load(repeatedWords("ab", 3));
    mEngine.receiveStartPlaying();
    runToStop();
    EXPECT_FALSE(mEngine.playing());
    // The load showed the first word; the two after it were timed, a second each.
    EXPECT_EQ(mReadouts.named("SetWordsPerMinute").back(), "SetWordsPerMinuteNotification=60");
    EXPECT_EQ(mSums.words, 2);
    EXPECT_EQ(mSums.milliseconds, 2000);
}

TEST_F(Pacing, PlayAtTheEndOfTheTextAlertsAndShowsTheFirstChunk)
{
    load(repeatedWords("ab", 3));
    mEngine.receiveStartPlaying();
    runToStop();
    mReadouts.posts.clear();
    mEngine.receiveStartPlaying();
    EXPECT_EQ(mAlerts, 1);
    EXPECT_FALSE(mEngine.playing());
    EXPECT_FALSE(mEngine.timerOn());
    EXPECT_EQ(shown(), 0);
    EXPECT_EQ(mReadouts.named("ForcedStopPlay").size(), 1U);
}

struct ManualCase {
    const char* name;
    int forwards;
    std::int64_t seconds;
    const char* speed; // the words of every chunk seen, the one on screen at Start included
};

class PacingManual : public Pacing, public testing::WithParamInterface<ManualCase> { };

TEST_P(PacingManual, ManualTimingCountsEachStepOnceAndMeasuresAtTheStop)
{
    const ManualCase& c = GetParam();
    setMode(0, 0, 2);
    load(repeatedWords("ab", 20));
    mEngine.receiveManualStartTimer();
    EXPECT_TRUE(mEngine.manualMode());
    after(c.seconds * 1000000 - 1000000);
    EXPECT_EQ(shown(), 0); // the engine does not advance by itself
    for (int i = 0; i < c.forwards; ++i)
        mEngine.receiveManualForward();
    after(1000000);
    mEngine.receiveManualStopTimer();
    EXPECT_FALSE(mEngine.timerOn());
    EXPECT_FALSE(mEngine.manualMode());
    EXPECT_EQ(mReadouts.named("SetWordsPerMinute").back(), std::string("SetWordsPerMinuteNotification=") + c.speed);
    EXPECT_EQ(mSums.words, 2 * (c.forwards + 1));
    EXPECT_EQ(mSums.milliseconds, c.seconds * 1000);
}

INSTANTIATE_TEST_SUITE_P(Steps, PacingManual,
    testing::Values(ManualCase {"EightWordsInSixSeconds", 3, 6, "80"},
        // One Forward: two chunks seen, not one.
        ManualCase {"OneForward", 1, 3, "80"},
        // Stopped without a step: the chunk on screen was read all the same.
        ManualCase {"NoStep", 0, 2, "60"}),
    [](const testing::TestParamInfo<ManualCase>& info) { return std::string(info.param.name); });

TEST_F(Pacing, AManualRunBegunWhilePlayingCountsTheChunkPlayLeftOnScreen)
{
    setMode(0, 0, 2);
    load(repeatedWords("ab", 20));
    mEngine.receiveStartPlaying();
    mEngine.tick(); // play shows the second chunk
    after(500000);
    mEngine.receiveManualStartTimer(); // the play run is not yet timed: nothing to measure
    after(1000000);
    mEngine.receiveManualForward();
    after(2000000);
    mEngine.receiveManualStopTimer();
    // The chunk play left on screen and the one Forward showed: 4 words in 3 seconds.
    EXPECT_EQ(mReadouts.named("SetWordsPerMinute").back(), "SetWordsPerMinuteNotification=80");
    EXPECT_EQ(mSums.words, 4);
}

TEST_F(Pacing, AStartWhileAStopIsPendingFinishesTheMeasurementAndKeepsManualMode)
{
    load(repeatedWords("ab", 20));
    mEngine.receiveStartPlaying();
    mEngine.tick();
    after(1000000); // the first chunk timed
    mEngine.receiveStopPlaying();
    ASSERT_TRUE(mEngine.stopPending());
    after(100000);
    mEngine.receiveManualStartTimer();
    EXPECT_FALSE(mEngine.stopPending());
    EXPECT_TRUE(mEngine.manualMode());
    EXPECT_TRUE(mEngine.timerOn());
    EXPECT_EQ(mSums.words, 1);
}

TEST_F(Pacing, WordAndPageStepsStopPlayAndMove)
{
    load(repeatedWords("ab", 20));
    mEngine.receiveStartPlaying();
    mEngine.tick();
    const TextOffset first = shown();
    mEngine.wordForward();
    EXPECT_FALSE(mEngine.playing());
    EXPECT_GT(shown(), first);
    const TextOffset second = shown();
    mEngine.pageForward();
    EXPECT_GT(shown(), second);
}

TEST_F(Pacing, TheSliderPositionsWithoutEchoAndTheReleaseAnswersTheActualPercent)
{
    load(repeatedWords("abcd", 100));
    mReadouts.posts.clear();
    mEngine.updateReadPosition(40);
    EXPECT_TRUE(mReadouts.named("PercentUpdateViaPlay").empty());
    EXPECT_EQ(mModel.getPercent(), 40);
    mEngine.receivedFinishedSliding();
    EXPECT_EQ(mReadouts.named("PercentUpdateViaPlay"),
        std::vector<std::string> {"PercentUpdateViaPlayNotification=" + std::to_string(mModel.getPercent())});
}

struct EstimateCase {
    std::uint16_t unit;
    std::int32_t speed;
    std::int64_t seconds;
};

class PacingEstimate : public Pacing, public testing::WithParamInterface<EstimateCase> { };

TEST_P(PacingEstimate, CountsTheWordsLeftAtTheSpeedInWordsPerMinute)
{
    mOptions.mOptions.unit = GetParam().unit;
    mOptions.mOptions.speed = GetParam().speed;
    load(repeatedWords("abcd", 1000), 1000); // 20 % in
    ASSERT_EQ(mModel.getPercent(), 20);
    EXPECT_EQ(mReadouts.named("SetCompletionETA").back(),
        "SetCompletionETANotification=" + std::to_string(GetParam().seconds));
}

INSTANTIATE_TEST_SUITE_P(Units, PacingEstimate,
    testing::Values(EstimateCase {0, 200, 240}, EstimateCase {1, 20, 200}, EstimateCase {2, 1000, 240}));

TEST_F(Pacing, TheReadingTimeCounterRunsOnlyWhilePlayingAndKeepsFractions)
{
    load(repeatedWords("ab", 100));
    mEngine.updateReadtime(10);
    mEngine.receiveStartPlaying();
    for (int i = 0; i < 25; ++i)
        after(100000);
    EXPECT_EQ(mEngine.readTime(), 12);
    mEngine.receiveStopPlaying(); // 0.5 s carried
    for (int i = 0; i < 20; ++i)
        after(100000);
    EXPECT_EQ(mEngine.readTime(), 12);
    mEngine.receiveStartPlaying();
    after(499999);
    EXPECT_EQ(mEngine.readTime(), 12);
    after(1);
    EXPECT_EQ(mEngine.readTime(), 13);
    EXPECT_EQ(mReadouts.named("SetReadTimer"),
        (std::vector<std::string> {
            "SetReadTimerNotification=11", "SetReadTimerNotification=12", "SetReadTimerNotification=13"}));
}

TEST_F(Pacing, TheReadingTimeIsTakenAndGivenWithItsFraction)
{
    load(repeatedWords("ab", 100));
    mEngine.setReadTimeSeconds(12.75);
    EXPECT_EQ(mEngine.readTime(), 12);
    EXPECT_DOUBLE_EQ(mEngine.readTimeSeconds(), 12.75);
    // The quarter second left carries into the next run: 0.3 s of play make the 13th second.
    mEngine.receiveStartPlaying();
    after(200000);
    EXPECT_EQ(mEngine.readTime(), 12);
    EXPECT_NEAR(mEngine.readTimeSeconds(), 12.95, 1e-9);
    after(100000);
    EXPECT_EQ(mEngine.readTime(), 13);
    mEngine.receiveStopPlaying();
    after(700000); // stopped: the time stands
    EXPECT_NEAR(mEngine.readTimeSeconds(), 13.05, 1e-9);
    // Set while the counter runs, the fraction counts on from there.
    mEngine.receiveStartPlaying();
    mEngine.setReadTimeSeconds(100.5);
    after(500000);
    EXPECT_EQ(mEngine.readTime(), 101);
    EXPECT_NEAR(mEngine.readTimeSeconds(), 101.0, 1e-9);
    mEngine.receiveStopPlaying();

    for (double bad : {-3.0, std::nan(""), 1e300}) {
        mEngine.setReadTimeSeconds(bad);
        EXPECT_EQ(mEngine.readTime(), 0) << bad;
        EXPECT_EQ(mEngine.readTimeSeconds(), 0.0) << bad;
    }
}

TEST_F(Pacing, ALongRunMeasuresItsSpeedWithoutOverflow)
{
    // 100,000 words in 80 minutes: 1250 WPM, past the 32-bit limits of words and microseconds.
    mOptions.mOptions.speed = 1250;
    load(repeatedWords("ab", 100001)); // the first word is shown by the load
    mEngine.receiveStartPlaying();
    runToStop();
    EXPECT_EQ(mSums.words, 100000);
    EXPECT_EQ(mSums.milliseconds, 80 * 60 * 1000);
    EXPECT_EQ(mReadouts.named("SetWordsPerMinute").back(), "SetWordsPerMinuteNotification=1250");
}

TEST_F(Pacing, SpeechSetsThePaceChunkByChunk)
{
    mSpeechPrefs.on = true;
    mOptions.mOptions.speechSpeed = 7;
    load(repeatedWords("ab", 6), 3);
    mSpeech.calls.clear();
    mEngine.receiveStartPlaying();
    EXPECT_EQ(mSpeech.calls, (std::vector<std::string> {"setSpeed 7", "setSpeechDone NO", "start", "resetBufferPos"}));
    EXPECT_EQ(mSpeech.spoken, "ab ab ab ab ab ");
    mEngine.tick();
    const TextOffset first = shown();
    EXPECT_EQ(first, 3); // the chunk on screen stays until the speech has passed it
    after(10000000);
    EXPECT_EQ(shown(), first);
    mSpeech.pos = static_cast<std::int32_t>(mModel.current() - 3) - 1;
    after(1000);
    EXPECT_EQ(shown(), first);
    mSpeech.pos += 1;
    after(1000);
    EXPECT_GT(shown(), first);
    EXPECT_EQ(mEngine.totalWords(), 0); // the load showed that chunk, the engine did not
    const TextOffset second = shown();
    mSpeech.pos = static_cast<std::int32_t>(mModel.current() - 3);
    after(1000);
    EXPECT_GT(shown(), second);
    EXPECT_EQ(mEngine.totalWords(), 1);
    // Done moves on without counting.
    const TextOffset third = shown();
    mSpeech.done = true;
    after(1000);
    EXPECT_GT(shown(), third);
    EXPECT_EQ(mEngine.totalWords(), 1);
    mEngine.receiveStopPlaying();
    EXPECT_EQ(mSpeech.calls.back(), "stop");
    runToStop();
    EXPECT_FALSE(mEngine.timerOn());
}

TEST_F(Pacing, SpeechIsStoppedBeforeANewTextArrives)
{
    mSpeechPrefs.on = true;
    load(repeatedWords("ab", 6));
    mEngine.receiveStartPlaying();
    // The speech reads the view's bytes: they are still the old text when it is stopped.
    std::vector<std::string> shownAtStop;
    mSpeech.onStop = [&] { shownAtStop.emplace_back(mModel.startWords(), 2); };
    load(repeatedWords("cd", 6));
    EXPECT_FALSE(mEngine.playing());
    EXPECT_EQ(mSpeech.calls.back(), "stop");
    ASSERT_FALSE(shownAtStop.empty());
    for (const std::string& text : shownAtStop)
        EXPECT_EQ(text, "ab");
    EXPECT_EQ(std::string(mModel.startWords(), 2), "cd");
}

TEST_F(Pacing, ARunMeasuredAtZeroMillisecondsPostsNoSpeed)
{
    load(repeatedWords("ab", 10));
    mEngine.receiveManualStartTimer();
    mEngine.receiveManualForward(); // words counted
    after(999); // not yet a whole millisecond
    mEngine.receiveManualStopTimer();
    EXPECT_FALSE(mEngine.timerOn());
    EXPECT_EQ(mReadouts.named("SetWordsPerMinute"), std::vector<std::string> {"SetWordsPerMinuteNotification=-1"});
    EXPECT_TRUE(mReadouts.named("SetAverageActual").empty());
    EXPECT_EQ(mSums.words, 0);
    EXPECT_EQ(mSums.milliseconds, 0);
}

TEST_F(Pacing, CommandsArriveAsNotifications)
{
    mEngine.observeCommands();
    load(repeatedWords("ab", 10));
    mCenter.post(N::kStartPlayingNotification);
    EXPECT_TRUE(mEngine.playing());
    mCenter.post(N::kStopPlayingNotification);
    EXPECT_TRUE(mEngine.stopPending());
    mCenter.post(N::kSetReadTimerNotification, platform::NotificationObject::integer(0));
    EXPECT_EQ(mEngine.readTime(), 0);
}

} // namespace
