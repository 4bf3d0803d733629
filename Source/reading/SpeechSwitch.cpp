/*
 * Keeps two check marks that mirror the stored preference. A repeated command ends at its own
 * mark, so a write and an announcement follow only a real change.
 */
#include "reading/SpeechSwitch.h"

#include "core/messages/NotificationNames.h"

SpeechSwitch::SpeechSwitch(SpeechPreferences& prefs, OptionsSource& options, platform::NotificationCenter& center)
    : mPrefs(prefs)
    , mOptions(options)
    , mCenter(center)
{
}

void SpeechSwitch::showPreference()
{
    mOnChecked = mPrefs.speakingOn();
    mOffChecked = !mOnChecked;
}

void SpeechSwitch::turnOnTextToSpeech()
{
    if (mOnChecked)
        return;
    mOnChecked = true;
    mOffChecked = false;
    // Saved before announcing, because the control bar's handlers read this preference to choose
    // between speech and reading values.
    mPrefs.setSpeakingOn(true);
    announce(kSpeechUnit);
}

void SpeechSwitch::turnOffTextToSpeech()
{
    if (mOffChecked)
        return;
    mOffChecked = true;
    mOnChecked = false;
    mPrefs.setSpeakingOn(false);
    OptRec rec {};
    mOptions.getOptions(rec);
    announce(rec.unit);
}

void SpeechSwitch::announce(int unit)
{
    mCenter.post(NotificationNames::kTargetSpeedUnitNotification, platform::NotificationObject::integer(unit));
    mCenter.post(NotificationNames::kTargetSpeedLimitsNotification);
    mCenter.post(NotificationNames::kUpdateTargetSpeedNotification);
}
