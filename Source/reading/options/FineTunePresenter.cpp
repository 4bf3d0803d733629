/*
 * Edits a working copy of the delay settings, held in arrays indexed by Delay so that one loop
 * serves them. initialize loads it from the record, the field handlers change one value each, and
 * ok clamps the numbers, writes the copy back and posts. delaysOf and switchesOf tie an index to
 * its record fields for both loading and storing, so their orders must match each other and the
 * enum.
 */
#include "reading/options/FineTunePresenter.h"

#include "core/messages/NotificationNames.h"
#include "reading/options/NumberField.h"

namespace {

// The record's delays and their switches, in the order of FineTunePresenter::Delay.
std::array<std::int32_t*, FineTunePresenter::kDelayCount> delaysOf(DelayRec& d)
{
    // Points into the caller's record, so writes through the array change it and the record must
    // outlive the array.
    return {&d.longWordDelay, &d.sentenceDelay, &d.punctuationDelay, &d.beginningOfLineDelay, &d.beginningOfPageDelay,
        &d.minimumDelay};
}

std::array<std::uint8_t*, FineTunePresenter::kDelayCount> switchesOf(DelayRec& d)
{
    return {&d.bLongWordDelay, &d.bSentenceDelay, &d.bPuctuationDelay, &d.bBeginningOfLineDelay,
        &d.bBeginningOfPageDelay, &d.bMinimumDelay};
}

} // namespace

FineTunePresenter::FineTunePresenter(OptionsStore& options, platform::NotificationCenter& center)
    : mOptions(options)
    , mCenter(center)
{
}

void FineTunePresenter::initialize()
{
    OptRec rec {};
    mOptions.getOptions(rec);
    mWordLength = rec.delay.wordLength;
    mFixed = rec.delay.bFixed != 0;
    const auto delays = delaysOf(rec.delay);
    const auto switches = switchesOf(rec.delay);
    for (int i = 0; i < kDelayCount; ++i) {
        mDelay[i] = *delays[i];
        // A nonzero switch counts as on and ok writes 1 for it, so a stored 5 comes back as 1.
        mOn[i] = *switches[i] != 0;
    }
    m_bCanceled = true;
}

void FineTunePresenter::delayChanged(Delay delay, std::string_view text)
{
    mDelay[delay] = NumberField::read(text);
}

void FineTunePresenter::delayEdited(Delay delay)
{
    mDelay[delay] = NumberField::clamp(mDelay[delay], optlimits::kMinDelay, optlimits::kMaxDelay);
}

void FineTunePresenter::delayStepped(Delay delay, std::int32_t delta)
{
    mDelay[delay] = NumberField::step(mDelay[delay], delta, optlimits::kMinDelay, optlimits::kMaxDelay);
}

void FineTunePresenter::wordLengthChanged(std::string_view text)
{
    mWordLength = NumberField::read(text);
}

void FineTunePresenter::wordLengthEdited()
{
    mWordLength = NumberField::clamp(mWordLength, optlimits::kMinWordLength, optlimits::kMaxWordLength);
}

void FineTunePresenter::wordLengthStepped(std::int32_t delta)
{
    mWordLength = NumberField::step(mWordLength, delta, optlimits::kMinWordLength, optlimits::kMaxWordLength);
}

void FineTunePresenter::clampAll()
{
    for (int i = 0; i < kDelayCount; ++i)
        delayEdited(static_cast<Delay>(i));
    wordLengthEdited();
}

void FineTunePresenter::ok()
{
    // A field still being typed in has not been through its Edited handler, so the values are
    // brought into range before they are stored.
    clampAll();
    OptRec rec {};
    // Read again rather than kept from initialize, so the record's other settings are stored as
    // they now stand.
    mOptions.getOptions(rec);
    rec.delay.wordLength = mWordLength;
    rec.delay.bFixed = mFixed ? 1 : 0;
    const auto delays = delaysOf(rec.delay);
    const auto switches = switchesOf(rec.delay);
    for (int i = 0; i < kDelayCount; ++i) {
        *delays[i] = mDelay[i];
        *switches[i] = mOn[i] ? 1 : 0;
    }
    mOptions.setOptions(rec);
    mCenter.post(NotificationNames::kOptionsUpdateNotification);
    m_bCanceled = false;
    // Computed from the record just written, so the flag matches the new switches.
    mCenter.post(NotificationNames::kFineTuneOnNotification, platform::NotificationObject::flag(fineTuneOn(rec.delay)));
}
