// The rules of the options sheet: how a record shows in its controls and comes back, the
// level buttons and Custom, the controls each game hides, the clamps of the time fields, Set
// Defaults, and the search time of Search/Scan.
#include "games/machine/GameOptionsPresenter.h"

#include "core/MacRomanFields.h"
#include "games/GameTestSupport.h"
#include "games/records/GameOptions.h"
#include "games/records/GameRecordFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>

namespace {

using C = GameOptionControl;

void setText(GameOptionsRec& options, const char* name)
{
    lumtest::putText(options.textFile, "");
    lumtest::putText(options.textFile, name);
}

// One sheet serves the whole test. Each open() prepares it afresh from the options given, so a
// test can go through several records one after another without carrying over earlier edits.
class GameOptionsPresenterTest : public lumtest::GamesTest {
protected:
    void SetUp() override
    {
        GamesTest::SetUp();
        for (int game = 1; game <= 4; ++game) {
            writeGameText(game, "# Game Text 1", lumtest::gameTextOf(3, 4));
            writeGameText(game, "Animals", lumtest::gameTextOf(3, 4));
        }
        // The sizes are chosen for the search time, which grows with the number of words: 120
        // words give 24 s, five words give 1 s and fall under the minimum, and 3000 words go far
        // beyond the 60 s of the field.
        writeGameText(5, "# Reading 1", lumtest::gameTextOf(10, 12)); // 120 words on 10 lines
        writeGameText(5, "A Short One", lumtest::gameTextOf(5, 1));
        writeGameText(5, "War and Peace", lumtest::gameTextOf(300, 10));
    }
    /// The sheet prepared with the game's record at a level.
    GameOptionsPresenter& open(std::int32_t game, std::int16_t level)
    {
        GameOptionsRec options = GameRecordFile::newRecord(game, textsOf(game)).options;
        // The presets are laid over a new record, which keeps its default text. For game 5 that
        // text matters, as the search time is worked out from it.
        GameOptions::getValuesForGame(game, level, options, textsOf(game));
        return open(game, options);
    }
    GameOptionsPresenter& open(std::int32_t game, const GameOptionsRec& options)
    {
        mRecord = options;
        mSheet.initializeGame(game, options, textsOf(game));
        return mSheet;
    }
    GameOptionsRec afterOK()
    {
        // OK is what turns the controls back into a record, so the options are read only after it.
        mSheet.okButton();
        EXPECT_TRUE(mSheet.isDone());
        return mSheet.gameOptions();
    }

    GameOptionsPresenter mSheet;
    GameOptionsRec mRecord;
};

TEST_F(GameOptionsPresenterTest, APresetLevelSelectsItsButtonAndLocksTheDetails)
{
    struct Case {
        std::int16_t level;
        int cell;
        bool custom;
    };
    for (const Case& c : {Case {1, 1, false}, Case {5, 5, false}, Case {6, 6, false}, Case {7, 7, false},
             Case {10, 10, false}, Case {11, 0, true}}) {
        open(1, c.level);
        // Cell 0 means that no level button is selected, which goes together with Custom and
        // unlocked details; levels 1 to 10 use their own number.
        EXPECT_EQ(mSheet.controls().levelCell, c.cell) << c.level;
        EXPECT_EQ(mSheet.controls().custom, c.custom) << c.level;
        EXPECT_EQ(mSheet.detailEnabled(), c.custom) << c.level;
    }
}

TEST_F(GameOptionsPresenterTest, ARecordShowsInTheControlsAndComesBackUnchanged)
{
    GameOptionsRec options = GameRecordFile::newRecord(3, textsOf(3)).options;
    setText(options, "Animals");
    // The Challenge level lets the record carry values of its own, so the odd mix below is not
    // tied to any level's presets.
    options.gamelevel = kChallengeLevel;
    options.flashTime = 180;
    options.delayTime = 700;
    options.colors = 2;
    options.numWordsToFlash = 4;
    options.width = 3;
    options.height = 5;
    options.questionType = 2;
    options.textPosition = 2;
    options.repeatWrongAnswers = 1;
    options.bEnableSound = 0;
    open(3, options);
    const GameOptionsPresenter::Controls shown = mSheet.controls();
    EXPECT_EQ(mSheet.textNames()[static_cast<std::size_t>(shown.textItem)], "Animals");
    EXPECT_EQ(shown.screenColorItem, 1);
    // Menu items count from 0, and most of these menus begin at the value 1, so a width of 3 is
    // item 2. The words to flash begin at 2, which makes 4 words item 2 as well.
    EXPECT_EQ(shown.numWordsToFlashItem, 2);
    EXPECT_EQ(shown.widthItem, 2);
    EXPECT_EQ(shown.heightItem, 4);
    EXPECT_EQ(shown.questionTypeItem, 1);
    EXPECT_EQ(shown.textPositionItem, 1);
    EXPECT_TRUE(shown.repeatWrongAnswers);
    EXPECT_FALSE(shown.enableSound);
    EXPECT_EQ(shown.flashField, 180);
    EXPECT_EQ(shown.delayField, 700);
    // The whole record is compared, including width, height and number of words, whose controls
    // game 3 does not show. Hidden controls must therefore keep their values through OK.
    EXPECT_EQ(afterOK(), options);
}

TEST_F(GameOptionsPresenterTest, OutOfRangeValuesShowAsTheirNearestItem)
{
    GameOptionsRec options = GameRecordFile::newRecord(1, textsOf(1)).options;
    options.numWordsToFlash = 7;
    options.width = 9;
    options.height = 9;
    options.colors = 5;
    open(1, options);
    // Seven words show as the first item, which is 2 words, while width, height and colour below
    // go to the last item of their menus.
    EXPECT_EQ(mSheet.controls().numWordsToFlashItem, 0);
    EXPECT_EQ(mSheet.controls().widthItem, 2);
    EXPECT_EQ(mSheet.controls().heightItem, 4);
    EXPECT_EQ(mSheet.controls().screenColorItem, 1);
}

TEST_F(GameOptionsPresenterTest, EachGameShowsOnlyTheControlsThatMatterToIt)
{
    // The shown detail controls of each game, in the order of GameOptionControl.
    const std::string shown[] = {
        "111111000000111111", // 1: height, width, words; flash time and delay
        "111111000000111111", // 2: the same
        "000000011110101010", // 3: question type, position; flash time
        "000000111000101010", // 4: repeat, question type; flash time
        "000000000001001010", // 5: the search time only
    };
    for (int game = 1; game <= 5; ++game) {
        open(game, 1);
        std::string got;
        // The string is built in the order of the enumeration, so adding or moving a
        // GameOptionControl shifts the positions and the expected rows must change with it.
        for (int i = 0; i < kGameOptionControlCount; ++i)
            got += mSheet.isShown(static_cast<GameOptionControl>(i)) ? '1' : '0';
        EXPECT_EQ(got, shown[game - 1]) << "game " << game;
    }
}

// One action on a freshly opened sheet and the two fields expected after it. The flash field is in
// seconds for game 5 and in milliseconds for the others.
struct Clamp {
    const char* what;
    std::int32_t game;
    std::function<void(GameOptionsPresenter&)> act;
    std::int32_t flashField;
    std::int32_t delayField;
};

class GameOptionsClampTest : public GameOptionsPresenterTest, public ::testing::WithParamInterface<Clamp> { };

TEST_P(GameOptionsClampTest, TheTimeFieldsStayWithinTheirBounds)
{
    const Clamp& c = GetParam();
    // Level 11 is the Challenge level, where the details are unlocked.
    open(c.game, 11);
    mSheet.flashAnswerEdit(c.game == 5 ? 30 : 40); // a known start: 30 s or 40 ms
    mSheet.delayResetEdit(600);
    c.act(mSheet);
    EXPECT_EQ(mSheet.controls().flashField, c.flashField);
    EXPECT_EQ(mSheet.controls().delayField, c.delayField);
}

// The flash field runs from 30 to 5000 ms in steps of 10, or from 1 to 60 s in steps of 1 for game
// 5, and the delay from 500 to 5000 ms in steps of 50. Two steps down from 40 ms would be 20 and
// stop at 30; three steps up from 600 give 750.
INSTANTIATE_TEST_SUITE_P(Fields, GameOptionsClampTest,
    ::testing::Values(Clamp {"StepBelowTheFlashMinimumLeavesIt", 1, [](auto& s) { s.flashAnswerStepper(-2); }, 30, 600},
        Clamp {"StepUpAddsTenMilliseconds", 3, [](auto& s) { s.flashAnswerStepper(1); }, 50, 600},
        Clamp {"TypedAboveTheFlashMaximumGivesIt", 4, [](auto& s) { s.flashAnswerEdit(9000); }, 5000, 600},
        Clamp {"TypedBelowTheFlashMinimumGivesIt", 2, [](auto& s) { s.flashAnswerEdit(3); }, 30, 600},
        Clamp {"TypedSecondsAboveSixtyGiveSixty", 5, [](auto& s) { s.flashAnswerEdit(75); }, 60, 600},
        Clamp {"SecondsStepByOne", 5, [](auto& s) { s.flashAnswerStepper(-1); }, 29, 600},
        Clamp {"NoSecondsGiveOne", 5, [](auto& s) { s.flashAnswerEdit(0); }, 1, 600},
        Clamp {"DelayTypedBelowItsMinimumGivesIt", 1, [](auto& s) { s.delayResetEdit(100); }, 40, 500},
        Clamp {"DelayStepsByFifty", 1, [](auto& s) { s.delayResetStepper(3); }, 40, 750},
        Clamp {"DelayStepsStopAtItsMaximum", 2,
            [](auto& s) {
                s.delayResetEdit(4990);
                // 4990 and a step of 50 would be 5040, so the field stops at 5000.
                s.delayResetStepper(1);
            },
            40, 5000}),
    [](const ::testing::TestParamInfo<Clamp>& info) { return std::string(info.param.what); });

TEST_F(GameOptionsPresenterTest, OKBringsTheFlashFieldIntoItsBounds)
{
    GameOptionsRec options = GameRecordFile::newRecord(1, textsOf(1)).options;
    options.gamelevel = kChallengeLevel;
    options.flashTime = 7000; // a record made elsewhere
    options.delayTime = 100;
    open(1, options);
    // Neither field has been touched, so the bounds apply to a record's own values at OK and not
    // only to what the player types or steps.
    const GameOptionsRec stored = afterOK();
    EXPECT_EQ(stored.flashTime, 5000);
    EXPECT_EQ(stored.delayTime, 500);
}

TEST_F(GameOptionsPresenterTest, SearchScanShowsSecondsAndStoresMilliseconds)
{
    GameOptionsRec options = GameRecordFile::newRecord(5, textsOf(5)).options;
    EXPECT_EQ(options.flashTime, 24000); // the default text's search time
    open(5, options);
    EXPECT_EQ(mSheet.controls().flashField, 24);
    mSheet.customButton();
    mSheet.flashAnswerEdit(75);
    // The bounds work on the seconds shown, so 75 becomes 60 first and the record then gets 60 *
    // 1000.
    EXPECT_EQ(mSheet.controls().flashField, 60);
    EXPECT_EQ(afterOK().flashTime, 60000);
}

TEST_F(GameOptionsPresenterTest, ANewSearchScanTextGetsItsOwnSearchTime)
{
    open(5, 1);
    const auto names = mSheet.textNames();
    // The menu works by position, so the text is looked up by name instead of relying on the order
    // in which the names are listed.
    const int shortOne = static_cast<int>(std::find(names.begin(), names.end(), "A Short One") - names.begin());
    mSheet.gameTextMenu(shortOne); // five one-word lines: 1 s, raised to 3
    EXPECT_EQ(mSheet.controls().flashField, 3);
    EXPECT_EQ(afterOK().flashTime, 3000);
    EXPECT_EQ(lumtest::textOf(mSheet.gameOptions().textFile), "A Short One");
}

TEST_F(GameOptionsPresenterTest, AComputedSearchTimeAboveSixtySecondsIsKeptUnlessThePlayerChangesIt)
{
    GameOptionsRec options = GameRecordFile::newRecord(5, textsOf(5)).options;
    setText(options, "War and Peace");
    GameOptions::calculateGameFiveFlashTimeFromGameOptions(options, textsOf(5));
    // An ASSERT, because the rest of the test means nothing unless the computed time is above the
    // field's maximum.
    ASSERT_GT(options.flashTime, 60000);
    const std::int32_t computed = options.flashTime;

    open(5, options);
    EXPECT_EQ(mSheet.controls().flashField, computed / 1000);
    // Ending an edit with the value already shown does not count as a change. If it did, merely
    // leaving the field would cut the computed time to 60 s.
    mSheet.flashAnswerEdit(computed / 1000); // an editing that ends with the same value
    mSheet.validateValues();
    EXPECT_EQ(afterOK().flashTime, computed) << "left alone";

    open(5, options);
    mSheet.levelButton(2); // a new level's time, computed again
    EXPECT_GT(mSheet.gameOptions().flashTime, 60000);
    // The recomputed time is still in whole seconds, so showing it divided by 1000 loses nothing.
    EXPECT_EQ(afterOK().flashTime % 1000, 0);
    EXPECT_GT(mSheet.gameOptions().flashTime, 60000);

    open(5, options);
    mSheet.customButton();
    // One second less than the computed time is still not below 60, so the change brings the field
    // down to its maximum and not to the value one step lower.
    mSheet.flashAnswerStepper(-1);
    EXPECT_EQ(afterOK().flashTime, 60000) << "stepped: brought into the field's bounds";

    open(5, options);
    mSheet.customButton();
    mSheet.flashAnswerEdit(45);
    EXPECT_EQ(afterOK().flashTime, 45000) << "typed";
}

class GameOptionsLevelTest : public GameOptionsPresenterTest, public ::testing::WithParamInterface<lumtest::Preset> { };

TEST_P(GameOptionsLevelTest, ALevelButtonSetsItsPresetsAndKeepsTheTextColoursAndSound)
{
    const lumtest::Preset& c = GetParam();
    open(c.game, 11);
    const auto names = mSheet.textNames();
    const int other = static_cast<int>(std::find(names.begin(), names.end(), "Animals") - names.begin());
    mSheet.gameTextMenu(other);
    // Text, colour and sound are changed before the level button is pressed, so they would be lost
    // if the presets replaced the whole record. Colour item 1 is stored as 2.
    mSheet.chooseScreenColor(1);
    mSheet.setEnableSound(false);
    mSheet.levelButton(c.level);

    EXPECT_EQ(mSheet.controls().levelCell, c.level);
    EXPECT_FALSE(mSheet.controls().custom);
    EXPECT_FALSE(mSheet.detailEnabled());
    const GameOptionsRec stored = afterOK();
    EXPECT_EQ(lumtest::textOf(stored.textFile), "Animals");
    EXPECT_EQ(stored.colors, 2);
    EXPECT_EQ(stored.bEnableSound, 0);
    lumtest::expectPresetValues(stored, c);
}

// Game 5 has no row here because its time is computed from the text. Game 4 has two, as levels 8
// and 9 differ in the last value besides the flash time.
INSTANTIATE_TEST_SUITE_P(Presets, GameOptionsLevelTest,
    ::testing::Values(lumtest::Preset {1, 4, 934, 934, 3, 2, 2, 1, 1, 0},
        lumtest::Preset {2, 10, 2000, 800, 4, 3, 5, 1, 1, 0}, lumtest::Preset {3, 6, 194, 1000, 2, 2, 1, 2, 2, 0},
        lumtest::Preset {4, 8, 610, 1000, 2, 2, 1, 2, 1, 1}, lumtest::Preset {4, 9, 555, 1000, 2, 2, 1, 2, 1, 0}),
    [](const ::testing::TestParamInfo<lumtest::Preset>& info) {
        // Both numbers are needed for a unique name, since game 4 appears twice.
        return "Game" + std::to_string(info.param.game) + "Level" + std::to_string(info.param.level);
    });

TEST_F(GameOptionsPresenterTest, CustomUnlocksTheDetailsWithTheirValuesAndStoresTheChallengeLevel)
{
    open(1, 6);
    mSheet.customButton();
    EXPECT_EQ(mSheet.controls().levelCell, 0);
    EXPECT_TRUE(mSheet.detailEnabled());
    // Item 2 stands for 4 words. The flash time of 890 checked below is still level 6's, so Custom
    // starts from the level's values and only the edited one changes.
    mSheet.chooseNumWordsToFlash(2);
    const GameOptionsRec stored = afterOK();
    EXPECT_EQ(stored.gamelevel, kChallengeLevel);
    EXPECT_EQ(stored.flashTime, 890);
    EXPECT_EQ(stored.numWordsToFlash, 4);
}

TEST_F(GameOptionsPresenterTest, SetDefaultsChoosesTheGamesDefaultTextOrTheFirstWhenItIsMissing)
{
    // SetUp does not write this text, so it is added here for game 4 to have its default.
    writeGameText(4, "# 01 - US State Capitals 1", lumtest::gameTextOf(2, 6));
    open(4, 9);
    mSheet.gameTextMenu(0);
    mSheet.setDefaults();
    EXPECT_EQ(mSheet.textNames()[static_cast<std::size_t>(mSheet.controls().textItem)], "# 01 - US State Capitals 1");
    const GameOptionsRec stored = afterOK();
    EXPECT_EQ(stored.gamelevel, 1);
    EXPECT_EQ(stored.flashTime, 995);
    EXPECT_EQ(stored.colors, 1);
    EXPECT_EQ(stored.bEnableSound, 1);

    open(3, 9); // game 3's default text exists; take it away
    mSheet.gameTextMenu(1);
    ASSERT_TRUE(platform::fs::removeFile(mData.dataFolder() + "Library/Game3/# Game Text 1"));
    // The list of texts is read again after the removal; the sheet knows only the names passed to
    // it when it is opened.
    GameOptionsRec options = GameRecordFile::newRecord(3, textsOf(3)).options;
    setText(options, "Animals");
    open(3, options);
    mSheet.setDefaults();
    EXPECT_EQ(mSheet.controls().textItem, 0);
}

TEST_F(GameOptionsPresenterTest, ATextNotAmongTheGamesShowsTheFirstAndOKStoresIt)
{
    GameOptionsRec options = GameRecordFile::newRecord(2, textsOf(2)).options;
    setText(options, "Gone Missing");
    open(2, options);
    EXPECT_EQ(mSheet.controls().textItem, 0);
    // The missing name is replaced in the stored record, so after OK it names a text that is in
    // the list.
    EXPECT_EQ(lumtest::textOf(afterOK().textFile), mSheet.textNames()[0]);
}

TEST_F(GameOptionsPresenterTest, CancelIsNotDone)
{
    open(1, 3);
    // A change is made first, to show that only OK, and not an edit, makes isDone() true.
    mSheet.levelButton(8);
    mSheet.cancelButton();
    EXPECT_FALSE(mSheet.isDone());
}

} // namespace
