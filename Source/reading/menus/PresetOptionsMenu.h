#pragma once

#include "core/records/OptRec.h"
#include "platform/events/NotificationCenter.h"
#include "reading/settings/OptionsStore.h"
#include "reading/speech/SpeechPreferences.h"

/// The preset menus: a built-in preset of the set "# Standard" (codes 4000 to 4031) or an
/// option of a custom option set replaces the user's whole reading options, and the reading
/// window is told, in this order: "ScreenSizeUpdateNotification", "TargetSpeedUnitNotification"
/// (the record's unit, or the speech unit while speech is on), "TargetSpeedLimitsNotification",
/// "UpdateTargetSpeedNotification", "FineTuneOnNotification" (whether any delay switch of the
/// record is on) and "OptionsUpdateNotification".
class PresetOptionsMenu final {
public:
    PresetOptionsMenu(OptionsStore& options, SpeechPreferences& speech, platform::NotificationCenter& center);

    /// The preset codes of the three submenus' items by their tags; a tag outside a
    /// submenu's table gives its first preset (4001, 4009, 4031).
    static int productivityCode(int tag);
    static int educationHighlightCode(int tag);
    static int educationNonHighlightCode(int tag);

    /// The defaults alone.
    void originalOptionSettings() { updateWithOption(kDefaultsCode); }
    /// Applies a built-in preset (a code outside 4001 to 4031 gives the defaults).
    void updateWithOption(int code);
    /// Applies a whole record: storeOptions, then announce.
    void applyOptions(const OptRec& rec) { announce(storeOptions(rec)); }
    /// Replaces the user's record by this one, brought within the options' limits first;
    /// answers the record stored.
    OptRec storeOptions(OptRec rec);
    /// Tells the reading window that a whole record was applied.
    void announce(const OptRec& applied);

    static constexpr int kDefaultsCode = 4000;

private:
    OptionsStore& mOptions;
    SpeechPreferences& mSpeech;
    platform::NotificationCenter& mCenter;
};
