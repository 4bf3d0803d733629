#pragma once

#include "course/files/Activity.h"

#include <cstdint>

/// Most activities a course holds; later ones in its file are ignored.
inline constexpr int kMaxActivities = 100;

/// One parsed course: its activities in course order. Owned by the `Course` that parsed it.
struct CourseDef {
    Activity activities[kMaxActivities];
    std::int32_t numActivities = 0; // how many leading entries hold an activity (0 to 100)
};
