// The Tachistoscope and Flash Card panels driven with QTest under the offscreen platform: a
// round of each (the flash, the answer buttons or the typed answer, the counts), the view's
// colours and placement, its answer controls hidden after every answer, and the commands,
// chooser rows and menu task that run the panels. Pictures of the flash, the buttons and a
// typed answer.

#include "games/ui/flash/FlashCardGamePanel.h"
#include "games/ui/flash/Game3View.h"
#include "games/ui/flash/TachistoscopeGamePanel.h"
#include "games/ui/machine/GameCommands.h"
#include "games/ui/machine/SelectGamePanel.h"

#include "games/machine/GameMachine.h"

#include "core/control/TaskDispatch.h"
#include "core/messages/NotificationNames.h"
#include "core/users/LumAdmin.h"
#include "games/flash/FlashCardGame.h"
#include "games/flash/TachistoscopeGame.h"
#include "games/machine/SelectGamePresenter.h"
#include "games/records/GameRecordFile.h"
#include "games/records/GameVals.h"
#include "games/texts/GameTextFileList.h"
#include "platform/events/NotificationCenter.h"
#include "platform/files/FileSystem.h"
#include "platform/qt/QtAlertPresenter.h"
#include "platform/text/MacRoman.h"
#include "support/ModalScript.h"
#include "support/TempDir.h"
#include "support/TestGame.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace {

// The picture goes under a fixed name in /tmp, so a later run replaces it. A failed save fails the
// test, which means /tmp has to be writable wherever the tests run.
void picture(QWidget* widget, const char* name)
{
    EXPECT_TRUE(widget->grab().save(QStringLiteral("/tmp/flash-%1.png").arg(QLatin1String(name))));
}

// A zero timer fires once an event loop turns, so the steps have to be queued before the call that
// blocks, such as runModal(). The callers capture their locals by reference. That holds because
// the blocking call stays in the same scope until the steps have run.
void inModalRun(std::function<void()> steps)
{
    QTimer::singleShot(0, std::move(steps));
}

// Spins the event loop until the condition holds or 3000 ms of real time are gone, and returns
// false in the latter case. The wait lets the panel's tick run. The game's own time moves
// separately, through the clock in mData.
bool waitFor(const std::function<bool()>& condition)
{
    return QTest::qWaitFor(condition, 3000);
}

// Buttons are numbered from 1. The typed answer has to be hidden, disabled and empty together, so
// that nothing of one turn is left for the next. Before the panel is shown isVisible() is false
// for its children anyway, and then just the enabled state and the two texts tell something.
bool answerControlsHidden(const Game3View& view)
{
    for (int i = 1; i <= 4; ++i)
        if (view.answerButton(i)->isVisible())
            return false;
    return !view.okButton()->isVisible() && !view.answerEdit()->isVisible() && !view.answerEdit()->isEnabled()
        && view.answerEdit()->text().isEmpty() && view.descriptionText()->text().isEmpty();
}

class FlashGamePanelsTest : public ::testing::Test {
protected:
    // Builds what a panel reads when it is initialized: the library folders, the pictures, a
    // current user with a folder of their own, and one text each for games 3 and 4. Tests save
    // options and create panels after this, never before.
    void SetUp() override
    {
        mData.seams().useSourceStringTables();
        for (int game = 1; game <= 5; ++game)
            platform::fs::createFolders(mData.dataFolder() + "Library/Game" + std::to_string(game));
        for (const char* image : {"smiley3.png", "smiley4.png"})
            mData.root().write("Lumivarro/Lumivarro.app/Contents/Resources/" + std::string(image),
                lumtest::readAll(LUM_SOURCE_RESOURCES_DIR "/images/" + std::string(image)));
        // The user's folder comes before saveOptions() is called, because the records are kept
        // under the current user.
        platform::fs::createFolders(mData.dataFolder() + "Users/Ada");
        LumAdmin::instance().setCurrentUserName("Ada");
        // Two lines of four words. The tests expect the first turn to flash a word of the first
        // line and to offer that line's four words as answers.
        mData.root().write("Lumivarro/Library/Game3/# Game Text 1",
            lumtest::quotedLine({"cat", "dog", "cow", "pig"}) + lumtest::quotedLine({"red", "green", "blue", "grey"}));
        // One line holds the text to flash, the question and four answers, the right one first:
        // "Texas" flashes, "Austin" counts as right and "Dallas" as wrong. The buttons show the
        // answers shuffled, so the place in the line does not give the right one away.
        mData.root().write("Lumivarro/Library/Game4/# 01 - US State Capitals 1",
            lumtest::quotedLine(
                {"Texas", "What is the capital of this state?", "Austin", "Dallas", "Houston", "El Paso"}));
    }
    /// Saves the user's record of the game with these options.
    void saveOptions(std::int32_t game, std::int32_t questionType, std::int32_t colors, std::int32_t textPosition)
    {
        // Starts from the record a new user would get and overrides four options, so the remaining
        // fields keep their defaults.
        GameVals vals = GameRecordFile::newRecord(game, GameTextFileList(static_cast<std::uint32_t>(game)).list());
        // 1 asks for the answer with four buttons, 2 with a typed text.
        vals.options.questionType = questionType;
        // 1 is black text on white, 2 is yellow text on black.
        vals.options.colors = colors;
        // 1 centres the flash, 2 puts it at a random place.
        vals.options.textPosition = textPosition;
        // In milliseconds. 60000 / 250 gives the 240 words per minute that the Tachistoscope test
        // looks for in the description.
        vals.options.flashTime = 250;
        // saveDB() gives 0 on success. The record has to be stored before the panel's
        // initialize(), which reads it.
        ASSERT_EQ(GameRecordFile(game).saveDB(vals), 0);
    }
    /// Space, and the flash is drawn.
    static void flash(FlashGamePanel& panel)
    {
        // The key goes to the panel itself, so this works just when no child widget needs to have
        // the focus first.
        QTest::keyClick(&panel, Qt::Key_Space);
        // The state is waited for and not read at once, since the flash need not have begun when
        // the key click returns.
        ASSERT_TRUE(waitFor([&] { return panel.game3View()->state() == Game3View::kStateFlashing; }));
    }
    /// The flash time passes, and the answer controls show.
    void flashTimeOver(FlashGamePanel& panel, const std::function<bool()>& shown)
    {
        // The game reads its time from the test's clock, so no real time has to pass. 250 ms
        // becomes 250 * 1000 = 250000 microseconds, and the braces widen the value to 64 bits
        // before it is multiplied.
        mData.seams().clock().advanceMicroseconds(std::int64_t {panel.machine()->options().flashTime} * 1000);
        // Moving the clock does nothing by itself. The event loop has to turn until the panel
        // notices that the time is over and shows what the caller waits for.
        ASSERT_TRUE(waitFor(shown));
        EXPECT_EQ(panel.game3View()->state(), Game3View::kStateIdle) << "the flash is gone";
    }

    // A fixture is built anew for each test, so records and texts saved by one test do not reach
    // another.
    lumtest::TempDataFolder mData;
};

// Plays one whole turn inside the modal run: Space, the flash, the four buttons, the right one
// clicked, then Done. The checks after runModal() see what the run left behind.
TEST_F(FlashGamePanelsTest, ATachistoscopeRoundFlashesCentredAndIsAnsweredWithAButton)
{
    // Game 3 with answer buttons, black on white, the flash centred.
    saveOptions(3, 1, 1, 1);
    TachistoscopeGamePanel panel;
    ASSERT_TRUE(panel.initialize());
    // A fixed size, so the measurements of the flash and the pictures do not depend on the default
    // layout.
    panel.resize(760, 560);
    EXPECT_EQ(panel.windowTitle(), QStringLiteral("Tachistoscope Flash & Recall Game - Text: # Game Text 1"));
    Game3View& view = *panel.game3View();
    EXPECT_TRUE(answerControlsHidden(view));

    // Filled in by the steps and checked after the run, so it also shows that the steps got as far
    // as the answer.
    bool counted = false;
    inModalRun([&] {
        flash(panel);
        // Copied now, because the answer has to be compared with it after the flash is gone from
        // the view.
        const std::string flashed = view.flashText().bytes();
        EXPECT_TRUE(flashed == "cat" || flashed == "dog" || flashed == "cow" || flashed == "pig") << flashed;
        // Centred: as far from the left as from the right, and from the bottom as the top.
        const QFontMetricsF metrics(view.flashFont());
        EXPECT_TRUE(view.flashFont().bold());
        // A centred text starts at (width - advance) / 2, so twice its x plus its advance is the
        // width. In a view 700 wide, a word 100 wide starts at 300, and 300 * 2 + 100 = 700. The
        // tolerance of 1 allows for rounding.
        EXPECT_NEAR(view.textPosition().x * 2 + metrics.horizontalAdvance(QString::fromStdString(flashed)),
            static_cast<double>(view.width()), 1.0);
        EXPECT_NEAR(view.textPosition().y * 2 + metrics.height(), static_cast<double>(view.height()), 1.0);
        picture(&panel, "tachistoscope-flash");

        flashTimeOver(panel, [&] { return view.answerButton(1)->isVisible(); });
        EXPECT_EQ(view.descriptionText()->text(),
            QStringLiteral(
                "The last flash occurred at 240 Words per Minute\nPick the text that just flashed on the screen"));
        // The Tachistoscope puts the words on the buttons in the order of the text line, unlike
        // Flash Card, which shuffles them. Button i therefore shows titles[i - 1].
        const char* titles[] = {"cat", "dog", "cow", "pig"};
        // Buttons count from 1, so 0 stands for not found. The ASSERT_NE below keeps it from being
        // used as a button number.
        int flashedButton = 0;
        for (int i = 1; i <= 4; ++i) {
            EXPECT_EQ(view.answerButton(i)->text().toStdString(), titles[i - 1]);
            if (titles[i - 1] == flashed)
                flashedButton = i;
        }
        EXPECT_FALSE(view.answerEdit()->isVisible());
        picture(&panel, "tachistoscope-buttons");
        ASSERT_NE(flashedButton, 0);
        QTest::mouseClick(view.answerButton(flashedButton), Qt::LeftButton);
        // A QTest click is delivered before it returns, so the count can be read at once without
        // waiting.
        counted = panel.correctText()->text() == QStringLiteral("1");
        EXPECT_TRUE(answerControlsHidden(view));
        EXPECT_TRUE(panel.doneButton()->isEnabled()) << "the turn is over";
        // Done ends the modal run. It has to be enabled for the click to count, which is why the
        // turn is finished first.
        QTest::mouseClick(panel.doneButton(), Qt::LeftButton);
    });
    // Blocks here until Done is clicked. The steps queued above run inside this call.
    panel.runModal();
    EXPECT_TRUE(counted);
    EXPECT_FALSE(panel.ticking());
}

// Two turns with a typed answer: the first is answered in another case than the text has and sent
// with Return, the second is left empty and sent with the OK button. The first counts as right,
// the second as wrong.
TEST_F(FlashGamePanelsTest, AFlashCardRoundTakesATypedAnswerIgnoringCaseAndAnEmptyOneToo)
{
    // Game 4 with a typed answer, yellow on black, the flash at a random place.
    saveOptions(4, 2, 2, 2);
    FlashCardGamePanel panel;
    ASSERT_TRUE(panel.initialize());
    panel.resize(760, 560);
    Game3View& view = *panel.game3View();
    // The colours are already set by initialize(), before a run has begun.
    EXPECT_EQ(view.backgroundColor(), QColor(Qt::black));
    EXPECT_EQ(view.textColor(), QColor(255, 255, 0));

    inModalRun([&] {
        flash(panel);
        EXPECT_EQ(view.flashText().bytes(), "Texas");
        // A random place inside the view, kept off its edges.
        EXPECT_GE(view.textPosition().y, 2.0f);
        EXPECT_LE(view.textPosition().x, static_cast<float>(view.width()));
        EXPECT_LE(view.textPosition().y, static_cast<float>(view.height()));
        picture(&panel, "flashcard-flash");

        flashTimeOver(panel, [&] { return view.answerEdit()->isVisible(); });
        EXPECT_EQ(view.descriptionText()->text(), QStringLiteral("What is the capital of this state?"));
        EXPECT_TRUE(view.okButton()->isVisible());
        EXPECT_FALSE(view.answerButton(1)->isVisible());
        EXPECT_TRUE(view.answerEdit()->hasFocus()) << "typing goes to the answer";
        // The text has "Austin". The lower case shows that the comparison ignores case.
        QTest::keyClicks(view.answerEdit(), QStringLiteral("austin"));
        picture(&panel, "flashcard-typed");
        // Done is the panel's default button, and Return could press it. The edit field has to
        // take the key for itself, or the panel would close here instead of counting the answer.
        QTest::keyClick(view.answerEdit(), Qt::Key_Return);
        EXPECT_EQ(panel.correctText()->text(), QStringLiteral("1"));
        EXPECT_TRUE(answerControlsHidden(view));
        EXPECT_TRUE(panel.isVisible()) << "Return answered; it did not press Done";

        flash(panel); // the space bar reaches the game again
        flashTimeOver(panel, [&] { return view.answerEdit()->isVisible(); });
        // An empty answer is an answer too: it ends the turn and counts as wrong.
        QTest::mouseClick(view.okButton(), Qt::LeftButton); // nothing typed
        EXPECT_EQ(panel.incorrectText()->text(), QStringLiteral("1"));
        EXPECT_TRUE(answerControlsHidden(view));
        QTest::mouseClick(panel.doneButton(), Qt::LeftButton);
    });
    panel.runModal();
    EXPECT_FALSE(panel.ticking());
}

// Checks that the four buttons hold the four answers in whatever order they were shuffled, and
// that a wrong one is counted as such.
TEST_F(FlashGamePanelsTest, AFlashCardPanelShowsItsAnswersShuffledOnButtons)
{
    saveOptions(4, 1, 1, 1);
    FlashCardGamePanel panel;
    ASSERT_TRUE(panel.initialize());
    panel.resize(760, 560);
    Game3View& view = *panel.game3View();
    EXPECT_EQ(view.backgroundColor(), QColor(Qt::white));
    EXPECT_EQ(view.textColor(), QColor(Qt::black));
    inModalRun([&] {
        flash(panel);
        // Waits for the last button, since the loop below reads the titles of all four.
        flashTimeOver(panel, [&] { return view.answerButton(4)->isVisible(); });
        QStringList titles;
        for (int i = 1; i <= 4; ++i)
            titles << view.answerButton(i)->text();
        // Sorted first, so the comparison is about which answers are there and not about their
        // places.
        titles.sort();
        EXPECT_EQ(titles,
            (QStringList {QStringLiteral("Austin"), QStringLiteral("Dallas"), QStringLiteral("El Paso"),
                QStringLiteral("Houston")}));
        picture(&panel, "flashcard-buttons");
        // The wrong answer is looked up by its title, because its button changes with the shuffle.
        for (int i = 1; i <= 4; ++i)
            if (view.answerButton(i)->text() == QStringLiteral("Dallas"))
                QTest::mouseClick(view.answerButton(i), Qt::LeftButton);
        EXPECT_EQ(panel.incorrectText()->text(), QStringLiteral("1"));
        QTest::mouseClick(panel.doneButton(), Qt::LeftButton);
    });
    panel.runModal();
}

// Four turns in one run, each answered or left by another key: a digit, a keypad digit, Tab with
// Return, and Space on a button that has the focus. The counts add up over the turns, so the order
// of the turns matters to the numbers checked.
TEST_F(FlashGamePanelsTest, TheAnswerButtonsAreChosenFromTheKeyboard)
{
    saveOptions(3, 1, 1, 1);
    TachistoscopeGamePanel panel;
    ASSERT_TRUE(panel.initialize());
    panel.resize(760, 560);
    Game3View& view = *panel.game3View();
    // Gives the number of the button with this title, or 0 if there is none. It reads the buttons
    // at the moment it is called, so it has to be called while the answers of the turn are
    // showing.
    const auto buttonOf = [&](const std::string& title) {
        for (int i = 1; i <= 4; ++i)
            if (view.answerButton(i)->text().toStdString() == title)
                return i;
        return 0;
    };
    inModalRun([&] {
        // The keys 1 to 4 choose the answers in reading order, the keypad's too.
        flash(panel);
        const std::string flashed = view.flashText().bytes();
        flashTimeOver(panel, [&] { return view.answerButton(1)->isVisible(); });
        const int right = buttonOf(flashed);
        ASSERT_NE(right, 0);
        // Qt numbers the digit keys in sequence, so Key_0 + 3 is Key_3.
        QTest::keyClick(&panel, static_cast<Qt::Key>(Qt::Key_0 + right));
        EXPECT_EQ(panel.correctText()->text(), QStringLiteral("1"));
        EXPECT_TRUE(answerControlsHidden(view));
        // The turn has been answered already. A digit pressed between turns must not be counted,
        // whichever button it would have meant.
        QTest::keyClick(&panel, Qt::Key_1);
        EXPECT_EQ(panel.incorrectText()->text(), QStringLiteral("0")) << "no answer is asked for";

        flash(panel);
        const std::string second = view.flashText().bytes();
        flashTimeOver(panel, [&] { return view.answerButton(1)->isVisible(); });
        // Picks a button that is surely wrong: 4, or 3 when the right answer is on 4.
        const int wrong = buttonOf(second) == 4 ? 3 : 4;
        QTest::keyClick(&panel, static_cast<Qt::Key>(Qt::Key_0 + wrong), Qt::KeypadModifier);
        EXPECT_EQ(panel.incorrectText()->text(), QStringLiteral("1"));

        // Tab reaches the answers in order, Return presses the one that has the focus and
        // not the panel's Done, and the space bar still starts the next turn.
        flash(panel);
        const std::string third = view.flashText().bytes();
        flashTimeOver(panel, [&] { return view.answerButton(1)->isVisible(); });
        const int target = buttonOf(third);
        ASSERT_NE(target, 0);
        // The first Tab lands on button 1 and the next ones move on in order, so as many Tabs as
        // the button's number reach it. The focus moves with each one, so the key goes to the
        // widget that has it now, or to the panel if none has.
        for (int i = 1; i <= target; ++i)
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &panel, Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), view.answerButton(target));
        picture(&panel, "tachistoscope-keyboard");
        QTest::keyClick(view.answerButton(target), Qt::Key_Return);
        EXPECT_EQ(panel.correctText()->text(), QStringLiteral("2"));
        EXPECT_TRUE(panel.isVisible()) << "Return answered; it did not press Done";
        EXPECT_TRUE(answerControlsHidden(view));
        // A hidden answer button must not keep the focus, or the next Space would go to it and not
        // to the game.
        EXPECT_FALSE(view.answerButton(target)->hasFocus());

        flash(panel);
        flashTimeOver(panel, [&] { return view.answerButton(1)->isVisible(); });
        // One Tab puts the focus on button 1 again. A push button normally takes Space as a click,
        // which is what the next key tries.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &panel, Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), view.answerButton(1));
        QTest::keyClick(view.answerButton(1), Qt::Key_Space);
        // Three answers have been given so far, two right and one wrong. A fourth would make the
        // sum 4.
        EXPECT_EQ(panel.correctText()->text().toInt() + panel.incorrectText()->text().toInt(), 3)
            << "the space bar pressed no answer";
        QTest::mouseClick(panel.doneButton(), Qt::LeftButton);
    });
    panel.runModal();
    EXPECT_FALSE(panel.ticking());
}

// Tests the view's drawing without a game turn: the text is set directly and the pictures before,
// during and after it are compared.
TEST_F(FlashGamePanelsTest, TheViewDrawsItsColoursAndTheFlash)
{
    saveOptions(3, 1, 2, 1);
    TachistoscopeGamePanel panel;
    ASSERT_TRUE(panel.initialize());
    panel.resize(760, 560);
    panel.show();
    Game3View& view = *panel.game3View();
    QImage idle = view.grab().toImage();
    // A point near the corner, where the background shows.
    EXPECT_EQ(idle.pixelColor(5, 5), QColor(Qt::black));
    // Wide letters with thick strokes leave pixels of the pure text colour. Smoothed edges blend
    // with the background and would not match exactly.
    view.setFlashText(platform::MacRomanText("WWWW"));
    const QImage flashing = view.grab().toImage();
    bool yellow = false;
    // The second condition in both loops stops the search at the first yellow pixel.
    for (int y = 0; y < flashing.height() && !yellow; ++y)
        for (int x = 0; x < flashing.width() && !yellow; ++x)
            yellow = flashing.pixelColor(x, y) == QColor(255, 255, 0);
    EXPECT_TRUE(yellow) << "the flash is drawn in yellow";
    view.idle();
    // The whole pictures are compared. That works because the view keeps its size between the two
    // grabs.
    EXPECT_EQ(view.grab().toImage(), idle) << "idle draws the background alone";
    panel.hide();
}

// Plays a course game to its win by giving ten right answers, then posts an answer after the run
// to see that no count changes.
TEST_F(FlashGamePanelsTest, ACourseRunEndsWhenWonAndAnswersReachNoGameAfterIt)
{
    // No initialize() and no saved record here: playFromCourse() gets the text and the level from
    // its arguments and readies the game itself.
    FlashCardGamePanel panel;
    panel.resize(760, 560);
    Game3View& view = *panel.game3View();
    int turns = 0;
    inModalRun([&] {
        EXPECT_EQ(panel.doneButton()->text(), QStringLiteral("Cancel"));
        // The tenth right answer wins and closes the panel. The limit of 10 keeps the loop from
        // going on if it does not.
        for (; turns < 10 && panel.isVisible(); ++turns) {
            flash(panel);
            // The options come from the level here and not from the test, so either kind of answer
            // may be asked for.
            flashTimeOver(panel, [&] { return view.answerButton(1)->isVisible() || view.answerEdit()->isVisible(); });
            // The game keeps its texts in Mac Roman. They are turned into UTF-8 and then into a
            // QString to compare with the buttons or to be typed.
            const QString answer
                = QString::fromStdString(platform::macRomanToUtf8(panel.flashGame()->expectedAnswer()));
            if (view.answerEdit()->isVisible()) {
                // Typed in capitals, "AUSTIN" for "Austin", which has to count as right for the
                // win to come at the tenth turn.
                QTest::keyClicks(view.answerEdit(), answer.toUpper());
                QTest::keyClick(view.answerEdit(), Qt::Key_Return);
            } else {
                for (int i = 1; i <= 4; ++i)
                    if (view.answerButton(i)->text() == answer)
                        QTest::mouseClick(view.answerButton(i), Qt::LeftButton);
            }
        }
    });
    // Returns true because the game was won. A run left with Cancel gives false.
    EXPECT_TRUE(panel.playFromCourse(platform::MacRomanText("# 01 - US State Capitals 1"), 1, 1));
    EXPECT_EQ(turns, 10);
    EXPECT_FALSE(panel.ticking());
    // The course started at level 1, and the win moved the game one level up.
    EXPECT_EQ(panel.machine()->options().gamelevel, 2);

    // The counts as the run left them, to compare with after the notification.
    const QString right = panel.correctText()->text();
    const QString wrong = panel.incorrectText()->text();
    // "Austin" would be a right answer during a run. The panel stops observing when the run ends,
    // so it must not reach the game now.
    platform::NotificationCenter::instance().post(
        NotificationNames::kReturnAnswerNotification, platform::NotificationObject::text("Austin"));
    EXPECT_EQ(panel.correctText()->text(), right) << "the game listens only while it runs";
    EXPECT_EQ(panel.incorrectText()->text(), wrong);
}

// The message of a win opens over the panel as a person sees it: while it is up, the panel
// already shows what the win made of the counts and the level.
TEST_F(FlashGamePanelsTest, TheWinMessageStandsOverTheCountsTheWinMade)
{
    // One win to play: where the record stands before it and what the panel has to show once it is
    // made.
    struct Case {
        std::int16_t level;
        std::int16_t winsBefore; // at the level played
        std::int16_t winsAtNext; // at the level played next
        QString levelShown;
        QString winsShown;
    };
    // At the Challenge level the level stays and its wins go from 1 to 2. A win at level 3 moves
    // on to level 4, and the panel then shows the 5 wins already stored for that level.
    const Case cases[] = {
        {kChallengeLevel, 1, 1, QStringLiteral("Challenge"), QStringLiteral("2")}, // the second win of a level
        {3, 1, 5, QStringLiteral("4"), QStringLiteral("5")},
    };
    // The program's own message boxes for this test; the recorder again however it ends.
    struct RealMessages {
        // Members are made in the order they are declared, so mBoxes exists when the body hands it
        // to the program.
        explicit RealMessages(platform::AlertPresenter& after)
            : mAfter(after)
        {
            platform::setAlertPresenter(&mBoxes);
        }
        // Runs before mBoxes is destroyed, so the program is not left pointing at a presenter that
        // is gone.
        ~RealMessages() { platform::setAlertPresenter(&mAfter); }
        // A copy would put the recorder back when it is destroyed, in the middle of the test.
        RealMessages(const RealMessages&) = delete;
        RealMessages& operator=(const RealMessages&) = delete;
        platform::QtAlertPresenter mBoxes;
        platform::AlertPresenter& mAfter;
    } messages(mData.seams().alerts());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        GameVals vals = GameRecordFile::newRecord(4, GameTextFileList(4).list());
        vals.options.gamelevel = c.level;
        vals.options.questionType = 1;
        vals.options.flashTime = 250;
        vals.numCorrect = 9; // one right answer ahead of a win
        // The wins are stored from index 0, so level 3 is at index 2 and the level after it at
        // index 3.
        vals.totalWins[c.level - 1] = c.winsBefore;
        // The Challenge level has no level after it, so there is nothing to set.
        if (c.level < kChallengeLevel)
            vals.totalWins[c.level] = c.winsAtNext;
        ASSERT_EQ(GameRecordFile(4).saveDB(vals), 0);
        FlashCardGamePanel panel;
        ASSERT_TRUE(panel.initialize());
        panel.resize(760, 560);
        Game3View& view = *panel.game3View();
        ASSERT_EQ(panel.gamesWonText()->text(), QString::number(c.winsBefore));

        QString message, levelUnder, winsUnder, rightUnder;
        bool panelUnder = false;
        inModalRun([&] {
            flash(panel);
            flashTimeOver(panel, [&] { return view.answerButton(1)->isVisible(); });
            // The click on the right answer opens the message box and does not return until the
            // box is closed. The script that reads and accepts the box therefore has to be started
            // before the click.
            lumtest::ModalScript script;
            script.then<QMessageBox>([&](QMessageBox* box) {
                message = box->text();
                // The parent tells that the box belongs to this panel and opens over it.
                panelUnder = panel.isVisible() && box->parentWidget() == &panel;
                levelUnder = panel.levelText()->text();
                winsUnder = panel.gamesWonText()->text();
                rightUnder = panel.correctText()->text();
                picture(&panel, "win-under-message");
                // Closes the box, and with it the call that opened it, so the click below can
                // return.
                box->accept();
            });
            script.start();
            const QString answer
                = QString::fromStdString(platform::macRomanToUtf8(panel.flashGame()->expectedAnswer()));
            for (int i = 1; i <= 4; ++i)
                if (view.answerButton(i)->text() == answer)
                    QTest::mouseClick(view.answerButton(i), Qt::LeftButton);
            EXPECT_TRUE(script.finished()) << "the win's message opened and was answered";
            QTest::mouseClick(panel.doneButton(), Qt::LeftButton);
        });
        panel.runModal();

        EXPECT_TRUE(message.startsWith(QStringLiteral("Congratulations"))) << message.toStdString();
        EXPECT_TRUE(panelUnder);
        EXPECT_EQ(levelUnder.toStdString(), c.levelShown.toStdString());
        EXPECT_EQ(winsUnder.toStdString(), c.winsShown.toStdString());
        // The tenth right answer wins, and the count starts again from 0 while the message is
        // still up.
        EXPECT_EQ(rightUnder.toStdString(), "0");
        EXPECT_EQ(panel.gamesWonText()->text().toStdString(), c.winsShown.toStdString()) << "and it stays so after OK";
    }
}

// Adds the program's game commands with their own panels. No panel factory is given, so the real
// Tachistoscope and Flash Card panels are run.
class FlashGameCommandsTest : public FlashGamePanelsTest {
protected:
    void SetUp() override
    {
        // The folders, the texts and the user have to be there before the commands are made.
        FlashGamePanelsTest::SetUp();
        mWindow.resize(300, 200);
        mCommands = std::make_unique<GameCommands>(&mWindow);
        mCommands->registerTasks();
    }
    /// Leaves the next game panel that runs with Done, noting which game it was.
    void doneWhenShown(int game)
    {
        // The game number is copied, because this function has returned by the time the steps run.
        inModalRun([this, game] {
            GameBasePanel* panel = mCommands->gamePanel(game);
            if (panel && panel->isVisible()) {
                // Noted just when the panel is visible, so a 0 left in mShownGame means that the
                // game did not come up.
                mShownGame = game;
                QTest::mouseClick(panel->doneButton(), Qt::LeftButton);
            }
        });
    }
    // The reverse of taskCodeOfRow(), found by trying the five rows. Gives -1 for a code that has
    // no row.
    static int rowOfCode(int code)
    {
        for (int row = 0; row < 5; ++row)
            if (SelectGamePresenter::taskCodeOfRow(row) == code)
                return row;
        return -1;
    }

    // Declared before the commands, so it is destroyed after them: they hold a pointer to it.
    QWidget mWindow;
    std::unique_ptr<GameCommands> mCommands;
    int mShownGame = 0;
};

// Runs each menu code through the dispatcher and checks which panel came up. The codes 115 and 110
// both lead to game 4.
TEST_F(FlashGameCommandsTest, TheGameCommandsAndMenuTaskRunTheseGamesPanels)
{
    EXPECT_NE(dynamic_cast<TachistoscopeGamePanel*>(mCommands->gamePanel(3)), nullptr);
    EXPECT_NE(dynamic_cast<FlashCardGamePanel*>(mCommands->gamePanel(4)), nullptr);
    for (const auto& [code, game] : {std::pair {113, 3}, std::pair {115, 4}, std::pair {110, 4}}) {
        // Cleared first, so that a game noted in the turn before cannot pass for this one.
        mShownGame = 0;
        doneWhenShown(game);
        EXPECT_TRUE(TaskDispatch::instance().dispatch(TaskDispatch::Kind::Menu, code)) << code;
        EXPECT_EQ(mShownGame, game) << code;
    }
}

TEST_F(FlashGameCommandsTest, TheChoosersRowsStartTheseGames)
{
    SelectGamePanel* chooser = mCommands->selectGamePanel();
    for (const auto& [code, game] : {std::pair {113, 3}, std::pair {115, 4}}) {
        mShownGame = 0;
        // The names from the structured binding are captured as new variables, since C++17 does
        // not let a lambda capture them directly.
        inModalRun([&, code = code, game = game] {
            QTableWidget* table = chooser->gameTableView();
            table->selectRow(rowOfCode(code));
            // Queued before the click that closes the chooser. The game's panel then runs its own
            // event loop, where these steps find it visible and leave it.
            doneWhenShown(game);
            QTest::mouseClick(chooser->selectGameButton(), Qt::LeftButton);
        });
        EXPECT_TRUE(TaskDispatch::instance().chooseGame()) << code;
        EXPECT_EQ(mShownGame, game) << code;
    }
}

} // namespace
