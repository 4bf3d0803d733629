// The home window, its dialogs, the start-up screen and the tip of the day, driven as a user
// would; each is also photographed into /tmp/home-*.png.

#include "app/LumControl.h"
#include "core/messages/ErrorKeys.h"
#include "core/messages/HomeTextKeys.h"
#include "core/messages/LumAlert.h"
#include "core/messages/NotificationNames.h"
#include "core/records/MiscRec.h"
#include "core/settings/CurrentPrefs.h"
#include "core/settings/GlobalOptions.h"
#include "core/settings/PrefKeys.h"
#include "core/users/LumAdmin.h"
#include "course/home/HomeTabGate.h"
#include "course/home/StartupPresenter.h"
#include "course/home/WizardHotSpots.h"
#include "course/ui/home/SelectCoursePanel.h"
#include "course/ui/home/SetGoalPanel.h"
#include "course/ui/home/SpeedGraphPanel.h"
#include "course/ui/home/StartupPanel.h"
#include "course/ui/home/StartupView.h"
#include "course/ui/home/TipOfTheDayPanel.h"
#include "course/ui/home/WizardArt.h"
#include "course/ui/home/WizardPanel.h"
#include "course/ui/home/WizardView.h"
#include "course/ui/mode/ReadingTipsPanel.h"
#include "platform/files/FileSystem.h"
#include "platform/text/StringTables.h"
#include "reading/ui/frame/LumWindow.h"
#include "support/GuiSteps.h"
#include "support/TempDir.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

namespace {

// Renders the widget into a pixmap with grab, so nothing has to be captured from the real screen.
// The result of save is ignored: the pictures are for looking at, and a test does not depend on
// one being written.
void photograph(QWidget* widget, const char* name)
{
    widget->grab().save(QStringLiteral("/tmp/home-%1.png").arg(QString::fromLatin1(name)));
}

// The text of the label in the first column of the grid row that holds the widget.
QString labelBeside(QWidget* widget)
{
    // Without a parent there is no layout to look in. The empty string then fails the caller's
    // comparison instead of crashing the test.
    if (!widget->parentWidget())
        return {};
    // findChildren searches recursively, so a grid nested inside another layout of the parent is
    // found as well as a top-level one.
    for (const QGridLayout* layout : widget->parentWidget()->findChildren<QGridLayout*>()) {
        const int index = layout->indexOf(widget);
        // indexOf gives -1 for a grid that does not hold the widget directly, and the search moves
        // on to the next grid.
        if (index < 0)
            continue;
        // getItemPosition fills all four values. The row alone is used afterwards; the spans are
        // taken because the call demands them.
        int row = 0, column = 0, rows = 0, columns = 0;
        layout->getItemPosition(index, &row, &column, &rows, &columns);
        // The cell can be empty, or hold a spacer or a layout whose widget() is null. Both cases,
        // and a widget that is not a label, end as a null label and an empty string.
        const QLayoutItem* first = layout->itemAtPosition(row, 0);
        const auto* label = first ? qobject_cast<QLabel*>(first->widget()) : nullptr;
        return label ? label->text() : QString();
    }
    return {};
}

// Gives each test a temporary data folder with the menu pictures, the user Ann logged in and her
// preferences loaded. The settings objects are singletons shared by the whole process, so SetUp
// loads them afresh and TearDown logs the user off.
class HomeWindow : public ::testing::Test {
protected:
    // The files come first, then the user, then the settings that are read for that user. A fatal
    // failure in here makes the test framework skip the test body, but TearDown still runs.
    void SetUp() override
    {
        mData.seams().useSourceStringTables();
        // The Menu Mode pictures, as staging puts them into the resource folder.
        for (int item = 0; item < WizardHotSpots::kMenuCount; ++item)
            for (bool on : {false, true}) {
                // An item has two pictures, unlit and lit, with names of their own. Both are
                // copied under the name the program asks for.
                const std::string name = WizardHotSpots::menuImageName(item, on);
                mData.root().write("Lumivarro/Lumivarro.app/Contents/Resources/" + name,
                    lumtest::readAll(LUM_SOURCE_RESOURCES_DIR "/images/" + name));
            }
        // Ann's folder is made before she becomes the current user and before her preferences are
        // loaded.
        const std::string user = mData.dataFolder() + "Users/Ann/";
        platform::fs::createFolders(user);
        LumAdmin::instance().setCurrentUserName("Ann");
        ASSERT_TRUE(CurrentPrefs::instance().loadPrefsFileForUser("Ann"));
        GlobalOptions::instance().loadOptionsPlist();
    }
    // Runs before mData is destroyed, so the user is logged off while the temporary folder still
    // exists, and also after a failed assertion in the test body.
    void TearDown() override { LumAdmin::instance().logoff(); }
    // Writes the same fixture course under the given theme, set and name. The tests that use
    // several courses tell them apart by path, not by content.
    void putCourse(const std::string& theme, const std::string& set, const std::string& name)
    {
        mData.root().write("Lumivarro/Courses/" + theme + "/" + set + "/" + name + ".crs",
            lumtest::readAll(lumtest::fixture("course/every-activity.crs")));
    }
    // Looks the expected wording up in the string tables the program uses, so rewording a text
    // does not break the tests that compare with it.
    std::string text(const char* table, const std::string& key)
    {
        return platform::StringTables::instance().text(table, key);
    }
    CurrentPrefs& prefs() { return CurrentPrefs::instance(); }

    // Must stay declared before mAlerts: members are initialised in the order of declaration, and
    // mAlerts is a reference obtained from this object.
    lumtest::TempDataFolder mData;
    platform::RecordingAlertPresenter& mAlerts = mData.seams().alerts();
};

// Edition 3 gives this user a locked Menu Mode and a closed Admin tab, while Course Mode and
// Reading Mode stay open. The panel is built after the lock is saved, so it meets the lock from
// the start.
TEST_F(HomeWindow, EveryTabShowsItsContentAndTheGatesHoldOthersBack)
{
    putCourse("General", "1Double", "Text Level 03");
    MiscRec misc;
    // The record is read before it is changed, so saving it back alters the lock and leaves the
    // other values as they were.
    GlobalOptions::instance().getMiscValues(misc);
    misc.lockoutMenuMode = 1;
    GlobalOptions::instance().saveMiscValues(misc);

    WizardPanel panel(3);
    panel.initializeStartCourse(false);
    panel.show();
    EXPECT_EQ(panel.windowTitle(), QStringLiteral("Home Screen (User - Ann)"));
    EXPECT_EQ(panel.tabView()->selectedLabel(), QStringLiteral("Course Mode"));
    EXPECT_EQ(panel.quitButton(0)->text(), QStringLiteral("Logoff"));
    // The later steps select row 1, so the table needs more than the first activity.
    ASSERT_GT(panel.courseTable()->rowCount(), 2);
    EXPECT_EQ(panel.courseTable()->item(0, 1)->text(), QStringLiteral("Welcome"));
    EXPECT_EQ(panel.coursePercentText()->text(), QStringLiteral("0 %"));
    EXPECT_EQ(panel.wpmText()->text(), QStringLiteral("Undetermined"));
    EXPECT_TRUE(panel.messageText()->toPlainText().startsWith(QStringLiteral("ACTIVITY:\nWelcome")));
    EXPECT_TRUE(panel.beginButton()->isDefault());
    // The message follows the selected row.
    panel.courseTable()->selectRow(1);
    EXPECT_TRUE(panel.messageText()->toPlainText().contains(QStringLiteral("Your reading speed")));
    photograph(&panel, "course-mode");

    // Menu Mode is locked for this user: the click is refused with a message.
    panel.tabView()->setCurrentIndex(1);
    // A refused tab change puts the selection back, so the label is still that of the tab left.
    EXPECT_EQ(panel.tabView()->selectedLabel(), QStringLiteral("Course Mode"));
    ASSERT_EQ(mAlerts.shown().size(), 1u);
    EXPECT_EQ(mAlerts.shown().back().text, LumAlert::errorText(ErrorKeys::kAdminLockedAccess));
    // The Admin tab is refused for another reason, with another text. The alerts pile up in the
    // recorder, so the newest is taken with back().
    panel.tabView()->setCurrentIndex(3);
    EXPECT_EQ(panel.tabView()->selectedLabel(), QStringLiteral("Course Mode"));
    EXPECT_EQ(mAlerts.shown().back().text, LumAlert::errorText(ErrorKeys::kAdminOnlyAccess));

    // Reading Mode: the part under the mouse explains itself.
    panel.tabView()->setCurrentIndex(2);
    ASSERT_EQ(panel.tabView()->selectedLabel(), QStringLiteral("Reading Mode"));
    EXPECT_TRUE(panel.enterButton()->isDefault());
    // Heights are turned round here: a widget's y grows downwards, so height - 1 - 100 is the row
    // 100 pixels above the picture's bottom row.
    const int height = WizardArt::kReadingHeight;
    panel.tabView()->readingMouseMoved(QPoint(374, height - 1 - 100));
    EXPECT_EQ(panel.tabView()->expertExplainText()->text().toStdString(), text("Wizard", "exp36"));
    // Sends a mouse move to the picture widget itself, where the step before called the handler
    // directly. This also covers the way from the event to the handler.
    QTest::mouseMove(panel.tabView()->readingPicture(), QPoint(100, height - 1 - 300));
    EXPECT_EQ(panel.tabView()->expertExplainText()->text().toStdString(), text("Wizard", "exp06"));
    photograph(&panel, "reading-mode");
    // This point in the top left corner is on no explained part, so the text falls back to the
    // general exp00.
    panel.tabView()->readingMouseMoved(QPoint(2, 2));
    EXPECT_EQ(panel.tabView()->expertExplainText()->text().toStdString(), text("Wizard", "exp00"));

    // Leaving stores the label of the selected tab, which is Reading Mode although two other tabs
    // were tried before it.
    panel.QuitButton();
    EXPECT_TRUE(panel.didQuit());
    EXPECT_EQ(prefs().stringValue(PrefKeys::kTabLabel), "Reading Mode");
}

// Ties the wording on the window to the wording in the guide: renaming the bar in one place alone
// makes this test fail.
TEST_F(HomeWindow, TheDailyBarIsNamedForWhatItCountsAsTheHelpNamesIt)
{
    // The bar counts the day's activities round by round of the recommended number, so it is
    // named for that number, not for the day's progress; the help guide says the same.
    putCourse("General", "1Double", "Text Level 03");
    WizardPanel panel(3);
    panel.initializeStartCourse(false);
    const QString name = labelBeside(panel.dailyProgress());
    EXPECT_EQ(name.toStdString(), "Daily recommended activities:");
    EXPECT_EQ(labelBeside(panel.coursePercentText()).toStdString(), "Course progress:");
    const std::string guide = lumtest::readAll(LUM_SOURCE_RESOURCES_DIR "/../docs/help/guide.md");
    // chopped(1) below takes the colon off, so the name must not be empty. "Daily recommended
    // activities:" is then looked for in the guide as "**Daily recommended activities**".
    ASSERT_FALSE(name.isEmpty());
    EXPECT_NE(guide.find("**" + name.chopped(1).toStdString() + "**"), std::string::npos);
    // The former names must be gone from the guide. find respects case, hence the two spellings of
    // the first one.
    for (const char* old : {"Today's progress", "today's progress", "Daily progress:"})
        EXPECT_EQ(guide.find(old), std::string::npos) << old;
}

// Runs in edition 1, where the first button reads Quit and neither Menu Mode nor Admin is held
// back.
TEST_F(HomeWindow, MenuModeLightsTheItemUnderTheMouseAndItsButtonsPostTaskCodes)
{
    WizardPanel panel(1);
    panel.initializeStartCourse(false);
    panel.show();
    EXPECT_EQ(panel.quitButton(1)->text(), QStringLiteral("Quit"));
    panel.tabView()->setCurrentIndex(1);
    ASSERT_EQ(panel.tabView()->selectedLabel(), QStringLiteral("Menu Mode"));
    QLabel* image = panel.tabView()->menuImage(4);
    // menuMouseMoved takes points in the coordinates of the page, so the picture's centre is
    // mapped from the label to the page.
    const QPoint centre = image->mapTo(panel.tabView()->page(1), image->rect().center());
    // Samples a pixel on the top edge before the mouse arrives. The same pixel is read again when
    // lit, which is where the ring shows.
    const QColor unlitEdge = image->pixmap().toImage().pixelColor(22, 1);
    panel.tabView()->menuMouseMoved(centre);
    EXPECT_EQ(panel.tabView()->lastMenuItem(), 4);
    // The item under the pointer shows its lit picture, ringed in gold.
    const QColor litEdge = image->pixmap().toImage().pixelColor(22, 1);
    EXPECT_NE(litEdge, unlitEdge);
    EXPECT_GT(litEdge.red(), 240);
    EXPECT_GT(litEdge.green(), 180);
    EXPECT_LT(litEdge.blue(), 100);
    EXPECT_EQ(panel.tabView()->menuExplainText()->text().toStdString(), text("Display", "EliminateRereading"));
    EXPECT_EQ(panel.tabView()->soundRequests(), 1);
    panel.tabView()->menuMouseMoved(centre + QPoint(1, 0));
    EXPECT_EQ(panel.tabView()->soundRequests(), 1); // the same item: no second sound
    photograph(&panel, "menu-mode");
    // The page's corner belongs to no item: the item number becomes -1 and the general message
    // replaces the explanation.
    panel.tabView()->menuMouseMoved(QPoint(0, 0));
    EXPECT_EQ(panel.tabView()->lastMenuItem(), -1);
    EXPECT_EQ(panel.tabView()->menuExplainText()->text().toStdString(), text("Display", "GeneralMenuMessage"));

    std::vector<std::int64_t> codes;
    // The lambda holds a reference to the local codes and is registered under this, so it must be
    // removed before the test ends.
    platform::NotificationCenter::instance().addObserver(this, NotificationNames::kPerformMenuTaskNotification,
        [&codes](const platform::Notification& n) { codes.push_back(n.object.intValue()); });
    QTest::mouseClick(panel.menuButtonAt(1), Qt::LeftButton);
    QTest::mouseClick(panel.menuButtonAt(9), Qt::LeftButton);
    platform::NotificationCenter::instance().removeObserver(this);
    // The posted code is 100 plus the button's number: button 1 gives 101 and button 9 gives 109.
    EXPECT_EQ(codes, (std::vector<std::int64_t> {101, 109}));

    // Edition 1: the Admin tab is everybody's.
    panel.tabView()->setCurrentIndex(3);
    EXPECT_EQ(panel.tabView()->selectedLabel(), QStringLiteral("Admin"));
    EXPECT_EQ(panel.adminTable()->rowCount(), 35);
    // Home and End go to the first and the last task.
    panel.adminTable()->selectRow(2);
    QTest::keyClick(panel.adminTable(), Qt::Key_End);
    ASSERT_EQ(panel.adminTable()->selectedItems().size(), 1);
    // With 35 rows the last index is 34.
    EXPECT_EQ(panel.adminTable()->selectedItems().first()->row(), 34);
    EXPECT_EQ(panel.adminMessageText()->text().toStdString(), panel.presenter().adminHelpText(34));
    QTest::keyClick(panel.adminTable(), Qt::Key_Home);
    ASSERT_EQ(panel.adminTable()->selectedItems().size(), 1);
    EXPECT_EQ(panel.adminTable()->selectedItems().first()->row(), 0);
    QTest::keyClick(panel.adminTable(), Qt::Key_Down);
    EXPECT_EQ(panel.adminTable()->selectedItems().first()->row(), 1) << "the other keys move as before";
    // Selects row 2 again, because leaving the window stores the selected row and the last check
    // expects 2.
    panel.adminTable()->selectRow(2);
    photograph(&panel, "admin");
    // Going to the start-up screen is a different way out from quitting: its own flag is set and
    // didQuit stays false, yet the tab and the admin row are stored.
    panel.StartupScreenButton();
    EXPECT_TRUE(panel.launchStartupScreen());
    EXPECT_FALSE(panel.didQuit());
    EXPECT_EQ(prefs().stringValue(PrefKeys::kTabLabel), "Admin");
    EXPECT_EQ(prefs().intValue(PrefKeys::kLastAdminMode), 2);
}

// Entries are forced into 0 to 15000 when editing ends: 20000 becomes 15000 and -5 becomes 0.
TEST_F(HomeWindow, TheGoalFieldIsClampedAndTheChartOpensFromIt)
{
    SetGoalPanel panel;
    prefs().setIntValue(450, PrefKeys::kGoalSpeed);
    panel.initialize();
    panel.show();
    EXPECT_EQ(panel.goalSpeedText()->text(), QStringLiteral("450"));
    // setText does not end the editing as a user would by leaving the field, so textDidEnd is
    // called by hand.
    panel.goalSpeedText()->setText(QStringLiteral("20000"));
    panel.textDidEnd();
    EXPECT_EQ(panel.goalSpeedText()->text(), QStringLiteral("15000"));
    panel.goalSpeedText()->setText(QStringLiteral("-5"));
    panel.textDidEnd();
    EXPECT_EQ(panel.goalSpeedText()->text(), QStringLiteral("0"));
    panel.goalSpeedText()->setText(QStringLiteral("700"));
    photograph(&panel, "goal-speed");
    // The step is prepared before the chart is opened, since the chart is shown and answered while
    // ReadingRateChartButton is still running.
    lumtest::whenShown(panel.speedGraphPanel(), [&panel] {
        photograph(panel.speedGraphPanel(), "speed-chart");
        QTest::mouseClick(panel.speedGraphPanel()->okButton(), Qt::LeftButton);
    });
    panel.ReadingRateChartButton();
    EXPECT_TRUE(panel.isVisible());
    QTest::mouseClick(panel.okButton(), Qt::LeftButton); // no base reading speed: no question
    EXPECT_TRUE(mAlerts.shown().empty());
    EXPECT_EQ(prefs().intValue(PrefKeys::kGoalSpeed), 700);
}

// General has two sets and Fun Facts one, so a set list left over from the other theme would show
// in the counts.
TEST_F(HomeWindow, TheCourseChooserRefillsTheSetsForEachTheme)
{
    putCourse("General", "1Double", "Text Level 03");
    putCourse("General", "3Triple", "Text Level 07");
    putCourse("Fun Facts", "2Single", "Animals");
    // The stored set is the second of its theme, so index 1 below proves that the choice was
    // restored and not just left at the first entry.
    prefs().setStringValue("3Triple", PrefKeys::kLastCourseSet);
    SelectCoursePanel panel;
    panel.initialize();
    panel.show();
    EXPECT_EQ(panel.themeMenu()->count(), 2);
    EXPECT_EQ(panel.setMenu()->count(), 2);
    EXPECT_EQ(panel.setMenu()->currentIndex(), 1);
    photograph(&panel, "select-course");
    // Index 1 is Fun Facts. A change made by the program does not emit the combo box's activated
    // signal, so the handler is called directly after it.
    panel.themeMenu()->setCurrentIndex(1);
    panel.CourseThemeMenu();
    EXPECT_EQ(panel.setMenu()->count(), 1);
    EXPECT_EQ(panel.courseMenu()->currentText(), QStringLiteral("Animals"));
    QTest::mouseClick(panel.okButton(), Qt::LeftButton);
    EXPECT_TRUE(panel.result());
    EXPECT_EQ(panel.courseSetName(), "2Single");
    EXPECT_EQ(panel.courseThemeName(), "Fun Facts");
}

TEST_F(HomeWindow, ReadingTipsShowTheActivitysText)
{
    ReadingTipsPanel panel;
    // The length of 47 is given explicitly: 39 characters of tips, the null and the 7 of
    // "ignored". Without it the string would end at the null and the test could not show that the
    // panel stops there. Carriage returns come out as line feeds.
    panel.initializeWithBuffer(
        platform::MacRomanText(std::string("Sit up straight.\rKeep your eyes moving.\0ignored", 47)));
    panel.show();
    EXPECT_EQ(panel.textView()->toPlainText(), QStringLiteral("Sit up straight.\nKeep your eyes moving."));
    photograph(&panel, "reading-tips");
}

// The stored value is the reverse of the box: true means the screen is not shown, so the box
// starts unticked and ticking it stores false, before the screen is closed.
TEST_F(HomeWindow, TheStartupScreenStoresItsBoxAtOnceAndTheChosenTab)
{
    StartupPanel panel;
    prefs().setBOOLValue(true, PrefKeys::kShowStartupScreen); // do not show
    panel.initialize();
    panel.show();
    EXPECT_FALSE(panel.showAtStartupCheck()->isChecked());
    QTest::mouseClick(panel.showAtStartupCheck(), Qt::LeftButton);
    EXPECT_FALSE(prefs().boolValue(PrefKeys::kShowStartupScreen));
    StartupView* view = panel.startupView();
    // Moving straight from button 1 to button 4 must replace the description, so the number shown
    // is 4 and not the first one entered.
    view->mouseMovedTo(view->modeButton(1)->geometry().center());
    view->mouseMovedTo(view->modeButton(4)->geometry().center());
    EXPECT_EQ(StartupPresenter::shownNumber(), 4);
    photograph(&panel, "startup");
    // The corner lies on no button, which brings back description 0.
    view->mouseMovedTo(QPoint(0, 0));
    EXPECT_EQ(StartupPresenter::shownNumber(), 0);
    QTest::mouseClick(view->modeButton(2), Qt::LeftButton);
    EXPECT_EQ(prefs().stringValue(PrefKeys::kTabLabel), "Menu Mode");
    EXPECT_FALSE(panel.isVisible());
}

// Starts on tip 31, the last, so that one step forward wraps to 0 and one step back wraps to 31
// again.
TEST_F(HomeWindow, TheTipOfTheDayWrapsRoundAndRemembersTheNextTip)
{
    TipOfTheDayPanel panel;
    prefs().setIntValue(31, PrefKeys::kTipNumber);
    panel.initialize(QRect(100, 100, 800, 600));
    panel.show();
    EXPECT_EQ(panel.textView()->toPlainText().toStdString(), text("Tips", "tip31"));
    photograph(&panel, "tip-of-the-day");
    QTest::mouseClick(panel.nextButton(), Qt::LeftButton);
    EXPECT_EQ(panel.textView()->toPlainText().toStdString(), text("Tips", "tip00"));
    QTest::mouseClick(panel.previousButton(), Qt::LeftButton);
    EXPECT_EQ(panel.currentTip(), 31);
    EXPECT_NEAR(panel.geometry().center().x(), QRect(100, 100, 800, 600).center().x(), 3); // centred on the frame
    QTest::mouseClick(panel.showTipCheck(), Qt::LeftButton);
    QTest::mouseClick(panel.okButton(), Qt::LeftButton);
    // OK stores the tip after the one shown. Tip 31 was showing, so the stored number is 0.
    EXPECT_EQ(prefs().intValue(PrefKeys::kTipNumber), 0);
    EXPECT_FALSE(prefs().boolValue(PrefKeys::kTipStartup));
}

// launchWizardScreen returns when the home window has been left, so the clicks are prepared before
// it is called and the results are checked after it.
TEST_F(HomeWindow, TheControllerRunsTheHomeWindowAndQuitsWhenItIsLeftInEditionOne)
{
    LumControl control(1);
    WizardPanel* home = control.wizardPanel();
    // Enter: the reading window comes up, with the tip of the day once.
    lumtest::whenShown(home, [home] {
        photograph(home, "controller-run");
        QTest::mouseClick(home->enterButton(), Qt::LeftButton);
    });
    TipOfTheDayPanel* tip = control.tipOfTheDayPanel();
    lumtest::whenShown(tip, [tip] { QTest::mouseClick(tip->okButton(), Qt::LeftButton); });
    control.launchWizardScreen(platform::Notification {"", platform::NotificationObject::flag(true)});
    EXPECT_FALSE(home->isVisible());
    EXPECT_TRUE(control.window()->isVisible());
    EXPECT_FALSE(control.quitRequested());
    // OK on the tip stores the following number, so 2 means that tip 1 was shown.
    EXPECT_EQ(prefs().intValue(PrefKeys::kTipNumber), 2);

    // The second round leaves by Quit instead of Enter. In edition 1 this asks the whole program
    // to quit, which the first round did not.
    lumtest::whenShown(home, [home] { QTest::mouseClick(home->quitButton(0), Qt::LeftButton); });
    control.launchWizardScreen(platform::Notification {"", platform::NotificationObject::flag(true)});
    EXPECT_TRUE(home->didQuit());
    EXPECT_TRUE(control.quitRequested());
}

// The rectangle, in the page's coordinates, that the widgets cover together.
QRect coverOf(const QWidget* page, std::initializer_list<const QWidget*> widgets)
{
    // Starts as a null rectangle, which adds nothing to a union, so the result is exact even where
    // the first widget is far from the origin.
    QRect cover;
    for (const QWidget* widget : widgets)
        cover |= QRect(widget->mapTo(page, QPoint(0, 0)), widget->size());
    return cover;
}

// Measures the blank rows between neighbouring groups of the page at two window sizes and compares
// them with the layout's own spacing.
TEST_F(HomeWindow, MenuModeLeavesNoBlankBandAtTheSmallestSizeAndGrowsInsideItsGroups)
{
    WizardPanel panel(3);
    panel.initializeStartCourse(false);
    panel.show();
    panel.tabView()->setCurrentIndex(1);
    ASSERT_EQ(panel.tabView()->selectedLabel(), QStringLiteral("Menu Mode"));
    QWidget* page = panel.tabView()->page(1);
    const QLabel* heading = nullptr;
    for (const QLabel* label : page->findChildren<QLabel*>())
        if (label->text() == QStringLiteral("Choose a training activity"))
            heading = label;
    const auto* tutorial = page->findChild<QPushButton*>(QStringLiteral("tutorialButton2"));
    // The page's direct child carries the layout whose spacing and margins set the limits below.
    const auto* content = page->findChild<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_TRUE(heading && tutorial && content && content->layout());
    const QLayout* layout = content->layout();

    const QSize smallest = panel.minimumSizeHint();
    // The window the other tabs need is the smallest; growing it spreads the activities' rows
    // apart, which may leave room above and below them, and lengthens the explanation.
    struct Case {
        const char* name;
        QSize size;
        // Index of the first group whose gap to the group above is checked. 1 checks all four
        // gaps; 3 starts with the gap between the explanation and the speeds, leaving out those
        // around the activities.
        std::size_t firstGapChecked;
    };
    for (const Case& c : {Case {"smallest", smallest, 1}, Case {"taller", smallest + QSize(200, 300), 3}}) {
        panel.resize(c.size);
        // Delivers the posted layout requests now, so the positions read below belong to the new
        // size.
        QCoreApplication::sendPostedEvents();
        ASSERT_EQ(panel.size(), c.size) << c.name;
        QRect activities;
        for (int i = 0; i < WizardHotSpots::kMenuCount; ++i)
            activities |= coverOf(page, {panel.tabView()->menuImage(i)});
        for (int button = 0; button < WizardPresenter::kMenuButtonCount; ++button)
            if (button != 2) // the results button stands with the speeds
                activities |= coverOf(page, {panel.menuButtonAt(button)});
        // Top to bottom: the heading, the activities, the explanation, the speeds, the buttons.
        const std::vector<std::pair<const char*, QRect>> groups = {
            {"heading", coverOf(page, {heading})},
            {"activities", activities},
            {"explanation", coverOf(page, {panel.tabView()->menuExplainText()})},
            {"speeds", coverOf(page, {panel.menuWpmText(), panel.menuGoalWpmText(), panel.menuButtonAt(2)})},
            {"buttons", coverOf(page, {tutorial, panel.quitButton(1)})},
        };
        for (std::size_t i = c.firstGapChecked; i < groups.size(); ++i) {
            // The bottom of a QRect is its last row, not the row after it. With a bottom of 99 and
            // a next top of 106, the rows 100 to 105 are blank: 106 - 99 - 1 = 6.
            const int gap = groups[i].second.top() - groups[i - 1].second.bottom() - 1;
            EXPECT_LE(gap, layout->spacing())
                << c.name << ": between " << groups[i - 1].first << " and " << groups[i].first;
        }
        const int below = page->height() - groups.back().second.bottom() - 1;
        EXPECT_LE(below, layout->contentsMargins().bottom()) << c.name << ": below the buttons";
        // One side is made a std::string because comparing two character pointers would compare
        // addresses, not the names.
        photograph(&panel, c.name == std::string("smallest") ? "menu-mode-smallest" : "menu-mode-taller");
    }
}

} // namespace
