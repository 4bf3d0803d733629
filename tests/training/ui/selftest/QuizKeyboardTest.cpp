// The quiz as a learner answers it without the mouse: Tab and Shift+Tab from question to
// question and on to the buttons, the arrow keys picking within a question, Space and Return,
// the sheet scrolling to the focused question, and the score the keys lead to in the user's
// file; and the mouse's click on the chosen answer, which keeps it.

#include "training/ui/selftest/PreTestSelfTestPanel.h"
#include "training/ui/selftest/QuizView.h"
#include "training/ui/selftest/SelfPacedTestCommand.h"
#include "training/ui/selftest/TimedQuizPanel.h"
#include "training/ui/selftest/TimedReadTestPanel.h"

#include "app/LumControl.h"
#include "core/messages/ErrorKeys.h"
#include "core/messages/LumAlert.h"
#include "core/messages/NotificationNames.h"
#include "core/records/ScoreRec.h"
#include "core/users/LumAdmin.h"
#include "core/users/ScoresList.h"
#include "platform/events/NotificationCenter.h"
#include "platform/files/FileSystem.h"
#include "platform/text/MacRoman.h"
#include "support/GuiSteps.h"
#include "support/TempDir.h"
#include "training/comptests/TestFiles.h"
#include "training/ui/ComprehensionTestSupport.h"

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using lumtest::fiveQuestionQuiz;
using lumtest::whenShown;
using lumtest::wordsOf;

namespace {

/// Sends a key to whatever has the keyboard focus, as the keyboard does.
void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr) << "no widget has the focus for key " << key;
    QTest::keyClick(focus, key, modifiers);
}

/// The chosen choice of each question, -1 where none is.
std::vector<int> checkedChoices(const TimedQuizPanel& quiz)
{
    std::vector<int> checked;
    for (int q = 0; q < quiz.questionCount(); ++q) {
        int chosen = -1;
        for (int c = 0; QRadioButton* button = quiz.choiceButton(q, c); ++c)
            if (button->isChecked())
                chosen = chosen == -1 ? c : -2; // -2: more than one, which a radio group never has
        checked.push_back(chosen);
    }
    return checked;
}

/// The (question, choice) that has the keyboard focus; (-1, -1) when it is not a choice.
std::pair<int, int> focusedChoice(const TimedQuizPanel& quiz)
{
    for (int q = 0; q < quiz.questionCount(); ++q)
        for (int c = 0; QRadioButton* button = quiz.choiceButton(q, c); ++c)
            if (button == QApplication::focusWidget())
                return {q, c};
    return {-1, -1};
}

/// True when the whole of the widget lies in the scrolling area's visible part.
bool inView(const TimedQuizPanel& quiz, const QWidget* widget)
{
    const QWidget* viewport = quiz.scrollView()->viewport();
    const QRect place(widget->mapTo(viewport, QPoint(0, 0)), widget->size());
    return viewport->rect().contains(place);
}

// Ten questions of two to five choices. The keys of each question, given once Tab (or the
// panel's opening) has put the focus on its first choice, and the choice they end on: each
// question another way there, the arrows going round the question at either end.
struct KeyedQuestion {
    int choices;
    int correct;
    std::vector<Qt::Key> keys;
    int endsOn;
};

const std::vector<KeyedQuestion>& keyedQuestions()
{
    static const std::vector<KeyedQuestion> rows = {
        {4, 1, {Qt::Key_Space}, 0}, // Space picks the focused first choice (wrong)
        {4, 1, {Qt::Key_Down}, 1},
        {4, 2, {Qt::Key_Down, Qt::Key_Down}, 2},
        {4, 3, {Qt::Key_Up}, 3}, // up from the first goes round to the last
        {5, 4, {Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right}, 4},
        {5, 0, {Qt::Key_Down, Qt::Key_Down, Qt::Key_Up, Qt::Key_Left}, 0}, // back where it began, picked
        {3, 2, {Qt::Key_Left}, 2},
        {2, 1, {Qt::Key_Down, Qt::Key_Down}, 0}, // down from the last goes round to the first (wrong)
        {4, 2, {Qt::Key_Down, Qt::Key_Space}, 1}, // Space on the picked choice keeps it (wrong, mended below)
        {5, 3, {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down}, 3},
    };
    return rows;
}

std::string tenQuestionQuiz()
{
    // Accented, as a test editor of this language writes quizzes.
    std::string quiz;
    const char letters[] = "ABCDE";
    int number = 0;
    for (const KeyedQuestion& row : keyedQuestions()) {
        const std::string n = std::to_string(++number);
        quiz += n + ". O\u00F9 est le caf\u00E9 \u00AB " + n + " \u00BB ?\r";
        for (int c = 0; c < row.choices; ++c)
            quiz += std::string(c == row.correct ? "  *" : "   ") + letters[c] + ". Cr\u00E8me br\u00FBl\u00E9e "
                + letters[c] + "\r";
    }
    return quiz;
}

class QuizKeyboardTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        mData.seams().useSourceStringTables();
        platform::fs::createFolders(mData.dataFolder() + "Tests");
        ASSERT_TRUE(TestFiles::createTestSet(kSet));
        ASSERT_EQ(TestFiles::saveStoryFile(platform::MacRomanText(wordsOf(300)), kStory, kSet), 0);
        ASSERT_EQ(TestFiles::saveQuizFile(*platform::utf8ToMacRoman(tenQuestionQuiz()), kStory, kSet), 0);
        ASSERT_EQ(TestFiles::saveStoryFile(platform::MacRomanText(wordsOf(300)), "Apple", kSet), 0);
        ASSERT_EQ(TestFiles::saveQuizFile(platform::MacRomanText(fiveQuestionQuiz()), "Apple", kSet), 0);
        platform::fs::createFolders(mData.dataFolder() + "Users/Ann");
        LumAdmin::instance().setCurrentUserName("Ann");
    }
    const std::vector<platform::AlertRequest>& alerts() const { return mData.seams().alerts().shown(); }
    /// The five-question quiz (B right in each), on the screen and ready for keys.
    void showFiveQuestions(TimedQuizPanel& quiz)
    {
        quiz.initializeSetName(kSet, "Apple", false);
        quiz.show();
        quiz.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&quiz));
        ASSERT_EQ(quiz.questionCount(), 5);
    }
    static void click(QRadioButton* button)
    {
        // On the round button itself: the row is wider than its text.
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
    }

    const std::string kSet = "Cr\u00E8me de la cr\u00E8me";
    const std::string kStory = "Caf\u00E9";
    lumtest::TempDataFolder mData;
};

} // namespace

TEST_F(QuizKeyboardTest, TenQuestionsAnsweredByTheKeysAloneAreScoredAndLoggedAsPicked)
{
    LumControl control;
    ASSERT_TRUE(control.awakeFromNib());
    SelfPacedTestCommand* command = control.selfPacedTestCommand();
    PreTestSelfTestPanel* chooser = command->preTestSelfTestPanel();
    TimedReadTestPanel* reading = command->timedReadTestPanel();
    TimedQuizPanel* quiz = reading->quizPanel();
    const std::vector<KeyedQuestion>& rows = keyedQuestions();
    bool quizSeen = false;

    whenShown(chooser, [&] {
        const int set = chooser->setMenu()->findText(QString::fromStdString(kSet));
        chooser->setMenu()->setCurrentIndex(set);
        chooser->CompTestStoryMenu(set);
        const QList<QTableWidgetItem*> found
            = chooser->storyList()->findItems(QString::fromStdString(kStory), Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1);
        chooser->storyList()->selectRow(found[0]->row());
        QTest::mouseClick(chooser->beginButton(), Qt::LeftButton);
    });
    whenShown(reading, [&] {
        mData.seams().clock().advanceTicks(3600);
        QTest::mouseClick(reading->doneButton(), Qt::LeftButton);
    });
    // The keys, in a step of their own: a step that stops at a failure leaves the quiz open, and
    // it is then cancelled, so that the test fails instead of waiting.
    const auto answerByKeys = [&] {
        ASSERT_EQ(quiz->questionCount(), 10);
        EXPECT_EQ(checkedChoices(*quiz), std::vector<int>(10, -1)) << "nothing is chosen before the learner picks";
        EXPECT_GT(quiz->scrollView()->verticalScrollBar()->maximum(), 0) << "the quiz is longer than the panel";
        std::vector<int> expected(10, -1);
        for (std::size_t q = 0; q < rows.size(); ++q) {
            SCOPED_TRACE("question " + std::to_string(q + 1));
            if (q > 0)
                press(Qt::Key_Tab);
            ASSERT_EQ(focusedChoice(*quiz), std::make_pair(static_cast<int>(q), 0)) << "Tab comes to the next question";
            for (Qt::Key key : rows[q].keys)
                press(key);
            expected[q] = rows[q].endsOn;
            EXPECT_EQ(checkedChoices(*quiz), expected);
            QRadioButton* focused = quiz->choiceButton(static_cast<int>(q), rows[q].endsOn);
            EXPECT_EQ(QApplication::focusWidget(), focused) << "the focus stays on the picked choice";
            EXPECT_TRUE(inView(*quiz, focused)) << "the sheet scrolls to the focused choice";
            EXPECT_TRUE(quiz->quizView()->focusBand().contains(focused->geometry().center()));
        }
        // Back to the ninth question: the focus lands on its chosen choice, and a step mends it.
        press(Qt::Key_Tab, Qt::ShiftModifier);
        EXPECT_EQ(focusedChoice(*quiz), std::make_pair(8, 1));
        press(Qt::Key_Down);
        expected[8] = 2;
        press(Qt::Key_Tab);
        EXPECT_EQ(focusedChoice(*quiz), std::make_pair(9, 3));
        // After the last question the buttons, left to right.
        const std::vector<QWidget*> buttons = {quiz->backToStoryButton(), quiz->cancelButton(), quiz->okButton()};
        for (QWidget* button : buttons) {
            press(Qt::Key_Tab);
            EXPECT_EQ(QApplication::focusWidget(), button);
        }
        press(Qt::Key_Tab);
        EXPECT_EQ(focusedChoice(*quiz), std::make_pair(0, 0)) << "after OK round to the first question";
        press(Qt::Key_Tab, Qt::ShiftModifier);
        EXPECT_EQ(QApplication::focusWidget(), quiz->okButton());
        for (std::size_t i = 0; i < buttons.size(); ++i)
            press(Qt::Key_Tab, Qt::ShiftModifier);
        EXPECT_EQ(focusedChoice(*quiz), std::make_pair(9, 3));
        EXPECT_EQ(checkedChoices(*quiz), expected);
        press(Qt::Key_Return); // OK, from a choice
        EXPECT_TRUE(alerts().empty());
        EXPECT_EQ(quiz->percentText()->text(), QStringLiteral("80%"));
        press(Qt::Key_Return); // the closing OK
    };
    whenShown(quiz, [&] {
        quizSeen = true;
        answerByKeys();
        if (quiz->isVisible())
            quiz->CancelButton();
    });
    platform::NotificationCenter::instance().post(
        NotificationNames::kPerformMenuTaskNotification, platform::NotificationObject::integer(100));

    ASSERT_TRUE(quizSeen);
    EXPECT_TRUE(quiz->done());
    const std::vector<ScoreRec> logged = ScoresList("Ann").scores();
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(ScoreRec::fieldText(logged[0].name), kStory);
    EXPECT_EQ(ScoreRec::fieldText(logged[0].setName), kSet);
    EXPECT_EQ(logged[0].percentComp, 80);
}

TEST_F(QuizKeyboardTest, SpaceOnAFocusedChoicePicksThatChoice)
{
    TimedQuizPanel quiz;
    showFiveQuestions(quiz);
    for (int c = 0; c < 4; ++c) {
        SCOPED_TRACE("choice " + std::to_string(c));
        QRadioButton* choice = quiz.choiceButton(c, c);
        choice->setFocus(Qt::MouseFocusReason);
        press(Qt::Key_Space);
        EXPECT_TRUE(choice->isChecked());
        EXPECT_EQ(checkedChoices(quiz)[static_cast<std::size_t>(c)], c);
    }
    // Tab into an answered question comes to its chosen choice, and Space there keeps it.
    quiz.choiceButton(2, 2)->setFocus(Qt::MouseFocusReason);
    press(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(focusedChoice(quiz), std::make_pair(1, 1));
    press(Qt::Key_Space);
    EXPECT_EQ(checkedChoices(quiz), (std::vector<int> {0, 1, 2, 3, -1}));
}

TEST_F(QuizKeyboardTest, AClickOnTheChosenAnswerKeepsIt)
{
    TimedQuizPanel quiz;
    showFiveQuestions(quiz);
    for (int q = 0; q < 5; ++q)
        click(quiz.choiceButton(q, 1));
    click(quiz.choiceButton(2, 1));
    click(quiz.choiceButton(2, 1));
    EXPECT_EQ(checkedChoices(quiz), std::vector<int>(5, 1));
    click(quiz.choiceButton(3, 0));
    click(quiz.choiceButton(3, 0));
    EXPECT_EQ(checkedChoices(quiz), (std::vector<int> {1, 1, 1, 0, 1})) << "another choice moves the answer";
    QTest::mouseClick(quiz.okButton(), Qt::LeftButton);
    EXPECT_TRUE(alerts().empty()) << "no question lost its answer";
    EXPECT_EQ(quiz.percent(), 80);
}

TEST_F(QuizKeyboardTest, ReturnWithAQuestionUnansweredSaysSoAndChangesNothing)
{
    TimedQuizPanel quiz;
    showFiveQuestions(quiz);
    ASSERT_EQ(focusedChoice(quiz), std::make_pair(0, 0));
    for (int q = 0; q < 4; ++q) {
        press(Qt::Key_Down);
        press(Qt::Key_Tab);
    }
    ASSERT_EQ(focusedChoice(quiz), std::make_pair(4, 0));
    press(Qt::Key_Return);
    ASSERT_EQ(alerts().size(), 1u);
    EXPECT_EQ(alerts()[0].text, LumAlert::errorText(ErrorKeys::kNotAnswered));
    EXPECT_FALSE(quiz.done());
    EXPECT_FALSE(quiz.canceled());
    EXPECT_TRUE(quiz.isVisible());
    EXPECT_EQ(checkedChoices(quiz), (std::vector<int> {1, 1, 1, 1, -1}));
    EXPECT_TRUE(quiz.cancelButton()->isVisible()) << "still answering, not scored";
    EXPECT_EQ(focusedChoice(quiz), std::make_pair(4, 0));

    press(Qt::Key_Up); // round to the last choice, D
    press(Qt::Key_Return);
    EXPECT_EQ(alerts().size(), 1u);
    EXPECT_EQ(quiz.percent(), 80);
    press(Qt::Key_Return);
    EXPECT_TRUE(quiz.done());
    EXPECT_FALSE(quiz.isVisible());
}

TEST_F(QuizKeyboardTest, BackAfterALookAtTheStoryTheFocusIsOnTheFirstUnansweredQuestion)
{
    TimedQuizPanel quiz;
    showFiveQuestions(quiz);
    press(Qt::Key_Down);
    press(Qt::Key_Tab);
    press(Qt::Key_Down);
    quiz.BackToStoryButton();
    EXPECT_FALSE(quiz.isVisible());
    quiz.show();
    quiz.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&quiz));
    EXPECT_EQ(focusedChoice(quiz), std::make_pair(2, 0));
    EXPECT_EQ(checkedChoices(quiz), (std::vector<int> {1, 1, -1, -1, -1}));
}

TEST_F(QuizKeyboardTest, TheFocusedChoiceIsMarkedOnTheSheet)
{
    TimedQuizPanel quiz;
    showFiveQuestions(quiz);
    press(Qt::Key_Tab);
    press(Qt::Key_Down);
    press(Qt::Key_Down);
    lumtest::deliverPendingEvents();
    QRadioButton* focused = quiz.choiceButton(1, 2);
    ASSERT_EQ(QApplication::focusWidget(), focused);
    const QImage sheet = quiz.quizView()->grab().toImage();
    const QRect band = quiz.quizView()->focusBand();
    ASSERT_TRUE(band.contains(focused->geometry()));
    // Beside the choice's round button, where nothing else is drawn: tinted at the focused
    // choice, white at the one below it.
    const int x = band.left() + 2;
    const qreal ratio = sheet.devicePixelRatio();
    const auto at = [&](int y) { return sheet.pixelColor(QPoint(x, y) * ratio); };
    EXPECT_NE(at(focused->geometry().center().y()), QColor(Qt::white));
    EXPECT_EQ(at(quiz.choiceButton(1, 3)->geometry().center().y()), QColor(Qt::white));
    press(Qt::Key_Tab);
    EXPECT_FALSE(quiz.quizView()->focusBand().intersects(focused->geometry())) << "the mark goes with the focus";
}
