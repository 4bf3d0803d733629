/*
 * Holds the dialog's speed apart from the stored options: it is loaded and clamped at the start,
 * changed in memory, and written only on ok.
 */
#include "reading/speech/TextToSpeechSpeedPresenter.h"

#include "core/messages/NotificationNames.h"

#include <algorithm>

TextToSpeechSpeedPresenter::TextToSpeechSpeedPresenter(OptionsStore& options, platform::NotificationCenter& center)
    : mOptions(options)
    , mCenter(center)
{
}

void TextToSpeechSpeedPresenter::initialize()
{
    OptRec rec {};
    mOptions.getOptions(rec);
    // A stored 0 shows as 1, and 25 as 20.
    mSpeed = std::clamp(rec.speechSpeed, kMinimum, kMaximum);
}

void TextToSpeechSpeedPresenter::sliderUpdate(std::int32_t value)
{
    mSpeed = std::clamp(value, kMinimum, kMaximum);
}

void TextToSpeechSpeedPresenter::setDefaults()
{
    mSpeed = kDefault;
}

void TextToSpeechSpeedPresenter::ok()
{
    OptRec rec {};
    // Read again so that only the speed changes and the other options keep their current values.
    mOptions.getOptions(rec);
    rec.speechSpeed = mSpeed;
    mOptions.setOptions(rec);
    mCenter.post(NotificationNames::kUpdateTargetSpeedNotification);
}
