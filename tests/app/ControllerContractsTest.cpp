// The application controller's screens as the home window and the start-up screen rely on
// them: one table, each row a notification or command on a started controller (the
// administrator logged on, the reading window up), the answer given to the screen it opens,
// and what comes up after it.

#include "app/LumControl.h"
#include "core/messages/NotificationNames.h"
#include "core/settings/CurrentPrefs.h"
#include "core/settings/GlobalOptions.h"
#include "core/settings/PrefKeys.h"
#include "core/ui/logon/LoginPanel.h"
#include "core/users/LumAdmin.h"
#include "course/ui/home/StartupPanel.h"
#include "course/ui/home/StartupView.h"
#include "course/ui/home/TipOfTheDayPanel.h"
#include "course/ui/home/WizardPanel.h"
#include "course/ui/home/WizardView.h"
#include "platform/events/NotificationCenter.h"
#include "platform/files/FileSystem.h"
#include "reading/ui/frame/LumWindow.h"
#include "support/GuiSteps.h"
#include "support/TempDir.h"

#include <QPushButton>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// Used twice: for the screens a row expects and for those that were really shown. The rows fill it
// by position, in the order of the fields.
struct Screens {
    bool startup = false;
    bool home = false;
    bool logon = false;
    bool tip = false;
};

// The fields are filled by position, so a new one has to go where the existing rows still fit, or
// at the end with a default as homeTab does. Both answers are given in each row, even for a screen
// that isn't expected, so one that opens by surprise is recorded and answered.
struct Row {
    const char* call;
    int edition;
    bool wizardScreen; // the preference "WizardScreen" before the call
    std::function<void(LumControl&)> act;
    std::function<void(LumControl&)> answerStartup; // the start-up screen's choice
    std::function<void(LumControl&)> answerHome; // how the home window is left
    Screens expected;
    bool readingWindowAfter;
    bool quitAfter;
    // Zero is a real tab, so "not asked" needs a negative value.
    int homeTab = -1; // the tab the home window opens on; -1: not asked
};

// The checks follow straight after the call, so they rely on the notification having been
// delivered, and the screens it opened answered, when this returns.
void post(const char* name, platform::NotificationObject object = {})
{
    platform::NotificationCenter::instance().post(name, object);
}

const auto readingMode = [](LumControl& c) { c.startupPanel()->startupView()->modeButton(3)->click(); };
const auto enter = [](LumControl& c) { c.wizardPanel()->enterButton()->click(); };
const auto leave = [](LumControl& c) {
    WizardPanel* home = c.wizardPanel();
    home->quitButton(home->tabView()->currentIndex())->click(); // the shown tab's button
};
// Leaves the home window for the start-up screen, which is then answered by the row's other
// choice.
const auto startupButton = [](LumControl& c) { c.wizardPanel()->startupButton()->click(); };

} // namespace

TEST(ControllerContracts, TheScreensFollowOneAnotherAsTheirCallersRelyOn)
{
    // The first two rows differ in WizardScreen alone: after Reading Mode, NO leads to the reading
    // window and YES to the home window. The row with the start-up screen button passes through
    // both screens, home first. Its preference is NO, so Reading Mode then ends at the reading
    // window and doesn't open the home window again.
    const Row rows[] = {
        {"LaunchStartupPanelNotification, Reading Mode chosen, WizardScreen NO: the reading window", 3, false,
            [](LumControl&) { post(NotificationNames::kLaunchStartupPanelNotification); }, readingMode, enter,
            {true, false, false, false}, true, false},
        {"LaunchStartupPanelNotification, Reading Mode chosen, WizardScreen YES: the home window", 3, true,
            [](LumControl&) { post(NotificationNames::kLaunchStartupPanelNotification); }, readingMode, enter,
            {true, true, false, false}, true, false},
        {"LaunchWizardPanelNotification, left by Enter: the reading window", 3, true,
            [](LumControl&) { post(NotificationNames::kLaunchWizardPanelNotification); }, readingMode, enter,
            {false, true, false, false}, true, false},
        {"LaunchWizardPanelNotification, the start-up screen button: the start-up screen", 3, false,
            [](LumControl&) { post(NotificationNames::kLaunchWizardPanelNotification); }, readingMode, startupButton,
            {true, true, false, false}, true, false},
        {"LaunchWizardPanelNotification, a leave button in edition 3: the logon dialog", 3, true,
            [](LumControl&) { post(NotificationNames::kLaunchWizardPanelNotification); }, readingMode, leave,
            {false, true, true, false}, false, true},
        {"LaunchWizardPanelNotification, a leave button in edition 1: the program ends", 1, true,
            [](LumControl&) { post(NotificationNames::kLaunchWizardPanelNotification); }, readingMode, leave,
            {false, true, false, false}, false, true},
        {"LaunchWizardPanelNotification with the flag YES: the home window on Course Mode", 3, true,
            [](LumControl&) {
                // The flag wins over the remembered tab: the preferences name Menu Mode, but the
                // window must open on tab 0.
                post(NotificationNames::kLaunchWizardPanelNotification, platform::NotificationObject::flag(true));
            },
            readingMode, enter, {false, true, false, false}, true, false, 0},
        {"tipOfTheDay: the tip, whatever the preferences", 3, true, [](LumControl& c) { c.tipOfTheDay(); }, readingMode,
            enter, {false, false, false, true}, true, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.call);
        // A new folder and a new controller for each row, so that no row starts from preferences
        // another one changed.
        lumtest::TempDataFolder data;
        data.seams().useSourceStringTables();
        // The edition is set before the options are loaded and the controller is built.
        data.seams().setEdition(row.edition);
        GlobalOptions::instance().loadOptionsPlist();
        LumControl control;
        ASSERT_TRUE(control.awakeFromNib());
        const std::string user = row.edition == 1 ? "LumUser" : "Admin";
        ASSERT_TRUE(LumAdmin::instance().setTheUser(user));
        // A user who goes straight to the reading window, the tip of the day off, and the
        // home window's Menu Mode tab remembered.
        CurrentPrefs& prefs = CurrentPrefs::instance();
        // The user's preferences are loaded before single values are changed, and initUserPrefs
        // comes after the changes, so it works with these values.
        ASSERT_TRUE(prefs.loadPrefsFileForUser(user));
        prefs.setBOOLValue(true, PrefKeys::kShowStartupScreen);
        prefs.setBOOLValue(false, PrefKeys::kWizardScreen);
        prefs.setBOOLValue(false, PrefKeys::kTipStartup);
        prefs.setStringValue("Menu Mode", PrefKeys::kTabLabel);
        control.initUserPrefs(user);
        // The reading window must be up before the row acts; otherwise its state afterwards would
        // say nothing about the row.
        ASSERT_TRUE(control.window()->isVisible());
        // The row's own value is set only now. During initUserPrefs it was NO, so each row starts
        // from the same state.
        prefs.setBOOLValue(row.wizardScreen, PrefKeys::kWizardScreen);

        // The handlers below write to this by reference. They are set up before the row acts,
        // because the screens open and are answered during that call.
        Screens seen;
        lumtest::whenShown(control.startupPanel(), [&] {
            seen.startup = true;
            row.answerStartup(control);
        });
        lumtest::whenShown(control.wizardPanel(), [&] {
            seen.home = true;
            // The tab is checked before the answer, since the answer leaves the window.
            if (row.homeTab >= 0) {
                EXPECT_EQ(control.wizardPanel()->tabView()->currentIndex(), row.homeTab);
            }
            row.answerHome(control);
        });
        // The logon dialog is answered with its quit button, so a row that reaches it ends with
        // the program asked to quit.
        lumtest::whenShown(control.loginPanel(), [&] {
            seen.logon = true;
            control.loginPanel()->quitButton()->click();
        });
        lumtest::whenShown(control.tipOfTheDayPanel(), [&] {
            seen.tip = true;
            control.tipOfTheDayPanel()->okButton()->click();
        });
        row.act(control);

        EXPECT_EQ(seen.startup, row.expected.startup);
        EXPECT_EQ(seen.home, row.expected.home);
        EXPECT_EQ(seen.logon, row.expected.logon);
        EXPECT_EQ(seen.tip, row.expected.tip);
        EXPECT_EQ(control.window()->isVisible(), row.readingWindowAfter);
        EXPECT_EQ(control.quitRequested(), row.quitAfter);
        // The notification centre is shared by all rows, while the controller ends with this one.
        // Taking it off the list keeps the next row's notification from going to it.
        platform::NotificationCenter::instance().removeObserver(&control);
        LumAdmin::instance().logoff();
    }
}
