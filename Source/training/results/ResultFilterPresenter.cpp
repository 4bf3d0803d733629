/*
 * Keeps everything the result filter dialog shows in mFields and turns clicks and typing into
 * changes of it. initialize has to run before each use, because it refills mFields from the
 * store's rule and filter and discards earlier edits. The switches decide which text fields are
 * enabled, and checkEnabledFields derives that again after changes. okButton limits the numbers,
 * refuses names that cannot be stored and then has saveSettings write filter and rule together,
 * while cancelButton stores nothing. While the site's rule is always matched, the self-paced group
 * shows that rule and is disabled.
 */
#include "training/results/ResultFilterPresenter.h"

#include "core/messages/ErrorKeys.h"
#include "platform/text/MacRoman.h"
#include "training/results/ResultFilterStore.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace {

// The views a filter lists, by row of the radio group.
constexpr std::int32_t kAllTests = 1;
constexpr std::int32_t kSelfPacedTests = 2;
constexpr std::int32_t kForcedSpeedTests = 3;

std::string numberText(std::uint32_t value)
{
    return std::to_string(value);
}

// Text without leading digits parses as 0 and so lands on the low limit: with 1 to 20000, an empty
// field gives 1 and "25000" gives 20000.
std::int32_t clamped(const std::string& text, std::int32_t low, std::int32_t high)
{
    return std::clamp(ResultFilterPresenter::intValue(text), low, high);
}

using PartialNameField = decltype(FilterRec::partialNameSP);

std::string nameText(const PartialNameField& name)
{
    return platform::macRomanToUtf8(name.text());
}

void cutName(PartialNameField& name)
{
    name.cutAt(ResultFilterPresenter::kMaxPartialName);
}

// Copies a checked name and its terminator; the bytes after it stay as stored.
void storeName(PartialNameField& name, const std::string& utf8)
{
    // Text that cannot be converted would become an empty name; okButton runs checkPartialName on
    // both names before saving, so the cut below does not shorten a name it accepted.
    const platform::MacRomanText bytes = platform::utf8ToMacRoman(utf8).value_or(platform::MacRomanText());
    name.replaceText(bytes.cut(ResultFilterPresenter::kMaxPartialName));
}

std::uint32_t flag(bool on)
{
    return on ? 1 : 0;
}

} // namespace

ResultFilterPresenter::ResultFilterPresenter(ResultFilterStore& store)
    : mStore(store)
{
}

// Reads a leading number and ignores whatever follows: " -12abc" gives -12, "12.5" gives 12, and a
// lone "+" gives 0. The casts to unsigned char are needed because UTF-8 bytes above 127 may be
// negative as char, which isspace and isdigit do not accept.
std::int32_t ResultFilterPresenter::intValue(std::string_view text)
{
    std::size_t at = 0;
    while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at])))
        ++at;
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-'))
        negative = text[at++] == '-';
    std::int64_t value = 0;
    // Capping after each digit keeps the next value * 10 + 9 well inside 64 bits however long the
    // text is, and lets the result, negated or not, fit in 32 bits.
    constexpr std::int64_t kSaturated = 1'000'000'000;
    for (; at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])); ++at)
        value = std::min(value * 10 + (text[at] - '0'), kSaturated);
    return static_cast<std::int32_t>(negative ? -value : value);
}

FilterRec ResultFilterPresenter::clampedFilter(const FilterRec& stored)
{
    FilterRec filter = stored;
    // Stored views 1 to 3 pass through; 0 or 7, for example, becomes 2, the self-paced view.
    if (filter.viewOption < kAllTests || filter.viewOption > kForcedSpeedTests)
        filter.viewOption = kSelfPacedTests;
    auto asSwitch = [](std::int32_t& value) { value = value != 0 ? 1 : 0; };
    asSwitch(filter.excludeRepeatedCanceledFS);
    asSwitch(filter.alwaysMatchBRS);
    asSwitch(filter.bUsePartialNameSP);
    asSwitch(filter.bUsePartialNameFS);
    cutName(filter.partialNameSP);
    cutName(filter.partialNameFS);
    return filter;
}

void ResultFilterPresenter::initialize()
{
    // rule() may already return the site's rule when the stored filter always matches it; the
    // branch below still loads siteRule() explicitly.
    const BrsRec rule = mStore.rule();
    const FilterRec filter = clampedFilter(mStore.filter());
    // Every run starts with every control enabled; the arrangement below disables what it must.
    mFields = ResultFilterFields {};
    // Also sets the enabled state of the three number fields from their switches, so it must come
    // after the reset of mFields and before anything that disables the group.
    setSelfPacedValues(rule, filter);
    setForcedSpeedValues(filter);
    mFields.partialNameSP = filter.bUsePartialNameSP != 0;
    mFields.partialNameFS = filter.bUsePartialNameFS != 0;
    mFields.alwaysMatchBRS = filter.alwaysMatchBRS != 0;
    mFields.row = ResultFilterFields::kNoRow;

    if (mFields.alwaysMatchBRS) {
        mFields.row = ResultFilterFields::kSelfPaced;
        setSelfPacedValues(mStore.siteRule(), filter);
        mFields.selfPacedShown = true;
        // Has to follow setSelfPacedValues, which would enable the number fields again for each
        // switch that is on in the site's rule. The return below skips checkEnabledFields for the
        // same reason.
        enableSelfPacedValues(false);
        mFields.forcedSpeedShown = false;
        mFields.rowsEnabled = false;
        mFields.partialNameSP = false;
        return;
    }
    switch (filter.viewOption) {
    case kAllTests:
        mFields.row = ResultFilterFields::kAllResults;
        break;
    case kSelfPacedTests:
        mFields.row = ResultFilterFields::kSelfPaced;
        break;
    default:
        mFields.row = ResultFilterFields::kForcedSpeed;
        break;
    }
    mFields.selfPacedShown = mFields.row == ResultFilterFields::kSelfPaced;
    mFields.forcedSpeedShown = mFields.row == ResultFilterFields::kForcedSpeed;
    // The partial-name fields get their enabled state here; setSelfPacedValues covers just the
    // number fields.
    checkEnabledFields();
}

void ResultFilterPresenter::radio1Button(int row)
{
    // The rows are locked while the site's rule is always matched, so a click that still arrives
    // must not move the dialog off the self-paced row.
    if (!mFields.rowsEnabled)
        return;
    mFields.row = row;
    mFields.selfPacedShown = row == ResultFilterFields::kSelfPaced;
    mFields.forcedSpeedShown = row == ResultFilterFields::kForcedSpeed;
}

// Turning the switch on replaces the self-paced edits with the site's rule and the stored partial
// name; the earlier edits are not kept, so turning it off does not bring them back.
void ResultFilterPresenter::alwaysMatchBRSButton(bool on)
{
    mFields.alwaysMatchBRS = on;
    if (on) {
        // The stored filter supplies the partial name, cut to the length the field can store; the
        // rule values come from the site.
        const FilterRec stored = clampedFilter(mStore.filter());
        mFields.row = ResultFilterFields::kSelfPaced;
        setSelfPacedValues(mStore.siteRule(), stored);
        enableSelfPacedValues(false);
        mFields.forcedSpeedShown = false;
        mFields.selfPacedShown = true;
        mFields.rowsEnabled = false;
        return;
    }
    // The site's values stay in the fields, now the user's to change.
    enableSelfPacedValues(true);
    mFields.forcedSpeedShown = false;
    mFields.rowsEnabled = true;
    // Enabling the whole group just before also enabled fields whose switch is off. This narrows
    // it again: with excludeLowSpeeds off, the low speed field ends up disabled while the group's
    // switches stay usable.
    checkEnabledFields();
}

void ResultFilterPresenter::setSwitch(Switch which, bool on)
{
    switch (which) {
    // These two switches own no text field, so they return without recalculating the enabled
    // states.
    case Switch::ExcludeRepeatedCanceledTests:
        mFields.excludeRepeatedCanceledTests = on;
        return;
    case Switch::ExcludeResultsFS:
        mFields.excludeResultsFS = on;
        return;
    case Switch::ExcludeLowSpeeds:
        mFields.excludeLowSpeeds = on;
        break;
    case Switch::ExcludeHighSpeeds:
        mFields.excludeHighSpeeds = on;
        break;
    case Switch::RequireScorePercent:
        mFields.requireScorePercent = on;
        break;
    case Switch::PartialNameSP:
        mFields.partialNameSP = on;
        break;
    case Switch::PartialNameFS:
        mFields.partialNameFS = on;
        break;
    }
    checkEnabledFields(); // the five switches that own a field
}

// Keeps the text exactly as typed, even when it is out of range or not a number. Limits are
// applied by validateValues, so typing "2" on the way to "250" is not disturbed.
void ResultFilterPresenter::typeText(Field which, std::string text)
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
    case Field::PartialNameSP:
        mFields.partialNameSPText = std::move(text);
        break;
    case Field::PartialNameFS:
        mFields.partialNameFSText = std::move(text);
        break;
    case Field::None:
        break;
    }
}

ResultFilterPresenter::Outcome ResultFilterPresenter::okButton()
{
    // Runs before the name checks, so the number fields show their limited values even when a name
    // is refused and the dialog stays open.
    validateValues();
    // The self-paced name is checked first and the first refusal ends the loop, so one message is
    // reported at a time. Both names are checked whichever row is selected, since both are saved.
    for (const auto& [text, field] : {std::pair {mFields.partialNameSPText, Field::PartialNameSP},
             {mFields.partialNameFSText, Field::PartialNameFS}}) {
        Outcome refused = checkPartialName(text, field);
        if (!refused.close)
            return refused;
    }
    // Reached after both names pass; a refused OK leaves the flag as it was.
    m_bCanceled = false;
    saveSettings();
    Outcome closes;
    closes.close = true;
    return closes;
}

void ResultFilterPresenter::cancelButton()
{
    m_bCanceled = true;
    validateValues();
}

ResultFilterPresenter::Outcome ResultFilterPresenter::checkPartialName(const std::string& text, Field field)
{
    const bool selfPaced = field == Field::PartialNameSP;
    Outcome outcome;
    outcome.focus = field;
    // An unconvertible character is reported before the length, because the length is counted in
    // Mac Roman bytes and needs a convertible text. A name of 254 bytes is accepted and one of 255
    // is refused.
    if (std::string character = platform::firstCharacterWithoutMacRoman(text); !character.empty()) {
        outcome.messageKey = selfPaced ? ErrorKeys::kPartialNameSPCharacterErr : ErrorKeys::kPartialNameFSCharacterErr;
        outcome.messageArgument = std::move(character);
    } else if (platform::utf8ToMacRoman(text).value_or(platform::MacRomanText()).size() > kMaxPartialName) {
        outcome.messageKey = selfPaced ? ErrorKeys::kPartialNameSPTooLong : ErrorKeys::kPartialNameFSTooLong;
    } else {
        outcome.close = true;
        outcome.focus = Field::None;
    }
    return outcome;
}

// Takes the numbers and switches from the given rule but the name from the filter, which lets
// callers pass the site's rule and keep the user's name. The numbers are shown as stored, without
// limits, until validateValues runs.
void ResultFilterPresenter::setSelfPacedValues(const BrsRec& rule, const FilterRec& filter)
{
    mFields.excludeRepeatedCanceledTests = rule.bExcludeRepeatCancelled != 0;
    mFields.excludeLowSpeeds = rule.bExcludeLowSpeed != 0;
    mFields.excludeHighSpeeds = rule.bExcludeHighSpeed != 0;
    mFields.requireScorePercent = rule.bRequirePercent != 0;
    mFields.lowWordsPerMinuteEnabled = mFields.excludeLowSpeeds;
    mFields.lowWordsPerMinute = numberText(rule.lowSpeed);
    mFields.highWordsPerMinuteEnabled = mFields.excludeHighSpeeds;
    mFields.highWordsPerMinute = numberText(rule.highSpeed);
    mFields.requiredPercentEnabled = mFields.requireScorePercent;
    mFields.requiredPercent = numberText(rule.requiredPercent);
    mFields.partialNameSPText = nameText(filter.partialNameSP);
}

void ResultFilterPresenter::setForcedSpeedValues(const FilterRec& filter)
{
    mFields.excludeResultsFS = filter.excludeRepeatedCanceledFS != 0;
    mFields.partialNameFSText = nameText(filter.partialNameFS);
}

// Sets the group and its text fields alike, regardless of the switches; follow it with
// checkEnabledFields when enabling.
void ResultFilterPresenter::enableSelfPacedValues(bool enabled)
{
    mFields.selfPacedEnabled = enabled;
    mFields.lowWordsPerMinuteEnabled = enabled;
    mFields.highWordsPerMinuteEnabled = enabled;
    mFields.requiredPercentEnabled = enabled;
    mFields.partialNameSPEnabled = enabled;
}

// Does not touch selfPacedEnabled, and would re-enable fields under the site's rule if called
// after enableSelfPacedValues(false).
void ResultFilterPresenter::checkEnabledFields()
{
    mFields.lowWordsPerMinuteEnabled = mFields.excludeLowSpeeds;
    mFields.highWordsPerMinuteEnabled = mFields.excludeHighSpeeds;
    mFields.requiredPercentEnabled = mFields.requireScorePercent;
    mFields.partialNameSPEnabled = mFields.partialNameSP;
    mFields.partialNameFSEnabled = mFields.partialNameFS;
}

// Rewrites the texts in plain form as well as limiting them: a percent of "5" becomes "10" and
// "85%" becomes "85".
void ResultFilterPresenter::validateValues()
{
    mFields.highWordsPerMinute = std::to_string(clamped(mFields.highWordsPerMinute, kMinSpeed, kMaxSpeed));
    mFields.lowWordsPerMinute = std::to_string(clamped(mFields.lowWordsPerMinute, kMinSpeed, kMaxSpeed));
    mFields.requiredPercent = std::to_string(clamped(mFields.requiredPercent, kMinPercent, kMaxPercent));
}

void ResultFilterPresenter::saveSettings()
{
    // Starts from the stored records so that members the dialog does not edit keep their values
    // when both are written back.
    BrsRec rule = mStore.rule();
    FilterRec filter = mStore.filter();
    rule.bExcludeRepeatCancelled = flag(mFields.excludeRepeatedCanceledTests);
    rule.bExcludeLowSpeed = flag(mFields.excludeLowSpeeds);
    rule.bExcludeHighSpeed = flag(mFields.excludeHighSpeeds);
    rule.bRequirePercent = flag(mFields.requireScorePercent);
    // The cast to unsigned relies on validateValues having run in okButton; a negative number
    // would otherwise wrap to a huge one.
    rule.lowSpeed = static_cast<std::uint32_t>(intValue(mFields.lowWordsPerMinute));
    rule.highSpeed = static_cast<std::uint32_t>(intValue(mFields.highWordsPerMinute));
    rule.requiredPercent = static_cast<std::uint32_t>(intValue(mFields.requiredPercent));

    filter.alwaysMatchBRS = static_cast<std::int32_t>(flag(mFields.alwaysMatchBRS));
    filter.excludeRepeatedCanceledFS = static_cast<std::int32_t>(flag(mFields.excludeResultsFS));
    // Rows 0, 1 and 2 are stored as views 1, 2 and 3; a row that is neither of the first two is
    // stored as forced-speed.
    filter.viewOption = mFields.row == ResultFilterFields::kAllResults ? kAllTests
        : mFields.row == ResultFilterFields::kSelfPaced                ? kSelfPacedTests
                                                                       : kForcedSpeedTests;
    filter.bUsePartialNameSP = static_cast<std::int32_t>(flag(mFields.partialNameSP));
    filter.bUsePartialNameFS = static_cast<std::int32_t>(flag(mFields.partialNameFS));
    storeName(filter.partialNameSP, mFields.partialNameSPText);
    storeName(filter.partialNameFS, mFields.partialNameFSText);
    mStore.save(filter, rule);
}
