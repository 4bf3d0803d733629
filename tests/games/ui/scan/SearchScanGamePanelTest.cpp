// The Search/Scan panel driven with QTest under the offscreen platform: a round through the
// real panel (Space, the page and the time bar, a click on the search word marked green, the
// judgement and the next search word), a wrong click marked red, the page buttons and keys
// with their images, and the command, chooser row and menu task that run the panel.
// Pictures of the prompt, of a page mid-round and of the marked words.

#include "games/ui/scan/SearchScanGamePanel.h"
#include "games/ui/machine/GameCommands.h"
#include "games/ui/machine/SelectGamePanel.h"
#include "games/ui/scan/Game5ProgressView.h"
#include "games/ui/scan/Game5View.h"

#include "app/LumControl.h"
#include "core/control/TaskDispatch.h"
#include "core/users/LumAdmin.h"
#include "games/machine/GameMachine.h"
#include "games/machine/SelectGamePresenter.h"
#include "games/records/GameRecordFile.h"
#include "games/records/GameVals.h"
#include "games/scan/ScanTokens.h"
#include "games/scan/SearchScanGame.h"
#include "games/texts/GameTextFileList.h"
#include "platform/files/FileSystem.h"
#include "platform/text/MacRoman.h"
#include "reading/ui/frame/LumWindow.h"
#include "support/TempDir.h"

#include <QAction>
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QMenuBar>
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

// Our own text: two short paragraphs, three times over for a few pages of the game.
const char* const kParagraphs
    = "A quiet river runs past the old mill at the edge of the village.\r\n"
      "Each morning the baker opens her shop before the sun is up, and the smell of bread\r\n"
      "drifts along the lane to the bridge where the children wait for the school bus.\r\n"
      "\r\n"
      "In the autumn the leaves turn red and gold, and the wind carries them into the water.\r\n"
      "The miller says the river has a memory: it knows every stone it has ever turned.\r\n";
// The copies are joined end to end, so the text runs long enough for the rounds below, which need
// at least two pages to turn between. Shortening it can break the page checks.
const std::string kText = std::string(kParagraphs) + kParagraphs + kParagraphs;

// Saves what the widget shows at this moment, so "prompt" becomes /tmp/scan-prompt.png, replacing
// an earlier picture of that name. A failed save counts against the test but lets the round go on.
void picture(QWidget* widget, const char* name)
{
    EXPECT_TRUE(widget->grab().save(QStringLiteral("/tmp/scan-%1.png").arg(QLatin1String(name))));
}

// A modal run blocks its caller, so the steps are queued first and start when the event loop of
// that run picks up the zero timer. Call this before the blocking call. Steps that capture by
// reference need those locals to live until the run returns.
void inModalRun(std::function<void()> steps)
{
    QTimer::singleShot(0, std::move(steps));
}

/// A round whose steps stopped early must not hang the tests: the panel is closed.
void closeIfStillRunning(QDialog& panel)
{
    // The panel is the timer's context object, so a panel destroyed before the 15 seconds are over
    // takes the pending call with it and the lambda never sees a dangling reference. A round that
    // ended in time is no longer visible and passes untouched.
    QTimer::singleShot(15000, &panel, [&panel] {
        if (panel.isVisible()) {
            ADD_FAILURE() << "the round did not finish";
            panel.close();
        }
    });
}

// Keeps processing events while it waits, so the timers of the panel go on running inside the
// steps. Returns as soon as the condition holds, or false after 3000 ms.
bool waitFor(const std::function<bool()>& condition)
{
    return QTest::qWaitFor(condition, 3000);
}

class SearchScanGamePanelTest : public ::testing::Test {
protected:
    // Order matters here: the folders and the reading text are in place before the record is made,
    // because newRecord takes the list of text files found for game 5. A failed save is fatal, and
    // googletest then skips the test body.
    void SetUp() override
    {
        mData.seams().useSourceStringTables();
        for (int game = 1; game <= 5; ++game)
            platform::fs::createFolders(mData.dataFolder() + "Library/Game" + std::to_string(game));
        for (const char* image : {"smiley5.png", "g5uu.png", "g5ui.png", "g5du.png", "g5di.png"})
            mData.root().write("Lumivarro/Lumivarro.app/Contents/Resources/" + std::string(image),
                lumtest::readAll(LUM_SOURCE_RESOURCES_DIR "/images/" + std::string(image)));
        platform::fs::createFolders(mData.dataFolder() + "Users/Ada");
        LumAdmin::instance().setCurrentUserName("Ada");
        mData.root().write("Lumivarro/Library/Game5/# Reading 1", kText);
        GameVals vals = GameRecordFile::newRecord(5, GameTextFileList(5).list());
        vals.options.flashTime = 20000;
        ASSERT_EQ(GameRecordFile(5).saveDB(vals), 0);
    }
    /// The first token of the page shown that equals the text ignoring case, or that does not
    /// when wrong is set; -1 when none does.
    static int tokenOnPage(const SearchScanGamePanel& panel, bool right)
    {
        const SearchScanGame& game = *panel.searchScanGame();
        const std::vector<GameWordRec>& words = game.wordList();
        // The index returned counts through the word list of the whole text, not through the page,
        // and is what tokenRect and outlinedIndex work with. Tokens on other pages and tokens that
        // are not words are passed over.
        for (std::size_t i = 0; i < words.size(); ++i) {
            const platform::MacRomanText token = words[i].wordText();
            if (words[i].page != panel.game5View()->currentPage() || !ScanTokens::isWord(token))
                continue;
            // Comparing the match with right serves both searches: true picks the first word equal
            // to the search word, false the first word that differs from it.
            if (SearchScanGame::matches(token, game.searchWord()) == right)
                return static_cast<int>(i);
        }
        return -1;
    }
    /// Turns pages until the search word shows; its index.
    static int findSearchWord(SearchScanGamePanel& panel)
    {
        // Looks at the current page before each turn and goes downwards, so the search should
        // begin on page 1. With three pages it checks 1, 2 and 3 and then gives up with -1; pages
        // above the starting one are not visited.
        for (int turns = 0; turns < panel.searchScanGame()->pageCount(); ++turns) {
            const int found = tokenOnPage(panel, true);
            if (found >= 0)
                return found;
            QTest::mouseClick(panel.downPageButton(), Qt::LeftButton);
        }
        return -1;
    }
    // Starts a turn and waits until the view shows the page, since token positions and page keys
    // are of use from then on. The assertion leaves this helper alone, so the calling steps carry
    // on after a failure.
    static void space(SearchScanGamePanel& panel)
    {
        QTest::keyClick(&panel, Qt::Key_Space);
        ASSERT_TRUE(waitFor([&] { return panel.game5View()->state() == Game5View::kStateShowing; }));
    }

    // Being a member, it outlives the panels declared in the test bodies, so the data folder and
    // the test clock are still there while a panel is destroyed.
    lumtest::TempDataFolder mData;
};

TEST_F(SearchScanGamePanelTest, ARoundIsWonByClickingTheSearchWord)
{
    SearchScanGamePanel panel;
    ASSERT_TRUE(panel.initialize());
    EXPECT_EQ(panel.windowTitle(), QStringLiteral("Search/Scan Game - Text: # Reading 1"));
    SearchScanGame& game = *panel.searchScanGame();
    Game5View& view = *panel.game5View();
    EXPECT_GE(game.pageCount(), 2);
    // Built before the run because the judgement moves the game on to another search word. The
    // word is held in Mac Roman and has to pass through UTF-8 to become a QString.
    const QString prompt = QStringLiteral("You will be searching for \"%1\".\nPress Space Bar when ready.")
                               .arg(QString::fromStdString(platform::macRomanToUtf8(game.searchWord())));

    // Set inside the steps and checked after the run: a fatal assertion in the lambda returns from
    // the lambda alone, so without this flag the code after runModal could not tell that the
    // judgement was reached.
    bool judged = false;
    inModalRun([&] {
        EXPECT_EQ(view.descriptionText()->text(), prompt);
        EXPECT_TRUE(view.descriptionText()->isVisible());
        EXPECT_FALSE(panel.progressView()->isVisible());
        EXPECT_FALSE(panel.upPageButton()->isEnabled());
        picture(&panel, "prompt");

        space(panel);
        EXPECT_FALSE(view.descriptionText()->isVisible());
        EXPECT_TRUE(panel.progressView()->isVisible());
        EXPECT_TRUE(panel.downPageButton()->isEnabled());
        EXPECT_EQ(panel.downImage(), QLatin1String(SearchScanGame::kDownActive));
        EXPECT_EQ(panel.upImage(), QLatin1String(SearchScanGame::kUpInactive));
        EXPECT_FALSE(panel.doneButton()->isEnabled());
        // The record allows 20000 ms for a page, and 8000 * 1000 microseconds are 8000 ms of it.
        // Moving the test clock saves the real wait; the bar still needs events to catch up, hence
        // the waitFor that follows.
        mData.seams().clock().advanceMicroseconds(8000 * 1000); // 40 % of the time
        EXPECT_TRUE(waitFor([&] { return panel.progressView()->percent() >= 40.0f; }));
        picture(&panel, "page");

        // The word clicked is marked green and judged two ticks on.
        const int index = findSearchWord(panel);
        ASSERT_GE(index, 0);
        QTest::mouseClick(&view, Qt::LeftButton, Qt::NoModifier, view.tokenRect(index).center());
        EXPECT_EQ(view.outlinedIndex(), index);
        EXPECT_EQ(game.state(), GameMachine::kStateJudge);
        // Widget coordinates are used directly as image pixels, which holds at a device pixel
        // ratio of 1. The sample lies two pixels inside the corner of the token's box, and just
        // its green channel is compared.
        const QImage shot = view.grab().toImage();
        EXPECT_EQ(shot.pixelColor(view.tokenRect(index).topLeft() + QPoint(2, 2)).green(), 170) << "marked green";
        picture(&panel, "right");
        // Idle alone would not prove that the click was counted, so the counter must read 1 as
        // well. The checks below rely on both having happened.
        judged = waitFor([&] {
            return game.state() == GameMachine::kStateIdle && panel.correctText()->text() == QLatin1String("1");
        });
        EXPECT_EQ(view.state(), Game5View::kStateIdle);
        EXPECT_FALSE(panel.progressView()->isVisible());
        EXPECT_FALSE(panel.downPageButton()->isEnabled());
        EXPECT_TRUE(view.descriptionText()->isVisible()); // the next search word is named
        EXPECT_TRUE(panel.doneButton()->isEnabled());
        QTest::mouseClick(panel.doneButton(), Qt::LeftButton);
    });
    // Has to be armed before runModal, which does not return until the panel is finished.
    closeIfStillRunning(panel);
    panel.runModal();
    EXPECT_TRUE(judged);
    EXPECT_EQ(game.gameVals().numCorrect, 1);
    EXPECT_EQ(game.gameVals().numIncorrect, 0);
    // Read back through a fresh GameRecordFile, so the count comes from the stored record and not
    // from the game's own copy in memory.
    GameVals saved;
    (void)GameRecordFile(5).loadDB(saved, GameTextFileList(5).list());
    EXPECT_EQ(saved.numCorrect, 1) << "Done saves the record";
}

TEST_F(SearchScanGamePanelTest, AWrongWordIsMarkedRedAndThePageKeysTurnThePages)
{
    SearchScanGamePanel panel;
    ASSERT_TRUE(panel.initialize());
    SearchScanGame& game = *panel.searchScanGame();
    Game5View& view = *panel.game5View();
    const int pages = game.pageCount();
    inModalRun([&] {
        space(panel);
        QTest::keyClick(&panel, Qt::Key_X);
        EXPECT_EQ(view.currentPage(), 2);
        EXPECT_EQ(panel.upImage(), QLatin1String(SearchScanGame::kUpActive));
        // With exactly two pages, page 2 is already the last and the down image is inactive; with
        // three or more there is still a page below.
        EXPECT_EQ(
            panel.downImage(), QLatin1String(pages > 2 ? SearchScanGame::kDownActive : SearchScanGame::kDownInactive));
        // Presses more often than there are pages to show that the page number stops at the end.
        // With three pages, five presses from page 2 still leave page 3; the Z loop below checks
        // the same at page 1.
        for (int i = 0; i < pages + 2; ++i)
            QTest::keyClick(&panel, Qt::Key_Down);
        EXPECT_EQ(view.currentPage(), pages);
        EXPECT_EQ(panel.downImage(), QLatin1String(SearchScanGame::kDownInactive));
        for (int i = 0; i < pages + 2; ++i)
            QTest::keyClick(&panel, Qt::Key_Z);
        EXPECT_EQ(view.currentPage(), 1);
        EXPECT_EQ(panel.upImage(), QLatin1String(SearchScanGame::kUpInactive));
        QTest::mouseClick(panel.downPageButton(), Qt::LeftButton);
        QTest::keyClick(&panel, Qt::Key_Up);
        EXPECT_EQ(view.currentPage(), 1);

        QTest::keyClick(&panel, Qt::Key_Space); // Space never stops a turn
        EXPECT_EQ(game.state(), GameMachine::kStateShow);
        QTest::mouseClick(&view, Qt::LeftButton, Qt::NoModifier, QPoint(view.width() - 2, 2)); // no word there
        EXPECT_EQ(view.outlinedIndex(), -1);
        EXPECT_EQ(game.state(), GameMachine::kStateShow);

        const int wrong = tokenOnPage(panel, false);
        ASSERT_GE(wrong, 0);
        QTest::mouseClick(&view, Qt::LeftButton, Qt::NoModifier, view.tokenRect(wrong).center());
        const QImage shot = view.grab().toImage();
        EXPECT_EQ(shot.pixelColor(view.tokenRect(wrong).topLeft() + QPoint(2, 2)).red(), 220) << "marked red";
        picture(&panel, "wrong");
        EXPECT_TRUE(waitFor([&] { return panel.incorrectText()->text() == QLatin1String("1"); }));
        QTest::mouseClick(panel.doneButton(), Qt::LeftButton);
    });
    closeIfStillRunning(panel);
    panel.runModal();
    EXPECT_EQ(game.gameVals().numIncorrect, 1);
}

TEST_F(SearchScanGamePanelTest, TheCommandTheChoosersRowAndTheMenuTaskRunThePanel)
{
    QWidget window;
    GameCommands commands(&window);
    commands.registerTasks();
    ASSERT_NE(dynamic_cast<SearchScanGamePanel*>(commands.gamePanel(5)), nullptr);
    int shown = 0;
    // Counts a showing only when the panel is really visible, then ends it with Done. It must be
    // called before whatever opens the panel, since that call blocks.
    auto doneWhenShown = [&] {
        inModalRun([&] {
            GameBasePanel* panel = commands.gamePanel(5);
            if (panel && panel->isVisible()) {
                ++shown;
                QTest::mouseClick(panel->doneButton(), Qt::LeftButton);
            }
        });
    };
    doneWhenShown();
    EXPECT_TRUE(TaskDispatch::instance().dispatch(TaskDispatch::Kind::Menu, 114));
    EXPECT_EQ(shown, 1);

    SelectGamePanel* chooser = commands.selectGamePanel();
    inModalRun([&] {
        QTableWidget* table = chooser->gameTableView();
        // The row is found by its task code, the same 114 the menu task uses, so the order of the
        // chooser's rows does not matter.
        for (int row = 0; row < 5; ++row)
            if (SelectGamePresenter::taskCodeOfRow(row) == 114)
                table->selectRow(row);
        // Queued ahead of the click so that it is already waiting when the game panel's event loop
        // starts.
        doneWhenShown();
        QTest::mouseClick(chooser->selectGameButton(), Qt::LeftButton);
    });
    EXPECT_TRUE(TaskDispatch::instance().chooseGame());
    EXPECT_EQ(shown, 2);
}

TEST_F(SearchScanGamePanelTest, ThePageDrawsYellowOnBlackForTheSecondColours)
{
    SearchScanGamePanel panel;
    ASSERT_TRUE(panel.initialize());
    GameOptionsRec options = panel.machine()->options();
    options.colors = 2;
    panel.machine()->optionsAccepted(options);
    Game5View& view = *panel.game5View();
    inModalRun([&] {
        space(panel);
        // The search word need not be on the first page, so any other word will do: the colours
        // are the same to check, and a click on either gets the turn judged.
        const int word = tokenOnPage(panel, true) >= 0 ? tokenOnPage(panel, true) : tokenOnPage(panel, false);
        ASSERT_GE(word, 0);
        const QImage shot = view.grab().toImage();
        EXPECT_EQ(shot.pixelColor(view.width() - 3, view.height() - 3), QColor(Qt::black));
        bool yellow = false;
        const QRect box = view.tokenRect(word);
        // Smoothed glyph edges blend with the background, so one pixel of pure yellow anywhere in
        // the box is enough, and both loops stop at it.
        for (int x = box.left(); x < box.right() && !yellow; ++x)
            for (int y = box.top(); y < box.bottom() && !yellow; ++y)
                yellow = shot.pixelColor(x, y) == QColor(255, 255, 0);
        EXPECT_TRUE(yellow) << "the words are yellow";
        picture(&panel, "dark");
        QTest::mouseClick(&view, Qt::LeftButton, Qt::NoModifier, box.center());
        EXPECT_TRUE(waitFor([&] { return panel.doneButton()->isEnabled(); })); // judged: Done is back
        QTest::mouseClick(panel.doneButton(), Qt::LeftButton);
    });
    closeIfStillRunning(panel);
    panel.runModal();
}

TEST_F(SearchScanGamePanelTest, TheMenuItemRunsThePanel)
{
    LumControl control; // the menus and commands as the program has them
    ASSERT_TRUE(control.awakeFromNib());
    QAction* searchScan = nullptr;
    for (QAction* action : control.window()->menuBar()->findChildren<QAction*>())
        if (action->text() == QLatin1String("Search/Scan"))
            searchScan = action;
    ASSERT_NE(searchScan, nullptr);
    GameBasePanel* panel = control.gameCommands()->gamePanel(5);
    ASSERT_NE(dynamic_cast<SearchScanGamePanel*>(panel), nullptr);
    bool shown = false;
    // Visibility is noted before Done closes the panel. The steps are queued ahead of trigger,
    // which runs the panel and comes back once it is done.
    inModalRun([&] {
        shown = panel->isVisible();
        QTest::mouseClick(panel->doneButton(), Qt::LeftButton);
    });
    searchScan->trigger();
    EXPECT_TRUE(shown);
}

} // namespace
