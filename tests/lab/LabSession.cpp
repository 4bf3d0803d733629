// One session of one person on a lab's data folder, run by the lab test in a process of its
// own as that person's operating-system account: the whole program through its controller
// (the agreement, the logon dialog, the user's settings, a test result, the quit), or one of
// the administrator's tasks through the stores its dialogs use.
//
//   lab_session <data folder> start <user> <password> [<x> <y> <width> <height>]
//                                                       start, log on (adding the user or, at a
//                                                       first start, making the administrator),
//                                                       save a preference and a result, leave
//                                                       the window at the frame given, quit
//   lab_session <data folder> hold <user> <password>    the same, but stays logged on until its
//                                                       standard input closes
//   lab_session <data folder> clear-results <user>      the administrator clears a user's results
//   lab_session <data folder> set-password <user> <password>
//   lab_session <data folder> add-user <user> <password>     as Add Users does
//   lab_session <data folder> remove-user <user>
//
// It prints "first-start" when the logon dialog asked for the administrator's first password,
// "logged-on <user>" once logged on, "restored <x> <y> <width> <height>" for the frame the window
// came back at, and "alert <text>" for every message shown; it answers 0
// when the session did what it was asked without a message, 1 otherwise.
#include "admin/users/AdminUsers.h"
#include "app/LumControl.h"
#include "core/settings/CurrentPrefs.h"
#include "core/settings/PrefKeys.h"
#include "core/ui/logon/LicenseAgreementPanel.h"
#include "core/ui/logon/LoginPanel.h"
#include "core/users/LumAdmin.h"
#include "course/ui/home/HomeSteps.h"
#include "reading/ui/frame/LumWindow.h"
#include "support/GuiSteps.h"
#include "support/TestSeams.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRect>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>

namespace {

void type(QLineEdit* field, const std::string& text)
{
    // Typed as one edit: the key simulation knows no letters beyond ASCII.
    field->setFocus();
    field->selectAll();
    field->insert(QString::fromStdString(text));
}

// Answers the logon dialog as a person would: picks or types the name, types the password,
// and types it again where the dialog asks for it.
void logOnWhenAsked(LumControl& control, const std::string& user, const std::string& password, bool& firstStart)
{
    LoginPanel* panel = control.loginPanel();
    lumtest::whenShown(panel, [panel, user, password, &firstStart] {
        firstStart = panel->confirmationShown() && !panel->userNameText()->isEnabled();
        if (panel->userNameText()->isVisible() && panel->userNameText()->isEnabled()) {
            type(panel->userNameText(), user);
            QTest::keyClick(panel->userNameText(), Qt::Key_Tab);
        } else if (panel->userNameMenu()->isVisible()) {
            const int index = panel->userNameMenu()->findText(QString::fromStdString(user));
            panel->userNameMenu()->setCurrentIndex(index);
            panel->UserNameMenu(index);
        }
        type(panel->passwordText(), password);
        if (panel->confirmationShown())
            type(panel->passwordAgainEdit(), password);
        QTest::mouseClick(panel->startButton(), Qt::LeftButton);
        // A logon that was refused leaves the dialog up: the session ends there.
        QTimer::singleShot(500, panel, [panel] {
            if (panel->isVisible())
                QTest::mouseClick(panel->quitButton(), Qt::LeftButton);
        });
    });
}

bool runProgram(const std::string& user, const std::string& password, bool hold, const std::optional<QRect>& leaveAt)
{
    LumControl control;
    if (!control.awakeFromNib())
        return false;
    LicenseAgreementPanel* agreement = control.licenseAgreementPanel();
    lumtest::whenShown(agreement, [agreement] { QTest::mouseClick(agreement->acceptButton(), Qt::LeftButton); });
    bool firstStart = false;
    logOnWhenAsked(control, user, password, firstStart);
    lumtest::passHomeScreens(control);
    control.applicationDidFinishLaunching();
    if (firstStart)
        std::cout << "first-start\n";
    if (control.quitRequested() || LumAdmin::instance().userName() != user) {
        control.applicationWillTerminate();
        return false;
    }
    std::cout << "logged-on " << user << std::endl;
    const QRect restored = control.window()->geometry();
    std::cout << "restored " << restored.x() << " " << restored.y() << " " << restored.width() << " "
              << restored.height() << std::endl;

    // What a learner's session keeps: a preference and a test result.
    CurrentPrefs& prefs = CurrentPrefs::instance();
    prefs.setIntValue(prefs.intValue(PrefKeys::kGoalSpeed) + 10, PrefKeys::kGoalSpeed);
    const bool saved
        = prefs.savePrefsFile() && LumAdmin::instance().logSelfScorePercent(80, 310, "# 1 - General", "Fun With Words");
    if (hold) {
        std::string line;
        while (std::getline(std::cin, line)) { }
    }
    if (leaveAt)
        control.window()->setGeometry(*leaveAt);
    control.applicationWillTerminate();
    return saved;
}

bool runTask(const std::string& task, int argc, char** argv)
{
    if (argc < 4)
        return false;
    const std::string user = argv[3];
    if (task == "clear-results") {
        LumAdmin::deleteScoreFile(user);
        return !LumAdmin::doesScoreFileExist(user);
    }
    if (task == "set-password")
        return argc >= 5 && LumAdmin::savePassword(argv[4], user) && LumAdmin::isPasswordCorrect(argv[4], user);
    if (task == "add-user")
        return argc >= 5 && AdminUsers::createUser(user, std::string(argv[4])) && LumAdmin::doesUserExist(user);
    if (task == "remove-user")
        return LumAdmin::deleteTheUser(user) && !LumAdmin::doesUserExist(user);
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(
            stderr, "usage: lab_session <data folder> start|hold|clear-results|set-password|remove-user ...\n");
        return 2;
    }
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    bool done = false;
    {
        lumtest::TestSeams seams;
        std::string data = argv[1];
        if (!data.empty() && data.back() != '/')
            data += '/';
        seams.setBundlePath(data + "Lumivarro.app");
        seams.useSourceStringTables(); // a bundle laid out by a test holds none
        const std::string what = argv[2];
        if (what == "start" || what == "hold") {
            std::optional<QRect> leaveAt;
            if (argc >= 9)
                leaveAt = QRect(std::atoi(argv[5]), std::atoi(argv[6]), std::atoi(argv[7]), std::atoi(argv[8]));
            done = argc >= 5 && runProgram(argv[3], argv[4], what == "hold", leaveAt);
        } else
            done = runTask(what, argc, argv);
        for (const platform::AlertRequest& alert : seams.alerts().shown())
            std::cout << "alert " << alert.headline << (alert.headline.empty() ? "" : ": ") << alert.text << "\n";
        done = done && seams.alerts().shown().empty();
    }
    std::cout.flush();
    return done ? 0 : 1;
}
