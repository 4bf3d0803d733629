#pragma once

#include "platform/events/NotificationCenter.h"
#include "reading/menus/MenuPair.h"
#include "reading/settings/OptionsSource.h"
#include "reading/speech/SpeechPreferences.h"

/// The speech menu's on and off items: which carries the check mark, the "SpeakingOn"
/// preference, and the target-speed announcements. Neither command starts or stops speaking;
/// the pacing engine reads the preference when reading starts.
class SpeechSwitch final {
public:
    /// The unit code the control bar shows while speech is on.
    static constexpr int kSpeechUnit = 3;
    /// The unit code to announce for a record's unit: the speech unit while speech is on, since
    /// the control bar then shows and steps the speech speed.
    static int announcedUnit(int recordUnit, bool speakingOn) { return speakingOn ? kSpeechUnit : recordUnit; }

    SpeechSwitch(SpeechPreferences& prefs, OptionsSource& options, platform::NotificationCenter& center);

    /// Puts the marks where the preference says, announcing nothing.
    void showPreference();
    /// At logon, once the user's preferences are loaded: the marks go where "SpeakingOn" says
    /// and the unit, limits and target speed are announced as the menu item would announce them.
    void applyPreference();
    void turnOnTextToSpeech();
    void turnOffTextToSpeech();

    bool onChecked() const { return mMarks.firstChecked(); }
    bool offChecked() const { return mMarks.secondChecked(); }

private:
    void announce(int unit);

    SpeechPreferences& mPrefs;
    OptionsSource& mOptions;
    platform::NotificationCenter& mCenter;
    MenuPair mMarks; // on first, off second
};
