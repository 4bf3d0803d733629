#pragma once

#include "platform/events/NotificationCenter.h"
#include "reading/settings/OptionsStore.h"

#include <array>
#include <cstdint>
#include <string_view>

/// The rules of the fine-tune dialog: the fixed-rate switch and six extra delays, each with
/// its switch and a value of 100 to 32000 ms; the long-word delay also has the word length
/// from which a word counts as long, 5 to 80 characters. A switched-off delay keeps its
/// value but cannot be edited.
class FineTunePresenter final {
public:
    enum Delay { kLongWord = 0, kSentenceEnding, kPunctuation, kBeginningOfLine, kBeginningOfPage, kMinimum };
    static constexpr int kDelayCount = 6;

    FineTunePresenter(OptionsStore& options, platform::NotificationCenter& center);

    /// Shows the record's delays, word length and switches.
    void initialize();

    void setFixedRate(bool on) { mFixed = on; }
    void setDelayOn(Delay delay, bool on) { mOn[delay] = on; }
    /// A delay field's text changed while being typed.
    void delayChanged(Delay delay, std::string_view text);
    /// A delay field's value was entered (Return, or the field was left): 100 to 32000.
    void delayEdited(Delay delay);
    void delayStepped(Delay delay, std::int32_t delta);
    void wordLengthChanged(std::string_view text);
    /// The word length was entered: 5 to 80.
    void wordLengthEdited();
    void wordLengthStepped(std::int32_t delta);
    /// Stores the values (clamped, switched-off ones included) and switches in a fresh copy
    /// of the record, posts "OptionsUpdateNotification", then "FineTuneOnNotification" with
    /// whether any of the seven switches is on.
    void ok();
    void cancel() { m_bCanceled = true; }
    bool canceled() const { return m_bCanceled; }

    bool fixedRate() const { return mFixed; }
    bool delayOn(Delay delay) const { return mOn[delay]; }
    std::int32_t delay(Delay delay) const { return mDelay[delay]; }
    std::int32_t wordLength() const { return mWordLength; }
    /// A delay's field and stepper can be used while its switch is on.
    bool delayEnabled(Delay delay) const { return mOn[delay]; }
    /// The word length goes with the long-word delay.
    bool wordLengthEnabled() const { return mOn[kLongWord]; }

private:
    void clampAll();

    OptionsStore& mOptions;
    platform::NotificationCenter& mCenter;
    bool mFixed = false;
    std::array<bool, kDelayCount> mOn {};
    std::array<std::int32_t, kDelayCount> mDelay {};
    std::int32_t mWordLength = 0;
    bool m_bCanceled = true;
};
