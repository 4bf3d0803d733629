/*
 * Checks how the course log keeps a user's progress in a sound file, and how it works when there
 * is no file to use. A test makes a log on Ada's folder, picks the current course with
 * addActivityCourse(), sets marks on it and reads the figures, which concern that current record
 * alone. Marks stay in memory until a course change, a reset, saveChanges() or the log's release
 * writes them. Many tests therefore hold the log in an inner block, so that it is released before
 * stored() decodes the file or a second log reads it.
 */
#include "course/log/CourseLog.h"

#include "core/MacRomanFields.h"
#include "core/settings/AlertStoreReporter.h"
#include "course/CourseTestSupport.h"
#include "course/log/CourseLogFile.h"
#include "platform/files/FileSystem.h"
#include "support/TestNames.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

class CourseLogTest : public lumtest::CourseDataTest {
protected:
    void SetUp() override
    {
        CourseDataTest::SetUp();
        mFolder = logOn("Ada");
    }

    // The log takes the daily number as a function, not a value. The lambda copies daily, so it
    // stays valid after makeLog() returns.
    std::unique_ptr<CourseLog> makeLog(std::uint32_t daily = 6) const
    {
        return std::make_unique<CourseLog>(mFolder, "Ada", AlertStoreReporter::instance(), [daily] { return daily; });
    }
    std::string logPath() const { return mFolder + "CourseActivityLog"; }
    std::string logBytes() const { return lumtest::readAll(logPath()); }
    /// The records the file holds now.
    std::vector<CourseActivitiesInfo> stored() const
    {
        // A function that returns a value cannot use ASSERT, so damage is recorded as a failure
        // and whatever was decoded is still returned.
        const CourseLogFile::Decoded decoded = CourseLogFile::decode(logBytes());
        EXPECT_FALSE(decoded.damaged);
        return decoded.records;
    }

    std::string mFolder;
};

// Joins the names from the widest to the narrowest, as in "General/1Double/A", so one comparison
// covers the whole key of a record.
std::string courseOf(const CourseActivitiesInfo& rec)
{
    return lumtest::textOf(rec.courseTheme) + "/" + lumtest::textOf(rec.courseSet) + "/" + lumtest::textOf(rec.course);
}

} // namespace

TEST_F(CourseLogTest, AUserWithoutTheFileGetsAnEmptyOneAndNoProgress)
{
    // Making the log creates the missing file, with zero bytes and no alert.
    const auto log = makeLog();
    EXPECT_TRUE(platform::fs::isRegularFile(logPath()));
    EXPECT_EQ(logBytes(), "");
    EXPECT_TRUE(log->loadLog());
    // A course that is new to the log counts as success: it becomes the current record, with no
    // flag set.
    EXPECT_TRUE(log->addActivityCourse("Text Level 03", "1Double", "General", 12));
    EXPECT_EQ(log->activities(), 0);
    EXPECT_EQ(log->currentActivity(), 0);
    EXPECT_EQ(log->percent(), 0.0);
    EXPECT_EQ(log->dailyPercent(), 0.0);
    EXPECT_TRUE(mAlerts.shown().empty());
}

TEST_F(CourseLogTest, OnlyCoursesWithProgressAreWritten)
{
    {
        const auto log = makeLog();
        log->addActivityCourse("A", "1Double", "General", 12);
        log->setActivityAtIndex(0);
        log->addActivityCourse("B", "1Double", "General", 5);
        log->setActivityAtIndex(1);
        // "C" gets no mark. It therefore counts among the three records in memory but is left out
        // of the file, which holds two.
        log->addActivityCourse("C", "1Double", "General", 3);
        EXPECT_TRUE(log->saveChanges());
        EXPECT_EQ(log->records().size(), 3u);
    }
    // Two records of 344 bytes each.
    EXPECT_EQ(logBytes().size(), 688u);
    const std::vector<CourseActivitiesInfo> records = stored();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(courseOf(records[0]), "General/1Double/A");
    EXPECT_EQ(records[0].numActivites, 12);
    EXPECT_EQ(records[0].activitiesDone[0], 1);
    EXPECT_EQ(courseOf(records[1]), "General/1Double/B");
    EXPECT_EQ(records[1].activitiesDone[1], 1);

    // The second log sees only what the file kept. Flag 1 of "B" is set, yet the current activity
    // is 0, because that is the first one not done.
    const auto again = makeLog();
    again->addActivityCourse("B", "1Double", "General", 5);
    EXPECT_TRUE(again->getActivityAtIndex(1));
    EXPECT_FALSE(again->getActivityAtIndex(0));
    EXPECT_EQ(again->currentActivity(), 0);
}

TEST_F(CourseLogTest, MarksReachTheFileAtTheNextCourseChangeResetOrRelease)
{
    {
        const auto log = makeLog();
        log->addActivityCourse("A", "Set", "Theme", 4);
        log->setActivityAtIndex(0);
        EXPECT_EQ(logBytes(), ""); // memory only

        // Switching to another course writes the marks of the one being left: "A" alone, 344
        // bytes.
        log->addActivityCourse("B", "Set", "Theme", 4);
        EXPECT_EQ(logBytes().size(), 344u);
        // This mark on "B" is followed by no course change, so only the log's release can bring it
        // to the file.
        log->setActivityAtIndex(2);
        log->setActivityAtIndex(-1); // outside the flags: ignored
        log->setActivityAtIndex(100);
        EXPECT_FALSE(log->getActivityAtIndex(100));
        EXPECT_FALSE(log->getActivityAtIndex(-1));
    }
    // Two records now, which shows that the release wrote "B" and that the indices -1 and 100 did
    // no harm.
    EXPECT_EQ(logBytes().size(), 688u);

    {
        const auto log = makeLog();
        log->addActivityCourse("A", "Set", "Theme", 4);
        EXPECT_TRUE(log->getActivityAtIndex(0));
        // The reset clears the current record, "A", and writes at once. With no marks left, "A"
        // drops out of the file and only "B" remains there.
        log->reset();
        EXPECT_EQ(log->activities(), 0);
        ASSERT_EQ(stored().size(), 1u);
        EXPECT_EQ(courseOf(stored()[0]), "Theme/Set/B");
        EXPECT_EQ(log->records().size(), 2u); // the reset record stays in the list
    }
    // The release of the log before this one must not bring "A" back, so its progress starts again
    // from nothing.
    const auto reloaded = makeLog();
    reloaded->addActivityCourse("A", "Set", "Theme", 4);
    EXPECT_EQ(reloaded->activities(), 0);
    EXPECT_EQ(reloaded->records().size(), 2u); // B from the file, A new
}

TEST_F(CourseLogTest, RecordsAreKeyedByTheExactBytesOfTheirNames)
{
    {
        const auto log = makeLog();
        log->addActivityCourse("Course", "Set", "General", 3);
        log->setActivityAtIndex(0);
        // Only the case of the theme differs, and that makes a second record with no flags of its
        // own. Were case ignored, the mark on activity 0 would show up here.
        log->addActivityCourse("Course", "Set", "general", 3);
        EXPECT_EQ(log->activities(), 0);
        log->setActivityAtIndex(1);
    }
    const std::vector<CourseActivitiesInfo> records = stored();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].activitiesDone[0], 1);
    EXPECT_EQ(records[1].activitiesDone[1], 1);
}

TEST_F(CourseLogTest, NamesOf78BytesRoundTripAndLongerOnesAreRefused)
{
    // The accented letter takes two bytes in UTF-8, so this string has 79 bytes here but 78 once
    // converted. The limit applies to the converted form, and measuring the UTF-8 text would
    // refuse a name that fits.
    const std::string theme = std::string(77, 't') + "\xC3\xA9"; // 78 bytes in Mac Roman
    const std::string set(78, 's');
    const std::string course(78, 'c');
    {
        const auto log = makeLog();
        EXPECT_TRUE(log->addActivityCourse(course, set, theme, 9));
        log->setActivityAtIndex(4);
    }
    const std::string bytes = logBytes();
    ASSERT_EQ(bytes.size(), 344u);
    // The letter is stored as the single byte 8E, and two zeros fill the field: 78 + 2 = 80 bytes.
    EXPECT_EQ(bytes.substr(0, 80), std::string(77, 't') + "\x8E" + std::string(2, '\0'));
    EXPECT_EQ(bytes.substr(80, 80), set + std::string(2, '\0'));
    EXPECT_EQ(bytes.substr(160, 80), course + std::string(2, '\0'));
    {
        const auto log = makeLog();
        EXPECT_TRUE(log->addActivityCourse(course, set, theme, 9));
        EXPECT_TRUE(log->getActivityAtIndex(4));

        // One byte more would have to be cut, and would then share the record above.
        EXPECT_FALSE(log->addActivityCourse(course + "c", set, theme, 9));
        // The refused course still becomes current, with an empty record of its own, so the flag
        // of the stored course must not show through.
        EXPECT_FALSE(log->getActivityAtIndex(4));
        log->setActivityAtIndex(5);
        EXPECT_TRUE(log->getActivityAtIndex(5)); // works in memory
        // The limit holds for the set as well as for the course.
        EXPECT_FALSE(log->addActivityCourse(course, set + "s", theme, 9));
        EXPECT_FALSE(log->addActivityCourse(course, set, "\xE4\xB8\xAD", 9)); // no Mac Roman form
    }
    // None of the three refused courses reached the file, and the mark on activity 5 did not end
    // up in the stored record either.
    ASSERT_EQ(stored().size(), 1u);
    EXPECT_EQ(stored()[0].activitiesDone[5], 0);
}

TEST_F(CourseLogTest, ARecordKeepsTheActivityCountItWasMadeWith)
{
    {
        const auto log = makeLog();
        log->addActivityCourse("Course", "Set", "Theme", 10);
        // Five marks of ten activities give 50 percent. Had the later count of 11 replaced the
        // stored one, percent() would give 45 below.
        for (int i = 0; i < 5; ++i)
            log->setActivityAtIndex(i);
    }
    const auto log = makeLog();
    log->addActivityCourse("Course", "Set", "Theme", 11); // the course file gained an activity
    EXPECT_EQ(log->currentCourse().numActivites, 10);
    EXPECT_EQ(log->percent(), 50.0);
}

namespace {

// One set of marks with the figures expected from it: done holds the marked indices, numActivities
// and daily are the inputs to the percentages, and the remaining fields are the results.
struct FigureCase {
    const char* label;
    std::vector<int> done;
    std::int32_t numActivities;
    std::uint32_t daily;
    // The lowest index not done, whatever is done after it: with 0, 1 and 3 marked it is 2.
    int currentActivity;
    int activities;
    // Truncated to a whole number and held between 0 and 100: 5 of 9 gives 55, 6 of 4 gives 100,
    // and a count of zero or less gives 0.
    double percent;
    // Counts marks from index 2 on, in rounds of daily. Seven such marks at six a day are one full
    // round and one more, so 100 / 6. Exactly six give 100 and not 0. A daily number of zero gives
    // 0.
    double dailyPercent;
};

// With all 12 of 12 done the current activity is 12, one past the last, because the search runs on
// over the flags and does not stop at the course's count. Ten of those marks lie from index 2 on:
// a round of six and four more, hence 400 / 6.
const FigureCase kFigureCases[] = {
    {"flags_0_1_3", {0, 1, 3}, 12, 6, 2, 3, 25.0, 100.0 / 6},
    {"all_12_of_12", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, 12, 6, 12, 12, 100.0, 400.0 / 6},
    {"one_of_three_truncates", {0}, 3, 6, 1, 1, 33.0, 0.0},
    {"daily_6_three_past_the_first_two", {0, 1, 2, 3, 4}, 9, 6, 5, 5, 55.0, 50.0},
    {"daily_6_a_whole_day", {2, 3, 4, 5, 6, 7}, 20, 6, 0, 6, 30.0, 100.0},
    {"daily_6_seven", {2, 3, 4, 5, 6, 7, 8}, 20, 6, 0, 7, 35.0, 100.0 / 6},
    {"daily_0", {2, 3, 4}, 20, 0, 0, 3, 15.0, 0.0},
    {"only_the_first_two_count_nothing_daily", {0, 1}, 20, 6, 2, 2, 10.0, 0.0},
    {"no_activities_in_the_record", {0}, 0, 6, 1, 1, 0.0, 0.0},
    {"a_negative_activity_count", {0}, -4, 6, 1, 1, 0.0, 0.0},
    {"more_done_than_the_course_had", {0, 1, 2, 3, 4, 5}, 4, 6, 6, 6, 100.0, 400.0 / 6},
    {"nothing_done", {}, 12, 6, 0, 0, 0.0, 0.0},
};

// Takes the index of a row as its parameter and inherits makeLog(), through which each row passes
// its own daily number.
class CourseLogFigures : public CourseLogTest, public ::testing::WithParamInterface<std::size_t> { };

std::string figureName(const ::testing::TestParamInfo<std::size_t>& info)
{
    return lumtest::testNamePart(kFigureCases[info.param].label);
}

} // namespace

TEST_P(CourseLogFigures, AreThoseOfTheCurrentRecord)
{
    const FigureCase& c = kFigureCases[GetParam()];
    const auto log = makeLog(c.daily);
    log->addActivityCourse("Course", "Set", "Theme", c.numActivities);
    for (int index : c.done)
        log->setActivityAtIndex(index);
    EXPECT_EQ(log->currentActivity(), c.currentActivity);
    EXPECT_EQ(log->activities(), c.activities);
    // The percentage is a whole number and can be compared exactly. The daily one may be a
    // fraction such as 100 / 6, so it is compared with a tolerance for rounding.
    EXPECT_EQ(log->percent(), c.percent);
    EXPECT_DOUBLE_EQ(log->dailyPercent(), c.dailyPercent);
}

// The range covers the whole array, so a new row needs no change here.
INSTANTIATE_TEST_SUITE_P(
    Figures, CourseLogFigures, ::testing::Range<std::size_t>(0, std::size(kFigureCases)), figureName);

TEST_F(CourseLogTest, AllHundredDoneMakesTheFirstActivityCurrent)
{
    const auto log = makeLog();
    // With every flag set there is no undone activity left to find, and the current one falls back
    // to 0. This differs from a finished course of 12, where flag 12 is still unset.
    log->addActivityCourse("Course", "Set", "Theme", 100);
    for (int i = 0; i < 100; ++i)
        log->setActivityAtIndex(i);
    EXPECT_EQ(log->currentActivity(), 0);
    EXPECT_EQ(log->activities(), 100);
    EXPECT_EQ(log->percent(), 100.0);
}

TEST_F(CourseLogTest, WithNobodyLoggedOnTheLogWorksInMemoryAlone)
{
    // The user has to be cleared before the log is made, since the log made without arguments
    // takes its folder from the user logged on.
    LumAdmin::instance().setCurrentUserName("");
    {
        CourseLog log;
        EXPECT_FALSE(log.loadLog());
        EXPECT_EQ(log.logFilePath(), "");
        EXPECT_TRUE(log.addActivityCourse("Course", "Set", "Theme", 12));
        log.setActivityAtIndex(0);
        log.setActivityAtIndex(3);
        EXPECT_EQ(log.currentActivity(), 1);
        // Two marks of twelve are 16.67 percent, truncated to 16.
        EXPECT_EQ(log.percent(), 16.0);
        EXPECT_FALSE(log.saveChanges());
        log.reset();
        EXPECT_EQ(log.activities(), 0);
    }
    // Ada's file must not appear either: with no user there is no path, and the release writes
    // nothing.
    EXPECT_FALSE(platform::fs::existsNoFollow(logPath()));
    EXPECT_TRUE(mAlerts.shown().empty());
}

TEST_F(CourseLogTest, TheProgramsLogFollowsTheLoggedOnUserAndTheSiteOptions)
{
    {
        // Made without arguments, the log finds the folder of the logged-on user and the daily
        // number by itself.
        CourseLog log;
        EXPECT_EQ(log.logFilePath(), logPath());
        log.addActivityCourse("Course", "Set", "Theme", 12);
        for (int index : {0, 1, 2, 3, 4})
            log.setActivityAtIndex(index);
        // Marks 0 and 1 do not count for the day, which leaves 2, 3 and 4: three of six.
        EXPECT_EQ(log.dailyPercent(), 50.0); // three of the site's default six a day
    }
    // Read after the block ends, since the release is what writes the record.
    EXPECT_EQ(stored().size(), 1u);
}

TEST_F(CourseLogTest, AFileThatCannotBeCreatedLeavesTheLogInMemoryWithoutAWord)
{
    // Nothing creates this folder, so the log cannot create its file in it.
    const std::string missingFolder = mData.dataFolder() + "Users/Nobody/";
    CourseLog log(missingFolder, "Nobody", AlertStoreReporter::instance(), [] { return 6u; });
    EXPECT_FALSE(log.loadLog());
    EXPECT_TRUE(log.addActivityCourse("Course", "Set", "Theme", 12));
    log.setActivityAtIndex(0);
    EXPECT_TRUE(log.getActivityAtIndex(0));
    EXPECT_FALSE(log.saveChanges());
    // The log does not create the missing folder, neither when it is made nor on a failed save.
    EXPECT_FALSE(platform::fs::existsNoFollow(missingFolder));
    EXPECT_TRUE(mAlerts.shown().empty());
}
