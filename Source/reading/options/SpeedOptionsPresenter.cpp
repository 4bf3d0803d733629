/*
 * Edits the lower, upper and target speed in a choice of units and stores them if they fit
 * together. Each field keeps the number as typed along with the unit it was typed in, and what is
 * shown is converted from that pair on demand. Switching units back and forth therefore adds no
 * rounding. ok() clamps the fields, checks them against each other, stores them and posts the
 * changes; it also remembers the typed pairs, so that initialize() can bring them back on the next
 * opening.
 */
#include "reading/options/SpeedOptionsPresenter.h"

#include "core/files/ObjUtils.h"
#include "core/messages/DisplayKeys.h"
#include "core/messages/ErrorKeys.h"
#include "core/messages/LumAlert.h"
#include "core/messages/NotificationNames.h"
#include "reading/menus/SpeechSwitch.h"
#include "reading/options/NumberField.h"

#include <cstdio>

namespace {

// Unknown units become 0. The unit tables further down are indexed without a check and rely on
// this.
int knownUnit(int unit)
{
    return unit >= 0 && unit <= optlimits::kMaxUnit ? unit : 0;
}

} // namespace

SpeedOptionsPresenter::SpeedOptionsPresenter(
    OptionsStore& options, SpeechPreferences& speech, platform::NotificationCenter& center)
    : mOptions(options)
    , mSpeech(speech)
    , mCenter(center)
{
}

void SpeedOptionsPresenter::initialize()
{
    OptRec rec {};
    mOptions.getOptions(rec);
    // Set before the loop, which labels values taken from the record with this unit.
    m_currentUnit = knownUnit(rec.unit);
    const std::int32_t stored[kFieldCount] = {rec.lowSpeed, rec.highSpeed, rec.speed};
    for (int f = 0; f < kFieldCount; ++f) {
        // Both value and unit have to match: the same number in another unit is another speed.
        const std::optional<Stored>& last = mLastStored[static_cast<std::size_t>(f)];
        // Still what OK stored: the value as typed, which the stored one only approximates
        // in a coarser unit. Anything else (the speed bar moved the speed) is taken as stored.
        if (last && last->value == stored[f] && last->unit == rec.unit)
            mTyped[static_cast<std::size_t>(f)] = last->typed;
        else
            mTyped[static_cast<std::size_t>(f)]
                = Typed {NumberField::clamp(stored[f], -NumberField::kTypedMagnitude, NumberField::kTypedMagnitude),
                    m_currentUnit};
    }
    m_bCanceled = true;
}

// Only the unit shown changes. The typed pairs stay, so returning to the first unit shows the
// first numbers again.
void SpeedOptionsPresenter::modeMenu(int unit)
{
    m_currentUnit = knownUnit(unit);
}

void SpeedOptionsPresenter::textDidChange(Field field, std::string_view text)
{
    mTyped[field] = {NumberField::read(text), m_currentUnit};
}

void SpeedOptionsPresenter::textDidEnd()
{
    validateValues();
}

void SpeedOptionsPresenter::validateValues()
{
    // A value already within the limits keeps the unit it was typed in; one that is not is
    // replaced by the limit, as typed in the unit shown.
    for (int f = 0; f < kFieldCount; ++f) {
        // Compared in the unit shown, since the limits apply to the number on display. Because the
        // replacement is labelled with that unit, a clamped field loses what was typed.
        const auto field = static_cast<Field>(f);
        const std::int32_t shown = shownUnclamped(field);
        const std::int32_t clamped = value(field);
        if (clamped != shown)
            mTyped[field] = {clamped, m_currentUnit};
    }
}

// Changes the fields only; the record keeps its speeds until ok().
void SpeedOptionsPresenter::setDefaults()
{
    m_currentUnit = 0;
    mTyped[kLowSpeed] = {kDefaultLowSpeed, 0};
    mTyped[kHighSpeed] = {kDefaultHighSpeed, 0};
    mTyped[kSpeed] = {kDefaultSpeed, 0};
}

bool SpeedOptionsPresenter::ok()
{
    // Clamping comes first, so the stored values and the remembered typed pairs agree. It stays in
    // effect even if the speeds are refused below.
    validateValues();
    OptRec rec {};
    mOptions.getOptions(rec);
    rec.lowSpeed = value(kLowSpeed);
    rec.highSpeed = value(kHighSpeed);
    rec.speed = value(kSpeed);
    rec.unit = static_cast<std::uint16_t>(m_currentUnit);

    const char* refusal = nullptr;
    // The order picks the message: equal or reversed limits are reported first, then limits too
    // close together, and only with valid limits is the target speed checked. A target equal to
    // either limit is accepted.
    if (rec.lowSpeed >= rec.highSpeed)
        refusal = ErrorKeys::kLowerThanHigherErr;
    else if (rec.highSpeed < rec.lowSpeed + optlimits::kMinSpeedSpan)
        refusal = ErrorKeys::kLowerHigherDifferErr;
    else if (rec.speed < rec.lowSpeed || rec.speed > rec.highSpeed)
        refusal = ErrorKeys::kBetweenLowerHigherErr;
    if (refusal) {
        // Returns before anything is stored or posted, and m_bCanceled keeps its value.
        LumAlert::errorMessage(refusal, 0, 1);
        return false;
    }

    mOptions.setOptions(rec);
    // Remembered only after a successful store, with the values just written, because initialize()
    // compares the record against them.
    const std::int32_t stored[kFieldCount] = {rec.lowSpeed, rec.highSpeed, rec.speed};
    for (int f = 0; f < kFieldCount; ++f)
        mLastStored[static_cast<std::size_t>(f)] = Stored {stored[f], rec.unit, mTyped[static_cast<std::size_t>(f)]};
    // Posted once the record is stored, the unit first, then the limits and the speed.
    mCenter.post(NotificationNames::kTargetSpeedUnitNotification,
        platform::NotificationObject::integer(SpeechSwitch::announcedUnit(rec.unit, mSpeech.speakingOn())));
    mCenter.post(NotificationNames::kTargetSpeedLimitsNotification);
    mCenter.post(NotificationNames::kUpdateTargetSpeedNotification);
    m_bCanceled = false;
    return true;
}

std::int32_t SpeedOptionsPresenter::shownUnclamped(Field field) const
{
    const Typed& t = mTyped[field];
    return ObjUtils::speedConversion(t.value, t.unit, m_currentUnit);
}

// Clamps for display and storing without touching the typed pair; validateValues() is what writes
// the limit back.
std::int32_t SpeedOptionsPresenter::value(Field field) const
{
    return NumberField::clamp(shownUnclamped(field), optlimits::kMinSpeed, optlimits::kMaxSpeed);
}

const char* SpeedOptionsPresenter::unitDescriptionKey() const
{
    // Indexed by unit, so this table and the one below need an entry for each unit up to
    // optlimits::kMaxUnit.
    constexpr const char* kKeys[] = {DisplayKeys::kWPMDesc, DisplayKeys::kCPSDesc, DisplayKeys::kCPMDesc};
    return kKeys[m_currentUnit];
}

const char* SpeedOptionsPresenter::unitAbbreviation() const
{
    constexpr const char* kNames[] = {"WPM", "CPS", "CPM"};
    return kNames[m_currentUnit];
}

// Converts the number as shown, not the typed pair, so the text matches what the user sees,
// rounding included. It is not clamped and so follows the typing. The longest result is 25
// characters, well within the buffer.
std::string SpeedOptionsPresenter::equivalentText(Field field) const
{
    char text[48];
    std::snprintf(text, sizeof text, "= Approx. %d WPM",
        static_cast<int>(ObjUtils::speedConversion(shownUnclamped(field), m_currentUnit, 0)));
    return text;
}
