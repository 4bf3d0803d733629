// The slider bar's and the speed bar's rules: geometry, drags, buttons and what they post.
#include "core/messages/NotificationNames.h"
#include "core/records/OptRec.h"
#include "reading/bars/SliderControlPresenter.h"
#include "reading/bars/SpeedControlPresenter.h"

#include "NotificationLog.h"
#include "reading/FakeSpeech.h"

#include <gtest/gtest.h>

namespace {

namespace N = NotificationNames;
using platform::NotificationObject;

// What the bar itself posts. The three names the tests post to it, the engine's percent, the
// toggle and the forced stop, are left out, so a test's own posts never show up in the log.
const std::vector<std::string> kSliderWatched = {N::kStartPlayingNotification, N::kStopPlayingNotification,
    N::kTurnOnLightingBoltNotification, N::kPageBackNotification, N::kPageForwardNotification, N::kWordBackNotification,
    N::kWordForwardNotification, N::kSetBookMarkNotification, N::kGotoBookMarkNotification,
    N::kPercentUpdateViaSliderNotification, N::kFinishedSlidingNotification};

class SliderBarRules : public ::testing::Test {
protected:
    // The log is a member and so already listens when observe() runs; anything posted from there
    // would be recorded too. The centre is declared first because the log's destructor still calls
    // it.
    SliderBarRules() { mBar.observe(); }

    platform::NotificationCenter mCenter;
    SliderControlPresenter mBar {mCenter};
    NotificationLog mLog {mCenter, kSliderWatched};
};

// The track runs from 65 to 380, so one percent is 3.15 points and the fraction is cut off: 68
// gives 3 / 3.15 = 0.95, which is 0, and 69 gives 4 / 3.15 = 1.27, which is 1. Points beyond
// either end count as that end.
TEST(SliderBarGeometry, PercentsAlongTheTrack)
{
    const struct {
        float x;
        std::int32_t percent;
    } cases[] = {{380.0f, 100}, {65.0f, 0}, {222.5f, 50}, {68.0f, 0}, {69.0f, 1}, {380.5f, 100}, {384.0f, 100},
        {10.0f, 0}, {379.0f, 99}};
    for (const auto& c : cases)
        EXPECT_EQ(SliderControlPresenter::percentAt(c.x), c.percent) << c.x;
    // The way back: 33 percent lies at 65 + 33 * 3.15 = 168.95.
    EXPECT_FLOAT_EQ(SliderControlPresenter::xOfPercent(50), 222.5f);
    EXPECT_FLOAT_EQ(SliderControlPresenter::xOfPercent(33), 168.95f);
    EXPECT_FLOAT_EQ(SliderControlPresenter::xOfPercent(0), 65.0f);
    EXPECT_FLOAT_EQ(SliderControlPresenter::xOfPercent(100), 380.0f);
}

TEST_F(SliderBarRules, StartsAtTheTracksStartWithoutPosting)
{
    EXPECT_FLOAT_EQ(mBar.knobX(), 65.0f);
    EXPECT_EQ(mBar.percent(), 0);
    EXPECT_FALSE(mBar.playing());
    EXPECT_TRUE(mLog.names().empty());
}

TEST_F(SliderBarRules, TheEnginesPercentMovesTheKnobAndTheReadoutShowsThatPercent)
{
    // Every percent reads as itself, also those whose knob position computes back to one less.
    for (std::int32_t p : {50, 33, 3, 4, 97, 0, 100}) {
        mCenter.post(N::kPercentUpdateViaPlayNotification, NotificationObject::integer(p));
        // The bar has to keep the percent it was given; working it out from the knob's position
        // would cut some of these down by one.
        EXPECT_EQ(mBar.percent(), p);
        EXPECT_FLOAT_EQ(mBar.knobX(), SliderControlPresenter::xOfPercent(p));
    }
    // A move that comes from the engine must not go out again as a move by the slider.
    EXPECT_TRUE(mLog.names().empty());
}

TEST_F(SliderBarRules, APressAndADragPostThePercentAndAReleaseAtZeroAsksForTheActualOne)
{
    mBar.mouseDown(382); // beyond the track's end: 100, unclamped
    ASSERT_TRUE(mBar.dragging());
    EXPECT_EQ(mBar.percent(), 100);
    EXPECT_FLOAT_EQ(mBar.knobX(), 382.0f);
    // Unlike the press, a drag is clamped before the knob moves, so 500 puts the knob at 380 and
    // 10 puts it at 65.
    mBar.mouseDragged(500); // kept on the track
    EXPECT_FLOAT_EQ(mBar.knobX(), 380.0f);
    mBar.mouseDragged(222.5f);
    mBar.mouseDragged(10);
    EXPECT_FLOAT_EQ(mBar.knobX(), 65.0f);
    // 66 is a third of a percent along the track, so it counts as 0 and the release posts the
    // finish of the sliding. The release posts no percent of its own.
    mBar.mouseUp(66);
    EXPECT_FALSE(mBar.dragging());
    // One percent for the press and one for each of the three drags. The second 100 is posted
    // although the percent did not change.
    EXPECT_EQ(mLog.names(),
        (std::vector<std::string> {N::kPercentUpdateViaSliderNotification, N::kPercentUpdateViaSliderNotification,
            N::kPercentUpdateViaSliderNotification, N::kPercentUpdateViaSliderNotification,
            N::kFinishedSlidingNotification}));
    const std::vector<std::int64_t> percents = {100, 100, 50, 0};
    for (std::size_t i = 0; i < percents.size(); ++i)
        EXPECT_EQ(mLog.posted()[i].object.intValue(), percents[i]);

    mLog.clear();
    mBar.mouseDown(150);
    // 5 / 3.15 = 1.59 is cut to 1. Above zero the release posts nothing, so the log holds just the
    // percent of the press.
    mBar.mouseUp(70); // 1 %
    EXPECT_EQ(mLog.names(), (std::vector<std::string> {N::kPercentUpdateViaSliderNotification}));
}

TEST_F(SliderBarRules, APressOffTheTrackDoesNotStartADrag)
{
    // A press counts from 65 up to but not including 384, four points past the track's end. 64.9
    // and 384 lie just outside that range, 65 and 383.9 just inside.
    for (float x : {64.9f, 384.0f, 400.0f}) {
        mBar.mouseDown(x);
        EXPECT_FALSE(mBar.dragging()) << x;
        // A drag with no accepted press before it must neither move anything nor post.
        mBar.mouseDragged(200);
    }
    EXPECT_TRUE(mLog.names().empty());
    mBar.mouseDown(65);
    EXPECT_TRUE(mBar.dragging());
    // Ends the first drag, so that the next check shows a new press taking hold and not the old
    // drag going on.
    mBar.mouseUp(200);
    mBar.mouseDown(383.9f);
    EXPECT_TRUE(mBar.dragging());
}

TEST_F(SliderBarRules, ButtonsPostTheirCommands)
{
    using B = SliderControlPresenter::Button;
    const struct {
        B button;
        std::vector<std::string> names;
    } cases[] = {
        {B::PageBack, {N::kPageBackNotification}},
        {B::PageForward, {N::kPageForwardNotification}},
        {B::WordBack, {N::kWordBackNotification}},
        {B::WordForward, {N::kWordForwardNotification}},
        {B::SetBookmark, {N::kSetBookMarkNotification}},
        {B::GotoBookmark, {N::kGotoBookMarkNotification}},
        {B::Play, {N::kTurnOnLightingBoltNotification, N::kStartPlayingNotification}},
        {B::Stop, {N::kStopPlayingNotification, N::kTurnOnLightingBoltNotification}},
    };
    // The same bar serves all the cases, so Stop is pressed while the bar still plays from the
    // case before it. The order of the two names matters: Play lights the bolt before it starts,
    // Stop stops before it touches the bolt.
    for (const auto& c : cases) {
        mLog.clear();
        mBar.press(c.button);
        EXPECT_EQ(mLog.names(), c.names) << SliderControlPresenter::toolTipKey(c.button);
    }
}

TEST_F(SliderBarRules, PlayingIsSetBetweenTheTwoPostsOfPlay)
{
    // Both flags begin as the opposite of what is expected, so an observer that is never called
    // fails the test as well.
    bool playingWhenStarted = false;
    mCenter.addObserver(this, N::kStartPlayingNotification,
        [&](const platform::Notification&) { playingWhenStarted = mBar.playing(); });
    bool playingAtBolt = true;
    mCenter.addObserver(this, N::kTurnOnLightingBoltNotification,
        [&](const platform::Notification&) { playingAtBolt = mBar.playing(); });
    mBar.playButton();
    EXPECT_TRUE(playingWhenStarted);
    EXPECT_FALSE(playingAtBolt);
    // The first post of Play is the bolt with true, sent while playing() is still false; the start
    // follows once it is true.
    EXPECT_TRUE(mLog.posted()[0].object.boolValue());
    mLog.clear();
    mBar.stopButton();
    EXPECT_FALSE(mBar.playing());
    // Index 1 because Stop posts the stop first and the bolt, with false, second.
    EXPECT_FALSE(mLog.posted()[1].object.boolValue());
    // The two observers refer to locals of this test, while the centre lives on in the fixture, so
    // they have to go before the body ends.
    mCenter.removeObserver(this);
}

TEST_F(SliderBarRules, TheToggleKeyPlaysOrStopsAndAForcedStopSetsTheFlag)
{
    mCenter.post(N::kToggleStopPlayNotification);
    EXPECT_TRUE(mBar.playing());
    EXPECT_EQ(mLog.names().back(), N::kStartPlayingNotification);
    // The flag is the playing state to take on, not a request to stop: false ends play here, and
    // true turns it on at the end of the test. Either way the bolt is posted with the same flag.
    mCenter.post(N::kForcedStopPlayNotification, NotificationObject::flag(false));
    EXPECT_FALSE(mBar.playing());
    EXPECT_EQ(mLog.names().back(), N::kTurnOnLightingBoltNotification);
    EXPECT_FALSE(mLog.posted().back().object.boolValue());
    // The toggle decides by the state the forced stop left behind, so it starts play again.
    mCenter.post(N::kToggleStopPlayNotification);
    EXPECT_EQ(mLog.names().back(), N::kStartPlayingNotification);
    mCenter.post(N::kToggleStopPlayNotification);
    EXPECT_EQ(mLog.names().back(), N::kTurnOnLightingBoltNotification);
    EXPECT_FALSE(mBar.playing());
    // A burst button forces the playing state on.
    mCenter.post(N::kForcedStopPlayNotification, NotificationObject::flag(true));
    EXPECT_TRUE(mBar.playing());
    EXPECT_TRUE(mLog.posted().back().object.boolValue());
}

class SpeedBarRules : public ::testing::Test {
protected:
    SpeedBarRules()
    {
        // A range of 1110 units over a track of 111 points makes ten units a point, which keeps
        // the expected speeds of these tests easy to work out.
        mOptions.rec.lowSpeed = 100;
        mOptions.rec.highSpeed = 1210;
        mOptions.rec.speed = 300;
        mBar.observe();
    }

    platform::NotificationCenter mCenter;
    FakeOptionsStore mOptions;
    SpeedControlPresenter mBar {mOptions, mCenter};
    NotificationLog mLog {mCenter, {N::kUpdateTargetSpeedNotification}};
};

// The track runs from 27 to 138. 82.5 lies 55.5 points along it, so its speed is 100 + 55.5 * 10 =
// 655; points off the track give the speed of the nearer end.
TEST(SpeedBarGeometry, SpeedsAlongTheTrack)
{
    const struct {
        float x;
        std::int32_t speed;
    } cases[] = {{27.0f, 100}, {38.0f, 210}, {39.0f, 220}, {138.0f, 1210}, {10.0f, 100}, {200.0f, 1210}, {82.5f, 655}};
    for (const auto& c : cases)
        EXPECT_EQ(SpeedControlPresenter::speedAt(c.x, 100, 1210), c.speed) << c.x;
    EXPECT_FLOAT_EQ(SpeedControlPresenter::xOfSpeed(210, 100, 1210), 38.0f);
    EXPECT_FLOAT_EQ(SpeedControlPresenter::xOfSpeed(1210, 100, 1210), 138.0f);
}

TEST_F(SpeedBarRules, TheKnobFollowsTheStoredSpeedWithoutPosting)
{
    // The stored 300 would lie at 47, yet the knob stands at the track's start: observing alone
    // does not place it, the first post about the target speed does.
    EXPECT_FLOAT_EQ(mBar.knobX(), 27.0f);
    mOptions.rec.speed = 210;
    mCenter.post(N::kUpdateTargetSpeedNotification);
    EXPECT_FLOAT_EQ(mBar.knobX(), 38.0f);
    EXPECT_EQ(mOptions.saves, 0);
    EXPECT_EQ(mLog.names().size(), 1u); // only the post of this test
}

TEST_F(SpeedBarRules, APressStoresTheSpeedThereAndTheKnobSettlesOnIt)
{
    mBar.mouseDown(38);
    EXPECT_TRUE(mBar.dragging());
    EXPECT_EQ(mOptions.rec.speed, 210);
    EXPECT_FLOAT_EQ(mBar.knobX(), 38.0f);
    // The button works in the middle of a drag and steps by one point of the track, here ten
    // units.
    mBar.speedUpButton();
    EXPECT_EQ(mOptions.rec.speed, 220);
    mBar.mouseDragged(5); // kept on the track: its start
    EXPECT_EQ(mOptions.rec.speed, 100);
    mBar.mouseDragged(500);
    EXPECT_EQ(mOptions.rec.speed, 1210);
    mBar.mouseUp();
    EXPECT_FALSE(mBar.dragging());
    // After the release a drag no longer counts; at 60 it would have stored 430.
    mBar.mouseDragged(60);
    EXPECT_EQ(mOptions.rec.speed, 1210);
    // The press, the button and the two drags post once each; the release and the late drag post
    // nothing.
    EXPECT_EQ(mLog.names().size(), 4u);
}

TEST_F(SpeedBarRules, APressLeftOfTheTrackActsAtItsStartAndOneAtItsEndDoesNothing)
{
    mBar.mouseDown(3);
    EXPECT_TRUE(mBar.dragging());
    EXPECT_EQ(mOptions.rec.speed, 100);
    mBar.mouseUp();
    // The accepted press has saved already, so the count starts again for the presses that must be
    // ignored.
    mOptions.saves = 0;
    // The right end is exclusive for a press, although a drag beyond it does reach the highest
    // speed.
    for (float x : {138.0f, 170.0f}) {
        mBar.mouseDown(x);
        EXPECT_FALSE(mBar.dragging()) << x;
    }
    EXPECT_EQ(mOptions.saves, 0);
}

// A step is the worth of one point of the track but never less than one unit: 1110 / 111 is 10,
// while 50 / 111 and 19 / 111 are below one and are raised to 1. The result stays within the
// limits.
TEST_F(SpeedBarRules, TheButtonsStepAtLeastOneUnitWhateverTheRange)
{
    const struct {
        std::int32_t low, high, speed;
        bool up;
        std::int32_t expected;
    } cases[] = {
        {100, 1210, 210, true, 220}, // ten units a point
        {100, 1210, 210, false, 200},
        {100, 150, 120, true, 121}, // less than one unit a point
        {100, 150, 120, false, 119},
        {100, 150, 150, true, 150}, // at the limits nothing changes
        {100, 150, 100, false, 100},
        {100, 119, 110, true, 111},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.low) + "-" + std::to_string(c.high) + " at " + std::to_string(c.speed));
        mOptions.rec.lowSpeed = c.low;
        mOptions.rec.highSpeed = c.high;
        mOptions.rec.speed = c.speed;
        mCenter.post(N::kUpdateTargetSpeedNotification); // the knob where the speed is
        mOptions.saves = 0;
        // The post that places the knob is in the log by now and must not count as one from the
        // button.
        mLog.clear();
        if (c.up)
            mBar.speedUpButton();
        else
            mBar.speedDownButton();
        EXPECT_EQ(mOptions.rec.speed, c.expected);
        // At a limit the speed stays as it is, and then the bar neither saves nor posts.
        const bool changed = c.expected != c.speed;
        EXPECT_EQ(mOptions.saves, changed ? 1 : 0);
        EXPECT_EQ(mLog.names().size(), changed ? 1u : 0u);
        EXPECT_FLOAT_EQ(mBar.knobX(), SpeedControlPresenter::xOfSpeed(c.expected, c.low, c.high));
    }
}

TEST_F(SpeedBarRules, ItSetsTheReadingSpeedAlsoWhileSpeechIsOn)
{
    mOptions.rec.speechSpeed = 7;
    // Half a point before the end, since a press at 138 itself is ignored. It lands on about 100 +
    // 110.5 * 10 = 1205, and the looser bound leaves room for rounding.
    mBar.mouseDown(138 - 0.5f);
    EXPECT_EQ(mOptions.rec.speechSpeed, 7);
    EXPECT_GT(mOptions.rec.speed, 1190);
}

} // namespace
