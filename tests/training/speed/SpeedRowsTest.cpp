// The four speed rows of the forced-speed test (and of the drills' manual speed): the speed
// each row comes to, its unit, the texts of the speed group and which controls it shows.

#include "training/speed/SpeedRows.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// One line of the table below: the two base speeds, the values entered in the group, and the speed
// and text they must lead to.
struct RowCase {
    const char* name;
    std::int32_t brs;
    std::int32_t goal;
    SpeedRows::Values values;
    SpeedRows::Speed speed; // what the run is paced at
    std::string shown; // the resulting speed, or the approximate text of the explicit row
};

class SpeedRowsCases : public ::testing::TestWithParam<RowCase> { };

// Fills in one of the relative rows; the factors or percent that row does not use are passed as
// zero. With force set, the resulting speed is converted from words to characters per minute.
SpeedRows::Values row(std::int32_t r, double brsFactor, double goalFactor, std::int32_t percent, bool force)
{
    SpeedRows::Values v;
    v.row = r;
    v.brsFactor = brsFactor;
    v.goalFactor = goalFactor;
    v.percent = percent;
    v.forceToChar = force;
    return v;
}

// Leaves the row at its default, which is the explicit one. The unit is 0 for words per minute, 1
// for characters per second and 2 for characters per minute.
SpeedRows::Values explicitSpeed(std::int32_t speed, std::int32_t unit)
{
    SpeedRows::Values v;
    v.explicitSpeed = speed;
    v.explicitUnit = unit;
    v.forceToChar = true; // has no effect on the explicit row
    return v;
}

} // namespace

TEST_P(SpeedRowsCases, ComesToItsSpeedAndShowsIt)
{
    const RowCase& c = GetParam();
    SpeedRows rows;
    rows.setBases(c.brs, c.goal);
    // values() gives access to the stored values themselves, so this replaces all of them at once,
    // the row included.
    rows.values() = c.values;
    EXPECT_EQ(rows.selectedSpeed(), c.speed);
    const SpeedRows::Display d = rows.display();
    // The explicit row puts its converted speed in approximateText, while the relative rows use
    // resultText.
    EXPECT_EQ(c.values.row == SpeedRows::kExplicit ? d.approximateText : d.resultText, c.shown);
}

// Without a text a word counts as five letters: 250 × 1.5 = 375 words become 1875 characters, and
// 10 characters a second are 600 / 5 = 120 words a minute. The percent row goes from the base
// toward the goal, and the step is truncated: 33 percent of 250 - 300 is -16.5, cut to -16, which
// gives 284. The last argument names each case, so the names must be unique and without spaces.
INSTANTIATE_TEST_SUITE_P(SpeedRows, SpeedRowsCases,
    ::testing::Values(
        RowCase {"BrsTimesOneAndAHalf", 250, 0, row(1, 1.5, 0, 0, false), {375, 0}, "375 Words Per Minute"},
        RowCase {"BrsTimesOneAndAHalfForcedToCharacters", 250, 0, row(1, 1.5, 0, 0, true), {1875, 2},
            "1875 CPM (Approximately 375 WPM if words average 5 letters)"},
        RowCase {"BrsFactorTruncated", 250, 0, row(1, 1.3, 0, 0, false), {325, 0}, "325 Words Per Minute"},
        RowCase {"GoalTimesNineTenths", 250, 500, row(2, 0, 0.9, 0, false), {450, 0}, "450 Words Per Minute"},
        RowCase {"AQuarterOfTheWayToTheGoal", 200, 400, row(3, 0, 0, 25, false), {250, 0}, "250 Words Per Minute"},
        RowCase {"PercentOfOne", 200, 400, row(3, 0, 0, 1, false), {202, 0}, "202 Words Per Minute"},
        RowCase {"PercentTruncatesTowardZero", 300, 250, row(3, 0, 0, 33, false), {284, 0}, "284 Words Per Minute"},
        RowCase {"UnsetGoalFactorComesToNothing", 250, 400, row(2, 0, 0, 0, true), {0, 2},
            "0 CPM (Approximately 0 WPM if words average 5 letters)"},
        RowCase {"ExplicitCharactersPerSecond", 250, 0, explicitSpeed(10, 1), {10, 1},
            "Approximately 120 Words Per Minute if words average 5 letters"},
        RowCase {"ExplicitCharactersPerMinute", 250, 0, explicitSpeed(1500, 2), {1500, 2},
            "Approximately 300 Words Per Minute if words average 5 letters"}),
    [](const ::testing::TestParamInfo<RowCase>& info) { return std::string(info.param.name); });

TEST(SpeedRowsTest, ASpeedInCharactersIsShownInTheWordsOfTheTextToBeRun)
{
    // 21 letters in 6 words: 3.5 letters a word, as the runner counts them.
    SpeedRows rows;
    // 392 × 1.5 = 588 words a minute, and at 21 / 6 = 3.5 letters a word that is 2058 characters.
    // With five letters a word it would be 2940.
    rows.setBases(392, 0);
    rows.values() = row(1, 1.5, 0, 0, true);
    rows.setPace(TextPace::of("Moles dig, owls fly; cat nap."));
    ASSERT_EQ(rows.pace().letters(), 21);
    // 588 words a minute of this text are 2058 of its letters.
    EXPECT_EQ(rows.selectedSpeed(), (SpeedRows::Speed {2058, 2})) << "the speed run is the one announced";
    EXPECT_EQ(rows.display().resultText, "2058 CPM (Approximately 588 WPM)");
    // 10 characters a second are 600 a minute, and 600 / 3.5 = 171.4 words. The text drops its
    // remark about five letters because the average is now known.
    rows.values() = explicitSpeed(10, 1);
    EXPECT_EQ(rows.display().approximateText, "Approximately 171 Words Per Minute");
    rows.values() = row(1, 1.5, 0, 0, false);
    EXPECT_EQ(rows.display().resultText, "588 Words Per Minute") << "words per minute need no conversion";
}

TEST(SpeedRowsTest, AFactorInCharactersPacesThatFactorOfTheBaseSpeedInTheChosenTextsWords)
{
    // The runner times a chunk by its letters, marks and blanks left out: a speed in words
    // becomes characters by the text's own letters a word, five only while no text is known.
    const TextPace threeLetters = TextPace::of("Tea and jam, hot."); // 12 letters, 4 words
    const TextPace threeAndAHalf = TextPace::of("Moles dig, owls fly; cat nap."); // 21, 6
    const TextPace longWords = TextPace::of("Elderberries ripen, plums too."); // 25, 4
    // A default pace stands for no text: it converts at five letters a word, and the display says
    // so.
    const TextPace none;
    const struct {
        const char* name;
        // A reference, so the paces declared above must outlive the table.
        const TextPace& pace;
        double factor;
        bool force;
        SpeedRows::Speed speed;
        // Two roundings follow each other. The factor is applied to the words and truncated, 539 ×
        // 0.5 = 269.5 giving 269; the conversion to characters then rounds to the nearest, 269 ×
        // 3.5 = 941.5 giving 942. Converting before truncating would give 943 instead.
        const char* shown;
    } cases[] = {
        {"half, three letters", threeLetters, 0.5, true, {807, 2}, "807 CPM (Approximately 269 WPM)"},
        {"once, three letters", threeLetters, 1.0, true, {1617, 2}, "1617 CPM (Approximately 539 WPM)"},
        {"one and a half, three letters", threeLetters, 1.5, true, {2424, 2}, "2424 CPM (Approximately 808 WPM)"},
        {"half, three and a half", threeAndAHalf, 0.5, true, {942, 2}, "942 CPM (Approximately 269 WPM)"},
        {"once, three and a half", threeAndAHalf, 1.0, true, {1887, 2}, "1887 CPM (Approximately 539 WPM)"},
        {"one and a half, three and a half", threeAndAHalf, 1.5, true, {2828, 2}, "2828 CPM (Approximately 808 WPM)"},
        {"half, long words", longWords, 0.5, true, {1681, 2}, "1681 CPM (Approximately 269 WPM)"},
        {"once, long words", longWords, 1.0, true, {3369, 2}, "3369 CPM (Approximately 539 WPM)"},
        {"one and a half, long words", longWords, 1.5, true, {5050, 2}, "5050 CPM (Approximately 808 WPM)"},
        {"once, no story yet", none, 1.0, true, {2695, 2},
            "2695 CPM (Approximately 539 WPM if words average 5 letters)"},
        {"half in words", longWords, 0.5, false, {269, 0}, "269 Words Per Minute"},
        {"once in words", threeLetters, 1.0, false, {539, 0}, "539 Words Per Minute"},
        {"one and a half in words", threeAndAHalf, 1.5, false, {808, 0}, "808 Words Per Minute"},
    };
    // Each case gets a fresh SpeedRows, so neither values nor pace carry over from the one before.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SpeedRows rows;
        rows.setBases(539, 0);
        rows.values() = row(SpeedRows::kTimesBrs, c.factor, 0, 0, c.force);
        rows.setPace(c.pace);
        EXPECT_EQ(rows.selectedSpeed(), c.speed);
        EXPECT_EQ(rows.display().resultText, c.shown);
    }
    // The goal rows meet characters the same way.
    SpeedRows rows;
    rows.setBases(400, 600);
    rows.setPace(longWords);
    // The goal of 600 words at 25 / 4 = 6.25 letters a word is 3750 characters. Half the way from
    // 400 to 600 is 500 words, or 3125 characters.
    rows.values() = row(SpeedRows::kTimesGoal, 0, 1.0, 0, true);
    EXPECT_EQ(rows.selectedSpeed(), (SpeedRows::Speed {3750, 2}));
    rows.values() = row(SpeedRows::kPercentBetween, 0, 0, 50, true);
    EXPECT_EQ(rows.selectedSpeed(), (SpeedRows::Speed {3125, 2}));
}

TEST(SpeedRowsTest, EachRowShowsOnlyItsOwnControls)
{
    SpeedRows rows;
    rows.setBases(250, 500);
    // Only the number is set; the unit stays at its default of words per minute, which is why the
    // approximation is hidden below.
    rows.values().explicitSpeed = 300;

    rows.selectRow(SpeedRows::kExplicit);
    // The display is a copy of the state at this moment and has to be fetched again after every
    // change of row.
    SpeedRows::Display d = rows.display();
    EXPECT_TRUE(d.explicitControls);
    EXPECT_FALSE(d.approximateVisible) << "words per minute need no approximation";
    EXPECT_FALSE(d.relativeVisible || d.brsFactorVisible || d.goalFactorVisible || d.percentVisible);

    // Each relative row shows its own label and exactly one input field; the flags name the field
    // that must be visible.
    const struct {
        std::int32_t row;
        const char* text;
        bool brs, goal, percent;
    } relative[] = {
        {SpeedRows::kTimesBrs, "Times Your Base Reading Speed (BRS)", true, false, false},
        {SpeedRows::kTimesGoal, "Times User Goal Speed", false, true, false},
        {SpeedRows::kPercentBetween, "Percent (1 to 100)", false, false, true},
    };
    for (const auto& r : relative) {
        rows.selectRow(r.row);
        d = rows.display();
        EXPECT_FALSE(d.explicitControls || d.approximateVisible) << r.row;
        EXPECT_TRUE(d.relativeVisible) << r.row;
        EXPECT_EQ(d.relativeText, r.text);
        EXPECT_EQ(d.brsFactorVisible, r.brs);
        EXPECT_EQ(d.goalFactorVisible, r.goal);
        EXPECT_EQ(d.percentVisible, r.percent);
    }
    // 7 matches no row, and the selection falls back instead of storing a number that no branch
    // handles.
    rows.selectRow(7);
    EXPECT_EQ(rows.values().row, SpeedRows::kExplicit) << "an unknown row is the explicit one";
}

TEST(SpeedRowsTest, ThePercentIsKeptWithinOneToAHundred)
{
    SpeedRows rows;
    // The return value is the percent actually stored, so the caller can put the corrected number
    // back in the field.
    EXPECT_EQ(rows.setPercent(0), 1);
    EXPECT_EQ(rows.setPercent(150), 100);
    EXPECT_EQ(rows.setPercent(-3), 1);
    EXPECT_EQ(rows.setPercent(42), 42);
    EXPECT_EQ(rows.values().percent, 42);
}

TEST(SpeedRowsTest, OnlySpeedsFromOneToTheOptionsLimitCanBePaced)
{
    EXPECT_FALSE(SpeedRows::paceable(0));
    EXPECT_FALSE(SpeedRows::paceable(-250));
    EXPECT_TRUE(SpeedRows::paceable(1));
    // The upper limit is inclusive: 999999 can be paced, one more cannot.
    EXPECT_TRUE(SpeedRows::paceable(999999));
    EXPECT_FALSE(SpeedRows::paceable(1000000));

    // A factor typed far too large is refused as the number it comes to, not wrapped round.
    SpeedRows rows;
    rows.setBases(250, 0);
    rows.values() = row(1, 1e12, 0, 0, true);
    const SpeedRows::Speed s = rows.selectedSpeed();
    // The product is far beyond 32 bits, whose signed maximum is 2147483647, so the speed must
    // stay in a 64-bit value until paceable has judged it. Narrowed earlier, it could land inside
    // the allowed range.
    EXPECT_EQ(s.speed, 1250000000000000LL); // 250 × 10^12, forced to characters
    EXPECT_FALSE(SpeedRows::paceable(s.speed));
}

TEST(SpeedRowsTest, AMissingSpeedReadsUndetermined)
{
    // Zero stands for a base speed that has not been measured or set, so it is shown as a word and
    // not as 0 Words Per Minute.
    EXPECT_EQ(SpeedRows::baseSpeedText(0), "Undetermined");
    EXPECT_EQ(SpeedRows::baseSpeedText(300), "300 Words Per Minute") << "spelt right";
}
