/*
 * Moves the base-reading-speed rule between the site's options and the dialog's fields. A rule is
 * read from the options or the defaults and put into mFields by show(); edits then change mFields
 * alone, until okButton() rebuilds a rule from them and saves it. initialize() has to run before
 * the fields reflect the site, since until then the switches are off and the texts empty.
 */
#include "admin/results/BaseReadingSpeedPresenter.h"

#include "core/settings/GlobalOptions.h"
#include "training/results/ResultFilterPresenter.h"

namespace {

// Typing "-5" gives 4294967291 here, and show() casts it back to a signed number, so the field
// reads "-5" again instead of a huge value.
std::uint32_t typedValue(const std::string& text)
{
    // Kept as typed: a negative number keeps its bits, as the rule's field holds them.
    return static_cast<std::uint32_t>(ResultFilterPresenter::intValue(text));
}

} // namespace

BaseReadingSpeedPresenter::BaseReadingSpeedPresenter(GlobalOptions& site)
    : mSite(site)
{
}

void BaseReadingSpeedPresenter::initialize()
{
    BrsRec rule;
    mSite.getBRSValues(rule);
    show(rule);
}

void BaseReadingSpeedPresenter::show(const BrsRec& rule)
{
    mFields.excludeRepeatedCanceledTests = rule.bExcludeRepeatCancelled != 0;
    mFields.excludeLowSpeeds = rule.bExcludeLowSpeed != 0;
    mFields.excludeHighSpeeds = rule.bExcludeHighSpeed != 0;
    mFields.requireScorePercent = rule.bRequirePercent != 0;
    mFields.lowWordsPerMinute = std::to_string(static_cast<std::int32_t>(rule.lowSpeed));
    mFields.highWordsPerMinute = std::to_string(static_cast<std::int32_t>(rule.highSpeed));
    mFields.requiredPercent = std::to_string(static_cast<std::int32_t>(rule.requiredPercent));
    mFields.lowWordsPerMinuteEnabled = rule.bExcludeLowSpeed == 1;
    mFields.highWordsPerMinuteEnabled = rule.bExcludeHighSpeed == 1;
    mFields.requiredPercentEnabled = rule.bRequirePercent == 1;
}

// Switching a rule off disables its number but leaves the text alone, so shownRule() still carries
// the number and switching on again brings it back. The switch for repeated and canceled tests has
// no number to enable.
void BaseReadingSpeedPresenter::setSwitch(Switch which, bool on)
{
    switch (which) {
    case Switch::ExcludeRepeatedCanceledTests:
        mFields.excludeRepeatedCanceledTests = on;
        break;
    case Switch::ExcludeLowSpeeds:
        mFields.excludeLowSpeeds = on;
        mFields.lowWordsPerMinuteEnabled = on;
        break;
    case Switch::ExcludeHighSpeeds:
        mFields.excludeHighSpeeds = on;
        mFields.highWordsPerMinuteEnabled = on;
        break;
    case Switch::RequireScorePercent:
        mFields.requireScorePercent = on;
        mFields.requiredPercentEnabled = on;
        break;
    }
}

void BaseReadingSpeedPresenter::typeText(Field which, std::string text)
{
    switch (which) {
    case Field::LowWordsPerMinute:
        mFields.lowWordsPerMinute = std::move(text);
        break;
    case Field::HighWordsPerMinute:
        mFields.highWordsPerMinute = std::move(text);
        break;
    case Field::RequiredPercent:
        mFields.requiredPercent = std::move(text);
        break;
    }
}

// Replaces every field, unsaved typing included; the stored rule stays as it is until OK.
void BaseReadingSpeedPresenter::setDefaultsButton()
{
    BrsRec defaults;
    GlobalOptions::getBRSDefaults(defaults);
    show(defaults);
}

// Numbers are taken from their texts even where the switch is off, and mFields itself is not
// rewritten.
BrsRec BaseReadingSpeedPresenter::shownRule() const
{
    BrsRec rule;
    rule.bExcludeRepeatCancelled = mFields.excludeRepeatedCanceledTests ? 1 : 0;
    rule.bExcludeLowSpeed = mFields.excludeLowSpeeds ? 1 : 0;
    rule.bExcludeHighSpeed = mFields.excludeHighSpeeds ? 1 : 0;
    rule.bRequirePercent = mFields.requireScorePercent ? 1 : 0;
    rule.lowSpeed = typedValue(mFields.lowWordsPerMinute);
    rule.highSpeed = typedValue(mFields.highWordsPerMinute);
    rule.requiredPercent = typedValue(mFields.requiredPercent);
    return rule;
}

void BaseReadingSpeedPresenter::okButton()
{
    mSite.saveBRSValues(shownRule());
}
