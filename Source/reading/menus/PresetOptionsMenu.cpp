/*
 * Replaces the user's whole reading options by one record and tells the reading window about it. A
 * menu tag becomes a preset code through a table, the code fills a record, and storeOptions and
 * announce then run in that order, joined by applyOptions. The record passed between them is the
 * clamped one, so the announcements describe what was stored.
 */
#include "reading/menus/PresetOptionsMenu.h"

#include "core/messages/NotificationNames.h"
#include "core/settings/StandardOptions.h"
#include "reading/menus/SpeechSwitch.h"

namespace {

struct TagCode {
    int tag;
    int code;
};

constexpr TagCode kProductivity[]
    = {{20, 4002}, {30, 4003}, {40, 4004}, {50, 4005}, {60, 4006}, {70, 4007}, {80, 4008}};
// Codes do not follow the tags evenly: 30 gives 4011, 35 gives 4030 and 40 gives 4012, so they are
// looked up, not computed.
constexpr TagCode kEducationHighlight[] = {{20, 4010}, {30, 4011}, {35, 4030}, {40, 4012}, {50, 4013}, {60, 4014},
    {70, 4015}, {80, 4016}, {90, 4017}, {100, 4018}};
constexpr TagCode kEducationNonHighlight[] = {{10, 4019}, {20, 4020}, {30, 4021}, {40, 4022}, {50, 4023}, {60, 4024},
    {70, 4025}, {80, 4026}, {90, 4027}, {100, 4028}, {110, 4029}};

template<std::size_t N> int codeOf(const TagCode (&table)[N], int tag, int otherwise)
{
    for (const TagCode& t : table)
        if (t.tag == tag)
            return t.code;
    return otherwise;
}

} // namespace

PresetOptionsMenu::PresetOptionsMenu(
    OptionsStore& options, SpeechPreferences& speech, platform::NotificationCenter& center)
    : mOptions(options)
    , mSpeech(speech)
    , mCenter(center)
{
}

int PresetOptionsMenu::productivityCode(int tag)
{
    return codeOf(kProductivity, tag, 4001);
}

int PresetOptionsMenu::educationHighlightCode(int tag)
{
    return codeOf(kEducationHighlight, tag, 4009);
}

int PresetOptionsMenu::educationNonHighlightCode(int tag)
{
    return codeOf(kEducationNonHighlight, tag, 4031);
}

void PresetOptionsMenu::updateWithOption(int code)
{
    OptRec rec {}; // presets start from an all-zero record
    StandardOptions::getStandardOption(rec, code);
    applyOptions(rec);
}

OptRec PresetOptionsMenu::storeOptions(OptRec rec)
{
    // Works on the by-value copy, so the caller's record keeps its unclamped values.
    clampOptRec(rec);
    mOptions.setOptions(rec);
    return rec;
}

void PresetOptionsMenu::announce(const OptRec& applied)
{
    mCenter.post(NotificationNames::kScreenSizeUpdateNotification);
    // With speech on, a record whose unit is 1 is announced as 3, while the stored record keeps 1.
    mCenter.post(NotificationNames::kTargetSpeedUnitNotification,
        platform::NotificationObject::integer(SpeechSwitch::announcedUnit(applied.unit, mSpeech.speakingOn())));
    mCenter.post(NotificationNames::kTargetSpeedLimitsNotification);
    mCenter.post(NotificationNames::kUpdateTargetSpeedNotification);
    // The control bar's fine-tune picture follows the new record's delay switches.
    mCenter.post(
        NotificationNames::kFineTuneOnNotification, platform::NotificationObject::flag(fineTuneOn(applied.delay)));
    mCenter.post(NotificationNames::kOptionsUpdateNotification);
}
