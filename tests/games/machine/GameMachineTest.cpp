// The game machine on a fake clock, with scripted random numbers, a recording view and
// counted sounds, playing the small test game: Start and Stop, the answers and their keys,
// the stopwatches, winning and the level climb, the smileys, and the course hooks.
#include "games/machine/GameMachine.h"

#include "core/MacRomanFields.h"
#include "core/messages/DisplayKeys.h"
#include "core/messages/ErrorKeys.h"
#include "core/messages/NotificationNames.h"
#include "games/GameTestSupport.h"
#include "games/records/GameOptions.h"
#include "games/records/GameRecordFile.h"
#include "platform/events/AlertPresenter.h"
#include "platform/events/NotificationCenter.h"
#include "platform/text/StringTables.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

using lumtest::CountingSounds;
using lumtest::RecordingGameView;
using lumtest::ScriptedRandom;
using lumtest::TestGame;

namespace {

std::string displayText(const char* key)
{
    return platform::StringTables::instance().text(DisplayKeys::kTable, key);
}

// The fixture owns the recording collaborators and the one machine under test, while the clock and
// the alert recorder come from mData.seams(). No real timer runs: a test moves the clock and calls
// tick() itself, so every state change happens at a point the test chooses.
class GameMachineTest : public lumtest::GamesTest {
protected:
    void SetUp() override
    {
        GamesTest::SetUp();
        // Three items of four words, which all read "w0 w1 w2 w3". The list size of 3 and the wrap
        // after the third item follow from this, and items can be told apart only by their index.
        writeGameText(1, "# Game Text 1", lumtest::gameTextOf(3, 4));
    }

    /// A machine for the game, readied; its record first saved as given when there is one.
    TestGame& ready(std::int32_t game = 1, const GameVals* record = nullptr)
    {
        // The record has to be in the file before initialize() runs, because that is when the
        // machine takes it up. With null nothing is written, and the machine plays whatever the
        // user's folder already holds.
        if (record) {
            EXPECT_EQ(GameRecordFile(game).saveDB(*record), 0);
        }
        // The new machine is built before the assignment destroys the previous one, so two of them
        // exist briefly on the same view. A reference returned by an earlier ready() is dead after
        // this line, which matters to tests that call it in a loop.
        mGame = std::make_unique<TestGame>(game, GameMachineServices {mView, mSounds, mData.seams().clock(), mRandom});
        EXPECT_TRUE(mGame->initialize());
        return *mGame;
    }
    /// A record of game 1 at a level, with counts.
    static GameVals recordAt(std::int16_t level, std::int16_t right = 0, std::int16_t wrong = 0)
    {
        GameVals vals = GameRecordFile::newRecord(1, textsOf(1));
        // The level's presets go over the new record's options, so a test that wants its own flash
        // or delay time must set it on the returned record afterwards.
        GameOptions::getValuesForGame(1, level, vals.options, textsOf(1));
        vals.numCorrect = right;
        vals.numIncorrect = wrong;
        return vals;
    }
    /// One tick after the given milliseconds.
    void tickAfter(int milliseconds)
    {
        // The clock moves first, so the tick already sees the elapsed time. The milliseconds are
        // widened to 64 bits before the multiplication, so the product cannot overflow an int.
        mData.seams().clock().advanceMicroseconds(std::int64_t {milliseconds} * 1000);
        mGame->tick();
    }
    /// Space, and ticks until an item shows.
    void startAndShow()
    {
        mGame->keyDown(GameKey::Space);
        // Two ticks are enough from a stopped game: the first handles the start and moves on, the
        // second shows the item. The loop ends as soon as the item is there, so none of its flash
        // time is used up by a further tick.
        for (int i = 0; i < 3 && !mGame->shownItem; ++i)
            tickAfter(50);
        // A failing ASSERT leaves only this helper, not the test that called it; the calling test
        // runs on with the failure recorded.
        ASSERT_TRUE(mGame->shownItem);
    }
    /// Answers the shown item rightly (or wrongly) and judges it on the next tick.
    void answer(bool right)
    {
        // The right answer may be either arrow, depending on the random numbers. Expecting left
        // with right set to true, the two flags differ and Left is pressed; with right set to
        // false they agree and Right is pressed, which is wrong.
        const bool expectRight = mGame->expectedAnswer() == GameMachine::kAnswerRight;
        mGame->keyDown(expectRight == right ? GameKey::Right : GameKey::Left);
        // The key only stores the answer; counts, sounds, and a possible win come with this tick.
        tickAfter(50);
    }
    std::vector<std::string> alertTexts() const
    {
        std::vector<std::string> texts;
        for (const auto& a : mData.seams().alerts().shown())
            texts.push_back(a.text);
        return texts;
    }
    std::string storedRecord(std::int32_t game = 1) const
    {
        // The raw bytes of the file, so that two readings can be compared for any change at all,
        // even one in a field that no test looks at.
        return lumtest::readAll(userFolder("Ada") + GameRecordFile::fileName(game));
    }

    RecordingGameView mView;
    CountingSounds mSounds;
    ScriptedRandom mRandom;
    // Declared last and therefore destroyed first, while the view, the sounds and the random
    // numbers handed to it still exist.
    std::unique_ptr<TestGame> mGame;
};

TEST_F(GameMachineTest, ReadyingShowsTheRecordAndWaitsStoppedWithEveryButtonEnabled)
{
    TestGame& game = ready();
    EXPECT_EQ(game.state(), GameMachine::kStateIdle);
    EXPECT_EQ(mView.title, "Eye-Span Game - Text: # Game Text 1");
    EXPECT_EQ(mView.scores, (GameScores {"1", 0, 0, 0}));
    // A default GameButtons is the look of a stopped game with all buttons enabled; the other
    // tests compare with it in the same sense.
    EXPECT_EQ(mView.buttons, GameButtons {});
    ASSERT_TRUE(mView.options);
    EXPECT_EQ(*mView.options, game.options());
    EXPECT_EQ(game.wordList().size(), 3u);
    EXPECT_EQ(game.readyings, 1);
    EXPECT_TRUE(mData.seams().alerts().shown().empty());
}

TEST_F(GameMachineTest, ATextThatDoesNotLoadTellsTheGamesLoadingErrorAndTheGameIsNotReadied)
{
    struct Case {
        std::int32_t game;
        const char* key;
    };
    for (const Case& c : {Case {2, ErrorKeys::kEyeSpanCompLoadingErr}, Case {3, ErrorKeys::kTachistoscopeLoadingErr},
             Case {4, ErrorKeys::kFlashCardLoadingErr}, Case {5, ErrorKeys::kSearchScanLoadingErr}}) {
        // Cleared for each case, so that the last alert looked at below belongs to this game and
        // not to the one before.
        mData.seams().alerts().clear();
        TestGame game(c.game, GameMachineServices {mView, mSounds, mData.seams().clock(), mRandom});
        EXPECT_FALSE(game.initialize()) << c.game; // the game has no texts
        EXPECT_EQ(game.readyings, 0);
        ASSERT_FALSE(mData.seams().alerts().shown().empty());
        const auto& alert = mData.seams().alerts().shown().back();
        EXPECT_EQ(alert.text, LumAlert::errorText(c.key));
        EXPECT_EQ(alert.style, platform::AlertStyle::Informational);
        // Catches a lookup that hands back the key itself, which the comparison with errorText()
        // above would let pass.
        EXPECT_NE(alert.text, c.key) << "the key has a text of its own";
    }
}

TEST_F(GameMachineTest, SpaceStartsAStoppedGameAndStopsARunningOneInAnyState)
{
    TestGame& game = ready();
    game.keyDown(GameKey::Space);
    EXPECT_EQ(game.state(), GameMachine::kStateStart);
    EXPECT_EQ(mView.buttons, (GameButtons {false, false, false, false, false}));
    for (std::int32_t state : {GameMachine::kStateStart, GameMachine::kStateWait, GameMachine::kStateShow}) {
        // The state is forced here rather than reached by ticks, so Space is tried in each running
        // state without depending on timers or on an item being shown.
        game.setState(state);
        game.keyDown(GameKey::Space);
        EXPECT_EQ(game.state(), GameMachine::kStateIdle) << state;
        EXPECT_EQ(mView.buttons, GameButtons {}) << state;
        // Starts the game again, so that the next pass begins with a running one.
        game.keyDown(GameKey::Space);
    }
}

TEST_F(GameMachineTest, AnArrowGivesAnAnswerOnlyWhileAnItemShows)
{
    TestGame& game = ready();
    for (std::int32_t state : {GameMachine::kStateIdle, GameMachine::kStateStart, GameMachine::kStateWait}) {
        game.setState(state);
        game.keyDown(GameKey::Right);
        EXPECT_EQ(game.userAnswer(), GameMachine::kNoAnswerYet) << state;
        game.keyDown(GameKey::Left);
        EXPECT_EQ(game.userAnswer(), GameMachine::kNoAnswerYet) << state;
    }
    game.setState(GameMachine::kStateShow);
    game.keyDown(GameKey::Right);
    EXPECT_EQ(game.userAnswer(), GameMachine::kAnswerRight);
    // A second arrow before the judging tick replaces the first answer, so the last key pressed is
    // the one that counts.
    game.keyDown(GameKey::Left);
    EXPECT_EQ(game.userAnswer(), GameMachine::kAnswerLeft);
    EXPECT_FALSE(game.keyDown(GameKey::Other)); // left to the panel
}

TEST_F(GameMachineTest, AnArrowBeforeTheItemShowsIsNotTakenAsItsAnswer)
{
    TestGame& game = ready();
    mRandom.push(1); // the item expects the right arrow
    game.keyDown(GameKey::Space);
    game.keyDown(GameKey::Right); // state 1: no answer
    tickAfter(50); // 1 -> 3
    tickAfter(50); // the item shows
    ASSERT_TRUE(game.shownItem);
    tickAfter(50);
    // The early Right is the very answer the item expects, so had it been kept, the tick after the
    // item showed would have counted it as right. Adding both counts also rules out its being
    // judged as wrong.
    EXPECT_EQ(game.gameVals().numCorrect + game.gameVals().numIncorrect, 0);
}

// A move only notes the new state, and the work of entering it waits for the next tick, whether a
// key or a tick made the move. The five ticks here therefore record three entries: Start, Show and
// Wait, with nothing for the idle state the machine began in.
TEST_F(GameMachineTest, AStateMovedToDuringATickOrBetweenTicksIsEnteredOnTheNextTick)
{
    TestGame& game = ready();
    tickAfter(50); // idle, entered before (the machine starts there)
    game.keyDown(GameKey::Space); // 0 -> 1 between ticks
    tickAfter(50); // 1 entered, moves to 3
    tickAfter(50); // 3 entered: the item shows
    answer(true); // judged, moves to 2
    tickAfter(50); // 2 entered
    EXPECT_EQ(game.entered,
        (std::vector<std::int32_t> {GameMachine::kStateStart, GameMachine::kStateShow, GameMachine::kStateWait}));
}

TEST_F(GameMachineTest, AnItemEndsOnTheFirstTickAtOrAfterItsFlashTimeHoweverTheTicksCome)
{
    GameVals record = recordAt(1);
    record.options.flashTime = 120;
    TestGame& game = ready(1, &record);
    startAndShow();
    // Late and early ticks alike: the clock decides, not the count of ticks.
    tickAfter(70);
    // 70 and 49 make 119 ms since the item appeared, one short of the 120 in the record; the tick
    // after the next millisecond ends it.
    tickAfter(49);
    EXPECT_TRUE(game.shownItem) << "119 ms";
    tickAfter(1);
    EXPECT_FALSE(game.shownItem) << "120 ms";
    EXPECT_EQ(game.gameVals().numIncorrect, 1);
    // An item that runs out without an answer is counted twice over: among the wrong answers, with
    // their sound, and in this separate count.
    EXPECT_EQ(game.noAnswerCount(), 1);
    EXPECT_EQ(mSounds.incorrect, 1);
}

TEST_F(GameMachineTest, TheDisplayPercentAndThePauseFollowTheMicrosecondClock)
{
    GameVals record = recordAt(1);
    record.options.flashTime = 400;
    record.options.delayTime = 300;
    TestGame& game = ready(1, &record);
    EXPECT_EQ(game.getDisplayPercent(), 0);
    game.startDisplayTimer();
    mData.seams().clock().advanceMicroseconds(199999);
    // The elapsed time is first cut to whole milliseconds, 199999 µs to 199 ms, and the percentage
    // is cut as well: 199 * 100 / 400 is 49.75, which gives 49.
    EXPECT_EQ(game.getDisplayPercent(), 49); // 199 ms of 400
    EXPECT_FALSE(game.displayTimerExpired());
    mData.seams().clock().advanceMicroseconds(200001);
    // 199999 and 200001 µs make exactly 400 ms, and reaching the flash time is enough to expire.
    // Reporting the expiry also ends the timing, which is why the second call says false and the
    // percentage is back at 0.
    EXPECT_TRUE(game.displayTimerExpired());
    EXPECT_FALSE(game.displayTimerExpired()) << "once";
    EXPECT_EQ(game.getDisplayPercent(), 0);

    // Outside the Wait state this answers true whatever the clock says, so the state has to be set
    // below before the timing of the pause can be tested.
    EXPECT_TRUE(game.waitTimerExpired()) << "outside the pause";
    game.setState(GameMachine::kStateWait);
    game.startWaitTimer();
    // One microsecond short of 300 ms counts as 299 whole milliseconds, so the pause still holds;
    // the next microsecond completes it.
    mData.seams().clock().advanceMicroseconds(299999);
    EXPECT_FALSE(game.waitTimerExpired());
    mData.seams().clock().advanceMicroseconds(1);
    EXPECT_TRUE(game.waitTimerExpired());
}

TEST_F(GameMachineTest, RightAndWrongAnswersCountWithTheirSoundsOnlyWhileTheSoundIsOn)
{
    for (std::uint8_t sound : {std::uint8_t {1}, std::uint8_t {0}}) {
        // Assigned in place, so the counters start at zero for this pass while the object handed
        // to the machines stays the same one.
        mSounds = {};
        GameVals record = recordAt(1);
        record.options.bEnableSound = sound;
        TestGame& game = ready(1, &record);
        startAndShow();
        answer(true);
        EXPECT_EQ(game.gameVals().numCorrect, 1);
        EXPECT_EQ(mView.scores.right, 1);
        // Three ticks are needed because the pause is timed from the tick that enters it: one to
        // enter, one late enough to find it over, and one to enter the showing of the next item. A
        // single long tick would only begin the pause.
        tickAfter(50); // the pause begins
        tickAfter(1000); // and is over
        tickAfter(50); // the next item shows
        ASSERT_TRUE(game.shownItem);
        answer(false);
        EXPECT_EQ(game.gameVals().numIncorrect, 1);
        EXPECT_EQ(mView.scores.wrong, 1);
        // The flag doubles as the expected count: one sound when it is 1, none when it is 0. The
        // answers themselves are counted in both passes.
        EXPECT_EQ(mSounds.correct, sound);
        EXPECT_EQ(mSounds.incorrect, sound);
    }
}

TEST_F(GameMachineTest, TheItemsComeInTextOrderAndWrapAround)
{
    TestGame& game = ready();
    game.keyDown(GameKey::Space);
    std::vector<std::string> shown;
    for (int i = 0; i < 4; ++i) {
        // Steps of a second get past the pause quickly. shownItem is looked at before each tick,
        // so the loop stops on the tick that shows the item and leaves its flash time for the
        // answer.
        while (!game.shownItem)
            tickAfter(1000);
        shown.push_back(*game.shownItem);
        answer(true);
    }
    const std::string line = "w0 w1 w2 w3";
    EXPECT_EQ(shown, (std::vector<std::string>(4, line)));
    // The texts are all alike, so the index is what proves the wrap. It names the item last played
    // and not the next one, hence 0 after the fourth item.
    EXPECT_EQ(game.gameVals().currentTextIdx, 0); // items 0, 1, 2, then 0 again
}

// One win: the level it is played at, the level that follows, and the options expected in the
// record once the win has been handled.
struct Climb {
    std::int16_t level;
    std::int16_t nextLevel;
    std::int32_t flashTime; // what the record then holds
    std::int16_t numWordsToFlash;
    std::int16_t height;
};

class GameMachineWinTest : public GameMachineTest, public ::testing::WithParamInterface<Climb> { };

TEST_P(GameMachineWinTest, AWinCountsAtItsLevelAndClimbsWithThePresetsUpToTheChallengeLevel)
{
    const Climb c = GetParam();
    // Nine right and none wrong is a lead of 9, so the single right answer below brings it to the
    // 10 that wins.
    GameVals record = recordAt(c.level, 9, 0);
    // The Challenge level has no presets to fall back on, so values unlike those of the other
    // levels are put in. They return unchanged as the 700, 3 and 2 of the last case.
    if (c.level == kChallengeLevel) {
        record.options.flashTime = 700; // the player's own values stay
        record.options.numWordsToFlash = 3;
        record.options.height = 2;
    }
    // Wins are kept by level minus one. Starting from 4 shows that the win adds to the old count,
    // and that it does so at the level played, not at the one climbed to.
    record.totalWins[c.level - 1] = 4;
    record.options.bEnableSound = 1;
    TestGame& game = ready(1, &record);
    startAndShow();
    // Read after the game has started, so that only a showing caused by the win can raise it.
    const int shownBefore = mView.optionsShown;
    answer(true);

    EXPECT_TRUE(game.completed());
    EXPECT_EQ(game.state(), GameMachine::kStateIdle);
    // The message names the level the win counted for and the level played next.
    const auto levelName = [](std::int16_t level) {
        return level == kChallengeLevel ? std::string("the Challenge level") : "level " + std::to_string(level);
    };
    EXPECT_EQ(alertTexts(),
        (std::vector<std::string> {"Congratulations, you have won the game! It counts towards your games won at "
            + levelName(c.level) + "; the next game is played at " + levelName(c.nextLevel) + "."}));
    EXPECT_EQ(game.gameVals().totalWins[c.level - 1], 5);
    EXPECT_EQ(game.gameVals().numCorrect, 0);
    EXPECT_EQ(game.gameVals().numIncorrect, 0);
    EXPECT_EQ(game.options().gamelevel, c.nextLevel);
    EXPECT_EQ(game.options().flashTime, c.flashTime);
    EXPECT_EQ(game.options().numWordsToFlash, c.numWordsToFlash);
    EXPECT_EQ(game.options().height, c.height);
    // Climbing replaces the level's presets but leaves the chosen text alone.
    EXPECT_EQ(lumtest::textOf(game.options().textFile), "# Game Text 1");
    EXPECT_EQ(mView.scores.level, c.nextLevel == kChallengeLevel ? "Challenge" : std::to_string(c.nextLevel));
    EXPECT_EQ(mView.litSmileys(), 0);
    EXPECT_GT(mView.optionsShown, shownBefore) << "the view takes the new level's options";
    EXPECT_EQ(mView.options->gamelevel, c.nextLevel);
    EXPECT_EQ(mView.buttons, GameButtons {});
    EXPECT_EQ(mView.backToCourseCalls, 0);
}

// From level 9 to 10 the presets of level 10 come in: 800 ms, 4 words, height 5. From 10 to 11 the
// same three values remain, since the Challenge level takes over what was there, and from 11 there
// is no higher level to go to.
INSTANTIATE_TEST_SUITE_P(Levels, GameMachineWinTest,
    ::testing::Values(
        Climb {1, 2, 978, 2, 1}, Climb {9, 10, 800, 4, 5}, Climb {10, 11, 800, 4, 5}, Climb {11, 11, 700, 3, 2}),
    [](const ::testing::TestParamInfo<Climb>& info) { return "FromLevel" + std::to_string(info.param.level); });

TEST_F(GameMachineTest, NineAheadIsNoWinYet)
{
    // A lead of 8 that grows to 9, one short of a win. Thirteen right answers are not enough by
    // themselves, because the wrong ones are taken off first.
    GameVals record = recordAt(3, 12, 4);
    TestGame& game = ready(1, &record);
    startAndShow();
    answer(true); // 13 right, 4 wrong
    EXPECT_FALSE(game.completed());
    EXPECT_EQ(game.options().gamelevel, 3);
    EXPECT_TRUE(mData.seams().alerts().shown().empty());
}

TEST_F(GameMachineTest, TheSmileysLightOneForEachRightAnswerAheadUpToTen)
{
    struct Case {
        std::int16_t right;
        std::int16_t wrong;
        int lit;
    };
    // The lead is right minus wrong, held between 0 and 10: 12 and 5 light seven, 3 and 5 would be
    // -2 and light none, and 25 and 2 would be 23 and light ten.
    for (const Case& c : {Case {12, 5, 7}, Case {3, 5, 0}, Case {5, 5, 0}, Case {1, 0, 1}, Case {25, 2, 10}}) {
        GameVals record = recordAt(2, c.right, c.wrong);
        ready(1, &record);
        EXPECT_EQ(mView.litSmileys(), c.lit) << c.right << " right, " << c.wrong << " wrong";
        // The count alone would accept gaps; this also requires the lit ones to be the first in
        // the row.
        for (int i = 1; i <= 10; ++i)
            EXPECT_EQ(mView.smileys[static_cast<std::size_t>(i - 1)], i <= c.lit) << i;
    }
}

TEST_F(GameMachineTest, ResetGamesWonAsksAndClearsOnlyTheCurrentLevel)
{
    GameVals record = recordAt(4, 3, 1);
    // The level played is 4, at index 3. Index 2 belongs to level 3 and is filled only to show
    // that the reset leaves it alone.
    record.totalWins[3] = 6;
    record.totalWins[2] = 2;
    TestGame& game = ready(1, &record);

    // The scripted answer is the index of a button: 0 is Yes and 1 is No, the same numbering as
    // defaultButton below.
    mData.seams().alerts().answerNext(1); // No
    game.resetGamesWonButton();
    EXPECT_EQ(mData.seams().alerts().shown().back().text, GameMachine::kResetGamesWonQuestion);
    EXPECT_EQ(mData.seams().alerts().shown().back().defaultButton, 1) << "No is the safe answer";
    EXPECT_EQ(game.gameVals().totalWins[3], 6);

    mData.seams().alerts().answerNext(0); // Yes
    game.resetGamesWonButton();
    EXPECT_EQ(game.gameVals().totalWins[3], 0);
    EXPECT_EQ(game.gameVals().totalWins[2], 2);
    EXPECT_EQ(mView.scores.gamesWon, 0);
    EXPECT_EQ(game.gameVals().numCorrect, 3) << "the game in progress goes on";

    // The counterpart of the reset above: it clears the counts of the running game without asking
    // and leaves the level at 4.
    game.resetCurrentGameButton();
    EXPECT_EQ(game.gameVals().numCorrect, 0);
    EXPECT_EQ(game.gameVals().numIncorrect, 0);
    EXPECT_EQ(mView.scores, (GameScores {"4", 0, 0, 0}));
}

TEST_F(GameMachineTest, AcceptedOptionsStartTheGameOverAndReloadTheText)
{
    GameVals record = recordAt(2, 4, 1);
    TestGame& game = ready(1, &record);
    // Readying has already loaded the text, so the count is taken here and compared by difference.
    // The accepted options name the same text as before, and it is loaded once more all the same.
    const int loads = game.loads;
    GameOptionsRec options = game.options();
    options.gamelevel = kChallengeLevel;
    options.flashTime = 450;
    game.optionsAccepted(options);
    EXPECT_EQ(game.options(), options);
    EXPECT_EQ(*mView.options, options);
    EXPECT_EQ(mView.scores, (GameScores {"Challenge", 0, 0, 0}));
    EXPECT_EQ(game.loads, loads + 1);
}

TEST_F(GameMachineTest, DoneSavesTheRecordWithTheGameInProgress)
{
    TestGame& game = ready();
    startAndShow();
    answer(true);
    game.keyDown(GameKey::Space);
    EXPECT_EQ(game.doneButton(), 0);
    const GameVals stored = decodeGameVals(storedRecord());
    // The one answer survives the stop, so what Done stores is an unfinished game that can be
    // taken up again.
    EXPECT_EQ(stored.numCorrect, 1);
    EXPECT_EQ(stored.currentTextIdx, 0);
}

TEST_F(GameMachineTest, ATickDuringAnAlertOfAnEarlierTickIsSkipped)
{
    // The win's alert runs a loop of its own, in which the game's timer goes on firing.
    class TickingPresenter final : public platform::AlertPresenter {
    public:
        // Holds a reference to the test's pointer, because the presenter is made before there is a
        // game. The pointer must be filled in before the first alert is presented, as present()
        // uses it without a check.
        explicit TickingPresenter(TestGame*& game)
            : mGame(game)
        {
        }
        int present(const platform::AlertRequest&) override
        {
            // TestGame counts the ticks that get through to the game, so a skipped one leaves the
            // number as it was and adds 0 here.
            const int before = mGame->ticks;
            mGame->tick();
            ticksDuringAlert += mGame->ticks - before;
            return 0;
        }
        TestGame*& mGame;
        int ticksDuringAlert = 0;
    };
    TestGame* current = nullptr;
    TickingPresenter presenter(current);
    GameVals record = recordAt(5, 9, 0);
    TestGame& game = ready(1, &record);
    current = &game;
    startAndShow();
    // Installed only now, so that the win is the alert it handles and the readying still uses the
    // recorder.
    platform::setAlertPresenter(&presenter);
    answer(true);
    // The presenter is a local object, so the recorder has to be back in place before the test
    // ends and the presenter goes away.
    platform::setAlertPresenter(&mData.seams().alerts());
    EXPECT_TRUE(game.completed());
    EXPECT_EQ(presenter.ticksDuringAlert, 0);
}

// Course mode: initialize, setFromCourse, setGameOptionsTextFile, the run, completed.
class GameMachineCourseTest : public GameMachineTest {
protected:
    void SetUp() override
    {
        GameMachineTest::SetUp();
        // Two items against the three of the user's own text, so the size of the word list tells
        // which of them is loaded.
        writeGameText(1, "Course Text", lumtest::gameTextOf(2, 4));
        // The user's record differs from the course in level, colours, counts and text, so
        // anything that leaks from one into the other shows up in a comparison.
        mUserOwn = recordAt(3, 5, 2);
        lumtest::putText(mUserOwn.options.textFile, "# Game Text 1");
        mUserOwn.options.colors = 1;
        mUserOwn.totalWins[2] = 1;
        mUserOwn.currentTextIdx = 1;
    }
    TestGame& readyFromCourse()
    {
        TestGame& game = ready(1, &mUserOwn);
        // Taken after the readying but before the course changes anything, so it holds the record
        // as the user left it.
        mStoredBefore = storedRecord();
        // Course mode is switched on before the text, level and colours are given, and both steps
        // come after initialize(), since a later initialize() ends the course run.
        game.setFromCourse();
        game.setGameOptionsTextFile(platform::MacRomanText("Course Text"), 9, 2);
        return game;
    }

    GameVals mUserOwn;
    std::string mStoredBefore;
};

TEST_F(GameMachineCourseTest, TheCourseSetsItsTextLevelAndColoursAndStartsTheCountsOver)
{
    TestGame& game = readyFromCourse();
    EXPECT_TRUE(game.fromCourse());
    EXPECT_EQ(lumtest::textOf(game.options().textFile), "Course Text");
    EXPECT_EQ(game.options().gamelevel, 9);
    EXPECT_EQ(game.options().colors, 2);
    EXPECT_EQ(game.options().flashTime, 824); // level 9's presets
    EXPECT_EQ(game.options().numWordsToFlash, 4);
    EXPECT_EQ(game.gameVals().numCorrect, 0);
    EXPECT_EQ(game.wordList().size(), 2u) << "the course's text is loaded";
    EXPECT_EQ(mView.title, "Eye-Span Game - Text: Course Text");
    EXPECT_EQ(mView.options->colors, 2);
}

TEST_F(GameMachineCourseTest, EveryGamePutsOnTheCourseLookAndTheCancelButtonStaysEnabledWhileTheGameRuns)
{
    RecordingGameView otherView;
    // Built before the course run begins, because it can hear only what is announced while it
    // exists. It is not initialized, and it still changes its buttons.
    TestGame other(2, GameMachineServices {otherView, mSounds, mData.seams().clock(), mRandom});
    TestGame& game = readyFromCourse();
    const GameButtons courseLook {true, true, false, false, true};
    EXPECT_EQ(mView.buttons, courseLook);
    EXPECT_EQ(otherView.buttons, courseLook) << "the notification reaches every game";

    game.keyDown(GameKey::Space);
    // Against the stopped course look only the last flag goes off, whereas a game outside a course
    // turns all five off while it runs.
    EXPECT_EQ(mView.buttons, (GameButtons {true, true, false, false, false}));
    game.keyDown(GameKey::Space);
    EXPECT_EQ(mView.buttons, courseLook);
}

TEST_F(GameMachineCourseTest, CancelLeavesTheUsersStoredRecordAsItWas)
{
    TestGame& game = readyFromCourse();
    startAndShow();
    answer(true);
    game.keyDown(GameKey::Space);
    EXPECT_EQ(game.doneButton(), 0);
    // Done returns 0 in a course run too, although nothing is saved; the unchanged bytes are what
    // show it.
    EXPECT_EQ(storedRecord(), mStoredBefore);
    EXPECT_EQ(decodeGameVals(storedRecord()), mUserOwn);
}

TEST_F(GameMachineCourseTest, AWonCourseGameEndsTheRunAtOnceUnsavedAndReportsCompleted)
{
    TestGame& game = readyFromCourse();
    game.keyDown(GameKey::Space);
    // The course starts the counts at zero, so ten right answers in a row are needed for the lead
    // of 10. The limit also ends the loop if the game does not complete.
    for (int i = 0; i < 10 && !game.completed(); ++i) {
        while (!game.shownItem)
            tickAfter(1000);
        answer(true);
    }
    EXPECT_TRUE(game.completed());
    EXPECT_EQ(mView.backToCourseCalls, 1);
    // A course win gives this one message in place of the one about the next level, so the list
    // must hold exactly one text.
    EXPECT_EQ(alertTexts(), (std::vector<std::string> {displayText(DisplayKeys::kGameFinishedFromCourse)}));
    EXPECT_EQ(storedRecord(), mStoredBefore);
}

TEST_F(GameMachineCourseTest, TheNextReadyingIsNoCourseRunAndPlaysTheUsersOwnRecord)
{
    TestGame& game = readyFromCourse();
    EXPECT_EQ(game.doneButton(), 0);
    EXPECT_TRUE(game.initialize());
    EXPECT_FALSE(game.fromCourse());
    EXPECT_FALSE(game.completed());
    EXPECT_EQ(mView.buttons, GameButtons {}) << "Done with Return, every button enabled";
    // The comparison takes in the counts of 5 and 2, the text index and the win at level 3, so the
    // user's own game goes on where it was before the course.
    EXPECT_EQ(game.gameVals(), mUserOwn);
}

TEST_F(GameMachineCourseTest, ALevelOutsideOneToElevenIsBroughtIn)
{
    TestGame& game = ready(1, &mUserOwn);
    game.setFromCourse();
    // A level is brought to the nearest end, 40 to 11 and -3 to 1, before it is used. Wins are
    // stored at level minus one, so a level kept as given would point outside that table.
    game.setGameOptionsTextFile(platform::MacRomanText("Course Text"), 40, 1);
    EXPECT_EQ(game.options().gamelevel, kChallengeLevel);
    game.setGameOptionsTextFile(platform::MacRomanText("Course Text"), -3, 1);
    EXPECT_EQ(game.options().gamelevel, kFirstGameLevel);
}

TEST(GameMachinePanelConstants, EachGameHasItsTitleLoadingErrorAndSmiley)
{
    struct Case {
        std::int32_t game;
        const char* title;
        const char* key;
        const char* smiley;
    };
    const Case cases[] = {
        {1, "Eye-Span Game - Text: T", ErrorKeys::kEyeSpanLoadingErr, "smiley1.png"},
        {2, "Eye-Span Comprehension Game - Text: T", ErrorKeys::kEyeSpanCompLoadingErr, "smiley2.png"},
        {3, "Tachistoscope Flash & Recall Game - Text: T", ErrorKeys::kTachistoscopeLoadingErr, "smiley3.png"},
        {4, "Flash Card Game - Text: T", ErrorKeys::kFlashCardLoadingErr, "smiley4.png"},
        {5, "Search/Scan Game - Text: T", ErrorKeys::kSearchScanLoadingErr, "smiley5.png"},
    };
    // These functions go by the game number alone, so no machine is needed. The keys and image
    // names are C strings and are compared by content, not by address.
    for (const Case& c : cases) {
        EXPECT_EQ(GameMachine::titleOf(c.game, "T"), c.title);
        EXPECT_STREQ(GameMachine::loadingErrorKey(c.game), c.key);
        EXPECT_STREQ(GameMachine::smileyImage(c.game), c.smiley);
    }
}

TEST(GameWordRecFields, ATextIsCutToItsFieldAndStaysTerminated)
{
    GameWordRec item;
    item.setTextField(6, platform::MacRomanText(std::string(200, 'a')));
    // 63 of the 200 characters remain, which leaves room for the terminator in a field of 64.
    EXPECT_EQ(item.textField(6), platform::MacRomanText(std::string(63, 'a')));
    item.setTextField(7, platform::MacRomanText("x"));
    // A text given for field 7 is not kept, and reading that field gives an empty text.
    EXPECT_TRUE(item.textField(7).empty());
    item.setWord(platform::MacRomanText(std::string(50, 'b')));
    // The word has a shorter limit of its own: 40 of the 50 characters stay.
    EXPECT_EQ(item.wordText(), platform::MacRomanText(std::string(40, 'b')));
}

} // namespace
