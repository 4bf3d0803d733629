/*
 * Copies the manual-speed settings between the shared preferences and a plain struct that callers
 * can hold and edit. Changes to the struct reach the preferences only through store, which sets
 * the eight values and then saves the file once. rowOfType translates between stored types and
 * sheet rows.
 */
#include "training/drillrun/OverridePrefs.h"

#include "core/settings/CurrentPrefs.h"
#include "core/settings/PrefKeys.h"

OverridePrefs OverridePrefs::read(const CurrentPrefs& prefs)
{
    OverridePrefs p;
    p.targetType = prefs.intValue(PrefKeys::kOverrideTargetType);
    p.relativeToBase = prefs.doubleValue(PrefKeys::kOverrideRelativeToBase);
    p.relativeToGoal = prefs.doubleValue(PrefKeys::kOverrideRelativeToGoal);
    p.percentBetween = prefs.intValue(PrefKeys::kOverridePercentBetween);
    p.customSpeed = prefs.intValue(PrefKeys::kOverrideCustomSpeed);
    p.speedType = prefs.intValue(PrefKeys::kOverrideSpeedType);
    p.forceToChar = prefs.boolValue(PrefKeys::kOverrideForceToChar);
    p.ignoreFineTune = prefs.boolValue(PrefKeys::kOverrideIgnoreFineTune);
    return p;
}

void OverridePrefs::store(CurrentPrefs& prefs) const
{
    prefs.setBOOLValue(forceToChar, PrefKeys::kOverrideForceToChar);
    prefs.setDoubleValue(relativeToBase, PrefKeys::kOverrideRelativeToBase);
    prefs.setDoubleValue(relativeToGoal, PrefKeys::kOverrideRelativeToGoal);
    prefs.setIntValue(percentBetween, PrefKeys::kOverridePercentBetween);
    prefs.setBOOLValue(ignoreFineTune, PrefKeys::kOverrideIgnoreFineTune);
    prefs.setIntValue(customSpeed, PrefKeys::kOverrideCustomSpeed);
    prefs.setIntValue(speedType, PrefKeys::kOverrideSpeedType);
    prefs.setIntValue(targetType, PrefKeys::kOverrideTargetType);
    (void)prefs.savePrefsFile(); // a failed save has been told to the user
}

// Swapping 0 and 1 while keeping 2 and 3 makes the table its own inverse, so typeOfRow can reuse
// it. Values out of range do not survive the round trip: type 7 gives row 0, which reads back as
// type 1.
std::int32_t OverridePrefs::rowOfType(std::int32_t type)
{
    switch (type) {
    case 0:
        return 1;
    case 1:
        return 0;
    case 2:
    case 3:
        return type;
    default:
        return 0;
    }
}
