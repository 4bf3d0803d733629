// The drills as the user meets them: a warm-up drill (task code 103) and a program drill
// (task code 109) from the menu tasks through the real choosers, pre-session dialogs, the
// manual-speed sheet, the detail sheet and the paced test screen, over a tiny drill set; and
// pictures of each dialog.

#include "training/ui/drillrun/DrillCommands.h"
#include "training/ui/drillrun/DrillProgramPanel.h"
#include "training/ui/drillrun/DrillSessionInfoDetailPanel.h"
#include "training/ui/drillrun/DrillSessionInfoPanel.h"
#include "training/ui/drillrun/DrillSessionSpeedOverridePanel.h"
#include "training/ui/drillrun/SelectDrillPanel.h"
#include "training/ui/drillrun/SelectWarmupDrillPanel.h"
#include "training/ui/runner/TimedScreenTestPanel.h"

#include "app/LumControl.h"
#include "app/MenuLayout.h"
#include "core/messages/NotificationNames.h"
#include "core/settings/CurrentOptions.h"
#include "core/settings/CurrentPrefs.h"
#include "core/settings/PrefKeys.h"
#include "core/users/LumAdmin.h"
#include "course/ui/home/SetGoalPanel.h"
#include "course/ui/home/WizardPanel.h"
#include "platform/events/NotificationCenter.h"
#include "platform/files/FileSystem.h"
#include "reading/ui/frame/LumWindow.h"
#include "support/DrillSetFixtures.h"
#include "support/GuiSteps.h"
#include "support/ModalScript.h"
#include "support/TempDir.h"
#include "training/drills/DrillSessionFiles.h"
#include "training/drills/DrillSessionFilesList.h"
#include "training/drilltexts/DrillFiles.h"
#include "training/runner/TimedScreenTest.h"
#include "training/ui/ComprehensionTestSupport.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using lumtest::savePicture;

namespace {

// Builds one session over the text and options that SetUp stores under these same names. Type 0
// takes brsFactor times the base speed and type 2 takes goalFactor times the goal: with a base of
// 250, factor 1.2 gives 300 WPM, and with a goal of 400 it gives 480.
DrillSessionRec textSession(std::uint32_t type, double brsFactor, double goalFactor)
{
    DrillSessionRec s;
    lumtest::putText(s.textSet, "Texts");
    lumtest::putText(s.textName, "Short");
    lumtest::putText(s.optSet, "Own");
    lumtest::putText(s.optName, "One Word");
    s.speedType = type;
    s.brsFactor = brsFactor;
    s.goalFactor = goalFactor;
    s.unit = 0;
    return s;
}

// One drill as a test writes it down, a name and its sessions in running order; makeSet turns it
// into the stored entry.
struct DrillOf {
    std::string name;
    std::vector<DrillSessionRec> sessions;
};

// Writes a drill set file of these drills, as the store keeps it.
void makeSet(const std::string& set, const std::vector<DrillOf>& drills)
{
    std::vector<DrillEntry> entries;
    for (const DrillOf& d : drills) {
        DrillEntry e;
        lumtest::putText(e.header.name, d.name);
        // The header holds its own count beside the session list, so it is taken from the list's
        // size to keep the two in step.
        e.header.sessionCount = static_cast<std::int16_t>(d.sessions.size());
        e.sessions = d.sessions;
        entries.push_back(e);
    }
    // A fatal check leaves just this function, so after a failed write SetUp still goes on to the
    // next set, with the test already marked as failed.
    ASSERT_EQ(platform::fs::writeFileAtomically(
                  DrillSessionFiles::getFilePath(set), DrillSessionFilesList::encodeDrills(entries)),
        0);
}

class DrillCommandsTest : public ::testing::Test {
protected:
    // The folders come first because the text and set files are written into them. When a fatal
    // check fails directly in here, GoogleTest skips the test body.
    void SetUp() override
    {
        ASSERT_TRUE(lumtest::layOutDrillDataFolder(mData, "Own"));
        ASSERT_TRUE(DrillFiles::createDrillSet("Texts"));
        ASSERT_TRUE(
            DrillFiles::saveDrillTextFile("Texts", "Short", platform::MacRomanText("one two three four five six")));
        // Warm A has two sessions so that a test can abort between them, and Warm B gives the
        // chooser a second row to move on to.
        makeSet("# Warm-up",
            {{"Warm A", {textSession(0, 1.2, 0), textSession(0, 2.0, 0)}}, {"Warm B", {textSession(0, 1.0, 0)}}});
        // One session follows the base speed and the other the goal, so this drill cannot run in
        // full until both are known.
        makeSet("# Push To Double Speed", {{"Push A", {textSession(0, 1.5, 0), textSession(2, 1.0, 1.2)}}});
        // This set is here to be left out: neither the program panel nor the general chooser may
        // list it.
        makeSet("# 2x Min Subvocalization", {{"Hidden", {textSession(0, 1.0, 0)}}});
        makeSet("Own Drills", {{"Mine", {textSession(0, 1.0, 0)}}});
    }
    // Gives the user a base speed by logging a score, since the base is worked out from scores.
    // The second check confirms that this one score yields exactly the speed asked for, on which
    // the expected WPM texts rest.
    void giveBaseSpeed(int speed)
    {
        ASSERT_TRUE(LumAdmin::instance().logSelfScorePercent(90, speed, "Fruit", "Earlier"));
        ASSERT_EQ(LumAdmin::instance().getCurrentBRS(), speed);
    }
    platform::FakeClock& clock() { return mData.seams().clock(); }
    const std::vector<platform::AlertRequest>& alerts() const { return mData.seams().alerts().shown(); }
    // Steps the screen at every wake-up it asks for until its run is over.
    void driveScreen(TimedScreenTestPanel* screen)
    {
        for (int step = 0; step < 100000 && screen->runner().running(); ++step) {
            // The fake clock jumps straight to the moment the runner waits for, and myTimer then
            // does that moment's work, so no real time passes. running() is tested first because
            // the wake-up is dereferenced; the step limit ends the loop even if the run does not.
            clock().setMicroseconds(*screen->runner().nextWakeMicros());
            screen->myTimer();
        }
    }
    static void post(int code)
    {
        platform::NotificationCenter::instance().post(
            NotificationNames::kPerformMenuTaskNotification, platform::NotificationObject::integer(code));
    }

    // GoogleTest makes a new fixture object for each test, so this folder is built and torn down
    // around each one.
    lumtest::TempDataFolder mData;
};

} // namespace

// The script's steps are queued in the order in which the dialogs take the front. The first
// session's info panel has three steps, because it comes back after the detail sheet and again
// after the manual-speed sheet; the fourth info step belongs to the second session.
TEST_F(DrillCommandsTest, WarmupFromTheMenuRunsTheChosenDrillUntilAbort)
{
    giveBaseSpeed(250);
    LumControl control;
    ASSERT_TRUE(control.awakeFromNib());
    ASSERT_NE(control.drillCommands(), nullptr);
    // The window has to be visible beforehand, or finding it hidden behind the chooser would prove
    // nothing.
    control.window()->show();
    std::vector<QString> sessionTexts;
    std::vector<QString> speedTexts;
    std::vector<QString> stories;
    QString detailSpeed;
    QString manualText;
    bool windowHidden = false;
    int runs = 0;

    lumtest::ModalScript script;
    script.then<SelectWarmupDrillPanel>([&](SelectWarmupDrillPanel* chooser) {
        windowHidden = !control.window()->isVisible();
        auto* table = chooser->findChild<QListWidget*>(QStringLiteral("mDrillTextList"));
        EXPECT_EQ(table->count(), 2);
        EXPECT_EQ(table->currentRow(), 0);
        savePicture(chooser, "drills-warmup-chooser");
        QTest::mouseClick(chooser->findChild<QPushButton*>(QStringLiteral("BeginButton")), Qt::LeftButton);
    });
    script.then<DrillSessionInfoPanel>([&](DrillSessionInfoPanel* info) {
        sessionTexts.push_back(info->findChild<QLabel*>(QStringLiteral("mDrillSessionTxt"))->text());
        speedTexts.push_back(info->findChild<QLabel*>(QStringLiteral("mSpeedTxt"))->text());
        savePicture(info, "drills-session-info");
        // The details, then the manual-speed sheet, each in its own modal run.
        QTimer::singleShot(0, [&, info] {
            QTest::mouseClick(info->findChild<QPushButton*>(QStringLiteral("mSessionDetailButton")), Qt::LeftButton);
        });
    });
    script.then<DrillSessionInfoDetailPanel>([&](DrillSessionInfoDetailPanel* detail) {
        detailSpeed = detail->findChild<QLabel*>(QStringLiteral("mDetailSpeedTxt"))->text();
        savePicture(detail, "drills-session-detail");
        detail->accept();
    });
    script.then<DrillSessionInfoPanel>([&](DrillSessionInfoPanel* info) {
        // Clicking from a zero timer lets this step return before the sheet opens its own modal
        // loop. The panel pointer is captured by value, as the step's parameter is gone when the
        // timer fires.
        QTimer::singleShot(0, [info] {
            QTest::mouseClick(info->findChild<QPushButton*>(QStringLiteral("mSetManualSpeedButton")), Qt::LeftButton);
        });
    });
    script.then<DrillSessionSpeedOverridePanel>([&](DrillSessionSpeedOverridePanel* sheet) {
        EXPECT_TRUE(sheet->findChild<QCheckBox*>(QStringLiteral("mForceToCharacterCheck"))->isVisible());
        // 375 words a minute of the session's text: 22 letters in 6 words.
        EXPECT_EQ(sheet->findChild<QLabel*>(QStringLiteral("mCPMTxt"))->text(),
            QStringLiteral("1375 CPM (Approximately 375 WPM)"));
        savePicture(sheet, "drills-manual-speed");
        sheet->findChild<QRadioButton*>(QStringLiteral("mTargetSpeedRadio0"))->click();
        // isVisible is true just while the parent is on screen too, so both looks at the check box
        // are made with the sheet open.
        EXPECT_FALSE(sheet->findChild<QCheckBox*>(QStringLiteral("mForceToCharacterCheck"))->isVisible());
        savePicture(sheet, "drills-manual-speed-custom");
        sheet->reject(); // Cancel stores nothing
    });
    script.then<DrillSessionInfoPanel>([&](DrillSessionInfoPanel* info) {
        // Switches to the manual speed just long enough to read its text, then back, so that the
        // session runs at the drill's own speed. The text must still be the sheet's first figure,
        // although another radio was picked before Cancel.
        info->findChild<QRadioButton*>(QStringLiteral("mSpeedTypeMatrix1"))->click();
        manualText = info->findChild<QLabel*>(QStringLiteral("mSpeedTxt"))->text();
        info->findChild<QRadioButton*>(QStringLiteral("mSpeedTypeMatrix0"))->click();
        QTest::mouseClick(info->findChild<QPushButton*>(QStringLiteral("mBeginDrillButton")), Qt::LeftButton);
    });
    script.then<TimedScreenTestPanel>([&](TimedScreenTestPanel* screen) {
        ++runs;
        stories.push_back(screen->storyText()->text());
        EXPECT_EQ(screen->bannerText()->text(), QStringLiteral("DRILL SESSION IN PROGRESS"));
        // The run is driven from a timer so that the screen is already in its modal loop when the
        // runner finishes.
        QTimer::singleShot(0, [&, screen] { driveScreen(screen); });
    });
    // Once the first run is over the drill offers its second session. Aborting here leads back to
    // the chooser without another run, which is why one run and one story are expected below.
    script.then<DrillSessionInfoPanel>([&](DrillSessionInfoPanel* info) {
        sessionTexts.push_back(info->findChild<QLabel*>(QStringLiteral("mDrillSessionTxt"))->text());
        speedTexts.push_back(info->findChild<QLabel*>(QStringLiteral("mSpeedTxt"))->text());
        QTest::mouseClick(info->findChild<QPushButton*>(QStringLiteral("mAbortButton")), Qt::LeftButton);
    });
    script.then<SelectWarmupDrillPanel>([&](SelectWarmupDrillPanel* chooser) {
        // Begin on the first drill offers the second next time.
        EXPECT_EQ(chooser->findChild<QListWidget*>(QStringLiteral("mDrillTextList"))->currentRow(), 1);
        QTest::mouseClick(chooser->findChild<QPushButton*>(QStringLiteral("DoneButton")), Qt::LeftButton);
    });
    script.start();
    // From the Training menu.
    QAction* item = MenuLayout::findItem(control.menu(), {500}, 504);
    ASSERT_NE(item, nullptr);
    // The script must be started before this call: the dialogs open inside trigger(), which comes
    // back after the chooser is done.
    item->trigger();

    EXPECT_TRUE(script.finished());
    EXPECT_TRUE(windowHidden);
    EXPECT_TRUE(control.window()->isVisible());
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(sessionTexts, (std::vector<QString> {QStringLiteral("1 of 2"), QStringLiteral("2 of 2")}));
    ASSERT_EQ(speedTexts.size(), 2u);
    // With the base at 250, factor 1.2 gives 300 and factor 2.0 gives 500.
    EXPECT_EQ(speedTexts[0], QStringLiteral("300 WPM (speed relative to your personal Base Reading Speed)"));
    EXPECT_EQ(speedTexts[1], QStringLiteral("500 WPM (speed relative to your personal Base Reading Speed)"));
    EXPECT_EQ(detailSpeed, speedTexts[0]) << "the detail sheet shows the speed run";
    // 375 words of 22/6 letters come to exactly 1375 characters, so no rounding enters the figure.
    EXPECT_EQ(manualText, QStringLiteral("1375 CPM (375 WPM) (speed relative to your personal BRS)"));
    EXPECT_EQ(stories, (std::vector<QString> {QStringLiteral("Drill Text Set: Texts, Drill Text: Short")}));
    // The stored name is the drill last begun, not the row now offered: Warm A is kept while the
    // chooser already stands on Warm B.
    EXPECT_EQ(CurrentPrefs::instance().stringValue(PrefKeys::kLastWarmupDrill), "Warm A");
}

TEST_F(DrillCommandsTest, ProgramDrillNeedsItsGoalAndRunsAtTheGoalSpeed)
{
    giveBaseSpeed(250);
    LumControl control;
    ASSERT_TRUE(control.awakeFromNib());
    // The home window answers the post with its goal dialog; the test only needs the post.
    SetGoalPanel* goalPanel = control.wizardPanel()->setGoalPanel();
    lumtest::whenShown(goalPanel, [goalPanel] { goalPanel->reject(); });
    bool goalPosted = false;
    mData.seams().observe(NotificationNames::kSetGoalSpeed, [&](const platform::Notification&) { goalPosted = true; });
    std::vector<QString> titles;
    std::vector<QString> speedTexts;
    int runs = 0;

    // Without a goal the drill is refused before its first session; Yes asks for a goal.
    mData.seams().alerts().answerNext(0);
    lumtest::ModalScript refused;
    refused.then<DrillProgramPanel>([&](DrillProgramPanel* panel) {
        auto* menu = panel->findChild<QComboBox*>(QStringLiteral("mDrillSetMenu"));
        for (int i = 0; i < menu->count(); ++i)
            titles.push_back(menu->itemText(i));
        savePicture(panel, "drills-program");
        QTest::mouseClick(panel->findChild<QPushButton*>(QStringLiteral("BeginButton")), Qt::LeftButton);
    });
    // The program panel returns with no session info step between. Push A's first session needs
    // just the base speed, yet the goal missing for its second one holds back the whole drill.
    refused.then<DrillProgramPanel>([&](DrillProgramPanel* panel) {
        QTest::mouseClick(panel->findChild<QPushButton*>(QStringLiteral("DoneButton")), Qt::LeftButton);
    });
    refused.start();
    QAction* item = MenuLayout::findItem(control.menu(), {500}, 510);
    ASSERT_NE(item, nullptr);
    item->trigger();
    EXPECT_TRUE(refused.finished());
    // Of the four sets written, one is offered, under a title shorter than its stored name.
    EXPECT_EQ(titles, (std::vector<QString> {QStringLiteral("Double Speed")}));
    EXPECT_TRUE(goalPosted);
    ASSERT_FALSE(alerts().empty());
    EXPECT_NE(alerts().back().text.find("Goal Speed is currently not set"), std::string::npos);

    // With a goal stored, the same menu item can run the drill. The factor 1.2 of the second
    // session then gives 480 WPM.
    CurrentPrefs::instance().setIntValue(400, PrefKeys::kGoalSpeed);
    lumtest::ModalScript script;
    script.then<DrillProgramPanel>([&](DrillProgramPanel* panel) {
        QTest::mouseClick(panel->findChild<QPushButton*>(QStringLiteral("BeginButton")), Qt::LeftButton);
    });
    // Queues an info panel and a test screen for each of Push A's two sessions, in the order they
    // appear.
    for (int session = 0; session < 2; ++session) {
        script.then<DrillSessionInfoPanel>([&](DrillSessionInfoPanel* info) {
            speedTexts.push_back(info->findChild<QLabel*>(QStringLiteral("mSpeedTxt"))->text());
            QTest::mouseClick(info->findChild<QPushButton*>(QStringLiteral("mBeginDrillButton")), Qt::LeftButton);
        });
        script.then<TimedScreenTestPanel>([&](TimedScreenTestPanel* screen) {
            ++runs;
            // Cancelled in the runner: the drill goes on to the next session.
            QTimer::singleShot(0, [screen] { screen->CancelButton(); });
        });
    }
    script.then<DrillProgramPanel>([&](DrillProgramPanel* panel) {
        QTest::mouseClick(panel->findChild<QPushButton*>(QStringLiteral("DoneButton")), Qt::LeftButton);
    });
    script.start();
    item->trigger();
    EXPECT_TRUE(script.finished());
    EXPECT_EQ(runs, 2);
    ASSERT_EQ(speedTexts.size(), 2u);
    EXPECT_EQ(speedTexts[0], QStringLiteral("375 WPM (speed relative to your personal Base Reading Speed)"));
    // 1.2 times the goal of 400. Taken from the base speed instead, this session's brsFactor of
    // 1.0 would show 250.
    EXPECT_EQ(speedTexts[1], QStringLiteral("480 WPM (speed relative to your Goal Speed)"));
    // The preference keeps the stored set name with its "# Push To" beginning, not the title shown
    // in the menu.
    EXPECT_EQ(CurrentPrefs::instance().stringValue(PrefKeys::kLastPerformMoreDrillsDrillSet), "# Push To Double Speed");
    EXPECT_EQ(CurrentPrefs::instance().stringValue(PrefKeys::kLastPerformMoreDrillsDrill), "Push A");
}

TEST_F(DrillCommandsTest, GeneralChooserHidesTheProgramsSetsAndRefusesAnEmptyClipboard)
{
    // No main window is needed here: the chooser is taken from the commands object and called
    // directly, without a modal run or a script.
    DrillCommands commands(nullptr);
    SelectDrillPanel* chooser = commands.selectDrillPanel();
    // The system clipboard is shared with whatever ran before, so it is emptied first to make the
    // refusal certain to be about missing text.
    QApplication::clipboard()->clear();
    chooser->initialize();
    auto* menu = chooser->findChild<QComboBox*>(QStringLiteral("mDrillSetMenu"));
    std::vector<QString> sets;
    for (int i = 0; i < menu->count(); ++i)
        sets.push_back(menu->itemText(i));
    // The warm-up and subvocalization sets are left out, while the double-speed set stays and
    // appears under its full stored name, unlike in the program panel.
    EXPECT_EQ(sets, (std::vector<QString> {QStringLiteral("# Push To Double Speed"), QStringLiteral("Own Drills")}));
    chooser->findChild<QCheckBox*>(QStringLiteral("mUseClipboardCheck"))->setChecked(true);
    // The refusal has two sides: the call returns false to its caller, and the user gets an alert.
    EXPECT_FALSE(chooser->useClipboardText());
    ASSERT_FALSE(alerts().empty());
    chooser->show();
    savePicture(chooser, "drills-general-chooser");
    chooser->hide();
}
