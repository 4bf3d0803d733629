// The self-paced test as the user meets it: task code 100 through the chooser, the timed
// reading and the quiz to the score in the user's file, with scripted choices and a fake
// clock; the quiz's refusals and arrows, the re-read, the cancels, and pictures of each.

#include "training/ui/selftest/PreTestSelfTestPanel.h"
#include "training/ui/selftest/SelfPacedTestCommand.h"
#include "training/ui/selftest/TimedQuizPanel.h"
#include "training/ui/selftest/TimedReadTestPanel.h"

#include "app/LumControl.h"
#include "core/control/TaskDispatch.h"
#include "core/messages/ErrorKeys.h"
#include "core/messages/LumAlert.h"
#include "core/messages/NotificationNames.h"
#include "core/records/MiscRec.h"
#include "core/records/ScoreRec.h"
#include "core/settings/GlobalOptions.h"
#include "core/users/LumAdmin.h"
#include "core/users/ScoresList.h"
#include "platform/events/NotificationCenter.h"
#include "platform/files/FileSystem.h"
#include "platform/text/MacRoman.h"
#include "reading/ui/frame/LumWindow.h"
#include "support/GuiSteps.h"
#include "support/TempDir.h"
#include "training/comptests/TestFiles.h"
#include "training/ui/ComprehensionTestSupport.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

using lumtest::fiveQuestionQuiz;
using lumtest::whenShown;
using lumtest::wordsOf;

namespace {

// Saves a picture of the widget under a name starting with "selftest-". The check is an EXPECT, so
// a picture that can't be saved fails the test but lets the script go on to the click that closes
// the panel.
void picture(QWidget* widget, const char* name)
{
    EXPECT_TRUE(lumtest::savePicture(widget, std::string("selftest-") + name));
}

// gtest builds a new fixture for each test, so the preferences start empty and the files made in
// SetUp are written afresh. Tests may therefore overwrite a story or add a score without undoing
// it.
class SelfPacedTestTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        mData.seams().useSourceStringTables();
        platform::fs::createFolders(mData.dataFolder() + "Tests/Fruit");
        // The length matters to the speed checks: 300 words read in 75 seconds is 240 words a
        // minute, the figure several tests expect.
        ASSERT_EQ(TestFiles::saveStoryFile(platform::MacRomanText(wordsOf(300)), "Apple", "Fruit"), 0);
        ASSERT_EQ(TestFiles::saveQuizFile(platform::MacRomanText(fiveQuestionQuiz()), "Apple", "Fruit"), 0);
        ASSERT_EQ(TestFiles::saveStoryFile(platform::MacRomanText(wordsOf(250)), "Banana", "Fruit"), 0);
        // Neither choice carries the asterisk that marks a right answer, so this quiz can be
        // answered but not scored.
        ASSERT_EQ(
            TestFiles::saveQuizFile(platform::MacRomanText("1. Unmarked?\r A. One\r B. Two\r"), "Banana", "Fruit"), 0);
        // A set with no stories. It also comes before Fruit in the set menu, which is why some
        // tests below use index 0 for Empty and index 1 for Fruit.
        platform::fs::createFolders(mData.dataFolder() + "Tests/Empty");
        platform::fs::createFolders(mData.dataFolder() + "Users/Ann");
        LumAdmin::instance().setCurrentUserName("Ann");
    }
    // Gives the chooser a reader and a writer over mPrefs. The writer takes the value first and
    // the key second. A key not yet written reads as an empty string. Both functions hold this
    // fixture's pointer, so a panel given them must not outlive the test.
    PrefStrings prefs()
    {
        return {[this](const std::string& key) { return mPrefs[key]; },
            [this](const std::string& value, const std::string& key) { mPrefs[key] = value; }};
    }
    // Builds a new list on each call, so a test calls it after the run has ended and keeps the
    // result rather than expecting it to update.
    std::vector<ScoreRec> scores() const { return ScoresList("Ann").scores(); }
    // Moves the fake clock by sixtieths of a second: 4500 ticks are 75 seconds, shown as 01:15.
    void advance(std::uint32_t ticks) { mData.seams().clock().advanceTicks(ticks); }
    // Clicks one choice per question. Position q of the list is the question and the value is the
    // choice, both counted from 0. A negative value leaves that question as it is, and so does a
    // list that ends early: {-1, -1, 3} touches just the third question. The choice must exist,
    // because choiceButton() gives null for one that doesn't and the button is used at once.
    static void answer(TimedQuizPanel* quiz, const std::vector<int>& choices)
    {
        for (std::size_t q = 0; q < choices.size(); ++q)
            if (choices[q] >= 0) {
                QRadioButton* button = quiz->choiceButton(static_cast<int>(q), choices[q]);
                // On the round button itself: the row is wider than its text.
                QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
            }
    }
    // The alerts recorded so far in this test, oldest first, so a size of 1 also proves that no
    // second message followed.
    const std::vector<platform::AlertRequest>& alerts() const { return mData.seams().alerts().shown(); }

    lumtest::TempDataFolder mData;
    std::map<std::string, std::string> mPrefs;
};

} // namespace

// The scripts must be registered before the notification is posted: posting runs the chooser,
// reading and quiz one after the other, and the checks below it rely on the whole run being over.
// An ASSERT that fails inside a script leaves that lambda only, not the test body.
TEST_F(SelfPacedTestTest, TaskCodeOneHundredRunsTheWholeTestAndLogsTheScore)
{
    LumControl control; // registers the command and the observers as the program does
    ASSERT_TRUE(control.awakeFromNib());
    SelfPacedTestCommand* command = control.selfPacedTestCommand();
    PreTestSelfTestPanel* chooser = command->preTestSelfTestPanel();
    TimedReadTestPanel* reading = command->timedReadTestPanel();
    TimedQuizPanel* quiz = reading->quizPanel();
    control.window()->show();
    // These are filled in while the panels are up and checked afterwards, since the state they
    // record is gone by then: the main window, for one, is visible again once the test ends.
    bool readingSeen = false;
    bool windowHiddenDuringTest = false;
    bool readingModal = false;
    std::string label;

    whenShown(chooser, [&] {
        const int fruit = chooser->setMenu()->findText(QStringLiteral("Fruit"));
        chooser->setMenu()->setCurrentIndex(fruit);
        // Qt doesn't send a combo box's activated signal when code sets the index, so the handler
        // is called directly to fill the story list.
        chooser->CompTestStoryMenu(fruit);
        ASSERT_EQ(chooser->storyList()->rowCount(), 2);
        EXPECT_EQ(chooser->storyList()->item(0, 0)->text(), QStringLiteral("Apple"));
        picture(chooser, "chooser");
        chooser->storyList()->selectRow(0);
        QTest::mouseClick(chooser->beginButton(), Qt::LeftButton);
    });
    whenShown(reading, [&] {
        readingSeen = true;
        windowHiddenDuringTest = !control.window()->isVisible();
        readingModal = QApplication::activeModalWidget() == reading;
        // 4500 ticks are 75 seconds, and 300 words in 75 seconds make 300 / 75 * 60 = 240 WPM.
        advance(4500);
        // The panel's clock shows the time at its next tick.
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return reading->progressLabel()->text() == QStringLiteral("01:15 (240 WPM)"); }, 10000));
        label = reading->progressLabel()->text().toStdString();
        picture(reading, "reading");
        QTest::mouseClick(reading->doneButton(), Qt::LeftButton);
    });
    whenShown(quiz, [&] {
        ASSERT_EQ(quiz->questionCount(), 5);
        // Choice 1 is the right one for each question of this quiz, so the last answer is wrong
        // and the score is 4 of 5, or 80%.
        answer(quiz, {1, 1, 1, 1, 0});
        // The first OK scores the quiz and leaves the panel up with the results, so they can be
        // read here. The second OK, below, closes it.
        QTest::mouseClick(quiz->okButton(), Qt::LeftButton);
        EXPECT_EQ(quiz->percentText()->text(), QStringLiteral("80%"));
        EXPECT_EQ(quiz->speedText()->text(), QStringLiteral("240 Words Per Minute"));
        // One arrow for each scored question, the four answered rightly included, not just for the
        // mistake.
        EXPECT_EQ(quiz->arrows().size(), 5u);
        picture(quiz, "quiz-scored");
        QTest::mouseClick(quiz->okButton(), Qt::LeftButton);
    });
    // Doesn't return until the quiz is closed, with the three scripts above running inside this
    // call.
    platform::NotificationCenter::instance().post(
        NotificationNames::kPerformMenuTaskNotification, platform::NotificationObject::integer(100));

    EXPECT_TRUE(readingSeen);
    EXPECT_TRUE(windowHiddenDuringTest);
    EXPECT_TRUE(readingModal) << "the story shuts out every other window while it is read";
    EXPECT_TRUE(control.window()->isVisible()) << "the reading window comes back";
    EXPECT_EQ(label, "01:15 (240 WPM)");
    EXPECT_FALSE(reading->canceled());
    const std::vector<ScoreRec> logged = scores();
    // Exactly one record: the reading and the quiz share it, the speed coming from the first and
    // the percentage from the second.
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(ScoreRec::fieldText(logged[0].name), "Apple");
    EXPECT_EQ(ScoreRec::fieldText(logged[0].setName), "Fruit");
    EXPECT_EQ(logged[0].percentComp, 80);
    EXPECT_EQ(logged[0].speedValue, 240);
    EXPECT_EQ(logged[0].normalMode, 1);
}

// The story is saved as "Apple" and the quiz as "apple", and the run must still find the quiz,
// score it and log it under the story's spelling.
TEST_F(SelfPacedTestTest, AQuizWhoseNameDiffersFromTheStorysOnlyInCaseIsTheStorysQuiz)
{
    // As a set copied from a system that ignores case may hold it.
    const std::string fruit = "Fr\xC3\xBC"
                              "chte";
    // The name above is written as two literals because a hex escape takes in every hex digit
    // after it: joined up, the "c" of "chte" would become part of \xBC.
    ASSERT_TRUE(TestFiles::createTestSet(fruit));
    ASSERT_EQ(TestFiles::saveStoryFile(platform::MacRomanText(wordsOf(300)), "Apple", fruit), 0);
    ASSERT_EQ(TestFiles::saveQuizFile(platform::MacRomanText(fiveQuestionQuiz()), "apple", fruit), 0);
    // Confirms the setup: no quiz file exists under the story's own spelling, so the quiz can be
    // reached only by a match that ignores case.
    ASSERT_FALSE(platform::fs::existsNoFollow(TestFiles::filePath(fruit, "Apple", ".tst")));
    LumControl control;
    ASSERT_TRUE(control.awakeFromNib());
    SelfPacedTestCommand* command = control.selfPacedTestCommand();
    PreTestSelfTestPanel* chooser = command->preTestSelfTestPanel();
    TimedReadTestPanel* reading = command->timedReadTestPanel();
    TimedQuizPanel* quiz = reading->quizPanel();
    // Starts at -1 so that a quiz that was not shown at all can be told from one shown with no
    // questions.
    int questions = -1;
    whenShown(chooser, [&] {
        const int set = chooser->setMenu()->findText(QString::fromStdString(fruit));
        chooser->setMenu()->setCurrentIndex(set);
        chooser->CompTestStoryMenu(set);
        ASSERT_EQ(chooser->storyList()->rowCount(), 1);
        EXPECT_EQ(chooser->storyList()->item(0, 0)->text(), QStringLiteral("Apple"));
        chooser->storyList()->selectRow(0);
        QTest::mouseClick(chooser->beginButton(), Qt::LeftButton);
    });
    whenShown(reading, [&] {
        // No wait for the label here: Done takes the time from the clock, not from the last figure
        // displayed.
        advance(4500);
        QTest::mouseClick(reading->doneButton(), Qt::LeftButton);
    });
    whenShown(quiz, [&] {
        questions = quiz->questionCount();
        // With a different number of questions the answers below could ask for buttons that don't
        // exist. Cancelling closes the quiz so that the run can end, and the check on the count
        // after it reports the failure.
        if (questions != 5) {
            QTest::mouseClick(quiz->cancelButton(), Qt::LeftButton);
            return;
        }
        answer(quiz, {1, 1, 1, 1, 0});
        QTest::mouseClick(quiz->okButton(), Qt::LeftButton);
        EXPECT_EQ(quiz->percentText()->text(), QStringLiteral("80%"));
        QTest::mouseClick(quiz->okButton(), Qt::LeftButton);
    });
    platform::NotificationCenter::instance().post(
        NotificationNames::kPerformMenuTaskNotification, platform::NotificationObject::integer(100));

    EXPECT_EQ(questions, 5);
    // No alert is expected; if one came up, its text goes into the failure and tells why the quiz
    // was not found.
    for (const auto& alert : alerts())
        ADD_FAILURE() << alert.text;
    const std::vector<ScoreRec> logged = scores();
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(ScoreRec::fieldText(logged[0].name), "Apple");
    EXPECT_EQ(logged[0].percentComp, 80);
}

// A set, story and quiz with accents and curly quotes, as the test editor stores them (Mac
// Roman): the story, the quiz's questions and choices and the titles show as typed. The story's
// only accented characters, a dash and a capital, have Mac Roman bytes that would also read as
// UTF-8.
TEST_F(SelfPacedTestTest, AnAccentedStoryAndQuizShowAsTyped)
{
    // The names hold accents and curly quotes too, so they are tested both as file and folder
    // names and as text on screen.
    const std::string set = "Cr\u00E8me de la cr\u00E8me";
    const std::string story = "Caf\u00E9 \u201CNoir\u201D";
    // In Mac Roman the dash is byte D1 and the capital is byte 83. The pair D1 83 is also valid
    // UTF-8 for one Cyrillic letter, so code that tries UTF-8 first would show that letter and
    // notice no error.
    const std::string storyText = "\u2014\u00C9coute, dit-il.\r" + wordsOf(200);
    // The quiz format: a number opens a question, an asterisk before the letter marks the right
    // choice, a space stands there for the others, and each line ends in a carriage return.
    const std::string quizText = "1. Which is the Cr\u00E8me?\r*A. The \u201Cbr\u00FBl\u00E9e\u201D\r B. Na\u00EFve "
                                 "caf\u00E9\r";
    ASSERT_TRUE(TestFiles::createTestSet(set));
    // The conversion result is used without a check, so these strings may hold only characters
    // that Mac Roman has.
    ASSERT_EQ(TestFiles::saveStoryFile(*platform::utf8ToMacRoman(storyText), story, set), 0);
    ASSERT_EQ(TestFiles::saveQuizFile(*platform::utf8ToMacRoman(quizText), story, set), 0);
    LumControl control;
    ASSERT_TRUE(control.awakeFromNib());
    SelfPacedTestCommand* command = control.selfPacedTestCommand();
    PreTestSelfTestPanel* chooser = command->preTestSelfTestPanel();
    TimedReadTestPanel* reading = command->timedReadTestPanel();
    TimedQuizPanel* quiz = reading->quizPanel();
    QString shownStory;
    QString readingTitle;
    QStringList quizLabels;
    QStringList choices;
    whenShown(chooser, [&] {
        const int index = chooser->setMenu()->findText(QString::fromStdString(set));
        // findText() gives -1 for a name it can't find, as when the set's name was decoded
        // wrongly; stop before using that as an index.
        ASSERT_GE(index, 0);
        chooser->setMenu()->setCurrentIndex(index);
        chooser->CompTestStoryMenu(index);
        ASSERT_EQ(chooser->storyList()->rowCount(), 1);
        EXPECT_EQ(chooser->storyList()->item(0, 0)->text(), QString::fromStdString(story));
        chooser->storyList()->selectRow(0);
        QTest::mouseClick(chooser->beginButton(), Qt::LeftButton);
    });
    whenShown(reading, [&] {
        shownStory = reading->textView()->toPlainText();
        // The text of all labels is joined, so the check doesn't depend on which label holds the
        // set and which the story.
        for (const QLabel* label : reading->findChildren<QLabel*>())
            readingTitle += label->text();
        advance(4500);
        QTest::mouseClick(reading->doneButton(), Qt::LeftButton);
    });
    whenShown(quiz, [&] {
        for (const QLabel* label : quiz->findChildren<QLabel*>())
            quizLabels << label->text();
        // Choices are asked for only if the quiz was read as one question. Otherwise the list
        // stays empty and the size check after the run reports it.
        if (quiz->questionCount() == 1)
            for (int c = 0; c < 2; ++c)
                choices << quiz->choiceButton(0, c)->text();
        picture(quiz, "quiz-accented");
        // Nothing needs scoring here. A cancelled quiz is logged as well, which is enough to check
        // the names in the score record.
        QTest::mouseClick(quiz->cancelButton(), Qt::LeftButton);
    });
    platform::NotificationCenter::instance().post(
        NotificationNames::kPerformMenuTaskNotification, platform::NotificationObject::integer(100));

    EXPECT_TRUE(shownStory.startsWith(QString::fromStdString("\u2014\u00C9coute, dit-il.")))
        << shownStory.left(40).toStdString();
    EXPECT_TRUE(readingTitle.contains(QString::fromStdString(set))) << readingTitle.toStdString();
    EXPECT_TRUE(readingTitle.contains(QString::fromStdString(story))) << readingTitle.toStdString();
    const QString all = quizLabels.join(QLatin1Char('|'));
    EXPECT_TRUE(all.contains(QString::fromStdString("Which is the Cr\u00E8me?"))) << all.toStdString();
    EXPECT_TRUE(all.contains(QString::fromStdString(set))) << all.toStdString();
    EXPECT_TRUE(all.contains(QString::fromStdString(story))) << all.toStdString();
    ASSERT_EQ(choices.size(), 2);
    EXPECT_TRUE(choices[0].contains(QString::fromStdString("The \u201Cbr\u00FBl\u00E9e\u201D")))
        << choices[0].toStdString();
    EXPECT_TRUE(choices[1].contains(QString::fromStdString("Na\u00EFve caf\u00E9"))) << choices[1].toStdString();
    // The checks above catch text decoded as the wrong letters; this one catches bytes that could
    // not be decoded at all, which Qt shows as the replacement character.
    for (const QString& text : quizLabels + choices + QStringList {shownStory})
        EXPECT_FALSE(text.contains(QChar::ReplacementCharacter)) << text.toStdString();
    const std::vector<ScoreRec> logged = scores();
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(ScoreRec::fieldText(logged[0].name), story);
    EXPECT_EQ(ScoreRec::fieldText(logged[0].setName), set);
}

TEST_F(SelfPacedTestTest, ChooserMarksTakenStoriesAndOffersTheNextOne)
{
    ScoreRec taken;
    ScoreRec::setField(taken.name, "Apple");
    ScoreRec::setField(taken.setName, "Fruit");
    // The value a cancelled test is logged with, so this also shows that a story counts as taken
    // without a real score.
    taken.percentComp = -1;
    ASSERT_TRUE(ScoresList("Ann").addScore(taken));
    mPrefs["LastCompTestSet"] = "Fruit";
    mPrefs["LastCompTest"] = "Apple";
    PreTestSelfTestPanel chooser(nullptr, prefs());
    // Selects the remembered set and moves past Apple, which is both the remembered story and
    // already taken, to Banana in row 1.
    chooser.initialize();
    EXPECT_EQ(chooser.setMenu()->currentText(), QStringLiteral("Fruit"));
    EXPECT_EQ(chooser.storyList()->currentRow(), 1);
    // Column 1 holds the mark. Icons have no comparison of their own, so both are drawn at the
    // same size and compared as images: row 0 is the taken story, row 1 the untaken one.
    const QImage check = chooser.storyList()->item(0, 1)->icon().pixmap(14, 14).toImage();
    const QImage box = chooser.storyList()->item(1, 1)->icon().pixmap(14, 14).toImage();
    EXPECT_NE(check, box) << "a taken story shows the tick";
    EXPECT_TRUE(chooser.beginButton()->isEnabled());

    chooser.setMenu()->setCurrentIndex(0); // "Empty"
    chooser.CompTestStoryMenu(0);
    EXPECT_EQ(chooser.storyList()->rowCount(), 0);
    EXPECT_FALSE(chooser.beginButton()->isEnabled()) << "nothing to begin in a set without stories";
    chooser.CancelButton();
    EXPECT_FALSE(chooser.result());

    // A double-click on a story begins as Begin does, and is remembered for the next time.
    chooser.initialize();
    // The list must be on screen before its rows have real positions to click.
    chooser.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&chooser));
    QTableWidget* list = chooser.storyList();
    // The rectangle is in the viewport's coordinates, so the clicks go to the viewport and not to
    // the list itself.
    const QRect banana = list->visualItemRect(list->item(1, 0));
    // A plain click comes first, as with a real mouse: an item view counts a double-click only on
    // the item that was last pressed.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, banana.center());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, banana.center());
    EXPECT_TRUE(chooser.result());
    ASSERT_TRUE(chooser.choice());
    EXPECT_EQ(chooser.choice()->storyName, "Banana");
    EXPECT_EQ(mPrefs["LastCompTest"], "Banana");
    // Still Fruit, although Empty was looked at in between: the cancelled visit was not
    // remembered.
    EXPECT_EQ(mPrefs["LastCompTestSet"], "Fruit");
}

TEST_F(SelfPacedTestTest, QuizRefusesAnUnansweredQuestionAndKeepsTheAnswers)
{
    TimedQuizPanel quiz;
    // The panel works on its own here, without a reading panel. The last argument tells whether
    // the test ran at a forced speed; with false, Back to Story is offered.
    quiz.initializeSetName("Fruit", "Apple", false);
    quiz.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&quiz));
    EXPECT_TRUE(quiz.backToStoryButton()->isVisible());
    picture(&quiz, "quiz");
    // Question 2 gets a wrong answer and question 3 none. OK must refuse because of question 3
    // alone.
    answer(&quiz, {1, 2, -1, 1, 1});
    QTest::mouseClick(quiz.okButton(), Qt::LeftButton);
    ASSERT_EQ(alerts().size(), 1u);
    EXPECT_EQ(alerts()[0].text, LumAlert::errorText(ErrorKeys::kNotAnswered));
    EXPECT_FALSE(quiz.done());
    // The refusal leaves the given answers selected and doesn't choose anything for the open
    // question.
    EXPECT_TRUE(quiz.choiceButton(1, 2)->isChecked());
    EXPECT_FALSE(quiz.choiceButton(2, 0)->isChecked());
    // One choice a question: picking another clears the first.
    answer(&quiz, {-1, 1});
    EXPECT_FALSE(quiz.choiceButton(1, 2)->isChecked());
    // Choice 3 is wrong for question 3. The answers are now 1, 1, 3, 1, 1, so 4 of 5 are right and
    // the score is 80.
    answer(&quiz, {-1, -1, 3});
    QTest::mouseClick(quiz.okButton(), Qt::LeftButton);
    EXPECT_EQ(quiz.percent(), 80);
    // Once the quiz is scored, the result can no longer be cancelled away.
    EXPECT_FALSE(quiz.cancelButton()->isVisible());
}

// Every question is answered, so the refusal for unanswered ones doesn't apply. With no right
// answer marked there is nothing to divide by, and the run ends as cancelled instead of with a
// score of 0%.
TEST_F(SelfPacedTestTest, AQuizWithNothingToScoreEndsAsCancelledAndSaysSo)
{
    TimedQuizPanel quiz;
    quiz.initializeSetName("Fruit", "Banana", true);
    quiz.show();
    EXPECT_FALSE(quiz.backToStoryButton()->isVisible()) << "never after a forced-speed test";
    answer(&quiz, {0});
    QTest::mouseClick(quiz.okButton(), Qt::LeftButton);
    ASSERT_EQ(alerts().size(), 1u);
    EXPECT_EQ(alerts()[0].text, LumAlert::errorText(ErrorKeys::kQuizHasNoQuestions));
    EXPECT_TRUE(quiz.canceled());
    EXPECT_FALSE(quiz.done());
}

// The first reading takes 3600 ticks and the second look 1800, together 5400 ticks or 90 seconds:
// 300 words / 90 * 60 = 200 WPM. Were the second look not counted, the speed would be 300.
TEST_F(SelfPacedTestTest, ASecondLookAtTheStoryAddsItsTimeAndKeepsTheAnswers)
{
    TimedReadTestPanel reading;
    TimedQuizPanel* quiz = reading.quizPanel();
    int quizRuns = 0;
    // A std::function and not a plain lambda, because it registers itself again for the quiz's
    // second showing.
    std::function<void()> onQuiz = [&] {
        ++quizRuns;
        if (quizRuns == 1) {
            answer(quiz, {1, 1, 1});
            QTest::mouseClick(quiz->backToStoryButton(), Qt::LeftButton);
            whenShown(&reading, [&] {
                EXPECT_FALSE(reading.doneButton()->isVisible());
                EXPECT_TRUE(reading.backToQuizButton()->isVisible());
                advance(1800);
                QTest::mouseClick(reading.backToQuizButton(), Qt::LeftButton);
            });
            // A registration serves one showing, so the quiz needs another for its return.
            whenShown(quiz, onQuiz);
            return;
        }
        EXPECT_TRUE(quiz->choiceButton(2, 1)->isChecked()) << "the answers stay selected";
        // Only questions 4 and 5 are answered now. The full score at the end therefore also proves
        // that the first three answers survived the trip to the story.
        answer(quiz, {-1, -1, -1, 1, 1});
        QTest::mouseClick(quiz->okButton(), Qt::LeftButton);
        EXPECT_EQ(quiz->speedText()->text(), QStringLiteral("200 Words Per Minute"));
        QTest::mouseClick(quiz->okButton(), Qt::LeftButton);
    };
    whenShown(&reading, [&] {
        advance(3600);
        QTest::mouseClick(reading.doneButton(), Qt::LeftButton);
    });
    whenShown(quiz, onQuiz);
    // This call already shows the panel, so the scripts are registered before it. runModal() then
    // waits until the quiz is over.
    reading.initializeBuf(platform::MacRomanText(wordsOf(300)), "Fruit", "Apple");
    reading.runModal();
    EXPECT_EQ(quizRuns, 2);
    const std::vector<ScoreRec> logged = scores();
    // Going back to the story doesn't log a second result.
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0].speedValue, 200);
    EXPECT_EQ(logged[0].percentComp, 100);
}

TEST_F(SelfPacedTestTest, CancelBeforeDoneAndCancelInTheQuizLogCancelledResults)
{
    TimedReadTestPanel reading;
    // Escape works as Cancel does. The 600 ticks read so far give no speed: the record below holds
    // 0.
    whenShown(&reading, [&] {
        advance(600);
        QTest::keyClick(&reading, Qt::Key_Escape);
    });
    reading.initializeBuf(platform::MacRomanText(wordsOf(300)), "Fruit", "Apple");
    reading.runModal();
    EXPECT_TRUE(reading.canceled());

    TimedQuizPanel* quiz = reading.quizPanel();
    whenShown(&reading, [&] {
        advance(4500);
        QTest::mouseClick(reading.doneButton(), Qt::LeftButton);
    });
    whenShown(quiz, [&] {
        answer(quiz, {1, 1});
        QTest::mouseClick(quiz->cancelButton(), Qt::LeftButton);
    });
    // The same panel is used again and its time starts from zero. With the first run's 600 ticks
    // carried over, 5100 ticks would give about 212 WPM and not the 240 checked below.
    reading.initializeBuf(platform::MacRomanText(wordsOf(300)), "Fruit", "Apple");
    reading.runModal();
    // Cancelling the quiz cancels the whole test, so the reading panel reports it too.
    EXPECT_TRUE(reading.canceled());
    EXPECT_TRUE(quiz->canceled());
    EXPECT_FALSE(quiz->done());

    const std::vector<ScoreRec> logged = scores();
    ASSERT_EQ(logged.size(), 2u);
    // Records stand in the order of the runs. Both have -1 for the percentage; the second keeps
    // its speed because the reading was finished before the quiz was cancelled.
    EXPECT_EQ(logged[0].percentComp, -1);
    EXPECT_EQ(logged[0].speedValue, 0);
    EXPECT_EQ(logged[1].percentComp, -1);
    EXPECT_EQ(logged[1].speedValue, 240);
}

TEST_F(SelfPacedTestTest, AStoryThatCannotBeReadIsReported)
{
    SelfPacedTestCommand command(nullptr);
    PreTestSelfTestPanel* chooser = command.preTestSelfTestPanel();
    // Emptied, not deleted: the chooser still lists Apple in row 0, and the trouble shows only
    // when the story is read.
    ASSERT_EQ(platform::fs::writeFileAtomically(mData.dataFolder() + "Tests/Fruit/Apple.sty", ""), 0);
    whenShown(chooser, [&] {
        chooser->setMenu()->setCurrentIndex(1);
        chooser->CompTestStoryMenu(1); // "Fruit"
        chooser->storyList()->selectRow(0);
        QTest::mouseClick(chooser->beginButton(), Qt::LeftButton);
    });
    // Called directly, without the menu notification or a main window.
    command.selfPacedTest();
    EXPECT_FALSE(command.timedReadTestPanel()->isVisible());
    ASSERT_EQ(alerts().size(), 1u);
    EXPECT_EQ(alerts()[0].text, formatWithStrings(LumAlert::errorText(ErrorKeys::kStoryNotReadable), {"Apple"}));
    // Not even a cancelled result is logged, as the reading did not begin.
    EXPECT_TRUE(scores().empty());
}

TEST_F(SelfPacedTestTest, UnknownMenuCodesDoNothing)
{
    LumControl control;
    ASSERT_TRUE(control.awakeFromNib());
    int ran = 0;
    // Counts calls for code 100, to show that none of the codes below ends up there, -100
    // included.
    TaskDispatch::instance().registerHandler(TaskDispatch::Kind::Menu, 100, [&] { ++ran; });
    auto& center = platform::NotificationCenter::instance();
    for (int code : {99, 111, 0, -100})
        center.post(NotificationNames::kPerformMenuTaskNotification, platform::NotificationObject::integer(code));
    EXPECT_EQ(ran, 0);
}

TEST_F(SelfPacedTestTest, TheStoryShowsInTheTestFontAndTheArrowKeysMoveItByWholeLines)
{
    // The options are shared by the whole process, so the old values are kept and written back at
    // the end; otherwise the font size would carry over into later tests.
    MiscRec misc;
    GlobalOptions::instance().getMiscValues(misc);
    const MiscRec saved = misc;
    misc.fontSize = 18;
    // Despite the field's name, the button checked below is the quiz's Back to Story.
    misc.hideBackToQuizButton = 1;
    GlobalOptions::instance().saveMiscValues(misc);

    TimedReadTestPanel reading;
    // Long enough to scroll several lines. The font is read at this point, so the options have to
    // be saved before it.
    reading.initializeBuf(platform::MacRomanText(wordsOf(2000)), "Fruit", "Apple");
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&reading));
    EXPECT_EQ(reading.textView()->font().pointSizeF(), 18.0);
    const int line = reading.lineHeight();
    ASSERT_GT(line, 0);
    EXPECT_EQ(reading.textView()->viewport()->height() % line, 0) << "the text area holds whole lines";
    QScrollBar* scroller = reading.textView()->verticalScrollBar();
    // Room for more than three lines, so that the two Down presses aren't cut short by the end of
    // the story.
    ASSERT_GT(scroller->maximum(), 3 * line);
    QTest::keyClick(reading.textView(), Qt::Key_Down);
    QTest::keyClick(reading.textView(), Qt::Key_Down);
    EXPECT_EQ(scroller->value(), 2 * line);
    QTest::keyClick(reading.textView(), Qt::Key_Up);
    EXPECT_EQ(scroller->value(), line);
    // From one line down, the first press reaches the top and the second has to stay there.
    QTest::keyClick(reading.textView(), Qt::Key_Up);
    QTest::keyClick(reading.textView(), Qt::Key_Up);
    EXPECT_EQ(scroller->value(), 0);

    // The site hides Back to Story in the quiz.
    TimedQuizPanel* quiz = reading.quizPanel();
    // Registered before Done is clicked, since that click brings up the quiz.
    whenShown(quiz, [&] {
        EXPECT_FALSE(quiz->backToStoryButton()->isVisible());
        QTest::mouseClick(quiz->cancelButton(), Qt::LeftButton);
    });
    QTest::mouseClick(reading.doneButton(), Qt::LeftButton);
    GlobalOptions::instance().saveMiscValues(saved);
}

TEST_F(SelfPacedTestTest, TheStoryKeepsRoomBesideItsLinesAndEveryLineItsHeightStoryAfterStory)
{
    // No line runs against the frame on the left or the scroll bar on the right, and the lines
    // follow one another at the line height, in the first story the panel shows and in the next
    // one (setting a text renews the document).
    MiscRec misc;
    GlobalOptions::instance().getMiscValues(misc);
    const MiscRec saved = misc;
    // Each paragraph ends in two carriage returns, so a blank line follows it and the line spacing
    // is tested across empty blocks too.
    std::string paragraphs;
    for (int n = 0; n < 6; ++n)
        paragraphs += wordsOf(70) + "\r\r";

    TimedReadTestPanel reading;
    std::vector<int> heights;
    // The first two share a font size, to see that a second text is laid out like the first; the
    // third is smaller, to see that the line height isn't kept from an earlier story.
    const struct {
        const char* name;
        std::int32_t fontSize;
    } stories[] = {{"Apple", 18}, {"Pear", 18}, {"Plum", 12}};
    for (const auto& [story, fontSize] : stories) {
        SCOPED_TRACE(story);
        misc.fontSize = fontSize;
        GlobalOptions::instance().saveMiscValues(misc);
        reading.initializeBuf(platform::MacRomanText(paragraphs), "Fruit", story);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&reading));
        QTextDocument* document = reading.textView()->document();
        const QTextBlock block = document->firstBlock();
        // Line positions are relative to their block, so the block's place in the document is
        // added to them below.
        const QRectF place = document->documentLayout()->blockBoundingRect(block);
        const QTextLayout* layout = block.layout();
        ASSERT_TRUE(layout);
        ASSERT_GT(layout->lineCount(), 3);
        const qreal width = reading.textView()->viewport()->width();
        for (int i = 0; i < layout->lineCount(); ++i) {
            // The natural rectangle covers the text itself, not the full width the line was given,
            // so the right edge is where the words really end.
            const QRectF ink = layout->lineAt(i).naturalTextRect().translated(place.topLeft());
            EXPECT_GE(ink.left(), 4.0) << "line " << i;
            EXPECT_LE(ink.right(), width - 4.0) << "line " << i;
        }
        EXPECT_EQ(place.top(), 0.0) << "the first line stays at the top, so that whole lines fill the area";
        // Every line, the blank ones between paragraphs too, is one line height below the one
        // before, so that a scroll by whole lines and an area of whole lines never cut a line.
        const int line = reading.lineHeight();
        // A line may sit a little below its block's top. This offset is taken off each position,
        // so line n must be exactly n line heights down.
        const qreal first = layout->lineAt(0).y();
        EXPECT_LT(first, line);
        heights.push_back(line);
        int index = 0;
        // The index runs on across blocks: it counts lines from the top of the story, not within a
        // paragraph.
        for (QTextBlock b = document->firstBlock(); b.isValid() && index < 30; b = b.next()) {
            const QRectF at = document->documentLayout()->blockBoundingRect(b);
            for (int i = 0; i < b.layout()->lineCount() && index < 30; ++i, ++index)
                ASSERT_DOUBLE_EQ(at.top() + b.layout()->lineAt(i).y() - first, static_cast<double>(index * line))
                    << "line " << index;
        }
        // Guards the loop: a document with fewer than 30 lines would otherwise pass with less
        // checked.
        EXPECT_EQ(index, 30);
        QTest::mouseClick(reading.cancelButton(), Qt::LeftButton);
    }
    // The line height is the font's, story by story: the smaller test font has smaller lines.
    ASSERT_EQ(heights.size(), 3u);
    EXPECT_EQ(heights[0], heights[1]);
    EXPECT_LT(heights[2], heights[1]);
    GlobalOptions::instance().saveMiscValues(saved);
}

// The quiz panel needs just the quiz file; there is no story named Cherry.
TEST_F(SelfPacedTestTest, OnlyScoredQuestionsGetAnArrowWhateverTheirNumberOfChoices)
{
    ASSERT_EQ(TestFiles::saveQuizFile(platform::MacRomanText("1. Two choices?\r*A. Yes\r B. No\r"
                                                             "2. Unmarked?\r A. One\r B. Two\r C. Three\r"
                                                             "3. Four choices?\r A. a\r B. b\r C. c\r*D. d\r"),
                  "Cherry", "Fruit"),
        0);
    TimedQuizPanel quiz;
    quiz.initializeSetName("Fruit", "Cherry", false);
    quiz.show();
    ASSERT_EQ(quiz.questionCount(), 3);
    EXPECT_EQ(quiz.choiceButton(0, 1)->text(), QStringLiteral("B. No"));
    EXPECT_EQ(quiz.choiceButton(2, 3)->text(), QStringLiteral("D. d"));
    // Asking past a question's last choice gives null, not a button of the next question.
    EXPECT_EQ(quiz.choiceButton(0, 2), nullptr);
    // Right, unmarked, wrong. Only two questions count, so the score is 1 of 2, or 50%; counting
    // the unmarked one would give 33%.
    answer(&quiz, {0, 2, 1});
    QTest::mouseClick(quiz.okButton(), Qt::LeftButton);
    EXPECT_EQ(quiz.percent(), 50);
    ASSERT_EQ(quiz.arrows().size(), 2u);
    // Arrow 1 belongs to question 3, as question 2 has none. It points at D, the right choice, and
    // not at B, the one picked.
    EXPECT_EQ(quiz.arrows()[1]->geometry().center().y(), quiz.choiceButton(2, 3)->geometry().center().y());
    QTest::mouseClick(quiz.okButton(), Qt::LeftButton);
    EXPECT_TRUE(quiz.done());
    EXPECT_EQ(quiz.questionCount(), 0) << "the closing OK takes the questions away";
}
