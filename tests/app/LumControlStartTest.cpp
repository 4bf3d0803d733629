/*
 * Runs a real LumControl on a temporary data folder and checks what start-up does to the disk, the
 * menus and the task notifications. Most tests build a controller after the fixture has prepared
 * the folder, call awakeFromNib, and then read the results from the file system, the menu bar or
 * the recorded alerts. When awakeFromNib fails it returns false and leaves one alert behind. Task
 * codes travel as posted notifications to handlers registered with TaskDispatch, so awakeFromNib
 * has to come before any post. The paste and About tests need only a constructed controller and
 * skip that step.
 */
#include "app/LumControl.h"
#include "app/MenuLayout.h"
#include "core/control/Edition.h"
#include "core/control/TaskDispatch.h"
#include "core/messages/ErrorKeys.h"
#include "core/messages/NotificationNames.h"
#include "core/ui/logon/LumAbout.h"
#include "core/users/LumAdmin.h"
#include "platform/events/NotificationCenter.h"
#include "platform/files/FileSystem.h"
#include "platform/text/StringTables.h"
#include "reading/ui/frame/LumWindow.h"
#include "support/RecordingAlertPresenter.h"
#include "support/TempDir.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

class LumControlStart : public ::testing::Test {
protected:
    void SetUp() override { mData.seams().useSourceStringTables(); }

    lumtest::TempDataFolder mData;
    // Bound to the recorder inside mData, so mData must stay declared above it: members are
    // initialised in declaration order.
    platform::RecordingAlertPresenter& mAlerts = mData.seams().alerts();
};

// Collapses repeated tags into one entry. A tag therefore counts as gone only when no item on the
// bar carries it any more.
std::set<int> tagsOf(QMenuBar* bar)
{
    auto v = MenuLayout::allTags(bar);
    return {v.begin(), v.end()};
}

} // namespace

TEST_F(LumControlStart, StageOnePreparesAFreshDataFolder)
{
    LumControl control;
    ASSERT_TRUE(control.awakeFromNib());
    EXPECT_TRUE(platform::fs::isDirectory(mData.dataFolder() + "Users"));
    // No test.txt may be left in the data folder once the stage is over.
    EXPECT_FALSE(platform::fs::exists(mData.dataFolder() + "test.txt"));
    for (const char* folder : {"eBooks", "ImportExport", "DrillText", "Drills3", "Courses"})
        EXPECT_TRUE(platform::fs::isDirectory(mData.dataFolder() + folder)) << folder;
    EXPECT_EQ(control.window()->minimumSize(), QSize(640, 460));
    EXPECT_TRUE(mAlerts.shown().empty());
    // Exactly one observer: with two, a single posted menu task would be handled twice.
    EXPECT_EQ(
        platform::NotificationCenter::instance().observerCount(NotificationNames::kPerformMenuTaskNotification), 1u);
}

TEST_F(LumControlStart, StartingRemovesTheLeftoversOfAnInterruptedSaveAndNothingElse)
{
    const auto& root = mData.root();
    // Both names have a leading dot, sixteen hex digits and the .tmp ending. One lies in the data
    // folder itself and one in a user's folder, so the clean-up has to reach below the top level.
    const std::string stale[] = {
        root.write("Lumivarro/.classes.0123456789abcdef.tmp", "<plist"),
        root.write("Lumivarro/Users/Ada/.PSWD.00000000deadbeef.tmp", "$argon2id$v=19$"),
    };
    // Near misses that must survive: the finished .PSWD has the dot but no suffix, and notes.tmp
    // has the suffix but neither the dot nor the hex part. Deleting by the .tmp ending alone would
    // lose the user's file.
    const std::string kept[] = {
        root.write("Lumivarro/Users/Ada/prefs", "<plist/>"),
        root.write("Lumivarro/Users/Ada/.PSWD", "$argon2id$"),
        root.write("Lumivarro/Users/Ada/notes.tmp", "the user's own"),
    };
    LumControl control;
    ASSERT_TRUE(control.awakeFromNib());
    for (const std::string& path : stale)
        EXPECT_FALSE(platform::fs::exists(path)) << path;
    for (const std::string& path : kept)
        EXPECT_TRUE(platform::fs::exists(path)) << path;
}

TEST_F(LumControlStart, UnwritableDataFolderIsReportedAndQuits)
{
    // A data folder that cannot take the probe file (gone, or read-only for this user).
    mData.seams().setBundlePath(mData.root().file("gone/Lumivarro/Lumivarro.app"));
    LumControl control;
    EXPECT_FALSE(control.awakeFromNib());
    // Put back before the first ASSERT, which would leave the test at once on failure and skip the
    // restoring.
    mData.seams().setBundlePath(mData.bundle());
    ASSERT_EQ(mAlerts.shown().size(), 1u);
    EXPECT_NE(mAlerts.shown()[0].text.find("read-only"), std::string::npos);
    EXPECT_TRUE(control.quitRequested());
}

TEST_F(LumControlStart, MissingUsersFolderThatCannotBeMadeQuits)
{
    // A file in the way of the "Users" folder makes it impossible to create.
    mData.root().write("Lumivarro/Users", "not a folder");
    LumControl control;
    EXPECT_FALSE(control.awakeFromNib());
    // Checked with ASSERT because the next lines index the first alert, which an empty list does
    // not have.
    ASSERT_EQ(mAlerts.shown().size(), 1u);
    EXPECT_EQ(mAlerts.shown()[0].text,
        platform::StringTables::instance().text(ErrorKeys::kTable, ErrorKeys::kUserDirectoryCreateErr));
    EXPECT_EQ(mAlerts.shown()[0].style, platform::AlertStyle::Critical);
}

TEST_F(LumControlStart, MenusArePrunedByEdition)
{
    LumControl control; // stage 1 prunes its own menu for the build's edition
    ASSERT_TRUE(control.awakeFromNib());
    QMenuBar full;
    MenuLayout::build(&full);
    const std::set<int> all = tagsOf(&full);
    // A tag missing from the full bar could never turn up as removed, so the comparisons below
    // would mislead. These four are checked first.
    ASSERT_TRUE(all.count(614) && all.count(310) && all.count(631) && all.count(690));

    // Builds a fresh full bar, prunes it, and returns the tags in the full set that are no longer
    // left. For edition 3 that gives 310, 311 and 614. std::set keeps its elements sorted, which
    // set_difference requires of both inputs.
    auto removedFor = [&](int edition) {
        QMenuBar bar;
        MenuLayout::build(&bar);
        LumControl::pruneMenus(&bar, edition);
        std::set<int> left = tagsOf(&bar);
        std::set<int> removed;
        std::set_difference(all.begin(), all.end(), left.begin(), left.end(), std::inserter(removed, removed.begin()));
        return removed;
    };
    EXPECT_EQ(removedFor(4), (std::set<int> {310, 311}));
    EXPECT_EQ(removedFor(3), (std::set<int> {310, 311, 614}));
    EXPECT_EQ(removedFor(2), (std::set<int> {310, 311, 614}));
    EXPECT_EQ(removedFor(1),
        (std::set<int> {108, 109, 310, 311, 611, 612, 613, 614, 615, 616, 619, 621, 623, 624, 625, 626, 627, 629, 631,
            633, 635, 641, 643, 645, 651, 653, 655, 661, 663, 665, 671, 675, 690, 701, 702, 703, 704}));
    // Stage 1 prunes the controller's own menu for its edition. Tags of the preset submenus
    // repeat (10, 20, ...) but are never pruned.
    auto prunedFor = [](int edition) {
        QMenuBar bar;
        MenuLayout::build(&bar);
        LumControl::pruneMenus(&bar, edition);
        return tagsOf(&bar);
    };
    EXPECT_EQ(tagsOf(control.menu()), prunedFor(LUM_EDITION));
    // An edition given to the constructor takes the place of the build's own, so one build can
    // check all four menus.
    for (int edition = 1; edition <= 4; ++edition) {
        LumControl other(edition);
        ASSERT_TRUE(other.awakeFromNib());
        EXPECT_EQ(tagsOf(other.menu()), prunedFor(edition)) << "edition " << edition;
    }
}

TEST_F(LumControlStart, TaskCodesReachRegisteredHandlers)
{
    LumControl control;
    ASSERT_TRUE(control.awakeFromNib());
    ASSERT_TRUE(LumAdmin::instance().setTheUser("Admin")); // administrator tasks are the administrator's
    int ran = 0;
    // Each handler writes its own code into ran, so a post that reached the wrong handler would
    // show. They refer to a local variable and must not be called after this test ends.
    TaskDispatch::instance().registerHandler(TaskDispatch::Kind::Menu, 104, [&] { ran = 104; });
    TaskDispatch::instance().registerHandler(TaskDispatch::Kind::Admin, 1033, [&] { ran = 1033; });
    auto& center = platform::NotificationCenter::instance();
    center.post(NotificationNames::kPerformMenuTaskNotification, platform::NotificationObject::integer(104));
    EXPECT_EQ(ran, 104);
    center.post(NotificationNames::kPerformAdminTaskNotification, platform::NotificationObject::integer(1033));
    EXPECT_EQ(ran, 1033);
    // Cleared so that the 1033 left from above cannot hide a handler run by the next two codes,
    // for which this test registered none.
    ran = 0;
    center.post(NotificationNames::kPerformMenuTaskNotification, platform::NotificationObject::integer(999));
    center.post(NotificationNames::kPerformAdminTaskNotification, platform::NotificationObject::integer(5));
    EXPECT_EQ(ran, 0);

    // Anybody else is told the task is the administrator's, and nothing runs (the
    // single-user edition has no one else). The seams forget the user and the handlers.
    if (Edition::isSingleUser(LUM_EDITION))
        return;
    ASSERT_TRUE(LumAdmin::instance().setTheUser("Pat"));
    // The same code ran its handler for Admin a moment ago and the handler is still registered, so
    // only the change of user can keep ran at 0.
    center.post(NotificationNames::kPerformAdminTaskNotification, platform::NotificationObject::integer(1033));
    EXPECT_EQ(ran, 0);
    ASSERT_FALSE(mAlerts.shown().empty());
    EXPECT_EQ(
        mAlerts.shown().back().text, platform::StringTables::instance().text(ErrorKeys::kTable, ErrorKeys::kAdminOnly));
}

TEST_F(LumControlStart, QuitCommandEndsTheEventLoop)
{
    LumControl control;
    ASSERT_TRUE(control.awakeFromNib());
    // The lookup takes two steps: tag 100 finds the top-level menu's action, and 120 is then
    // sought inside that menu.
    QAction* file = MenuLayout::findItem(control.menu(), 100);
    ASSERT_TRUE(file && file->menu());
    QAction* quit = MenuLayout::findItem(file->menu(), 120);
    ASSERT_NE(quit, nullptr);
    quit->trigger();
    EXPECT_TRUE(control.quitRequested());
}

TEST_F(LumControlStart, PasteIsOfferedOnlyWithTextOnTheClipboard)
{
    LumControl control;
    QAction* edit = MenuLayout::findItem(control.menu(), 200);
    QAction* paste = MenuLayout::findItem(edit->menu(), 204);
    ASSERT_NE(paste, nullptr);
    // The clipboard outlives a single test and may hold text from elsewhere, so the empty case is
    // set up explicitly.
    QGuiApplication::clipboard()->clear();
    EXPECT_FALSE(control.validateMenuItem(paste));
    QGuiApplication::clipboard()->setText(QStringLiteral("some words"));
    EXPECT_TRUE(control.validateMenuItem(paste));
    EXPECT_TRUE(control.validateMenuItem(MenuLayout::findItem(edit->menu(), 203)));
}

TEST_F(LumControlStart, TheAboutBoxOpensCentredOnTheReadingWindowAndOnlyOnce)
{
    LumControl control;
    control.window()->setGeometry(100, 90, 800, 600);
    control.window()->show();
    // The frame's size is dependable only once the window system has shown the window, and the
    // offset below is measured from the frame.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(control.window()));
    control.about();
    QWidget* about = control.aboutPanel();
    ASSERT_TRUE(about->isVisible());
    const QPoint offset = about->geometry().center() - control.window()->frameGeometry().center();
    // The horizontal and vertical distances are added, so 3 and 1 pass while 3 and 2 fail. The
    // slack absorbs rounding of the two centres.
    EXPECT_LE(offset.manhattanLength(), 4);

    // Asked again while it is up, it stays where the user put it.
    about->move(10, 10);
    // Read back instead of assuming (10, 10), since the window system may place the box slightly
    // elsewhere.
    const QPoint moved = about->pos();
    control.about();
    EXPECT_EQ(about->pos(), moved);
}
