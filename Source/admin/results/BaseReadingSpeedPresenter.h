#pragma once

#include "core/records/BrsRec.h"

#include <string>

class GlobalOptions;

/// The rules of the site's base-reading-speed rule dialog: four switches and three numbers,
/// each number editable while its switch is on. OK stores the values as typed, neither
/// clamped nor checked (a rule that no score passes leaves every base speed undetermined);
/// Cancel stores nothing; Set Defaults only shows the defaults.
class BaseReadingSpeedPresenter final {
public:
    enum class Switch { ExcludeRepeatedCanceledTests, ExcludeLowSpeeds, ExcludeHighSpeeds, RequireScorePercent };
    enum class Field { LowWordsPerMinute, HighWordsPerMinute, RequiredPercent };

    struct Fields {
        bool excludeRepeatedCanceledTests = false;
        bool excludeLowSpeeds = false;
        bool excludeHighSpeeds = false;
        bool requireScorePercent = false;
        std::string lowWordsPerMinute;
        std::string highWordsPerMinute;
        std::string requiredPercent;
        bool lowWordsPerMinuteEnabled = false;
        bool highWordsPerMinuteEnabled = false;
        bool requiredPercentEnabled = false;

        bool operator==(const Fields&) const = default;
    };

    explicit BaseReadingSpeedPresenter(GlobalOptions& site);

    /// Shows the stored rule.
    void initialize();
    const Fields& fields() const { return mFields; }

    void setSwitch(Switch which, bool on);
    void typeText(Field which, std::string text);
    void setDefaultsButton();
    /// Stores the rule the dialog shows.
    void okButton();
    void cancelButton() { }

    /// The rule the dialog shows, each number the whole number its text starts with.
    BrsRec shownRule() const;

private:
    void show(const BrsRec& rule);

    GlobalOptions& mSite;
    Fields mFields;
};
