/*
 * Checks three start-up decisions: which screen opens first, where the accepted agreement is
 * remembered, and when the tip may appear by itself. The agreement test works with marker files in
 * a temporary folder, while the tip test depends on state kept for the run, so the order of its
 * calls matters.
 */
#include "core/control/StartupRules.h"

#include "platform/files/FileSystem.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

TEST(StartupRules, FirstScreenFollowsThePreferences)
{
    struct Case {
        bool showStartup, wizard;
        FirstScreen expected;
    };
    // With showStartup false the wizard setting makes no difference; it decides between the other
    // two screens only when showStartup is true.
    const Case cases[] = {
        {false, false, FirstScreen::StartupScreen},
        {false, true, FirstScreen::StartupScreen},
        {true, true, FirstScreen::HomeWindow},
        {true, false, FirstScreen::ReadingWindow},
    };
    for (const auto& c : cases)
        EXPECT_EQ(chooseFirstScreen(c.showStartup, c.wizard), c.expected) << c.showStartup << c.wizard;
}

TEST(StartupRules, TheAgreementIsAskedForOnce)
{
    lumtest::TempDir dir;
    const std::string resources = dir.mkdir("app/Resources") + "/";
    const std::string data = dir.mkdir("data") + "/";
    const std::string unwritable = dir.file("missing/Resources/"); // a resource folder that cannot take it
    struct Case {
        std::string resourceFolder;
        bool inResources, inData;
    };
    const Case cases[] = {{resources, true, false}, {unwritable, false, true}};
    for (const auto& c : cases) {
        // Both markers go before each case, since the one left in resources by the first case
        // would break the second, which expects none there.
        platform::fs::removeFile(resources + kLicenseMarker);
        platform::fs::removeFile(data + kLicenseMarker);
        EXPECT_FALSE(agreementAccepted(c.resourceFolder, data));
        ASSERT_TRUE(rememberAgreement(c.resourceFolder, data));
        EXPECT_EQ(platform::fs::exists(resources + kLicenseMarker), c.inResources);
        EXPECT_EQ(platform::fs::exists(data + kLicenseMarker), c.inData);
        EXPECT_TRUE(agreementAccepted(c.resourceFolder, data));
    }
    // Neither folder was made, so the marker fits nowhere and the failure must be reported.
    EXPECT_FALSE(rememberAgreement(unwritable, dir.file("gone/")));
}

TEST(StartupRules, TheTipComesUpByItselfOncePerRunAndNotWhileItIsSwitchedOff)
{
    lumtest::TestSeams seams; // a run of its own
    EXPECT_FALSE(takeAutomaticTipTurn(false));
    EXPECT_FALSE(automaticTipShown()) << "switched off, the run's one turn is kept";
    EXPECT_TRUE(takeAutomaticTipTurn(true));
    EXPECT_TRUE(automaticTipShown());
    EXPECT_FALSE(takeAutomaticTipTurn(true)) << "a later logon in the same run";
    EXPECT_FALSE(takeAutomaticTipTurn(false));
    EXPECT_TRUE(automaticTipShown());
}
