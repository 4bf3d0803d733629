/*
 * Moves speeds between the user's options and the bar's shown texts and pictures, mostly by way of
 * notifications. A click, a typed number or a key step reads the options, changes one speed,
 * stores the record and posts an update; updateTargetSpeed then reads the options again and sets
 * the number and the staircase. The speech preference decides there, and for clicks and typing,
 * whether the speech speed or the reading speed is meant. Handlers end in the changed hook, so
 * observe and setChangedHook have to run before the bar can follow anything.
 */
#include "reading/bars/ControlViewPresenter.h"

#include "core/messages/ErrorKeys.h"
#include "core/messages/LumAlert.h"
#include "core/messages/NotificationNames.h"
#include "core/messages/TooltipKeys.h"
#include "core/records/OptRec.h"
#include "reading/bars/BarImages.h"
#include "reading/options/NumberField.h"
#include "reading/pacing/ReadingTotals.h"
#include "reading/settings/OptionsStore.h"
#include "reading/speech/SpeechPreferences.h"

#include <algorithm>
#include <cstdio>

namespace {

namespace N = NotificationNames;
using platform::Notification;
using platform::NotificationObject;

constexpr std::int32_t kStaircaseSteps = 19;

// The staircase's step on integers; the options keep the limits at least 19 apart, and a
// record that does not still gets a step of 1 rather than a division by zero.
std::int32_t integerStep(const OptRec& rec)
{
    // Limits 100 and 480 give 380 / 19 = 20. Limits 100 and 137 give 37 / 19 = 1, the remainder
    // being dropped.
    return std::max<std::int32_t>((rec.highSpeed - rec.lowSpeed) / kStaircaseSteps, 1);
}

} // namespace

ControlViewPresenter::ControlViewPresenter(
    OptionsStore& options, SpeechPreferences& speech, ReadingTotals& totals, platform::NotificationCenter& center)
    : mOptions(options)
    , mSpeech(speech)
    , mTotals(totals)
    , mCenter(center)
    , mLightingBoltImage(BarImages::kFrontLogo)
    , mFineTuneImage(BarImages::kFineTuneOff)
    , mTargetSpeedImage(BarImages::kTargetWpm)
{
}

ControlViewPresenter::~ControlViewPresenter()
{
    // Every handler captures this and is registered under it, so this one call has to drop them
    // all before the members go.
    mCenter.removeObserver(this);
}

void ControlViewPresenter::observe()
{
    const auto on = [this](const char* name, std::function<void(const Notification&)> handler) {
        mCenter.addObserver(this, name, std::move(handler));
    };
    on(N::kTurnOnToolTipsNotification, [this](const Notification& n) { turnOnToolTips(n.object.boolValue()); });
    on(N::kTurnOnLightingBoltNotification, [this](const Notification& n) { turnOnLightingBolt(n.object.boolValue()); });
    on(N::kFineTuneOnNotification, [this](const Notification& n) { updateFineTune(n.object.boolValue()); });
    on(N::kTargetSpeedUnitNotification, [this](const Notification& n) { updateTargetSpeedImage(n.object.intValue()); });
    on(N::kTargetSpeedLimitsNotification, [this](const Notification&) { updateTargetSpeedLimits(); });
    on(N::kUpdateTargetSpeedNotification, [this](const Notification&) { updateTargetSpeed(); });
    on(N::kSetReadTimerNotification, [this](const Notification& n) { updateReadtime(n.object.intValue()); });
    on(N::kSetWordsPerMinuteNotification, [this](const Notification& n) { updateWordsPerMinute(n.object.intValue()); });
    on(N::kSetLastTraditionalNotification,
        [this](const Notification& n) { updateLastTraditional(n.object.intValue()); });
    on(N::kSetAverageActualNotification, [this](const Notification&) { updateAverageActualWPM(); });
    on(N::kSetCompletionETANotification, [this](const Notification& n) { updateCompletionETA(n.object.intValue()); });
    on(N::kUserChangedNotification, [this](const Notification&) { userChanged(); });
    // The four speed steps share one handler, which tells them apart by the name the notification
    // carries.
    for (const char* name : {N::kFasterSpeedBarUnitNotification, N::kSlowerSpeedBarUnitNotification,
             N::kFasterSpeedOneUnitNotification, N::kSlowerSpeedOneUnitNotification})
        on(name, [this](const Notification& n) { receiveSpeedChange(n.name); });
}

OptRec ControlViewPresenter::options()
{
    // Read anew on each call, so a change made elsewhere, such as in a dialog, is not overwritten
    // by an old copy when one field is changed and the record stored.
    OptRec rec {};
    mOptions.getOptions(rec);
    return rec;
}

void ControlViewPresenter::store(const OptRec& rec)
{
    mOptions.setOptions(rec);
}

void ControlViewPresenter::changed()
{
    if (mChanged)
        mChanged();
}

void ControlViewPresenter::showReadout(std::string& readout, std::string text)
{
    // The estimate is announced with every chunk and mostly says what it said before.
    if (readout == text)
        return;
    readout = std::move(text);
    changed();
}

// Buttons.

void ControlViewPresenter::press(Button button)
{
    switch (button) {
    case Button::ManualForward:
        manualForward();
        break;
    case Button::ManualBack:
        manualBack();
        break;
    case Button::BurstRepeat:
        burstRepeat();
        break;
    case Button::BurstForward:
        burstForward();
        break;
    case Button::Wizard:
        launchWizard();
        break;
    case Button::ResetTimer:
        resetTimer();
        break;
    case Button::ResetActualWPM:
        resetActualWPM();
        break;
    case Button::StartTimer:
        manualStartTimer();
        break;
    case Button::StopTimer:
        manualStopTimer();
        break;
    }
}

void ControlViewPresenter::manualForward()
{
    mCenter.post(N::kManualForwardNotification);
}

void ControlViewPresenter::manualBack()
{
    mCenter.post(N::kManualBackNotification);
}

void ControlViewPresenter::manualStartTimer()
{
    mCenter.post(N::kManualStartTimerNotification);
}

void ControlViewPresenter::manualStopTimer()
{
    mCenter.post(N::kManualStopTimerNotification);
}

void ControlViewPresenter::burstRepeat()
{
    mCenter.post(N::kBurstRepeatNotification);
    mCenter.post(N::kForcedStopPlayNotification, NotificationObject::flag(true));
}

void ControlViewPresenter::burstForward()
{
    mCenter.post(N::kBurstForwardNotification);
    mCenter.post(N::kForcedStopPlayNotification, NotificationObject::flag(true));
}

void ControlViewPresenter::resetTimer()
{
    // Nothing is set here directly: the posted 0 comes back through the bar's own observer to
    // updateReadtime, which shows "00:00", and other observers of the timer hear the same value.
    mCenter.post(N::kSetReadTimerNotification, NotificationObject::integer(0));
}

void ControlViewPresenter::resetActualWPM()
{
    // The totals are reset before the post, because updateAverageActualWPM reads them again when
    // it is told.
    mTotals.resetTotals();
    mCenter.post(N::kSetAverageActualNotification);
}

void ControlViewPresenter::launchWizard()
{
    mCenter.post(N::kLaunchWizardPanelNotification);
}

// The staircase.

std::optional<int> ControlViewPresenter::staircaseHit(float x, float y)
{
    if (!kStaircaseFrame.contains(x, y))
        return std::nullopt;
    const auto dx = static_cast<std::int32_t>(x - kStaircaseLeft);
    // The frame starts 4 points left of the bars, so dx can be zero or negative here. The upper
    // bound keeps k at 19 or less, since 159 / 8 = 19.
    if (dx < 1 || dx > 159)
        return std::nullopt;
    const int k = dx / static_cast<std::int32_t>(kStaircaseBarWidth);
    const auto dy = static_cast<std::int32_t>(y - kStaircaseBase);
    // Only the top is tested: dy is negative in the 4 points of frame below the base line, and a
    // click there still counts for the bar above it. At dx 85, k is 10 and the bar is 44 high, so
    // dy 43 hits and 44 misses.
    if (dy >= barHeight(k))
        return std::nullopt; // above the bar
    return k;
}

std::int32_t ControlViewPresenter::staircaseIndex(const OptRec& rec)
{
    const std::int32_t index = (rec.speed - rec.lowSpeed) / integerStep(rec);
    // The dropped remainder can push the quotient past the last bar: with limits 100 and 137 the
    // step is 1, so speed 130 gives 30 and is held at 19. A speed below the lower limit is held at
    // 0.
    return std::clamp<std::int32_t>(index, 0, kStaircaseSteps);
}

std::int32_t ControlViewPresenter::staircaseSpeed(const OptRec& rec, int k)
{
    // The fraction spreads the bars over the whole range. With limits 100 and 137 the step is
    // about 1.95, so k = 10 gives 119; a whole step of 1 would give 110 and never get past 119.
    const double step = static_cast<double>(rec.highSpeed - rec.lowSpeed) / kStaircaseSteps;
    return static_cast<std::int32_t>(rec.lowSpeed + k * step);
}

void ControlViewPresenter::mouseUp(float x, float y)
{
    const std::optional<int> k = staircaseHit(x, y);
    if (!k)
        return;
    OptRec rec = options();
    if (mSpeech.speakingOn())
        rec.speechSpeed = *k + 1;
    else
        rec.speed = staircaseSpeed(rec, *k);
    store(rec);
    mCenter.post(N::kUpdateTargetSpeedNotification);
    // The update lights the bar that staircaseIndex finds, which need not be the one clicked:
    // index 10 between 100 and 137 stores 119, and 119 maps back to 19. Setting the index after
    // the post leaves the clicked bar as the top lit one.
    setSpeedBar(*k);
}

ControlViewPresenter::TypedSpeed ControlViewPresenter::typeSpeed(std::string_view text)
{
    OptRec rec = options();
    const std::int32_t typed = NumberField::read(text);
    if (mSpeech.speakingOn()) {
        rec.speechSpeed = NumberField::clamp(typed, optlimits::kMinSpeechSpeed, optlimits::kMaxSpeechSpeed);
        store(rec);
        mCenter.post(N::kUpdateTargetSpeedNotification);
        return {true, rec.speechSpeed};
    }
    // Clamped to the box's own range first, then checked against the user's limits. With limits
    // 100 and 480, a typed 50 passes the clamp but is refused: the message names 100 and 480, the
    // options stay as they were, and the caller gets 50 back with stored false.
    const std::int32_t speed = NumberField::clamp(typed, optlimits::kMinSpeed, optlimits::kMaxSpeed);
    if (speed < rec.lowSpeed || speed > rec.highSpeed) {
        LumAlert::errorMessage(ErrorKeys::kTypedSpeedOutsideLimitsErr, 0, 1,
            {std::to_string(rec.lowSpeed), std::to_string(rec.highSpeed)});
        return {false, speed};
    }
    rec.speed = speed;
    store(rec);
    // The readout, the staircase, the speed bar and the pacing engine's estimate follow.
    mCenter.post(N::kUpdateTargetSpeedNotification);
    return {true, speed};
}

void ControlViewPresenter::setSpeedValue(std::int32_t speed)
{
    mTargetSpeed = std::to_string(speed);
    changed();
}

void ControlViewPresenter::setSpeedBar(std::int32_t index)
{
    // The old bars stay lit when the index is out of range, as it would be for a stored speech
    // speed of 0, which arrives here as -1.
    if (index < 0 || index > kStaircaseSteps)
        return;
    mSpeedBarIndex = index;
    changed();
}

std::string ControlViewPresenter::barImage(int n) const
{
    // Bars count from 1 and the index from 0: index 4 lights bars 1 to 5, and index 0 lights bar 1
    // alone.
    return BarImages::staircaseBar(n, n <= mSpeedBarIndex + 1);
}

// Observers.

void ControlViewPresenter::turnOnToolTips(bool on)
{
    mToolTipsOn = on;
    changed();
}

void ControlViewPresenter::turnOnLightingBolt(bool playing)
{
    mLightingBoltImage = playing ? BarImages::kFrontLogoOn : BarImages::kFrontLogo;
    mPlaying = playing;
    changed();
}

void ControlViewPresenter::updateFineTune(bool on)
{
    mFineTuneImage = on ? BarImages::kFineTuneOn : BarImages::kFineTuneOff;
    changed();
}

void ControlViewPresenter::updateTargetSpeedImage(std::int64_t unit)
{
    static constexpr const char* kImages[]
        = {BarImages::kTargetWpm, BarImages::kTargetCps, BarImages::kTargetCpm, BarImages::kSpeechSpeed};
    // The unit indexes the table above, so both the order of the pictures and this range must
    // match the unit codes. Code 3 is the one SpeechSwitch posts when speech goes on.
    if (unit < 0 || unit > 3)
        return;
    mTargetSpeedImage = kImages[unit];
    changed();
}

void ControlViewPresenter::updateTargetSpeedLimits()
{
    // Speech has a fixed scale, so its limits do not come from the options. Whoever switches
    // speech must save the preference before posting the limits notification, or the old pair is
    // shown.
    if (mSpeech.speakingOn()) {
        mSpeedLowLimit = "1";
        mSpeedHighLimit = "20";
    } else {
        const OptRec rec = options();
        mSpeedLowLimit = std::to_string(rec.lowSpeed);
        mSpeedHighLimit = std::to_string(rec.highSpeed);
    }
    changed();
}

void ControlViewPresenter::updateTargetSpeed()
{
    const OptRec rec = options();
    if (mSpeech.speakingOn()) {
        setSpeedBar(rec.speechSpeed - 1);
        setSpeedValue(rec.speechSpeed);
    } else {
        setSpeedBar(staircaseIndex(rec));
        setSpeedValue(rec.speed);
    }
}

void ControlViewPresenter::updateReadtime(std::int64_t seconds)
{
    showReadout(mReadTimer, formatTime(seconds));
}

void ControlViewPresenter::updateWordsPerMinute(std::int64_t wpm)
{
    mLastActualWPM = wpm < 0 ? "?" : std::to_string(wpm);
    changed();
}

void ControlViewPresenter::updateLastTraditional(std::int64_t wpm)
{
    mLastTraditional = formatTraditional(wpm);
    changed();
}

void ControlViewPresenter::updateAverageActualWPM()
{
    mAverageActualWPM = std::to_string(averageWPM(mTotals.totalWords(), mTotals.totalMilliseconds()));
    changed();
}

void ControlViewPresenter::updateCompletionETA(std::int64_t seconds)
{
    showReadout(mCompletionETA, formatTime(seconds));
}

void ControlViewPresenter::userChanged()
{
    const OptRec rec = options();
    const DelayRec& d = rec.delay;
    // One active delay is enough to light the indicator.
    const bool fineTune = d.bFixed || d.bLongWordDelay || d.bSentenceDelay || d.bPuctuationDelay
        || d.bBeginningOfLineDelay || d.bBeginningOfPageDelay || d.bMinimumDelay;
    // Posted rather than set directly, so this bar's own handlers and other observers of the same
    // names take the new user's values by one path.
    mCenter.post(N::kFineTuneOnNotification, NotificationObject::flag(fineTune));
    mCenter.post(N::kTargetSpeedUnitNotification, NotificationObject::integer(rec.unit));
    mCenter.post(N::kUpdateTargetSpeedNotification);
    mCenter.post(N::kTargetSpeedLimitsNotification);
}

void ControlViewPresenter::receiveSpeedChange(const std::string& name)
{
    OptRec rec = options();
    const std::int32_t step = integerStep(rec);
    if (name == N::kFasterSpeedBarUnitNotification) {
        // The step is added to the speed as it stands, not to a bar's speed, and stops at the
        // limit: with limits 100 and 480, 470 + 20 becomes 480.
        rec.speed = std::min(rec.speed + step, rec.highSpeed);
    } else if (name == N::kSlowerSpeedBarUnitNotification) {
        rec.speed = std::max(rec.speed - step, rec.lowSpeed);
    } else if (name == N::kFasterSpeedOneUnitNotification) {
        // At the limit a single step ends here, with no store and no post. The bar steps above
        // store and post even when the limit leaves the speed unchanged.
        if (rec.speed >= rec.highSpeed)
            return;
        ++rec.speed;
    } else if (name == N::kSlowerSpeedOneUnitNotification) {
        if (rec.speed <= rec.lowSpeed)
            return;
        --rec.speed;
    } else {
        return;
    }
    store(rec);
    mCenter.post(N::kUpdateTargetSpeedNotification);
}

// Formatting.

std::string ControlViewPresenter::formatTime(std::int64_t seconds)
{
    // From 6000 seconds the minutes need three digits, which the digit arithmetic below cannot
    // form. The last time shown in full is 5999, "99:59".
    if (seconds < 0 || seconds >= 6000)
        return "99:+";
    // "%02d:%02d" of the minutes and seconds, put together by hand: the estimate is formatted
    // with every chunk shown.
    const auto minutes = static_cast<int>(seconds / 60);
    // 754 seconds are 12 minutes and 34 seconds, "12:34".
    const auto rest = static_cast<int>(seconds % 60);
    const auto digit = [](int d) { return static_cast<char>('0' + d); };
    return {digit(minutes / 10), digit(minutes % 10), ':', digit(rest / 10), digit(rest % 10)};
}

std::string ControlViewPresenter::formatTraditional(std::int64_t wpm)
{
    if (wpm < 0)
        return "?";
    const float r = static_cast<float>(wpm) / 250.0f;
    char text[48];
    std::snprintf(text, sizeof text, r >= 1.0f ? "%6.1f x" : "%3.1f x", static_cast<double>(r));
    std::string out = text;
    // The wider format pads on the left: 500 words per minute print as "   2.0 x" and leave as
    // "2.0 x". 125 take the short format and give "0.5 x".
    out.erase(0, out.find_first_not_of(' '));
    return out;
}

std::int64_t ControlViewPresenter::averageWPM(std::int64_t words, std::int64_t milliseconds)
{
    // Multiplied before dividing, so that whole numbers keep their precision: 300 words in 90000
    // ms give 18000000 / 90000 = 200, while 300 / 90000 would already be 0.
    return milliseconds > 0 ? words * 60000 / milliseconds : 0;
}

const char* ControlViewPresenter::toolTipKey(Button button)
{
    switch (button) {
    case Button::ManualForward:
        return TooltipKeys::kManualForward;
    case Button::ManualBack:
        return TooltipKeys::kManualBack;
    case Button::BurstRepeat:
        return TooltipKeys::kBurstRepeat;
    case Button::BurstForward:
        return TooltipKeys::kBurstForward;
    case Button::Wizard:
        return TooltipKeys::kLaunchWizard;
    case Button::ResetTimer:
        return TooltipKeys::kResetTimer;
    case Button::ResetActualWPM:
        return TooltipKeys::kResetAverageWords;
    case Button::StartTimer:
        return TooltipKeys::kStartTimer;
    case Button::StopTimer:
        return TooltipKeys::kStopTimer;
    }
    // Reached only by a value outside the enumerators. With no default case, a compiler can warn
    // when a new button lacks its key.
    return "";
}
