// The five games over the accented data folder: each plays a round of its accented game text in
// its real panel and shows the words, sets, questions and search word as typed (the letters
// right, no replacement character) in its title, drawing, labels and buttons; an answer given
// with accents, a click on an answer button, a typed Flash Card answer in capitals and a click on
// the search word, is judged right.

#include "AccentedDataFolder.h"

#include "core/MacRomanFields.h"
#include "core/users/LumAdmin.h"
#include "games/eyespan/EyeSpanCompGame.h"
#include "games/eyespan/EyeSpanGame.h"
#include "games/flash/FlashGame.h"
#include "games/machine/GameMachine.h"
#include "games/records/GameRecordFile.h"
#include "games/records/GameVals.h"
#include "games/scan/SearchScanGame.h"
#include "games/texts/GameTextFileList.h"
#include "games/ui/eyespan/EyeSpanCompGamePanel.h"
#include "games/ui/eyespan/EyeSpanGamePanel.h"
#include "games/ui/eyespan/Game1View.h"
#include "games/ui/flash/FlashCardGamePanel.h"
#include "games/ui/flash/Game3View.h"
#include "games/ui/flash/TachistoscopeGamePanel.h"
#include "games/ui/scan/Game5View.h"
#include "games/ui/scan/SearchScanGamePanel.h"
#include "platform/text/MacRoman.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

namespace accented = lumtest::accented;

// Runs the event loop while it polls the condition, so the panel's own timers and repaints go on
// during the wait. It gives true as soon as the condition holds and false after 4000 ms. The
// callers wrap it in ASSERT_TRUE, so a state that is not reached ends the round there.
bool waitFor(const std::function<bool()>& condition)
{
    return QTest::qWaitFor(condition, 4000);
}

QString utf8(const std::string& text)
{
    return QString::fromStdString(text);
}

// Brings the bytes the games hold into the same QString form as the button texts and piecesOf, so
// that the two can be compared directly.
QString shownFromMacRoman(const platform::MacRomanText& macRoman)
{
    return utf8(platform::macRomanToUtf8(macRoman));
}

// The words of a game text (games 1, 2 and 5) or its sets between double quotes (3 and 4).
std::set<QString> piecesOf(int game)
{
    // The walk below goes byte by byte over UTF-8. That is sound because the separators are ASCII,
    // and no byte of a multi-byte letter equals an ASCII character. The curly quotes in the text
    // are multi-byte too, so they stay inside a piece and do not toggle the quoted state.
    const std::string text = accented::gameText(game);
    std::set<QString> pieces;
    std::string piece;
    bool quoted = false;
    for (const char c : text) {
        if (game == 3 || game == 4) {
            // An opening quote clears the piece and a closing one stores it: "café" "müsli año"
            // gives café and müsli año, and the space between them is dropped because quoted is
            // false there. An empty pair stores an empty piece, as the first card of game 4 has.
            if (c == '"') {
                if (quoted)
                    pieces.insert(utf8(piece));
                piece.clear();
                quoted = !quoted;
            } else if (quoted) {
                piece += c;
            }
        } else if (c == ' ' || c == '\n') {
            // A piece is stored only when a space or line end follows it, so a last word without
            // one would be lost. The game texts used here all end in a line feed.
            if (!piece.empty())
                pieces.insert(utf8(piece));
            piece.clear();
        } else {
            piece += c;
        }
    }
    return pieces;
}

// Every text the panel shows in a label or on a button, for the replacement character.
QStringList textsOf(const QWidget& panel)
{
    // findChildren searches all depths and takes hidden children as well. Words a view paints
    // itself are not widgets and so are not in this list; the rounds put those in Round::shown.
    QStringList texts {panel.windowTitle()};
    for (const QLabel* label : panel.findChildren<QLabel*>())
        texts << label->text();
    for (const QPushButton* button : panel.findChildren<QPushButton*>())
        texts << button->text();
    return texts;
}

// What one round showed: the pieces of the text it drew or offered, and every label and button.
struct Round {
    // Each entry must equal one of the pieces from piecesOf for the game.
    QStringList shown;
    // Searched only for the replacement character, since titles and captions are not pieces of the
    // game text.
    QStringList everything;
    // Raised before use, so the first picture of game 3 is accented-game3-1.png.
    int pictures = 0;
};

// Takes in what the panel shows now, and a picture of it.
void lookAt(GameBasePanel& panel, Round& round)
{
    // Call it while the state of interest is on the screen, since it reads the widgets at once. A
    // picture that can't be saved fails the test but lets the round go on.
    round.everything << textsOf(panel);
    EXPECT_TRUE(
        panel.grab().save(QStringLiteral("/tmp/accented-game%1-%2.png").arg(panel.gameNumber()).arg(++round.pictures)));
}

struct GameCase {
    int game;
    const char* title;
    std::int32_t questionType; // Flash Card: 2 for a typed answer
    // A factory and not a ready panel: the table is filled during static initialization, and a
    // widget may only be made once the QApplication exists.
    std::function<std::unique_ptr<GameBasePanel>()> make;
    // Runs inside the panel's modal loop. A failed ASSERT in it returns from this function alone,
    // so the test body still closes the panel afterwards.
    std::function<void(GameBasePanel&, lumtest::TempDataFolder&, Round&)> play;
};

// Space, the count-down line, the item's words; the answer the item wants.
void eyeSpanRound(GameBasePanel& panel, Game1View& view, const EyeSpanMachine& game, Round& round)
{
    // Shared by games 1 and 2. It must be void, as must every function that uses the ASSERT
    // macros.
    QTest::keyClick(&panel, Qt::Key_Space);
    ASSERT_TRUE(waitFor([&] { return view.state() == Game1View::kStateWords; }));
    const int n = view.options().numWordsToFlash;
    ASSERT_GE(n, 2);
    for (int i = 0; i < n; ++i)
        round.shown << utf8(view.words()[static_cast<std::size_t>(i)]);
    lookAt(panel, round);
    // The answer is taken from the game and not worked out from the words, so the round is right
    // whichever words were dealt: the right arrow for kAnswerRight, the left arrow otherwise.
    QTest::keyClick(&panel, game.expectedAnswer() == GameMachine::kAnswerRight ? Qt::Key_Right : Qt::Key_Left);
    // The count shows 1 only after the first answer is judged right. A wrong answer leaves it as
    // it was, and the wait runs out.
    ASSERT_TRUE(waitFor([&] { return panel.correctText()->text() == QStringLiteral("1"); }));
}

void flashTimeOver(GameBasePanel& panel, lumtest::TempDataFolder& data)
{
    // Moves the test clock on instead of sleeping. The flash time is scaled by 1000 to
    // microseconds, so 250 becomes 250000; it is widened to 64 bits first so that the product
    // can't overflow 32 bits.
    data.seams().clock().advanceMicroseconds(std::int64_t {panel.machine()->options().flashTime} * 1000);
}

const GameCase kGames[] = {
    {1, "Eye-Span Game", 1, [] { return std::make_unique<EyeSpanGamePanel>(); },
        [](GameBasePanel& base, lumtest::TempDataFolder&, Round& round) {
            // The cast holds because make in the same row builds this very panel type; keep the
            // two in step when a row is added.
            auto& panel = static_cast<EyeSpanGamePanel&>(base);
            eyeSpanRound(panel, *panel.gameView(), panel.game(), round);
        }},
    {2, "Eye-Span Comprehension Game", 1, [] { return std::make_unique<EyeSpanCompGamePanel>(); },
        [](GameBasePanel& base, lumtest::TempDataFolder&, Round& round) {
            auto& panel = static_cast<EyeSpanCompGamePanel&>(base);
            eyeSpanRound(panel, *panel.gameView(), panel.game(), round);
        }},
    {3, "Tachistoscope Flash & Recall Game", 1, [] { return std::make_unique<TachistoscopeGamePanel>(); },
        [](GameBasePanel& base, lumtest::TempDataFolder& data, Round& round) {
            auto& panel = static_cast<TachistoscopeGamePanel&>(base);
            Game3View& view = *panel.game3View();
            QTest::keyClick(&panel, Qt::Key_Space);
            ASSERT_TRUE(waitFor([&] { return view.state() == Game3View::kStateFlashing; }));
            const QString flashed = shownFromMacRoman(view.flashText());
            round.shown << flashed;
            flashTimeOver(panel, data);
            // The answer buttons count as ready only once visible, after the flash has ended.
            ASSERT_TRUE(waitFor([&] { return view.answerButton(1)->isVisible(); }));
            // Buttons are numbered from 1, so 0 means that none carries the flashed set.
            int flashedButton = 0;
            for (int i = 1; i <= 4; ++i) {
                // The wrong choices are recorded too, so each of them must also be a set of the
                // text as typed.
                round.shown << view.answerButton(i)->text();
                if (view.answerButton(i)->text() == flashed)
                    flashedButton = i;
            }
            // Taken before the assertion below, so that a picture exists when no button matches.
            lookAt(panel, round);
            ASSERT_NE(flashedButton, 0) << flashed.toStdString();
            QTest::mouseClick(view.answerButton(flashedButton), Qt::LeftButton);
            ASSERT_TRUE(waitFor([&] { return panel.correctText()->text() == QStringLiteral("1"); }));
        }},
    {4, "Flash Card Game", 2, [] { return std::make_unique<FlashCardGamePanel>(); },
        [](GameBasePanel& base, lumtest::TempDataFolder& data, Round& round) {
            auto& panel = static_cast<FlashCardGamePanel&>(base);
            Game3View& view = *panel.game3View();
            // Both cards, each answered in capitals with its accents as a keyboard gives them.
            struct Card {
                QString flash, question, typed;
            };
            // The answer to a card is the third of its six sets: café for the first, señora for
            // the second. Typing CAFÉ and SEÑORA therefore passes only if the judging ignores case
            // for É and Ñ as well as for the plain letters. The first card has an empty question.
            const Card cards[] = {{utf8("¿Qué es “crème”?"), QString(), utf8("CAFÉ")},
                {utf8("¿Quién es Zoë?"), utf8("Una niña"), utf8("SEÑORA")}};
            // The turn is also the expected count of right answers after it, 1 and then 2.
            for (int turn = 1; turn <= 2; ++turn) {
                QTest::keyClick(&panel, Qt::Key_Space);
                ASSERT_TRUE(waitFor([&] { return view.state() == Game3View::kStateFlashing; }));
                const QString flashed = shownFromMacRoman(view.flashText());
                // The card is found by what was flashed, so the test does not depend on the order
                // in which the cards are dealt.
                const auto card = std::find_if(
                    std::begin(cards), std::end(cards), [&](const Card& c) { return c.flash == flashed; });
                ASSERT_NE(card, std::end(cards)) << flashed.toStdString();
                round.shown << flashed;
                flashTimeOver(panel, data);
                ASSERT_TRUE(waitFor([&] { return view.answerEdit()->isVisible(); }));
                EXPECT_EQ(view.descriptionText()->text(), card->question);
                lookAt(panel, round);
                // Puts the whole word in without key events, accents included; the Return key then
                // hands it in.
                view.answerEdit()->insert(card->typed);
                QTest::keyClick(view.answerEdit(), Qt::Key_Return);
                ASSERT_TRUE(waitFor([&] { return panel.correctText()->text() == QString::number(turn); }))
                    << card->typed.toStdString() << " is the answer to " << flashed.toStdString();
            }
            EXPECT_EQ(panel.incorrectText()->text(), QStringLiteral("0"));
        }},
    {5, "Search/Scan Game", 1, [] { return std::make_unique<SearchScanGamePanel>(); },
        [](GameBasePanel& base, lumtest::TempDataFolder&, Round& round) {
            auto& panel = static_cast<SearchScanGamePanel&>(base);
            SearchScanGame& game = *panel.searchScanGame();
            Game5View& view = *panel.game5View();
            // The game has chosen its search word before the space bar is pressed, so the prompt
            // can be checked first.
            const QString word = shownFromMacRoman(game.searchWord());
            round.shown << word;
            EXPECT_EQ(view.descriptionText()->text(),
                QStringLiteral("You will be searching for \"%1\".\nPress Space Bar when ready.").arg(word));
            lookAt(panel, round);
            QTest::keyClick(&panel, Qt::Key_Space);
            ASSERT_TRUE(waitFor([&] { return view.state() == Game5View::kStateShowing; }));
            lookAt(panel, round);
            // Stays -1 when no word matches; the loop stops at the first match. The comparison is
            // between Mac Roman texts, so no conversion can hide a difference.
            int index = -1;
            const std::vector<GameWordRec>& words = game.wordList();
            for (std::size_t i = 0; i < words.size() && index < 0; ++i)
                if (words[i].wordText() == game.searchWord())
                    index = static_cast<int>(i);
            ASSERT_GE(index, 0);
            // An empty rectangle would have no meaningful centre to click. The click goes to the
            // view, whose coordinates the rectangle is in.
            ASSERT_FALSE(view.tokenRect(index).isEmpty());
            QTest::mouseClick(&view, Qt::LeftButton, Qt::NoModifier, view.tokenRect(index).center());
            ASSERT_TRUE(waitFor([&] { return panel.correctText()->text() == QStringLiteral("1"); }));
        }},
};

class AccentedGamesTest : public ::testing::TestWithParam<GameCase> {
protected:
    void SetUp() override
    {
        // The order matters: the folders must exist before the stores write in them, and
        // makeContent needs the administrator logged on, because it returns to that user after
        // making another.
        mData.seams().useSourceStringTables();
        accented::layOutFolders(mData);
        for (const char* image : {"smiley1.png", "smiley2.png", "smiley3.png", "smiley4.png", "smiley5.png", "g5uu.png",
                 "g5ui.png", "g5du.png", "g5di.png"})
            mData.root().write("Lumivarro/Lumivarro.app/Contents/Resources/" + std::string(image),
                lumtest::readAll(LUM_SOURCE_RESOURCES_DIR "/images/" + std::string(image)));
        ASSERT_TRUE(LumAdmin::instance().setTheUser("Admin"));
        accented::makeContent(mData);
    }
    // LumAdmin is a singleton that outlives the fixture, so the user is logged off before mData
    // and its folder go.
    void TearDown() override { LumAdmin::instance().logoff(); }

    /// The player's record of the game with the accented text chosen; no item times out.
    void chooseAccentedText(const GameCase& c)
    {
        // Call it after SetUp and before the panel is initialized: the text must already be in the
        // game's list, and the window title is checked for it straight after initialize.
        const auto game = static_cast<std::uint32_t>(c.game);
        GameVals vals = GameRecordFile::newRecord(c.game, GameTextFileList(game).list());
        vals.options.textFile.setText(platform::utf8ToMacRoman(accented::kGameText).value());
        vals.options.questionType = c.questionType;
        // Raises a shorter flash time to 250 and keeps a longer one.
        vals.options.flashTime = std::max<std::int32_t>(vals.options.flashTime, 250);
        ASSERT_EQ(GameRecordFile(c.game).saveDB(vals), 0);
    }

    lumtest::TempDataFolder mData;
};

} // namespace

TEST_P(AccentedGamesTest, ARoundOfTheAccentedGameTextShowsItAsTypedAndTakesTheRightAnswer)
{
    const GameCase& c = GetParam();
    chooseAccentedText(c);
    std::unique_ptr<GameBasePanel> panel = c.make();
    ASSERT_TRUE(panel->initialize());
    EXPECT_EQ(panel->windowTitle(), utf8(std::string(c.title) + " - Text: " + accented::kGameText));

    Round round;
    // Queued before runModal, which blocks until the panel closes; the play starts once the modal
    // loop runs. With the panel as context, the timer is dropped if the panel is destroyed.
    QTimer::singleShot(0, panel.get(), [&] {
        c.play(*panel, mData, round);
        // Reached even when the play gave up early, so a failed round still leaves the modal loop
        // through the Done button.
        if (panel->machine()->state() != GameMachine::kStateIdle)
            QTest::keyClick(panel.get(), Qt::Key_Space); // a game still going stops
        QTest::mouseClick(panel->doneButton(), Qt::LeftButton);
    });
    // Keeps a stuck panel from blocking the whole run: after 20 seconds it records a failure and
    // closes the panel, so runModal can return.
    QTimer::singleShot(20000, panel.get(), [&] {
        if (panel->isVisible()) {
            ADD_FAILURE() << "the round did not finish";
            panel->close();
        }
    });
    panel->runModal();

    // Without this, a round that recorded nothing would pass the loop below unchecked.
    ASSERT_FALSE(round.shown.isEmpty());
    const std::set<QString> pieces = piecesOf(c.game);
    for (const QString& text : round.shown)
        EXPECT_TRUE(pieces.count(text)) << text.toStdString() << " is no word or set of the text as typed";
    ASSERT_FALSE(round.everything.isEmpty());
    for (const QString& text : round.everything)
        EXPECT_FALSE(text.contains(QChar::ReplacementCharacter)) << text.toStdString();
    // At least 1 and not exactly 1, because the Flash Card round answers two cards.
    EXPECT_GE(panel->machine()->gameVals().numCorrect, 1);
    EXPECT_EQ(panel->machine()->gameVals().numIncorrect, 0);
}

// Test names may hold only ASCII letters, digits and underscores, so the number is used and not
// the title: Game1 to Game5.
INSTANTIATE_TEST_SUITE_P(FiveGames, AccentedGamesTest, ::testing::ValuesIn(kGames),
    [](const ::testing::TestParamInfo<GameCase>& info) { return "Game" + std::to_string(info.param.game); });
