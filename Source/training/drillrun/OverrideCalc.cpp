/*
 * Works out one speed and unit from the manual-speed preferences at construction; the getters and
 * description then only report the stored result. current collects the logged-on user's values and
 * passes them to the same constructor.
 */
#include "training/drillrun/OverrideCalc.h"

#include "core/settings/CurrentPrefs.h"
#include "core/users/LumAdmin.h"
#include "training/drillrun/SessionSpeed.h"
#include "training/speed/SpeedArithmetic.h"

#include <algorithm>

using SpeedArithmetic::truncated;

OverrideCalc OverrideCalc::current(const TextPace& pace)
{
    const LumAdmin& admin = LumAdmin::instance();
    return OverrideCalc(
        OverridePrefs::read(CurrentPrefs::instance()), admin.getCurrentBRS(), admin.getGoalSpeed(), pace);
}

OverrideCalc::OverrideCalc(const OverridePrefs& prefs, std::int32_t brs, std::int32_t goal, const TextPace& pace)
    : mType(prefs.targetType)
    , mIgnoreFineTune(prefs.ignoreFineTune)
    , mPace(pace)
{
    const double b = brs;
    const double g = goal;
    switch (mType) {
    case 0:
        mSpeed = truncated(b * prefs.relativeToBase);
        break;
    case 1:
        mSpeed = prefs.customSpeed;
        // The unit is held to 0 to 2. The return skips the conversion below, so an explicit speed
        // keeps its own unit even when forceToChar is set.
        mUnit = std::clamp(prefs.speedType, 0, 2);
        return;
    case 2:
        mSpeed = truncated(g * prefs.relativeToGoal);
        break;
    case 3:
        // For a base of 200, a goal of 600 and 25 percent: 200 + 25 * 400 / 100 = 300.
        mSpeed = truncated(b + (prefs.percentBetween * (g - b)) / 100.0);
        break;
    default:
        // An unknown type leaves both speed and unit at 0.
        return;
    }
    // A factor of the user's speed in words: in characters over the text to be run.
    if (prefs.forceToChar) {
        // The pace needs the speed in words, so the unit changes only together with the value.
        mSpeed = pace.charactersPerMinute(mSpeed);
        mUnit = 2;
    }
}

std::string OverrideCalc::description() const
{
    const SessionSpeed::Paced paced {mSpeed, mUnit};
    if (mType == 0 || mType == 2 || mType == 3) {
        if (mUnit == 2)
            return SessionSpeed::speedText(paced, mPace) + " (speed relative to your personal BRS)";
        return std::to_string(mSpeed) + " WPM (speed relative to your personal Base Reading Speed)";
    }
    return SessionSpeed::speedText(paced, mPace) + " (explicit speed)";
}
