#pragma once

#include "platform/events/NotificationCenter.h"
#include "reading/settings/OptionsStore.h"
#include "reading/speech/SpeechPreferences.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// The rules of the speed dialog: the lower limit, upper limit and target speed, each shown
/// in the chosen unit (0 WPM, 1 CPS, 2 CPM). Each field remembers the value as the user last
/// typed it and the unit it was typed in, and shows it converted from there, so switching
/// units back and forth never wears a speed down by repeated rounding. OK stores the shown
/// values in the shown unit, once they fit together; opened again on what OK stored, a field
/// starts from the value as it was typed, so 2000 WPM stored as 166 CPS is 2000 WPM again.
class SpeedOptionsPresenter final {
public:
    enum Field { kLowSpeed = 0, kHighSpeed = 1, kSpeed = 2 };
    static constexpr int kFieldCount = 3;

    SpeedOptionsPresenter(OptionsStore& options, SpeechPreferences& speech, platform::NotificationCenter& center);

    /// Shows the record's limits and speed in its unit.
    void initialize();
    /// The unit pop-up chose a unit (an unknown code counts as WPM).
    void modeMenu(int unit);
    /// The field's text changed while being typed.
    void textDidChange(Field field, std::string_view text);
    /// Editing ended (Return, or the field was left): every field is brought within 1 to 999999.
    void textDidEnd();
    /// WPM with 100, 2000 and 250.
    void setDefaults();
    /// Brings the fields within their limits and checks that they fit together. False, with
    /// the message of the first failed check shown and nothing stored, keeps the dialog open;
    /// true stores the record, announces the new unit, limits and speed, and ends the run.
    [[nodiscard]] bool ok();
    void cancel() { m_bCanceled = true; }
    bool canceled() const { return m_bCanceled; }

    /// The field's value in the unit shown.
    std::int32_t value(Field field) const;
    int currentUnit() const { return m_currentUnit; }
    /// The "Display" key describing the unit shown.
    const char* unitDescriptionKey() const;
    /// "WPM", "CPS" or "CPM", beside each field.
    const char* unitAbbreviation() const;
    /// The words-per-minute equivalents are shown unless the unit is WPM.
    bool equivalentsShown() const { return m_currentUnit != 0; }
    /// "= Approx. N WPM" for what the field holds now.
    std::string equivalentText(Field field) const;

    static constexpr std::int32_t kDefaultLowSpeed = 100;
    static constexpr std::int32_t kDefaultHighSpeed = 2000;
    static constexpr std::int32_t kDefaultSpeed = 250;

private:
    /// A value as typed, with the unit it was typed in.
    struct Typed {
        std::int32_t value = 0;
        int unit = 0;
    };

    /// What OK stored for a field (in the stored unit) and the value it was typed as.
    struct Stored {
        std::int32_t value = 0;
        int unit = 0;
        Typed typed;
    };

    /// The typed value converted to the unit shown, not yet clamped.
    std::int32_t shownUnclamped(Field field) const;
    void validateValues();

    OptionsStore& mOptions;
    SpeechPreferences& mSpeech;
    platform::NotificationCenter& mCenter;
    std::array<Typed, kFieldCount> mTyped {};
    std::array<std::optional<Stored>, kFieldCount> mLastStored {};
    int m_currentUnit = 0;
    bool m_bCanceled = true;
};
