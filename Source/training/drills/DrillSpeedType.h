#pragma once

#include <cstdint>

/// The speed rule of a drill session (`DrillSessionRec::speedType`).
enum class DrillSpeedType : std::uint32_t {
    RelativeToBase = 0, // brsFactor times the base reading speed
    Explicit = 1, // explicitSpeed in unit
    RelativeToGoal = 2, // goalFactor times the goal speed
    PercentBetween = 3, // percentBetween of the way from the base reading speed to the goal
};
