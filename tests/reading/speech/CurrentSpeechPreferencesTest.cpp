// The speech switch the pacing engine reads at every tick follows every way the preferences
// change: through the switch itself, through the preferences directly, and at a change of user.

#include "reading/speech/CurrentSpeechPreferences.h"

#include "core/settings/CurrentPrefs.h"
#include "core/settings/PrefKeys.h"
#include "platform/files/FileSystem.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

class CurrentSpeechPreferencesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* user : {"Zoë", "Bob"})
            platform::fs::createFolders(mData.dataFolder() + "Users/" + user);
        ASSERT_TRUE(CurrentPrefs::instance().loadPrefsFileForUser("Zoë"));
    }
    lumtest::TempDataFolder mData;
    CurrentSpeechPreferences mSpeech;
};

TEST_F(CurrentSpeechPreferencesTest, TheSwitchFollowsEveryChangeOfThePreferences)
{
    CurrentPrefs& prefs = CurrentPrefs::instance();
    EXPECT_FALSE(mSpeech.speakingOn());
    EXPECT_FALSE(mSpeech.speakingOn());

    mSpeech.setSpeakingOn(true);
    EXPECT_TRUE(mSpeech.speakingOn());

    // Another holder of the switch (a menu, the preferences window) writes the key itself.
    prefs.setBOOLValue(false, PrefKeys::kSpeakingOn);
    EXPECT_FALSE(mSpeech.speakingOn());
    prefs.setBOOLValue(true, PrefKeys::kSpeakingOn);
    EXPECT_TRUE(mSpeech.speakingOn());

    // Another user logs on with speech off, and the first one comes back with it on.
    ASSERT_TRUE(prefs.loadPrefsFileForUser("Bob"));
    EXPECT_FALSE(mSpeech.speakingOn());
    ASSERT_TRUE(prefs.loadPrefsFileForUser("Zoë"));
    EXPECT_TRUE(mSpeech.speakingOn());

    prefs.defaultValues();
    EXPECT_FALSE(mSpeech.speakingOn());
}

} // namespace
