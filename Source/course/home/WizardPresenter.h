#pragma once

#include "course/home/HomeTabGate.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

struct Activity;
class Course;
class CourseLog;
struct AdminTaskList;
struct CourseDef;

/// The rules of the home window, without a display: how each run is prepared (the default
/// course, the course log, the first tab), the tabs' gates, the texts of the course and menu
/// tabs, the buttons' task codes and what a run leaves in the preferences.
class WizardPresenter final {
public:
    static constexpr const char* kDefaultTheme = "General";
    static constexpr const char* kDefaultSet = "1Double";
    static constexpr const char* kDefaultCourse = "Text Level 03";
    static constexpr const char* kFinishedText = "Congratulation on finishing the course!";

    /// The presenter of the edition given (1 to 4).
    explicit WizardPresenter(int edition);
    ~WizardPresenter();
    WizardPresenter(const WizardPresenter&) = delete;
    WizardPresenter& operator=(const WizardPresenter&) = delete;

    /// Prepares a run for the user logged on: the default course names stored where empty,
    /// the course parsed, a fresh course log, and the first tab: Course Mode with the flag
    /// set, else the stored "TabLabel" when the user may open it, else Course Mode.
    void initializeStartCourse(bool startOnCourse);
    /// Saves the run's state: "TabLabel", "LastAdminMode", "CurActivity"; releases the log
    /// (which saves it) and the course.
    void cleanup(const std::string& tabLabel, int adminRow);

    /// A leave button ended the run / the start-up screen button did.
    void quit() { mQuit = true; }
    void leaveForStartupScreen() { mLaunchStartupScreen = true; }
    bool didQuit() const { return mQuit; }
    bool launchStartupScreen() const { return mLaunchStartupScreen; }

    const std::string& initialTab() const { return mInitialTab; }
    /// Whether the tab may be shown; tells the user why not when warn is set.
    bool validateTabChange(const std::string& label, bool warn) const;

    // The window.
    std::string windowTitle() const;
    /// Whether the leave buttons read "Logoff" (with Ctrl+L): every edition with logons.
    bool leaveButtonsLogOff() const;
    /// The state of "go directly to reading": unchecked while the site locks the home window,
    /// else checked when "WizardScreen" is off.
    bool goDirectlyChecked() const;
    /// The box was clicked to the state given; answers the state it must show (the old one
    /// with "MiscFeature" while the site locks the home window).
    bool goDirectlyClicked(bool checked);

    // The course tab.
    std::string themeLabel() const;
    std::string setLabel() const;
    std::string courseLabel() const;
    int courseRowCount() const;
    /// The row's activity title (UTF-8); empty for a type beyond the known ones.
    std::string courseRowTitle(int row) const;
    bool courseRowDone(int row) const;
    int currentActivity() const { return mCurActivity; }
    /// The activity the course expects next (course mode moves it).
    void setCurrentActivity(int index) { mCurActivity = index; }
    /// The course's activity at index; nullptr outside the course.
    const Activity* activityAt(int index) const;
    double coursePercent() const;
    double dailyPercent() const;
    /// The text under the table for the activity at index.
    std::string teacherText(int index) const;
    /// Makes the chosen course current: stores the three names, loads the course into the log
    /// (which saves the previous course's progress first), clears the new course's marks when
    /// reset is set, and makes its first activity not done current.
    void switchCourse(const std::string& theme, const std::string& set, const std::string& courseName, bool reset);
    /// Whether a course with activities is loaded.
    bool hasCourse() const { return courseRowCount() > 0; }
    /// The name a set shows: its entry of the "Display" table, else the name itself.
    std::string setDisplayName(const std::string& set) const;
    CourseLog* courseLog() const { return mLog.get(); }
    Course* course() const { return mCourse.get(); }

    // The speed texts of the course and menu tabs.
    std::string baseSpeedText() const;
    std::string goalSpeedText() const;

    // The Admin tab.
    /// What the Admin tab asks about a row: its help text, and what Perform does with it.
    struct AdminTab {
        std::function<std::string(const AdminTaskList&, int)> helpText;
        std::function<void(const AdminTaskList&, int)> perform;
    };
    /// The Admin tab's rules every home window uses; empty members keep the plain ones (the
    /// row's "Wizard" help text; Perform posts a command row's task code).
    static void setAdminTab(AdminTab rules);
    std::string adminHelpText(int row) const;
    /// Perform on a row: a heading is told "AdminHeadingError"; a task row posts its code.
    void performAdminRow(int row) const;
    /// Whether the row heads a group of tasks (Perform keeps the window on the screen then).
    bool isAdminHeading(int row) const;
    const AdminTaskList& taskList() const { return *mTaskList; }
    /// The remembered row, within the list.
    int lastAdminRow() const;

    // Menu Mode: the eleven buttons, 0 to 10 in the window's order.
    static constexpr int kMenuButtonCount = 11;
    /// Posts the button's notification; answers whether the speed texts need refreshing.
    bool postMenuButton(int button) const;
    static int menuButtonCode(int button);

    /// "%d %" of a percentage, rounded to the nearest whole number.
    static std::string percentText(double percent);
    /// "%d Words Per Minute." of a speed; "Undetermined" for 0.
    static std::string speedText(std::int32_t wordsPerMinute);

private:
    void loadCourse(const std::string& theme, const std::string& set, const std::string& courseName);

    int mEdition;
    const AdminTaskList* mTaskList;
    std::unique_ptr<Course> mCourse;
    const CourseDef* mCourseDef = nullptr;
    std::unique_ptr<CourseLog> mLog;
    std::string mInitialTab = HomeTabGate::kCourseMode;
    int mCurActivity = 0;
    bool mQuit = false;
    bool mLaunchStartupScreen = false;
};
