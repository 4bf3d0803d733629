/*
 * Tests the presenters of the speech speed and voice dialogs and the speech menu switch without a
 * window, over fake stores and a recorder of posted notifications. A presenter reads the stored
 * values in initialize and stores the user's choice only in ok, so the tests call initialize first
 * and count saves or writes at the end. The switch stores a change at once and posts three
 * notifications, while applying a stored preference posts them without writing.
 */
#include "core/messages/NotificationNames.h"
#include "core/settings/CurrentPrefs.h"
#include "reading/FakeSpeech.h"
#include "reading/PostRecorder.h"
#include "reading/menus/SpeechSwitch.h"
#include "reading/speech/TextToSpeechSpeedPresenter.h"
#include "reading/speech/TextToSpeechVoicePresenter.h"
#include "support/FakeClock.h"

#include <gtest/gtest.h>

namespace {

class SpeechSpeedPresenterTest : public testing::Test {
protected:
    // Seven is neither an end of the slider nor the default of 11, so a stored value can be told
    // from a clamped one or from setDefaults.
    void SetUp() override { store.rec.speechSpeed = 7; }
    FakeOptionsStore store;
    platform::NotificationCenter center;
    PostRecorder recorder {center};
    TextToSpeechSpeedPresenter presenter {store, center};
};

TEST_F(SpeechSpeedPresenterTest, OkStoresTheSliderValueInAFreshRecord)
{
    presenter.initialize();
    EXPECT_EQ(presenter.speed(), 7);
    presenter.sliderUpdate(15);
    // ok has to read the record again and change speechSpeed alone; saving a copy taken in
    // initialize would put the old speed back over 432.
    store.rec.speed = 432; // changed elsewhere while the dialog was open
    presenter.ok();
    EXPECT_EQ(store.rec.speechSpeed, 15);
    EXPECT_EQ(store.rec.speed, 432);
    EXPECT_EQ(store.saves, 1);
    EXPECT_EQ(recorder.posts, std::vector<std::string> {"UpdateTargetSpeedNotification"});
}

TEST_F(SpeechSpeedPresenterTest, SetDefaultsThenOkStoresEleven)
{
    presenter.initialize();
    presenter.setDefaults();
    presenter.ok();
    EXPECT_EQ(store.rec.speechSpeed, 11);
    EXPECT_EQ(recorder.posts.size(), 1U);
}

TEST_F(SpeechSpeedPresenterTest, CancelChangesNothing)
{
    presenter.initialize();
    presenter.sliderUpdate(3);
    presenter.cancel();
    EXPECT_EQ(store.rec.speechSpeed, 7);
    EXPECT_EQ(store.saves, 0);
    EXPECT_TRUE(recorder.posts.empty());
}

// Values are clamped to 1 through 20 on both ways in: 0 from the record becomes 1 in initialize,
// and 99 from the slider becomes 20.
TEST_F(SpeechSpeedPresenterTest, OutOfRangeValuesLandOnTheSlider)
{
    store.rec.speechSpeed = 0; // a record never filled
    presenter.initialize();
    EXPECT_EQ(presenter.speed(), 1);
    presenter.sliderUpdate(99);
    EXPECT_EQ(presenter.speed(), 20);
}

class VoicePresenterTest : public testing::Test {
protected:
    void SetUp() override
    {
        tts.initSpeech();
        CurrentPrefs::getDefaultVoiceCreator(defaultCreator, defaultId);
    }
    static std::uint32_t idOf(const char* identifier) { return VoiceCatalog::voiceIdOf(identifier); }

    FakeVoiceSynthesizer synthesizer;
    platform::FakeClock clock;
    TTS tts {synthesizer, clock};
    FakeSpeechPreferences prefs;
    TextToSpeechVoicePresenter presenter {tts, prefs};
    std::int32_t defaultCreator = 0;
    std::int32_t defaultId = 0;
};

TEST_F(VoicePresenterTest, OpensOnTheStoredVoice)
{
    prefs.creator = VoiceCatalog::kCreator;
    prefs.voiceId = idOf("gmw/de");
    presenter.initialize();
    EXPECT_EQ(presenter.voiceNames(), (std::vector<std::string> {"English", "French", "German"}));
    EXPECT_EQ(presenter.selectedIndex(), 2);
}

TEST_F(VoicePresenterTest, AVoiceNoLongerInstalledOpensOnTheFirstAndOkStoresIt)
{
    prefs.creator = VoiceCatalog::kCreator;
    prefs.voiceId = idOf("gone/voice");
    // French now comes first, so index 0 means roa/fr and the first voice in the list can be told
    // from the default English one.
    synthesizer.list = {{"French", "roa/fr"}, {"English", "gmw/en"}};
    presenter.initialize();
    EXPECT_EQ(presenter.selectedIndex(), 0);
    ASSERT_TRUE(presenter.ok());
    EXPECT_EQ(prefs.creator, VoiceCatalog::kCreator);
    EXPECT_EQ(prefs.voiceId, idOf("roa/fr"));
    EXPECT_EQ(synthesizer.voiceInUse, "roa/fr");
}

TEST_F(VoicePresenterTest, ResetSelectsTheDefaultVoiceWithoutStoring)
{
    prefs.creator = VoiceCatalog::kCreator;
    prefs.voiceId = idOf("roa/fr");
    presenter.initialize();
    // The selection moves from French at 1 to English at 0, but the default pair is written only
    // by the ok below.
    presenter.reset();
    EXPECT_EQ(presenter.selectedIndex(), 0);
    EXPECT_EQ(prefs.writes, 0);
    ASSERT_TRUE(presenter.ok());
    EXPECT_EQ(prefs.creator, static_cast<std::uint32_t>(defaultCreator));
    EXPECT_EQ(prefs.voiceId, static_cast<std::uint32_t>(defaultId));
}

TEST_F(VoicePresenterTest, ResetWithoutTheDefaultVoiceKeepsTheSelection)
{
    synthesizer.list = {{"French", "roa/fr"}, {"German", "gmw/de"}};
    synthesizer.defaultVoice = "gmw/en"; // not installed
    presenter.initialize();
    // Index 1 is chosen first because a reset that fell back to the first voice would then show up
    // as 0.
    presenter.select(1);
    presenter.reset();
    EXPECT_EQ(presenter.selectedIndex(), 1);
}

TEST_F(VoicePresenterTest, NoVoicesLeavesOkDisabled)
{
    synthesizer.list.clear();
    presenter.initialize();
    // An empty list gives index -1, and reset cannot supply a selection, so ok returns false and
    // leaves the preferences alone.
    EXPECT_EQ(presenter.selectedIndex(), -1);
    EXPECT_FALSE(presenter.okEnabled());
    presenter.reset();
    EXPECT_FALSE(presenter.ok());
    EXPECT_EQ(prefs.writes, 0);
}

TEST_F(VoicePresenterTest, CancelStoresNothing)
{
    presenter.initialize();
    presenter.select(1);
    presenter.cancel();
    EXPECT_EQ(prefs.writes, 0);
    EXPECT_EQ(synthesizer.voiceInUse, "gmw/en");
}

class SpeechSwitchTest : public testing::Test {
protected:
    FakeSpeechPreferences prefs;
    FakeOptionsStore options;
    platform::NotificationCenter center;
    PostRecorder recorder {center};
    SpeechSwitch speechSwitch {prefs, options, center};
};

TEST_F(SpeechSwitchTest, OnTwiceAnnouncesOnce)
{
    // Sets the marks from the preference and posts nothing, so the posts checked below come from
    // the turn calls.
    speechSwitch.showPreference();
    EXPECT_TRUE(speechSwitch.offChecked());
    EXPECT_TRUE(recorder.posts.empty());
    speechSwitch.turnOnTextToSpeech();
    speechSwitch.turnOnTextToSpeech();
    EXPECT_TRUE(prefs.on);
    EXPECT_TRUE(speechSwitch.onChecked());
    EXPECT_FALSE(speechSwitch.offChecked());
    // The second call finds speech on already, so there is one write and one set of posts. Their
    // order is checked too: unit, limits, then speed.
    EXPECT_EQ(prefs.writes, 1);
    EXPECT_EQ(recorder.posts,
        (std::vector<std::string> {
            "TargetSpeedUnitNotification=3", "TargetSpeedLimitsNotification", "UpdateTargetSpeedNotification"}));
}

TEST_F(SpeechSwitchTest, OffAnnouncesTheRecordsUnit)
{
    prefs.on = true;
    options.rec.unit = 2;
    speechSwitch.showPreference();
    speechSwitch.turnOffTextToSpeech();
    EXPECT_FALSE(prefs.on);
    EXPECT_TRUE(speechSwitch.offChecked());
    EXPECT_EQ(recorder.posts,
        (std::vector<std::string> {
            "TargetSpeedUnitNotification=2", "TargetSpeedLimitsNotification", "UpdateTargetSpeedNotification"}));
    speechSwitch.turnOffTextToSpeech();
    EXPECT_EQ(recorder.posts.size(), 3U);
}

// At each logon the stored switch is announced, even where the marks stood that way already
// for the previous user, and nothing is written.
TEST_F(SpeechSwitchTest, ALogonAnnouncesTheStoredSwitchWhereverTheMarksStood)
{
    struct Case {
        bool previousOn;
        bool storedOn;
        std::uint16_t unit;
        const char* announced;
    };
    // Speech on announces unit 3 whatever the record holds: the second row has 1 in the record and
    // still posts 3. With speech off the record's own unit is posted, as 2 in the third row.
    const Case cases[] = {
        {false, true, 0, "TargetSpeedUnitNotification=3"},
        {true, true, 1, "TargetSpeedUnitNotification=3"},
        {true, false, 2, "TargetSpeedUnitNotification=2"},
        {false, false, 0, "TargetSpeedUnitNotification=0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.announced) + (c.previousOn ? " after speech on" : " after speech off"));
        prefs.on = c.previousOn;
        speechSwitch.showPreference();
        // Changed without telling the switch, so its marks still show the previous user when
        // applyPreference runs.
        prefs.on = c.storedOn;
        // The fixture is shared by all four cases, so the write count and the posts are cleared to
        // leave only what applyPreference does.
        prefs.writes = 0;
        options.rec.unit = c.unit;
        recorder.posts.clear();
        speechSwitch.applyPreference();
        EXPECT_EQ(speechSwitch.onChecked(), c.storedOn);
        EXPECT_EQ(speechSwitch.offChecked(), !c.storedOn);
        EXPECT_EQ(prefs.writes, 0);
        EXPECT_EQ(recorder.posts,
            (std::vector<std::string> {c.announced, "TargetSpeedLimitsNotification", "UpdateTargetSpeedNotification"}));
    }
}

} // namespace
