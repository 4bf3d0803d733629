/*
 * Checks the control bar's presenter: how it formats figures, maps clicks to speeds, posts
 * commands and follows notifications. The fixture connects it to fake stores and a real
 * notification centre, and a log records the names listed in kWatched. Control often goes round in
 * a circle: a click or typed number changes the stored options, the bar posts an update, and its
 * own observer then refreshes the text and the staircase. Tests that write to the options directly
 * must therefore post or call an update before they read the display.
 */
#include "reading/bars/ControlViewPresenter.h"
#include "core/messages/ErrorKeys.h"
#include "core/messages/LumAlert.h"
#include "core/messages/NotificationNames.h"
#include "core/messages/TooltipKeys.h"
#include "core/records/OptRec.h"

#include "FakeBarStores.h"
#include "NotificationLog.h"
#include "reading/FakeSpeech.h"
#include "support/TestSeams.h"

#include <gtest/gtest.h>

#include <set>

namespace {

namespace N = NotificationNames;
using Button = ControlViewPresenter::Button;
using platform::NotificationObject;

// Names that the tests post only to feed a readout, such as the completion estimate, are left out,
// so the log holds mainly what the bar announces itself.
const std::vector<std::string> kWatched = {N::kManualForwardNotification, N::kManualBackNotification,
    N::kManualStartTimerNotification, N::kManualStopTimerNotification, N::kBurstRepeatNotification,
    N::kBurstForwardNotification, N::kForcedStopPlayNotification, N::kSetReadTimerNotification,
    N::kSetAverageActualNotification, N::kLaunchWizardPanelNotification, N::kUpdateTargetSpeedNotification,
    N::kFineTuneOnNotification, N::kTargetSpeedUnitNotification, N::kTargetSpeedLimitsNotification};

// Limits of 100 and 1050 make the step between the 20 bars exactly 950 / 19 = 50, which keeps the
// expected speeds whole. The fakes and the centre are declared before the bar because it is built
// from them and keeps reading them as the tests change their fields.
class ControlViewRules : public ::testing::Test {
protected:
    ControlViewRules()
    {
        mOptions.rec.lowSpeed = 100;
        mOptions.rec.highSpeed = 1050;
        mOptions.rec.speed = 300;
        mOptions.rec.speechSpeed = 11;
        mBar.observe();
    }

    platform::NotificationCenter mCenter;
    FakeOptionsStore mOptions;
    FakeSpeechPreferences mSpeech;
    FakeTotals mTotals;
    ControlViewPresenter mBar {mOptions, mSpeech, mTotals, mCenter};
    NotificationLog mLog {mCenter, kWatched};
};

TEST(ControlViewFormatting, TimesShowMinutesAndSecondsBelowOneHundredMinutes)
{
    // Two digits of minutes are all that fit: 5999 seconds is 99 x 60 + 59, the last time shown in
    // full. From 6000 on, and for negative times, the text is fixed at "99:+".
    const struct {
        std::int64_t seconds;
        const char* shown;
    } cases[] = {{0, "00:00"}, {59, "00:59"}, {61, "01:01"}, {600, "10:00"}, {3599, "59:59"}, {5940, "99:00"},
        {5999, "99:59"}, {6000, "99:+"}, {100000, "99:+"}, {-1, "99:+"}};
    for (const auto& c : cases)
        EXPECT_EQ(ControlViewPresenter::formatTime(c.seconds), c.shown) << c.seconds;
}

TEST(ControlViewFormatting, TheLastSpeedIsShownAsAMultipleOf250WordsPerMinute)
{
    // The quotient is rounded to one decimal, not cut: 249 / 250 = 0.996 shows as 1.0. A negative
    // speed means there is no figure, hence the question mark.
    const struct {
        std::int64_t wpm;
        const char* shown;
    } cases[] = {{249, "1.0 x"}, {100, "0.4 x"}, {2500, "10.0 x"}, {500, "2.0 x"}, {0, "0.0 x"}, {250, "1.0 x"},
        {1000000, "4000.0 x"}, {-1, "?"}};
    for (const auto& c : cases)
        EXPECT_EQ(ControlViewPresenter::formatTraditional(c.wpm), c.shown) << c.wpm;
}

TEST(ControlViewFormatting, TheAverageTruncatesAndNeverOverflows)
{
    // Words x 60000 / milliseconds: 1000 x 60000 / 240000 = 250.
    EXPECT_EQ(ControlViewPresenter::averageWPM(1000, 240000), 250);
    EXPECT_EQ(ControlViewPresenter::averageWPM(7, 1000), 420);
    // 60000 / 7000 is 8.57, cut to 8.
    EXPECT_EQ(ControlViewPresenter::averageWPM(1, 7000), 8);
    // No reading time yet gives 0 instead of a division by zero.
    EXPECT_EQ(ControlViewPresenter::averageWPM(500, 0), 0);
    // 100000 words x 60000 passes 32 bits.
    EXPECT_EQ(ControlViewPresenter::averageWPM(100000, 20000000), 300);
}

TEST(ControlViewGeometry, AStaircaseClickCountsOnlyOnABar)
{
    // Bars are 8 points wide from x = 16 and are measured upwards from y = 105, with offsets cut
    // to whole points. Bar n rises 11 + 3n points, so bar 1 rises 14 and bar 20 rises 71. For (25,
    // 121) dx is 9 and dy is 16: 9 / 8 gives index 1, and 16 is below that bar's 17, so the click
    // counts. The expected values are indexes from 0, while the notes beside them number the bars
    // from 1.
    const struct {
        float x, y;
        int bar; // -1: not counted
    } cases[] = {
        {16.0f, 110.0f, -1}, // exactly at x = 16
        {17.0f, 110.0f, 0}, // one point right of it, on the lowest bar
        {17.0f, 118.9f, 0}, // dy 13, below the top of bar 1 (14)
        {17.0f, 119.0f, -1}, // dy 14: above bar 1
        {23.9f, 118.0f, 0}, // still bar 1 (dx 8 is bar 2)
        {25.0f, 121.0f, 1}, // bar 2 rises 17
        {175.9f, 175.9f, 19}, // the top bar rises 71
        {175.9f, 176.0f, -1}, {176.5f, 110.0f, -1}, // dx 160
        {100.0f, 100.0f, -1}, // below the frame
        {100.0f, 103.0f, 10}, // in the frame, below the base line
        {5.0f, 110.0f, -1}, // left of the frame
    };
    for (const auto& c : cases) {
        // A miss comes back as an empty optional; -1 can stand for it because a real index is
        // never negative.
        const auto hit = ControlViewPresenter::staircaseHit(c.x, c.y);
        EXPECT_EQ(hit.value_or(-1), c.bar) << c.x << "," << c.y;
    }
}

TEST_F(ControlViewRules, ClickingTheLowestAndHighestBarsSetsTheLimits)
{
    // dx = 1 falls on index 0 and stores the low limit.
    mBar.mouseUp(17, 110);
    EXPECT_EQ(mOptions.rec.speed, 100);
    EXPECT_EQ(mBar.speedBarIndex(), 0);
    // dx = 175 - 16 = 159, and 159 / 8 gives index 19: 100 + 19 x 50 = 1050.
    mBar.mouseUp(175, 110);
    EXPECT_EQ(mOptions.rec.speed, 1050);
    EXPECT_EQ(mBar.speedBarIndex(), 19);
    EXPECT_EQ(mOptions.saves, 2);
    // Images are numbered from 1 with two digits, and "c" marks a lit bar. With the index at 19
    // all twenty are lit.
    for (int n = 1; n <= 20; ++n)
        EXPECT_EQ(mBar.barImage(n), "bar" + std::string(n < 10 ? "0" : "") + std::to_string(n) + "c.png");
    EXPECT_EQ(mLog.names(),
        (std::vector<std::string> {N::kUpdateTargetSpeedNotification, N::kUpdateTargetSpeedNotification}));
    EXPECT_EQ(mBar.targetSpeed(), "1050"); // the bar's own observer shows the stored speed
}

TEST_F(ControlViewRules, TheStepOfAClickIsAFractionNotTruncated)
{
    // The step is now 900 / 19. A step cut to 47 would give 570 for bar 11 instead of 573.
    mOptions.rec.highSpeed = 1000; // step 47.37
    mBar.mouseUp(16 + 8 * 10 + 1, 110); // bar 11
    EXPECT_EQ(mOptions.rec.speed, 573); // 100 + 10 x 47.368
    // Finding the bar for a speed needs the whole-number step: 473 / 47 gives 10, the bar that was
    // clicked, while 473 / 47.368 is just under 10 and would light one bar too few.
    EXPECT_EQ(ControlViewPresenter::staircaseIndex(mOptions.rec), 10); // 473 / 47 on integers
}

TEST_F(ControlViewRules, WithSpeechOnTheStaircaseSetsTheSpeechSpeed)
{
    // The switch is read at the time of the click, so setting the field is enough to redirect it.
    mSpeech.on = true;
    // dx = 33 gives index 4, and the speech speed is the index plus one, on a scale of 1 to 20.
    // The reading speed must stay at 300.
    mBar.mouseUp(16 + 8 * 4 + 1, 110); // bar 5
    EXPECT_EQ(mOptions.rec.speechSpeed, 5);
    EXPECT_EQ(mOptions.rec.speed, 300);
    EXPECT_EQ(mBar.targetSpeed(), "5");
    EXPECT_EQ(mBar.speedBarIndex(), 4);
    // The limit texts change only when this notification arrives, so it is posted again after
    // speech is switched off.
    mCenter.post(N::kTargetSpeedLimitsNotification);
    EXPECT_EQ(mBar.speedLowLimit(), "1");
    EXPECT_EQ(mBar.speedHighLimit(), "20");
    mSpeech.on = false;
    mCenter.post(N::kTargetSpeedLimitsNotification);
    EXPECT_EQ(mBar.speedLowLimit(), "100");
    EXPECT_EQ(mBar.speedHighLimit(), "1050");
}

TEST_F(ControlViewRules, AClickBesideOrAboveTheBarsChangesNothing)
{
    // x = 17 is on bar 1, but dy = 14 is already past its top; x = 300 lies right of the last bar.
    // Neither may save or announce anything.
    mBar.mouseUp(17, 119);
    mBar.mouseUp(300, 110);
    EXPECT_EQ(mOptions.saves, 0);
    EXPECT_TRUE(mLog.names().empty());
}

TEST_F(ControlViewRules, TheTargetSpeedLightsTheStaircaseUpToItsIndex)
{
    // 475 / 50 is cut to index 9. Counted from 1 that is bar 10, so bar 10 is lit and bar 11 is
    // not.
    mOptions.rec.speed = 575; // (475) / 50
    mCenter.post(N::kUpdateTargetSpeedNotification);
    EXPECT_EQ(mBar.targetSpeed(), "575");
    EXPECT_EQ(mBar.speedBarIndex(), 9);
    EXPECT_EQ(mBar.barImage(1), "bar01c.png");
    EXPECT_EQ(mBar.barImage(10), "bar10c.png");
    EXPECT_EQ(mBar.barImage(11), "bar11b.png");
    // The speed text can show a stored value beyond the limits, but the staircase index is kept
    // between 0 and 19.
    mOptions.rec.speed = 5000; // beyond the limit: the top bar
    mCenter.post(N::kUpdateTargetSpeedNotification);
    EXPECT_EQ(mBar.speedBarIndex(), 19);
    mOptions.rec.speed = 10;
    mCenter.post(N::kUpdateTargetSpeedNotification);
    EXPECT_EQ(mBar.speedBarIndex(), 0);
    EXPECT_EQ(mBar.barImage(2), "bar02b.png"); // bar 1 is always lit
    // Indexes run from 0 to 19, so both of these lie just outside; the bar must still report a
    // valid one.
    mBar.setSpeedBar(20);
    mBar.setSpeedBar(-1);
    EXPECT_EQ(mBar.speedBarIndex(), 0);
}

TEST_F(ControlViewRules, KeyMapSpeedStepsStopAtTheLimits)
{
    // A bar unit is the staircase step of 50, cut short at a limit: 1047 + 50 stops at 1050 and
    // 103 - 50 stops at 100. A step that would leave the speed unchanged, such as one more at
    // 1050, neither saves nor posts. The last row is a name that is no speed step and must be
    // ignored.
    const struct {
        const char* name;
        std::int32_t from;
        std::int32_t to; // -1: nothing stored or posted
    } cases[] = {
        {N::kFasterSpeedBarUnitNotification, 1047, 1050},
        {N::kFasterSpeedBarUnitNotification, 300, 350},
        {N::kSlowerSpeedBarUnitNotification, 103, 100},
        {N::kSlowerSpeedBarUnitNotification, 300, 250},
        {N::kFasterSpeedOneUnitNotification, 300, 301},
        {N::kFasterSpeedOneUnitNotification, 1050, -1},
        {N::kSlowerSpeedOneUnitNotification, 300, 299},
        {N::kSlowerSpeedOneUnitNotification, 100, -1},
        {N::kSetReadTimerNotification, 300, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " from " + std::to_string(c.from));
        mOptions.rec.speed = c.from;
        mOptions.saves = 0;
        mLog.clear();
        // Called directly with the name, so that the row for the timer reaches only the speed
        // handler and not the bar's timer observer.
        mBar.receiveSpeedChange(c.name);
        if (c.to < 0) {
            EXPECT_EQ(mOptions.saves, 0);
            EXPECT_TRUE(mLog.names().empty());
            continue;
        }
        EXPECT_EQ(mOptions.rec.speed, c.to);
        EXPECT_EQ(mOptions.saves, 1);
        EXPECT_EQ(mLog.names(), (std::vector<std::string> {N::kUpdateTargetSpeedNotification}));
    }
}

TEST_F(ControlViewRules, KeyMapStepsChangeTheReadingSpeedAlsoWhileSpeechIsOn)
{
    // Unlike a click on the staircase, key steps ignore the speech switch: 300 goes to 301 and the
    // speech speed keeps the fixture's 11.
    mSpeech.on = true;
    mCenter.post(N::kFasterSpeedOneUnitNotification);
    EXPECT_EQ(mOptions.rec.speed, 301);
    EXPECT_EQ(mOptions.rec.speechSpeed, 11);
}

TEST_F(ControlViewRules, EachButtonPostsItsCommandsInOrder)
{
    // Serves only to compare the kind of payload; the value is tested separately.
    const auto flagYes = NotificationObject::flag(true);
    const struct {
        Button button;
        std::vector<std::string> names;
    } cases[] = {
        {Button::ManualForward, {N::kManualForwardNotification}},
        {Button::ManualBack, {N::kManualBackNotification}},
        {Button::StartTimer, {N::kManualStartTimerNotification}},
        {Button::StopTimer, {N::kManualStopTimerNotification}},
        {Button::BurstRepeat, {N::kBurstRepeatNotification, N::kForcedStopPlayNotification}},
        {Button::BurstForward, {N::kBurstForwardNotification, N::kForcedStopPlayNotification}},
        {Button::ResetTimer, {N::kSetReadTimerNotification}},
        {Button::ResetActualWPM, {N::kSetAverageActualNotification}},
        {Button::Wizard, {N::kLaunchWizardPanelNotification}},
    };
    // Collects one key for each of the nine buttons. Two buttons sharing a key would leave the set
    // one short and fail the comparison at the end.
    std::set<std::string> tips;
    for (const auto& c : cases) {
        mLog.clear();
        mBar.press(c.button);
        EXPECT_EQ(mLog.names(), c.names) << ControlViewPresenter::toolTipKey(c.button);
        tips.insert(ControlViewPresenter::toolTipKey(c.button));
        // Payloads matter as well as names: the forced stop carries a true flag, the timer reset
        // carries the integer 0, and the other commands carry nothing.
        for (const auto& n : mLog.posted()) {
            if (n.name == N::kForcedStopPlayNotification)
                EXPECT_TRUE(n.object.kind() == flagYes.kind() && n.object.boolValue());
            else if (n.name == N::kSetReadTimerNotification)
                EXPECT_EQ(n.object.intValue(), 0);
            else
                EXPECT_TRUE(n.object.isNone()) << n.name;
        }
    }
    EXPECT_EQ(tips,
        (std::set<std::string> {TooltipKeys::kManualForward, TooltipKeys::kManualBack, TooltipKeys::kBurstRepeat,
            TooltipKeys::kBurstForward, TooltipKeys::kLaunchWizard, TooltipKeys::kResetTimer,
            TooltipKeys::kResetAverageWords, TooltipKeys::kStartTimer, TooltipKeys::kStopTimer}));
}

TEST_F(ControlViewRules, ResettingShowsZeroUntilTheNextReadingEnds)
{
    // The totals are only read when the average is announced, so they are set first: 1000 words in
    // 240000 ms make 250 a minute.
    mTotals.words = 1000;
    mTotals.ms = 240000;
    mCenter.post(N::kSetAverageActualNotification);
    EXPECT_EQ(mBar.averageActualWPM(), "250");
    // 125 seconds is 2 x 60 + 5.
    mCenter.post(N::kSetReadTimerNotification, NotificationObject::integer(125));
    EXPECT_EQ(mBar.readTimer(), "02:05");

    // The reset must reach the totals exactly once as well as the text, or the old average would
    // return with the next announcement.
    mBar.resetActualWPM();
    EXPECT_EQ(mTotals.resets, 1);
    EXPECT_EQ(mBar.averageActualWPM(), "0");
    mBar.resetTimer();
    EXPECT_EQ(mBar.readTimer(), "00:00");
}

TEST_F(ControlViewRules, TheReadoutsFollowTheEngine)
{
    // The engine's -1 stands for no figure, and both readouts show it as a question mark.
    mCenter.post(N::kSetWordsPerMinuteNotification, NotificationObject::integer(-1));
    mCenter.post(N::kSetLastTraditionalNotification, NotificationObject::integer(-1));
    EXPECT_EQ(mBar.lastActualWPM(), "?");
    EXPECT_EQ(mBar.lastTraditional(), "?");
    mCenter.post(N::kSetWordsPerMinuteNotification, NotificationObject::integer(512));
    // 512 / 250 = 2.048, shown with one decimal.
    mCenter.post(N::kSetLastTraditionalNotification, NotificationObject::integer(512));
    mCenter.post(N::kSetCompletionETANotification, NotificationObject::integer(240));
    EXPECT_EQ(mBar.lastActualWPM(), "512");
    EXPECT_EQ(mBar.lastTraditional(), "2.0 x");
    EXPECT_EQ(mBar.completionETA(), "04:00");
}

TEST_F(ControlViewRules, TheBarHearsOfAnEstimateOrReadingTimeOnlyWhenItsTextChanges)
{
    // The engine announces the estimate with every chunk; mostly it says the same again.
    int changes = 0;
    // The hook counts how often the bar is told to refresh. The count is never reset, so each
    // expected number includes the changes before it.
    mBar.setChangedHook([&changes] { ++changes; });
    const auto post
        = [this](const char* name, std::int64_t value) { mCenter.post(name, NotificationObject::integer(value)); };
    post(N::kSetCompletionETANotification, 240);
    EXPECT_EQ(changes, 1);
    post(N::kSetCompletionETANotification, 240);
    post(N::kSetCompletionETANotification, 240);
    EXPECT_EQ(changes, 1);
    // One second less changes the text from 04:00 to 03:59, so the hook runs again.
    post(N::kSetCompletionETANotification, 239);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(mBar.completionETA(), "03:59");
    // Back to a figure shown before: that is a change too.
    post(N::kSetCompletionETANotification, 240);
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(mBar.completionETA(), "04:00");

    // The first post brings the count to 4; the second yields the same text and adds nothing.
    post(N::kSetReadTimerNotification, 61);
    post(N::kSetReadTimerNotification, 61);
    EXPECT_EQ(changes, 4);
    EXPECT_EQ(mBar.readTimer(), "01:01");
    // Any other readout is told at every announcement, as before.
    post(N::kSetWordsPerMinuteNotification, 300);
    // The same speed twice still adds two, from 4 to 6, because only the estimate and the reading
    // time are compared with the text already shown.
    post(N::kSetWordsPerMinuteNotification, 300);
    EXPECT_EQ(changes, 6);
}

TEST_F(ControlViewRules, IndicatorsFollowTheirNotifications)
{
    // The logo image and the playing state both follow one notification, so they are checked
    // together at each switch.
    EXPECT_STREQ(mBar.lightingBoltImage(), "frontLogo.png");
    EXPECT_FALSE(mBar.playing());
    mCenter.post(N::kTurnOnLightingBoltNotification, NotificationObject::flag(true));
    EXPECT_STREQ(mBar.lightingBoltImage(), "frontLogoOn.png");
    EXPECT_TRUE(mBar.playing());
    mCenter.post(N::kTurnOnLightingBoltNotification, NotificationObject::flag(false));
    EXPECT_STREQ(mBar.lightingBoltImage(), "frontLogo.png");
    EXPECT_FALSE(mBar.playing());

    mCenter.post(N::kFineTuneOnNotification, NotificationObject::flag(true));
    EXPECT_STREQ(mBar.fineTuneImage(), "finetuneon.png");
    mCenter.post(N::kFineTuneOnNotification, NotificationObject::flag(false));
    EXPECT_STREQ(mBar.fineTuneImage(), "finetuneoff.png");

    // The position in this table is the unit number carried by the notification, so the order must
    // match the presenter's.
    const char* units[] = {"targetwpm.png", "targetcps.png", "targetcpm.png", "speech_speed.png"};
    for (int unit = 0; unit < 4; ++unit) {
        mCenter.post(N::kTargetSpeedUnitNotification, NotificationObject::integer(unit));
        EXPECT_STREQ(mBar.targetSpeedImage(), units[unit]);
    }
    // Units 4 and -1 have no image; the one for unit 3, left by the loop, must stay.
    mCenter.post(N::kTargetSpeedUnitNotification, NotificationObject::integer(4));
    mCenter.post(N::kTargetSpeedUnitNotification, NotificationObject::integer(-1));
    EXPECT_STREQ(mBar.targetSpeedImage(), "speech_speed.png");

    mCenter.post(N::kTurnOnToolTipsNotification, NotificationObject::flag(true));
    EXPECT_TRUE(mBar.toolTipsOn());
    mCenter.post(N::kTurnOnToolTipsNotification, NotificationObject::flag(false));
    EXPECT_FALSE(mBar.toolTipsOn());
}

TEST_F(ControlViewRules, AUserChangeAnnouncesTheNewUsersSettingsInOrder)
{
    // A minimum delay turns the fine tune indicator on, and unit 2 selects the third image in the
    // unit order.
    mOptions.rec.unit = 2;
    mOptions.rec.delay.bMinimumDelay = 1;
    mCenter.post(N::kUserChangedNotification);
    // The user change itself is not in kWatched, so the log holds just the four announcements the
    // bar makes in reply. The index checks that follow rely on this order.
    EXPECT_EQ(mLog.names(),
        (std::vector<std::string> {N::kFineTuneOnNotification, N::kTargetSpeedUnitNotification,
            N::kUpdateTargetSpeedNotification, N::kTargetSpeedLimitsNotification}));
    EXPECT_TRUE(mLog.posted()[0].object.boolValue());
    EXPECT_EQ(mLog.posted()[1].object.intValue(), 2);
    // The bar has shown them through its own observers.
    EXPECT_STREQ(mBar.fineTuneImage(), "finetuneon.png");
    EXPECT_STREQ(mBar.targetSpeedImage(), "targetcpm.png");
    EXPECT_EQ(mBar.targetSpeed(), "300");
    EXPECT_EQ(mBar.speedHighLimit(), "1050");

    // A default delay record has no fine tuning. Clearing the log makes index 0 the fine tune flag
    // of this second round.
    mOptions.rec.delay = DelayRec {};
    mLog.clear();
    mBar.userChanged();
    EXPECT_FALSE(mLog.posted()[0].object.boolValue());
}

// The speed typed into the target speed box: read and clamped as the speed dialog's field,
// then stored only within the user's limits.
class ControlViewSpeedEntry : public ControlViewRules {
protected:
    // The string tables must be in place before a speed is refused, because the alert's text is
    // compared with the one looked up from them.
    ControlViewSpeedEntry() { mSeams.useSourceStringTables(); }
    lumtest::TestSeams mSeams;
};

TEST_F(ControlViewSpeedEntry, ATypedSpeedIsStoredWithinTheLimitsAndRefusedWithThemNamedOutside)
{
    struct Case {
        const char* typed;
        std::int32_t highSpeed;
        bool stored;
        std::int32_t value; // as read and clamped
    };
    // Two checks follow each other. The field first forces the number into 1 to 999999, then the
    // result must lie between the user's limits of 100 and highSpeed. So "0" and an empty text
    // become 1 and are refused, and "1000000" becomes 999999, which is stored only in the row
    // whose high limit is 999999.
    const Case cases[] = {
        {"450", 1050, true, 450},
        {"100", 1050, true, 100},
        {"1050", 1050, true, 1050},
        {"0450", 1050, true, 450},
        {"99", 1050, false, 99},
        {"1051", 1050, false, 1051},
        {"0", 1050, false, 1}, // below the field's limit first
        {"", 1050, false, 1},
        {"1000000", 1050, false, 999999},
        {"1000000", 999999, true, 999999},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.typed + "\" up to " + std::to_string(c.highSpeed));
        mOptions.rec.speed = 300;
        mOptions.rec.highSpeed = c.highSpeed;
        mOptions.saves = 0;
        // Brings the display back to 300 after the row before, so that a refused entry can be seen
        // to leave it alone. The log and the alerts are cleared afterwards, which keeps this
        // preparation out of the counts.
        mBar.updateTargetSpeed();
        mLog.clear();
        mSeams.alerts().clear();
        const ControlViewPresenter::TypedSpeed typed = mBar.typeSpeed(c.typed);
        EXPECT_EQ(typed.stored, c.stored);
        EXPECT_EQ(typed.value, c.value);
        EXPECT_EQ(mOptions.rec.speechSpeed, 11);
        if (c.stored) {
            EXPECT_EQ(mOptions.rec.speed, c.value);
            EXPECT_EQ(mOptions.saves, 1);
            EXPECT_EQ(mLog.names(), (std::vector<std::string> {N::kUpdateTargetSpeedNotification}));
            EXPECT_EQ(mBar.targetSpeed(), std::to_string(c.value));
            EXPECT_TRUE(mSeams.alerts().shown().empty());
        } else {
            // A refused entry may not leave a trace in the options, the log or the display; only
            // the alert tells of it.
            EXPECT_EQ(mOptions.rec.speed, 300);
            EXPECT_EQ(mOptions.saves, 0);
            EXPECT_TRUE(mLog.names().empty());
            EXPECT_EQ(mBar.targetSpeed(), "300");
            // Stops the test here if there is no alert, since the next check reads the first one.
            ASSERT_EQ(mSeams.alerts().shown().size(), 1u);
            // The alert has to name both limits, the high one being that of the current row.
            EXPECT_EQ(mSeams.alerts().shown()[0].text,
                formatWithStrings(
                    LumAlert::errorText(ErrorKeys::kTypedSpeedOutsideLimitsErr), {"100", std::to_string(c.highSpeed)}));
        }
    }
}

TEST_F(ControlViewSpeedEntry, WithSpeechOnTheTypedNumberIsTheSpeechSpeedWithinItsScale)
{
    mSpeech.on = true;
    const struct {
        const char* typed;
        // With speech on, a number off the scale is moved to its nearer end and stored, never
        // refused: 25 becomes 20, and 0 or an empty text becomes 1. The user's limits of 100 and
        // 1050 play no part, or 7 would be turned down.
        std::int32_t speechSpeed;
    } cases[] = {{"7", 7}, {"20", 20}, {"25", 20}, {"0", 1}, {"", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        mLog.clear();
        const ControlViewPresenter::TypedSpeed typed = mBar.typeSpeed(c.typed);
        EXPECT_TRUE(typed.stored);
        EXPECT_EQ(typed.value, c.speechSpeed);
        EXPECT_EQ(mOptions.rec.speechSpeed, c.speechSpeed);
        EXPECT_EQ(mOptions.rec.speed, 300);
        EXPECT_EQ(mLog.names(), (std::vector<std::string> {N::kUpdateTargetSpeedNotification}));
        EXPECT_EQ(mBar.targetSpeed(), std::to_string(c.speechSpeed));
    }
    // The alerts are not cleared between rows, so this covers the whole loop.
    EXPECT_TRUE(mSeams.alerts().shown().empty());
}

} // namespace
