// The forced-speed test as the user meets it: task code 101 through the dialog, the paced
// test screen with its count-down and the quiz to the forced-speed score in the user's file,
// with scripted choices and a fake clock stepping the screen; the dialog's speed rows and
// questions, the screen's frame and cancel, and pictures of each.

#include "training/ui/forcedtest/ForcedSpeedTestCommand.h"
#include "training/ui/forcedtest/PreTestForcedSpeedPanel.h"
#include "training/ui/runner/TestScreenBorder.h"
#include "training/ui/runner/TimedScreenTestPanel.h"
#include "training/ui/selftest/TimedQuizPanel.h"

#include "app/LumControl.h"
#include "app/MenuLayout.h"
#include "core/control/HiddenVoiceSets.h"
#include "core/control/LumVersion.h"
#include "core/messages/ErrorKeys.h"
#include "core/messages/LumAlert.h"
#include "core/messages/NotificationNames.h"
#include "core/optionsets/CustomOptionsFiles.h"
#include "core/packages/TestPackageUnpacker.h"
#include "core/records/OptionFileRec.h"
#include "core/records/ScoreRec.h"
#include "core/settings/CurrentOptions.h"
#include "core/settings/CurrentPrefs.h"
#include "core/settings/PrefKeys.h"
#include "core/ui/files/ObjUtilsQt.h"
#include "core/users/LumAdmin.h"
#include "core/users/ScoresList.h"
#include "platform/events/NotificationCenter.h"
#include "platform/files/FileSystem.h"
#include "platform/text/MacRoman.h"
#include "reading/engine/MainViewModel.h"
#include "reading/ui/engine/MainViewTest.h"
#include "reading/ui/frame/LumWindow.h"
#include "support/GuiSteps.h"
#include "support/TempDir.h"
#include "training/comptests/TestFiles.h"
#include "training/runner/PacedImages.h"
#include "training/runner/TimedScreenTest.h"
#include "training/speed/TextPace.h"
#include "training/ui/ComprehensionTestSupport.h"
#include "training/ui/selftest/PreTestSelfTestPanel.h"
#include "training/ui/selftest/SelfPacedTestCommand.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using lumtest::fiveQuestionQuiz;
using lumtest::savePicture;
using lumtest::whenShown;
using lumtest::wordsOf;

namespace {

// Gives Ann a test set Fruit with two stories: Apple, forty words with a quiz of five questions,
// and Blank, which holds only spaces. Actions for a dialog or screen are handed to whenShown
// beforehand, because the command that opens it does not return until it closes. The fake clock
// stands still unless a test moves it, which driveScreen does from wake-up to wake-up, so
// durations can be compared exactly.
class ForcedSpeedTestTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        mData.seams().useSourceStringTables();
        clock().setAbsoluteTime(700000000.0); // scores are dated: a base speed needs a date
        platform::fs::createFolders(mData.dataFolder() + "Tests/Fruit");
        ASSERT_EQ(TestFiles::saveStoryFile(platform::MacRomanText(wordsOf(40)), "Apple", "Fruit"), 0);
        ASSERT_EQ(TestFiles::saveQuizFile(platform::MacRomanText(fiveQuestionQuiz()), "Apple", "Fruit"), 0);
        ASSERT_EQ(TestFiles::saveStoryFile(platform::MacRomanText("   "), "Blank", "Fruit"), 0);
        ASSERT_EQ(TestFiles::saveQuizFile(platform::MacRomanText(fiveQuestionQuiz()), "Blank", "Fruit"), 0);
        platform::fs::createFolders(mData.dataFolder() + "Users/Ann");
        platform::fs::createFolders(mData.dataFolder() + "CustomOptions3");
        ASSERT_TRUE(lumtest::signInAnnShowingOneWord());
        OptRec rec;
        CurrentOptions::instance().getOptions(rec);
        // Set before the options are stored, so that the option Spoken carries a speech speed of
        // 9, which the voice dialog has to show.
        rec.speechSpeed = 9;
        CurrentOptions::instance().setOptions(rec);
        ASSERT_TRUE(lumtest::addCurrentOptionsToSet("One Word", "Own"));
        ASSERT_TRUE(lumtest::addCurrentOptionsToSet("Spoken", "# Standard Voice Options"));
        // Makes the dialog open on Own, whose one option is One Word; with Apple's forty words
        // that means forty chunks.
        CurrentPrefs::instance().setStringValue("Own", PrefKeys::kLastCustOptSet);
    }
    // Logs a self-paced score of 90 percent, from which the base speed is taken. It stays in Ann's
    // file, so in tests that call this the first score is this one and a forced one comes second.
    void giveBaseSpeed(int speed)
    {
        ASSERT_TRUE(LumAdmin::instance().logSelfScorePercent(90, speed, "Fruit", "Earlier"));
        ASSERT_EQ(LumAdmin::instance().getCurrentBRS(), speed);
    }
    std::vector<ScoreRec> scores() const { return ScoresList("Ann").scores(); }
    platform::FakeClock& clock() { return mData.seams().clock(); }
    const std::vector<platform::AlertRequest>& alerts() const { return mData.seams().alerts().shown(); }
    platform::RecordingAlertPresenter& alertScript() { return mData.seams().alerts(); }

    // Steps the screen at every wake-up it asks for, as its timer would, until its run is
    // over; the screen is handed to look before the first step and after each one (the digit
    // or chunk on show can be checked).
    void driveScreen(TimedScreenTestPanel* screen, const std::function<void(TimedScreenTestPanel*)>& look = {})
    {
        if (look)
            look(screen);
        // The bound ends a run that never finishes, which the checks that follow can then report
        // instead of the test hanging.
        for (int step = 0; step < 100000 && screen->runner().running(); ++step) {
            // The clock jumps to the very moment the runner asked for and not past it, so a wait
            // of 160 ms measures as exactly 160000 microseconds.
            clock().setMicroseconds(*screen->runner().nextWakeMicros());
            screen->myTimer();
            if (look)
                look(screen);
        }
    }
    // Answers the quiz: the first four right, the fifth wrong.
    static void answerFourOfFive(TimedQuizPanel* quiz)
    {
        // Choice 1 is the right one in this quiz, so four right of five come to 80 percent.
        for (int q = 0; q < quiz->questionCount(); ++q) {
            QRadioButton* button = quiz->choiceButton(q, q < 4 ? 1 : 0);
            // A radio button takes clicks only on its circle and text. It may be stretched wider
            // than both, so the click goes near the left edge instead of the middle.
            QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
        }
    }

    lumtest::TempDataFolder mData;
};

// The blank-separated words of a display line.
int wordsOfLine(const char* line)
{
    int words = 0;
    for (const char* p = line; *p; ++p) {
        // A word begins at a non-blank that is first in the line or follows a blank, so several
        // blanks in a row part words only once: " red  fox" gives 2. The test for the first
        // character comes before p[-1] is read, which would otherwise lie outside the line.
        if (*p != ' ' && (p == line || p[-1] == ' '))
            ++words;
    }
    return words;
}

int rowOfOption(PreTestForcedSpeedPanel& dialog, const char* set)
{
    return dialog.optionSetMenu()->findText(QString::fromUtf8(set));
}

} // namespace

// The base speed of 250 times the row's factor of 1.5 is 375 words a minute. Apple's words have
// four letters, so the same speed in characters is 375 times 4, or 1500. The run, the quiz and the
// logged score have to agree on the 375.
TEST_F(ForcedSpeedTestTest, TaskCodeOneHundredAndOneRunsTheStoryAtTheChosenSpeedAndLogsAForcedScore)
{
    giveBaseSpeed(250);
    LumControl control;
    ASSERT_TRUE(control.awakeFromNib());
    ForcedSpeedTestCommand* command = control.forcedSpeedTestCommand();
    PreTestForcedSpeedPanel* dialog = command->preTestForcedSpeedPanel();
    TimedScreenTestPanel* screen = command->timedScreenTestPanel();
    TimedQuizPanel* quiz = command->timedQuizPanel();
    control.window()->show();
    bool windowHidden = false;
    std::string digits;
    std::vector<std::int64_t> chunkTimes;
    QRect frame;

    whenShown(dialog, [&] {
        windowHidden = !control.window()->isVisible();
        EXPECT_EQ(dialog->brsText()->text(), QStringLiteral("250 Words Per Minute"));
        EXPECT_EQ(dialog->goalText()->text(), QStringLiteral("Undetermined"));
        QTest::mouseClick(dialog->speedRow(1), Qt::LeftButton);
        EXPECT_TRUE(dialog->brsFactorEdit()->isVisible());
        // 375 words a minute of the story chosen, whose words have four letters each.
        EXPECT_EQ(dialog->resultText()->text(), QStringLiteral("1500 CPM (Approximately 375 WPM)"));
        dialog->forceToCharBox()->setChecked(false);
        EXPECT_EQ(dialog->resultText()->text(), QStringLiteral("375 Words Per Minute"));
        savePicture(dialog, "runner-forced-dialog");
        QTest::mouseClick(dialog->beginButton(), Qt::LeftButton);
    });
    whenShown(screen, [&] {
        frame = screen->geometry();
        EXPECT_EQ(screen->bannerText()->text(), QStringLiteral("COMPREHENSION TEST IN PROGRESS"));
        EXPECT_EQ(screen->storyText()->text(), QStringLiteral("Apple"));
        EXPECT_EQ(screen->percentText()->text(), QStringLiteral("0 percent"));
        driveScreen(screen, [&](TimedScreenTestPanel* s) {
            const char c = s->mainView()->model().m_cChar;
            // Only the count-down is recorded, so the text that follows cannot add to it. A
            // character is added only when it changes, so looks that find the same digit again add
            // nothing and the result reads 43210 and a blank.
            const bool counting = s->runner().state() == TimedScreenTest::State::CountingDown;
            // Before its first step the view shows nothing yet.
            if (counting && (digits.empty() ? c != ' ' : digits.back() != c))
                digits += c;
            if (c == '2' && s->runner().countDown() == 2)
                savePicture(s, "runner-countdown");
            // The count of completed chunks grows by one as a word's time runs out. Comparing it
            // with the number of times noted records that moment once for each chunk, however
            // often the screen is looked at.
            if (static_cast<std::size_t>(s->runner().chunksCompleted()) > chunkTimes.size()) {
                chunkTimes.push_back(clock().microseconds());
                if (chunkTimes.size() == 20)
                    savePicture(s, "runner-text");
            }
        });
    });
    whenShown(quiz, [&] {
        EXPECT_FALSE(quiz->backToStoryButton()->isVisible()) << "no second look at a forced-speed story";
        answerFourOfFive(quiz);
        // The first OK marks the answers and brings up the speed; the second one leaves the quiz.
        QTest::mouseClick(quiz->okButton(), Qt::LeftButton);
        EXPECT_EQ(quiz->speedText()->text(), QStringLiteral("375 Words Per Minute"));
        QTest::mouseClick(quiz->okButton(), Qt::LeftButton);
    });
    // The post is answered before it returns, so everything from the dialog to the logged score
    // happens within this statement.
    platform::NotificationCenter::instance().post(
        NotificationNames::kPerformMenuTaskNotification, platform::NotificationObject::integer(101));

    EXPECT_TRUE(windowHidden);
    EXPECT_TRUE(control.window()->isVisible()) << "the reading window comes back";
    EXPECT_EQ(digits, "43210 ");
    ASSERT_EQ(chunkTimes.size(), 40u);
    for (std::size_t i = 1; i < chunkTimes.size(); ++i)
        EXPECT_EQ(chunkTimes[i] - chunkTimes[i - 1], 160000) << "375 WPM: 160 ms a word";
    const QRect area = ObjUtilsQt::visibleRect();
    // On a screen of 1920 by 1080 with its corner at 0, 0 the frame would start at x (1920 - 700)
    // / 2 = 610 and y 1080 - 480 = 600.
    EXPECT_EQ(frame, QRect(area.x() + (area.width() - 700) / 2, area.y() + area.height() - 480, 700, 480))
        << "centred on the screen's bottom, as large as the option's window";
    EXPECT_EQ(screen->getWPM(), 375);

    const std::vector<ScoreRec> logged = scores();
    ASSERT_EQ(logged.size(), 2u);
    const ScoreRec& forced = logged[1];
    // Zero marks a forced-speed score.
    EXPECT_EQ(forced.normalMode, 0);
    EXPECT_EQ(forced.speedValue, 375);
    EXPECT_EQ(forced.percentComp, 80);
    EXPECT_EQ(ScoreRec::fieldText(forced.name), "Apple");
    EXPECT_EQ(ScoreRec::fieldText(forced.setName), "Fruit");
    EXPECT_EQ(ScoreRec::fieldText(forced.preSetOptionSet), "Own");
    EXPECT_EQ(ScoreRec::fieldText(forced.preSetOption), "One Word");
    EXPECT_EQ(CurrentPrefs::instance().intValue(PrefKeys::kForcedSpeedRelativeType), 1);
    EXPECT_FALSE(CurrentPrefs::instance().boolValue(PrefKeys::kForcedSpeedForceToChar));
}

TEST_F(ForcedSpeedTestTest, ANewUserOpensOnTheStandardOptionsAndSeesEverySetsWholeName)
{
    // The built-in option sets as a machine with speech has them: a voice set sorts first.
    namespace stdfs = std::filesystem;
    // Adds the program's own sets to those of the set-up. This has to come before the voice sets
    // are revealed, which works on the same folder.
    stdfs::copy(stdfs::path(LUM_TRAINING_CONTENT_DIR) / "CustomOptions3",
        stdfs::path(mData.dataFolder()) / "CustomOptions3",
        stdfs::copy_options::recursive | stdfs::copy_options::overwrite_existing);
    revealHiddenVoiceSets(mData.dataFolder());
    // A second user, who has never chosen an option set.
    const std::string zoe = "Zo\xC3\xAB";
    platform::fs::createFolders(mData.dataFolder() + "Users/" + zoe);
    LumAdmin::instance().setCurrentUserName(zoe);
    // Takes this user's preferences in place of Ann's, so the set Own that Ann has remembered
    // plays no part.
    ASSERT_TRUE(CurrentPrefs::instance().loadPrefsFileForUser(zoe));

    ForcedSpeedTestCommand command(nullptr);
    PreTestForcedSpeedPanel* dialog = command.preTestForcedSpeedPanel();
    TimedScreenTestPanel* screen = command.timedScreenTestPanel();
    OptRec runOptions;
    whenShown(dialog, [&] {
        QComboBox* sets = dialog->optionSetMenu();
        // The voice set is in the first row, yet the standard set is the one chosen: the default
        // for a new user goes by the set and not by the row.
        EXPECT_EQ(sets->itemText(0), QStringLiteral("# Fluency Voice Drill Options"));
        EXPECT_EQ(sets->currentText(), QStringLiteral("# Standard Options"));
        EXPECT_TRUE(dialog->isStandardOptions());
        EXPECT_TRUE(dialog->speedBox()->isVisible()) << "the speed rows, not the speech speed";
        EXPECT_FALSE(dialog->speechBox()->isVisible());
        EXPECT_EQ(lumtest::clippedItems(sets), std::vector<std::string> {});
        savePicture(dialog, "runner-forced-new-user");
        QTest::mouseClick(dialog->beginButton(), Qt::LeftButton);
    });
    whenShown(screen, [&] {
        runOptions = screen->runner().options();
        QTest::mouseClick(screen->cancelButton(), Qt::LeftButton);
    });
    command.forcedSpeedTest();
    ASSERT_TRUE(dialog->choice());
    EXPECT_EQ(dialog->choice()->optionSetName, "# Standard Options");
    OptionFileRec first;
    ASSERT_TRUE(CustomOptionsFiles::instance().getOptions(first, "# Standard Options", dialog->choice()->optionName));
    EXPECT_EQ(runOptions.displayMode, first.options.displayMode) << "the story ran with that set's option";
    EXPECT_EQ(CurrentPrefs::instance().stringValue(PrefKeys::kLastCustOptSet), "# Standard Options");

    // A set the administrator adds later with a longer name shows whole the next time too.
    ASSERT_TRUE(lumtest::addCurrentOptionsToSet("Mine", "R\xC3\xA9glages de lecture pour la classe du jeudi"));
    bool looked = false;
    whenShown(dialog, [&] {
        looked = true;
        EXPECT_EQ(dialog->optionSetMenu()->currentText(), QStringLiteral("# Standard Options")) << "as remembered";
        EXPECT_EQ(lumtest::clippedItems(dialog->optionSetMenu()), std::vector<std::string> {});
        dialog->CancelButton();
    });
    command.forcedSpeedTest();
    EXPECT_TRUE(looked);
}

TEST_F(ForcedSpeedTestTest, ASpeedInCharactersIsToldInTheChosenStorysWordsWhichTheRunMeasures)
{
    giveBaseSpeed(392);
    // 25 letters in 4 words; Apple's are four-letter words.
    ASSERT_EQ(TestFiles::saveStoryFile(platform::MacRomanText("Elderberries ripen, plums too."), "Elder", "Fruit"), 0);
    ASSERT_EQ(TestFiles::saveQuizFile(platform::MacRomanText(fiveQuestionQuiz()), "Elder", "Fruit"), 0);
    platform::fs::createFolders(mData.dataFolder() + "Tests/Empty");
    // Type 1 is the row relative to the base speed, so the dialog opens on it without a click.
    CurrentPrefs::instance().setIntValue(1, PrefKeys::kForcedSpeedRelativeType);
    ForcedSpeedTestCommand command(nullptr);
    PreTestForcedSpeedPanel* dialog = command.preTestForcedSpeedPanel();
    TimedScreenTestPanel* screen = command.timedScreenTestPanel();
    std::vector<QString> shown;
    whenShown(dialog, [&] {
        QTableWidget* stories = dialog->storyTable();
        const auto rowOf = [stories](const char* name) {
            const QList<QTableWidgetItem*> found = stories->findItems(QString::fromUtf8(name), Qt::MatchExactly);
            return found.isEmpty() ? -1 : found.first()->row();
        };
        const auto chooseSet = [dialog](const char* name) {
            const int set = dialog->testSetMenu()->findText(QString::fromUtf8(name));
            // QComboBox sends activated only for a choice made by the user, not for an index set
            // from code. So the dialog's handler is called directly after the index is set.
            dialog->testSetMenu()->setCurrentIndex(set);
            dialog->CompTestSetMenu(set);
        };
        // "Empty" sorts first: no story to run, so the figure says what it rests on.
        shown.push_back(dialog->resultText()->text());
        savePicture(dialog, "runner-forced-assumed");
        chooseSet("Fruit");
        stories->selectRow(rowOf("Apple"));
        shown.push_back(dialog->resultText()->text());
        stories->selectRow(rowOf("Elder"));
        shown.push_back(dialog->resultText()->text());
        savePicture(dialog, "runner-forced-story-words");
        QTest::mouseClick(dialog->beginButton(), Qt::LeftButton);
    });
    whenShown(screen, [&] { driveScreen(screen); });
    whenShown(command.timedQuizPanel(), [&] { command.timedQuizPanel()->CancelButton(); });
    command.forcedSpeedTest();

    // 1.5 times 392 is 588 words a minute of whichever story is chosen.
    const std::vector<QString> expected
        = {QStringLiteral("2940 CPM (Approximately 588 WPM if words average 5 letters)"),
            QStringLiteral("2352 CPM (Approximately 588 WPM)"), QStringLiteral("3675 CPM (Approximately 588 WPM)")};
    // The figures are 588 times the letters in an average word: 5 when assumed, 4 for Apple, and
    // 25 / 4 = 6.25 for Elder, whose comma and full stop are not counted. That gives 2940, 2352
    // and 3675.
    EXPECT_EQ(shown, expected);
    ASSERT_TRUE(dialog->choice());
    EXPECT_EQ(dialog->choice()->speed, 3675) << "the speed run is the one announced";
    // Unit 2 is characters a minute, where 0 stands for words a minute in the tests that set a
    // run's options directly.
    EXPECT_EQ(dialog->choice()->unit, 2);
    // Four one-word chunks, each cut to a whole millisecond: within one percent.
    EXPECT_NEAR(screen->getWPM(), 588, 588 * 0.01);
    const std::vector<ScoreRec> logged = scores();
    ASSERT_EQ(logged.size(), 2u);
    // The score takes what the run measured, which the cut times can leave slightly off the 588
    // that was asked for.
    EXPECT_EQ(logged[1].speedValue, screen->getWPM()) << "the measured speed is logged";
}

TEST_F(ForcedSpeedTestTest, OnceTheBaseSpeedInCharactersPacesTheBaseSpeedInTheStorysWords)
{
    // A built-in story, whose words are far shorter than five letters once marks are left out.
    platform::fs::createFolders(mData.resources());
    ASSERT_EQ(platform::fs::copyFileData(LUM_PACKAGE_DIR "/testset1.pkt", mData.resources() + "# 1 - General.pkt"), 0);
    TestPackageUnpacker unpack(nullptr);
    // startUnpacking only begins the work; runToEnd carries it through, and only then does
    // hadError tell how it went.
    ASSERT_TRUE(unpack.startUnpacking("# 1 - General.pkt", "# 1 - General"));
    unpack.runToEnd();
    ASSERT_FALSE(unpack.hadError());
    const char* const kStory = "Level 01 - A Red Fox in the Snow";
    const std::optional<platform::MacRomanText> story = TestFiles::getStoryFileFromURL(
        TestFiles::filePath("# 1 - General", kStory, TestFiles::kStoryExtension), false, false);
    ASSERT_TRUE(story);
    const TextPace pace = TextPace::of(story->bytes());
    // The same as letters / words < 4.5, in whole numbers: 100 words must have fewer than 450
    // letters. A speed reckoned at five letters a word would come out too fast for this story, so
    // the check at the end could not pass with it.
    ASSERT_LT(pace.letters() * 10, pace.words() * 45) << "fewer than 4.5 letters a word";
    giveBaseSpeed(539);

    ForcedSpeedTestCommand command(nullptr);
    PreTestForcedSpeedPanel* dialog = command.preTestForcedSpeedPanel();
    TimedScreenTestPanel* screen = command.timedScreenTestPanel();
    QString announced;
    whenShown(dialog, [&] {
        const int set = dialog->testSetMenu()->findText(QStringLiteral("# 1 - General"));
        ASSERT_GE(set, 0);
        dialog->testSetMenu()->setCurrentIndex(set);
        dialog->CompTestSetMenu(set);
        const QList<QTableWidgetItem*> found
            = dialog->storyTable()->findItems(QString::fromUtf8(kStory), Qt::MatchExactly);
        ASSERT_FALSE(found.isEmpty());
        dialog->storyTable()->selectRow(found.first()->row());
        QTest::mouseClick(dialog->speedRow(1), Qt::LeftButton);
        // The typed digits replace the value instead of joining it. At a factor of 1.00 the speed
        // asked for is the base speed itself, 539.
        dialog->brsFactorEdit()->selectAll();
        QTest::keyClicks(dialog->brsFactorEdit(), QStringLiteral("1.00"));
        EXPECT_EQ(dialog->brsFactorEdit()->value(), 1.0);
        dialog->forceToCharBox()->setChecked(true);
        announced = dialog->resultText()->text();
        savePicture(dialog, "runner-forced-base-speed-in-characters");
        QTest::mouseClick(dialog->beginButton(), Qt::LeftButton);
    });
    // What the screen does: the words each chunk puts on show and the time it keeps them there,
    // from the first chunk to the moment the last one's time is over.
    std::int64_t wordsShown = 0;
    // Minus one means not seen yet, as 0 could be a real time.
    std::int64_t firstShownAt = -1;
    std::int64_t lastOverAt = -1;
    std::int32_t chunksSeen = 0;
    whenShown(screen, [&] {
        driveScreen(screen, [&](TimedScreenTestPanel* s) {
            const TimedScreenTest& runner = s->runner();
            // The first look that finds the run ending gives the moment the last chunk's time was
            // over. Later looks leave it alone, so the pause at the end is not counted.
            if (runner.state() == TimedScreenTest::State::Ending && lastOverAt < 0)
                lastOverAt = clock().microseconds();
            // A chunk is counted at the first look that finds it. With none completed the first
            // one is counted and chunksSeen becomes 1; further looks return here until one chunk
            // is completed, and then the second is counted.
            if (runner.state() != TimedScreenTest::State::Running || runner.chunksCompleted() < chunksSeen)
                return;
            if (firstShownAt < 0)
                firstShownAt = clock().microseconds();
            chunksSeen = runner.chunksCompleted() + 1;
            const MainViewModel& view = s->mainView()->model();
            for (std::int32_t i = 0; i < view.m_nLines; ++i)
                wordsShown += static_cast<std::int64_t>(wordsOfLine(view.m_line[static_cast<std::size_t>(i)].data()));
        });
    });
    whenShown(command.timedQuizPanel(), [&] { command.timedQuizPanel()->CancelButton(); });
    command.forcedSpeedTest();

    ASSERT_TRUE(dialog->choice());
    EXPECT_EQ(dialog->choice()->unit, 2);
    const QString told = QString::number(dialog->choice()->speed) + QStringLiteral(" CPM (Approximately 539 WPM)");
    EXPECT_EQ(announced, told);
    EXPECT_EQ(wordsShown, pace.words()) << "every word of the story shown once";
    ASSERT_GT(lastOverAt, firstShownAt);
    // A minute has 60 million microseconds, so 539 words shown in exactly one minute would give
    // 539. The two percent allowed below are about 10.8 words a minute.
    const double paced = static_cast<double>(wordsShown) * 60e6 / static_cast<double>(lastOverAt - firstShownAt);
    EXPECT_NEAR(paced, 539.0, 539.0 * 0.02) << "the base speed, in the story's words";
}

TEST_F(ForcedSpeedTestTest, ACancelledQuizLogsMinusOneAndACancelledRunLogsNothing)
{
    ForcedSpeedTestCommand command(nullptr);
    PreTestForcedSpeedPanel* dialog = command.preTestForcedSpeedPanel();
    TimedScreenTestPanel* screen = command.timedScreenTestPanel();
    TimedQuizPanel* quiz = command.timedQuizPanel();
    // The explicit speed the dialog opens with, as no row relative to a base or goal is chosen.
    CurrentPrefs::instance().setIntValue(600, PrefKeys::kForcedSpeedCustomSpeed);

    whenShown(dialog, [&] { QTest::mouseClick(dialog->beginButton(), Qt::LeftButton); });
    whenShown(screen, [&] { driveScreen(screen); });
    whenShown(quiz, [&] { QTest::mouseClick(quiz->cancelButton(), Qt::LeftButton); });
    command.forcedSpeedTest();
    // A finished run keeps its score even when the quiz is given up: the speed stands, and -1
    // takes the place of the percentage.
    std::vector<ScoreRec> logged = scores();
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0].percentComp, -1);
    EXPECT_EQ(logged[0].speedValue, 600);
    EXPECT_EQ(logged[0].normalMode, 0);

    bool quizShown = false;
    whenShown(dialog, [&] {
        dialog->storyTable()->selectRow(0); // Apple again, not the story after it
        QTest::mouseClick(dialog->beginButton(), Qt::LeftButton);
    });
    whenShown(screen, [&] {
        // driveScreen would run on to the end, so the clock is stepped by hand here until the
        // digit 3.
        while (screen->runner().countDown() > 3) { // into the count-down
            clock().setMicroseconds(*screen->runner().nextWakeMicros());
            screen->myTimer();
        }
        EXPECT_EQ(screen->mainView()->model().m_cChar, '3');
        QTest::mouseClick(screen->cancelButton(), Qt::LeftButton);
    });
    whenShown(quiz, [&] { quizShown = true; });
    command.forcedSpeedTest();
    EXPECT_TRUE(screen->canceled());
    EXPECT_EQ(screen->getWPM(), 0);
    EXPECT_FALSE(quizShown);
    EXPECT_EQ(scores().size(), 1u) << "a run cancelled in its count-down logs nothing";
    quiz->hide();
}

// A row that rests on the goal speed cannot be used while none is set. Yes has to leave the dialog
// and ask, by notification, for the goal to be set; the command then neither runs a story nor logs
// a score.
TEST_F(ForcedSpeedTestTest, YesToTheGoalQuestionPostsSetGoalSpeedAndRunsNoTest)
{
    giveBaseSpeed(300);
    ForcedSpeedTestCommand command(nullptr);
    PreTestForcedSpeedPanel* dialog = command.preTestForcedSpeedPanel();
    int goalPosts = 0;
    bool postHadNoObject = false;
    mData.seams().observe(NotificationNames::kSetGoalSpeed, [&](const platform::Notification& note) {
        ++goalPosts;
        postHadNoObject = note.object.isNone();
    });
    bool screenShown = false;
    whenShown(command.timedScreenTestPanel(), [&] { screenShown = true; });
    whenShown(dialog, [&] {
        // The answer is queued ahead of the click, since the question is put and answered while
        // the click is being handled.
        alertScript().answerNext(0); // Yes
        QTest::mouseClick(dialog->speedRow(3), Qt::LeftButton);
    });
    command.forcedSpeedTest();
    ASSERT_EQ(alerts().size(), 1u);
    EXPECT_EQ(alerts()[0].text, LumAlert::errorText(ErrorKeys::kSetGoalSpeed));
    EXPECT_EQ(goalPosts, 1);
    EXPECT_TRUE(postHadNoObject);
    EXPECT_TRUE(dialog->setGoal());
    EXPECT_FALSE(screenShown);
    EXPECT_EQ(scores().size(), 1u) << "only the earlier self-paced score";
}

// Ann has no base speed here, so the row that rests on it asks for a self-paced test. Yes posts
// menu task 100, which LumControl, already awake, answers by opening the chooser of that test.
TEST_F(ForcedSpeedTestTest, YesToTheSelfPacedQuestionRunsTheSelfPacedTestFirst)
{
    LumControl control;
    ASSERT_TRUE(control.awakeFromNib());
    PreTestForcedSpeedPanel* dialog = control.forcedSpeedTestCommand()->preTestForcedSpeedPanel();
    PreTestSelfTestPanel* chooser = control.selfPacedTestCommand()->preTestSelfTestPanel();
    std::vector<std::int64_t> codes;
    mData.seams().observe(NotificationNames::kPerformMenuTaskNotification,
        [&](const platform::Notification& note) { codes.push_back(note.object.intValue()); });
    bool chooserShown = false;
    whenShown(dialog, [&] {
        alertScript().answerNext(0); // Yes
        QTest::mouseClick(dialog->speedRow(1), Qt::LeftButton);
    });
    whenShown(chooser, [&] {
        chooserShown = true;
        QTest::keyClick(chooser, Qt::Key_Escape);
    });
    control.forcedSpeedTestCommand()->forcedSpeedTest();
    ASSERT_EQ(alerts().size(), 1u);
    EXPECT_EQ(alerts()[0].text, LumAlert::errorText(ErrorKeys::kTakeSelfPaceTest));
    EXPECT_EQ(codes, (std::vector<std::int64_t> {100}));
    EXPECT_TRUE(chooserShown);
}

// With a base speed of 200 and a goal of 400 the rows give figures that can be worked out by hand.
// The percentage row goes from the base towards the goal: 25 percent is 200 + 0.25 * 200 = 250,
// and 1 percent is 202.
TEST_F(ForcedSpeedTestTest, TheDialogShowsEachRowsControlsAndRefusesASpeedOfNothing)
{
    giveBaseSpeed(200);
    CurrentPrefs::instance().setIntValue(400, PrefKeys::kGoalSpeed);
    PreTestForcedSpeedPanel dialog;
    dialog.initialize();
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    EXPECT_EQ(dialog.goalText()->text(), QStringLiteral("400 Words Per Minute"));
    EXPECT_TRUE(dialog.speedRow(0)->isChecked());
    EXPECT_TRUE(dialog.explicitSpeedEdit()->isVisible());
    EXPECT_FALSE(dialog.approximateText()->isVisible());
    EXPECT_FALSE(dialog.resultText()->isVisible());

    dialog.explicitSpeedEdit()->setValue(10);
    // Index 1 is characters a second: 10 a second are 600 a minute, and at four letters a word
    // that makes 150 words.
    dialog.explicitUnitMenu()->setCurrentIndex(1);
    dialog.ExplicitSpeedTypeMenu(1);
    EXPECT_TRUE(dialog.approximateText()->isVisible());
    EXPECT_EQ(dialog.approximateText()->text(), QStringLiteral("Approximately 150 Words Per Minute"))
        << "600 characters a minute of a story of four-letter words";

    QTest::mouseClick(dialog.speedRow(3), Qt::LeftButton);
    EXPECT_TRUE(dialog.percentEdit()->isVisible());
    EXPECT_FALSE(dialog.explicitSpeedEdit()->isVisible());
    EXPECT_EQ(dialog.relativeText()->text(), QStringLiteral("Percent (1 to 100)"));
    dialog.forceToCharBox()->setChecked(false);
    dialog.percentEdit()->setText(QStringLiteral("25"));
    // setText does not send editingFinished as leaving the field would, so the signal is sent by
    // hand. The result has to be up to date after it, and a value below the range corrected:
    // further down 0 becomes 1.
    emit dialog.percentEdit()->editingFinished();
    EXPECT_EQ(dialog.resultText()->text(), QStringLiteral("250 Words Per Minute"));
    dialog.percentEdit()->setText(QStringLiteral("0"));
    emit dialog.percentEdit()->editingFinished();
    EXPECT_EQ(dialog.percentEdit()->text(), QStringLiteral("1"));
    EXPECT_EQ(dialog.resultText()->text(), QStringLiteral("202 Words Per Minute"));
    savePicture(&dialog, "runner-forced-percent");

    // The goal row with a factor never set comes to nothing: Begin says so and stays.
    QTest::mouseClick(dialog.speedRow(2), Qt::LeftButton);
    EXPECT_TRUE(dialog.goalFactorEdit()->isVisible());
    // The factor is 0 until one is set, and 0 times 400 is 0. Begin has to keep the dialog open
    // without a choice, so nothing can be run at that speed.
    EXPECT_EQ(dialog.resultText()->text(), QStringLiteral("0 Words Per Minute"));
    QTest::mouseClick(dialog.beginButton(), Qt::LeftButton);
    ASSERT_EQ(alerts().size(), 1u);
    EXPECT_EQ(alerts()[0].text,
        formatWithStrings(LumAlert::errorText(ErrorKeys::kTestSpeedOutOfRange), {std::string("0 WPM")}));
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_FALSE(dialog.choice());
    // Now 1.1 times the goal of 400, or 440, which Begin accepts.
    dialog.goalFactorEdit()->setValue(1.1);
    EXPECT_EQ(dialog.resultText()->text(), QStringLiteral("440 Words Per Minute"));
    QTest::mouseClick(dialog.beginButton(), Qt::LeftButton);
    ASSERT_TRUE(dialog.choice());
    EXPECT_EQ(dialog.choice()->speed, 440);
    EXPECT_FALSE(dialog.isVisible());
}

// The goal row without a goal asks first. No must not leave the dialog on a row it has no figure
// for, so the selection and the fields shown go back to the explicit speed.
TEST_F(ForcedSpeedTestTest, NoToAQuestionReturnsToTheExplicitRow)
{
    PreTestForcedSpeedPanel dialog;
    dialog.initialize();
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    alertScript().answerNext(1); // No
    QTest::mouseClick(dialog.speedRow(2), Qt::LeftButton);
    ASSERT_EQ(alerts().size(), 1u);
    EXPECT_EQ(alerts()[0].text, LumAlert::errorText(ErrorKeys::kSetGoalSpeed));
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(dialog.speedRow(0)->isChecked());
    EXPECT_TRUE(dialog.explicitSpeedEdit()->isVisible());
    EXPECT_FALSE(dialog.goalFactorEdit()->isVisible());
    dialog.CancelButton();
    EXPECT_TRUE(dialog.canceled());
}

TEST_F(ForcedSpeedTestTest, AVoiceOptionSetAsksForASpeechSpeedInsteadOfTheSpeedRows)
{
    PreTestForcedSpeedPanel dialog;
    dialog.initialize();
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    EXPECT_TRUE(dialog.speedBox()->isVisible());
    EXPECT_FALSE(dialog.speechBox()->isVisible());
    const int voice = rowOfOption(dialog, "# Standard Voice Options");
    dialog.optionSetMenu()->setCurrentIndex(voice);
    dialog.PreSetOptionsSetMenu(voice);
    EXPECT_FALSE(dialog.speedBox()->isVisible());
    EXPECT_TRUE(dialog.speechBox()->isVisible());
    EXPECT_EQ(dialog.speechSpeedEdit()->value(), 9);
    EXPECT_EQ(dialog.optionList()->currentItem()->text(), QStringLiteral("Spoken"));
    EXPECT_EQ(dialog.getSelectedOption(), 0);
    EXPECT_FALSE(dialog.isStandardOptions());
    savePicture(&dialog, "runner-forced-speech");
    // Begin carries this value into the current options in place of the 9 stored with Spoken; the
    // test speed of the hidden rows stays as it was.
    dialog.speechSpeedEdit()->setValue(15);
    QTest::mouseClick(dialog.beginButton(), Qt::LeftButton);
    ASSERT_TRUE(dialog.choice());
    EXPECT_TRUE(dialog.choice()->usedSpeech);
    EXPECT_EQ(dialog.choice()->speed, 200) << "the explicit row chosen before";
    OptRec rec;
    CurrentOptions::instance().getOptions(rec);
    EXPECT_EQ(rec.speechSpeed, 15);
}

TEST_F(ForcedSpeedTestTest, AStoryWithoutWordsIsToldAndNotRun)
{
    ForcedSpeedTestCommand command(nullptr);
    PreTestForcedSpeedPanel* dialog = command.preTestForcedSpeedPanel();
    bool screenShown = false;
    whenShown(command.timedScreenTestPanel(), [&] { screenShown = true; });
    whenShown(dialog, [&] {
        QTableWidget* stories = dialog->storyTable();
        const QList<QTableWidgetItem*> blank = stories->findItems(QStringLiteral("Blank"), Qt::MatchExactly);
        // A fatal check would leave this step with the dialog still open and the command waiting
        // for it. So the failure is only noted and the dialog cancelled, which lets the command
        // return.
        if (blank.size() != 1) {
            ADD_FAILURE() << "no story Blank to choose";
            dialog->CancelButton();
            return;
        }
        stories->selectRow(blank.first()->row());
        QTest::mouseClick(dialog->beginButton(), Qt::LeftButton);
    });
    command.forcedSpeedTest();
    EXPECT_FALSE(screenShown);
    ASSERT_EQ(alerts().size(), 1u);
    EXPECT_EQ(
        alerts()[0].text, formatWithStrings(LumAlert::errorText(ErrorKeys::kStoryNotReadable), {std::string("Blank")}));
    EXPECT_TRUE(scores().empty());
}

// A story file holds Mac Roman: a dash and a capital with an accent, whose two bytes would also
// read as one UTF-8 letter, run as the two characters typed.
TEST_F(ForcedSpeedTestTest, AStoryRunsAsTheMacRomanItsFileHoldsWhateverItsBytes)
{
    // In Mac Roman the dash is the byte D1 and the accented capital is 83. The pair also forms a
    // correct two-byte UTF-8 sequence for a Cyrillic letter, so the bytes alone cannot tell which
    // encoding is meant.
    const platform::MacRomanText story = *platform::utf8ToMacRoman("\u2014\u00C9coute, dit-il.");
    ASSERT_TRUE(platform::isValidUtf8(story.bytes()));
    TimedScreenTestPanel screen;
    screen.initialize();
    screen.setText(story);
    // The panel has to take the encoding from the type of the text it is given and not from its
    // bytes.
    EXPECT_EQ(screen.mainView()->model().textEncoding(), TextEncoding::MacRoman);
}

// Uses one panel for two runs, cancelled by Escape in the count-down and by the button in the
// text. initialize comes before each run and has to clear what the former one left; the text and
// the options are set between it and run.
TEST_F(ForcedSpeedTestTest, TheScreenCancelsAtAnyMomentAndKeepsItsFrameAndMarks)
{
    TimedScreenTestPanel screen;
    OptRec rec;
    CurrentOptions::instance().getOptions(rec);
    rec.speed = 300;
    rec.unit = 0;
    screen.initialize();
    EXPECT_EQ(screen.windowTitle().toStdString(),
        TimedScreenTest::title(LumVersion::lumVersion(), LumVersion::lumVersionString(), "Ann"));
    screen.setText(platform::MacRomanText(wordsOf(30)));
    screen.setStory("Apple", true);
    screen.setTestOptions(rec);
    screen.setBanner(false);
    EXPECT_EQ(screen.storyText()->text(), QStringLiteral("Story: Apple"));
    EXPECT_EQ(screen.bannerText()->text(), QStringLiteral("DRILL SESSION IN PROGRESS"));
    EXPECT_GT(screen.borderView()->margin(), 0) << "the column is marked";
    // Only readies the run and returns; the waiting is done in runModal. The step for the shown
    // screen can therefore still be registered in between.
    screen.run();
    whenShown(&screen, [&] {
        // The first digit is due at once, so a clock moved by 10 microseconds is enough to bring
        // it up.
        clock().advanceMicroseconds(10);
        screen.myTimer();
        EXPECT_EQ(screen.mainView()->model().m_cChar, '4');
        QTest::keyClick(&screen, Qt::Key_Escape);
    });
    screen.runModal();
    EXPECT_TRUE(screen.canceled());
    EXPECT_FALSE(screen.isVisible());
    EXPECT_EQ(screen.borderView()->margin(), 0) << "the run's column is given up";

    // Cancel in the middle of the text, with the percent shown so far.
    screen.initialize();
    screen.setText(platform::MacRomanText(wordsOf(30)));
    screen.setTestOptions(rec);
    screen.run();
    QString percentSeen;
    whenShown(&screen, [&] {
        // Twenty-five steps get past the count-down's digits and into the thirty words without
        // reaching the end.
        for (int i = 0; i < 25; ++i) {
            clock().setMicroseconds(*screen.runner().nextWakeMicros());
            screen.myTimer();
        }
        EXPECT_EQ(screen.runner().state(), TimedScreenTest::State::Running);
        percentSeen = screen.percentText()->text();
        QTest::mouseClick(screen.cancelButton(), Qt::LeftButton);
    });
    screen.runModal();
    EXPECT_TRUE(screen.canceled());
    EXPECT_NE(percentSeen, QStringLiteral("0 percent"));
    EXPECT_TRUE(percentSeen.endsWith(QStringLiteral(" percent")));
}

namespace {

// Pictures with their times, for an image run that needs no image list file.
class TimedPictures final : public PacedImages {
public:
    explicit TimedPictures(std::vector<std::int32_t> ms)
        : mMs(std::move(ms))
    {
    }
    bool empty() const override { return mMs.empty(); }
    // at throws on an empty list, so empty has to be asked first.
    std::int32_t currentShowMs() const override { return mMs.at(current); }
    bool incrementImage() override
    {
        // On the last picture this answers false and stays there, so current never leaves the
        // list. Adding one to current instead of taking one from the size keeps an empty list
        // right, where size - 1 would wrap round.
        if (current + 1 >= mMs.size())
            return false;
        ++current;
        return true;
    }
    std::size_t current = 0;

private:
    std::vector<std::int32_t> mMs;
};

} // namespace

TEST_F(ForcedSpeedTestTest, AnImageRunFillsTheScreenAndShowsEachPictureForItsTime)
{
    // The loader hands the list's ownership to the panel; this pointer only watches it and is read
    // before the panel is given another.
    TimedPictures* pictures = nullptr;
    std::string askedFor;
    // The loader is set for the class and not for one panel, and it holds references to this
    // test's variables. It is taken away again after the run, before those are gone.
    TimedScreenTestPanel::setImageLoader([&](const std::string& set, const std::string& file) {
        askedFor = set + "/" + file;
        // The first four pictures pass under the count-down. What is timed is the rest, 3 times
        // 500 ms, or 1500000 microseconds.
        auto list = std::make_unique<TimedPictures>(std::vector<std::int32_t> {900, 900, 900, 900, 500, 500, 500});
        pictures = list.get();
        return list;
    });
    TimedScreenTestPanel screen;
    screen.initialize();
    screen.setGraphicsFromSet("Warm-up", "Shapes");
    screen.setStory("Shapes", false);
    screen.setBanner(false);
    EXPECT_EQ(askedFor, "Warm-up/Shapes");
    EXPECT_EQ(screen.runFrame(), ObjUtilsQt::visibleRect()) << "the whole screen";
    EXPECT_EQ(screen.runner().options().font.margin, ObjUtilsQt::visibleRect().width())
        << "the column is the frame's width";
    EXPECT_EQ(screen.runner().options().delay, DelayRec {}) << "no fine-tune delays";
    screen.run();
    std::int64_t start = 0;
    std::int64_t end = 0;
    whenShown(&screen, [&] {
        EXPECT_FALSE(screen.percentText()->isVisible());
        driveScreen(&screen, [&](TimedScreenTestPanel* s) {
            if (start == 0 && s->runner().state() == TimedScreenTest::State::Running)
                start = clock().microseconds();
            if (s->runner().state() == TimedScreenTest::State::Ended)
                end = clock().microseconds();
        });
    });
    screen.runModal();
    TimedScreenTestPanel::setImageLoader(nullptr);
    ASSERT_NE(pictures, nullptr);
    EXPECT_EQ(pictures->current, 6u);
    EXPECT_EQ(end - start, 1500000) << "pictures five to seven, half a second each";
    EXPECT_FALSE(screen.canceled());
    // No words were shown, so there is no reading speed to report.
    EXPECT_FALSE(screen.measured());
    EXPECT_FALSE(screen.isVisible());

    // Without a list to read, the run ends after its count-down.
    screen.initialize();
    screen.setGraphicsFromSet("Warm-up", "Missing");
    screen.run();
    whenShown(&screen, [&] { driveScreen(&screen); });
    screen.runModal();
    EXPECT_FALSE(screen.canceled());
    // Minus one is the value after 0 has been passed, so the count-down ran in full.
    EXPECT_EQ(screen.runner().countDown(), -1);
    EXPECT_EQ(screen.runner().chunksCompleted(), 0);
}

TEST_F(ForcedSpeedTestTest, AnImageRunDrawsTheListsPicturesEachForItsTime)
{
    // A small list of the program's own format, read by the screen's own reader: four red
    // pictures go by under the count-down, then a green and a red one, half a second each, all
    // at the top-left corner on a blue background.
    const std::string support = mData.bundle() + "/Contents/SharedSupport/";
    platform::fs::createFolders(support + "pics");
    const std::vector<std::pair<const char*, QColor>> files
        = {{"pics/red.png", QColor(255, 0, 0)}, {"pics/green.png", QColor(0, 255, 0)}};
    for (const auto& [name, colour] : files) {
        // Reaches past the point 5, 5 but not as far as 60, 30, so one sampled pixel lies in the
        // picture and the other on the background.
        QImage picture(40, 20, QImage::Format_RGB32);
        picture.fill(colour);
        ASSERT_TRUE(picture.save(QString::fromStdString(support + name)));
    }
    platform::fs::createFolders(mData.dataFolder() + "DrillText/Warm-up");
    // The first line is the background colour, and the number before the last on a picture's line
    // is its time in milliseconds. The paths are written with a backslash while the files lie in
    // the folder pics, so the reader has to turn one form into the other.
    mData.root().write("Lumivarro/DrillText/Warm-up/Shapes.txt",
        "0, 0, 255\r\n/LUMIVARRO IMAGE FILE\r\n"
        "pics\\red.png,0,1,1,1000,0\r\npics\\red.png,0,1,1,1000,0\r\n"
        "pics\\red.png,0,1,1,1000,0\r\npics\\red.png,0,1,1,1000,0\r\n"
        "pics\\green.png,0,1,1,500,0\r\npics\\red.png,0,1,1,500,0\r\n");

    TimedScreenTestPanel screen;
    screen.initialize();
    screen.setGraphicsFromSet("Warm-up", "Shapes");
    screen.setStory("Shapes", false);
    screen.setBanner(false);
    screen.run();
    struct Shot {
        std::int64_t at;
        QColor picture;
        QColor beside;
    };
    std::vector<Shot> shots;
    std::int64_t start = 0;
    std::int64_t end = 0;
    whenShown(&screen, [&] {
        driveScreen(&screen, [&](TimedScreenTestPanel* s) {
            if (s->runner().state() == TimedScreenTest::State::Running) {
                if (start == 0) {
                    start = clock().microseconds();
                    savePicture(s, "imgrun-screen");
                }
                const QImage shot = s->mainView()->grab().toImage();
                shots.push_back({clock().microseconds() - start, shot.pixelColor(5, 5), shot.pixelColor(60, 30)});
            }
            if (s->runner().state() == TimedScreenTest::State::Ended && end == 0)
                end = clock().microseconds();
        });
    });
    screen.runModal();
    EXPECT_FALSE(screen.canceled());
    EXPECT_FALSE(screen.measured());
    EXPECT_EQ(end - start, 1000000) << "the green and the last red, half a second each";
    ASSERT_GE(shots.size(), 2u);
    EXPECT_EQ(shots.front().at, 0);
    EXPECT_EQ(shots.front().picture, QColor(0, 255, 0)) << "the fifth picture, green, is drawn";
    EXPECT_EQ(shots.front().beside, QColor(0, 0, 255)) << "on the list's background";
    // The loop would also pass if no shot came after half a second; this flag makes sure one did.
    bool redLater = false;
    for (const Shot& shot : shots) {
        EXPECT_EQ(shot.beside, QColor(0, 0, 255));
        // The picture changes at exactly 500000 microseconds. The screen is grabbed after its
        // step, so the look at that moment has to find the new one already.
        if (shot.at >= 500000) {
            EXPECT_EQ(shot.picture, QColor(255, 0, 0)) << "at " << shot.at;
            redLater = true;
        } else {
            EXPECT_EQ(shot.picture, QColor(0, 255, 0)) << "at " << shot.at;
        }
    }
    EXPECT_TRUE(redLater) << "the sixth picture, red, follows after half a second";
}

TEST_F(ForcedSpeedTestTest, ARunTooFastToTimeLogsNothingAndAsksNoQuiz)
{
    // At this speed a word gets about 60 microseconds, which cut to a whole millisecond is none.
    CurrentPrefs::instance().setIntValue(999999, PrefKeys::kForcedSpeedCustomSpeed);
    ForcedSpeedTestCommand command(nullptr);
    PreTestForcedSpeedPanel* dialog = command.preTestForcedSpeedPanel();
    TimedScreenTestPanel* screen = command.timedScreenTestPanel();
    bool quizShown = false;
    whenShown(dialog, [&] { QTest::mouseClick(dialog->beginButton(), Qt::LeftButton); });
    whenShown(screen, [&] { driveScreen(screen); });
    whenShown(command.timedQuizPanel(), [&] {
        quizShown = true;
        command.timedQuizPanel()->CancelButton();
    });
    command.forcedSpeedTest();
    EXPECT_FALSE(screen->canceled());
    EXPECT_EQ(screen->runner().totalWords(), 40);
    // A speed cannot be worked out from forty words in no time, so 0 stands for no result. The
    // command then takes neither quiz nor score, though the run was not cancelled.
    EXPECT_EQ(screen->getWPM(), 0) << "no time went by";
    EXPECT_FALSE(quizShown);
    EXPECT_TRUE(scores().empty());
}

TEST_F(ForcedSpeedTestTest, TheTrainingMenuItemOpensTheDialog)
{
    LumControl control;
    ASSERT_TRUE(control.awakeFromNib());
    QAction* item = MenuLayout::findItem(control.menu(), {500}, 502);
    ASSERT_NE(item, nullptr);
    PreTestForcedSpeedPanel* dialog = control.forcedSpeedTestCommand()->preTestForcedSpeedPanel();
    bool shown = false;
    whenShown(dialog, [&] {
        shown = true;
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    // Triggering the item waits until the dialog is closed, so the flag is already settled when it
    // is checked.
    item->trigger();
    EXPECT_TRUE(shown);
    EXPECT_TRUE(dialog->canceled());
    EXPECT_TRUE(scores().empty());
}

TEST_F(ForcedSpeedTestTest, OnTheEventLoopTheCountDownAndTheEndPauseAreTimedWithoutBlocking)
{
    platform::SystemClock realTime;
    platform::setClock(&realTime); // the fixture puts its own clock back at the end
    OptRec rec;
    CurrentOptions::instance().getOptions(rec);
    rec.speed = 3000; // 20 ms a word
    rec.unit = 0;
    TimedScreenTestPanel screen;

    // Cancel in the count-down: the loop runs on while the digits wait their second.
    int ticksSeen = 0;
    // A tick every 50 ms makes about twenty in the second spent on the digit 4. Had the wait
    // blocked the loop, there would be next to none.
    QTimer heartbeat;
    QObject::connect(&heartbeat, &QTimer::timeout, [&ticksSeen] { ++ticksSeen; });
    heartbeat.start(50);
    screen.initialize();
    screen.setText(platform::MacRomanText(wordsOf(5)));
    screen.setTestOptions(rec);
    screen.run();
    QTimer watch;
    // Looks every 20 ms for the digit 3 and cancels then. With screen as the receiver the
    // connection ends when the screen does.
    QObject::connect(&watch, &QTimer::timeout, &screen, [&screen] {
        if (screen.isVisible() && screen.runner().countDown() == 3)
            QTest::mouseClick(screen.cancelButton(), Qt::LeftButton);
    });
    watch.start(20);
    QElapsedTimer elapsed;
    elapsed.start();
    screen.runModal();
    // Has to stop here, or it would cancel the second run as well when that reaches 3.
    watch.stop();
    EXPECT_TRUE(screen.canceled());
    EXPECT_GE(elapsed.elapsed(), 1000) << "4 at once, 3 after a second";
    EXPECT_EQ(screen.runner().countDown(), 3);
    EXPECT_GE(ticksSeen, 10) << "the event loop ran on through the count-down";

    // A whole run: four seconds of count-down, the words, half a second with the last one.
    screen.initialize();
    screen.setText(platform::MacRomanText(wordsOf(5)));
    screen.setTestOptions(rec);
    screen.run();
    elapsed.restart();
    screen.runModal();
    const qint64 ms = elapsed.elapsed();
    EXPECT_FALSE(screen.canceled());
    // Five words at 20 ms make the 100 between the four seconds of count-down and the last half
    // second. Waits on the event loop run late rather than early, so this is the lower bound, and
    // the upper one leaves room for a slow machine.
    EXPECT_GE(ms, 4000 + 100 + 500);
    EXPECT_LT(ms, 8000);
    EXPECT_TRUE(screen.measured());
    EXPECT_GT(screen.getWPM(), 2000) << "about 3000, as each word waits for the loop";
    // Waking late makes a word last longer than its 20 ms and not shorter, so the measured speed
    // can fall below 3000 but not rise above it.
    EXPECT_LE(screen.getWPM(), 3000);
}
