/*
 * Prepares, serves and closes one run of the home window, whose state is spread over a course, its
 * log and the preferences. initializeStartCourse comes first and cleanup last; in between the
 * display asks for texts and reports clicks, and switchCourse puts another course under the same
 * log. While no course or log is held, the row count and the percentages are zero. Menu and Admin
 * actions leave as notifications, unless an installed Admin tab rule takes the row over.
 */
#include "course/home/WizardPresenter.h"

#include "admin/tasks/AdminTabPresenter.h"
#include "admin/tasks/AdminTaskTables.h"
#include "core/control/Edition.h"
#include "core/messages/DisplayKeys.h"
#include "core/messages/ErrorKeys.h"
#include "core/messages/HomeTextKeys.h"
#include "core/messages/LumAlert.h"
#include "core/messages/NotificationNames.h"
#include "core/records/MiscRec.h"
#include "core/settings/CurrentPrefs.h"
#include "core/settings/GlobalOptions.h"
#include "core/settings/PrefKeys.h"
#include "core/users/LumAdmin.h"
#include "course/files/Course.h"
#include "course/log/CourseLog.h"
#include "platform/events/NotificationCenter.h"
#include "platform/text/MacRoman.h"
#include "platform/text/StringTables.h"

#include <cmath>

namespace {

WizardPresenter::AdminTab& installedAdminTab()
{
    // One set of rules for the whole process, created at the first call with both functions empty,
    // which selects the built-in behaviour.
    static WizardPresenter::AdminTab rules;
    return rules;
}

MiscRec siteOptions()
{
    // Fetched anew for each question, so no copy of the site's options is kept between calls.
    MiscRec misc;
    GlobalOptions::instance().getMiscValues(misc);
    return misc;
}

std::string storedOrDefault(const char* key, const char* fallback)
{
    CurrentPrefs& prefs = CurrentPrefs::instance();
    std::string value = prefs.stringValue(key);
    if (value.empty()) {
        value = fallback;
        // The default is stored as well as returned, because themeLabel, setLabel and courseLabel
        // read the preference directly. Saving the file is left to the caller, which can then
        // write once for several keys.
        prefs.setStringValue(value, key);
    }
    return value;
}

struct MenuButton {
    const char* notification;
    int code; // 0: no object
    bool refreshSpeeds;
};

// Indexed by button number: button 2 posts 102 and asks for a speed refresh, while button 10 posts
// its own notification without an object.
constexpr MenuButton kMenuButtons[WizardPresenter::kMenuButtonCount] = {
    {NotificationNames::kPerformMenuTaskNotification, 100, true},
    {NotificationNames::kPerformMenuTaskNotification, 101, false},
    {NotificationNames::kPerformMenuTaskNotification, 102, true},
    {NotificationNames::kPerformMenuTaskNotification, 103, false},
    {NotificationNames::kPerformMenuTaskNotification, 104, false},
    {NotificationNames::kPerformMenuTaskNotification, 105, false},
    {NotificationNames::kPerformMenuTaskNotification, 106, false},
    {NotificationNames::kPerformMenuTaskNotification, 107, false},
    {NotificationNames::kPerformMenuTaskNotification, 108, false},
    {NotificationNames::kPerformMenuTaskNotification, 109, false},
    {NotificationNames::kSelectGamePanel, 0, false},
};

} // namespace

WizardPresenter::WizardPresenter(int edition)
    : mEdition(edition)
    , mTaskList(&AdminTaskTables::listForEdition(edition))
{
}

// Defined here because destroying the unique_ptr members needs the full Course and CourseLog
// types, which the header only forward-declares.
WizardPresenter::~WizardPresenter() = default;

void WizardPresenter::initializeStartCourse(bool startOnCourse)
{
    mQuit = false;
    mLaunchStartupScreen = false;
    CurrentPrefs& prefs = CurrentPrefs::instance();
    mCurActivity = prefs.intValue(PrefKeys::kCurActivity);

    const std::string theme = storedOrDefault(PrefKeys::kLastCourseTheme, kDefaultTheme);
    const std::string set = storedOrDefault(PrefKeys::kLastCourseSet, kDefaultSet);
    const std::string courseName = storedOrDefault(PrefKeys::kLastCourse, kDefaultCourse);
    prefs.savePrefsFile();

    // The old log must be gone, and so saved, before the new one is built. Assigning make_unique
    // directly would construct the new log first and release the old one afterwards.
    mLog.reset();
    mLog = std::make_unique<CourseLog>();
    loadCourse(theme, set, courseName);
    // A stored activity number means nothing in a course without activities.
    if (mLog->activities() == 0)
        mCurActivity = 0;

    mInitialTab = HomeTabGate::kCourseMode;
    if (!startOnCourse) {
        const std::string stored = prefs.stringValue(PrefKeys::kTabLabel);
        // Only the three other tabs are tested; an empty or unknown label leaves Course Mode in
        // place. The check runs without a warning, so a tab the user may no longer open is passed
        // over silently.
        if ((stored == HomeTabGate::kMenuMode || stored == HomeTabGate::kReadingMode || stored == HomeTabGate::kAdmin)
            && validateTabChange(stored, false))
            mInitialTab = stored;
    }
}

// Needs an existing mLog. The course is registered there even when its definition was not parsed.
void WizardPresenter::loadCourse(const std::string& theme, const std::string& set, const std::string& courseName)
{
    // mCourseDef points into the object mCourse owns, so it is cleared before that object is
    // replaced and set again from the new one.
    mCourseDef = nullptr;
    mCourse = std::make_unique<Course>(theme, set);
    mCourseDef = &mCourse->courseDef();
    // A course the set does not hold (no course files yet) is left unparsed: the tab stays
    // empty and its text says why, instead of an alert at every run.
    if (mCourse->indexOfEqualString(courseName) >= 0)
        mCourse->getCourseDef(mCourseDef, courseName);
    mLog->addActivityCourse(courseName, set, theme, mCourseDef->numActivities);
}

void WizardPresenter::switchCourse(
    const std::string& theme, const std::string& set, const std::string& courseName, bool reset)
{
    if (!mLog)
        return;
    CurrentPrefs& prefs = CurrentPrefs::instance();
    prefs.setStringValue(theme, PrefKeys::kLastCourseTheme);
    prefs.setStringValue(set, PrefKeys::kLastCourseSet);
    prefs.setStringValue(courseName, PrefKeys::kLastCourse);
    prefs.savePrefsFile();
    loadCourse(theme, set, courseName);
    // The reset must follow loadCourse, or it would clear the marks of the previous course, and
    // precede currentActivity, which depends on the marks.
    if (reset)
        mLog->reset();
    mCurActivity = mLog->currentActivity();
}

void WizardPresenter::cleanup(const std::string& tabLabel, int adminRow)
{
    CurrentPrefs& prefs = CurrentPrefs::instance();
    prefs.setStringValue(tabLabel, PrefKeys::kTabLabel);
    // A negative row, meaning no selection, is stored as row 0.
    prefs.setIntValue(adminRow < 0 ? 0 : adminRow, PrefKeys::kLastAdminMode);
    // The log's position has to be read before the log is released below; without a log the last
    // known activity is saved.
    if (mLog)
        mCurActivity = mLog->currentActivity();
    prefs.setIntValue(mCurActivity, PrefKeys::kCurActivity);
    prefs.savePrefsFile();
    mLog.reset();
    mCourseDef = nullptr;
    mCourse.reset();
}

bool WizardPresenter::validateTabChange(const std::string& label, bool warn) const
{
    // Login rights and site options are read at each call, so the answer can change during a run.
    const HomeTabGate::Answer answer
        = HomeTabGate::check(label, mEdition, LumAdmin::instance().isAdmin(), siteOptions());
    if (answer == HomeTabGate::Answer::Allowed)
        return true;
    if (warn)
        LumAlert::message(
            platform::StringTables::instance().text(ErrorKeys::kTable, HomeTabGate::messageKey(answer)), 0, 1);
    return false;
}

std::string WizardPresenter::windowTitle() const
{
    if (Edition::isSingleUser(mEdition))
        return "Home Screen";
    return "Home Screen (User - " + LumAdmin::instance().userName() + ")";
}

bool WizardPresenter::leaveButtonsLogOff() const
{
    return !Edition::isSingleUser(mEdition);
}

bool WizardPresenter::goDirectlyChecked() const
{
    if (siteOptions().lockoutWizardScreen != 0)
        return false;
    return !CurrentPrefs::instance().boolValue(PrefKeys::kWizardScreen);
}

bool WizardPresenter::goDirectlyClicked(bool checked)
{
    if (siteOptions().lockoutWizardScreen != 0) {
        LumAlert::message(platform::StringTables::instance().text(ErrorKeys::kTable, ErrorKeys::kMiscFeature), 0, 1);
        // The click has already flipped the box, so the opposite of checked is its former state.
        // Nothing is stored in this case.
        return !checked;
    }
    CurrentPrefs& prefs = CurrentPrefs::instance();
    // Stored inverted, as goDirectlyChecked reads it: a ticked box writes false.
    prefs.setBOOLValue(!checked, PrefKeys::kWizardScreen);
    prefs.savePrefsFile();
    return checked;
}

std::string WizardPresenter::themeLabel() const
{
    return CurrentPrefs::instance().stringValue(PrefKeys::kLastCourseTheme);
}

std::string WizardPresenter::setLabel() const
{
    return setDisplayName(CurrentPrefs::instance().stringValue(PrefKeys::kLastCourseSet));
}

std::string WizardPresenter::setDisplayName(const std::string& set) const
{
    auto& tables = platform::StringTables::instance();
    // The has test lets a set without a table entry show under its own folder name.
    return tables.has(DisplayKeys::kTable, set) ? tables.text(DisplayKeys::kTable, set) : set;
}

std::string WizardPresenter::courseLabel() const
{
    return CurrentPrefs::instance().stringValue(PrefKeys::kLastCourse);
}

int WizardPresenter::courseRowCount() const
{
    // Answering 0 without a course makes the range checks of the row methods also guard against a
    // null mCourseDef.
    return mCourseDef ? mCourseDef->numActivities : 0;
}

std::string WizardPresenter::courseRowTitle(int row) const
{
    if (row < 0 || row >= courseRowCount())
        return {};
    return platform::macRomanToUtf8(mCourseDef->activities[row].title());
}

const Activity* WizardPresenter::activityAt(int index) const
{
    if (index < 0 || index >= courseRowCount())
        return nullptr;
    return &mCourseDef->activities[index];
}

bool WizardPresenter::courseRowDone(int row) const
{
    return mLog && row >= 0 && row < courseRowCount() && mLog->getActivityAtIndex(row);
}

double WizardPresenter::coursePercent() const
{
    return mLog ? mLog->percent() : 0.0;
}

double WizardPresenter::dailyPercent() const
{
    return mLog ? mLog->dailyPercent() : 0.0;
}

std::string WizardPresenter::teacherText(int index) const
{
    // This test must come first: with no activities, index 0 would equal the count and show the
    // finishing text.
    if (!mCourseDef || mCourseDef->numActivities == 0)
        return "No course is installed yet: the course \"" + courseLabel()
            + "\" was not found. Choose Change Course once courses are in the \"Courses\" folder.";
    // One past the last index means finished. With 12 activities, 11 is the last one, 12 gives the
    // congratulation, and -1 or 13 gives the bare heading.
    if (index == mCourseDef->numActivities)
        return kFinishedText;
    std::string text = "ACTIVITY:\r";
    if (index < 0 || index > mCourseDef->numActivities)
        return text;
    const Activity& activity = mCourseDef->activities[index];
    if (activity.title().empty() && activity.description().empty())
        return text;
    text += platform::macRomanToUtf8(activity.title());
    text += "\r\r";
    text += platform::macRomanToUtf8(activity.description());
    return text;
}

std::string WizardPresenter::baseSpeedText() const
{
    return speedText(LumAdmin::instance().getCurrentBRS());
}

std::string WizardPresenter::goalSpeedText() const
{
    return speedText(LumAdmin::instance().getGoalSpeed());
}

int WizardPresenter::lastAdminRow() const
{
    const int row = CurrentPrefs::instance().intValue(PrefKeys::kLastAdminMode);
    // The list depends on the edition, so a row stored under a longer list may not exist here and
    // falls back to 0.
    return row >= 0 && row < mTaskList->count ? row : 0;
}

void WizardPresenter::setAdminTab(AdminTab rules)
{
    // Replaces both functions together, and takes effect at once for existing presenters, since
    // they look the rules up at each call.
    installedAdminTab() = std::move(rules);
}

std::string WizardPresenter::adminHelpText(int row) const
{
    if (row < 0 || row >= mTaskList->count)
        return {};
    // An installed function is asked only after the range check, so it receives existing rows
    // only. It replaces the table lookup entirely, even when it answers an empty text.
    if (const auto& help = installedAdminTab().helpText)
        return help(*mTaskList, row);
    const std::string& key = mTaskList->entries[static_cast<std::size_t>(row)].helpKey;
    auto& tables = platform::StringTables::instance();
    return !key.empty() && tables.has(HomeTextKeys::kWizardTable, key) ? tables.text(HomeTextKeys::kWizardTable, key)
                                                                       : std::string();
}

void WizardPresenter::performAdminRow(int row) const
{
    if (row < 0 || row >= mTaskList->count)
        return;
    if (const auto& perform = installedAdminTab().perform) {
        perform(*mTaskList, row);
        return;
    }
    // performRow only decides what the row calls for; the alert or the notification is issued
    // here. Any other kind does nothing.
    const AdminTabPresenter::Perform what = AdminTabPresenter(*mTaskList).performRow(row);
    if (what.kind == AdminTabPresenter::Perform::Kind::HeadingError)
        LumAlert::errorMessage(ErrorKeys::kAdminHeadingError, 0, 1);
    else if (what.kind == AdminTabPresenter::Perform::Kind::Post)
        platform::NotificationCenter::instance().post(
            NotificationNames::kPerformAdminTaskNotification, platform::NotificationObject::integer(what.taskCode));
}

bool WizardPresenter::isAdminHeading(int row) const
{
    return AdminTabPresenter(*mTaskList).isHeaderRow(row);
}

bool WizardPresenter::postMenuButton(int button) const
{
    if (button < 0 || button >= kMenuButtonCount)
        return false;
    const MenuButton& b = kMenuButtons[button];
    auto& center = platform::NotificationCenter::instance();
    // Code 0 marks a notification that carries no object, so it must not be used as a task code.
    if (b.code != 0)
        center.post(b.notification, platform::NotificationObject::integer(b.code));
    else
        center.post(b.notification);
    return b.refreshSpeeds;
}

int WizardPresenter::menuButtonCode(int button)
{
    return button >= 0 && button < kMenuButtonCount ? kMenuButtons[button].code : 0;
}

std::string WizardPresenter::percentText(double percent)
{
    // lround rounds halves away from zero: 66.5 gives "67 %" and 0.4 gives "0 %".
    return std::to_string(static_cast<long>(std::lround(percent))) + " %";
}

std::string WizardPresenter::speedText(std::int32_t wordsPerMinute)
{
    if (wordsPerMinute == 0)
        return "Undetermined";
    return std::to_string(wordsPerMinute) + " Words Per Minute.";
}
