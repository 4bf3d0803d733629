#pragma once

#include "training/drills/DrillEntry.h"

#include <string>
#include <vector>

/// The readable source of a built-in drill set (UTF-8, LF line ends):
///
///     # a comment line
///     optionSet = # Standard Options     (the custom option set of the sessions that follow)
///     [1 - Drill Name]
///     session = # 1 - Easy Reading | Text Name | Option Name | base 1.5
///     session = # 1 - Easy Reading | Text Name | Option Name | goal 1.0 | speech 12
///
/// A session names its drill text set, the drill text, the option and its speed rule.
///
/// Speed rules: "base F" (F times the base reading speed), "goal F" (F times the goal speed),
/// "between P" (P percent of the way from the base reading speed to the goal) and
/// "explicit N wpm", "explicit N cps" or "explicit N cpm". "speech N" (1 to 20) gives the
/// session's speech speed; without it a session has the drill editor's 11.
struct DrillSetSource {
    std::vector<DrillEntry> drills; // in source order
    std::vector<std::string> problems; // "line N: ..." for each line that cannot be used

    static DrillSetSource parse(const std::string& utf8Source);
    /// The set file's image: the drills in the order the drill list keeps them.
    static std::string encodeSetFile(const std::vector<DrillEntry>& drills);
};
