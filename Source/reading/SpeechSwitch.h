#pragma once

#include "platform/NotificationCenter.h"
#include "reading/OptionsSource.h"
#include "reading/SpeechPreferences.h"

/// The speech menu's on and off items: which carries the check mark, the "SpeakingOn"
/// preference, and the target-speed announcements. Neither command starts or stops speaking;
/// the pacing engine reads the preference when reading starts.
class SpeechSwitch final {
public:
    /// The unit code the control bar shows while speech is on.
    static constexpr int kSpeechUnit = 3;

    SpeechSwitch(SpeechPreferences& prefs, OptionsSource& options, platform::NotificationCenter& center);

    /// Puts the marks where the preference says, announcing nothing (at logon).
    void showPreference();
    void turnOnTextToSpeech();
    void turnOffTextToSpeech();

    bool onChecked() const { return mOnChecked; }
    bool offChecked() const { return mOffChecked; }

private:
    void announce(int unit);

    SpeechPreferences& mPrefs;
    OptionsSource& mOptions;
    platform::NotificationCenter& mCenter;
    bool mOnChecked = false;
    bool mOffChecked = false;
};
