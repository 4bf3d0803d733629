#pragma once

#include "training/drillrun/OverridePrefs.h"
#include "training/speed/TextPace.h"

#include <cstdint>
#include <string>

/// The manual drill speed: the speed and unit the manual-speed preferences come to for a base
/// reading speed and a goal over the text to be run (a relative speed forced to characters
/// is in that text's letters a word), and the text that describes it.
class OverrideCalc final {
public:
    /// From the logged-on user's preferences, base reading speed and goal, read afresh.
    static OverrideCalc current(const TextPace& pace);
    OverrideCalc(const OverridePrefs& prefs, std::int32_t brs, std::int32_t goal, const TextPace& pace);

    std::int64_t speed() const { return mSpeed; }
    std::int32_t unit() const { return mUnit; }
    std::int32_t type() const { return mType; }
    bool ignoreFineTune() const { return mIgnoreFineTune; }
    /// True when the rule needs a goal speed (types 2 and 3).
    bool needsGoal() const { return mType == 2 || mType == 3; }
    /// "900 CPM (300 WPM) (speed relative to your personal BRS)", "20 CPS (400 WPM) (explicit
    /// speed)" and the like, a speed in characters in words per minute over the pace's text.
    std::string description() const;

private:
    std::int64_t mSpeed = 0;
    std::int32_t mUnit = 0;
    std::int32_t mType = 0;
    bool mIgnoreFineTune = false;
    TextPace mPace;
};
