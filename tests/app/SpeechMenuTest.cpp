// The Options menu's speech switch, driven through the controller's menu items.

#include "app/LumControl.h"
#include "app/MenuLayout.h"
#include "core/messages/NotificationNames.h"
#include "core/settings/CurrentPrefs.h"
#include "core/settings/PrefKeys.h"
#include "core/users/LumAdmin.h"
#include "course/ui/home/HomeSteps.h"
#include "platform/events/NotificationCenter.h"
#include "reading/speech/TTS.h"
#include "support/TempDir.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include <gtest/gtest.h>

namespace {

// The controller started in a fresh data folder, with "Admin" as the user.
class SpeechMenu : public testing::Test {
protected:
    // Each step leans on the one before: the string tables are in place when the controller wakes,
    // and the user is set before that user's preferences are loaded. A failed ASSERT here keeps
    // the test body from running.
    void SetUp() override
    {
        mData.seams().useSourceStringTables();
        ASSERT_TRUE(mControl.awakeFromNib());
        ASSERT_TRUE(LumAdmin::instance().setTheUser("Admin"));
        CurrentPrefs::instance().loadPrefsFileForUser("Admin");
    }

    // Declared before the controller, so the temporary folder exists first and outlives it.
    lumtest::TempDataFolder mData;
    LumControl mControl;
};

TEST_F(SpeechMenu, TheSwitchSetsThePreferenceAndAnnouncesTheUnitOnce)
{
    std::vector<std::int64_t> units;
    int updates = 0;
    auto& center = platform::NotificationCenter::instance();
    // The address of `units` serves as the key for both observers, so the single removeObserver at
    // the end drops the two together. They write to locals by reference and must not outlast this
    // test.
    center.addObserver(&units, NotificationNames::kTargetSpeedUnitNotification,
        [&](const platform::Notification& n) { units.push_back(n.object.intValue()); });
    center.addObserver(
        &units, NotificationNames::kUpdateTargetSpeedNotification, [&](const platform::Notification&) { ++updates; });

    QAction* options = MenuLayout::findItem(mControl.menu(), 300);
    ASSERT_TRUE(options && options->menu());
    QAction* on = MenuLayout::findItem(options->menu(), 312);
    QAction* off = MenuLayout::findItem(options->menu(), 313);
    ASSERT_TRUE(on && off);

    // The second trigger changes nothing and must post nothing: on gives 3, on again gives no
    // notice, off gives 0. Hence two units and two updates for three clicks.
    on->trigger();
    on->trigger();
    EXPECT_TRUE(CurrentPrefs::instance().boolValue(PrefKeys::kSpeakingOn));
    EXPECT_TRUE(on->isChecked());
    EXPECT_FALSE(off->isChecked());
    off->trigger();
    EXPECT_FALSE(CurrentPrefs::instance().boolValue(PrefKeys::kSpeakingOn));
    EXPECT_TRUE(off->isChecked());
    EXPECT_EQ(units, (std::vector<std::int64_t> {3, 0}));
    EXPECT_EQ(updates, 2);
    center.removeObserver(&units);
}

TEST_F(SpeechMenu, EachLogonOpensAChannelWithTheUsersVoice)
{
    TTS& tts = TTS::instance();
    const std::vector<VoiceEntry> voices = tts.installedVoices();
    ASSERT_GT(voices.size(), 1u);
    // A voice other than the default one, kept in the user's preferences.
    tts.initSpeech();
    // Takes the first voice unless its id is the default's, then the second; the size check above
    // makes voices[1] valid.
    const VoiceEntry& chosen = voices[0].voiceId != tts.voiceId() ? voices[0] : voices[1];
    // Preferences hold signed 32-bit integers, so both ids are cast on the way in.
    CurrentPrefs::instance().setIntValue(static_cast<std::int32_t>(chosen.creator), PrefKeys::kVoiceCreator);
    CurrentPrefs::instance().setIntValue(static_cast<std::int32_t>(chosen.voiceId), PrefKeys::kVoiceID);

    lumtest::passHomeScreens(mControl);
    mControl.initUserPrefs("Admin");
    EXPECT_TRUE(tts.channelOpen());
    EXPECT_EQ(tts.voiceCreator(), chosen.creator);
    EXPECT_EQ(tts.voiceId(), chosen.voiceId);
    tts.initSpeech(); // the default voice for the tests that follow
}

} // namespace
