/*
 * Converts between a knob position and a speed within the user's limits, and keeps the stored
 * options as the authority. A drag or button computes a speed from x, storeSpeed writes it and
 * posts the update, and the presenter observes that same notification, so updateSpeedSlider then
 * sets the knob from the stored whole number. That path stores and posts nothing, which keeps the
 * round trip from repeating itself.
 */
#include "reading/bars/SpeedControlPresenter.h"

#include "core/messages/NotificationNames.h"
#include "core/messages/TooltipKeys.h"
#include "core/records/OptRec.h"
#include "reading/settings/OptionsStore.h"

#include <algorithm>

namespace {

namespace N = NotificationNames;
using platform::Notification;

} // namespace

SpeedControlPresenter::SpeedControlPresenter(OptionsStore& options, platform::NotificationCenter& center)
    : mOptions(options)
    , mCenter(center)
{
}

SpeedControlPresenter::~SpeedControlPresenter()
{
    // The observers capture this and must not outlive it; the center has to live longer than the
    // presenter.
    mCenter.removeObserver(this);
}

void SpeedControlPresenter::observe()
{
    mCenter.addObserver(
        this, N::kTurnOnToolTipsNotification, [this](const Notification& n) { turnOnToolTips(n.object.boolValue()); });
    mCenter.addObserver(this, N::kUpdateTargetSpeedNotification, [this](const Notification&) { updateSpeedSlider(); });
    // Without broadcast: otherwise setting up the bar would store the low limit as the user's
    // speed. The knob waits here until updateSpeedSlider runs.
    updateSlider(kTrackStart, false);
}

void SpeedControlPresenter::changed()
{
    if (mChanged)
        mChanged();
}

OptRec SpeedControlPresenter::options()
{
    OptRec rec {};
    mOptions.getOptions(rec);
    return rec;
}

std::int32_t SpeedControlPresenter::speedAt(float x, std::int32_t low, std::int32_t high)
{
    const float along = x - kTrackStart;
    // The share of the track is held within 0 to 1, so x off the track gives a limit. With limits
    // 200 and 401, x = 82.5 is half way: 300.5, stored as 300.
    const float f = along > kTrackLength ? 1.0f : std::max(0.0f, along) / kTrackLength;
    return static_cast<std::int32_t>(static_cast<float>(low) + static_cast<float>(high - low) * f);
}

float SpeedControlPresenter::xOfSpeed(std::int32_t speed, std::int32_t low, std::int32_t high)
{
    // Speed units per point. Equal limits make it 0, which must not reach the division below.
    const float perPoint = static_cast<float>(high - low) / kTrackLength;
    if (perPoint <= 0.0f)
        return kTrackStart; // no range to stand in
    return static_cast<float>(speed - low) / perPoint + kTrackStart;
}

void SpeedControlPresenter::storeSpeed(std::int32_t speed)
{
    // The record is read afresh and written back whole, so the other options keep their current
    // values.
    OptRec rec = options();
    rec.speed = speed;
    mOptions.setOptions(rec);
    mCenter.post(N::kUpdateTargetSpeedNotification);
}

void SpeedControlPresenter::updateSlider(float x, bool broadcast)
{
    m_knobPt = x;
    // The hook runs before the store: the view sees the new knob position while the options still
    // hold the old speed.
    changed();
    if (broadcast) {
        const OptRec rec = options();
        storeSpeed(speedAt(x, rec.lowSpeed, rec.highSpeed));
    }
}

void SpeedControlPresenter::updateSpeedSlider()
{
    const OptRec rec = options();
    // A speed outside its limits (never stored by the program) still keeps the knob on the track.
    m_knobPt = std::clamp(xOfSpeed(rec.speed, rec.lowSpeed, rec.highSpeed), kTrackStart, kTrackEnd);
    changed();
}

void SpeedControlPresenter::press(Button button)
{
    if (button == Button::SpeedDown)
        speedDownButton();
    else
        speedUpButton();
}

void SpeedControlPresenter::speedDownButton()
{
    speedBarChange(-1);
}

void SpeedControlPresenter::speedUpButton()
{
    speedBarChange(+1);
}

void SpeedControlPresenter::speedBarChange(std::int32_t delta)
{
    const OptRec rec = options();
    // Example with limits 100 and 137, a third of a unit per point: from speed 100 at x = 27, one
    // point up gives 100.33, cut to 100. The step below makes it 101, whose own place is about x =
    // 30.
    const float x = std::clamp(m_knobPt + static_cast<float>(delta), kTrackStart, kTrackEnd);
    std::int32_t speed = speedAt(x, rec.lowSpeed, rec.highSpeed);
    // Over a range narrower than the track one point is less than one unit, which the
    // whole part would drop: the button then steps by the unit itself.
    if (delta > 0 && speed <= rec.speed)
        speed = std::min(rec.speed + 1, rec.highSpeed);
    else if (delta < 0 && speed >= rec.speed)
        speed = std::max(rec.speed - 1, rec.lowSpeed);
    // At the high limit x stays 138 and the speed is capped to the same value, so nothing is
    // stored or announced.
    if (speed == rec.speed)
        return; // at the limit already
    m_knobPt = x;
    storeSpeed(speed);
}

void SpeedControlPresenter::mouseDown(float x)
{
    // A press left of the track takes hold at its start and sets the low limit, while one at 138
    // or beyond is ignored. The high limit is still reached by dragging.
    const float clamped = std::clamp(x, kTrackStart, kTrackEnd);
    if (clamped >= kTrackStart + kTrackLength)
        return; // at the track's end or right of it
    m_bTrackingMargin = true;
    updateSlider(clamped, true);
}

void SpeedControlPresenter::mouseDragged(float x)
{
    if (!m_bTrackingMargin)
        return;
    updateSlider(std::clamp(x, kTrackStart, kTrackEnd), true);
}

void SpeedControlPresenter::mouseUp()
{
    m_bTrackingMargin = false;
}

void SpeedControlPresenter::turnOnToolTips(bool on)
{
    mToolTipsOn = on;
    changed();
}

const char* SpeedControlPresenter::toolTipKey(Button button)
{
    return button == Button::SpeedDown ? TooltipKeys::kSpeedDownButton : TooltipKeys::kSpeedUpButton;
}
