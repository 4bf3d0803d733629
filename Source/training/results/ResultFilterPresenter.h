#pragma once

#include "core/records/BrsRec.h"
#include "core/records/FilterRec.h"
#include "training/results/ResultFilterFields.h"

#include <cstdint>
#include <string>
#include <string_view>

class ResultFilterStore;

/// The rules of the result filter dialog: which results the views list (all, self-paced or
/// forced-speed), the self-paced rule or, instead, always the site's rule, and the partial
/// story names. The dialog reports the user's clicks and typing; fields() says what it shows.
/// Nothing is stored until OK.
class ResultFilterPresenter final {
public:
    enum class Switch {
        ExcludeRepeatedCanceledTests,
        ExcludeLowSpeeds,
        ExcludeHighSpeeds,
        RequireScorePercent,
        PartialNameSP,
        ExcludeResultsFS,
        PartialNameFS,
    };
    enum class Field { None, LowWordsPerMinute, HighWordsPerMinute, RequiredPercent, PartialNameSP, PartialNameFS };

    /// What OK leads to: the dialog closes, or stays open with a message about a field.
    struct Outcome {
        bool close = false;
        std::string messageKey; // table "Error"; empty: no message
        std::string messageArgument; // for the message's "%@"
        Field focus = Field::None;
    };

    // The limits the number fields are held to when they are left and when the dialog closes.
    static constexpr std::int32_t kMinSpeed = 1;
    static constexpr std::int32_t kMaxSpeed = 20000;
    static constexpr std::int32_t kMinPercent = 10;
    static constexpr std::int32_t kMaxPercent = 100;
    /// The longest partial name, in Mac Roman bytes, that its field stores.
    static constexpr std::size_t kMaxPartialName = 254;

    explicit ResultFilterPresenter(ResultFilterStore& store);

    /// Loads the stored filter before each run.
    void initialize();
    const ResultFilterFields& fields() const { return mFields; }
    /// True when the last run ended with Cancel.
    bool canceled() const { return m_bCanceled; }

    void radio1Button(int row);
    void alwaysMatchBRSButton(bool on);
    void setSwitch(Switch which, bool on);
    void typeText(Field which, std::string text);
    /// A text field's editing ended: the number fields are held to their limits.
    void textDidEnd() { validateValues(); }

    /// Stores the filter and closes, unless a partial name cannot be stored.
    Outcome okButton();
    void cancelButton();

    /// The whole number a field's text starts with, as the number fields read it: blanks,
    /// a sign and digits; 0 when there are none; saturated far beyond every limit.
    static std::int32_t intValue(std::string_view text);
    /// The filter as the dialog shows it: a view outside the three rows as the self-paced row
    /// (the default of a new filter), each switch 0 or 1, each name within kMaxPartialName.
    static FilterRec clampedFilter(const FilterRec& stored);

private:
    void setSelfPacedValues(const BrsRec& rule, const FilterRec& filter);
    void setForcedSpeedValues(const FilterRec& filter);
    void enableSelfPacedValues(bool enabled);
    void checkEnabledFields();
    void validateValues();
    void saveSettings();
    /// Why a partial name cannot be stored; an outcome that stays open, or one that closes.
    static Outcome checkPartialName(const std::string& text, Field field);

    ResultFilterStore& mStore;
    ResultFilterFields mFields;
    bool m_bCanceled = true;
};
