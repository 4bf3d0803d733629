// What a user stored holds from the logon on: the speech switch on the control bar and the
// start-up screen's box, through the real logon dialog, the controller and a second user.
#include "app/LumControl.h"
#include "app/MenuLayout.h"
#include "core/control/Edition.h"
#include "core/control/StartupRules.h"
#include "core/settings/CurrentOptions.h"
#include "core/settings/CurrentPrefs.h"
#include "core/settings/GlobalOptions.h"
#include "core/settings/PrefKeys.h"
#include "core/ui/logon/LoginPanel.h"
#include "core/users/LumAdmin.h"
#include "course/home/StartupPresenter.h"
#include "course/ui/home/HomeSteps.h"
#include "course/ui/home/StartupPanel.h"
#include "course/ui/home/StartupView.h"
#include "platform/files/FileSystem.h"
#include "reading/bars/ControlViewPresenter.h"
#include "reading/ui/bars/BarPictures.h"
#include "reading/ui/bars/ControlView.h"
#include "reading/ui/frame/LumWindow.h"
#include "support/GuiSteps.h"
#include "support/RecordingAlertPresenter.h"
#include "support/TempDir.h"

#include <QAction>
#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using lumtest::whenShown;

namespace {

constexpr char kSecret[] = "tulip-47";
constexpr char kReader[] = "Zoë Brontë"; // the second user
constexpr int kLogonEdition = Edition::hasLogon(LUM_EDITION) ? LUM_EDITION : 3;

class LogonSettings : public ::testing::Test {
protected:
    void SetUp() override
    {
        mData.seams().useSourceStringTables();
        for (const char* folder : {"Tests", "CustomOptions3", "Library", "eBooks", "Users"})
            mData.root().mkdir(std::string("Lumivarro/") + folder);
        // Enough built-in content already there: start-up unpacks nothing.
        for (int i = 0; i < 30; ++i) {
            const std::string name = "Lumivarro/Tests/# 1 - General/Story " + std::to_string(i);
            mData.root().write(name + ".sty", "s");
            mData.root().write(name + ".tst", "q");
        }
        for (int i = 0; i < 101; ++i)
            mData.root().write("Lumivarro/eBooks/Book " + std::to_string(i) + ".txt", "b");
        mData.root().write("Lumivarro/Lumivarro.app/Contents/Resources/example.txt", "An example text.\n");
        for (int game = 1; game <= 5; ++game) {
            const std::string package = "Game" + std::to_string(game) + ".pkt";
            platform::fs::copyFileData(LUM_PACKAGE_DIR "/" + package, mData.resources() + package);
        }
        platform::fs::copyFileData(LUM_PACKAGE_DIR "/Courses.pkt", mData.resources() + "Courses.pkt");
        platform::fs::createFile(mData.resources() + kLicenseMarker);
        GlobalOptions::instance().loadOptionsPlist();
        for (const char* user : {"Admin", kReader}) {
            ASSERT_TRUE(LumAdmin::instance().setTheUser(user));
            ASSERT_TRUE(LumAdmin::savePassword(kSecret, user));
            LumAdmin::instance().logoff();
        }
        LumAdmin::instance().setCurrentUserName({});
    }

    // The user's stored files, written as the program writes them, without a logon.
    static void storeFor(const std::string& user, bool speakingOn, std::int32_t speechSpeed)
    {
        ASSERT_TRUE(CurrentPrefs::instance().loadPrefsFileForUser(user));
        CurrentPrefs::instance().setBOOLValue(speakingOn, PrefKeys::kSpeakingOn);
        ASSERT_TRUE(CurrentPrefs::instance().savePrefsFile());
        ASSERT_TRUE(LumAdmin::instance().setTheUser(user));
        ASSERT_TRUE(CurrentOptions::instance().loadOptionsFile());
        OptRec rec {};
        CurrentOptions::instance().getOptions(rec);
        rec.speechSpeed = speechSpeed;
        CurrentOptions::instance().setOptions(rec);
        LumAdmin::instance().logoff();
        LumAdmin::instance().setCurrentUserName({});
    }

    // The next showing of the logon dialog logs the user on.
    static void logOnNext(LumControl& control, const std::string& user)
    {
        LoginPanel* panel = control.loginPanel();
        whenShown(panel, [panel, user] {
            panel->userNameText()->setText(QString::fromStdString(user));
            panel->passwordText()->setText(QString::fromUtf8(kSecret));
            QTest::mouseClick(panel->startButton(), Qt::LeftButton);
        });
        lumtest::passHomeScreens(control);
    }
    // File > Log On As, then the user.
    static void logOnAs(LumControl& control, const std::string& user)
    {
        logOnNext(control, user);
        QAction* item = MenuLayout::findItem(control.menu(), {100}, 109);
        ASSERT_TRUE(item);
        item->trigger();
        ASSERT_EQ(LumAdmin::instance().userName(), user);
    }

    lumtest::TempDataFolder mData;
};

// Calls back as the watched widget is shown, before any step polling for it runs.
class ShowWatch final : public QObject {
public:
    explicit ShowWatch(std::function<void()> onShow)
        : mOnShow(std::move(onShow))
    {
    }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            mOnShow();
        return false;
    }

private:
    std::function<void()> mOnShow;
};

struct BarShows {
    std::string picture;
    std::string target;
    std::string low;
    std::string high;
};

BarShows barOf(LumControl& control)
{
    ControlView* bar = control.window()->controlView();
    return {bar->presenter().targetSpeedImage(), bar->targetSpeedRo()->text().toStdString(),
        bar->speedLowLimitText()->text().toStdString(), bar->speedHighLimitText()->text().toStdString()};
}

bool showsPicture(LumControl& control, const char* picture)
{
    auto* image = control.window()->controlView()->findChild<QLabel*>(QStringLiteral("mTargetSpeedImage"));
    return image && image->pixmap().toImage() == BarPictures::picture(picture).toImage();
}

TEST_F(LogonSettings, TheControlBarShowsTheStoredSpeechSwitchFromTheLogonOn)
{
    storeFor(kReader, true, 7);
    storeFor("Admin", false, 11);
    // Before the first logon the preferences are those of nobody: speech off.
    ASSERT_TRUE(CurrentPrefs::instance().loadPrefsFileForUser("Admin"));

    LumControl control(kLogonEdition);
    ASSERT_TRUE(control.awakeFromNib());
    logOnNext(control, kReader);
    control.applicationDidFinishLaunching();
    ASSERT_EQ(LumAdmin::instance().userName(), kReader);
    QAction* speechOn = MenuLayout::findItem(control.menu(), {300}, 312);
    QAction* speechOff = MenuLayout::findItem(control.menu(), {300}, 313);
    ASSERT_TRUE(speechOn && speechOff);

    BarShows shown = barOf(control);
    EXPECT_EQ(shown.picture, "speech_speed.png");
    EXPECT_TRUE(showsPicture(control, "speech_speed.png"));
    EXPECT_EQ(shown.target, "7");
    EXPECT_EQ(shown.low, "1");
    EXPECT_EQ(shown.high, "20");
    EXPECT_EQ(control.window()->controlView()->presenter().speedBarIndex(), 6);
    EXPECT_TRUE(speechOn->isChecked());
    EXPECT_FALSE(speechOff->isChecked());

    // The next user, speech off, reads in words per minute at that user's own speed and limits.
    logOnAs(control, "Admin");
    OptRec rec {};
    CurrentOptions::instance().getOptions(rec);
    ASSERT_EQ(rec.unit, 0);
    shown = barOf(control);
    EXPECT_EQ(shown.picture, "targetwpm.png");
    EXPECT_TRUE(showsPicture(control, "targetwpm.png"));
    EXPECT_EQ(shown.target, std::to_string(rec.speed));
    EXPECT_EQ(shown.low, std::to_string(rec.lowSpeed));
    EXPECT_EQ(shown.high, std::to_string(rec.highSpeed));
    EXPECT_FALSE(speechOn->isChecked());
    EXPECT_TRUE(speechOff->isChecked());

    // And back: the speech user's switch holds again, though the marks were elsewhere.
    logOnAs(control, kReader);
    shown = barOf(control);
    EXPECT_EQ(shown.picture, "speech_speed.png");
    EXPECT_EQ(shown.target, "7");
    EXPECT_EQ(shown.high, "20");
    EXPECT_TRUE(speechOn->isChecked());
    control.applicationWillTerminate();
}

TEST_F(LogonSettings, TheStartupBoxTickedBringsTheScreenAndUntickedKeepsItAway)
{
    LumControl control(kLogonEdition);
    ASSERT_TRUE(control.awakeFromNib());
    StartupPanel* startup = control.startupPanel();

    // Every showing of the screen: what its box said, then the box left as the row wants. Both
    // happen as the screen is shown, before the greeting steps choose Reading Mode on it.
    struct Showing {
        std::string label;
        bool ticked;
    };
    std::vector<Showing> showings;
    bool leaveTicked = true;
    ShowWatch watch([&] {
        QCheckBox* box = startup->showAtStartupCheck();
        showings.push_back({box->text().toStdString(), box->isChecked()});
        if (box->isChecked() != leaveTicked)
            box->click();
    });
    startup->installEventFilter(&watch);

    struct Row {
        const char* user;
        bool leaveTicked; // what the user leaves the box at, when the screen comes
        bool screenComes;
        bool storedDoNotShow; // "ShowStartupScreen" afterwards
    };
    const Row rows[] = {
        {kReader, false, true, true}, // a new user sees it, ticked, and unticks it
        {kReader, true, false, true}, // ... and it no longer comes
        {"Admin", true, true, false}, // the other user still sees it, ticked, and leaves it so
        {"Admin", true, true, false}, // ... and it comes again
    };
    bool first = true;
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.user) + (row.screenComes ? ", screen comes" : ", screen stays away"));
        const std::size_t before = showings.size();
        leaveTicked = row.leaveTicked;
        if (first) {
            logOnNext(control, row.user);
            control.applicationDidFinishLaunching();
            first = false;
        } else {
            logOnAs(control, row.user);
        }
        ASSERT_EQ(LumAdmin::instance().userName(), row.user);
        ASSERT_EQ(showings.size(), before + (row.screenComes ? 1 : 0));
        if (row.screenComes) {
            EXPECT_EQ(showings.back().label, "Show this screen at start-up");
            EXPECT_TRUE(showings.back().ticked); // it came, so the box says it comes
        }
        // The stored flag keeps its meaning: on means the screen does not come.
        EXPECT_EQ(CurrentPrefs::instance().boolValue(PrefKeys::kShowStartupScreen), row.storedDoNotShow);
    }
    startup->removeEventFilter(&watch);
    control.applicationWillTerminate();
}

} // namespace
