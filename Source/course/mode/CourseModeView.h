#pragma once

#include <optional>
#include <string>

/// What course mode asks of the home window: to step aside while an activity runs, to show
/// the course at an activity, to refresh its speed texts, and to run the course chooser and
/// the goal speed dialog. The home window implements it; tests give a fake.
class CourseModeView {
public:
    /// The course chosen in the course chooser.
    struct CourseChoice {
        std::string theme;
        std::string set;
        std::string course;
    };

    virtual ~CourseModeView() = default;

    virtual bool isShown() const = 0;
    virtual void orderOut() = 0;
    virtual void orderFront() = 0;
    /// Shows the course names, reloads the table, selects and scrolls to the row, refreshes
    /// the progress texts and the activity message.
    virtual void activityChanged(int index) = 0;
    /// Selects the row and scrolls to it.
    virtual void selectRow(int index) = 0;
    /// Refreshes the base reading speed and goal texts.
    virtual void updatedPersonalBRS() = 0;
    /// Runs the course chooser; the choice, or nothing after Cancel.
    virtual std::optional<CourseChoice> chooseCourse() = 0;
    /// Runs the goal speed dialog.
    virtual void runGoalDialog() = 0;
};
