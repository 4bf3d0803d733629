// The runners over the accented data folder. The forced-speed test, through the Training menu's
// task: the dialog lists the set, story, option set and option as typed; the screen names the
// story and runs its text as the Mac Roman the file holds; the quiz shows its question and
// choices as typed; and the score is logged under the names as typed. A drill through the Drills
// menu: the chooser lists the set and drill, and the screen names the drill text and runs it as
// typed.

#include "AccentedDataFolder.h"

#include "app/LumControl.h"
#include "app/MenuLayout.h"
#include "core/messages/NotificationNames.h"
#include "core/records/ScoreRec.h"
#include "core/users/LumAdmin.h"
#include "core/users/ScoresList.h"
#include "platform/events/NotificationCenter.h"
#include "platform/text/MacRoman.h"
#include "reading/engine/MainViewModel.h"
#include "reading/ui/engine/MainViewTest.h"
#include "support/GuiSteps.h"
#include "support/ModalScript.h"
#include "training/runner/TimedScreenTest.h"
#include "training/ui/drillrun/DrillSessionInfoPanel.h"
#include "training/ui/drillrun/SelectDrillPanel.h"
#include "training/ui/forcedtest/ForcedSpeedTestCommand.h"
#include "training/ui/forcedtest/PreTestForcedSpeedPanel.h"
#include "training/ui/runner/TimedScreenTestPanel.h"
#include "training/ui/selftest/TimedQuizPanel.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

namespace accented = lumtest::accented;

QString typed(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

// Every label and button of the window, for the replacement character.
QStringList textsOf(const QWidget& window)
{
    // QAbstractButton takes in the quiz's radio buttons as well as push buttons, so the choices
    // are searched too.
    QStringList texts {window.windowTitle()};
    for (const QLabel* label : window.findChildren<QLabel*>())
        texts << label->text();
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>())
        texts << button->text();
    return texts;
}

// What a run's screen holds: its text as the screen shows it, and the encoding it runs in.
struct RanText {
    QString text;
    TextEncoding encoding = TextEncoding::Utf8;
};

// The buffer is decoded as Mac Roman whatever encoding the model reports. The tests therefore
// check the encoding beside the text, since neither alone proves that the screen reads the bytes
// properly.
RanText ranText(const TimedScreenTestPanel& screen)
{
    TextOffset size = 0;
    const char* bytes = screen.mainView()->model().bufferAndSize(size);
    // Built from the reported size, so nothing depends on a terminating zero.
    const std::string stored(bytes, static_cast<std::size_t>(size));
    return {QString::fromStdString(platform::macRomanToUtf8(platform::MacRomanText(stored))),
        screen.mainView()->model().textEncoding()};
}

class AccentedRunnersTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The clock is set before makeContent because that already logs scores, and the
        // administrator is logged on before it because the content is made for the current user.
        mData.seams().useSourceStringTables();
        mData.seams().clock().setAbsoluteTime(700000000.0); // scores are dated: a base speed needs a date
        accented::layOutFolders(mData);
        ASSERT_TRUE(LumAdmin::instance().setTheUser("Admin"));
        accented::makeContent(mData);
    }
    void TearDown() override { LumAdmin::instance().logoff(); }

    lumtest::TempDataFolder mData;
};

} // namespace

TEST_F(AccentedRunnersTest, TheForcedSpeedTestRunsTheAccentedStoryWithTheAccentedOptionAndLogsTheNamesAsTyped)
{
    LumControl control;
    ASSERT_TRUE(control.awakeFromNib());
    ForcedSpeedTestCommand* command = control.forcedSpeedTestCommand();
    // The panels can be had before they are shown, which lets the steps below be attached to them
    // in advance.
    PreTestForcedSpeedPanel* dialog = command->preTestForcedSpeedPanel();
    TimedScreenTestPanel* screen = command->timedScreenTestPanel();
    TimedQuizPanel* quiz = command->timedQuizPanel();
    QStringList shown;
    QString storyLabel;
    RanText ran;
    QStringList quizLabels;
    QStringList choices;

    lumtest::whenShown(dialog, [&] {
        const int set = dialog->testSetMenu()->findText(typed(accented::kTestSet));
        ASSERT_GE(set, 0);
        dialog->testSetMenu()->setCurrentIndex(set);
        // setCurrentIndex does not emit activated, which Qt sends only for a choice by the user.
        // The test emits it so that the dialog reacts as to a real choice before the story is
        // looked up.
        emit dialog->testSetMenu()->activated(set);
        // An exact match compares the whole name, so a single wrong letter gives no row. Exactly
        // one row is required, so a name listed twice fails as well.
        const auto stories = dialog->storyTable()->findItems(typed(accented::kStory), Qt::MatchExactly);
        ASSERT_EQ(stories.size(), 1);
        dialog->storyTable()->selectRow(stories.front()->row());
        const int options = dialog->optionSetMenu()->findText(typed(accented::kOptionSet));
        ASSERT_GE(options, 0);
        dialog->optionSetMenu()->setCurrentIndex(options);
        emit dialog->optionSetMenu()->activated(options);
        const auto option = dialog->optionList()->findItems(typed(accented::kOption), Qt::MatchExactly);
        ASSERT_EQ(option.size(), 1);
        dialog->optionList()->setCurrentItem(option.front());
        QTest::mouseClick(dialog->speedRow(0), Qt::LeftButton);
        // The same 300 is expected in the logged score at the end.
        dialog->explicitSpeedEdit()->setValue(300);
        shown << textsOf(*dialog);
        QTest::mouseClick(dialog->beginButton(), Qt::LeftButton);
    });
    lumtest::whenShown(screen, [&] {
        storyLabel = screen->storyText()->text();
        shown << textsOf(*screen);
        // Read before the loop below runs the text to its end.
        ran = ranText(*screen);
        // Runs the test without real waiting: the clock jumps to the runner's next wake time and
        // the timer is called by hand. The next wake is read only while the runner is running, and
        // the bound of 100000 steps ends the loop if it never stops.
        for (int step = 0; step < 100000 && screen->runner().running(); ++step) {
            mData.seams().clock().setMicroseconds(*screen->runner().nextWakeMicros());
            screen->myTimer();
        }
    });
    lumtest::whenShown(quiz, [&] {
        for (const QLabel* label : quiz->findChildren<QLabel*>())
            quizLabels << label->text();
        // The quiz made in makeContent has one question with three choices, so question 0 and
        // choices 0 to 2 stand for A, B and C.
        for (int c = 0; c < 3; ++c)
            choices << quiz->choiceButton(0, c)->text();
        shown << textsOf(*quiz);
        // Choice 1 is B, the one starred as right in the quiz text.
        QRadioButton* right = quiz->choiceButton(0, 1);
        // Clicks near the left edge, on the round indicator, because a radio button does not react
        // over its full width when it is wider than its text.
        QTest::mouseClick(right, Qt::LeftButton, {}, QPoint(8, right->height() / 2));
        QTest::mouseClick(quiz->okButton(), Qt::LeftButton);
        QTest::mouseClick(quiz->okButton(), Qt::LeftButton);
    });
    // Starts the whole chain of dialog, screen and quiz, so the steps must be attached by now. The
    // checks below read what the steps recorded.
    platform::NotificationCenter::instance().post(
        NotificationNames::kPerformMenuTaskNotification, platform::NotificationObject::integer(101));

    EXPECT_EQ(storyLabel, typed(accented::kStory));
    EXPECT_EQ(ran.encoding, TextEncoding::MacRoman);
    // Only the first line is compared, without its line end, so the check does not depend on how
    // line ends are stored.
    EXPECT_TRUE(ran.text.startsWith(typed("La “crème” de la tarde — un café, ° pan y müsli.")))
        << ran.text.toStdString();
    const QString labels = quizLabels.join(QLatin1Char('|'));
    EXPECT_TRUE(labels.contains(typed(accented::kQuestion))) << labels.toStdString();
    // Stops here if the quiz step did not run, since the lines below index the choices.
    ASSERT_EQ(choices.size(), 3);
    EXPECT_TRUE(choices[0].contains(typed(accented::kWrongChoice))) << choices[0].toStdString();
    EXPECT_TRUE(choices[1].contains(typed(accented::kRightChoice))) << choices[1].toStdString();
    EXPECT_TRUE(choices[2].contains(typed(accented::kDrill))) << choices[2].toStdString();
    ASSERT_FALSE(shown.isEmpty());
    for (const QString& text : shown)
        EXPECT_FALSE(text.contains(QChar::ReplacementCharacter)) << text.toStdString();

    const std::vector<ScoreRec> logged = ScoresList(LumAdmin::instance().userName()).scores();
    ASSERT_FALSE(logged.empty());
    // makeContent has already logged a forced result under the same four names, with 70 percent at
    // speed 400. The last entry must be the new one, and the 100 percent and 300 below tell them
    // apart.
    const ScoreRec& forced = logged.back();
    EXPECT_EQ(forced.normalMode, 0);
    // One question, answered right, gives 100.
    EXPECT_EQ(forced.percentComp, 100);
    EXPECT_EQ(forced.speedValue, 300);
    EXPECT_EQ(ScoreRec::fieldText(forced.name), accented::kStory);
    EXPECT_EQ(ScoreRec::fieldText(forced.setName), accented::kTestSet);
    EXPECT_EQ(ScoreRec::fieldText(forced.preSetOptionSet), accented::kOptionSet);
    EXPECT_EQ(ScoreRec::fieldText(forced.preSetOption), accented::kOption);
}

TEST_F(AccentedRunnersTest, ADrillThroughTheDrillsMenuRunsTheAccentedDrillTextAndShowsItsNamesAsTyped)
{
    LumControl control;
    ASSERT_TRUE(control.awakeFromNib());
    QStringList shown;
    QString storyLabel;
    RanText ran;
    bool listed = false;
    // The steps are taken in the order they are added, each waiting for a panel of its type. The
    // chooser appears twice: before the drill and again after it.
    lumtest::ModalScript script;
    script.then<SelectDrillPanel>([&](SelectDrillPanel* chooser) {
        auto* sets = chooser->findChild<QComboBox*>(QStringLiteral("mDrillSetMenu"));
        const int set = sets->findText(typed(accented::kDrillSet));
        ASSERT_GE(set, 0);
        sets->setCurrentIndex(set);
        auto* drills = chooser->findChild<QListWidget*>(QStringLiteral("mDrillTextList"));
        const auto found = drills->findItems(typed(accented::kDrill), Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1);
        // Set only after the set and the drill were both found; a failed ASSERT leaves the step
        // early and this stays false.
        listed = true;
        for (int row = 0; row < drills->count(); ++row)
            shown << drills->item(row)->text();
        drills->setCurrentItem(found.front());
        shown << textsOf(*chooser);
        QTest::mouseClick(chooser->findChild<QPushButton*>(QStringLiteral("BeginButton")), Qt::LeftButton);
    });
    script.then<DrillSessionInfoPanel>([&](DrillSessionInfoPanel* info) {
        shown << textsOf(*info);
        QTest::mouseClick(info->findChild<QPushButton*>(QStringLiteral("mBeginDrillButton")), Qt::LeftButton);
    });
    script.then<TimedScreenTestPanel>([&](TimedScreenTestPanel* screen) {
        storyLabel = screen->storyText()->text();
        ran = ranText(*screen);
        shown << textsOf(*screen);
        // Cancel is queued so that this step returns first. The drill need not run to its end,
        // because its text and label are already recorded.
        QTimer::singleShot(0, screen, [screen] { screen->CancelButton(); });
    });
    script.then<SelectDrillPanel>([](SelectDrillPanel* chooser) {
        QTest::mouseClick(chooser->findChild<QPushButton*>(QStringLiteral("DoneButton")), Qt::LeftButton);
    });
    script.start();
    // Must be set before the trigger below, which holds the test while the dialogs are open. After
    // 20 seconds leftover dialogs are closed, so a missed step ends in a failure and not in a
    // hang.
    lumtest::closeLeftoverDialogsLater(20000);
    MenuLayout::findItem(control.menu(), {500}, 517)->trigger();

    // True only if all four steps ran, including the return to the chooser after the cancelled
    // drill.
    EXPECT_TRUE(script.finished());
    EXPECT_TRUE(listed);
    // The full label reads: Drill Text Set: Ejercicios “ñ”, Drill Text: Café. It names the drill
    // text and its set, not the drill that was chosen in the list.
    EXPECT_EQ(storyLabel,
        typed("Drill Text Set: ") + typed(accented::kDrillTextSet) + typed(", Drill Text: ")
            + typed(accented::kDrillText));
    EXPECT_EQ(ran.encoding, TextEncoding::MacRoman);
    EXPECT_TRUE(ran.text.startsWith(typed("Él leyó “Café” — ° página de Müller, señor."))) << ran.text.toStdString();
    ASSERT_FALSE(shown.isEmpty());
    for (const QString& text : shown)
        EXPECT_FALSE(text.contains(QChar::ReplacementCharacter)) << text.toStdString();
}
