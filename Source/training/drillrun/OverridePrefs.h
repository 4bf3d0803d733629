#pragma once

#include <cstdint>

class CurrentPrefs;

/// The user's manual drill speed, as kept in the preferences whose keys begin with "Override".
struct OverridePrefs {
    /// 0 relative to the base reading speed, 1 custom speed, 2 relative to the goal, 3 percent
    /// of the way from the base reading speed to the goal.
    std::int32_t targetType = 0;
    double relativeToBase = 1.5;
    double relativeToGoal = 1.5;
    std::int32_t percentBetween = 50;
    std::int32_t customSpeed = 200;
    std::int32_t speedType = 0; // unit of the custom speed: 0 WPM, 1 CPS, 2 CPM
    bool forceToChar = true;
    bool ignoreFineTune = false;

    /// The manual-speed sheet's rows and the target types, one fixed table both ways: row 0 the
    /// custom speed (type 1), row 1 relative to the base reading speed (type 0), rows 2 and 3
    /// types 2 and 3; a value outside 0 to 3 maps to 0.
    static std::int32_t rowOfType(std::int32_t type);
    static std::int32_t typeOfRow(std::int32_t row) { return rowOfType(row); }

    static OverridePrefs read(const CurrentPrefs& prefs);
    /// Stores every field, in the order the manual-speed sheet's OK stores them.
    void store(CurrentPrefs& prefs) const;
};
