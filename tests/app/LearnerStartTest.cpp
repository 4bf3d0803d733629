// A learner's start on a lab's data folder, run for real as another account of the computer
// in a child process: the administrator's account owns everything outside "Users", and the
// learner's account may only add its own user folder there.
#include "app/LumControl.h"
#include "core/control/Edition.h"
#include "core/control/StartupRules.h"
#include "core/settings/GlobalOptions.h"
#include "core/ui/logon/LicenseAgreementPanel.h"
#include "core/ui/logon/LoginPanel.h"
#include "core/users/LumAdmin.h"
#include "course/ui/home/HomeSteps.h"
#include "lab/LabAccounts.h"
#include "platform/events/NotificationCenter.h"
#include "platform/files/FileSystem.h"
#include "platform/text/PropertyList.h"
#include "reading/ui/frame/LumWindow.h"
#include "support/GuiSteps.h"
#include "support/RecordingAlertPresenter.h"
#include "support/TempDir.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <grp.h>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using lumtest::whenShown;

namespace {

constexpr int kLogonEdition = Edition::hasLogon(LUM_EDITION) ? LUM_EDITION : 3;
// Debian's "nobody" and "nogroup" stand for the learner's account and the lab's group.
constexpr uid_t kLearner = 65534;
constexpr gid_t kLabGroup = 65534;
constexpr char kLearnerName[] = "Zoë";

void type(QLineEdit* field, const char* text)
{
    field->setFocus();
    field->setText(QString::fromUtf8(text));
}

// What stands in the data folder: every entry with its kind, bits, size and modification time
// (a folder's own time left out: a probe made and removed there touches only that).
std::map<std::string, std::string> snapshot(const std::string& folder, const std::string& except)
{
    std::map<std::string, std::string> entries;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        const std::string path = entry.path().string();
        if (path.rfind(except, 0) == 0)
            continue;
        struct stat st { };
        ::lstat(path.c_str(), &st);
        std::ostringstream what;
        what << std::oct << st.st_mode << std::dec << " " << st.st_uid << " " << st.st_gid;
        if (!S_ISDIR(st.st_mode))
            what << " " << st.st_size << " " << st.st_mtim.tv_sec << "." << st.st_mtim.tv_nsec;
        entries[path] = what.str();
    }
    return entries;
}

class LearnerStart : public ::testing::TestWithParam<bool> {
protected:
    // The learner's account must reach the data folder: the runner's scratch folder is private.
    static void SetUpTestSuite() { sTmp.emplace(); }
    static void TearDownTestSuite() { sTmp.reset(); }
    static inline std::optional<lumtest::TmpReachableByEveryAccount> sTmp;

    void SetUp() override
    {
        mData.emplace();
        mData->seams().useSourceStringTables();
        for (const char* folder : {"Tests", "CustomOptions3", "Library", "eBooks"})
            mData->root().mkdir(std::string("Lumivarro/") + folder);
        for (int i = 0; i < 30; ++i) {
            const std::string name = "Lumivarro/Tests/# 1 - General/Story " + std::to_string(i);
            mData->root().write(name + ".sty", "s");
            mData->root().write(name + ".tst", "q");
        }
        for (int i = 0; i < 101; ++i)
            mData->root().write("Lumivarro/eBooks/Book " + std::to_string(i) + ".txt", "b");
        mData->root().write("Lumivarro/Lumivarro.app/Contents/Resources/example.txt", "An example text.\n");
        for (int game = 1; game <= 5; ++game) {
            const std::string package = "Game" + std::to_string(game) + ".pkt";
            platform::fs::copyFileData(LUM_PACKAGE_DIR "/" + package, mData->resources() + package);
        }
        platform::fs::copyFileData(LUM_PACKAGE_DIR "/Courses.pkt", mData->resources() + "Courses.pkt");
        GlobalOptions::instance().loadOptionsPlist();
    }
    void TearDown() override { mData.reset(); }

    std::string data() const { return mData->dataFolder(); }
    // A home of the learner's own for the session; empty when it could not be made so.
    std::string learnersHome() const
    {
        const std::string home = mData->root().mkdir("learner-home");
        const bool own = ::chown(home.c_str(), kLearner, kLabGroup) == 0 && ::chmod(home.c_str(), 0700) == 0;
        return own ? home : std::string();
    }

    // The administrator's first start: the agreement, the built-in content, the administrator.
    void administratorsFirstStart()
    {
        LumControl control(kLogonEdition);
        ASSERT_TRUE(control.awakeFromNib());
        whenShown(control.licenseAgreementPanel(),
            [&control] { QTest::mouseClick(control.licenseAgreementPanel()->acceptButton(), Qt::LeftButton); });
        LoginPanel* panel = control.loginPanel();
        whenShown(panel, [panel] {
            type(panel->passwordText(), "staff-room");
            type(panel->passwordAgainEdit(), "staff-room");
            QTest::mouseClick(panel->startButton(), Qt::LeftButton);
        });
        lumtest::passHomeScreens(control);
        control.applicationDidFinishLaunching();
        ASSERT_FALSE(control.quitRequested());
        control.applicationWillTerminate();
        platform::NotificationCenter::instance().removeObserver(&control);
        LumAdmin::instance().setCurrentUserName({});
        ASSERT_TRUE(mData->seams().alerts().shown().empty()) << mData->seams().alerts().shown().front().text;
    }

    // The lab as its set-up leaves it: the lab's group on everything; "Users" open to the group
    // (sticky); everything else, the administrator's folder included, closed to it, or (an
    // older lab) open to the group everywhere.
    void shareWithTheLab(bool openEverywhere) const
    {
        ::chmod(mData->root().path().c_str(), 0755);
        const std::string users = data() + "Users";
        std::string folder = data();
        folder.pop_back();
        std::vector<std::string> paths {folder};
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
            paths.push_back(entry.path().string());
        for (const std::string& path : paths) {
            struct stat st { };
            ASSERT_EQ(::lstat(path.c_str(), &st), 0);
            ASSERT_EQ(::lchown(path.c_str(), 0, kLabGroup), 0) << path;
            const bool dir = S_ISDIR(st.st_mode);
            mode_t mode = dir ? 02755 : 0644;
            if (openEverywhere)
                mode = dir ? 02775 : 0664;
            if (path == users)
                mode = 03775;
            else if (path.rfind(users + "/Admin", 0) == 0)
                mode = dir ? 02700 : 0600;
            ASSERT_EQ(::chmod(path.c_str(), mode), 0) << path;
        }
    }

    std::optional<lumtest::TempDataFolder> mData;
};

// Runs the learner's whole start and session in a process of its own as the learner's account
// (a process that already runs the toolkit cannot safely go on in a fork): the session program
// adds the learner at the logon dialog, leaves the window at 60, 70, 660 x 500 and quits. What
// it printed goes to the report; answers its exit status, or -1.
int runSessionAsLearner(const std::string& data, const std::string& home, const std::string& report)
{
    std::vector<std::string> args {LUM_LAB_SESSION, data, "start", kLearnerName, "tulip-47", "60", "70", "660", "500"};
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
        const int out = ::open(report.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (out < 0 || ::fchown(out, kLearner, kLabGroup) != 0 || ::dup2(out, STDOUT_FILENO) < 0)
            ::_exit(126);
        ::setenv("HOME", home.c_str(), 1);
        ::setenv("XDG_RUNTIME_DIR", home.c_str(), 1);
        ::setenv("TMPDIR", home.c_str(), 1);
        if (::setgroups(1, &kLabGroup) == 0 && ::setgid(kLabGroup) == 0 && ::setuid(kLearner) == 0)
            ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    int status = 0;
    if (pid <= 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

} // namespace

TEST_P(LearnerStart, WritesOnlyInTheLearnersOwnFolderAndSaysNothing)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "running as the learner's account needs root";
    ASSERT_NO_FATAL_FAILURE(administratorsFirstStart());
    // An older version kept the window's frame for the whole installation.
    platform::PlistValue::Dict frames;
    frames["WindowFrame"] = platform::PlistValue("30 40 640 480");
    ASSERT_EQ(platform::writePropertyList(data() + "windowFrames", platform::PlistValue(frames)), 0);
    ASSERT_NO_FATAL_FAILURE(shareWithTheLab(GetParam()));
    const std::string own = data() + "Users/" + kLearnerName;
    const auto before = snapshot(data(), own);

    const std::string home = learnersHome();
    ASSERT_FALSE(home.empty());
    const std::string report = home + "/report";
    const int status = runSessionAsLearner(data(), home, report);
    const std::string found = lumtest::readAll(report);
    EXPECT_EQ(status, 0) << found;
    EXPECT_NE(found.find("restored 30 40 640 480"), std::string::npos) << "the older frame is read: " << found;

    EXPECT_EQ(snapshot(data(), own), before) << "nothing outside the learner's folder changed";
    struct stat st { };
    ASSERT_EQ(::stat(own.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, kLearner);
    const auto saved = platform::readPropertyList(own + "/windowFrames");
    ASSERT_TRUE(saved.ok() && saved.value.isDict());
    EXPECT_EQ(saved.value.dict().at("WindowFrame"), platform::PlistValue("60 70 660 500"));
    EXPECT_FALSE(platform::fs::exists(own + "/LockFile"));
}

class LearnerStartRepairs : public LearnerStart { };

INSTANTIATE_TEST_SUITE_P(Lab, LearnerStart, ::testing::Values(false, true),
    [](const auto& info) { return std::string(info.param ? "OpenToTheGroupEverywhere" : "ClosedOutsideUsers"); });

// Built-in content that needs repair is the administrator's start's to repair: a learner's
// start leaves it, and the data folder, as they are, and tells the learner nothing.
TEST_F(LearnerStartRepairs, ContentNeedingRepairIsLeftToTheAdministratorsStart)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "running as the learner's account needs root";
    platform::fs::copyFileData(LUM_PACKAGE_DIR "/eBooks.pkt", mData->resources() + "eBooks.pkt");
    ASSERT_NO_FATAL_FAILURE(administratorsFirstStart());
    // A course file and a game text gone, the e-books below their number, a voice set still
    // hidden, a save cut short in the data folder.
    std::string course;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(data() + "Courses"))
        if (entry.is_regular_file())
            course = entry.path().string();
    ASSERT_FALSE(course.empty());
    ASSERT_TRUE(platform::fs::removeFile(course));
    std::string gameText;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(data() + "Library"))
        if (entry.is_regular_file())
            gameText = entry.path().string();
    ASSERT_FALSE(gameText.empty());
    ASSERT_TRUE(platform::fs::removeFile(gameText));
    for (int i = 0; i < 101; ++i)
        platform::fs::removeFile(data() + "eBooks/Book " + std::to_string(i) + ".txt");
    mData->root().write("Lumivarro/CustomOptions3/.svo", "voices");
    mData->root().write("Lumivarro/.classes.0123456789abcdef.tmp", "<plist");
    ASSERT_NO_FATAL_FAILURE(shareWithTheLab(false));
    const std::string own = data() + "Users/" + kLearnerName;
    const auto before = snapshot(data(), own);

    const std::string home = learnersHome();
    ASSERT_FALSE(home.empty());
    const std::string report = home + "/report";
    EXPECT_EQ(runSessionAsLearner(data(), home, report), 0) << lumtest::readAll(report);
    EXPECT_EQ(snapshot(data(), own), before);
}
