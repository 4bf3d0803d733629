#pragma once

#include "course/log/CourseActivitiesInfo.h"
#include "course/log/CourseLogFile.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class StoreReporter;

/// What one user has done of the courses: every record of the user's "CourseActivityLog", one
/// of them current (the course on the home window's course tab), the marks of done activities
/// and the progress figures. Marks stay in memory until the next change of course, a reset or
/// the log's end, each of which saves; a save writes only the records with progress. With
/// nobody logged on nothing is read or written and the log works in memory alone.
class CourseLog final {
public:
    /// Answers the site's daily recommended number of activities.
    using DailyRecommendedSource = std::function<std::uint32_t()>;

    static constexpr const char* kFileName = "CourseActivityLog";

    /// The log of the user logged on now (none: memory only), told through alerts, with the
    /// site options' daily recommended number; loads at once.
    CourseLog();
    /// The log in userFolder (ending in "/"; empty for nobody), naming the user in messages;
    /// loads at once.
    CourseLog(
        std::string userFolder, std::string userName, StoreReporter& reporter, DailyRecommendedSource dailyRecommended);
    /// Saves.
    ~CourseLog();
    CourseLog(const CourseLog&) = delete;
    CourseLog& operator=(const CourseLog&) = delete;

    /// Reads the user's records in place of those held; creates an empty file when there is
    /// none. False with nobody logged on, when the file cannot be created, and when a damaged
    /// file could not be set aside (see CourseLogFile).
    bool loadLog();
    /// Saves, then makes the course's record current, adding a record with the activity count
    /// size when there is none. False, with a fresh record current that is never saved, for a
    /// name that a record cannot keep exactly (see courseLogNameForm).
    bool addActivityCourse(
        const std::string& course, const std::string& set, const std::string& theme, std::int32_t size);
    /// Puts the current record back into the list and rewrites the file with every record
    /// that has progress. False with nobody logged on or when the file cannot be written.
    bool saveChanges();

    /// Marks the activity (0 to 99) of the current record done; others are ignored.
    void setActivityAtIndex(int index);
    /// True when the activity (0 to 99) of the current record is done.
    bool getActivityAtIndex(int index) const;
    /// The first activity of the current record not done; 0 when all 100 are.
    int currentActivity() const;
    /// How many activities of the current record are done.
    int activities() const;
    /// Done activities in whole percent of the record's activity count (0 to 100; 0 for a
    /// record of no activities).
    double percent() const;
    /// Progress within the site's daily recommended number d: of n activities done past the
    /// first two, n mod d in percent of d, 100 when n is a whole multiple of d; 0 when n or d
    /// is 0.
    double dailyPercent() const;
    /// Clears every mark of the current record and saves.
    void reset();
    /// True when the record has no activity done.
    static bool isEmpty(const CourseActivitiesInfo& rec);

    const CourseActivitiesInfo& currentCourse() const { return m_currentCourse; }
    /// Every record held, in file order, then in order of addition.
    const std::vector<CourseActivitiesInfo>& records() const { return m_courseLogArray; }
    /// The user's file; empty for nobody.
    std::string logFilePath() const;

private:
    std::string mUserFolder;
    CourseLogFile mFile;
    DailyRecommendedSource mDailyRecommended;
    std::vector<CourseActivitiesInfo> m_courseLogArray;
    CourseActivitiesInfo m_currentCourse;
    std::optional<std::size_t> mCurrentIndex; // the current record's place in the list
};
