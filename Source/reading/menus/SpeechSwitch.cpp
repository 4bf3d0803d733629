/*
 * Keeps check marks, speaking preference and announced speed unit in step. Each command moves the
 * mark, writes the preference, then announces, and stops at once when the mark does not move.
 */
#include "reading/menus/SpeechSwitch.h"

#include "core/messages/NotificationNames.h"

SpeechSwitch::SpeechSwitch(SpeechPreferences& prefs, OptionsSource& options, platform::NotificationCenter& center)
    : mPrefs(prefs)
    , mOptions(options)
    , mCenter(center)
{
}

void SpeechSwitch::showPreference()
{
    mMarks.show(mPrefs.speakingOn());
}

void SpeechSwitch::applyPreference()
{
    const bool on = mPrefs.speakingOn();
    // Unlike choose, show cannot refuse, so the announcement follows even when the mark is already
    // there.
    mMarks.show(on);
    OptRec rec {};
    mOptions.getOptions(rec);
    announce(announcedUnit(rec.unit, on));
}

void SpeechSwitch::turnOnTextToSpeech()
{
    if (!mMarks.choose(true))
        return;
    mPrefs.setSpeakingOn(true);
    announce(kSpeechUnit);
}

void SpeechSwitch::turnOffTextToSpeech()
{
    if (!mMarks.choose(false))
        return;
    mPrefs.setSpeakingOn(false);
    OptRec rec {};
    // Switching speech on leaves the record's unit alone, so it is still there to return to.
    mOptions.getOptions(rec);
    announce(rec.unit);
}

void SpeechSwitch::announce(int unit)
{
    mCenter.post(NotificationNames::kTargetSpeedUnitNotification, platform::NotificationObject::integer(unit));
    mCenter.post(NotificationNames::kTargetSpeedLimitsNotification);
    mCenter.post(NotificationNames::kUpdateTargetSpeedNotification);
}
