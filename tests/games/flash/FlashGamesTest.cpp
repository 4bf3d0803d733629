// The Tachistoscope and Flash Card games on a fake clock with scripted random numbers: the
// reading of their texts (lines, quoted sets, the troubles that spoil a text), the placement
// of the flash, a turn from Space to the judged answer, the question, the judging of each
// game, the repeat of a wrong card, the saved text position and a reload that fails.
#include "games/flash/FlashCardGame.h"
#include "games/flash/FlashGameText.h"
#include "games/flash/FlashPlacement.h"
#include "games/flash/TachistoscopeGame.h"

#include "core/messages/ErrorKeys.h"
#include "core/messages/LumAlert.h"
#include "games/GameTestSupport.h"
#include "games/flash/FlashAnswerView.h"
#include "games/records/GameOptions.h"
#include "games/records/GameRecordFile.h"
#include "games/texts/GameTextLines.h"
#include "platform/text/MacRoman.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using lumtest::CountingSounds;
using lumtest::RecordingGameView;
using lumtest::ScriptedRandom;

namespace {

/// Keeps what the game asked of its flash and answer view, the game text's parts as their
/// Mac Roman bytes.
class RecordingFlashView final : public FlashAnswerView {
public:
    // The current flash and the history are kept apart: flash is reset when the flash ends, while
    // flashes still tells afterwards what was shown and how often.
    void setFlashText(const platform::MacRomanText& text) override
    {
        flash = text.bytes();
        flashes.push_back(text.bytes());
    }
    void setDescription(const std::string& text) override { description = text; }
    // Putting up the answer buttons also ends the flash, as setDataEntry and idle do. That is how
    // turn() can tell that the flash is over whichever kind of question follows.
    void setButtonDescriptions(const std::array<platform::MacRomanText, 4>& titles) override
    {
        flash.reset();
        // The optional must hold an array before its elements can be assigned.
        buttons.emplace();
        for (std::size_t i = 0; i < titles.size(); ++i)
            (*buttons)[i] = titles[i].bytes();
    }
    void setDataEntry() override
    {
        flash.reset();
        typing = true;
    }
    void idle() override { flash.reset(); }
    // Takes away the question and both kinds of answer control, but leaves flash and flashes as
    // they are.
    void clearScreen() override
    {
        description.clear();
        buttons.reset();
        typing = false;
    }

    // Holds nothing while no text is flashing, which differs from a flash of an empty text.
    std::optional<std::string> flash;
    // Grows over all the games of one test, because they share this view. A test that needs a
    // fresh list clears it itself.
    std::vector<std::string> flashes;
    std::string description;
    std::optional<std::array<std::string, 4>> buttons;
    bool typing = false;
};

TEST(GameTextLines, SplitsLinesAsTheGamesReadThem)
{
    using Outcome = GameTextLines::Outcome;
    // A failed split is expected to give no lines at all, even where a good line such as "one"
    // came before the trouble. The string with the zero byte is built with its length, 6, since a
    // plain literal would end at the zero.
    const struct {
        const char* name;
        std::string bytes;
        Outcome outcome;
        std::vector<std::string> lines;
    } cases[] = {
        {"CR LF lines", "one\r\ntwo\r\n", Outcome::Read, {"one", "two"}},
        {"the byte after a CR is dropped whatever it is", "one\rXtwo\r\n", Outcome::Read, {"one", "two"}},
        {"an unfinished last line is not used", "one\r\ntwo", Outcome::Read, {"one"}},
        {"an empty line ends the text", "one\r\n\r\nthree\r\n", Outcome::Read, {"one"}},
        {"zero bytes add nothing", std::string("o\0ne\r\n", 6), Outcome::Read, {"one"}},
        {"an empty text", "", Outcome::Read, {}},
        {"255 bytes fit a line", std::string(255, 'a') + "\r\n", Outcome::Read, {std::string(255, 'a')}},
        {"256 bytes do not", "one\r\n" + std::string(256, 'a') + "\r\n", Outcome::LineTooLong, {}},
        {"a lone CR at the very end", "one\r\ntwo\r", Outcome::LoneCarriageReturn, {}},
    };
    for (const auto& c : cases) {
        const GameTextLines text = GameTextLines::split(c.bytes);
        EXPECT_EQ(text.outcome, c.outcome) << c.name;
        EXPECT_EQ(text.lines, c.lines) << c.name;
    }
}

class FlashGamesTest : public lumtest::GamesTest {
protected:
    void SetUp() override
    {
        GamesTest::SetUp();
        // Each line is one item of four sets. In the Tachistoscope game any of the four can be the
        // one that flashes.
        writeGameText(3, "# Game Text 1",
            lumtest::quotedLine({"cat", "dog", "cow", "pig"}) + lumtest::quotedLine({"red", "green", "blue", "grey"})
                + lumtest::quotedLine({"one", "two", "three", "four"}));
        // A card has six sets: the text to flash, the question and four answers, of which the
        // first, Austin or Columbus, is the right one. The Ohio card has an empty question on
        // purpose, for the test of a card without one.
        writeGameText(4, "# 01 - US State Capitals 1",
            lumtest::quotedLine({"Texas", "What is its capital?", "Austin", "Dallas", "Houston", "El Paso"})
                + lumtest::quotedLine({"Ohio", "", "Columbus", "Dayton", "Toledo", "Akron"}));
    }

    /// A readied game with its record saved first: level 1 with these options.
    template<typename Game>
    Game& ready(std::int32_t questionType, std::int32_t flashTime = 250, std::uint8_t repeat = 0)
    {
        // The game's number picks both its texts and its record file, so the same helper serves
        // both games.
        const std::int32_t game = Game::kGame;
        // Starts from a new record, which also puts the scores and the place in the text back to
        // their start, and changes only the options the tests care about. It has to be saved
        // before the game is made, because the game takes its options from the stored record.
        GameVals vals = GameRecordFile::newRecord(game, textsOf(game));
        vals.options.questionType = questionType;
        vals.options.flashTime = flashTime;
        vals.options.repeatWrongAnswers = repeat;
        vals.options.bEnableSound = 1;
        // A fatal ASSERT is only allowed in a function that returns void, so a failed save is
        // reported but the helper goes on.
        EXPECT_EQ(GameRecordFile(game).saveDB(vals), 0);
        return readyAgain<Game>();
    }
    /// A readied game with the record as stored.
    template<typename Game> Game& readyAgain()
    {
        // Both games are handed the same fake views, clock and random numbers. What the views
        // recorded for an earlier game is still there when the next one starts.
        auto made = std::make_unique<Game>(services(), mFlash);
        Game& g = *made;
        // Moving the pointer does not move the game, so g stays valid. The game held before is
        // destroyed here, and any reference a test still has from an earlier ready or readyAgain
        // must not be used again.
        mGame = std::move(made);
        EXPECT_TRUE(g.initialize());
        return g;
    }
    GameMachineServices services() { return {mView, mSounds, mData.seams().clock(), mRandom}; }
    // Moves the fake clock and then ticks once, so at most one step of the game is taken however
    // long the wait. The factor is widened to 64 bits before it is multiplied into microseconds.
    void tickAfter(int milliseconds)
    {
        mData.seams().clock().advanceMicroseconds(std::int64_t {milliseconds} * 1000);
        mGame->tick();
    }
    /// Space, the flash, and the question once the flash time is over; the random order of
    /// the turn comes from the numbers given.
    void turn(std::initializer_list<std::uint32_t> order = {0, 1, 2})
    {
        // The numbers must be waiting before the turn draws its order. A number already taken is
        // passed over, and the place left at the end goes to the one not drawn: 2, 2, 0, 1 gives
        // 2, 0, 1, 3. The default 0, 1, 2 gives the text order.
        for (std::uint32_t n : order)
            mRandom.push(n);
        mGame->keyDown(GameKey::Space);
        tickAfter(50); // start: on to the flash
        tickAfter(50); // the flash
        // A failed ASSERT leaves only this helper, not the test that called it, so the test runs
        // on and may report more failures after this one.
        ASSERT_TRUE(mFlash.flash);
        // The wait is the game's own flash time, so the helper works for any value a test sets.
        tickAfter(mGame->options().flashTime);
        ASSERT_FALSE(mFlash.flash);
    }
    FlashGame& flashGame() { return static_cast<FlashGame&>(*mGame); }
    // Gives an empty string when nothing was shown, so that a comparison with a message fails
    // normally instead of reading the end of an empty list.
    std::string lastAlert() const
    {
        const auto& shown = mData.seams().alerts().shown();
        return shown.empty() ? std::string() : shown.back().text;
    }

    RecordingGameView mView;
    RecordingFlashView mFlash;
    CountingSounds mSounds;
    ScriptedRandom mRandom;
    // Declared last, so it is destroyed first, while the views, sounds and random numbers it was
    // given still exist.
    std::unique_ptr<GameMachine> mGame;
};

TEST_F(FlashGamesTest, QuotedSetsLoadAndTextsThatCannotBePlayedAreRefused)
{
    // Longer than the 63 bytes a field keeps, so the set is expected back cut and not refused.
    const std::string hundred(100, 'x');
    // The number of sets decides what a line must hold: four sets need eight quotes, six need
    // twelve. With seven or eleven the last set is never closed, and the text is refused. A
    // surplus set, such as the "e" of the case with text between the quotes, is ignored.
    const struct {
        const char* name;
        std::string bytes;
        int sets;
        std::optional<std::vector<std::string>> firstItem; // nothing: refused
    } cases[] = {
        {"eight quotes", lumtest::quotedLine({"a b", "c", "d", "e"}), 4, {{"a b", "c", "d", "e"}}},
        {"twelve quotes", lumtest::quotedLine({"Texas", "", "Austin", "Dallas", "Houston", "El Paso"}), 6,
            {{"Texas", "", "Austin", "Dallas", "Houston", "El Paso"}}},
        {"seven quotes", "\"a\" \"b\" \"c\" \"d\r\n", 4, std::nullopt},
        {"eleven quotes", "\"a\" \"b\" \"c\" \"d\" \"e\" \"f\r\n", 6, std::nullopt},
        {"text outside quotes ignored", "set: \"a\" and \"b\", \"c\"-\"d\" rest \"e\"\r\n", 4, {{"a", "b", "c", "d"}}},
        {"a 100-byte set cut to its slot", lumtest::quotedLine({hundred.c_str(), "b", "c", "d"}), 4,
            {{std::string(63, 'x'), "b", "c", "d"}}},
        {"an empty text", "", 4, std::nullopt},
        {"a text whose first line is empty", "\r\n" + lumtest::quotedLine({"a", "b", "c", "d"}), 4, std::nullopt},
        {"a line too long", std::string(300, '"') + "\r\n", 4, std::nullopt},
    };
    for (const auto& c : cases) {
        const std::optional<std::vector<GameWordRec>> items = FlashGameText::parseText(c.bytes, c.sets);
        // Stops the test on a mismatch, because the code below reads both optionals.
        ASSERT_EQ(items.has_value(), c.firstItem.has_value()) << c.name;
        if (!items)
            continue;
        ASSERT_EQ(items->size(), 1u) << c.name;
        // Text fields count from 1 and the vector from 0, hence the subtraction.
        for (int set = 1; set <= c.sets; ++set)
            EXPECT_EQ((*items)[0].textField(set).bytes(), (*c.firstItem)[static_cast<std::size_t>(set - 1)]) << c.name;
    }
}

TEST_F(FlashGamesTest, ALongLineAndALoneFinalCarriageReturnAreTold)
{
    // This line has no quoted sets either, but it is the length that the player is told about.
    EXPECT_FALSE(FlashGameText::parseText(std::string(256, 'a') + "\r\n", 4));
    EXPECT_EQ(lastAlert(), LumAlert::errorText(ErrorKeys::kGameLineLengthErr));
    // Shows that the message was really found, since a lookup that returned its own key would pass
    // the line before.
    EXPECT_NE(lastAlert(), ErrorKeys::kGameLineLengthErr);
    // The line before the lone CR is a complete, playable card, yet the whole text is refused.
    EXPECT_FALSE(FlashGameText::parseText(lumtest::quotedLine({"a", "b", "c", "d"}) + "\r", 4));
    EXPECT_EQ(lastAlert(), "Read Error in game word file. (-39)");
}

TEST_F(FlashGamesTest, ATextWithNoCardFailsWithTheGamesLoadingMessage)
{
    writeGameText(4, "# 01 - US State Capitals 1", "\r\n");
    // Made directly and not through ready(), which expects the game to initialize. An empty line
    // ends the text at once, so no card is left.
    FlashCardGame game(services(), mFlash);
    EXPECT_FALSE(game.initialize());
    EXPECT_EQ(lastAlert(), LumAlert::errorText(ErrorKeys::kFlashCardLoadingErr));
}

TEST(FlashPlacement, CentresOrTakesARandomPlaceKeptInsideTheView)
{
    ScriptedRandom random;
    // With 1 as the placement the text is centred: (400 - 100) / 2 is 150 and (300 - 20) / 2 is
    // 140. No random number is queued, as none is needed.
    EXPECT_EQ(FlashPlacement::place(400, 300, 100, 20, 1, random), (FlashPoint {150, 140}));
    // A fraction in the size of the view does not show in the point.
    EXPECT_EQ(FlashPlacement::place(400.9f, 300.9f, 100, 20, 1, random), (FlashPoint {150, 140}));

    // The height runs from the bottom up. At the right edge 390 + 100 passes 400, so x becomes 400
    // - 100 - 5 = 295. 301 mod 300 is 1, which is raised to 2, and 299 + 20 passes 300, which
    // gives 280. The same right edge rule puts a text of 500 at 400 - 500 - 5 = -105, as it has no
    // lower limit.
    const struct {
        const char* name;
        std::uint32_t r1, r2;
        float textWidth;
        FlashPoint at;
    } cases[] = {
        {"inside", 1210, 907, 100, {10, 7}}, // 1210 mod 400, 907 mod 300
        {"kept off the right edge", 390, 100, 100, {295, 100}},
        {"raised to 2 above the bottom", 20, 301, 100, {20, 2}},
        {"kept below the top", 20, 299, 100, {20, 280}},
        {"a text wider than the view starts left of it", 20, 100, 500, {-105, 100}},
    };
    for (const auto& c : cases) {
        // The first number drawn sets the distance from the left, the second the height, so they
        // are queued in that order.
        random.push(c.r1);
        random.push(c.r2);
        EXPECT_EQ(FlashPlacement::place(400, 300, c.textWidth, 20, 2, random), c.at) << c.name;
    }
}

TEST(FlashPlacement, AViewWithNoWidthOrHeightCentresTheText)
{
    ScriptedRandom random;
    // These two are queued only to show at the end that they are still there.
    random.push(7);
    random.push(9);
    // A random place is the remainder by the view's size, which a size of zero does not allow.
    // Both directions are then centred: (0 - 100) / 2 is -50.
    EXPECT_EQ(FlashPlacement::place(0, 300, 100, 20, 2, random), (FlashPoint {-50, 140}));
    // The height is cut to a whole number first, so 0.5 counts as 0 and gives (0 - 20) / 2 = -10.
    EXPECT_EQ(FlashPlacement::place(400, 0.5f, 100, 20, 2, random), (FlashPoint {150, -10}));
    EXPECT_EQ(random.next(), 7u) << "no number was drawn";
}

TEST_F(FlashGamesTest, ATachistoscopeTurnFlashesOneSetAndAsksWithTheSetsInTextOrder)
{
    auto& game = ready<TachistoscopeGame>(1, 250);
    EXPECT_EQ(mView.title, "Tachistoscope Flash & Recall Game - Text: # Game Text 1");
    // Only the first number of the order matters for the flash: 2, counted from 0, is "cow".
    turn({2, 2, 0, 1}); // the order 2, 0, 1, 3: the third set flashes
    EXPECT_EQ(mFlash.flashes, std::vector<std::string> {"cow"});
    // 60000 milliseconds divided by the flash time of 250 give the 240 words per minute.
    EXPECT_EQ(mFlash.description,
        "The last flash occurred at 240 Words per Minute\nPick the text that just flashed on the screen");
    ASSERT_TRUE(mFlash.buttons);
    // The drawn order chose the flash but does not reach the buttons; they keep the order of the
    // line.
    EXPECT_EQ(*mFlash.buttons, (std::array<std::string, 4> {"cat", "dog", "cow", "pig"}));
    EXPECT_EQ(game.state(), GameMachine::kStateShow) << "the turn waits for the answer";

    // The answer ends the turn at once, without a further tick.
    game.questionAnswered("cow");
    EXPECT_EQ(game.state(), GameMachine::kStateIdle);
    EXPECT_EQ(mView.scores.right, 1);
    EXPECT_EQ(mSounds.correct, 1);
    EXPECT_TRUE(game.buttons().done) << "the main buttons are enabled again";
}

TEST_F(FlashGamesTest, ATurnStoppedWithTheSpaceBarTakesItsAnswerControlsWithIt)
{
    auto& game = ready<TachistoscopeGame>(1);
    turn();
    ASSERT_TRUE(mFlash.buttons);
    // A second Space during a turn stops it. By then the question is up, so the buttons and the
    // description have to go too, or the player could still answer a turn that no longer runs.
    game.keyDown(GameKey::Space);
    tickAfter(50);
    EXPECT_EQ(game.state(), GameMachine::kStateIdle);
    EXPECT_FALSE(mFlash.buttons);
    EXPECT_EQ(mFlash.description, "");
    // The sum is zero only if neither score has moved.
    EXPECT_EQ(mView.scores.right + mView.scores.wrong, 0) << "a stopped turn is not counted";
}

TEST_F(FlashGamesTest, TheQuestionTellsTheSpeedOfTheFlashAndThePromptOfTheQuestionType)
{
    GameOptionsRec options {};
    options.flashTime = 250;
    options.questionType = 2;
    // The text depends on the options alone, so it can be asked for without a game. Question type
    // 2 asks for typing where type 1 asks for a pick.
    EXPECT_EQ(TachistoscopeGame::questionFor(options),
        "The last flash occurred at 240 Words per Minute\nEnter the text that just flashed on the screen, then press "
        "OK");
    EXPECT_EQ(FlashGame::wordsPerMinute(1000), 60);
    // A time of 0 gives the same figure as 1 millisecond: 60000 / 1.
    EXPECT_EQ(FlashGame::wordsPerMinute(0), 60000) << "a flash of no time does not divide by zero";
}

TEST_F(FlashGamesTest, EachGameJudgesCaseItsOwnWay)
{
    // The Tachistoscope game counts every byte; the Flash Card game ignores case. An answer
    // that Mac Roman cannot hold is wrong in both.
    const struct {
        const char* answer;
        bool rightInGame3;
        bool rightInGame4;
    } cases[] = {
        {"cat", true, true},
        {"Cat", false, true},
        {"CAT", false, true},
        {"cat ", false, true},
        {"", false, false},
        {"c\xE7\x8C\xAB", false, false},
    };
    // Each answer is given to a new game of both kinds. Their scores start from zero, so exactly
    // one of right and wrong becomes 1.
    for (const auto& c : cases) {
        writeGameText(3, "# Game Text 1", lumtest::quotedLine({"cat", "dog", "cow", "pig"}));
        auto& three = ready<TachistoscopeGame>(2);
        // The order starts with 0, so the first set, "cat", is the one that flashes and the one
        // expected.
        turn({0, 1, 2});
        ASSERT_EQ(three.expectedAnswer(), platform::MacRomanText("cat"));
        EXPECT_TRUE(mFlash.typing);
        EXPECT_TRUE(three.dataEntry());
        three.questionAnswered(c.answer);
        EXPECT_EQ(mView.scores.right, c.rightInGame3 ? 1 : 0) << c.answer;
        EXPECT_EQ(mView.scores.wrong, c.rightInGame3 ? 0 : 1) << c.answer;

        writeGameText(
            4, "# 01 - US State Capitals 1", lumtest::quotedLine({"Pet", "A pet?", "cat", "dog", "cow", "pig"}));
        // The Tachistoscope game is destroyed here, so the reference three is not used beyond this
        // point.
        auto& four = ready<FlashCardGame>(2);
        // The order does not matter for a card that is typed: the expected answer is its third
        // set, wherever the shuffle would put it.
        turn();
        four.questionAnswered(c.answer);
        EXPECT_EQ(mView.scores.right, c.rightInGame4 ? 1 : 0) << c.answer;
        EXPECT_EQ(mView.scores.wrong, c.rightInGame4 ? 0 : 1) << c.answer;
    }
}

TEST_F(FlashGamesTest, AFlashCardTakesATypedAnswerAsAPersonSpellsIt)
{
    // Accents, "St." for "Saint" and extra blanks do not count, either way round; other
    // letters still do.
    const struct {
        const char* card; // UTF-8
        const char* typed;
        bool right;
    } cases[] = {
        {"Saint Paul", "Saint Paul", true},
        {"Saint Paul", "St. Paul", true},
        {"Saint Paul", "st paul", true},
        {"Saint Paul", "  saint   paul ", true},
        {"St. Paul", "Saint Paul", true},
        {"Saint Paul", "Paul", false},
        {"Saint Paul", "Stpaul", false},
        {"Saint Paul", "Minneapolis", false},
        {"Brasilia", "Bras\u00EDlia", true},
        {"Bras\u00EDlia", "Brasilia", true},
        {"Bras\u00EDlia", "BRAS\u00CDLIA", true},
        {"Bogot\u00E1", "Bogota", true},
        {"Bogota", "Bogot\u00E1", true},
        {"Bogota", "Bogot\u00E0", true},
        {"Bogota", "Bogote", false},
        {"Asunci\u00F3n", "asuncion", true},
        {"Reykjav\u00EDk", "Reykjavik", true},
        {"Yaound\u00E9", "Yaounde", true},
    };
    for (const auto& c : cases) {
        // Adds the pair to every failure in this pass, including those raised inside turn().
        SCOPED_TRACE(std::string(c.card) + " / " + c.typed);
        // Game texts are stored as Mac Roman, while the case is written in UTF-8. The typed answer
        // stays UTF-8, as that is what questionAnswered takes.
        const auto answer = platform::utf8ToMacRoman(c.card);
        ASSERT_TRUE(answer);
        writeGameText(4, "# 01 - US State Capitals 1",
            lumtest::quotedLine({"Card", "Its capital?", answer->c_str(), "Dallas", "Houston", "El Paso"}));
        auto& four = ready<FlashCardGame>(2);
        turn();
        EXPECT_TRUE(four.dataEntry());
        four.questionAnswered(c.typed);
        EXPECT_EQ(mView.scores.right, c.right ? 1 : 0);
        EXPECT_EQ(mView.scores.wrong, c.right ? 0 : 1);
    }
}

TEST_F(FlashGamesTest, AFlashCardFlashesSetOneAsksSetTwoAloneAndShufflesTheAnswers)
{
    auto& game = ready<FlashCardGame>(1);
    turn({3, 3, 1, 0}); // the order 3, 1, 0, 2
    EXPECT_EQ(mFlash.flashes, std::vector<std::string> {"Texas"});
    EXPECT_EQ(mFlash.description, "What is its capital?");
    ASSERT_TRUE(mFlash.buttons);
    // The order applies to the four answers alone: 3, 1, 0, 2 of Austin, Dallas, Houston, El Paso
    // gives El Paso, Dallas, Austin, Houston. The card and its question are never among the
    // buttons.
    EXPECT_EQ(*mFlash.buttons, (std::array<std::string, 4> {"El Paso", "Dallas", "Austin", "Houston"}));
    // Right although it is the third button and in lower case: the answer is judged by its text,
    // not by its place.
    game.questionAnswered("austin");
    EXPECT_EQ(mView.scores.right, 1);

    turn(); // the next card has no question
    EXPECT_EQ(mFlash.flashes.back(), "Ohio");
    // The question of the card before must not stay on the screen when the new card has none.
    EXPECT_EQ(mFlash.description, "");
    EXPECT_EQ(mView.title, "Flash Card Game - Text: # 01 - US State Capitals 1");
}

TEST_F(FlashGamesTest, AWrongCardComesAgainInTheSameOrderOnlyWhenRepeatIsOn)
{
    for (std::uint8_t repeat : {1, 0}) {
        auto& game = ready<FlashCardGame>(1, 250, repeat);
        turn({3, 1, 0});
        // A copy, because the next turn replaces the buttons it is compared with.
        const std::array<std::string, 4> order = *mFlash.buttons;
        const std::int32_t index = game.gameVals().currentTextIdx;
        game.questionAnswered("Dallas");
        EXPECT_EQ(game.repeat(), repeat == 1);
        if (repeat == 1) {
            // Readying the same game again drops the pending repeat but comes back to the same
            // card, so the wrong answer is given once more to bring the repeat back.
            ASSERT_TRUE(game.initialize());
            EXPECT_FALSE(game.repeat()) << "a new readying starts without a repeat";
            turn({3, 1, 0});
            game.questionAnswered("Dallas");
            ASSERT_TRUE(game.repeat());
            // Leaves only the flash of the repeated turn in the list.
            mFlash.flashes.clear();
        }

        // A new order from these numbers would put Austin first. The repeated card must keep El
        // Paso first, so the two cannot be confused.
        turn({0, 1, 2}); // numbers a new order would take
        if (repeat == 1) {
            EXPECT_EQ(mFlash.flashes.back(), "Texas");
            EXPECT_EQ(*mFlash.buttons, order);
            EXPECT_EQ(game.gameVals().currentTextIdx, index) << "the repeat does not move on";
            game.questionAnswered("Austin");
            EXPECT_FALSE(game.repeat());
            turn();
            EXPECT_EQ(mFlash.flashes.back(), "Ohio") << "a right answer moves on";
        } else {
            // Without repeat a wrong answer moves on just as a right one does.
            EXPECT_EQ(mFlash.flashes.back(), "Ohio");
            EXPECT_NE(game.gameVals().currentTextIdx, index);
        }
        mFlash.flashes.clear();
    }
}

TEST_F(FlashGamesTest, TheLastLineIsFollowedByTheFirstAndDoneSavesThePlace)
{
    auto& game = ready<TachistoscopeGame>(1);
    std::vector<std::string> firstButtons;
    // Four turns over three lines, so the fourth has to start again at the first line.
    for (int i = 0; i < 4; ++i) {
        turn();
        firstButtons.push_back((*mFlash.buttons)[0]);
        // A wrong answer, but repeat is off, so each turn still moves to the next line. It also
        // keeps the level from being won.
        game.questionAnswered("no");
    }
    EXPECT_EQ(firstButtons, (std::vector<std::string> {"cat", "red", "one", "cat"}));
    // Done writes the record, with the place in the text, before the game is replaced below.
    ASSERT_EQ(game.doneButton(), 0);

    // Must not be ready(), which would save a new record over the stored place.
    auto& again = readyAgain<TachistoscopeGame>();
    EXPECT_EQ(again.gameVals().currentTextIdx, 0);
    turn();
    EXPECT_EQ((*mFlash.buttons)[0], "red") << "the next run goes on after the line used last";
}

TEST_F(FlashGamesTest, TenRightAnswersWinTheLevelAndNineWithAWrongOneDoNot)
{
    auto& game = ready<TachistoscopeGame>(1);
    turn();
    // The one wrong answer comes first, so the ten right ones that follow are unbroken and still
    // do not win.
    game.questionAnswered("no");
    for (int i = 0; i < 10; ++i) {
        turn({0, 1, 2});
        // The expected answer is Mac Roman and questionAnswered takes UTF-8, so it is converted on
        // the way. Taking it from the game keeps the answer right on whichever line the turn
        // stands.
        game.questionAnswered(platform::macRomanToUtf8(game.expectedAnswer()));
    }
    EXPECT_EQ(game.options().gamelevel, 1) << "ten right with one wrong do not win";
    // The eleventh right answer against the one wrong wins the level.
    turn({0, 1, 2});
    game.questionAnswered(platform::macRomanToUtf8(game.expectedAnswer()));
    EXPECT_EQ(game.options().gamelevel, 2);
    EXPECT_TRUE(game.completed());
    // The options are kept per level, so the view has to be given those of level 2 or it would go
    // on showing the old ones.
    EXPECT_EQ(mView.options->gamelevel, 2) << "the view takes the new level's options";
    EXPECT_EQ(game.state(), GameMachine::kStateIdle);
}

TEST_F(FlashGamesTest, AReloadThatFailsKeepsTheTextItHadAndSaysSo)
{
    auto& game = ready<TachistoscopeGame>(1);
    ASSERT_EQ(game.wordList().size(), 3u);
    // The line has three sets where this game needs four, so the text gives no playable item.
    writeGameText(3, "# Game Text 1", "\"only\" \"three\" \"sets\"\r\n");
    // Accepting the options reads the text again even though nothing in them has changed.
    game.optionsAccepted(game.options());
    // The new list replaces the old one only after it has loaded, so all three lines are still
    // there.
    EXPECT_EQ(game.wordList().size(), 3u);
    EXPECT_EQ(lastAlert(), formatWithStrings(LumAlert::errorText(ErrorKeys::kGameTextReloadErr), {"# Game Text 1"}));
    turn();
    EXPECT_EQ((*mFlash.buttons)[0], "cat") << "the game goes on with the old text";

    writeGameText(3, "# Game Text 1", lumtest::quotedLine({"a", "b", "c", "d"}));
    // The alert of the failed reload would otherwise still be in the list that is checked to be
    // empty below.
    mData.seams().alerts().clear();
    game.optionsAccepted(game.options());
    EXPECT_EQ(game.wordList().size(), 1u) << "a reload that works takes the new text";
    EXPECT_TRUE(mData.seams().alerts().shown().empty());
}

} // namespace
