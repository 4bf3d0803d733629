// The two Eye-Span panels driven with QTest under the offscreen platform: a round of each
// through the real panel, the drawing of the count-down line and the words, the task codes
// 111 and 112 that run them, and the line under each game's view. Pictures of each game
// mid-round.

#include "games/ui/eyespan/EyeSpanCompGamePanel.h"
#include "games/ui/eyespan/EyeSpanGamePanel.h"

#include "core/control/TaskDispatch.h"
#include "core/users/LumAdmin.h"
#include "games/eyespan/EyeSpanCompGame.h"
#include "games/eyespan/EyeSpanGame.h"
#include "games/eyespan/EyeSpanMachine.h"
#include "games/records/GameOptions.h"
#include "games/records/GameRecordFile.h"
#include "games/records/GameVals.h"
#include "games/texts/GameTextFileList.h"
#include "games/ui/eyespan/Game1View.h"
#include "games/ui/machine/GameCommands.h"
#include "platform/files/FileSystem.h"
#include "support/TempDir.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

bool waitFor(const std::function<bool()>& condition, int milliseconds = 4000)
{
    // Keeps the event loop turning while it waits, so the panel's timers go on and its state can
    // change. Returns false when the time runs out, and the caller decides what that means.
    return QTest::qWaitFor(condition, milliseconds);
}

void inModalRun(std::function<void()> steps)
{
    // Call this before the modal run, which blocks its caller: the timer fires once that run's own
    // event loop turns. What the steps capture by reference has to live until the run returns.
    QTimer::singleShot(0, std::move(steps));
}

/// The bounding box of the pixels that differ from the background.
QRect inkOf(const QImage& image, QColor background)
{
    // Starts as a null rectangle, which uniting with the first pixel replaces; an image of pure
    // background therefore gives an empty box. The comparison is exact, so the softened edges of
    // letters count as ink too.
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != background)
                box |= QRect(x, y, 1, 1);
    return box;
}

// Gives the panels a data folder of their own with the pictures, a current user, and one text each
// for games 1 and 2. The user must be set before a record is saved or a panel opened, as the
// records are read from that user's folder.
class EyeSpanPanelsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        mData.seams().useSourceStringTables();
        for (int game = 1; game <= 5; ++game)
            platform::fs::createFolders(mData.dataFolder() + "Library/Game" + std::to_string(game));
        for (const char* image : {"smiley1.png", "smiley2.png"})
            mData.root().write("Lumivarro/Lumivarro.app/Contents/Resources/" + std::string(image),
                lumtest::readAll(LUM_SOURCE_RESOURCES_DIR "/images/" + std::string(image)));
        platform::fs::createFolders(mData.dataFolder() + "Users/Ada");
        LumAdmin::instance().setCurrentUserName("Ada");
        // The lines follow each game's format: four words for game 1 and, below, five for game 2.
        mData.root().write(
            "Lumivarro/Library/Game1/# Game Text 1", "garden window candle river\r\nsilver orange planet meadow\r\n");
        mData.root().write("Lumivarro/Library/Game2/# Game Text 1",
            "hammer apple pear plum cherry\r\nviolin lion tiger zebra horse\r\n");
    }
    /// Saves the game's record at a level, in a colour scheme.
    void saveRecord(int game, std::int16_t level, std::int32_t colors)
    {
        // Begins with a fresh record, takes over the level's values and sets the colours last, so
        // the scheme the test asks for is the one saved. A failed save ends only this helper, not
        // the test that called it.
        GameVals vals = GameRecordFile::newRecord(game, GameTextFileList(static_cast<std::uint32_t>(game)).list());
        GameOptions::getValuesForGame(
            game, level, vals.options, GameTextFileList(static_cast<std::uint32_t>(game)).list());
        vals.options.colors = colors;
        ASSERT_EQ(GameRecordFile(game).saveDB(vals), 0);
    }
    std::int16_t storedRight(int game) const
    {
        // Reads the file from disk and not the panel's own record, so it shows what was really
        // saved.
        return decodeGameVals(lumtest::readAll(mData.dataFolder() + "Users/Ada/" + GameRecordFile::fileName(game)))
            .numCorrect;
    }

    /// Plays a round in the panel: Space, the count-down line, one item answered rightly,
    /// a picture while the words show, Space and Done.
    template<class Panel> void playRound(Panel& panel, const char* picture, QColor background, QColor ink)
    {
        ASSERT_TRUE(panel.initialize());
        Game1View* view = panel.gameView();
        // The steps run inside runModal and may find a wait run out, so they only note how far
        // they got; the flags are judged after the run is over.
        bool lineSeen = false;
        bool wordsSeen = false;
        bool rightCounted = false;
        inModalRun([&] {
            QTest::keyClick(&panel, Qt::Key_Space);
            lineSeen = waitFor([&] { return view->state() == Game1View::kStateStartLine; });
            // A missed state skips its checks but not the rest of the steps, so Done is still
            // clicked and the run can end.
            if (lineSeen) {
                EXPECT_TRUE(
                    panel.grab().save(QStringLiteral("/tmp/eyespan-%1-countdown.png").arg(QLatin1String(picture))));
                const QImage image = view->grab().toImage();
                const QRect line = inkOf(image, background);
                // In this phase nothing but the line is drawn in the view, so the box around all
                // ink is the line itself and can be measured directly.
                EXPECT_EQ(line.height(), 1) << "a line one point high";
                EXPECT_LE(line.width(), 111);
                EXPECT_NEAR(line.center().x(), view->width() / 2, 2);
                EXPECT_NEAR(line.center().y(), view->height() / 2, 1);
            }
            wordsSeen = waitFor([&] { return view->state() == Game1View::kStateWords; });
            if (wordsSeen) {
                QApplication::processEvents();
                EXPECT_TRUE(panel.grab().save(QStringLiteral("/tmp/eyespan-%1.png").arg(QLatin1String(picture))));
                const QImage image = view->grab().toImage();
                const QRect words = inkOf(image, background);
                EXPECT_FALSE(words.isEmpty());
                const QFontMetricsF metrics(view->font());
                // Only the first n entries are looked at, the number of words the level flashes.
                const int n = view->options().numWordsToFlash;
                for (std::size_t i = 0; i < static_cast<std::size_t>(n); ++i) {
                    // Each point is the top left corner of its word, so adding the word's width
                    // and the font's height gives the far corner, which must lie inside the view
                    // as well.
                    const auto& at = view->textPoints()[i];
                    const QString word = QString::fromStdString(view->words()[i]);
                    EXPECT_GE(at.x, 0) << i;
                    EXPECT_LE(at.x + metrics.horizontalAdvance(word), view->width()) << i << ": not clipped";
                    EXPECT_GE(at.y, 0) << i;
                    EXPECT_LE(at.y + metrics.height(), view->height()) << i;
                }
                // Smoothed letters hold many blended shades, so one pixel of the pure colour is
                // enough; the search stops at the first.
                bool inkColoured = false;
                for (int y = words.top(); y <= words.bottom() && !inkColoured; ++y)
                    for (int x = words.left(); x <= words.right() && !inkColoured; ++x)
                        inkColoured = image.pixelColor(x, y) == ink;
                EXPECT_TRUE(inkColoured) << "the words are drawn in the scheme's colour";
                // Asks the game which answer is right while the words still show, then presses the
                // matching arrow key, so the round scores whatever text was drawn.
                const bool wantsRight = panel.game().expectedAnswer() == GameMachine::kAnswerRight;
                QTest::keyClick(&panel, wantsRight ? Qt::Key_Right : Qt::Key_Left);
                rightCounted = waitFor([&] { return panel.correctText()->text() == QStringLiteral("1"); });
                // The view has to go blank again before the next key, or the Space below would
                // arrive while the words still show.
                EXPECT_TRUE(waitFor([&] { return view->state() == Game1View::kStateBlank; }));
            }
            QTest::keyClick(&panel, Qt::Key_Space);
            QTest::mouseClick(panel.doneButton(), Qt::LeftButton);
        });
        // Blocks until the steps above have clicked Done. Everything after it sees the panel
        // closed.
        panel.runModal();
        EXPECT_TRUE(lineSeen);
        EXPECT_TRUE(wordsSeen);
        EXPECT_TRUE(rightCounted);
        EXPECT_FALSE(panel.ticking());
        // One right answer was given, and it must have reached the user's record by the time the
        // panel has closed.
        EXPECT_EQ(storedRight(panel.gameNumber()), 1);
    }

    lumtest::TempDataFolder mData;
};

TEST_F(EyeSpanPanelsTest, ARoundOfEyeSpanDarkOnWhite)
{
    saveRecord(1, 8, 1); // four words, spread edge to edge on four rows
    EyeSpanGamePanel panel;
    // Scheme 1 has to match the colours given here: the background is what inkOf takes away, and
    // the ink is looked for exactly.
    playRound(panel, "game1", Qt::white, Qt::black);
    EXPECT_EQ(panel.windowTitle(), QStringLiteral("Eye-Span Game - Text: # Game Text 1"));
}

TEST_F(EyeSpanPanelsTest, ARoundOfEyeSpanComprehensionYellowOnBlack)
{
    saveRecord(2, 4, 2); // three words
    EyeSpanCompGamePanel panel;
    playRound(panel, "game2", Qt::black, QColor(255, 255, 0));
    EXPECT_EQ(panel.windowTitle(), QStringLiteral("Eye-Span Comprehension Game - Text: # Game Text 1"));
}

TEST_F(EyeSpanPanelsTest, TaskCodesOneHundredElevenAndTwelveRunTheEyeSpanPanels)
{
    QWidget window;
    GameCommands commands(&window);
    commands.registerTasks();
    // A cast that gives null means another kind of panel stands under that game number.
    EXPECT_NE(dynamic_cast<EyeSpanGamePanel*>(commands.gamePanel(1)), nullptr);
    EXPECT_NE(dynamic_cast<EyeSpanCompGamePanel*>(commands.gamePanel(2)), nullptr);
    for (int code : {111, 112}) {
        // Reset for each code, so a panel left over from the code before can't pass for this one.
        GameBasePanel* shown = nullptr;
        inModalRun([&] {
            shown = qobject_cast<GameBasePanel*>(QApplication::activeModalWidget());
            if (shown)
                QTest::mouseClick(shown->doneButton(), Qt::LeftButton);
        });
        // The call does not return until the panel closes, so the step queued above has to find
        // the active modal panel and click its Done button.
        EXPECT_TRUE(TaskDispatch::instance().dispatch(TaskDispatch::Kind::Menu, code)) << code;
        ASSERT_NE(shown, nullptr) << code;
        // The code less 110 is the game number, so 111 leads to game 1. Comparing pointers shows
        // that the command runs the panel gamePanel hands out and not a second one.
        EXPECT_EQ(shown, commands.gamePanel(code - 110)) << code;
    }
}

TEST_F(EyeSpanPanelsTest, EachGamesLineUnderItsViewSaysWhetherUnansweredFlashesStopIt)
{
    // Only the Eye-Span games stop by themselves, after so many flashes left unanswered; the
    // other three wait for their answer, so their line says nothing of the kind.
    ASSERT_EQ(EyeSpanMachine::kMostUnanswered, 10) << "the line names the count in words";
    QWidget window;
    GameCommands commands(&window);
    const struct {
        int game;
        bool stopsUnanswered;
    } games[] = {{1, true}, {2, true}, {3, false}, {4, false}, {5, false}};
    for (const auto& g : games) {
        SCOPED_TRACE(g.game);
        GameBasePanel* panel = commands.gamePanel(g.game);
        ASSERT_NE(panel, nullptr);
        const QString line = panel->hintText()->text();
        EXPECT_TRUE(line.startsWith(QStringLiteral("Space")) || line.startsWith(QStringLiteral("Press the space bar")))
            << line.toStdString();
        EXPECT_TRUE(line.endsWith(QLatin1Char('.'))) << line.toStdString();
        EXPECT_EQ(line.contains(QStringLiteral("Ten flashes left unanswered stop the game.")), g.stopsUnanswered)
            << line.toStdString();
        // Besides the exact sentence, the word itself is looked for in any case, so the three
        // games that wait can't carry the same promise in other words.
        EXPECT_EQ(line.contains(QStringLiteral("unanswered"), Qt::CaseInsensitive), g.stopsUnanswered)
            << line.toStdString();
    }
}

} // namespace
