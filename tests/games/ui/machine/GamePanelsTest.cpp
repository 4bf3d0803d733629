// The game machine's panel, the options sheet, the game chooser and the game commands, driven
// with QTest under the offscreen platform: a round of the test game in its panel, the sheet's
// levels and clamps, the chooser's rows and the commands' hiding and bringing back of the
// reading window, the course look, and every way out of a run. Pictures of each window.

#include "games/ui/machine/GameBasePanel.h"
#include "games/ui/machine/GameCommands.h"
#include "games/ui/machine/GameOptionsPanel.h"
#include "games/ui/machine/GameSoundPlayer.h"
#include "games/ui/machine/SelectGamePanel.h"

#include "app/LumControl.h"
#include "core/MacRomanFields.h"
#include "core/control/TaskDispatch.h"
#include "core/messages/ErrorKeys.h"
#include "core/messages/LumAlert.h"
#include "core/messages/NotificationNames.h"
#include "core/users/LumAdmin.h"
#include "games/machine/GameOptionsPresenter.h"
#include "games/records/GameOptions.h"
#include "games/records/GameRecordFile.h"
#include "games/records/GameVals.h"
#include "games/texts/GameTextFileList.h"
#include "platform/events/NotificationCenter.h"
#include "platform/files/FileSystem.h"
#include "platform/qt/Sound.h"
#include "support/TempDir.h"
#include "support/TestGame.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace {

// The panel observes this name and the tests post it, to see whether the panel is listening.
constexpr const char* kTestAnswerNotification = "TestGameAnswerNotification";

// Four lines of four words, as an Eye-Span text has them.
std::string fourLines()
{
    // Words are parted by spaces and lines end in CR LF. The same text serves for each game that
    // gets one in these tests.
    return "red apple green pear\r\nsun moon star sky\r\none two three four\r\nfox owl bee ant\r\n";
}

/// A game panel for the test game: a label as its drawing area, showing the item.
class TestGamePanel final : public GameBasePanel {
public:
    // The label becomes the game view first, then the machine is made from the panel's services
    // and handed over. The pointer kept in mGame is taken before the move and stays valid while
    // the base panel keeps the machine.
    TestGamePanel(std::int32_t game, QWidget* parent)
        : GameBasePanel(game, parent)
        , mItemView(new QLabel)
    {
        mItemView->setMinimumSize(520, 220);
        mItemView->setAlignment(Qt::AlignCenter);
        QFont font = mItemView->font();
        font.setPointSize(20);
        font.setBold(true);
        mItemView->setFont(font);
        // A label leaves its background unpainted by default. Without this the background colour
        // set in showOptions() would not be seen.
        mItemView->setAutoFillBackground(true);
        setGameView(mItemView);
        auto machine = std::make_unique<lumtest::TestGame>(game, services());
        mGame = machine.get();
        // Copies the item into the label after each tick, or clears the label when no item is
        // shown. Tests that read the label therefore have to let a tick pass first.
        mGame->afterTick
            = [this] { mItemView->setText(mGame->shownItem ? QString::fromStdString(*mGame->shownItem) : QString()); };
        // Ownership of the machine goes to the base panel here, so mGame must not be deleted.
        setMachine(std::move(machine));
    }

    lumtest::TestGame& game() const { return *mGame; }
    QLabel* itemView() const { return mItemView; }
    int runs = 0; // modal runs begun
    // Counts runEnded(), so a test can tell that a run ended once and not twice.
    int ended = 0;
    // Counts the test notifications that reached the panel while it was observing.
    int answers = 0;
    // The options last shown, as the panel got them, for checks on the colours.
    GameOptionsRec lastOptions {};

protected:
    // Observes through observeWhileRunning(), which ties the observation to the run. The test of
    // the ways out checks that no observer is left afterwards.
    void gameReadied() override
    {
        observeWhileRunning(kTestAnswerNotification, [this](const platform::Notification&) { ++answers; });
    }
    void runEnded() override { ++ended; }
    // The colours follow the same choice as the real panels: 1 is black on white, another value is
    // yellow on black.
    void showOptions(const GameOptionsRec& options) override
    {
        lastOptions = options;
        QPalette palette = mItemView->palette();
        palette.setColor(QPalette::Window, options.colors == 1 ? Qt::white : Qt::black);
        palette.setColor(QPalette::WindowText, options.colors == 1 ? Qt::black : Qt::yellow);
        mItemView->setPalette(palette);
    }
    // The show event stands for the start of a modal run. Showing the panel by other means would
    // be counted as well.
    void showEvent(QShowEvent* event) override
    {
        ++runs;
        GameBasePanel::showEvent(event);
    }

private:
    QLabel* mItemView;
    lumtest::TestGame* mGame = nullptr;
};

// Saved under a fixed name in /tmp, so a new run replaces the old picture. A failed save fails the
// test.
void picture(QWidget* widget, const char* name)
{
    EXPECT_TRUE(widget->grab().save(QStringLiteral("/tmp/games-%1.png").arg(QLatin1String(name))));
}

/// Runs the steps once the next modal run has begun (nested runs included).
void inModalRun(std::function<void()> steps)
{
    // Fires when the next event loop turns, so it is called before the blocking call it is meant
    // for. Inside running steps it reaches the loop opened next, such as that of the options
    // sheet.
    QTimer::singleShot(0, std::move(steps));
}

// A double click as a person makes it: the item view takes a double click only on the item
// its button went down on.
void doubleClick(QWidget* widget, QPoint at)
{
    // The point is in the widget's own coordinates. For a table that means the viewport, which is
    // where visualItemRect() measures from.
    QTest::mousePress(widget, Qt::LeftButton, {}, at);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, at);
    QTest::mouseDClick(widget, Qt::LeftButton, {}, at);
}

// Turns the event loop for at most 3000 ms of real time, which lets the ticks run. Game time moves
// just when a test advances the clock in mData.
bool waitFor(const std::function<bool()>& condition)
{
    return QTest::qWaitFor(condition, 3000);
}

class GamePanelsTest : public ::testing::Test {
protected:
    // Makes the folders, the user and the texts that the panels read. Game 1 gets a second text,
    // "Animals", so tests can change from the default one and see it in the window title.
    void SetUp() override
    {
        mData.seams().useSourceStringTables();
        for (int game = 1; game <= 5; ++game)
            platform::fs::createFolders(mData.dataFolder() + "Library/Game" + std::to_string(game));
        for (const char* image : {"smiley1.png", "smiley4.png"})
            mData.root().write("Lumivarro/Lumivarro.app/Contents/Resources/" + std::string(image),
                lumtest::readAll(LUM_SOURCE_RESOURCES_DIR "/images/" + std::string(image)));
        platform::fs::createFolders(mData.dataFolder() + "Users/Ada");
        LumAdmin::instance().setCurrentUserName("Ada");
        writeText(1, "# Game Text 1", fourLines());
        writeText(1, "Animals", fourLines());
        writeText(3, "# Game Text 1", fourLines());
        writeText(4, "# 01 - US State Capitals 1", fourLines());
        writeText(5, "# Reading 1", fourLines());
    }
    void writeText(int game, const std::string& name, const std::string& text)
    {
        mData.root().write("Lumivarro/Library/Game" + std::to_string(game) + "/" + name, text);
    }
    // The bytes of the record as stored for the current user. Tests compare them directly to see
    // that nothing was written, or decode them to look at a field.
    std::string storedRecord(int game) const
    {
        return lumtest::readAll(mData.dataFolder() + "Users/Ada/" + GameRecordFile::fileName(game));
    }
    void saveRecord(int game, const GameVals& vals) { ASSERT_EQ(GameRecordFile(game).saveDB(vals), 0); }
    /// Presses the arrow the shown item wants (or the other one).
    static void answer(TestGamePanel& panel, bool right)
    {
        // The key is Right when the two values agree. If the item wants Left and a wrong answer is
        // asked for, both are false and Right is pressed.
        const bool wantsRight = panel.game().expectedAnswer() == GameMachine::kAnswerRight;
        QTest::keyClick(&panel, wantsRight == right ? Qt::Key_Right : Qt::Key_Left);
    }

    lumtest::TempDataFolder mData;
};

// One round from start to Done: the buttons are locked while the game runs, a right answer is
// counted, lights a smiley and plays its sound, the next item follows after the pause, and Done
// stores the count.
TEST_F(GamePanelsTest, ARoundOfTheTestGameRunsInThePanelAndDoneSavesIt)
{
    GameVals record = GameRecordFile::newRecord(1, GameTextFileList(1).list());
    // Sound has to be switched on in the record before the panel reads it, since the play requests
    // are counted at the end.
    record.options.bEnableSound = 1;
    saveRecord(1, record);
    TestGamePanel panel(1, nullptr);
    ASSERT_TRUE(panel.initialize());
    // The tick starts with initialize() and not with the modal run, so a panel that was readied
    // has to be left again for it to stop.
    EXPECT_TRUE(panel.ticking());
    EXPECT_EQ(panel.windowTitle(), QStringLiteral("Eye-Span Game - Text: # Game Text 1"));
    EXPECT_EQ(panel.levelText()->text(), QStringLiteral("1"));
    EXPECT_EQ(panel.doneButton()->text(), QStringLiteral("Done"));
    EXPECT_TRUE(panel.doneButton()->isDefault());

    bool buttonsLockedWhileRunning = false;
    bool rightCounted = false;
    bool smileyLit = false;
    inModalRun([&] {
        QTest::keyClick(&panel, Qt::Key_Space);
        ASSERT_TRUE(waitFor([&] { return panel.game().shownItem.has_value(); }));
        // Read while an item is showing. The game must not be left or changed in the middle of a
        // turn, so all four buttons are disabled.
        buttonsLockedWhileRunning = !panel.doneButton()->isEnabled() && !panel.optionsButton()->isEnabled()
            && !panel.resetGamesWonButton()->isEnabled() && !panel.resetCurrentGameButton()->isEnabled();
        EXPECT_EQ(panel.itemView()->text().toStdString(), *panel.game().shownItem);
        answer(panel, true);
        rightCounted = waitFor([&] { return panel.correctText()->text() == QStringLiteral("1"); });
        // One right answer lights the first smiley and leaves the second one empty.
        smileyLit = !panel.smiley(1)->pixmap().isNull() && panel.smiley(2)->pixmap().isNull();
        // The pause after an answer is measured from the tick that begins it. Waiting for one more
        // tick before moving the clock makes sure that the full second counts against the pause.
        const int ticks = panel.game().ticks;
        ASSERT_TRUE(waitFor([&] { return panel.game().ticks > ticks; })); // the pause has begun
        mData.seams().clock().advanceMicroseconds(1000000); // and is over
        EXPECT_TRUE(waitFor([&] { return panel.game().shownItem.has_value(); }));
        picture(&panel, "panel-round");
        QTest::keyClick(&panel, Qt::Key_Space); // stop
        EXPECT_TRUE(panel.doneButton()->isEnabled());
        QTest::mouseClick(panel.doneButton(), Qt::LeftButton);
    });
    panel.runModal();

    EXPECT_TRUE(buttonsLockedWhileRunning);
    EXPECT_TRUE(rightCounted);
    EXPECT_TRUE(smileyLit);
    // The requests are counted whether or not there is a sound output, so this holds on a machine
    // without one.
    EXPECT_EQ(panel.sounds().correctSound().playRequests(), 1);
    EXPECT_EQ(panel.sounds().incorrectSound().playRequests(), 0);
    EXPECT_FALSE(panel.isVisible());
    EXPECT_FALSE(panel.ticking());
    // Read back from the file, which shows that Done saved the count.
    EXPECT_EQ(decodeGameVals(storedRecord(1)).numCorrect, 1);
}

// Leaves the same panel in four ways and checks after each that the tick and the observations have
// stopped, that the run ended once, and whether the record was saved.
TEST_F(GamePanelsTest, EveryWayOutOfARunStopsTheTickAndTheObservations)
{
    auto& center = platform::NotificationCenter::instance();
    // One panel for the four ways, so each initialize() also has to ready it again after the run
    // before.
    TestGamePanel panel(1, nullptr);
    struct Way {
        const char* what;
        std::function<void()> leave;
        // Whether this way out stores the counts. Going back to the course does not.
        bool saves;
    };
    const Way ways[] = {
        {"Done", [&] { QTest::mouseClick(panel.doneButton(), Qt::LeftButton); }, true},
        {"Escape", [&] { QTest::keyClick(&panel, Qt::Key_Escape); }, true},
        {"closing the window", [&] { panel.close(); }, true},
        {"a won course game", [&] { panel.backToCourse(); }, false},
    };
    // The record on disk carries over from one way to the next, so the counts are compared with
    // each other and not with fixed numbers.
    for (const Way& way : ways) {
        ASSERT_TRUE(panel.initialize()) << way.what;
        const int ended = panel.ended;
        std::int16_t rightBefore = 0;
        int answersSeen = 0;
        inModalRun([&] {
            QTest::keyClick(&panel, Qt::Key_Space);
            ASSERT_TRUE(waitFor([&] { return panel.game().shownItem.has_value(); })) << way.what;
            answer(panel, true);
            ASSERT_TRUE(waitFor([&] { return panel.game().gameVals().numCorrect > 0; })) << way.what;
            // What the file holds before the panel is left. The way that does not save must leave
            // it at this.
            rightBefore = decodeGameVals(storedRecord(1)).numCorrect;
            // Posting calls the observers before it returns, so the counter can be read on the
            // next line.
            center.post(kTestAnswerNotification);
            answersSeen = panel.answers;
            // Stops the game first. Done is disabled while it runs, and Escape would do nothing.
            QTest::keyClick(&panel, Qt::Key_Space);
            way.leave();
        });
        // Read after the steps are queued but before they run, as they wait for the event loop of
        // runModal().
        const int answersBefore = panel.answers;
        panel.runModal();
        EXPECT_FALSE(panel.isVisible()) << way.what;
        EXPECT_FALSE(panel.ticking()) << way.what;
        EXPECT_EQ(panel.ended, ended + 1) << way.what;
        EXPECT_EQ(answersSeen, answersBefore + 1) << way.what << ": observed while the run lasts";
        EXPECT_EQ(center.observerCount(kTestAnswerNotification), 0u) << way.what;
        const std::int16_t stored = decodeGameVals(storedRecord(1)).numCorrect;
        // For the ways that save, the file holds what the game has in memory. For the last one it
        // still holds the count from before leaving.
        EXPECT_EQ(stored, way.saves ? panel.game().gameVals().numCorrect : rightBefore) << way.what;
    }
}

// Escape works through Done, so it is ignored while the game runs and the panel stays up. After
// the second Space has stopped the game, Return presses Done and ends the run.
TEST_F(GamePanelsTest, EscapeWhileTheGameRunsDoesNotLeaveIt)
{
    TestGamePanel panel(1, nullptr);
    ASSERT_TRUE(panel.initialize());
    bool stillUp = false;
    inModalRun([&] {
        QTest::keyClick(&panel, Qt::Key_Space);
        QTest::keyClick(&panel, Qt::Key_Escape); // Done is disabled while a game runs
        stillUp = panel.isVisible() && panel.ticking();
        QTest::keyClick(&panel, Qt::Key_Space);
        QTest::keyClick(&panel, Qt::Key_Return); // Done's key
    });
    panel.runModal();
    EXPECT_TRUE(stillUp);
    EXPECT_FALSE(panel.isVisible());
}

// Plays a course game at another level and with another text than the user's own, cancels it, and
// checks that the user's record is the same to the byte. A normal run of the same panel must then
// show the user's values again.
TEST_F(GamePanelsTest, ACourseRunShowsCancelAndLeavesTheUsersStoredRecordAsItWas)
{
    GameVals own = GameRecordFile::newRecord(1, GameTextFileList(1).list());
    // The user's own game stands at level 3, well apart from the course's 9, so the two cannot be
    // mistaken for each other.
    GameOptions::getValuesForGame(1, 3, own.options, GameTextFileList(1).list());
    own.numCorrect = 4;
    saveRecord(1, own);
    // Kept as raw bytes, so a change in whichever field would be noticed.
    const std::string before = storedRecord(1);
    TestGamePanel panel(1, nullptr);
    TestGamePanel other(4, nullptr); // another game's panel hears of the course too

    bool courseLook = false;
    bool cancelStaysWhileRunning = false;
    bool otherLook = false;
    inModalRun([&] {
        // In a course the options and the games won are out of reach, while the current game may
        // be reset. Cancel is not the default button, so Return does not leave the course by
        // accident.
        courseLook = panel.doneButton()->text() == QStringLiteral("Cancel") && panel.doneButton()->isEnabled()
            && !panel.doneButton()->isDefault() && !panel.optionsButton()->isEnabled()
            && !panel.resetGamesWonButton()->isEnabled() && panel.resetCurrentGameButton()->isEnabled();
        otherLook = other.doneButton()->text() == QStringLiteral("Cancel") && !other.optionsButton()->isEnabled();
        EXPECT_EQ(panel.levelText()->text(), QStringLiteral("9"));
        EXPECT_EQ(panel.windowTitle(), QStringLiteral("Eye-Span Game - Text: Animals"));
        // The last argument of playFromCourse() sets the colours, here 2 for yellow on black.
        EXPECT_EQ(panel.lastOptions.colors, 2);
        picture(&panel, "panel-course");
        QTest::keyClick(&panel, Qt::Key_Space);
        // Unlike Done, Cancel stays enabled during a turn. That is why Escape below works without
        // stopping the game first.
        cancelStaysWhileRunning = panel.doneButton()->isEnabled() && !panel.resetCurrentGameButton()->isEnabled();
        QTest::keyClick(&panel, Qt::Key_Escape); // Cancel
    });
    // False, because the run was cancelled and not won.
    EXPECT_FALSE(panel.playFromCourse(platform::MacRomanText("Animals"), 9, 2));
    EXPECT_TRUE(courseLook);
    EXPECT_TRUE(otherLook);
    EXPECT_TRUE(cancelStaysWhileRunning);
    EXPECT_FALSE(panel.ticking());
    EXPECT_EQ(storedRecord(1), before);

    ASSERT_TRUE(panel.initialize()); // the next readying is no course run
    EXPECT_EQ(panel.doneButton()->text(), QStringLiteral("Done"));
    EXPECT_TRUE(panel.doneButton()->isDefault());
    EXPECT_TRUE(panel.optionsButton()->isEnabled());
    EXPECT_TRUE(panel.resetGamesWonButton()->isEnabled());
    // The user's level and count come back from the stored record, not from the course just
    // played.
    EXPECT_EQ(panel.levelText()->text(), QStringLiteral("3"));
    EXPECT_EQ(panel.correctText()->text(), QStringLiteral("4"));
    // No modal run was begun here, so the slot is called directly to leave the readied game.
    panel.DoneButton();
}

// Opens the sheet twice over a running panel, first leaving it with Escape and then with OK. The
// changes have to show in the panel at once and be in the record after Done.
TEST_F(GamePanelsTest, TheOptionsSheetChangesTheGameOnOKAndNothingOnCancel)
{
    TestGamePanel panel(1, nullptr);
    ASSERT_TRUE(panel.initialize());
    GameOptionsPanel* sheet = panel.gameOptionsPanel();
    bool sheetShown = false;
    // The runs are nested: these steps run in the panel's loop, the inner ones in the sheet's. The
    // inner steps are queued before the click on Options, because that click does not return until
    // the sheet is closed.
    inModalRun([&] {
        // Cancel first: nothing changes.
        inModalRun([&] {
            // A level is really chosen before Escape, so the 1 checked below shows that the choice
            // was dropped.
            sheet->LevelButton(7);
            QTest::keyClick(sheet, Qt::Key_Escape);
        });
        QTest::mouseClick(panel.optionsButton(), Qt::LeftButton);
        EXPECT_EQ(panel.levelText()->text(), QStringLiteral("1"));

        inModalRun([&] {
            sheetShown = sheet->isVisible();
            QTest::mouseClick(sheet->levelButton(4), Qt::LeftButton);
            const int animals = sheet->textListMenu()->findText(QStringLiteral("Animals"));
            sheet->textListMenu()->setCurrentIndex(animals);
            // Setting the index from code does not emit activated(), which Qt keeps for a choice
            // made by the user. The test emits it so that the sheet hears of the choice.
            emit sheet->textListMenu()->activated(animals);
            // The menu counts from 0 and the stored colours from 1, so index 1 becomes the 2
            // checked after the run.
            sheet->screenColorMenu()->setCurrentIndex(1);
            emit sheet->screenColorMenu()->activated(1);
            EXPECT_FALSE(sheet->numWordsToFlashMenu()->isEnabled()) << "a preset level locks the details";
            // The flash time that level 4 sets for game 1. The same 934 has to be in the stored
            // record at the end.
            EXPECT_EQ(sheet->flashAnswerTimeEdit()->value(), 934);
            picture(sheet, "options-over-panel");
            QTest::mouseClick(sheet->okButton(), Qt::LeftButton);
        });
        QTest::mouseClick(panel.optionsButton(), Qt::LeftButton);
        QTest::mouseClick(panel.doneButton(), Qt::LeftButton);
    });
    panel.runModal();
    EXPECT_TRUE(sheetShown);
    EXPECT_EQ(panel.levelText()->text(), QStringLiteral("4"));
    EXPECT_EQ(panel.windowTitle(), QStringLiteral("Eye-Span Game - Text: Animals"));
    EXPECT_EQ(panel.lastOptions.colors, 2);
    // Read from the file after Done, to show that the sheet's choices were saved and not just
    // displayed.
    const GameVals stored = decodeGameVals(storedRecord(1));
    EXPECT_EQ(stored.options.gamelevel, 4);
    EXPECT_EQ(stored.options.flashTime, 934);
    EXPECT_EQ(lumtest::textOf(stored.options.textFile), "Animals");
}

// Steps and types values beyond both ends of the flash time, which runs from 30 to 5000.
TEST_F(GamePanelsTest, TheSheetsFieldsAreClampedAsTypedAndStepped)
{
    GameOptionsPanel sheet;
    GameOptionsRec options = GameRecordFile::newRecord(1, GameTextFileList(1).list()).options;
    // The details can be edited at the Challenge level. A preset level would disable the field,
    // and the keys below would have no effect.
    options.gamelevel = kChallengeLevel;
    // One step above the lower end: the first Down goes from 40 to 30, the second has nowhere to
    // go.
    options.flashTime = 40;
    sheet.initializeGame(1, options, GameTextFileList(1).list());
    sheet.show();
    QSpinBox* flash = sheet.flashAnswerTimeEdit();
    EXPECT_TRUE(flash->isEnabled());
    flash->setFocus();
    QTest::keyClick(flash, Qt::Key_Down);
    EXPECT_EQ(flash->value(), 30);
    QTest::keyClick(flash, Qt::Key_Down);
    EXPECT_EQ(flash->value(), 30) << "not below 30";
    // Selects the old value so that the typed digits replace it and are not added to it.
    flash->selectAll();
    QTest::keyClicks(flash, QStringLiteral("9000"));
    // The typed text is taken over and clamped when Return is pressed, so 9000 becomes 5000.
    QTest::keyClick(flash, Qt::Key_Return);
    EXPECT_EQ(flash->value(), 5000);
    sheet.OKButton();
    // The options are read after OKButton(), which takes the values over from the fields.
    EXPECT_EQ(sheet.gameOptions().flashTime, 5000);
}

// Shows one sheet for four games in turn and compares each control with the presenter: visible if
// the game has it, enabled at the Challenge level alone.
TEST_F(GamePanelsTest, TheSheetShowsEachGameItsOwnControls)
{
    struct Shot {
        std::int32_t game;
        std::int16_t level;
        const char* name;
    };
    // The sheet is used again for the next game, so controls hidden for one game have to come back
    // for another.
    GameOptionsPanel sheet;
    auto widget = [&sheet](GameOptionControl c) { return sheet.control(c); };
    for (const Shot& shot : {Shot {1, 4, "options-game1"}, Shot {3, 7, "options-game3"}, Shot {4, 11, "options-game4"},
             Shot {5, 2, "options-game5"}}) {
        const LumCat list = GameTextFileList(static_cast<std::uint32_t>(shot.game)).list();
        GameOptionsRec options = GameRecordFile::newRecord(shot.game, list).options;
        // Fills in the values that belong to the level, so the sheet shows what a player would see
        // there.
        GameOptions::getValuesForGame(shot.game, shot.level, options, list);
        sheet.initializeGame(shot.game, options, list);
        sheet.show();
        // Lets the show and layout events through before the controls are looked at and the
        // picture is taken.
        QApplication::processEvents();
        for (int i = 0; i < kGameOptionControlCount; ++i) {
            const auto c = static_cast<GameOptionControl>(i);
            EXPECT_EQ(widget(c)->isVisible(), sheet.presenter().isShown(c)) << shot.game << " control " << i;
            EXPECT_EQ(widget(c)->isEnabled(), shot.level == kChallengeLevel) << shot.game << " control " << i;
        }
        // The text may be chosen at each of these levels, preset or not.
        EXPECT_TRUE(sheet.textListMenu()->isEnabled());
        EXPECT_EQ(sheet.levelButton(7)->isChecked(), shot.level == 7);
        EXPECT_EQ(sheet.customLevelButton()->isChecked(), shot.level == kChallengeLevel);
        picture(&sheet, shot.name);
        sheet.hide();
    }
}

// Plays out the three ways to close the chooser: a double click on a row, Done, and Play with no
// row selected. The last one counts as a choice, but its code is 0.
TEST_F(GamePanelsTest, TheChooserGivesEachRowsCodeAndDoneGivesNone)
{
    SelectGamePanel chooser;
    // The code expected for each row, from the top down.
    const int codes[] = {111, 112, 113, 114, 115};
    for (int row = 0; row < 5; ++row) {
        // Called before each showing, so the choice made in the turn before does not remain.
        chooser.initialize();
        inModalRun([&] {
            QTableWidget* table = chooser.gameTableView();
            const QRect cell = table->visualItemRect(table->item(row, 0));
            doubleClick(table->viewport(), cell.center());
        });
        chooser.exec();
        std::int32_t code = 0;
        EXPECT_TRUE(chooser.game(code)) << row;
        EXPECT_EQ(code, codes[row]) << row;
    }

    chooser.initialize();
    EXPECT_EQ(chooser.gameTableView()->currentRow(), 0);
    inModalRun([&] {
        picture(&chooser, "chooser");
        QTest::mouseClick(chooser.doneButton(), Qt::LeftButton);
    });
    chooser.exec();
    // Starts at -1 to show that game() writes a 0 even when it returns false.
    std::int32_t code = -1;
    EXPECT_FALSE(chooser.game(code));
    EXPECT_EQ(code, 0);

    chooser.initialize();
    inModalRun([&] {
        chooser.gameTableView()->clearSelection();
        QTest::keyClick(&chooser, Qt::Key_Return); // Play, with no row
    });
    chooser.exec();
    // True with code 0: Play was pressed, but there is no game to start. Whoever asks the chooser
    // has to look at the code as well as the result.
    EXPECT_TRUE(chooser.game(code));
    EXPECT_EQ(code, 0);
}

// Runs the commands with test panels in place of the real ones, so the tests can count the runs
// and reach each panel by its game number.
class GameCommandsTest : public GamePanelsTest {
protected:
    void SetUp() override
    {
        GamePanelsTest::SetUp();
        mWindow.resize(300, 200);
        // Games 1, 4 and 5 have panels; game 2 has none (not part of the program).
        mCommands
            = std::make_unique<GameCommands>(&mWindow, [this](std::int32_t game, QWidget* parent) -> GameBasePanel* {
                  // A null panel tells the commands that the game does not exist, and no command
                  // is registered for it.
                  if (game == 2)
                      return nullptr;
                  auto* panel = new TestGamePanel(game, parent);
                  // Remembered for the tests, which do not own the panel.
                  mPanels[game] = panel;
                  return panel;
              });
        mCommands->registerTasks();
    }
    /// Leaves the next game panel that runs with Done, noting whether the window was hidden.
    void doneWhenShown(int game)
    {
        // The game number is copied, since the steps run after this function has returned.
        inModalRun([this, game] {
            // Taken while the game's panel is up, which is the one moment when the window should
            // be hidden.
            mWindowHiddenDuringGame = !mWindow.isVisible();
            mShownGame = game;
            // Clicked just when the panel is showing. The commands must have made the panel for
            // this game, as a missing entry in the map would give a null pointer.
            if (mPanels[game]->isVisible())
                QTest::mouseClick(mPanels[game]->doneButton(), Qt::LeftButton);
        });
    }

    // Declared before the commands and so destroyed after them, as they keep a pointer to it.
    QWidget mWindow;
    std::map<int, TestGamePanel*> mPanels;
    std::unique_ptr<GameCommands> mCommands;
    bool mWindowHiddenDuringGame = false;
    int mShownGame = 0;
};

// Plays the same game by two codes, 110 and 115. The first starts with the window visible and the
// second with it hidden, and each time the window has to end as it began.
TEST_F(GameCommandsTest, TaskCodeOneHundredTenPlaysFlashCardWithTheReadingWindowSteppingAside)
{
    mWindow.show();
    // Queued first, because dispatch() does not return until the game has been left.
    doneWhenShown(4);
    EXPECT_TRUE(TaskDispatch::instance().dispatch(TaskDispatch::Kind::Menu, 110));
    EXPECT_EQ(mPanels[4]->runs, 1);
    EXPECT_TRUE(mWindowHiddenDuringGame);
    EXPECT_TRUE(mWindow.isVisible());

    // Hidden by the user this time, so the game must not bring it back afterwards.
    mWindow.hide();
    doneWhenShown(4);
    EXPECT_TRUE(TaskDispatch::instance().dispatch(TaskDispatch::Kind::Menu, 115));
    EXPECT_EQ(mPanels[4]->runs, 2);
    EXPECT_FALSE(mWindow.isVisible()) << "a hidden window stays hidden";
}

// Starts a game from the chooser, then closes the chooser twice without one. The sum of the runs
// at the end shows that neither of the later two started a game.
TEST_F(GameCommandsTest, TheChoosersRowStartsItsGameAndDoneOrNoRowStartsNothing)
{
    mWindow.show();
    SelectGamePanel* chooser = mCommands->selectGamePanel();
    inModalRun([&] {
        QTableWidget* table = chooser->gameTableView();
        doubleClick(table->viewport(), table->visualItemRect(table->item(3, 0)).center());
        // The double click has already closed the chooser, but the game starts after these steps
        // have returned. What is queued here therefore runs in the game's own loop.
        doneWhenShown(5);
    });
    EXPECT_TRUE(TaskDispatch::instance().chooseGame());
    EXPECT_EQ(mShownGame, 5) << "row 3 is Search/Scan";
    EXPECT_EQ(mPanels[5]->runs, 1);
    EXPECT_EQ(mPanels[4]->runs, 0);
    EXPECT_TRUE(mWindow.isVisible());

    inModalRun([&] { QTest::mouseClick(chooser->doneButton(), Qt::LeftButton); });
    EXPECT_FALSE(TaskDispatch::instance().chooseGame());
    inModalRun([&] {
        chooser->gameTableView()->clearSelection();
        QTest::mouseClick(chooser->selectGameButton(), Qt::LeftButton);
    });
    // With no row selected the chooser gives the code 0, and the command starts nothing.
    EXPECT_FALSE(TaskDispatch::instance().chooseGame());
    EXPECT_EQ(mPanels[5]->runs + mPanels[4]->runs + mPanels[1]->runs, 1);
}

TEST_F(GameCommandsTest, AGameWhoseTextDoesNotLoadSaysSoAndIsNotRun)
{
    // Taken away after the panels may have been made, so the failure comes when the game is
    // readied.
    ASSERT_TRUE(platform::fs::removeTree(mData.dataFolder() + "Library/Game1"));
    mWindow.show();
    // True although no game was played: the code has a command, and the command dealt with the
    // failure by showing the alert.
    EXPECT_TRUE(TaskDispatch::instance().dispatch(TaskDispatch::Kind::Menu, 111));
    EXPECT_EQ(mPanels[1]->runs, 0);
    ASSERT_FALSE(mData.seams().alerts().shown().empty());
    EXPECT_EQ(mData.seams().alerts().shown().back().text, LumAlert::errorText(ErrorKeys::kEyeSpanLoadingErr));
    EXPECT_TRUE(mWindow.isVisible());
    // A game that could not be readied must not leave its tick going.
    EXPECT_FALSE(mPanels[1]->ticking());
}

// Game 2 has no panel, so its code is unknown to the dispatcher and playing it directly gives
// false. Game 4 shows the contrast: asking for its panel gives the one the factory made.
TEST_F(GameCommandsTest, AGameWithoutAPanelHasNoCommand)
{
    EXPECT_EQ(mCommands->gamePanel(2), nullptr);
    EXPECT_FALSE(TaskDispatch::instance().dispatch(TaskDispatch::Kind::Menu, 112));
    EXPECT_FALSE(mCommands->playGame(2));
    EXPECT_EQ(mCommands->gamePanel(4), mPanels[4]);
}

// The commands are registered in a dispatcher that outlives them. Destroying them has to take them
// out, or the next dispatch would call an object that is gone.
TEST_F(GameCommandsTest, TheCommandsLeaveTheDispatcherWithTheirObject)
{
    mCommands.reset();
    EXPECT_FALSE(TaskDispatch::instance().dispatch(TaskDispatch::Kind::Menu, 110));
    EXPECT_FALSE(TaskDispatch::instance().dispatch(TaskDispatch::Kind::Menu, 111));
    EXPECT_FALSE(TaskDispatch::instance().chooseGame());
}

// Uses the plain fixture, because the controller makes and registers game commands of its own.
TEST_F(GamePanelsTest, TheHomeWindowsGamesButtonReachesTheChooserThroughTheController)
{
    LumControl control; // registers the commands and the observers as the program does
    ASSERT_TRUE(control.awakeFromNib());
    SelectGamePanel* chooser = control.gameCommands()->selectGamePanel();
    bool chooserShown = false;
    // Queued before the notification is posted, since posting runs the chooser and comes back when
    // it is closed.
    inModalRun([&] {
        chooserShown = chooser->isVisible();
        QTest::mouseClick(chooser->doneButton(), Qt::LeftButton);
    });
    platform::NotificationCenter::instance().post(NotificationNames::kSelectGamePanel);
    EXPECT_TRUE(chooserShown);
    EXPECT_FALSE(chooser->isVisible());
}

// Compares addresses and not drawn numbers: the three games have to use the same generator object,
// so that one sequence serves them all.
TEST_F(GamePanelsTest, EveryGamePanelDrawsFromTheOneGeneratorOfTheRun)
{
    TestGamePanel eyeSpan(1, nullptr);
    TestGamePanel flashCard(4, nullptr);
    TestGamePanel searchScan(5, nullptr);
    GameRandom* shared = &GameRandom::shared();
    EXPECT_EQ(&eyeSpan.game().randomNumbers(), shared);
    EXPECT_EQ(&flashCard.game().randomNumbers(), shared);
    EXPECT_EQ(&searchScan.game().randomNumbers(), shared);
}

// Playing has to be harmless when the file is missing or the machine has no sound output. The
// requests are counted in both cases, which is what the panel tests rely on.
TEST(GameSounds, ASoundIsSilentWithoutAnOutputOrAFileAndPlayingItIsHarmless)
{
    platform::Sound missing("/nonexistent/Clinkf.wav");
    EXPECT_FALSE(missing.audible());
    missing.play();
    EXPECT_EQ(missing.playRequests(), 1);

    platform::Sound real(LUM_SOURCE_RESOURCES_DIR "/sounds/Clinkf.wav");
    // Whether a real file can be heard depends on the machine, so this is checked just where there
    // is no output.
    if (!platform::Sound::outputAvailable()) {
        EXPECT_FALSE(real.audible()) << "no sound output: nothing plays";
    }
    real.play();
    EXPECT_EQ(real.playRequests(), 1);
}

} // namespace
