#pragma once

#include "course/mode/ActivityResult.h"

struct Activity;

/// Runs one activity of a course by its type: the program's runners (CourseActivityRunner)
/// or a test's fake. Course mode orders the home window out around each run.
class CourseActivities {
public:
    virtual ~CourseActivities() = default;

    /// Runs the activity (any type but the forced-speed test, which course mode passes over)
    /// and answers what it came to.
    virtual ActivityOutcome runActivity(const Activity& activity) = 0;
};
