// The whole start-up on a temporary data folder, driving the real dialogs.
#include "app/LumControl.h"
#include "core/control/Edition.h"
#include "core/control/LumVersion.h"
#include "core/control/StartupRules.h"
#include "core/messages/ErrorKeys.h"
#include "core/messages/LumAlert.h"
#include "core/settings/GlobalOptions.h"
#include "core/ui/logon/LicenseAgreementPanel.h"
#include "core/ui/logon/LoginPanel.h"
#include "core/users/AdministratorPresence.h"
#include "core/users/LumAdmin.h"
#include "course/ui/home/HomeSteps.h"
#include "platform/events/NotificationCenter.h"
#include "platform/files/FileSystem.h"
#include "platform/text/StringTables.h"
#include "reading/ui/frame/LumWindow.h"
#include "support/GuiSteps.h"
#include "support/RecordingAlertPresenter.h"
#include "support/TempDir.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using lumtest::whenShown;

namespace {

// Typed into the dialogs and also searched for in the saved password file, which must not contain
// it as plain text.
constexpr char kSecret[] = "tulip-47";
// An edition with a logon dialog: the build's own, or one of the others in the single-user build.
constexpr int kLogonEdition = Edition::hasLogon(LUM_EDITION) ? LUM_EDITION : 3;

// Gives each test a data folder complete enough to start from, so a test only arranges what
// differs: an accepted agreement, existing users or something missing. Dialog steps are queued
// before applicationDidFinishLaunching, since that call runs the dialogs and returns only when
// they are done.
class Startup : public ::testing::Test {
protected:
    // Runs before each test and builds the folders first, then the content, then loads the
    // options. A test that wants something absent removes it afterwards, as the missing Library
    // test does.
    void SetUp() override
    {
        mData.seams().useSourceStringTables();
        for (const char* folder : {"Tests", "CustomOptions3", "Library", "eBooks", "Users"})
            mData.root().mkdir(std::string("Lumivarro/") + folder);
        // Enough built-in content already there: start-up unpacks nothing.
        for (int i = 0; i < 30; ++i) {
            // For i = 7 this is "Story 7", written as the pair "Story 7.sty" and "Story 7.tst";
            // the loop leaves 30 such pairs.
            const std::string name = "Lumivarro/Tests/# 1 - General/Story " + std::to_string(i);
            mData.root().write(name + ".sty", "s");
            mData.root().write(name + ".tst", "q");
        }
        for (int i = 0; i < 101; ++i)
            mData.root().write("Lumivarro/eBooks/Book " + std::to_string(i) + ".txt", "b");
        // The first start is expected to show this text in its window, without the final newline.
        mData.root().write("Lumivarro/Lumivarro.app/Contents/Resources/example.txt", "An example text.\n");
        // The game texts come from their packages, quietly.
        for (int game = 1; game <= 5; ++game) {
            const std::string package = "Game" + std::to_string(game) + ".pkt";
            platform::fs::copyFileData(LUM_PACKAGE_DIR "/" + package, mData.resources() + package);
        }
        platform::fs::copyFileData(LUM_PACKAGE_DIR "/Courses.pkt", mData.resources() + "Courses.pkt");
        // GlobalOptions is one object shared by the tests of a process, so it is loaded anew once
        // this test's folder is filled.
        GlobalOptions::instance().loadOptionsPlist();
    }

    // Puts the licence marker among the resources so that the agreement counts as accepted. Call
    // it before applicationDidFinishLaunching, or the start has to get through the agreement
    // dialog first.
    void acceptAgreement() { platform::fs::createFile(mData.resources() + kLicenseMarker); }
    bool exists(const std::string& relative) const { return platform::fs::exists(mData.dataFolder() + relative); }
    mode_t modeOf(const std::string& relative) const
    {
        // lstat looks at the entry itself and does not follow a link. A missing entry gives 0,
        // which fails the comparisons with an exact mode. The result also carries the file type
        // bits, so callers mask it with 07777.
        struct stat st { };
        return ::lstat((mData.dataFolder() + relative).c_str(), &st) == 0 ? st.st_mode : 0;
    }

    // Runs the steps once the dialog is up and its modal loop runs.
    static void whileLogonRuns(LumControl& control, std::function<void(LoginPanel&)> steps)
    {
        // Only queues the steps, so it must come before the call that opens the dialog. The steps
        // are copied into the callback because this function has returned by the time they run.
        // They have to end the dialog themselves, by a logon or the quit button, or its modal loop
        // goes on.
        LoginPanel* panel = control.loginPanel();
        whenShown(panel, [panel, steps] { steps(*panel); });
    }
    static void type(QLineEdit* field, const char* text)
    {
        // setText replaces the whole content, so a name the dialog filled in beforehand does not
        // mix with the typed one.
        field->setFocus();
        field->setText(QString::fromUtf8(text));
    }

    // Must stay ahead of mAlerts, which is a reference into this object's seams; members are
    // initialised in the order of declaration.
    lumtest::TempDataFolder mData;
    platform::RecordingAlertPresenter& mAlerts = mData.seams().alerts();
};

} // namespace

// Walks a first start from the agreement through the new password to the open window, then quits
// and starts a second controller on the same folder to see what was kept.
TEST_F(Startup, FirstStartCreatesTheAdministrator)
{
    LumControl control(kLogonEdition);
    ASSERT_TRUE(control.awakeFromNib());
    // Both dialogs get their steps in advance. The agreement comes up first and the logon follows
    // only after it is accepted.
    whenShown(control.licenseAgreementPanel(),
        [&control] { QTest::mouseClick(control.licenseAgreementPanel()->acceptButton(), Qt::LeftButton); });
    whileLogonRuns(control, [](LoginPanel& panel) {
        EXPECT_EQ(panel.userNameText()->text().toStdString(), "Admin");
        EXPECT_TRUE(panel.confirmationShown());
        // At a first start the dialog also shows the confirmation field, so the password goes in
        // twice.
        type(panel.passwordText(), kSecret);
        type(panel.passwordAgainEdit(), kSecret);
        QTest::mouseClick(panel.startButton(), Qt::LeftButton);
    });
    lumtest::passHomeScreens(control);
    control.applicationDidFinishLaunching();

    EXPECT_FALSE(control.quitRequested());
    // The text after << is evaluated only when the check fails, that is when there is an alert, so
    // front() is never called on an empty list.
    EXPECT_TRUE(mAlerts.shown().empty()) << mAlerts.shown().front().text;
    EXPECT_TRUE(agreementAccepted(mData.resources(), mData.dataFolder()));
    EXPECT_EQ(LumAdmin::instance().userName(), "Admin");
    for (const char* file : {".PSWD", "LockFile", "prefs", "options", "filter", "keyPrefs"})
        EXPECT_TRUE(exists(std::string("Users/Admin/") + file)) << file;
    EXPECT_EQ(lumtest::readAll(mData.dataFolder() + "Users/Admin/.PSWD").find(kSecret), std::string::npos);
    // Nothing the start made is writable by others; the password is not even readable.
    EXPECT_EQ(modeOf("Users") & 07777, 03755u) << "in a data folder closed to its group";
    // 03770 is setgid (02000) plus sticky (01000) plus 0770. New entries take the folder's group,
    // members of the group may create files but not delete each other's, and others get nothing.
    // "Users" has the same two special bits with 0755, so its group cannot write there.
    EXPECT_EQ(modeOf("Users/Admin") & 07777, 03770u);
    EXPECT_EQ(modeOf("Users/Admin/.PSWD") & 07777, 0600u) << "only the administrator's account may read it";
    // The iterator yields full paths and modeOf puts the data folder in front again, so that
    // prefix is cut off here. On Linux lstat reports mode 0777 for a symbolic link, so a link made
    // by the start would fail this check too.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(mData.dataFolder()))
        EXPECT_EQ(modeOf(entry.path().string().substr(mData.dataFolder().size())) & S_IWOTH, 0u) << entry.path();
    EXPECT_EQ(control.window()->windowTitle().toStdString(), LumVersion::lumVersionString() + " (User - Admin)");
    EXPECT_TRUE(control.window()->isVisible());
    EXPECT_EQ(control.window()->bufferAndSize(), "An example text.");
    MiscRec misc;
    GlobalOptions::instance().getMiscValues(misc);
    EXPECT_EQ(misc.forceUsersToLogon, 1u);
    EXPECT_EQ(misc.addUserFromLogonScreen, 1u);

    // Quitting takes the lock file away and keeps the window's frame for the next start.
    control.window()->setGeometry(40, 50, 700, 500);
    control.applicationWillTerminate();
    EXPECT_FALSE(exists("Users/Admin/LockFile"));
    EXPECT_TRUE(exists("Users/Admin/windowFrames")) << "kept in the user's own folder";
    EXPECT_FALSE(exists("windowFrames"));
    EXPECT_TRUE(exists(AdministratorPresence::kMarkerName)) << "the data folder remembers its administrator";

    // One controller per run: the first one's observers would open its own screens.
    platform::NotificationCenter::instance().removeObserver(&control);
    // Skips the logon dialog: the user is set directly and initUserPrefs brings back the frame
    // saved in that user's folder. 40, 50, 700, 500 has to return unchanged.
    LumControl next;
    ASSERT_TRUE(next.awakeFromNib());
    ASSERT_TRUE(LumAdmin::instance().setTheUser("Admin"));
    lumtest::passHomeScreens(next);
    next.initUserPrefs("Admin");
    EXPECT_EQ(next.window()->geometry(), QRect(40, 50, 700, 500));
    next.applicationWillTerminate();
}

// No steps are queued for a logon dialog, because edition 1 is expected to log on "LumUser" by
// itself and hold that user's lock file until it quits.
TEST_F(Startup, TheSingleUserEditionLogsOnItsUser)
{
    acceptAgreement();
    LumControl control(1); // whatever the build's edition
    ASSERT_TRUE(control.awakeFromNib());
    lumtest::passHomeScreens(control);
    control.applicationDidFinishLaunching();
    EXPECT_FALSE(control.quitRequested());
    EXPECT_EQ(LumAdmin::instance().userName(), "LumUser");
    EXPECT_TRUE(exists("Users/LumUser/LockFile"));
    EXPECT_EQ(control.window()->windowTitle().toStdString(), LumVersion::lumVersionString()) << "no user in the title";
    control.applicationWillTerminate();
    EXPECT_FALSE(exists("Users/LumUser/LockFile"));
}

TEST_F(Startup, MissingAdministratorWhereUsersAreLeftIsNoFirstStart)
{
    acceptAgreement();
    // setTheUser also creates what belongs to the user, so afterwards "Users" holds two people but
    // no "Admin".
    for (const char* user : {"Zoë", "Bjørn"})
        ASSERT_TRUE(LumAdmin::instance().setTheUser(user));
    // LumAdmin is shared by the whole process. Logging off and clearing the name keeps the last
    // user made here from counting as logged on when the controller starts.
    LumAdmin::instance().logoff();
    LumAdmin::instance().setCurrentUserName({});
    const std::string siteOptions = lumtest::readAll(mData.dataFolder() + "globalConfig");
    LumControl control(kLogonEdition);
    ASSERT_TRUE(control.awakeFromNib());
    // The logon must not appear. Should it do so anyway, the steps record it and quit, so the test
    // fails on the flag below instead of hanging in the dialog.
    bool logonShown = false;
    whileLogonRuns(control, [&logonShown](LoginPanel& panel) {
        logonShown = true;
        QTest::mouseClick(panel.quitButton(), Qt::LeftButton);
    });
    lumtest::passHomeScreens(control);
    control.applicationDidFinishLaunching();

    EXPECT_TRUE(control.quitRequested());
    EXPECT_FALSE(logonShown) << "nobody may become the administrator";
    ASSERT_EQ(mAlerts.shown().size(), 1u);
    EXPECT_EQ(mAlerts.shown()[0].text,
        formatWithStrings(
            LumAlert::errorText(ErrorKeys::kAdminFolderMissing), {"Users/Admin", "Users/Admin", "Users/Admin"}));
    EXPECT_NE(mAlerts.shown()[0].text.find("backup"), std::string::npos);
    EXPECT_EQ(mAlerts.shown()[0].style, platform::AlertStyle::Critical);
    EXPECT_FALSE(exists("Users/Admin"));
    EXPECT_EQ(lumtest::readAll(mData.dataFolder() + "globalConfig"), siteOptions) << "the site options stay";
    control.applicationWillTerminate();
}

// The counterpart to the test above: a "Users" folder with somebody in it and no "Admin" stops an
// edition with a logon, but not edition 1.
TEST_F(Startup, TheSingleUserEditionStartsWhateverOtherFoldersUsersHolds)
{
    acceptAgreement();
    // Only the bare folder is made, without setTheUser, so LumAdmin's current user stays
    // untouched.
    ASSERT_TRUE(platform::fs::createFolders(mData.dataFolder() + "Users/Zoë"));
    LumControl control(1);
    ASSERT_TRUE(control.awakeFromNib());
    lumtest::passHomeScreens(control);
    control.applicationDidFinishLaunching();
    EXPECT_FALSE(control.quitRequested());
    EXPECT_TRUE(mAlerts.shown().empty()) << mAlerts.shown().front().text;
    EXPECT_EQ(LumAdmin::instance().userName(), "LumUser");
    control.applicationWillTerminate();
}

// Declining must end the start before anything is made for the administrator. No logon steps are
// queued, as that dialog should not be reached.
TEST_F(Startup, DecliningTheAgreementQuits)
{
    LumControl control;
    ASSERT_TRUE(control.awakeFromNib());
    whenShown(control.licenseAgreementPanel(),
        [&control] { QTest::mouseClick(control.licenseAgreementPanel()->declineButton(), Qt::LeftButton); });
    lumtest::passHomeScreens(control);
    control.applicationDidFinishLaunching();
    EXPECT_TRUE(control.quitRequested());
    EXPECT_FALSE(agreementAccepted(mData.resources(), mData.dataFolder()));
    EXPECT_FALSE(exists("Users/Admin"));
}

TEST_F(Startup, WrongPasswordIsRefusedAndTheDialogStays)
{
    acceptAgreement();
    // Creates the administrator with a password and logs off again, so the start meets an existing
    // account and no leftover lock file.
    ASSERT_TRUE(LumAdmin::instance().setTheUser("Admin"));
    ASSERT_TRUE(LumAdmin::savePassword(kSecret, "Admin"));
    LumAdmin::instance().logoff();
    LumAdmin::instance().setCurrentUserName({});

    LumControl control(kLogonEdition);
    ASSERT_TRUE(control.awakeFromNib());
    bool stayed = false;
    whileLogonRuns(control, [&](LoginPanel& panel) {
        type(panel.userNameText(), "Admin");
        type(panel.passwordText(), "wrong");
        QTest::mouseClick(panel.startButton(), Qt::LeftButton);
        // mouseClick delivers the event directly, so the refusal has been handled when it returns
        // and the visibility read here is the outcome. The quit button then ends the modal loop.
        stayed = panel.isVisible();
        QTest::mouseClick(panel.quitButton(), Qt::LeftButton);
    });
    lumtest::passHomeScreens(control);
    control.applicationDidFinishLaunching();
    EXPECT_TRUE(stayed);
    ASSERT_FALSE(mAlerts.shown().empty());
    EXPECT_EQ(mAlerts.shown().back().text,
        platform::StringTables::instance().text(ErrorKeys::kTable, ErrorKeys::kIncorrectPassword));
    EXPECT_TRUE(control.quitRequested());
    EXPECT_FALSE(LumAdmin::instance().validUser());
}

// Sets up a lock file with nobody behind it, then logs on twice: answering No must keep the user
// out, answering Yes must let them in.
TEST_F(Startup, ALockFileLeftBehindIsAskedAbout)
{
    acceptAgreement();
    ASSERT_TRUE(LumAdmin::instance().setTheUser("Admin"));
    ASSERT_TRUE(LumAdmin::savePassword(kSecret, "Admin"));
    LumAdmin::instance().setCurrentUserName({}); // as after a crash: the lock file stays
    ASSERT_TRUE(exists("Users/Admin/LockFile"));

    struct Case {
        int answer;
        bool loggedOn;
    };
    // The order matters. After No the lock file is still there for the second round to ask about;
    // the Yes round logs on and removes it when it quits.
    for (const Case& c : {Case {1, false}, Case {0, true}}) { // No first, then Yes
        // The recorded alerts outlive the controller of each round, so they are cleared to let the
        // count of one below hold for this round alone.
        mAlerts.clear();
        mAlerts.answerNext(c.answer);
        LumControl control(kLogonEdition);
        ASSERT_TRUE(control.awakeFromNib());
        bool stayed = false;
        whileLogonRuns(control, [&](LoginPanel& panel) {
            type(panel.userNameText(), "Admin");
            type(panel.passwordText(), kSecret);
            QTest::mouseClick(panel.startButton(), Qt::LeftButton);
            stayed = panel.isVisible();
            // After Yes the logon has closed the dialog, and only a refused one still needs the
            // quit button.
            if (stayed)
                QTest::mouseClick(panel.quitButton(), Qt::LeftButton);
        });
        lumtest::passHomeScreens(control);
        control.applicationDidFinishLaunching();
        ASSERT_EQ(mAlerts.shown().size(), 1u);
        EXPECT_NE(mAlerts.shown()[0].text.find("appears to be logged on"), std::string::npos);
        // Answer 1 gives stayed = true and no "Admin"; answer 0 gives stayed = false and "Admin"
        // logged on.
        EXPECT_EQ(stayed, !c.loggedOn);
        EXPECT_EQ(LumAdmin::instance().userName() == "Admin", c.loggedOn);
        // Present in both rounds for different reasons: after No it is the old file left alone,
        // after Yes it belongs to the running logon.
        EXPECT_TRUE(exists("Users/Admin/LockFile"));
        control.applicationWillTerminate();
    }
    EXPECT_FALSE(exists("Users/Admin/LockFile"));
}

TEST_F(Startup, MissingLibraryIsReportedAndQuits)
{
    acceptAgreement();
    // SetUp made this folder, so taking it away is the only difference from a start that works.
    platform::fs::removeTree(mData.dataFolder() + "Library");
    LumControl control;
    ASSERT_TRUE(control.awakeFromNib());
    lumtest::passHomeScreens(control);
    control.applicationDidFinishLaunching();
    EXPECT_TRUE(control.quitRequested());
    ASSERT_EQ(mAlerts.shown().size(), 1u);
    EXPECT_NE(mAlerts.shown()[0].text.find("has been removed from the"), std::string::npos);
    EXPECT_EQ(mAlerts.shown()[0].style, platform::AlertStyle::Critical);
}

// Goes straight to quitting, without the launch step: text from the clipboard that was never saved
// must be offered then.
TEST_F(Startup, ClipboardTextIsOfferedForSavingAsUtf8)
{
    acceptAgreement();
    LumControl control;
    ASSERT_TRUE(control.awakeFromNib());
    ASSERT_TRUE(LumAdmin::instance().setTheUser("Admin"));
    const std::string target = mData.root().file("saved.txt");
    // Stands in for the save dialog and returns the path to write to. It refers to `target`, which
    // therefore has to live until the controller has quit.
    control.setSavePathChooser([&](const QString& proposed) {
        EXPECT_EQ(proposed.toStdString(), "Untitled.txt");
        return QString::fromStdString(target);
    });
    // Byte 0x8E is "é" in MacRoman and becomes the two bytes C3 A9 in UTF-8, so four bytes go in
    // and five are saved. The last argument marks the text as coming from the clipboard.
    control.window()->loadText("Caf\x8E", TextEncoding::MacRoman, true);
    mAlerts.answerNext(0); // Yes
    control.applicationWillTerminate();
    EXPECT_EQ(lumtest::readAll(target), "Caf\xC3\xA9");
    EXPECT_FALSE(control.window()->getClipboardStatus());
    EXPECT_FALSE(exists("Users/Admin/LockFile"));
}

TEST_F(Startup, AFailedClipboardSaveSaysSoAndKeepsTheFlag)
{
    LumControl control;
    ASSERT_TRUE(control.awakeFromNib());
    // The folders in this path do not exist, which makes the write fail.
    control.setSavePathChooser(
        [&](const QString&) { return QString::fromStdString(mData.root().file("no/such/folder/x.txt")); });
    control.window()->loadText("words", TextEncoding::Utf8, true);
    mAlerts.answerNext(0);
    control.applicationWillTerminate();
    // The first alert is the question, answered with Yes; the second is the report of the failed
    // save. The flag stays set because the words are still not stored anywhere.
    ASSERT_EQ(mAlerts.shown().size(), 2u);
    EXPECT_EQ(
        mAlerts.shown()[1].text, platform::StringTables::instance().text(ErrorKeys::kTable, ErrorKeys::kSaveFileError));
    EXPECT_TRUE(control.window()->getClipboardStatus());
}

namespace {

// Every way of making a start look like the first one, once the data folder has had its
// administrator or when the wrong account starts it.
struct NoFirstStartCase {
    const char* what;
    bool needsRoot; // the case changes owners
    void (*arrange)(const std::string& dataFolder);
    // The key of the one error text the start must show.
    const char* key;
    const char* missingEntry; // the entry the message names, if any
    // What awakeFromNib must return. It is false in the three cases that leave no "Users" folder,
    // and true where that folder stands and the refusal comes at launch.
    bool stageOnePasses;
};

constexpr uid_t kOtherAccount = 65534; // Debian's "nobody"

// Makes a data folder that has had its administrator: two users and the marker. A failed ASSERT
// leaves only this helper, so the test wraps the whole arrangement in ASSERT_NO_FATAL_FAILURE.
void markAndMakeUsers(const std::string& data)
{
    ASSERT_TRUE(platform::fs::createFolders(data + "Users/Admin"));
    ASSERT_TRUE(platform::fs::createFolders(data + "Users/Ada"));
    ASSERT_EQ(platform::fs::writeFileAtomically(data + AdministratorPresence::kMarkerName, "x"), 0);
}

// Each lambda captures nothing, which lets it convert to the plain function pointer in the struct.
// The first string also becomes part of the test's name, so it has to be unique and made of
// letters, digits or underscores.
const NoFirstStartCase kNoFirstStartCases[] = {
    {"UsersRenamedAway", false,
        [](const std::string& data) {
            markAndMakeUsers(data);
            ASSERT_EQ(platform::fs::rename(data + "Users", data + "Users.old"), 0);
        },
        ErrorKeys::kAdminFolderMissing, "Users", false},
    {"AdminRemoved", false,
        [](const std::string& data) {
            // "Users" remains but is empty, so no other user's folder hints at an earlier start;
            // the marker is what tells this from a first one.
            markAndMakeUsers(data);
            ASSERT_TRUE(platform::fs::removeTree(data + "Users/Admin"));
            ASSERT_TRUE(platform::fs::removeTree(data + "Users/Ada"));
        },
        ErrorKeys::kAdminFolderMissing, "Users/Admin", true},
    {"UsersAndAdminRemoved", false,
        [](const std::string& data) {
            // Here the parent folder is gone as well, so the message must name "Users" and not
            // "Users/Admin".
            markAndMakeUsers(data);
            ASSERT_TRUE(platform::fs::removeTree(data + "Users/Admin"));
            ASSERT_TRUE(platform::fs::removeTree(data + "Users"));
        },
        ErrorKeys::kAdminFolderMissing, "Users", false},
    {"AdminMadeByAnotherAccount", true,
        [](const std::string& data) {
            // There is no marker in this case. The folder's owner alone has to show that "Admin"
            // was not made by the account now starting.
            ASSERT_TRUE(platform::fs::createFolders(data + "Users/Admin"));
            // A group of -1 tells chown to leave the group as it is.
            ASSERT_EQ(::chown((data + "Users/Admin").c_str(), kOtherAccount, static_cast<gid_t>(-1)), 0);
        },
        ErrorKeys::kAdminFolderNotAdministrators, nullptr, true},
    {"FirstStartByAnotherAccountThanTheDataFolders", true,
        [](const std::string& data) {
            // Looks like a true first start, with neither users nor marker, but the data folder
            // belongs to another account, so the one starting may not become its administrator.
            ASSERT_TRUE(platform::fs::removeTree(data + "Users"));
            ASSERT_EQ(::chown(data.c_str(), kOtherAccount, static_cast<gid_t>(-1)), 0);
        },
        ErrorKeys::kAdministratorStartsFirst, nullptr, false},
};

// googletest finds this by argument-dependent lookup, so it must stay in the namespace of the
// struct. Without it a failure would print the parameter as raw bytes.
void PrintTo(const NoFirstStartCase& c, std::ostream* os)
{
    *os << c.what;
}

// Takes the folder and helpers from Startup and adds GetParam for the cases.
class NoFirstStart : public Startup, public ::testing::WithParamInterface<NoFirstStartCase> { };

// What stands of the users: "Users" with everything in it, the marker and the site options.
std::vector<std::string> usersListing(const std::string& data)
{
    std::vector<std::string> names;
    // "Users.old" is listed too, for the case that renames the folder. Full paths are kept, so
    // moving it back would show as a change. A folder that is not there is skipped, because the
    // iterator would throw on it.
    for (const char* top : {"Users", "Users.old"})
        if (platform::fs::isDirectory(data + top))
            for (const auto& entry : std::filesystem::recursive_directory_iterator(data + top))
                names.push_back(entry.path().string());
    // The iterator promises no order, so the paths are sorted to make two listings comparable. The
    // two state lines come after the sort and stay last, for example "globalConfig absent".
    std::sort(names.begin(), names.end());
    for (const char* file : {AdministratorPresence::kMarkerName, "globalConfig"})
        names.push_back(std::string(file) + (platform::fs::exists(data + file) ? " there" : " absent"));
    return names;
}

} // namespace

// Arranges one case, lists the users, runs a whole start and quit, and lists them again. The two
// listings must match, with a single critical alert to explain the refusal.
TEST_P(NoFirstStart, MakesNothingSaysWhyOnceAndQuits)
{
    const NoFirstStartCase& c = GetParam();
    // Comes before the arrangement, since chown to another owner fails without root. A skipped
    // case is reported as such and not as passed.
    if (c.needsRoot && ::geteuid() != 0)
        GTEST_SKIP() << "changing owners needs root";
    acceptAgreement();
    ASSERT_NO_FATAL_FAILURE(c.arrange(mData.dataFolder()));
    const std::vector<std::string> before = usersListing(mData.dataFolder());

    LumControl control(kLogonEdition);
    bool logonShown = false;
    whileLogonRuns(control, [&logonShown](LoginPanel& panel) {
        logonShown = true;
        QTest::mouseClick(panel.quitButton(), Qt::LeftButton);
    });
    lumtest::passHomeScreens(control);
    // Checked with EXPECT so the test goes on when stage one is refused: launching after that must
    // still ask to quit and must not add a second alert.
    EXPECT_EQ(control.awakeFromNib(), c.stageOnePasses);
    control.applicationDidFinishLaunching();

    EXPECT_TRUE(control.quitRequested());
    EXPECT_FALSE(logonShown) << "nobody may become the administrator";
    ASSERT_EQ(mAlerts.shown().size(), 1u);
    const std::string text = LumAlert::errorText(c.key);
    // AdminRemoved expects the text filled in with "Users/Admin"; a case whose entry is null, such
    // as AdminMadeByAnotherAccount, expects the text as it stands.
    EXPECT_EQ(mAlerts.shown()[0].text,
        c.missingEntry ? formatWithStrings(text, {c.missingEntry, c.missingEntry, c.missingEntry}) : text);
    EXPECT_EQ(mAlerts.shown()[0].style, platform::AlertStyle::Critical);
    control.applicationWillTerminate();
    // Compared after quitting, so whatever the shutdown might write or delete counts as well.
    EXPECT_EQ(usersListing(mData.dataFolder()), before) << "no user, marker or site option made or taken away";
}

INSTANTIATE_TEST_SUITE_P(EveryWay, NoFirstStart, ::testing::ValuesIn(kNoFirstStartCases),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(Startup, AnOlderDataFolderLearnsItHasItsAdministrator)
{
    acceptAgreement();
    ASSERT_TRUE(LumAdmin::instance().setTheUser("Admin"));
    ASSERT_TRUE(LumAdmin::savePassword(kSecret, "Admin"));
    LumAdmin::instance().logoff();
    LumAdmin::instance().setCurrentUserName({});
    // Makes sure the arrangement really is a folder without the marker; otherwise finding it later
    // would prove nothing.
    ASSERT_FALSE(exists(AdministratorPresence::kMarkerName));

    LumControl control(kLogonEdition);
    ASSERT_TRUE(control.awakeFromNib());
    // Nobody logs on here. Reaching the dialog and quitting must be enough for the marker to be
    // written.
    whileLogonRuns(control, [](LoginPanel& panel) { QTest::mouseClick(panel.quitButton(), Qt::LeftButton); });
    control.applicationDidFinishLaunching();
    EXPECT_TRUE(mAlerts.shown().empty()) << mAlerts.shown().front().text;
    EXPECT_TRUE(exists(AdministratorPresence::kMarkerName));
    control.applicationWillTerminate();

    // From now on, taking "Admin" away is told, never a first start.
    ASSERT_TRUE(platform::fs::removeTree(mData.dataFolder() + "Users/Admin"));
    // The first controller is still alive until the test ends, so it has to stop listening before
    // the second one starts.
    platform::NotificationCenter::instance().removeObserver(&control);
    LumControl next(kLogonEdition);
    // Passes because "Users" is still there; the refusal follows at launch. The first start raised
    // no alert, so the single one counted below belongs to this start.
    ASSERT_TRUE(next.awakeFromNib());
    next.applicationDidFinishLaunching();
    EXPECT_TRUE(next.quitRequested());
    ASSERT_EQ(mAlerts.shown().size(), 1u);
    EXPECT_NE(mAlerts.shown()[0].text.find("Users/Admin"), std::string::npos);
    EXPECT_FALSE(exists("Users/Admin"));
    next.applicationWillTerminate();
}
