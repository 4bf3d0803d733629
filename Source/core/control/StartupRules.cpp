/*
 * Decides what a start or a logon leads to: the first screen, the automatic tip and whether the
 * agreement still has to be accepted. The tip's state is one flag in memory, while the agreement
 * is remembered on disk.
 */
#include "core/control/StartupRules.h"

#include "platform/files/FileErrors.h"
#include "platform/files/FileSystem.h"

namespace {

bool& tipShownInThisRun()
{
    static bool shown = false; // never reset during a run
    return shown;
}

} // namespace

FirstScreen chooseFirstScreen(bool showStartupScreen, bool wizardScreen)
{
    if (!showStartupScreen)
        return FirstScreen::StartupScreen;
    return wizardScreen ? FirstScreen::HomeWindow : FirstScreen::ReadingWindow;
}

bool takeAutomaticTipTurn(bool tipStartup)
{
    // A call with the preference off leaves the turn unused, so a later logon with it on still
    // gets the tip.
    if (!tipStartup || tipShownInThisRun())
        return false;
    tipShownInThisRun() = true;
    return true;
}

bool automaticTipShown()
{
    return tipShownInThisRun();
}

void resetAutomaticTipForTesting()
{
    tipShownInThisRun() = false;
}

bool agreementAccepted(const std::string& resourceFolder, const std::string& dataFolder)
{
    return platform::fs::exists(resourceFolder + kLicenseMarker) || platform::fs::exists(dataFolder + kLicenseMarker);
}

bool rememberAgreement(const std::string& resourceFolder, const std::string& dataFolder)
{
    for (const std::string& folder : {resourceFolder, dataFolder}) {
        const std::int32_t rc = platform::fs::createFile(folder + kLicenseMarker);
        // A marker that already exists counts as remembered; after any other error the next folder
        // is tried.
        if (rc == platform::kNoErr || rc == platform::kDupFNErr)
            return true;
    }
    return false;
}
