// The preset menus and the Options menu's bar items: preset codes by tag, whole records
// applied within their limits, and the notifications in their order.
#include "reading/menus/PresetOptionsMenu.h"
#include "core/settings/StandardOptions.h"
#include "reading/FakeSpeech.h"
#include "reading/PostRecorder.h"
#include "reading/menus/OptionsMenu.h"

#include <gtest/gtest.h>

namespace {

TEST(PresetCodes, EachSubmenuItemTagSelectsItsPreset)
{
    // The code functions are static, so a plain function pointer holds them and no menu object is
    // needed.
    struct Case {
        int (*code)(int);
        int tag;
        int preset;
    };
    // Tags go in tens, with the preset counted up from the submenu's first: highlight tag 40 gives
    // 4009 + 3 = 4012. Two presets break the row: tag 35 gives 4030, and non-highlight tag 120
    // gives 4031, not 4030. Unknown tags fall back to 4001 for productivity and 4031 for
    // non-highlight.
    const Case cases[] = {
        {&PresetOptionsMenu::productivityCode, 10, 4001},
        {&PresetOptionsMenu::productivityCode, 20, 4002},
        {&PresetOptionsMenu::productivityCode, 80, 4008},
        {&PresetOptionsMenu::productivityCode, 99, 4001},
        {&PresetOptionsMenu::educationHighlightCode, 10, 4009},
        {&PresetOptionsMenu::educationHighlightCode, 30, 4011},
        {&PresetOptionsMenu::educationHighlightCode, 35, 4030},
        {&PresetOptionsMenu::educationHighlightCode, 40, 4012},
        {&PresetOptionsMenu::educationHighlightCode, 100, 4018},
        {&PresetOptionsMenu::educationNonHighlightCode, 10, 4019},
        {&PresetOptionsMenu::educationNonHighlightCode, 110, 4029},
        {&PresetOptionsMenu::educationNonHighlightCode, 120, 4031},
        {&PresetOptionsMenu::educationNonHighlightCode, 0, 4031},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.code(c.tag), c.preset) << "tag " << c.tag;
}

// The members are built in the order they are declared, so the store, the speech setting and the
// centre must stand before the recorder and the menu that are given them.
class PresetOptionsMenuTest : public testing::Test {
protected:
    FakeOptionsStore store;
    FakeSpeechPreferences speech;
    platform::NotificationCenter center;
    PostRecorder recorder {center};
    PresetOptionsMenu menu {store, speech, center};
};

TEST_F(PresetOptionsMenuTest, APresetReplacesTheWholeRecordAndPostsSixNotificationsInOrder)
{
    // These values differ from the preset's, so any field left over from the old record would make
    // the comparison fail.
    store.rec.hideProgress = 1;
    store.rec.hideControls = 1;
    store.rec.speed = 999;
    store.rec.unit = 2;
    menu.updateWithOption(4008);
    OptRec expected {};
    StandardOptions::getStandardOption(expected, 4008);
    EXPECT_EQ(store.rec, expected);
    EXPECT_EQ(store.rec.windowWidth, 1024);
    EXPECT_EQ(store.rec.windowHeight, 738);
    EXPECT_EQ(store.rec.hideProgress, 0);
    EXPECT_EQ(store.rec.hideControls, 0);
    EXPECT_EQ(store.saves, 1);
    // The order is part of the check. The unit posted is the new record's 0, not the 2 that stood
    // there before, so the record must be replaced before the posting starts.
    EXPECT_EQ(recorder.posts,
        (std::vector<std::string> {"ScreenSizeUpdateNotification", "TargetSpeedUnitNotification=0",
            "TargetSpeedLimitsNotification", "UpdateTargetSpeedNotification", "FineTuneOnNotification=NO",
            "OptionsUpdateNotification"}));
}

TEST_F(PresetOptionsMenuTest, APresetWithTheFixedRateTellsTheFineTunePicture)
{
    menu.updateWithOption(4009);
    EXPECT_EQ(store.rec.delay.bFixed, 1);
    // Index 4 is the fifth of the six notifications, the one that carries the fixed-rate switch.
    EXPECT_EQ(recorder.posts[4], "FineTuneOnNotification=YES");
}

TEST_F(PresetOptionsMenuTest, OriginalSettingsAndUnknownCodesGiveTheDefaults)
{
    OptRec defaults {};
    StandardOptions::defaultWindowOptions(defaults);
    // 4000 is the original settings; 3999 and 4032 lie just outside the known codes. The record is
    // emptied on each turn so that the defaults from the turn before cannot make the next one
    // pass.
    for (int code : {4000, 3999, 4032, -1}) {
        store.rec = {};
        menu.updateWithOption(code);
        EXPECT_EQ(store.rec, defaults) << code;
    }
    store.rec.speed = 1;
    menu.originalOptionSettings();
    EXPECT_EQ(store.rec, defaults);
}

TEST_F(PresetOptionsMenuTest, WhileSpeechIsOnThePresetAnnouncesTheSpeechUnit)
{
    speech.on = true;
    menu.updateWithOption(4001);
    // With speech on, unit 3 is announced; the test looks at the notification and not at the
    // stored unit.
    EXPECT_EQ(recorder.posts[1], "TargetSpeedUnitNotification=3");
}

TEST_F(PresetOptionsMenuTest, AnAppliedRecordIsBroughtWithinTheOptionsLimitsFirst)
{
    // Starts from valid defaults, so only the fields changed below are out of range.
    OptRec hostile {};
    StandardOptions::defaultWindowOptions(hostile);
    hostile.unit = 2;
    hostile.lowSpeed = 500;
    hostile.highSpeed = 400; // below the lower limit
    hostile.speed = 5000000;
    hostile.burst.burstNum = 0;
    hostile.delay.minimumDelay = -7;
    hostile.displayMode = {9, 42, 1000, 7};
    hostile.font.size = 0;
    hostile.windowWidth = 3;
    menu.applyOptions(hostile);
    OptRec expected = hostile;
    // The expected record goes through the same clampOptRec, so equality alone would not show that
    // the limits work. The checks after it name results directly: burstNum 0 becomes 1 and display
    // mode 9 becomes 0. Unit 2 is within its limits and is announced unchanged.
    clampOptRec(expected);
    EXPECT_EQ(store.rec, expected);
    EXPECT_GE(store.rec.highSpeed, store.rec.lowSpeed + optlimits::kMinSpeedSpan);
    EXPECT_EQ(store.rec.burst.burstNum, 1);
    EXPECT_EQ(store.rec.displayMode.mode, 0);
    EXPECT_EQ(recorder.posts[1], "TargetSpeedUnitNotification=2");
}

// Records each call as text, so a test sees which bar was switched, in which direction and in what
// order.
class FakeBars final : public ReadingBars {
public:
    void setSliderViewHidden(bool hidden) override { calls.push_back(hidden ? "hide slider" : "show slider"); }
    void setControlViewHidden(bool hidden) override { calls.push_back(hidden ? "hide control" : "show control"); }
    std::vector<std::string> calls;
};

class OptionsMenuTest : public testing::Test {
protected:
    FakeBars bars;
    FakeOptionsStore store;
    platform::NotificationCenter center;
    PostRecorder recorder {center};
    OptionsMenu menu {bars, store, center};
};

TEST_F(OptionsMenuTest, TheBarMarksFollowTheRecord)
{
    // hideProgress drives the slider marks and hideControls, untouched here, the control marks.
    // The marks are taken over from the record when showMenuStates is called.
    store.rec.hideProgress = 1;
    menu.showMenuStates();
    EXPECT_FALSE(menu.showSliderChecked());
    EXPECT_TRUE(menu.hideSliderChecked());
    EXPECT_TRUE(menu.showControlChecked());
    EXPECT_FALSE(menu.hideControlChecked());
    EXPECT_TRUE(bars.calls.empty()); // showing the marks switches no bar
}

TEST_F(OptionsMenuTest, AnItemThatCarriesItsMarkDoesNothing)
{
    // The marks must be set from the record first, since they decide whether an item acts. Both
    // bars start as shown, so of the five choices showTopControls and the second hideTopControls
    // are passed over, which leaves three calls.
    menu.showMenuStates();
    menu.showTopControls();
    menu.hideTopControls();
    menu.hideTopControls();
    menu.hideBottomControls();
    menu.showBottomControls();
    EXPECT_EQ(bars.calls, (std::vector<std::string> {"hide slider", "hide control", "show control"}));
    EXPECT_TRUE(menu.hideSliderChecked());
    EXPECT_FALSE(menu.showSliderChecked());
    EXPECT_TRUE(menu.showControlChecked());
    EXPECT_TRUE(recorder.posts.empty());
}

TEST_F(OptionsMenuTest, AfterTheDisplayModeDialogTheRecommendationOnlyUnlessCancelled)
{
    // The argument tells whether the dialog was cancelled. OptionsUpdateNotification goes out
    // either way, and after the recommendation when there is one.
    menu.displayOptionsDone(false);
    EXPECT_EQ(
        recorder.posts, (std::vector<std::string> {"DisplayRecommendationNotification", "OptionsUpdateNotification"}));
    recorder.posts.clear();
    menu.displayOptionsDone(true);
    EXPECT_EQ(recorder.posts, std::vector<std::string> {"OptionsUpdateNotification"});
}

} // namespace
