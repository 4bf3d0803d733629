#pragma once

#include <cstdint>

/// What one run of a course activity came to.
enum class ActivityResult : std::int32_t {
    Done = 0,
    Canceled = 1,
    NotRun = 2, // the activity has said why, or says nothing
    OutOfTests = 3, // no story of the activity's level is left
};

/// A run's result and where the course goes because of it.
struct ActivityOutcome {
    /// What the course does besides marking: nothing, go to its base-reading-speed test (a
    /// drill found no base reading speed), or pass over the activity (one course mode cannot
    /// run), unmarked.
    enum class Then { Nothing, GoToBaseSpeedTest, PassOver };

    ActivityResult result = ActivityResult::Canceled;
    Then then = Then::Nothing;

    bool operator==(const ActivityOutcome&) const = default;
};
