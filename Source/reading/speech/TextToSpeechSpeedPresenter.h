#pragma once

#include "platform/events/NotificationCenter.h"
#include "reading/settings/OptionsStore.h"

#include <cstdint>

/// The rules of the speech speed dialog: a slider over 1 to 20 with its number beside it.
class TextToSpeechSpeedPresenter final {
public:
    static constexpr std::int32_t kMinimum = 1;
    static constexpr std::int32_t kMaximum = 20;
    static constexpr std::int32_t kDefault = 11;

    TextToSpeechSpeedPresenter(OptionsStore& options, platform::NotificationCenter& center);

    /// Shows the record's speech speed (clamped onto the slider).
    void initialize();
    /// The slider moved.
    void sliderUpdate(std::int32_t value);
    void setDefaults();
    /// Stores the shown speed in a fresh copy of the record and announces the new target speed.
    void ok();
    void cancel() { }

    std::int32_t speed() const { return mSpeed; }

private:
    OptionsStore& mOptions;
    platform::NotificationCenter& mCenter;
    std::int32_t mSpeed = kDefault;
};
