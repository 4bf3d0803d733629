// The paced runner driven by a fake clock and a fake view: the count-down, the chunk times in
// each unit, the measured speed, the end pause, cancel, image runs and the percent readout.

#include "training/runner/TimedScreenTest.h"
#include "training/runner/PacedImages.h"
#include "training/runner/PacedRunView.h"

#include "support/FakeClock.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// The fake clock counts in microseconds, so all times below are built from these two units.
constexpr std::int64_t kSecond = 1000000;
constexpr std::int64_t kMilli = 1000;

// One answer of the fake view: words is what displayTextBurst returns and chars is what it reports
// through letters. Which of the two sets the showing time depends on the speed unit.
struct Chunk {
    std::int32_t words = 0;
    std::int32_t chars = 0;
};

// Hands out the chunks in order and notes when each was shown and what single characters
// were drawn in place of the text.
class FakeRunView final : public PacedRunView {
public:
    // The clock is kept by reference and must outlive the view; sharing it with the runner is what
    // lets the noted times be compared exactly.
    FakeRunView(const platform::Clock& clock, std::vector<Chunk> chunks)
        : mClock(clock)
        , mChunks(std::move(chunks))
    {
    }

    std::int32_t displayTextBurst(
        BurstCounts& counts, std::int32_t& delay, std::int32_t& letters, bool resetLine, bool& newPage) override
    {
        EXPECT_FALSE(resetLine);
        counts = {};
        delay = 99; // an extra delay the runner must not add
        newPage = false;
        ++asked;
        // When the chunks run out the view answers 0 words and 0 letters, which tells the runner
        // that the text is over. That last request counts in asked but leaves no entry in shownAt.
        if (mNext >= mChunks.size()) {
            letters = 0;
            return 0;
        }
        const Chunk c = mChunks[mNext++];
        letters = c.chars;
        shownAt.push_back(mClock.microseconds());
        return c.words;
    }
    void displayChar(char c) override { drawn.push_back({c, mClock.microseconds()}); }
    std::int32_t getPercent() const override
    {
        // An empty text answers 0 here, which also avoids dividing by a size of 0. The product is
        // taken before the division, so with 8 chunks and a percentStep of 4 the third chunk gives
        // 3 * 4 / 8 = 1.
        return mChunks.empty() ? 0 : static_cast<std::int32_t>(mNext * percentStep / mChunks.size());
    }
    void reset() override { ++resets; }

    struct Drawn {
        char c;
        std::int64_t at;
    };
    std::vector<std::int64_t> shownAt;
    std::vector<Drawn> drawn;
    int asked = 0;
    int resets = 0;
    std::size_t percentStep = 100;

private:
    const platform::Clock& mClock;
    std::vector<Chunk> mChunks;
    std::size_t mNext = 0;
};

// Pictures with their times; notes every question the runner asks of it.
class FakeImages final : public PacedImages {
public:
    explicit FakeImages(std::vector<std::int32_t> ms)
        : mMs(std::move(ms))
    {
    }
    bool empty() const override { return mMs.empty(); }
    std::int32_t currentShowMs() const override
    {
        // Counted even though the method is const, so a test can prove that the runner never
        // asked. With no pictures the at() below would throw, so empty() has to be checked first;
        // that check is not counted.
        ++questions;
        return mMs.at(current);
    }
    bool incrementImage() override
    {
        ++questions;
        // On the last picture the index stays where it is and false tells the runner that there is
        // nothing further to show.
        if (current + 1 >= mMs.size())
            return false;
        ++current;
        return true;
    }
    std::size_t current = 0;
    mutable int questions = 0;

private:
    std::vector<std::int32_t> mMs;
};

class TimedScreenTestTest : public ::testing::Test {
protected:
    // Builds a new runner for the given view. The recorded percents and finish times are not
    // cleared, so a test that prepares more than once and checks them must clear them itself.
    void prepare(FakeRunView& view, std::int32_t speed, std::uint16_t unit)
    {
        mRunner = std::make_unique<TimedScreenTest>(view, mClock);
        mRunner->setHooks({[this](std::int32_t p) { percents.push_back(p); }, [this] { finishedAt.push_back(now()); },
            [this] { ++schedules; }});
        mRunner->initialize();
        OptRec rec;
        rec.speed = speed;
        rec.unit = unit;
        rec.delay.bFixed = 1; // the reading window's averaging plays no part
        mRunner->setTestOptions(rec);
    }
    // Wakes the runner whenever it asks to be woken, as the event loop does, until it ends.
    void runToEnd()
    {
        // The clock jumps straight to each requested wake time, so minutes of reading take no real
        // time. The step limit turns a runner that never stops asking into a failure instead of a
        // hang.
        for (int step = 0; step < 100000; ++step) {
            const auto wake = mRunner->nextWakeMicros();
            if (!wake)
                return;
            // A wake time in the past would turn the clock back and spoil every interval measured
            // from it.
            ASSERT_GE(*wake, now());
            mClock.setMicroseconds(*wake);
            mRunner->tick();
        }
        FAIL() << "the run never ended";
    }
    // Wakes the runner until the clock reaches until.
    void runUntil(std::int64_t until)
    {
        // The wake time is asked for again after each tick because one tick may request another at
        // the same instant, as the 0, the blank and the first chunk do. A wake exactly at until is
        // still carried out.
        for (auto wake = mRunner->nextWakeMicros(); wake && *wake <= until; wake = mRunner->nextWakeMicros()) {
            mClock.setMicroseconds(*wake);
            mRunner->tick();
        }
        // No wake need fall on until itself, so the clock is moved the rest of the way for what
        // the test does next.
        mClock.setMicroseconds(until);
    }
    std::int64_t now() const { return mClock.microseconds(); }

    platform::FakeClock mClock;
    std::unique_ptr<TimedScreenTest> mRunner;
    std::vector<std::int32_t> percents;
    std::vector<std::int64_t> finishedAt;
    int schedules = 0;
};

std::vector<Chunk> oneWordChunks(int count)
{
    return std::vector<Chunk>(static_cast<std::size_t>(count), Chunk {1, 5});
}

} // namespace

TEST_F(TimedScreenTestTest, CountsDownFourToOneASecondEachThenZeroForOneStepAndABlank)
{
    FakeRunView view(mClock, oneWordChunks(3));
    prepare(view, 300, 0);
    // Starting at 7 s rather than 0 shows that the count-down is timed from the call to run. The
    // digits 4, 3, 2, 1 and 0 then fall at 7, 8, 9, 10 and 11 s.
    mClock.setMicroseconds(7 * kSecond);
    mRunner->run();
    EXPECT_EQ(view.resets, 1);
    EXPECT_EQ(mRunner->state(), TimedScreenTest::State::CountingDown);
    runUntil(7 * kSecond + 4 * kSecond);

    // Must stop the test when it fails, because the six characters are read by index next.
    ASSERT_GE(view.drawn.size(), 6u);
    const std::string digits
        = {view.drawn[0].c, view.drawn[1].c, view.drawn[2].c, view.drawn[3].c, view.drawn[4].c, view.drawn[5].c};
    EXPECT_EQ(digits, "43210 ");
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(view.drawn[static_cast<std::size_t>(i)].at, 7 * kSecond + i * kSecond) << "digit " << i;
    EXPECT_EQ(view.drawn[5].at, view.drawn[4].at) << "the 0 is up for a single step";
    ASSERT_EQ(view.shownAt.size(), 1u) << "the first chunk follows the blank at once";
    EXPECT_EQ(view.shownAt[0], 11 * kSecond);
    EXPECT_EQ(mRunner->countDown(), -1);
}

TEST_F(TimedScreenTestTest, SixHundredWordsAtThreeHundredWpmTakeTwoHundredMillisecondsEachAndMeasureThreeHundred)
{
    FakeRunView view(mClock, oneWordChunks(600));
    prepare(view, 300, 0);
    mRunner->run();
    runToEnd();

    ASSERT_EQ(view.shownAt.size(), 600u);
    for (std::size_t i = 1; i < view.shownAt.size(); ++i)
        ASSERT_EQ(view.shownAt[i] - view.shownAt[i - 1], 200 * kMilli) << "chunk " << i;
    // The last chunk's own 200 ms belong to the reading time, so 600 chunks make 600 intervals and
    // not 599. That gives 120 s, and 600 words in two minutes are 300 a minute.
    const std::int64_t lastDue = view.shownAt.back() + 200 * kMilli;
    EXPECT_EQ(lastDue - view.shownAt.front(), 120 * kSecond) << "about two minutes after the count-down";
    EXPECT_TRUE(mRunner->measured());
    EXPECT_EQ(mRunner->getWPM(), 300);
    EXPECT_EQ(mRunner->totalWords(), 600);
    EXPECT_FALSE(mRunner->canceled());
    ASSERT_EQ(finishedAt.size(), 1u);
    // The end pause stays out of the measured time: counted in, 600 words over 120.5 s would come
    // to less than 299 a minute.
    EXPECT_EQ(finishedAt[0], lastDue + TimedScreenTest::kEndPauseMicros) << "the last chunk stays half a second";
    EXPECT_EQ(mRunner->state(), TimedScreenTest::State::Ended);
    EXPECT_FALSE(mRunner->nextWakeMicros());
}

TEST_F(TimedScreenTestTest, EachUnitTimesItsChunksByWordsOrCharacters)
{
    struct Case {
        std::int32_t speed;
        std::uint16_t unit;
        Chunk chunk;
        std::int64_t ms;
    };
    // By characters, 10 at 1500 a minute take 10 * 60000 / 1500 = 400 ms, and 10 at 25 a second
    // take 10 * 1000 / 25 = 400 ms. By words, one at 250 a minute takes 60000 / 250 = 240 ms, and
    // one at 7 a minute takes 8571.4 ms, cut to 8571.
    const Case cases[] = {
        {1500, 2, {2, 10}, 400}, // characters per minute
        {25, 1, {2, 10}, 400}, // characters per second
        {250, 0, {1, 9}, 240}, // words per minute: the characters do not count
        {7, 0, {1, 3}, 8571}, // whole milliseconds, truncated
    };
    for (const Case& c : cases) {
        FakeRunView view(mClock, std::vector<Chunk>(4, c.chunk));
        prepare(view, c.speed, c.unit);
        mRunner->run();
        runToEnd();
        ASSERT_EQ(view.shownAt.size(), 4u);
        for (std::size_t i = 1; i < 4; ++i)
            EXPECT_EQ(view.shownAt[i] - view.shownAt[i - 1], c.ms * kMilli) << c.speed << " in unit " << c.unit;
    }
}

TEST_F(TimedScreenTestTest, AnEmptyTextEndsAfterTheCountDownWithNoSpeed)
{
    FakeRunView view(mClock, {});
    prepare(view, 300, 0);
    mRunner->run();
    runToEnd();
    EXPECT_EQ(view.drawn.size(), 6u);
    EXPECT_EQ(mRunner->getWPM(), 0);
    EXPECT_FALSE(mRunner->measured());
    EXPECT_FALSE(mRunner->canceled());
    ASSERT_EQ(finishedAt.size(), 1u);
    // A text run keeps its end pause even when no chunk was shown, unlike the image run without
    // pictures further down, which finishes at 4 s sharp.
    EXPECT_EQ(finishedAt[0], 4 * kSecond + TimedScreenTest::kEndPauseMicros);
}

TEST_F(TimedScreenTestTest, ARunTooShortToTimeMeasuresNoSpeed)
{
    // At this speed a word needs no whole millisecond: the run takes no time at all.
    FakeRunView view(mClock, oneWordChunks(5));
    // 60000 / 999999 is cut to 0 ms, so all five words come and go at the same instant. There is
    // no elapsed time to divide by, so the words are counted but the speed stays 0 and unmeasured.
    prepare(view, 999999, 0);
    mRunner->run();
    runToEnd();
    EXPECT_EQ(view.shownAt.size(), 5u);
    EXPECT_EQ(mRunner->totalWords(), 5);
    EXPECT_EQ(mRunner->getWPM(), 0);
    EXPECT_FALSE(mRunner->measured());
}

TEST_F(TimedScreenTestTest, CancelInTheCountDownEndsAtOnceWithNoSpeed)
{
    FakeRunView view(mClock, oneWordChunks(10));
    prepare(view, 300, 0);
    mRunner->run();
    runUntil(2 * kSecond + 500 * kMilli);
    const std::size_t drawn = view.drawn.size();
    EXPECT_EQ(drawn, 3u); // 4, 3, 2
    mRunner->cancel();
    EXPECT_TRUE(mRunner->canceled());
    EXPECT_EQ(mRunner->getWPM(), 0);
    EXPECT_FALSE(mRunner->nextWakeMicros());
    // Moves the clock well past the rest of the count-down and ticks once more, as a late event
    // loop might; a cancelled runner must ignore it.
    mClock.advanceMicroseconds(10 * kSecond);
    mRunner->tick();
    EXPECT_EQ(view.drawn.size(), drawn) << "nothing more is shown";
    EXPECT_TRUE(view.shownAt.empty());
    EXPECT_TRUE(finishedAt.empty()) << "a cancelled run is ended by its canceller";
}

TEST_F(TimedScreenTestTest, CancelDuringTheTextStopsIt)
{
    FakeRunView view(mClock, oneWordChunks(10));
    prepare(view, 300, 0);
    mRunner->run();
    // The first chunk comes at 4 s and the others every 200 ms, so the cancel falls in the middle
    // of the ten.
    runUntil(5 * kSecond);
    const std::size_t shown = view.shownAt.size();
    EXPECT_GT(shown, 0u);
    mRunner->cancel();
    runToEnd();
    EXPECT_EQ(view.shownAt.size(), shown);
    EXPECT_TRUE(mRunner->canceled());
    EXPECT_FALSE(mRunner->measured());
}

TEST_F(TimedScreenTestTest, ARunLongerThanThirtyTwoBitsOfMicrosecondsStillMeasuresItsSpeed)
{
    // Forty words at one a minute: forty minutes, past 2^31 and 2^32 microseconds, from a
    // clock that itself starts just short of 2^32.
    mClock.setMicroseconds((std::int64_t {1} << 32) - kSecond);
    FakeRunView view(mClock, oneWordChunks(40));
    prepare(view, 1, 0);
    mRunner->run();
    runToEnd();
    ASSERT_EQ(view.shownAt.size(), 40u);
    // These 39 minutes are 2340000000 microseconds, above the signed 32-bit limit of 2147483647,
    // and the clock itself passes 2^32 one second into the count-down. Times or differences held
    // in 32 bits would wrap here and give a wrong speed.
    EXPECT_EQ(view.shownAt.back() - view.shownAt.front(), 39 * 60 * kSecond);
    EXPECT_TRUE(mRunner->measured());
    EXPECT_EQ(mRunner->getWPM(), 1);
}

TEST_F(TimedScreenTestTest, ALateTickKeepsThePaceAndAStalledLoopStartsAfresh)
{
    FakeRunView view(mClock, oneWordChunks(5));
    prepare(view, 300, 0);
    mRunner->run();
    runUntil(4 * kSecond); // the first chunk is up at 4 s
    ASSERT_EQ(view.shownAt.size(), 1u);
    // The second chunk was due at 4.2 s. The next due time is counted from there and not from the
    // late tick, so it is 4.4 s and not 4.43 s.
    mClock.setMicroseconds(4 * kSecond + 230 * kMilli); // 30 ms late
    mRunner->tick();
    ASSERT_EQ(view.shownAt.size(), 2u);
    EXPECT_EQ(*mRunner->nextWakeMicros(), 4 * kSecond + 400 * kMilli) << "the lateness is not carried on";
    // The third chunk was due at 4.4 s and comes 500 ms late, longer than its 200 ms. The schedule
    // then starts again from the present, 4.9 + 0.2 = 5.1 s, and the single tick shows just one
    // chunk.
    mClock.setMicroseconds(4 * kSecond + 900 * kMilli); // more than a whole chunk late
    mRunner->tick();
    ASSERT_EQ(view.shownAt.size(), 3u);
    EXPECT_EQ(*mRunner->nextWakeMicros(), 4 * kSecond + 1100 * kMilli) << "no race to catch up";
}

TEST_F(TimedScreenTestTest, SevenPicturesTheLastThreeOfHalfASecondShowForTheirTimes)
{
    FakeRunView view(mClock, {});
    FakeImages images({3000, 3000, 3000, 3000, 500, 500, 500});
    prepare(view, 300, 0);
    mRunner->setImages(&images);
    mRunner->run();
    runUntil(4 * kSecond);
    EXPECT_EQ(images.current, 4u) << "the first four go by with the digits";
    std::vector<std::pair<std::size_t, std::int64_t>> changes;
    std::size_t last = images.current;
    // The loop is driven by hand because runToEnd does not note when the picture changes. From the
    // fifth picture at 4 s, the sixth comes at 4.5 s and the seventh at 5 s.
    while (auto wake = mRunner->nextWakeMicros()) {
        mClock.setMicroseconds(*wake);
        mRunner->tick();
        if (images.current != last)
            changes.push_back({last = images.current, now()});
    }
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[0].second, 4 * kSecond + 500 * kMilli);
    EXPECT_EQ(changes[1].second, 5 * kSecond);
    ASSERT_EQ(finishedAt.size(), 1u);
    // The seventh picture gets its own 500 ms and the run finishes right then, with no end pause
    // added as there is after a text.
    EXPECT_EQ(finishedAt[0], 5 * kSecond + 500 * kMilli) << "1.5 s in all; the run ends after the seventh";
    EXPECT_EQ(view.asked, 0) << "an image run asks for no text";
    EXPECT_FALSE(mRunner->measured());
    EXPECT_EQ(mRunner->getWPM(), 0);
}

TEST_F(TimedScreenTestTest, AnImageRunWithoutPicturesEndsAfterTheCountDownWithoutAskingForOne)
{
    FakeImages none({});
    // An empty list and no list at all must behave alike. The casts give both entries the same
    // pointer type, which the braced list needs.
    for (PacedImages* list : {static_cast<PacedImages*>(&none), static_cast<PacedImages*>(nullptr)}) {
        finishedAt.clear();
        FakeRunView view(mClock, {});
        // Each pass starts again at 0 with no finish times left over, so both can expect a single
        // finish at 4 s.
        mClock.setMicroseconds(0);
        prepare(view, 300, 0);
        mRunner->setImages(list);
        mRunner->run();
        runToEnd();
        EXPECT_EQ(none.questions, 0);
        EXPECT_EQ(view.drawn.size(), 6u) << "the count-down still runs";
        ASSERT_EQ(finishedAt.size(), 1u);
        EXPECT_EQ(finishedAt[0], 4 * kSecond);
        EXPECT_FALSE(mRunner->measured());
    }
}

TEST_F(TimedScreenTestTest, ThePercentIsShownOnlyWhenItChanges)
{
    FakeRunView view(mClock, oneWordChunks(8));
    view.percentStep = 4; // 0, 0, 1, 1, 2, 2, 3, 3, 4 over the chunks
    prepare(view, 600, 0);
    mRunner->run();
    runToEnd();
    // The starting value of 0 is not reported, and a repeated value is passed over, so eight
    // chunks lead to four calls of the hook.
    EXPECT_EQ(percents, (std::vector<std::int32_t> {1, 2, 3, 4}));
    EXPECT_EQ(mRunner->percent(), 4);
}

TEST_F(TimedScreenTestTest, ANewRunStartsFromAFreshCountDown)
{
    FakeRunView view(mClock, oneWordChunks(2));
    prepare(view, 300, 0);
    mRunner->run();
    runToEnd();
    EXPECT_EQ(mRunner->getWPM(), 300);
    // Preparing again wipes the result of the last run but starts nothing. The view's reset does
    // not rewind its chunks, so only the start of the second run is checked.
    mRunner->initialize();
    EXPECT_EQ(mRunner->getWPM(), 0);
    EXPECT_FALSE(mRunner->measured());
    EXPECT_FALSE(mRunner->nextWakeMicros()) << "nothing runs before run";
    mRunner->run();
    EXPECT_EQ(mRunner->countDown(), TimedScreenTest::kCountBegin);
    EXPECT_EQ(mRunner->totalWords(), 0);
}

TEST(TimedScreenTestRules, ATextRunRestsCentredOnTheBottomOfTheScreenWithinIt)
{
    using Frame = TimedScreenTest::Frame;
    const Frame screen {0, 25, 1280, 775};
    // Centred across: (1280 - 800) / 2 = 240. Resting on the bottom: 25 + 775 - 600 = 200, where
    // 25 is the top of the screen area.
    EXPECT_EQ(TimedScreenTest::textRunFrame(screen, 800, 600), (Frame {240, 200, 800, 600}));
    EXPECT_EQ(TimedScreenTest::textRunFrame(screen, 2000, 1000), screen) << "never beyond the screen";
    // One unit too wide is cut to 640 and starts at the screen's left edge of 100, while the
    // height still fits and puts the top at 480 - 200 = 280.
    EXPECT_EQ(TimedScreenTest::textRunFrame({100, 0, 640, 480}, 641, 200), (Frame {100, 280, 640, 200}));
}

TEST(TimedScreenTestRules, AnImageRunKeepsThePreviousOptionsWithTheFramesMarginAndNoDelays)
{
    OptRec previous;
    previous.speed = 420;
    previous.font.margin = 300;
    previous.delay.sentenceDelay = 250;
    previous.delay.bSentenceDelay = 1;
    previous.delay.bFixed = 1;
    // The width passed in replaces the old margin of 300, and the whole delay record goes back to
    // its defaults, including the bFixed flag, so no text delay carries over into the pictures.
    const OptRec rec = TimedScreenTest::imageRunOptions(previous, 1280);
    EXPECT_EQ(rec.font.margin, 1280);
    EXPECT_EQ(rec.delay, DelayRec {});
    EXPECT_EQ(rec.speed, 420);
}

TEST(TimedScreenTestRules, TheTitleNamesTheUserInEditionsTwoToFour)
{
    // Edition 1 keeps the bare title even though a user name is passed in.
    EXPECT_EQ(TimedScreenTest::title(1, "Lumivarro Home", "LumUser"), "Lumivarro Home");
    EXPECT_EQ(TimedScreenTest::title(3, "Lumivarro Site", "Ann"), "Lumivarro Site (User - Ann)");
}
