/*
 * Keeps one user's course records as a list plus a working copy of the current one. Marks, counts
 * and percentages touch only the copy, m_currentCourse; saveChanges copies it back to its place in
 * the list, mCurrentIndex, before it writes the file. So addActivityCourse has to save before it
 * replaces the copy, or the marks of the course being left would be lost.
 */
#include "course/log/CourseLog.h"

#include "core/records/MiscRec.h"
#include "core/settings/AlertStoreReporter.h"
#include "core/settings/GlobalOptions.h"
#include "core/users/LumAdmin.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace {

std::string loggedOnFolder()
{
    const LumAdmin& admin = LumAdmin::instance();
    return admin.validUser() ? admin.userFolder() : std::string();
}

// Passed on as a function, not a number, so that each dailyPercent call reads the option afresh.
std::uint32_t siteDailyRecommended()
{
    MiscRec misc;
    GlobalOptions::instance().getMiscValues(misc);
    return misc.dailyRecommendedActivities;
}

// All three names must match: a course of the same name in another set or theme gets its own
// record.
bool sameCourse(const CourseActivitiesInfo& a, const CourseActivitiesInfo& b)
{
    return a.courseTheme.text() == b.courseTheme.text() && a.courseSet.text() == b.courseSet.text()
        && a.course.text() == b.course.text();
}

bool validFlag(int index)
{
    // The sign is tested first, because a negative index cast to size_t would become a huge
    // number.
    return index >= 0 && static_cast<std::size_t>(index) < kCourseLogFlagCount;
}

} // namespace

CourseLog::CourseLog()
    : CourseLog(loggedOnFolder(), LumAdmin::instance().userName(), AlertStoreReporter::instance(), siteDailyRecommended)
{
}

CourseLog::CourseLog(
    std::string userFolder, std::string userName, StoreReporter& reporter, DailyRecommendedSource dailyRecommended)
    : mUserFolder(std::move(userFolder))
    , mFile(reporter, std::move(userName))
    , mDailyRecommended(std::move(dailyRecommended))
{
    (void)loadLog();
}

CourseLog::~CourseLog()
{
    (void)saveChanges();
}

std::string CourseLog::logFilePath() const
{
    return mUserFolder.empty() ? std::string() : mUserFolder + kFileName;
}

bool CourseLog::loadLog()
{
    const std::string path = logFilePath();
    if (path.empty())
        return false;
    // The load replaces the list, so the old position could point at another record or past the
    // end. Until addActivityCourse sets a new one, saves leave m_currentCourse out.
    mCurrentIndex.reset();
    return mFile.load(path, m_courseLogArray);
}

bool CourseLog::addActivityCourse(
    const std::string& course, const std::string& set, const std::string& theme, std::int32_t size)
{
    (void)saveChanges();
    const std::optional<platform::MacRomanText> themeForm = courseLogNameForm(theme);
    const std::optional<platform::MacRomanText> setForm = courseLogNameForm(set);
    const std::optional<platform::MacRomanText> courseForm = courseLogNameForm(course);

    m_currentCourse = CourseActivitiesInfo {};
    mCurrentIndex.reset();
    // With no position set, the nameless record takes marks and gives percentages from size, but
    // saveChanges passes over it.
    if (!themeForm || !setForm || !courseForm) {
        m_currentCourse.numActivites = size;
        return false;
    }
    m_currentCourse.courseTheme.setText(*themeForm);
    m_currentCourse.courseSet.setText(*setForm);
    m_currentCourse.course.setText(*courseForm);

    const auto found = std::find_if(m_courseLogArray.begin(), m_courseLogArray.end(),
        [this](const CourseActivitiesInfo& rec) { return sameCourse(rec, m_currentCourse); });
    // A known course keeps its stored activity count: a record made with 20 stays at 20 when size
    // is now 25.
    if (found != m_courseLogArray.end()) {
        m_currentCourse = *found; // its activity count as it was made
        mCurrentIndex = static_cast<std::size_t>(found - m_courseLogArray.begin());
        return true;
    }
    m_currentCourse.numActivites = size;
    // The new record has no marks yet, so it is in the list but stays out of the file until one is
    // set.
    m_courseLogArray.push_back(m_currentCourse);
    mCurrentIndex = m_courseLogArray.size() - 1;
    return true;
}

bool CourseLog::saveChanges()
{
    const std::string path = logFilePath();
    if (path.empty())
        return false;
    // The position stays valid because the list only grows between loads.
    if (mCurrentIndex)
        m_courseLogArray[*mCurrentIndex] = m_currentCourse;
    // Filters into a second list; erasing empty records from m_courseLogArray would shift
    // mCurrentIndex.
    std::vector<CourseActivitiesInfo> withProgress;
    std::copy_if(m_courseLogArray.begin(), m_courseLogArray.end(), std::back_inserter(withProgress),
        [](const CourseActivitiesInfo& rec) { return !isEmpty(rec); });
    return mFile.save(path, withProgress);
}

void CourseLog::setActivityAtIndex(int index)
{
    if (validFlag(index))
        m_currentCourse.activitiesDone[index] = 1;
}

bool CourseLog::getActivityAtIndex(int index) const
{
    return validFlag(index) && m_currentCourse.activitiesDone[index] != 0;
}

int CourseLog::currentActivity() const
{
    // Finds the first gap, not the one after the last mark: with 0, 1 and 3 done the answer is 2.
    for (std::size_t i = 0; i < kCourseLogFlagCount; ++i)
        if (m_currentCourse.activitiesDone[i] == 0)
            return static_cast<int>(i);
    return 0;
}

int CourseLog::activities() const
{
    return static_cast<int>(std::count_if(std::begin(m_currentCourse.activitiesDone),
        std::end(m_currentCourse.activitiesDone), [](std::uint8_t flag) { return flag != 0; }));
}

double CourseLog::percent() const
{
    // For example, 7 done of 30 gives 700 / 30 = 23, and 12 done of 10 gives 120, cut to 100.
    const std::int32_t count = m_currentCourse.numActivites;
    if (count <= 0)
        return 0.0;
    // Whole percent, truncated; a record that counts more done than its course had is full.
    return static_cast<double>(std::clamp(activities() * 100 / count, 0, 100));
}

double CourseLog::dailyPercent() const
{
    // The first two activities of a course never count toward the day's progress.
    const auto done = static_cast<std::uint32_t>(std::count_if(std::begin(m_currentCourse.activitiesDone) + 2,
        std::end(m_currentCourse.activitiesDone), [](std::uint8_t flag) { return flag != 0; }));
    const std::uint32_t daily = mDailyRecommended ? mDailyRecommended() : 0;
    if (done == 0 || daily == 0)
        return 0.0;
    // With 4 a day, 9 done leaves 1 and gives 25.0, while 8 done leaves 0 and gives 100.0. Unlike
    // percent, fractions are kept.
    const std::uint32_t rest = done % daily;
    return rest == 0 ? 100.0 : rest * 100.0 / daily;
}

void CourseLog::reset()
{
    // The save then drops the record from the file, while the list keeps it with its names and
    // count.
    std::fill(std::begin(m_currentCourse.activitiesDone), std::end(m_currentCourse.activitiesDone), 0);
    (void)saveChanges();
}

bool CourseLog::isEmpty(const CourseActivitiesInfo& rec)
{
    return std::all_of(
        std::begin(rec.activitiesDone), std::end(rec.activitiesDone), [](std::uint8_t flag) { return flag == 0; });
}
