/*
 * Checks how a game's options follow from its number and level: the full preset table, the
 * defaults, and the two ways of mending a stored record, where validation replaces it whole and
 * repair changes single fields. For game 5 the flash time is instead calculated from the words and
 * line ends counted in a text file. Those tests write their texts first and then take the list
 * from textsOf(5), because the record holds only a name that is looked up in that list.
 */
#include "games/records/GameOptions.h"

#include "core/MacRomanFields.h"
#include "core/messages/ErrorKeys.h"
#include "games/GameTestSupport.h"
#include "games/records/GameVals.h"
#include "platform/files/FileSystem.h"

#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <string>

#include <sys/stat.h>

namespace {

using lumtest::Preset;

// Every level of every game; game 5 over a text of 120 words on 10 lines, whose search time
// shrinks as the assumed reading speed grows with the level.
const Preset kPresets[] = {
    {1, 1, 1000, 1000, 2, 2, 1, 1, 1, 0},
    {1, 2, 978, 978, 2, 2, 1, 1, 1, 0},
    {1, 3, 956, 956, 2, 2, 1, 1, 1, 0},
    {1, 4, 934, 934, 3, 2, 2, 1, 1, 0},
    {1, 5, 912, 912, 3, 2, 2, 1, 1, 0},
    {1, 6, 890, 890, 3, 3, 3, 1, 1, 0},
    {1, 7, 868, 868, 3, 3, 3, 1, 1, 0},
    {1, 8, 846, 846, 4, 3, 4, 1, 1, 0},
    {1, 9, 824, 824, 4, 3, 4, 1, 1, 0},
    {1, 10, 800, 800, 4, 3, 5, 1, 1, 0},
    {1, 11, 1000, 1000, 2, 2, 1, 1, 1, 0},
    {2, 1, 4000, 1000, 3, 2, 1, 1, 1, 0},
    {2, 2, 3778, 978, 3, 2, 1, 1, 1, 0},
    {2, 3, 3556, 956, 3, 2, 1, 1, 1, 0},
    {2, 4, 3334, 934, 3, 2, 2, 1, 1, 0},
    {2, 5, 3112, 912, 3, 2, 2, 1, 1, 0},
    {2, 6, 2890, 890, 4, 3, 3, 1, 1, 0},
    {2, 7, 2668, 868, 4, 3, 3, 1, 1, 0},
    {2, 8, 2446, 846, 4, 3, 4, 1, 1, 0},
    {2, 9, 2224, 824, 4, 3, 4, 1, 1, 0},
    {2, 10, 2000, 800, 4, 3, 5, 1, 1, 0},
    {2, 11, 1000, 1000, 2, 2, 1, 1, 1, 0},
    {3, 1, 250, 1000, 2, 2, 1, 1, 1, 0},
    {3, 2, 239, 1000, 2, 2, 1, 1, 1, 0},
    {3, 3, 228, 1000, 2, 2, 1, 1, 1, 0},
    {3, 4, 217, 1000, 2, 2, 1, 1, 1, 0},
    {3, 5, 205, 1000, 2, 2, 1, 1, 1, 0},
    {3, 6, 194, 1000, 2, 2, 1, 2, 2, 0},
    {3, 7, 183, 1000, 2, 2, 1, 2, 2, 0},
    {3, 8, 172, 1000, 2, 2, 1, 2, 2, 0},
    {3, 9, 161, 1000, 2, 2, 1, 2, 2, 0},
    {3, 10, 150, 1000, 2, 2, 1, 2, 2, 0},
    {3, 11, 1000, 1000, 2, 2, 1, 1, 1, 0},
    {4, 1, 995, 1000, 2, 2, 1, 1, 1, 1},
    {4, 2, 940, 1000, 2, 2, 1, 1, 1, 1},
    {4, 3, 885, 1000, 2, 2, 1, 1, 1, 1},
    {4, 4, 830, 1000, 2, 2, 1, 1, 1, 1},
    {4, 5, 775, 1000, 2, 2, 1, 1, 1, 1},
    {4, 6, 720, 1000, 2, 2, 1, 2, 1, 1},
    {4, 7, 665, 1000, 2, 2, 1, 2, 1, 1},
    {4, 8, 610, 1000, 2, 2, 1, 2, 1, 1},
    {4, 9, 555, 1000, 2, 2, 1, 2, 1, 0},
    {4, 10, 500, 1000, 2, 2, 1, 2, 1, 0},
    {4, 11, 1000, 1000, 2, 2, 1, 1, 1, 0},
    {5, 1, 24000, 1000, 2, 2, 1, 1, 1, 0},
    {5, 2, 19000, 1000, 2, 2, 1, 1, 1, 0},
    {5, 3, 16000, 1000, 2, 2, 1, 1, 1, 0},
    {5, 4, 14000, 1000, 2, 2, 1, 1, 1, 0},
    {5, 5, 12000, 1000, 2, 2, 1, 1, 1, 0},
    {5, 6, 11000, 1000, 2, 2, 1, 1, 1, 0},
    {5, 7, 10000, 1000, 2, 2, 1, 1, 1, 0},
    {5, 8, 9000, 1000, 2, 2, 1, 1, 1, 0},
    {5, 9, 8000, 1000, 2, 2, 1, 1, 1, 0},
    {5, 10, 8000, 1000, 2, 2, 1, 1, 1, 0},
    {5, 11, 7000, 1000, 2, 2, 1, 1, 1, 0},
};

// WithParamInterface adds the table row to a fixture that already has its own base, which gives
// access to the game texts.
class GamePresetTest : public lumtest::GamesTest, public ::testing::WithParamInterface<Preset> { };

// GoogleTest wants unique names of letters, digits and underscores; game and level together are
// unique in the table, so {2, 10} becomes game2_level10.
std::string presetName(const ::testing::TestParamInfo<Preset>& info)
{
    return "game" + std::to_string(info.param.game) + "_level" + std::to_string(info.param.level);
}

// Fields a preset must not touch, set to values no preset has.
GameOptionsRec markedRecord()
{
    GameOptionsRec rec;
    lumtest::putText(rec.textFile, "# Reading 1");
    rec.colors = 2;
    rec.bEnableSound = 0;
    // From here on the fields are ones a preset does write. Neither 77 nor 9 occurs in those
    // columns of the table, so a field the preset forgot would show up.
    rec.flashTime = rec.delayTime = 77;
    rec.numWordsToFlash = rec.height = 9;
    rec.width = rec.questionType = rec.textPosition = 9;
    rec.repeatWrongAnswers = 9;
    return rec;
}

} // namespace

TEST_P(GamePresetTest, TheLevelGivesItsPresetValuesAndKeepsTextColoursAndSound)
{
    const Preset& p = GetParam();
    // Ten lines of twelve words make the 120 words that the game 5 rows assume; the name matches
    // the one in the marked record.
    writeGameText(5, "# Reading 1", lumtest::gameTextOf(10, 12));
    GameOptionsRec rec = markedRecord();
    GameOptions::getValuesForGame(p.game, p.level, rec, textsOf(5));

    lumtest::expectPresetValues(rec, p);
    EXPECT_EQ(rec.textFile.text().bytes(), "# Reading 1");
    EXPECT_EQ(rec.colors, 2);
    EXPECT_EQ(rec.bEnableSound, 0);
}

INSTANTIATE_TEST_SUITE_P(EveryGameAndLevel, GamePresetTest, ::testing::ValuesIn(kPresets), presetName);

TEST(GameOptionsDefaults, EachGameHasItsDefaultTextColoursOneAndSoundOn)
{
    // The list is empty, so the defaults of games 1 to 4 need no text file. Game 5, whose time is
    // measured from a text, is not in this loop.
    const LumCat none;
    const char* const names[] = {"# Game Text 1", "# Game Text 1", "# Game Text 1", "# 01 - US State Capitals 1"};
    for (std::int32_t game = 1; game <= 4; ++game) {
        GameOptionsRec rec;
        rec.colors = 2;
        GameOptions::getDefaultsForGame(game, 4, rec, none);
        EXPECT_EQ(rec.textFile.text().bytes(), names[game - 1]) << game;
        EXPECT_EQ(rec.colors, 1) << game;
        EXPECT_EQ(rec.bEnableSound, 1) << game;
        EXPECT_EQ(rec.gamelevel, 4) << game;
    }
}

// The limited level is also written back to the record, so 40 is stored as 11 and -3 as 1.
TEST(GameOptionsDefaults, ALevelOutsideOneToElevenIsBroughtIntoIt)
{
    const LumCat none;
    GameOptionsRec rec;
    GameOptions::getValuesForGame(1, 40, rec, none);
    EXPECT_EQ(rec.gamelevel, 11);
    GameOptions::getValuesForGame(1, -3, rec, none);
    EXPECT_EQ(rec.gamelevel, 1);
    EXPECT_EQ(rec.flashTime, 1000);
}

namespace {

struct ValidationCase {
    const char* label;
    // A plain function pointer, so the lambdas in the table cannot capture anything. Each spoils
    // at most one field, which ties the outcome to that field.
    void (*spoil)(GameOptionsRec&);
    bool replaced;
};

const ValidationCase kValidationCases[] = {
    {"intact", [](GameOptionsRec&) {}, false},
    {"empty_name", [](GameOptionsRec& r) { lumtest::putText(r.textFile, ""); }, true},
    {"level_zero", [](GameOptionsRec& r) { r.gamelevel = 0; }, true},
    {"position_zero", [](GameOptionsRec& r) { r.textPosition = 0; }, true},
    {"question_type_zero", [](GameOptionsRec& r) { r.questionType = 0; }, true},
};

} // namespace

// The record starts at level 7 with its own name and colours, and validation is asked for level 1.
// A replaced record must therefore change everywhere: level 7 to 1, flash time 183 to 250, colours
// 2 to 1. The intact one keeps the name "Mine" although the list is empty, so validation does not
// look the name up.
TEST(GameOptionsValidation, OnlyAnEmptyNameOrAZeroLevelPositionOrQuestionTypeGivesTheDefaults)
{
    const LumCat none;
    for (const ValidationCase& c : kValidationCases) {
        SCOPED_TRACE(c.label);
        GameOptionsRec rec;
        GameOptions::getDefaultsForGame(3, 7, rec, none);
        lumtest::putText(rec.textFile, "Mine");
        rec.colors = 2;
        c.spoil(rec);
        const GameOptionsRec before = rec;
        GameOptions::validateOptionsForGame(3, 1, rec, none);
        if (!c.replaced) {
            EXPECT_EQ(rec, before);
            continue;
        }
        EXPECT_EQ(rec.textFile.text().bytes(), "# Game Text 1");
        EXPECT_EQ(rec.gamelevel, 1);
        EXPECT_EQ(rec.flashTime, 250);
        EXPECT_EQ(rec.colors, 1);
    }
}

// The level has to be limited before the times are looked up. Level 12 becomes 11, whose times are
// 1000; the level 4 the record was made with would have given 934.
TEST(GameOptionsRepair, ZeroTimesTakeTheLevelsPresetAndTheLevelIsClamped)
{
    const LumCat none;
    GameOptionsRec rec;
    GameOptions::getDefaultsForGame(1, 4, rec, none);
    rec.flashTime = 0;
    rec.delayTime = -5;
    rec.gamelevel = 12;
    rec.numWordsToFlash = 4;
    GameOptions::repairOptionsForGame(1, rec, none);
    EXPECT_EQ(rec.gamelevel, 11);
    EXPECT_EQ(rec.flashTime, 1000); // level 11 keeps the base values
    EXPECT_EQ(rec.delayTime, 1000);
    EXPECT_EQ(rec.numWordsToFlash, 4); // what was fine stays

    GameOptions::getDefaultsForGame(2, 6, rec, none);
    rec.flashTime = 0;
    // Only zero or negative times are replaced, each on its own. A delay of 3 is far below the
    // preset of 890 but positive, so it stays.
    rec.delayTime = 3;
    GameOptions::repairOptionsForGame(2, rec, none);
    EXPECT_EQ(rec.flashTime, 2890);
    EXPECT_EQ(rec.delayTime, 3);
}

namespace {

struct SearchCase {
    const char* label;
    std::string text;
    std::int16_t level;
    std::int32_t flashTime;
};

// One line of words without its line end.
std::string noLineEnds(int words)
{
    std::string text = lumtest::gameTextOf(1, words);
    // A line end is two bytes. Without it the text holds no CR and counts zero line ends, which
    // would be the divisor for words per line.
    text.resize(text.size() - 2);
    return text;
}

} // namespace

class SearchTimeTest : public lumtest::GamesTest { };

// The division works on values scaled by a hundred: 120 words become 12000, and 299 words a minute
// is 4.98 a second, or 498. The fraction of the result is dropped, so 24.09 gives 24 seconds,
// stored as 24000 milliseconds. The minimum is 3000.
TEST_F(SearchTimeTest, TheSearchTimeFollowsWordsAndLinesAndNeverDividesByZero)
{
    const SearchCase cases[] = {
        // 12 words a line: 299 wpm at level 1, 12000 / 498 = 24 s.
        {"120_words_on_10_lines", lumtest::gameTextOf(10, 12), 1, 24000},
        // One word a line: 200 wpm, one second, raised to the minimum.
        {"5_words_on_5_lines", lumtest::gameTextOf(5, 1), 1, 3000},
        // No line end: one line of 600 words, past 12 a line: 299 wpm, 60000 / 498 = 120 s.
        {"no_line_ends", noLineEnds(600), 1, 120000},
        {"empty_text", "", 5, 3000},
    };
    for (const SearchCase& c : cases) {
        SCOPED_TRACE(c.label);
        writeGameText(5, "Scan", c.text);
        GameOptionsRec rec;
        lumtest::putText(rec.textFile, "Scan");
        rec.gamelevel = c.level;
        GameOptions::calculateGameFiveFlashTimeFromGameOptions(rec, textsOf(5));
        EXPECT_EQ(rec.flashTime, c.flashTime);
    }
    // An empty text counts as readable, so it gets the minimum time without an alert.
    EXPECT_TRUE(mAlerts.shown().empty());
}

TEST_F(SearchTimeTest, ATextThatCannotBeReadIsToldAndGivesTheMinimum)
{
    writeGameText(5, "Scan", lumtest::gameTextOf(10, 12));
    // The list is taken while the text is still an ordinary file, so its entry outlives the swap
    // below. A plain open of a FIFO for reading blocks until a writer comes, so a reader that
    // waited would hang this test.
    const LumCat list = textsOf(5);
    ASSERT_TRUE(platform::fs::removeFile(list.getFSRefAtIndex(0)));
    ASSERT_EQ(::mkfifo(list.getFSRefAtIndex(0).c_str(), 0666), 0); // never waited on

    GameOptionsRec rec;
    lumtest::putText(rec.textFile, "Scan");
    rec.gamelevel = 1;
    GameOptions::calculateGameFiveFlashTimeFromGameOptions(rec, list);
    EXPECT_EQ(rec.flashTime, 3000);
    ASSERT_EQ(mAlerts.shown().size(), 1u);
    EXPECT_EQ(mAlerts.shown()[0].text, alertText(ErrorKeys::kGameWordFileErr, {"Scan"}));
}

TEST_F(SearchTimeTest, TheTextIsTheOneOfThatExactNameElseTheFirst)
{
    // The two texts differ in both counts, 3 words on 1 line against 10 on 2, so the numbers tell
    // which file was read.
    writeGameText(5, "A", lumtest::gameTextOf(1, 3));
    writeGameText(5, "B", lumtest::gameTextOf(2, 5));
    const LumCat list = textsOf(5);
    GameOptionsRec rec;
    std::int32_t words = -1;
    std::int32_t lines = -1;
    lumtest::putText(rec.textFile, "B");
    ASSERT_TRUE(GameOptions::getNumWords(words, lines, rec, list));
    EXPECT_EQ(words, 10);
    EXPECT_EQ(lines, 2);
    lumtest::putText(rec.textFile, "b"); // names are compared byte for byte
    ASSERT_TRUE(GameOptions::getNumWords(words, lines, rec, list));
    EXPECT_EQ(words, 3);
    EXPECT_EQ(lines, 1);

    words = lines = 42;
    // The call still returns true here, so a caller must give both counts a starting value of its
    // own.
    ASSERT_TRUE(GameOptions::getNumWords(words, lines, rec, LumCat()));
    EXPECT_EQ(words, 42); // an empty list leaves the counts alone
    EXPECT_EQ(lines, 42);
}

// Only CRs count as line ends, so a last line without one is not included. In "a\rb c" the CR ends
// the word "a" and is counted, "b" is skipped, the blank then ends nothing, and "c" is the second
// word. Skipping that byte is what swallows the LF of a CR LF pair, and two blanks in a row add no
// empty word.
TEST(GameTextCounting, WordsRunToABlankOrCrAndTheByteAfterACrIsSkipped)
{
    struct Case {
        std::string text;
        std::int32_t words;
        std::int32_t lineEnds;
    };
    const Case cases[] = {
        {"ab  cd\r\ne", 3, 1}, {"one two three", 3, 0},
        {"a\rb c", 2, 1}, // the byte after a CR is dropped whatever it is
        {"   ", 0, 0}, {"x\r", 1, 1}, {"x\ny", 1, 0}, // a lone LF is part of a word
    };
    for (const Case& c : cases) {
        // Both start at -1 so that a count of 0, as for the text of blanks, must really have been
        // written.
        std::int32_t words = -1;
        std::int32_t lines = -1;
        GameOptions::countWordsAndLineEnds(c.text, words, lines);
        EXPECT_EQ(words, c.words) << c.text;
        EXPECT_EQ(lines, c.lineEnds) << c.text;
    }
}
