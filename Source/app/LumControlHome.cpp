// The controller's part of the home window, the start-up screen and the tip of the day.

#include "app/LumControl.h"

#include "core/control/Edition.h"
#include "core/messages/NotificationNames.h"
#include "core/settings/CurrentPrefs.h"
#include "core/settings/PrefKeys.h"
#include "course/home/HomeTabGate.h"
#include "course/ui/home/StartupPanel.h"
#include "course/ui/home/TipOfTheDayPanel.h"
#include "course/ui/home/WizardPanel.h"
#include "games/ui/machine/GameCommands.h"
#include "platform/qt/WindowPlacer.h"
#include "reading/ui/frame/LumWindow.h"
#include "training/ui/drillrun/DrillCommands.h"
#include "training/ui/selftest/SelfPacedTestCommand.h"

#include <QAction>

void LumControl::makeHomeWindows()
{
    // The self-paced test, drill and game commands must exist before this runs, since the wizard
    // is handed the panels they own. Game panels are fetched through a function taking the game's
    // number, so they are asked for only when needed.
    mWizardPanel = new WizardPanel(mEdition);
    // Course mode shares the menu commands' panels.
    mWizardPanel->installActivityPanels(mSelfPacedTestCommand->timedReadTestPanel(),
        mDrillCommands->drillSessionInfoPanel(), mDrillCommands->timedScreenTestPanel(),
        [games = mGameCommands](int game) { return games->gamePanel(game); });
    mStartupPanel = new StartupPanel;
    mTipOfTheDayPanel = new TipOfTheDayPanel;
}

// The three panels are made without a parent being passed, so they are deleted here, in the
// reverse order of their making. Clearing the pointers makes a second call harmless, as deleting
// null does nothing.
void LumControl::destroyHomeWindows()
{
    delete mTipOfTheDayPanel;
    delete mStartupPanel;
    delete mWizardPanel;
    mTipOfTheDayPanel = nullptr;
    mStartupPanel = nullptr;
    mWizardPanel = nullptr;
}

// Runs the home window in place of the reading window and then decides what follows: quitting, a
// new logon, the start-up screen or the reading window. The flag in the note is passed on to the
// start of the course.
void LumControl::launchWizardScreen(const platform::Notification& note)
{
    // A request that arrives while the wizard is already running only brings it to the front, so
    // no second modal run is nested in the first.
    if (mWizardPanel->isRunning()) {
        mWizardPanel->raise();
        mWizardPanel->activateWindow();
        return;
    }
    mWindow->hide();
    mWizardPanel->initializeStartCourse(note.object.boolValue());
    mWizardPanel->runModal();
    // Quitting may have been asked for while the modal run was going on. Going further would bring
    // up a window in an application that is closing.
    if (mQuitRequested)
        return;
    if (mWizardPanel->didQuit()) {
        // With a single user there is nobody else to log on, so leaving the wizard ends the
        // program. Other editions offer a logon, which can itself end in a request to quit and is
        // therefore followed by the same test.
        if (Edition::isSingleUser(mEdition)) {
            quit();
            return;
        }
        logonAs();
        if (mQuitRequested)
            return;
    }
    if (mWizardPanel->launchStartupScreen())
        platform::NotificationCenter::instance().post(
            NotificationNames::kLaunchStartupPanelNotification, platform::NotificationObject::pointer(this));
    else
        bringUpReadingWindow();
}

void LumControl::launchStartupPanel(const platform::Notification&)
{
    // A second request while the panel is up is dropped, since exec is still running for the
    // first.
    if (mStartupPanel->isVisible())
        return;
    mStartupPanel->initialize();
    mStartupPanel->exec();
    mStartupPanel->hide();
    if (mQuitRequested)
        return;
    // Read after the panel has closed, so that choices made in it count. The reading window comes
    // up only if the wizard preference is off and the stored tab is the reading mode; any other
    // combination leads to the wizard.
    const CurrentPrefs& prefs = CurrentPrefs::instance();
    if (!prefs.boolValue(PrefKeys::kWizardScreen)
        && prefs.stringValue(PrefKeys::kTabLabel) == HomeTabGate::kReadingMode)
        bringUpReadingWindow();
    else
        platform::NotificationCenter::instance().post(
            NotificationNames::kLaunchWizardPanelNotification, platform::NotificationObject::flag(false));
}

void LumControl::tipOfTheDay()
{
    if (mTipOfTheDayPanel->isVisible())
        return;
    // The panel is given the reading window's frame before it runs, so it can place itself by it.
    mTipOfTheDayPanel->initialize(platform::WindowPlacer::frameRect(mWindow));
    mTipOfTheDayPanel->exec();
    mTipOfTheDayPanel->hide();
}

void LumControl::connectHomeMenuCommands()
{
    if (QAction* startup = item({700}, 703))
        connect(startup, &QAction::triggered, this, &LumControl::startupScreen);
    if (QAction* goal = item({700}, 704))
        connect(goal, &QAction::triggered, this, &LumControl::goalSpeed);
}

void LumControl::startupScreen()
{
    mWindow->hide();
    platform::NotificationCenter::instance().post(
        NotificationNames::kLaunchStartupPanelNotification, platform::NotificationObject::pointer(this));
    // The reading window was hidden above. If neither it nor the wizard is up after the post, and
    // no quit is under way, it is brought back so that the user isn't left without a window.
    if (!mQuitRequested && !mWindow->isVisible() && !mWizardPanel->isRunning())
        bringUpReadingWindow();
}

void LumControl::goalSpeed()
{
    mWizardPanel->setGoalSpeedButton();
}
