#pragma once

#include "course/mode/ActivityResult.h"

class CourseActivities;
class CourseModeView;
class WizardPresenter;

/// The course tab's rules, without a display: which activity Begin may run and when it
/// counts as done (the site's order and completion rules and their questions), the run of an
/// activity with the home window off the screen, changing the course, the goal speed and the
/// results. The course, its log and the current activity are the home window's
/// (WizardPresenter); the activities run through the installed runners.
class CourseModePresenter final {
public:
    CourseModePresenter(WizardPresenter& home, CourseModeView& view);
    CourseModePresenter(const CourseModePresenter&) = delete;
    CourseModePresenter& operator=(const CourseModePresenter&) = delete;

    /// The runners of the activities (not owned; nullptr removes them). Begin does nothing
    /// without them.
    void setActivities(CourseActivities* activities) { mActivities = activities; }
    bool hasActivities() const { return mActivities != nullptr; }

    /// Begin (or a double click) with the row selected in the course table; -1 for none.
    void beginActivityButton(int selectedRow);
    /// Runs the activity at index with the home window off the screen; what it came to.
    ActivityOutcome beginActivity(int index);
    /// The course chooser, the questions "ChangeCourse" and "ResetCourse", and the chosen
    /// course made current.
    void changeCourseButton();
    /// The goal speed dialog, then "UpdatedPersonalBRS".
    void setGoalSpeedButton();
    /// The results view (task code 102) with the home window off the screen.
    void viewTestResultsButton();

    static constexpr int kResultsTaskCode = 102;

private:
    /// Moves the course to its first base-reading-speed test, marking nothing.
    void goToBaseSpeedTest();
    /// Makes the activity current and shows it.
    void makeCurrent(int index);

    WizardPresenter& mHome;
    CourseModeView& mView;
    CourseActivities* mActivities = nullptr;
};
