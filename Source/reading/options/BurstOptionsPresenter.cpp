/*
 * Holds the dialog's working copy of the burst kind and amount between initialize and ok.
 * initialize fills it from the stored record and must come first, because the display mode read
 * there decides which kinds selectKind accepts. Typing and stepping change only the working copy;
 * ok writes it back and posts the update.
 */
#include "reading/options/BurstOptionsPresenter.h"

#include "core/messages/NotificationNames.h"
#include "reading/options/NumberField.h"

namespace {

constexpr const char* kKindNames[] = {"Sentences", "Words", "Line Ends", "Punctuation Marks", "Flashes"};
constexpr const char* kAmountLabels[] = {"Sentences", "Words", "Phrases", "Phrases", "Flashes"};

bool knownKind(int kind)
{
    return kind >= 0 && kind < BurstOptionsPresenter::kKindCount;
}

bool pageMode(std::int32_t mode)
{
    return mode == 3 || mode == 4;
}

} // namespace

BurstOptionsPresenter::BurstOptionsPresenter(OptionsStore& options, platform::NotificationCenter& center)
    : mOptions(options)
    , mCenter(center)
{
}

std::array<bool, BurstOptionsPresenter::kKindCount> BurstOptionsPresenter::kindsOffered(
    std::int32_t mode, std::int32_t modeOpt)
{
    // Options 6 and 9 leave flashes alone; option 8 below also keeps line ends. The same options
    // in a mode other than 3 or 4 restrict nothing.
    if (pageMode(mode) && (modeOpt == 6 || modeOpt == 9))
        return {false, false, false, false, true};
    if (pageMode(mode) && modeOpt == 8)
        return {false, false, true, false, true};
    return {true, true, true, true, true};
}

// Keeps a stored kind that is still offered and otherwise picks a replacement that is. Stored
// words (1) in mode 3 with option 8 opens as line ends (2), while stored flashes (4) stays.
int BurstOptionsPresenter::kindOnOpening(int storedKind, std::int32_t mode, std::int32_t modeOpt)
{
    const auto offered = kindsOffered(mode, modeOpt);
    if (knownKind(storedKind) && offered[static_cast<std::size_t>(storedKind)])
        return storedKind;
    if (pageMode(mode) && modeOpt == 8)
        return kLineEnds;
    if (pageMode(mode) && (modeOpt == 6 || modeOpt == 9))
        return kFlashes;
    return 0; // a kind the program does not know: the first one
}

bool BurstOptionsPresenter::warningFor(std::int32_t mode, std::int32_t modeOpt)
{
    return pageMode(mode) && (modeOpt == 6 || modeOpt == 8 || modeOpt == 9);
}

const char* BurstOptionsPresenter::kindName(int kind)
{
    return knownKind(kind) ? kKindNames[kind] : "";
}

const char* BurstOptionsPresenter::amountLabelOf(int kind)
{
    return knownKind(kind) ? kAmountLabels[kind] : nullptr;
}

void BurstOptionsPresenter::initialize()
{
    OptRec rec {};
    mOptions.getOptions(rec);
    const DisplayModeRec& m = rec.displayMode;
    mEnabled = kindsOffered(m.mode, m.modeOpt);
    mWarning = warningFor(m.mode, m.modeOpt);
    mKind = kindOnOpening(rec.burst.burstType, m.mode, m.modeOpt);
    mAmount = rec.burst.burstNum;
    setOptionByIndex(mKind);
    // Cancelled until ok runs, so closing the dialog any other way counts as cancelled.
    m_bCanceled = true;
}

void BurstOptionsPresenter::selectKind(int kind)
{
    if (!kindEnabled(kind))
        return;
    mKind = kind;
    setOptionByIndex(kind);
}

void BurstOptionsPresenter::setOptionByIndex(int kind)
{
    if (const char* label = amountLabelOf(kind))
        mAmountLabel = label;
}

void BurstOptionsPresenter::amountChanged(std::string_view text)
{
    // Not clamped until editing ends, so a half-typed number is left as it stands.
    mAmount = NumberField::read(text);
}

void BurstOptionsPresenter::amountEdited()
{
    mAmount = NumberField::clamp(mAmount, optlimits::kMinBurstNum, optlimits::kMaxBurstNum);
}

void BurstOptionsPresenter::amountStepped(std::int32_t delta)
{
    mAmount = NumberField::step(mAmount, delta, optlimits::kMinBurstNum, optlimits::kMaxBurstNum);
}

void BurstOptionsPresenter::ok()
{
    OptRec rec {};
    mOptions.getOptions(rec);
    // Clamped here too, since ok can arrive while the field is still being edited: 1000 is stored
    // as 999.
    amountEdited();
    rec.burst.burstType = mKind;
    rec.burst.burstNum = mAmount;
    m_bCanceled = false;
    mOptions.setOptions(rec);
    mCenter.post(NotificationNames::kOptionsUpdateNotification);
}

bool BurstOptionsPresenter::kindEnabled(int kind) const
{
    // The range test must come first, as it guards the array index.
    return knownKind(kind) && mEnabled[static_cast<std::size_t>(kind)];
}
