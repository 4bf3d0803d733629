// The two Eye-Span games on a fake clock: the count-down line, the items of each game, the
// answers and the timeout, and the stop after ten unanswered items.
#include "games/eyespan/EyeSpanGame.h"
#include "games/eyespan/EyeSpanCompGame.h"

#include "core/messages/ErrorKeys.h"
#include "core/messages/LumAlert.h"
#include "games/GameTestSupport.h"
#include "games/eyespan/Game1Display.h"
#include "games/records/GameOptions.h"
#include "games/records/GameRecordFile.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

using lumtest::CountingSounds;
using lumtest::RecordingGameView;
using lumtest::ScriptedRandom;

namespace {

using Words = std::array<std::string, 4>;

/// Keeps what the games drew.
class RecordingDisplay final : public Game1Display {
public:
    void drawStartLine(float percent) override { lines.push_back(percent); }
    void drawWord1(const platform::MacRomanText& w1, const platform::MacRomanText& w2, const platform::MacRomanText& w3,
        const platform::MacRomanText& w4) override
    {
        // Four words come in even when fewer are to show, so tests can look at the hidden places
        // as well.
        words = Words {w1.bytes(), w2.bytes(), w3.bytes(), w4.bytes()};
        ++items;
    }
    void idle() override
    {
        // Going blank clears the words but leaves the item count, which the fixture watches to see
        // a new item arrive.
        words.reset();
        ++idles;
    }

    std::vector<float> lines;
    std::optional<Words> words;
    int items = 0;
    int idles = 0;
};

const char* kGame1Text = "red apple green pear\r\nsun moon star sky\r\none two three four\r\n";
// The first word of a line is the odd one, the four after it are its group.
const char* kGame2Text = "odd g1 g2 g3 g4\r\nout h1 h2 h3 h4\r\n";

// Plays a game without a window: ready() saves a record and starts a game on it, then the helpers
// press keys and move the fake clock by hand. ready() must come before the other helpers, which
// use mGame.
class EyeSpanGameTest : public lumtest::GamesTest {
protected:
    void SetUp() override
    {
        GamesTest::SetUp();
        writeGameText(1, "# Game Text 1", kGame1Text);
        writeGameText(2, "# Game Text 1", kGame2Text);
    }

    /// A game readied with its record at a level, changed by the caller before it is saved.
    template<class Game>
    Game& ready(GameRandom& random, std::int16_t level = 1, const std::function<void(GameVals&)>& change = {})
    {
        // The change runs after the level's preset values are set, so it can override them, and
        // before the save, because the game takes its values from the saved record.
        GameVals vals = GameRecordFile::newRecord(Game::kGameNumber, textsOf(Game::kGameNumber));
        GameOptions::getValuesForGame(Game::kGameNumber, level, vals.options, textsOf(Game::kGameNumber));
        vals.options.bEnableSound = 1;
        if (change)
            change(vals);
        EXPECT_EQ(GameRecordFile(Game::kGameNumber).saveDB(vals), 0);
        auto game
            = std::make_unique<Game>(GameMachineServices {mView, mSounds, mData.seams().clock(), random}, mDisplay);
        // Taken before the move, which hands over the pointer and leaves the object where it is.
        // The reference gives tests the game's own type, as for the scrambles, and holds until
        // mGame is replaced or reset.
        Game& ref = *game;
        mGame = std::move(game);
        EXPECT_TRUE(mGame->initialize());
        return ref;
    }
    void tickAfter(int milliseconds)
    {
        // The clock is moved in microseconds: 50 becomes 50000. The widening comes before the
        // multiplication, so a long time does not overflow an int.
        mData.seams().clock().advanceMicroseconds(std::int64_t {milliseconds} * 1000);
        mGame->tick();
    }
    /// Space, then the count-down line, until the first item shows.
    void startAndShow()
    {
        mGame->keyDown(GameKey::Space);
        const int before = mDisplay.items;
        // The first item comes on the 27th tick, so 30 are enough; the limit ends the loop when a
        // game never shows one.
        for (int i = 0; i < 30 && mDisplay.items == before; ++i)
            tickAfter(50);
        // A failed ASSERT leaves this helper, not the test that called it.
        ASSERT_GT(mDisplay.items, before);
    }
    /// Lets the shown item's flash time run out, then the pause, until the next item shows.
    void nextItemAfterPause()
    {
        const int before = mDisplay.items;
        // Ends at a new item, at a stopped game or after 200 ticks, which is ten seconds on the
        // fake clock. A caller that expects an item must check for it.
        for (int i = 0; i < 200 && mDisplay.items == before && mGame->state() != GameMachine::kStateIdle; ++i)
            tickAfter(50);
    }
    // One step over the whole flash time, so a single tick finds it run out.
    void unanswered() { tickAfter(mGame->options().flashTime); }
    void answer(bool right)
    {
        // The Right key is pressed when both are true or both are false, otherwise Left. So
        // answer(false) on an item that expects Left presses Right.
        const bool wantsRight = mGame->expectedAnswer() == GameMachine::kAnswerRight;
        mGame->keyDown(wantsRight == right ? GameKey::Right : GameKey::Left);
        tickAfter(50);
    }

    RecordingGameView mView;
    CountingSounds mSounds;
    RecordingDisplay mDisplay;
    std::unique_ptr<EyeSpanMachine> mGame;
};

TEST_F(EyeSpanGameTest, TheCountDownLineShrinksForTwentySixTicksAndTheFirstItemShowsOnTheTwentySeventh)
{
    ScriptedRandom random;
    ready<EyeSpanGame>(random);
    mGame->tick(); // idle
    mGame->keyDown(GameKey::Space);
    for (int tick = 1; tick <= 26; ++tick) {
        tickAfter(50);
        EXPECT_EQ(mDisplay.items, 0) << tick;
    }
    std::vector<float> expected;
    // Steps of 4 from 100 to 4 make 25 lines, one fewer than the ticks.
    for (int value = 100; value > 0; value -= 4)
        expected.push_back(static_cast<float>(value));
    EXPECT_EQ(mDisplay.lines, expected) << "100 down to 4; the tick that reaches 0 draws nothing";
    EXPECT_EQ(mGame->state(), GameMachine::kStateShow);
    tickAfter(50);
    EXPECT_EQ(mDisplay.items, 1);
    EXPECT_TRUE(mDisplay.words);
}

TEST_F(EyeSpanGameTest, TheTenthUnansweredItemSinceStartStopsTheGameEvenWithRightAnswersBetween)
{
    SeededGameRandom random(7);
    ready<EyeSpanGame>(random);
    startAndShow();
    for (int i = 0; i < 9; ++i) {
        unanswered();
        // Right answers come in rounds 0, 3 and 6, yet the count grows by one every round: an
        // answer does not set it back.
        EXPECT_EQ(mGame->noAnswerCount(), i + 1);
        nextItemAfterPause();
        if (i % 3 == 0) { // a right answer now and then
            answer(true);
            nextItemAfterPause();
        }
    }
    EXPECT_EQ(mGame->gameVals().numCorrect, 3);
    EXPECT_EQ(mGame->gameVals().numIncorrect, 9);
    EXPECT_NE(mGame->state(), GameMachine::kStateIdle);
    unanswered();
    EXPECT_EQ(mGame->state(), GameMachine::kStateIdle);
    EXPECT_EQ(mGame->gameVals().numIncorrect, 10);
    EXPECT_EQ(mView.scores.wrong, 10);
    EXPECT_EQ(mSounds.incorrect, 10);
    EXPECT_EQ(mSounds.correct, 3);
    EXPECT_EQ(mView.buttons, GameButtons {}) << "stopped: the buttons are enabled again";
    EXPECT_FALSE(mDisplay.words) << "the view went blank";

    // Start again: the count of unanswered items starts over.
    startAndShow();
    unanswered();
    EXPECT_EQ(mGame->noAnswerCount(), 1);
    EXPECT_NE(mGame->state(), GameMachine::kStateIdle);
}

TEST_F(EyeSpanGameTest, AnArrowAfterTheFlashTimeCountsAsNoAnswer)
{
    ScriptedRandom random;
    random.push(1); // the first item is "same"
    ready<EyeSpanGame>(random);
    startAndShow();
    ASSERT_EQ(mGame->expectedAnswer(), GameMachine::kAnswerRight);
    // The clock moves without a tick, so the key arrives while the game still shows the item. The
    // key itself has to find the time run out.
    mData.seams().clock().advanceMicroseconds(std::int64_t {mGame->options().flashTime} * 1000);
    mGame->keyDown(GameKey::Right); // the right answer, but too late
    mGame->tick();
    EXPECT_EQ(mGame->noAnswerCount(), 1);
    EXPECT_EQ(mGame->gameVals().numCorrect, 0);
    EXPECT_EQ(mGame->gameVals().numIncorrect, 1);
    EXPECT_EQ(mGame->userAnswer(), GameMachine::kNoAnswerYet);
    EXPECT_EQ(mGame->state(), GameMachine::kStateWait);
}

TEST_F(EyeSpanGameTest, RightAndLeftAreJudgedAgainstTheExpectedAnswerAndTenAheadWinsTheGame)
{
    SeededGameRandom random(3);
    ready<EyeSpanGame>(random);
    startAndShow();
    answer(false);
    EXPECT_EQ(mGame->gameVals().numIncorrect, 1);
    EXPECT_EQ(mGame->noAnswerCount(), 0) << "an answered item is not unanswered";
    // A win needs ten more right than wrong: with one wrong, ten right make a lead of 9 and the
    // eleventh makes it 10.
    for (int i = 0; i < 10; ++i) {
        nextItemAfterPause();
        answer(true);
    }
    EXPECT_EQ(mGame->gameVals().numCorrect, 10);
    EXPECT_NE(mGame->state(), GameMachine::kStateIdle) << "ten right against one wrong is not yet a win";
    const int optionsShown = mView.optionsShown;
    nextItemAfterPause();
    answer(true);
    EXPECT_EQ(mGame->state(), GameMachine::kStateIdle);
    EXPECT_EQ(mGame->options().gamelevel, 2);
    EXPECT_GT(mView.optionsShown, optionsShown) << "the view takes the new level's options at once";
    EXPECT_FALSE(mDisplay.words);
}

TEST_F(EyeSpanGameTest, ItemsFollowTheTextFromTheSavedPlaceAndWrapToTheFirstLine)
{
    ScriptedRandom random; // all zeros: "different", the words in their text order
    // Place 1 is saved, so play starts with item 2; from there the next is 0, as the text has
    // three lines.
    ready<EyeSpanGame>(random, 1, [](GameVals& vals) { vals.currentTextIdx = 1; });
    startAndShow();
    EXPECT_EQ((*mDisplay.words)[0], "one") << "the line after the saved place";
    EXPECT_EQ(mGame->gameVals().currentTextIdx, 2);
    EXPECT_EQ(mGame->doneButton(), 0);
    // Read from the file after doneButton(), not from the game's own values. Play goes on
    // afterwards, as the next item shows.
    EXPECT_EQ(decodeGameVals(lumtest::readAll(userFolder("Ada") + GameRecordFile::fileName(1))).currentTextIdx, 2)
        << "the place is kept in the record";
    unanswered();
    nextItemAfterPause();
    ASSERT_TRUE(mDisplay.words);
    EXPECT_EQ((*mDisplay.words)[0], "red") << "after the last line the first";
    EXPECT_EQ(mGame->gameVals().currentTextIdx, 0);
}

TEST_F(EyeSpanGameTest, EyeSpanShowsOneWordOfTheLineRepeatedForSameAndTheLinesWordsInAnOrderForDifferent)
{
    SeededGameRandom random(11);
    ready<EyeSpanGame>(random, 8); // four words
    // In the order of kGame1Text, as currentTextIdx picks the line the shown words must come from.
    const std::vector<std::set<std::string>> lines
        = {{"red", "apple", "green", "pear"}, {"sun", "moon", "star", "sky"}, {"one", "two", "three", "four"}};
    startAndShow();
    int same = 0;
    int different = 0;
    std::set<std::string> repeated;
    for (int i = 0; i < 200; ++i) {
        const std::set<std::string>& line = lines[static_cast<std::size_t>(mGame->gameVals().currentTextIdx)];
        ASSERT_TRUE(mDisplay.words);
        const Words words = *mDisplay.words;
        if (mGame->expectedAnswer() == GameMachine::kAnswerRight) {
            ++same;
            EXPECT_EQ(std::count(words.begin(), words.end(), words[0]), 4);
            EXPECT_TRUE(line.count(words[0]));
            repeated.insert(words[0]);
        } else {
            ++different;
            // Four places and four different words: the sets are equal only when each word shows
            // once.
            EXPECT_EQ(std::set<std::string>(words.begin(), words.end()), line);
        }
        // The lead stays at 0 or 1, and answered items do not add to the unanswered count, so
        // neither way of stopping comes in 200 rounds.
        answer(i % 2 == 0); // right and wrong in turn: never a win
        nextItemAfterPause();
    }
    EXPECT_GT(same, 60);
    EXPECT_GT(different, 60);
    // Three lines at two words each would give six, so a seventh shows that more than two words of
    // a line are used.
    EXPECT_GT(repeated.size(), 6u) << "the repeated word is any word of the line";
}

TEST_F(EyeSpanGameTest, EyeSpanComprehensionShowsTheOddWordOnlyForDifferentOnceWithinTheShownWords)
{
    for (std::int16_t count : {2, 3, 4}) {
        SeededGameRandom random(static_cast<std::uint32_t>(count));
        ready<EyeSpanCompGame>(random, 1, [count](GameVals& vals) { vals.options.numWordsToFlash = count; });
        startAndShow();
        std::set<std::size_t> oddPlaces;
        int different = 0;
        for (int i = 0; i < 200; ++i) {
            const bool first = mGame->gameVals().currentTextIdx == 0;
            const std::string odd = first ? "odd" : "out";
            const std::set<std::string> group = first ? std::set<std::string> {"g1", "g2", "g3", "g4"}
                                                      : std::set<std::string> {"h1", "h2", "h3", "h4"};
            ASSERT_TRUE(mDisplay.words);
            const Words words = *mDisplay.words;
            const auto oddCount = std::count(words.begin(), words.end(), odd);
            if (mGame->expectedAnswer() == GameMachine::kAnswerRight) {
                EXPECT_EQ(oddCount, 0) << count;
                EXPECT_EQ(std::set<std::string>(words.begin(), words.end()), group) << count;
            } else {
                ++different;
                ASSERT_EQ(oddCount, 1) << count;
                const auto place = static_cast<std::size_t>(std::find(words.begin(), words.end(), odd) - words.begin());
                EXPECT_LT(place, static_cast<std::size_t>(count)) << "the odd word is among the words that show";
                oddPlaces.insert(place);
                std::set<std::string> rest(words.begin(), words.end());
                rest.erase(odd);
                // Three different words beside the odd one fill the four places, so none is
                // repeated.
                EXPECT_EQ(rest.size(), 3u) << "the other words are three of the group";
            }
            answer(i % 2 == 0);
            nextItemAfterPause();
        }
        EXPECT_GT(different, 60) << count;
        EXPECT_EQ(oddPlaces.size(), static_cast<std::size_t>(count)) << "any shown place can take the odd word";
        // The game was made with this round's random, which ends with the loop body, so the game
        // goes first.
        mGame.reset();
    }
}

TEST_F(EyeSpanGameTest, TheScramblesGiveEveryValueOnceRedrawingRepeats)
{
    ScriptedRandom random;
    EyeSpanCompGame& game = ready<EyeSpanCompGame>(random);
    // Draws 2, then 2 again, which is dropped, then 0, 0 again and 1: the result is 2, 0, 1.
    for (std::uint32_t n : {2u, 2u, 0u, 0u, 1u})
        random.push(n);
    std::int16_t a = -1, b = -1, c = -1, d = -1;
    game.scramble3Nums(a, b, c);
    EXPECT_EQ((std::array<std::int16_t, 3> {a, b, c}), (std::array<std::int16_t, 3> {2, 0, 1}));
    for (std::uint32_t n : {5u, 1u, 7u, 6u}) // 1, then 1 again, then 3, 2; the last is the one left
        random.push(n);
    // The draws count modulo 4: 5 gives 1, 7 gives 3 and 6 gives 2, which leaves 0 for d without a
    // draw.
    game.scramble4Nums(a, b, c, d);
    EXPECT_EQ((std::array<std::int16_t, 4> {a, b, c, d}), (std::array<std::int16_t, 4> {1, 3, 2, 0}));
    random.push(1);
    game.scramble2Nums(a, b);
    EXPECT_EQ((std::array<std::int16_t, 2> {a, b}), (std::array<std::int16_t, 2> {1, 0}));
    game.scramble3Nums(a, b, c); // a generator stuck on one number does not hold the game up
    // The script has run out and gives zeros, so redrawing alone would never find 1 or 2. The
    // order is left open.
    EXPECT_EQ((std::set<std::int16_t> {a, b, c}), (std::set<std::int16_t> {0, 1, 2}));
}

TEST_F(EyeSpanGameTest, ATextWithoutItemsIsNotPlayed)
{
    // The empty first line is enough to have the whole text refused, although a good line follows.
    writeGameText(1, "# Game Text 1", "\r\nred apple green pear\r\n");
    // Not through ready(), which expects initialize() to succeed.
    ScriptedRandom random;
    auto game
        = std::make_unique<EyeSpanGame>(GameMachineServices {mView, mSounds, mData.seams().clock(), random}, mDisplay);
    EXPECT_FALSE(game->initialize());
    ASSERT_EQ(mAlerts.shown().size(), 1u);
    EXPECT_EQ(mAlerts.shown()[0].text, LumAlert::errorText(ErrorKeys::kEyeSpanLoadingErr));
}

TEST_F(EyeSpanGameTest, ATextThatNoLongerLoadsAfterNewOptionsIsNotPlayed)
{
    SeededGameRandom random(5);
    ready<EyeSpanGame>(random);
    // The game has its words from the first load, so the changed file counts from the reload in
    // optionsAccepted on.
    writeGameText(1, "# Game Text 1", "\r\n");
    mGame->optionsAccepted(mGame->options()); // reloads: the text now has no items
    EXPECT_TRUE(mGame->wordList().empty());
    mGame->keyDown(GameKey::Space);
    // 40 ticks go past the whole count-down. startAndShow() would fail here, as it asserts that an
    // item shows.
    for (int i = 0; i < 40; ++i)
        tickAfter(50);
    EXPECT_EQ(mGame->state(), GameMachine::kStateIdle) << "nothing to show: the game stops";
    EXPECT_EQ(mDisplay.items, 0);
    EXPECT_EQ(mView.buttons, GameButtons {});
}

} // namespace
