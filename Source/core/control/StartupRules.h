#pragma once

#include <string>

/// The screen that comes up after a logon.
enum class FirstScreen { StartupScreen, HomeWindow, ReadingWindow };

/// "ShowStartupScreen" off (a new user's value) gives the start-up screen; on, the
/// "WizardScreen" preference picks the home window or the reading window.
FirstScreen chooseFirstScreen(bool showStartupScreen, bool wizardScreen);

/// The tip of the day comes up by itself at most once per run of the program, even across
/// several logons. True the first time it is asked while "TipStartup" is on; from then on
/// false for the rest of the run.
bool takeAutomaticTipTurn(bool tipStartup);
/// Whether the tip of the day has come up by itself in this run.
bool automaticTipShown();
/// Makes the run start afresh for the tip, as a new run of the program would (tests only).
void resetAutomaticTipForTesting();

/// Name of the empty file that remembers the accepted agreement.
inline constexpr char kLicenseMarker[] = ".License";

/// True when the agreement was accepted on this installation: the marker is in the
/// resource folder, or in the data folder where the resource folder could not take it.
bool agreementAccepted(const std::string& resourceFolder, const std::string& dataFolder);
/// Leaves the marker in the resource folder, else in the data folder; false when neither
/// could take it.
bool rememberAgreement(const std::string& resourceFolder, const std::string& dataFolder);
