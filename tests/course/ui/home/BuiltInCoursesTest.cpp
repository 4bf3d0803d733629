// The built-in courses as a user meets them: installed from the course package, offered by the
// course chooser theme by theme with their sets' display names, and shown on the course tab.
#include "core/packages/CoursePackageUnpacker.h"
#include "core/settings/CurrentPrefs.h"
#include "core/settings/GlobalOptions.h"
#include "core/settings/PrefKeys.h"
#include "core/users/LumAdmin.h"
#include "course/files/CourseFolders.h"
#include "course/ui/home/SelectCoursePanel.h"
#include "course/ui/home/WizardPanel.h"
#include "course/ui/mode/ReadingTipsPanel.h"
#include "platform/files/FileSystem.h"
#include "support/TempDir.h"

#include <QComboBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTextEdit>

#include <gtest/gtest.h>

namespace {

// Installs the courses from the package into a temporary data folder and signs in a user, so the
// panels read what the unpacker wrote and not files made for the test.
class BuiltInCourses : public ::testing::Test {
protected:
    // A failed ASSERT here keeps the test body from running, so a broken installation shows up as
    // itself and not as empty menus.
    void SetUp() override
    {
        mData.seams().useSourceStringTables();
        ASSERT_EQ(platform::fs::copyFileData(
                      std::string(LUM_PACKAGE_DIR) + "/Courses.pkt", mData.resources() + "Courses.pkt"),
            0);
        CoursePackageUnpacker courses(nullptr);
        // The order matters: the unpacking must have started before it can run to its end, and the
        // error flag tells about the whole run only after that.
        ASSERT_TRUE(courses.startUnpacking());
        courses.runToEnd();
        ASSERT_FALSE(courses.hadError());
        // The user's folder is made before the preferences are loaded for that user.
        platform::fs::createFolders(mData.dataFolder() + "Users/Ann/");
        LumAdmin::instance().setCurrentUserName("Ann");
        ASSERT_TRUE(CurrentPrefs::instance().loadPrefsFileForUser("Ann"));
        GlobalOptions::instance().loadOptionsPlist();
    }
    // The signed-in user lives in a shared instance that outlasts the fixture, so it is signed off
    // even when the setup failed.
    void TearDown() override { LumAdmin::instance().logoff(); }

    lumtest::TempDataFolder mData;
};

// Walks from theme to set to course; the menus show display names while the result carries folder
// names.
TEST_F(BuiltInCourses, TheChooserOffersEveryThemeWithBothSetsByTheirNames)
{
    SelectCoursePanel panel;
    panel.initialize();
    panel.show();
    ASSERT_EQ(panel.themeMenu()->count(), 6);
    EXPECT_EQ(panel.themeMenu()->itemText(0), QStringLiteral("General"));
    EXPECT_EQ(panel.themeMenu()->itemText(5), QStringLiteral("SAT-ACT Test Prep"));
    ASSERT_EQ(panel.setMenu()->count(), 2);
    EXPECT_EQ(panel.setMenu()->itemText(0), QStringLiteral("Double Your Reading Speed"));
    EXPECT_EQ(panel.setMenu()->itemText(1), QStringLiteral("Triple Your Reading Speed"));
    EXPECT_EQ(panel.courseMenu()->currentText(), QStringLiteral("Text Level 03"));

    panel.setMenu()->setCurrentIndex(1);
    // The menu's handler is called directly after the index is set, and the course list is then
    // read as refilled for the second set.
    panel.CourseSetMenu();
    EXPECT_EQ(panel.courseMenu()->count(), 4);
    panel.grab().save(QStringLiteral("/tmp/builtin-course-chooser.png"));
    panel.themeMenu()->setCurrentIndex(1);
    // A new theme refills the courses too: three here, against four for the same set of the first
    // theme.
    panel.CourseThemeMenu();
    EXPECT_EQ(panel.courseMenu()->count(), 3);
    EXPECT_EQ(panel.courseMenu()->itemText(0), QStringLiteral("Fast Track 1 - Wider Groups"));
    panel.okButton()->click();
    EXPECT_EQ(panel.courseThemeName(), "American History");
    // The set shown as Triple Your Reading Speed comes back as 2Triple, and the choice of the
    // second set has survived the change of theme.
    EXPECT_EQ(panel.courseSetName(), "2Triple");
}

// Opens a course through the stored preferences, as at a later start, then reads one of its tips
// files into the tips panel.
TEST_F(BuiltInCourses, TheCourseTabShowsAFastTrackCourseAndItsTips)
{
    CurrentPrefs& prefs = CurrentPrefs::instance();
    // Theme, set and course together name the last course, so the three are stored before the
    // panel starts and looks them up.
    prefs.setStringValue("Earth & Space Science", PrefKeys::kLastCourseTheme);
    prefs.setStringValue("2Triple", PrefKeys::kLastCourseSet);
    prefs.setStringValue("Fast Track 2 - Quiet Voice", PrefKeys::kLastCourse);
    WizardPanel home(3);
    home.initializeStartCourse(false);
    home.show();
    // Rows run from 0 to 17, so the two checks below cover both ends of the course; column 1 holds
    // the activity's name.
    ASSERT_EQ(home.courseTable()->rowCount(), 18);
    EXPECT_EQ(home.courseTable()->item(0, 1)->text(), QStringLiteral("The Inner Voice"));
    EXPECT_EQ(home.courseTable()->item(17, 1)->text(), QStringLiteral("Checkpoint Test"));
    home.grab().save(QStringLiteral("/tmp/builtin-course-tab.png"));
    home.hide();

    const auto tips
        = CourseFolders::readReadingTips("Earth & Space Science", "2Triple", "Tips 6 - The Inner Voice.txt");
    // Stops here if the file was not read, since the bytes would then say nothing about the panel.
    ASSERT_EQ(tips.status, CourseFolders::ReadStatus::Read);
    ReadingTipsPanel panel;
    // The file's bytes are Mac Roman text and are wrapped as such, so that characters beyond ASCII
    // are decoded by the right table.
    panel.initializeWithBuffer(platform::MacRomanText(tips.bytes));
    panel.show();
    EXPECT_TRUE(panel.textView()->toPlainText().startsWith(QStringLiteral("The Inner Voice")));
    panel.grab().save(QStringLiteral("/tmp/builtin-reading-tips.png"));
}

} // namespace
