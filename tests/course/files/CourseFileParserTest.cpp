/*
 * Feeds course text built in memory to the parser and checks the `CourseDef` it fills, without
 * touching the disk. In that text a line with a keyword starts an activity, and a number of lines
 * fixed by the activity's type follow, each giving the value between its quotes. Small helpers
 * write such text; a table of edge cases runs through one parameterized test, and separate tests
 * cover the activity limit, reuse of a definition, number reading and the line counts of the
 * types.
 */
#include "course/files/CourseFileParser.h"

#include "support/TestNames.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace std::string_literals;

std::string text(const platform::MacRomanText& field)
{
    return field.bytes();
}

/// A keyword line and its quoted values, one line each.
std::string activity(const std::string& keywordLine, const std::vector<std::string>& values)
{
    // Values are written as they are, without escaping, so a quote inside one would end it early
    // for the parser.
    std::string out = keywordLine + "\n";
    for (const std::string& v : values)
        out += "\"" + v + "\"\n";
    return out;
}

// The five value lines of a game come in this order: title, description, text file, colour, level.
// The first three are fixed here because the callers vary just the last two.
std::string game(const std::string& keyword, const std::string& color, const std::string& level)
{
    return activity(keyword, {"Game", "About it", "Words 1", color, level});
}

// One row of the table. `check` may be null, which suits the files that yield no activity;
// otherwise it runs after `count` has been confirmed, so it can index the activities it expects.
struct ParseCase {
    const char* label;
    std::string file;
    int count;
    std::function<void(const CourseDef&)> check;
};

// The order of value lines for FORCE_SPEED_TEST, needed to read the rows below, is title,
// description, four texts, speed mode, factor, flag, first number, unit, second number.
std::vector<ParseCase> parseCases()
{
    // Two rows near the end turn on where a read of 1000 bytes stops. After 1000 bytes of padding,
    // GAME1 starts the next read whole and is found. After 998, one read ends in "GA" and the next
    // begins with "ME1", so neither piece holds the keyword and the quoted lines that follow are
    // passed over as lines without one.
    return {
        {"keyword_mid_line", "   then GAME3 and more words\n\"Flash\"\n\"D\"\n\"Numbers\"\n\"BLACK_ON_WHITE\"\n\"4\"\n",
            1,
            [](const CourseDef& d) {
                // The keyword counts wherever it stands in the line, and the words around it are
                // dropped.
                EXPECT_EQ(d.activities[0].type, GAME3);
                EXPECT_EQ(text(d.activities[0].title()), "Flash");
                EXPECT_EQ(text(activityField(d.activities[0].game3.textFile)), "Numbers");
                EXPECT_EQ(d.activities[0].game3.level, 4);
            }},
        {"test_order_wins_over_place_in_line",
            activity("GAME1 NORMAL_DRILL", {"Drill", "D", "# Set", "Drill 2"})
                + activity("GAME2 then READING_TIPS", {"Tips", "D", "tips.txt"}),
            2,
            [](const CourseDef& d) {
                // Both lines name a game first, yet the type with the lower number wins. Were the
                // first line read as GAME1, it would need five values and swallow the next keyword
                // line as its level.
                EXPECT_EQ(d.activities[0].type, NORMAL_DRILL);
                EXPECT_EQ(text(activityField(d.activities[0].normalDrill.drillSet)), "# Set");
                EXPECT_EQ(text(activityField(d.activities[0].normalDrill.drillName)), "Drill 2");
                EXPECT_EQ(d.activities[1].type, READING_TIPS);
                EXPECT_EQ(text(activityField(d.activities[1].readingTips.tipsFile)), "tips.txt");
            }},
        {"comment_where_a_keyword_is_expected", "/ GAME1 is only mentioned here\n// READING_TIPS\n", 0, nullptr},
        {"comment_where_a_value_is_expected",
            "READING_TIPS\n/ \"GAME1 title\" GAME1\n//\n\"tips.txt\"\n" + game("GAME5", "BLACK_ON_WHITE", "2"), 2,
            [](const CourseDef& d) {
                // A leading slash makes a comment just where a keyword is expected. Inside an
                // activity the line is a value line like the others: the first gives the title
                // between its quotes, the bare "//" gives an empty description, and the GAME1 in
                // it starts nothing.
                EXPECT_EQ(text(d.activities[0].title()), "GAME1 title");
                EXPECT_EQ(text(d.activities[0].description()), "");
                EXPECT_EQ(d.activities[1].type, GAME5);
            }},
        {"label_value_remark", "READING_TIPS\nTitle: \"Hello there\" (shown in bold)\n\"\"\n\"a\"b\"c\"\n", 1,
            [](const CourseDef& d) {
                // The value is what stands between the first two quotes of the line, so the label
                // before and the remark after are dropped, and "a"b"c" gives a.
                EXPECT_EQ(text(d.activities[0].title()), "Hello there");
                EXPECT_EQ(text(d.activities[0].description()), "");
                EXPECT_EQ(text(activityField(d.activities[0].readingTips.tipsFile)), "a");
            }},
        {"lower_case_colour_and_unit",
            game("GAME1", "black_on_white", "1") + game("GAME2", "BLACK_ON_WHITE", "1")
                + activity(
                    "FORCE_SPEED_TEST", {"F", "D", "1", "2", "3", "4", "relative_speed", "1", "true", "0", "wpm", "0"})
                + activity(
                    "FORCE_SPEED_TEST", {"F", "D", "1", "2", "3", "4", "RELATIVE_SPEED", "1", "TRUE", "0", "WPM", "0"})
                + activity("FORCE_SPEED_TEST", {"F", "D", "1", "2", "3", "4", "ABSOLUTE", "1", "NO", "0", "CPS", "0"})
                + activity("FORCE_SPEED_TEST", {"F", "D", "1", "2", "3", "4", "", "1", "", "0", "CPM", "0"}),
            6,
            [](const CourseDef& d) {
                // Words are compared exactly, and one that does not match gets a fallback instead
                // of an error: white on black for the colour, 1 for the speed mode, 0 for the flag
                // and 2 for the unit. CPM therefore gives the same unit as the unmatched "wpm".
                EXPECT_EQ(d.activities[0].game1.color, kWhiteOnBlack);
                EXPECT_EQ(d.activities[1].game2.color, kBlackOnWhite);
                const FORCE_SPEED_TEST_Activity& lower = d.activities[2].forceSpeedTest;
                EXPECT_EQ(lower.speedMode, 1u);
                EXPECT_EQ(lower.flag, 0);
                EXPECT_EQ(lower.unit, 2);
                const FORCE_SPEED_TEST_Activity& exact = d.activities[3].forceSpeedTest;
                EXPECT_EQ(exact.speedMode, kRelativeSpeedMode);
                EXPECT_EQ(exact.flag, 1);
                EXPECT_EQ(exact.unit, 0);
                EXPECT_EQ(d.activities[4].forceSpeedTest.speedMode, 1u);
                EXPECT_EQ(d.activities[4].forceSpeedTest.unit, 1);
                EXPECT_EQ(d.activities[5].forceSpeedTest.unit, 2);
            }},
        {"numbers_followed_by_letters",
            game("GAME4", "BLACK_ON_WHITE", "12 levels")
                + activity("FORCE_SPEED_TEST",
                    {"F", "D", "1", "2", "3", "4", "RELATIVE_SPEED", "1.5x", "TRUE", "  -7 wpm", "WPM", ""}),
            2,
            [](const CourseDef& d) {
                // Reading stops at the first character that cannot belong to the number, leading
                // spaces are skipped, and an empty value is 0.
                EXPECT_EQ(d.activities[0].game4.level, 12);
                const FORCE_SPEED_TEST_Activity& f = d.activities[1].forceSpeedTest;
                EXPECT_FLOAT_EQ(f.factor, 1.5f);
                EXPECT_EQ(f.number1, -7);
                EXPECT_EQ(f.number2, 0);
            }},
        {"level_keeps_its_low_16_bits",
            game("GAME1", "BLACK_ON_WHITE", "70000") + game("GAME1", "BLACK_ON_WHITE", "65535"), 2,
            [](const CourseDef& d) {
                // The level is held as a signed 16-bit number, so 70000 wraps to 4464 and 65535
                // becomes -1.
                EXPECT_EQ(d.activities[0].game1.level, 70000 - 65536);
                EXPECT_EQ(d.activities[1].game1.level, -1);
            }},
        {"unterminated_value_is_empty", "READING_TIPS\n\"Title without its end\n\"Description\"\nno quotes here\n", 1,
            [](const CourseDef& d) {
                // A missing closing quote is not looked for on later lines. The line is still used
                // up, which keeps the description in its own place.
                EXPECT_EQ(text(d.activities[0].title()), "");
                EXPECT_EQ(text(d.activities[0].description()), "Description");
                EXPECT_EQ(text(activityField(d.activities[0].readingTips.tipsFile)), "");
            }},
        {"file_ending_inside_an_activity_drops_it",
            activity("WARM_UP_DRILL", {"Warm", "D", "Warm-up 1"}) + "GAME2\n\"Half\"\n\"a game\"\n", 1,
            [](const CourseDef& d) {
                // GAME2 has two of its five value lines when the file ends. It is not counted, and
                // the next entry stays cleared, its type 0 (READING_TIPS) and its title empty, so
                // nothing half read is left there.
                EXPECT_EQ(d.activities[0].type, WARM_UP_DRILL);
                EXPECT_EQ(d.activities[1].type, READING_TIPS);
                EXPECT_EQ(text(activityField(d.activities[1].game2.title)), "");
            }},
        {"only_comments_and_lines_without_keywords", "// a course in the making\nnothing here\n\n\"quoted\"\n", 0,
            nullptr},
        {"crlf_line_ends_stay_outside_the_values", "SELF_PACED_TEST\r\n\"T\"\r\n\"D\"\r\n\"# Set\"\r\n\"Level\"\r\n", 1,
            [](const CourseDef& d) {
                // The carriage return falls after the closing quote, so it never enters a value.
                EXPECT_EQ(text(activityField(d.activities[0].selfPacedTest.testSet)), "# Set");
                EXPECT_EQ(text(activityField(d.activities[0].selfPacedTest.storyPart)), "Level");
            }},
        {"a_line_is_read_1000_bytes_at_a_time", std::string(1000, 'x') + "GAME1\n\"T\"\n\"D\"\n\"W\"\n\"\"\n\"1\"\n", 1,
            [](const CourseDef& d) { EXPECT_EQ(d.activities[0].type, GAME1); }},
        {"a_keyword_across_the_1000th_byte_is_not_found", std::string(998, 'x') + "GAME1\n\"T\"\n\"D\"\n\"W\"\n\"\"\n",
            0, nullptr},
        {"a_nul_byte_ends_the_line", "padding\0GAME1\n"s + "READING_TIPS\n\"T\0\"\n\"D\"\n\"x\"\n"s, 1,
            [](const CourseDef& d) {
                // GAME1 lies behind the NUL and is not seen, but reading goes on after the
                // newline. In the title line the NUL hides the closing quote, so the title counts
                // as unterminated. The `s` suffix keeps these literals from ending at the NUL
                // themselves.
                EXPECT_EQ(d.activities[0].type, READING_TIPS);
                EXPECT_EQ(text(d.activities[0].title()), "");
            }},
        {"values_are_cut_to_their_fields",
            activity("READING_TIPS", {std::string(200, 't'), std::string(500, 'd'), std::string(40, 'f')}), 1,
            [](const CourseDef& d) {
                // The fields hold 80, 400 and 32 bytes; the values of 200, 500 and 40 lose their
                // tails without affecting the lines after them.
                EXPECT_EQ(text(d.activities[0].title()), std::string(80, 't'));
                EXPECT_EQ(text(d.activities[0].description()), std::string(400, 'd'));
                EXPECT_EQ(text(activityField(d.activities[0].readingTips.tipsFile)), std::string(32, 'f'));
            }},
    };
}

class CourseFileParserTable : public ::testing::TestWithParam<std::size_t> {
protected:
    const ParseCase& parseCase() const
    {
        // Built once and never deleted, so the reference handed out stays valid for each test of
        // the table.
        static const auto* cases = new std::vector<ParseCase>(parseCases());
        return (*cases)[GetParam()];
    }
};

// The table is built afresh here, so an index must mean the same row in each build. Labels have to
// differ, since GoogleTest requires unique names within a suite.
std::string caseName(const ::testing::TestParamInfo<std::size_t>& info)
{
    return lumtest::testNamePart(parseCases()[info.param].label);
}

} // namespace

TEST_P(CourseFileParserTable, ReadsTheCourse)
{
    const auto def = std::make_unique<CourseDef>();
    CourseFileParser::parse(parseCase().file, *def);
    // Stops the test on a wrong count, so `check` does not look at entries that were not read.
    ASSERT_EQ(def->numActivities, parseCase().count);
    if (parseCase().check)
        parseCase().check(*def);
}

INSTANTIATE_TEST_SUITE_P(
    EdgeCases, CourseFileParserTable, ::testing::Range<std::size_t>(0, parseCases().size()), caseName);

TEST(CourseFileParser, AHundredAndFirstActivityIsIgnored)
{
    std::string file;
    for (int i = 1; i <= 101; ++i)
        file += activity("READING_TIPS", {std::to_string(i), "D", "tips.txt"});
    // Another type is ignored too once the definition is full. Entry 99 still being "100" shows
    // that the surplus does not overwrite the last activity.
    file += game("GAME1", "BLACK_ON_WHITE", "1");
    const auto def = std::make_unique<CourseDef>();
    CourseFileParser::parse(file, *def);
    ASSERT_EQ(def->numActivities, kMaxActivities);
    EXPECT_EQ(text(def->activities[0].title()), "1");
    EXPECT_EQ(text(def->activities[99].title()), "100");
}

TEST(CourseFileParser, ClearsTheDefinitionBeforeEachParse)
{
    const auto def = std::make_unique<CourseDef>();
    // Leaves level 3 in the `game2` record of entry 0 and level 9 in the `game5` record of entry
    // 1, traces which the shorter course parsed next must not let through.
    CourseFileParser::parse(game("GAME2", "BLACK_ON_WHITE", "3") + game("GAME5", "BLACK_ON_WHITE", "9"), *def);
    ASSERT_EQ(def->numActivities, 2);

    CourseFileParser::parse(activity("READING_TIPS", {"Tips", "D", "tips.txt"}), *def);
    ASSERT_EQ(def->numActivities, 1);
    // Neither the later entry nor the other sub-records of the first keep the earlier course.
    EXPECT_EQ(text(activityField(def->activities[0].game2.title)), "");
    EXPECT_EQ(def->activities[0].game2.level, 0);
    EXPECT_EQ(def->activities[1].type, READING_TIPS);
    EXPECT_EQ(text(activityField(def->activities[1].game5.title)), "");
    EXPECT_EQ(def->activities[1].game5.level, 0);

    CourseFileParser::parse("", *def);
    EXPECT_EQ(def->numActivities, 0);
    EXPECT_EQ(text(def->activities[0].title()), "");
}

TEST(CourseFileParser, NumbersReadAsTheCourseFilesWriteThem)
{
    struct Case {
        const char* value;
        std::int32_t whole;
        float decimal;
    };
    // A whole number stops at the point or the exponent, so "2e3" is 2 but 2000 as a decimal, and
    // "-.25" is 0. A sign must touch its digits. Whole numbers too large are held at the 32-bit
    // limits, while a decimal too large, like "1e999", becomes 0, as do "inf" and "nan".
    const Case cases[] = {
        {"", 0, 0},
        {"12", 12, 12},
        {"  \t42abc", 42, 42},
        {"+5", 5, 5},
        {"-3.75", -3, -3.75f},
        {"-.25", 0, -0.25f},
        {"2e3", 2, 2000},
        {"1.5.6", 1, 1.5f},
        {"- 5", 0, 0},
        {"abc", 0, 0},
        {"inf", 0, 0},
        {"nan", 0, 0},
        {"1e999", 1, 0},
        {"99999999999", std::numeric_limits<std::int32_t>::max(), 99999999999.0f},
        {"-99999999999", std::numeric_limits<std::int32_t>::min(), -99999999999.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(CourseFileParser::wholeNumberOf(c.value), c.whole);
        const float decimal = CourseFileParser::decimalOf(c.value);
        EXPECT_TRUE(std::isfinite(decimal));
        EXPECT_FLOAT_EQ(decimal, c.decimal);
    }
}

TEST(CourseFileParser, EachTypeHasItsNumberOfValueLines)
{
    // Indexed by activity type, so the counts must stay in the order of the type numbers.
    const int expected[kActivityTypeCount] = {3, 4, 4, 12, 3, 4, 5, 5, 5, 5, 5};
    for (int type = 0; type < kActivityTypeCount; ++type) {
        EXPECT_EQ(CourseFileParser::valueLineCount(type), expected[type]) << activityKeyword(type);
        // One value line short, the activity is dropped; with all of them it is read.
        std::string file = std::string(activityKeyword(type)) + "\n";
        // Starts at 1 to write one line fewer than the type needs; the second parse adds the
        // missing one.
        for (int line = 1; line < expected[type]; ++line)
            file += "\"v\"\n";
        const auto def = std::make_unique<CourseDef>();
        CourseFileParser::parse(file, *def);
        EXPECT_EQ(def->numActivities, 0) << activityKeyword(type);
        CourseFileParser::parse(file + "\"v\"\n", *def);
        EXPECT_EQ(def->numActivities, 1) << activityKeyword(type);
        EXPECT_EQ(def->activities[0].type, type);
    }
    // Type 11 is one past the last, and both lookups answer it with an empty result instead of
    // reading beyond their tables.
    EXPECT_EQ(CourseFileParser::valueLineCount(11), 0);
    EXPECT_EQ(activityKeyword(11), nullptr);
}

TEST(CourseFileParser, AValueLineWithoutItsTwoQuotesIsAnEmptyValueOfEveryType)
{
    for (const char* line : {"no quotes here", "\"only the opening one", "", "only the closing one\""}) {
        for (int type = 0; type < kActivityTypeCount; ++type) {
            SCOPED_TRACE(std::string(activityKeyword(type)) + " / " + line);
            // Every value line but the description's lacks its quotes; the description still
            // takes its own line.
            std::string file = std::string(activityKeyword(type)) + "\n" + line + "\n\"About it\"\n";
            // Starts at 2 because the title and description are already written. Were lines
            // without quotes skipped, "About it" would end up as the title.
            for (int value = 2; value < CourseFileParser::valueLineCount(type); ++value)
                file += std::string(line) + "\n";
            const auto def = std::make_unique<CourseDef>();
            CourseFileParser::parse(file, *def);
            ASSERT_EQ(def->numActivities, 1);
            EXPECT_EQ(def->activities[0].type, type);
            EXPECT_EQ(text(def->activities[0].title()), "");
            EXPECT_EQ(text(def->activities[0].description()), "About it");
            if (type == FORCE_SPEED_TEST) {
                const FORCE_SPEED_TEST_Activity& f = def->activities[0].forceSpeedTest;
                EXPECT_EQ(text(activityField(f.text4)), "");
                EXPECT_EQ(f.factor, 0.0f);
                EXPECT_EQ(f.number2, 0);
            }
        }
    }
}
