// The results report: the line of each result exactly as the report shows it, the labels,
// one line per result that passes the logged-on user's view filter, and the widening of the
// text view to the widest line.

#include "training/results/ResultsReport.h"

#include "core/records/ScoreRec.h"
#include "core/settings/CurrentPrefs.h"
#include "core/settings/PrefKeys.h"
#include "core/users/ScoresList.h"
#include "support/ResultsTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <string>
#include <vector>

namespace {

// 2001-03-01 13:07 GMT, in seconds since 2001-01-01.
constexpr float kMarchFirst = 86400.0f * 59 + 3600.0f * 13 + 60.0f * 7;

// Both names are pointers to the helper functions, and a call through a pointer cannot use default
// arguments, so each call below spells out the whole argument list.
constexpr auto selfPaced = lumtest::selfPacedScore;
constexpr auto forced = lumtest::forcedScore;

class ResultsReportTest : public ::testing::Test {
protected:
    // The expected lines hold clock times written for UTC. Pinning the zone keeps a machine set to
    // another one from shifting 13:07 or even the date, and tzset makes the C library take up the
    // new TZ value before a line is formatted.
    void SetUp() override
    {
        ::setenv("TZ", "UTC", 1);
        ::tzset();
    }
};

TEST_F(ResultsReportTest, EachLineIsWrittenExactly)
{
    struct Case {
        const char* what;
        ScoreRec rec;
        std::string line;
    };
    // Dates count from 2001-01-01: 59 whole days are January's 31 and February's 28, which gives
    // March 1, and the 46800 + 420 seconds left are 13:07. The stamp 700000000 is 8101 days and
    // 73600 seconds, hence 03/08/2023 at 20:26 with 40 seconds dropped. The stamp 59.75 must stay
    // at 00:00, since rounding it to 60 would give 00:01.
    const Case cases[] = {
        {"self-paced", selfPaced(250, 80, "Apple", "# 1 - General", kMarchFirst),
            "Words/Min = 250; Comprehension Score =  80%; Date = 03/01/2001; Time = 13:07; "
            "Read Mode = Self-Paced (Non-Flashing); Story Set = # 1 - General; Story Name = Apple"},
        {"cancelled quiz", selfPaced(312, -1, "Pear", "Fruit", 0),
            "Words/Min = 312; Comprehension Score = ---%; Date = 01/01/2001; Time = 00:00; "
            "Read Mode = Self-Paced (Non-Flashing); Story Set = Fruit; Story Name = Pear"},
        {"percent padded to three places", selfPaced(90, 7, "Fig", "Fruit", 60),
            "Words/Min = 90; Comprehension Score =   7%; Date = 01/01/2001; Time = 00:01; "
            "Read Mode = Self-Paced (Non-Flashing); Story Set = Fruit; Story Name = Fig"},
        {"a full score", selfPaced(1500, 100, "Lime", "Fruit", 0),
            "Words/Min = 1500; Comprehension Score = 100%; Date = 01/01/2001; Time = 00:00; "
            "Read Mode = Self-Paced (Non-Flashing); Story Set = Fruit; Story Name = Lime"},
        {"forced speed", forced(400, 60, "Plum", "Fruit", "# Standard", "Level 4", 700000000.0f),
            "Words/Min = 400; Comprehension Score =  60%; Date = 03/08/2023; Time = 20:26; "
            "Read Mode = Paced Flashing (Option Set => # Standard) (Option => Level 4); Story Set = Fruit; "
            "Story Name = Plum"},
        {"cancelled forced speed", forced(0, -1, "Kiwi", "Fruit", "Mine", "", 0),
            "Words/Min = 0; Comprehension Score = ---%; Date = 01/01/2001; Time = 00:00; "
            "Read Mode = Paced Flashing (Option Set => Mine) (Option => ); Story Set = Fruit; Story Name = Kiwi"},
        {"seconds cut, not rounded", selfPaced(200, 75, "Date", "Fruit", 59.75f),
            "Words/Min = 200; Comprehension Score =  75%; Date = 01/01/2001; Time = 00:00; "
            "Read Mode = Self-Paced (Non-Flashing); Story Set = Fruit; Story Name = Date"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ResultsReport::resultLine(c.rec).bytes(), c.line) << c.what;
}

TEST_F(ResultsReportTest, NamesStayMacRoman)
{
    // The record takes UTF-8, two bytes for each accented letter, while the line holds one Mac
    // Roman byte for each: C3 A9 becomes 8E, C3 BC becomes 9F and C3 9F becomes A7. The test
    // compares raw bytes so that a line left in UTF-8 fails.
    const ScoreRec rec = selfPaced(100, 50, "Caf\xC3\xA9", "S\xC3\xBC\xC3\x9F", 0);
    const std::string line = ResultsReport::resultLine(rec).bytes();
    EXPECT_NE(line.find("Story Set = S\x9F\xA7; Story Name = Caf\x8E"), std::string::npos) << line;
}

TEST_F(ResultsReportTest, TimeStampsOutsideTheFormatsDoNotBreakTheLine)
{
    // The fraction is cut, values below zero and NaN give 0, and values too large stop at
    // 4294967295. The limits matter because C++ leaves the conversion of a float outside the
    // target type's range undefined.
    EXPECT_EQ(ResultsReport::wholeSeconds(12.9f), 12u);
    EXPECT_EQ(ResultsReport::wholeSeconds(-5.0f), 0u);
    EXPECT_EQ(ResultsReport::wholeSeconds(std::nanf("")), 0u);
    EXPECT_EQ(ResultsReport::wholeSeconds(1e12f), std::numeric_limits<std::uint32_t>::max());
    // A negative stamp is held at second 0, so the line still carries a valid date, the first day
    // of the count.
    EXPECT_NE(ResultsReport::resultLine(selfPaced(1, 1, "x", "y", -1e9f)).bytes().find("Date = 01/01/2001"),
        std::string::npos);
}

TEST_F(ResultsReportTest, SpeedLabels)
{
    // A speed of 0 means that none is known, so it gets a word instead of a number with a unit.
    EXPECT_EQ(ResultsReport::speedText(0), "Undetermined");
    EXPECT_EQ(ResultsReport::speedText(245), "245 Words/Minute");
}

class ResultsReportOfUserTest : public ResultsReportTest {
protected:
    void SetUp() override
    {
        // This override replaces the base SetUp, so the UTC setting has to be called for here.
        ResultsReportTest::SetUp();
        mData.seams().useSourceStringTables();
        lumtest::logOnWithUsers(mData, {"Ann", "Bob"});
        ScoresList bob("Bob");
        // A fatal failure in SetUp keeps the test body from running, so the tests can rely on all
        // four results being stored, in this order.
        ASSERT_TRUE(bob.addScore(selfPaced(240, 80, "Apple", "Fruit", 100)));
        ASSERT_TRUE(bob.addScore(selfPaced(260, -1, "Pear", "Fruit", 200)));
        ASSERT_TRUE(bob.addScore(forced(300, 90, "Plum", "Fruit", "# Standard", "Level 2", 300)));
        ASSERT_TRUE(bob.addScore(selfPaced(280, 7, "Fig", "Fruit", 400)));
    }
    lumtest::TempDataFolder mData;
};

TEST_F(ResultsReportOfUserTest, OneLinePerResultOfTheViewFilterAndTheSpeedsOfTheUser)
{
    // The default view: self-paced results under the site's rule (repeats, cancelled quizzes
    // and scores under 75 percent left out).
    ResultsReportContents report = ResultsReport::forUser("Bob");
    // Only Apple passes: Pear is cancelled, Plum is a forced-speed result and Fig has 7 percent.
    ASSERT_EQ(report.lines.size(), 1u);
    // The carriage return that ends a report line is added by forUser; resultLine gives the bare
    // text.
    EXPECT_EQ(
        report.lines[0].bytes(), ResultsReport::resultLine(selfPaced(240, 80, "Apple", "Fruit", 100)).bytes() + "\r");
    EXPECT_TRUE(report.graphsEnabled);
    EXPECT_EQ(report.brsText, "240 Words/Minute");
    EXPECT_EQ(report.goalText, "Undetermined");

    // The report is a value built once, so a changed view filter shows only after forUser is
    // called again.
    lumtest::viewAllResults();
    report = ResultsReport::forUser("Bob");
    ASSERT_EQ(report.lines.size(), 4u);
    EXPECT_NE(report.lines[1].bytes().find("Comprehension Score = ---%"), std::string::npos);
    EXPECT_NE(report.lines[2].bytes().find("Paced Flashing (Option Set => # Standard) (Option => Level 2)"),
        std::string::npos);
    EXPECT_NE(report.lines[3].bytes().find("Comprehension Score =   7%"), std::string::npos);
    for (const platform::MacRomanText& line : report.lines)
        EXPECT_EQ(line.bytes().back(), '\r');
    // The lines are joined with nothing between them, since each already ends in its own carriage
    // return.
    EXPECT_EQ(report.text(), report.lines[0] + report.lines[1] + report.lines[2] + report.lines[3]);
    // The base reading speed follows the site's rule, not the view filter.
    EXPECT_EQ(report.brsText, "240 Words/Minute");
}

TEST_F(ResultsReportOfUserTest, AUserWithoutResultsShowsAnEmptyReportAndTheGoal)
{
    // Ann's preferences are loaded first so that the goal set next lands in hers, where forUser
    // looks for it.
    CurrentPrefs::instance().loadPrefsFileForUser("Ann");
    CurrentPrefs::instance().setIntValue(500, PrefKeys::kGoalSpeed);
    const ResultsReportContents report = ResultsReport::forUser("Ann");
    EXPECT_TRUE(report.lines.empty());
    // The graphs depend on there being a line to draw, while the goal is shown even when the user
    // has no results.
    EXPECT_FALSE(report.graphsEnabled);
    EXPECT_EQ(report.brsText, "Undetermined");
    EXPECT_EQ(report.goalText, "500 Words/Minute");
    EXPECT_TRUE(report.text().empty());
}

} // namespace
