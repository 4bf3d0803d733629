/*
 * Maps the speech switch and voice pair onto stored preferences. Only the switch is cached,
 * against the preferences' change count; the voice is read afresh each time.
 */
#include "reading/speech/CurrentSpeechPreferences.h"

#include "core/settings/CurrentPrefs.h"
#include "core/settings/PrefKeys.h"

bool CurrentSpeechPreferences::speakingOn()
{
    const CurrentPrefs& prefs = CurrentPrefs::instance();
    // The stored count starts empty and an empty optional differs from any number, so the first
    // call always reads. While the count stands, later calls skip the lookup.
    if (mSpeakingOnAt != prefs.changeCount()) {
        mSpeakingOn = prefs.boolValue(PrefKeys::kSpeakingOn);
        mSpeakingOnAt = prefs.changeCount();
    }
    return mSpeakingOn;
}

void CurrentSpeechPreferences::setSpeakingOn(bool on)
{
    CurrentPrefs::instance().setBOOLValue(on, PrefKeys::kSpeakingOn);
}

void CurrentSpeechPreferences::voice(std::uint32_t& creator, std::uint32_t& voiceId)
{
    // Stored as signed integers; the bits are the voice's unsigned numbers.
    creator = static_cast<std::uint32_t>(CurrentPrefs::instance().intValue(PrefKeys::kVoiceCreator));
    voiceId = static_cast<std::uint32_t>(CurrentPrefs::instance().intValue(PrefKeys::kVoiceID));
}

void CurrentSpeechPreferences::setVoice(std::uint32_t creator, std::uint32_t voiceId)
{
    // A number above 2147483647 is stored negative: 4294967295 goes in as -1, and voice() casts it
    // back to 4294967295.
    CurrentPrefs::instance().setIntValue(static_cast<std::int32_t>(creator), PrefKeys::kVoiceCreator);
    CurrentPrefs::instance().setIntValue(static_cast<std::int32_t>(voiceId), PrefKeys::kVoiceID);
}

CurrentSpeechPreferences& CurrentSpeechPreferences::instance()
{
    static auto* shared = new CurrentSpeechPreferences;
    return *shared;
}
