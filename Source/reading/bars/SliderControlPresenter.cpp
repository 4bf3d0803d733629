/*
 * Turns button presses and knob drags into notifications, and turns incoming notifications into
 * knob, readout and play state. Both the mouse and the engine end in m_knobPt and mPercent, but
 * only the mouse path posts the percent, so a position reported by play is not sent back out as a
 * user's move. The changed hook tells the view to catch up after the knob or the tooltip switch
 * changes. Notifications arrive only once observe has run.
 */
#include "reading/bars/SliderControlPresenter.h"

#include "core/messages/NotificationNames.h"
#include "core/messages/TooltipKeys.h"

#include <algorithm>

namespace {

namespace N = NotificationNames;
using platform::Notification;
using platform::NotificationObject;

} // namespace

SliderControlPresenter::SliderControlPresenter(platform::NotificationCenter& center)
    : mCenter(center)
{
}

SliderControlPresenter::~SliderControlPresenter()
{
    // The observers capture this, so they must be gone before the object is. The center is used
    // here and therefore has to outlive the presenter.
    mCenter.removeObserver(this);
}

void SliderControlPresenter::observe()
{
    mCenter.addObserver(
        this, N::kTurnOnToolTipsNotification, [this](const Notification& n) { turnOnToolTips(n.object.boolValue()); });
    mCenter.addObserver(this, N::kPercentUpdateViaPlayNotification,
        [this](const Notification& n) { updateSliderAndPercent(static_cast<std::int32_t>(n.object.intValue())); });
    mCenter.addObserver(this, N::kToggleStopPlayNotification, [this](const Notification&) { receiveTogglePlayStop(); });
    mCenter.addObserver(this, N::kForcedStopPlayNotification,
        [this](const Notification& n) { receiveForcedPlayStop(n.object.boolValue()); });
    // Without broadcast, so that setting up the bar does not post a percent of 0 and move the
    // reading position.
    updateSlider(kTrackStart, false);
    m_bPlaying = false;
}

void SliderControlPresenter::changed()
{
    // The hook is optional, and calling an empty std::function would throw.
    if (mChanged)
        mChanged();
}

// Buttons.

void SliderControlPresenter::press(Button button)
{
    switch (button) {
    case Button::Stop:
        stopButton();
        break;
    case Button::Play:
        playButton();
        break;
    case Button::PageBack:
        pageBack();
        break;
    case Button::PageForward:
        pageForward();
        break;
    case Button::WordBack:
        backWord();
        break;
    case Button::WordForward:
        forwardWord();
        break;
    case Button::SetBookmark:
        bookMarkAdd();
        break;
    case Button::GotoBookmark:
        gotoBookMark();
        break;
    }
}

void SliderControlPresenter::playButton()
{
    // The flag is set before the start is posted: a handler that runs inside that post sees
    // playing() as true, and a forced stop it sends is not overwritten afterwards.
    mCenter.post(N::kTurnOnLightingBoltNotification, NotificationObject::flag(true));
    m_bPlaying = true;
    mCenter.post(N::kStartPlayingNotification);
}

void SliderControlPresenter::stopButton()
{
    // Here the flag falls last, so a handler run inside either post still sees playing() as true,
    // and whatever it sets, the flag ends false.
    mCenter.post(N::kStopPlayingNotification);
    mCenter.post(N::kTurnOnLightingBoltNotification, NotificationObject::flag(false));
    m_bPlaying = false;
}

void SliderControlPresenter::pageBack()
{
    mCenter.post(N::kPageBackNotification);
}

void SliderControlPresenter::pageForward()
{
    mCenter.post(N::kPageForwardNotification);
}

void SliderControlPresenter::backWord()
{
    mCenter.post(N::kWordBackNotification);
}

void SliderControlPresenter::forwardWord()
{
    mCenter.post(N::kWordForwardNotification);
}

void SliderControlPresenter::bookMarkAdd()
{
    mCenter.post(N::kSetBookMarkNotification);
}

void SliderControlPresenter::gotoBookMark()
{
    mCenter.post(N::kGotoBookMarkNotification);
}

// The knob.

std::int32_t SliderControlPresenter::percentAlong(float x)
{
    // Left of the track counts as distance 0. The cast drops the fraction: x = 100 is 35 points
    // along, 35 * 100 / 315 = 11.1, which gives 11.
    const double along = std::max(0.0, static_cast<double>(x) - kTrackStart);
    return static_cast<std::int32_t>(along * 100.0 / kTrackLength);
}

std::int32_t SliderControlPresenter::percentAt(float x)
{
    // A press may land up to 4 points past the track's end, where the plain formula exceeds 100: x
    // = 383.9 would give 101.
    return x - kTrackStart > kTrackLength ? 100 : percentAlong(x);
}

float SliderControlPresenter::xOfPercent(std::int32_t percent)
{
    return static_cast<float>(percent) * kTrackLength / 100.0f + kTrackStart;
}

void SliderControlPresenter::updateSlider(float x, bool broadcast)
{
    // The knob takes x as it is, so callers keep it in range; only the percent is capped here.
    m_knobPt = x;
    mPercent = percentAt(x);
    if (broadcast)
        mCenter.post(N::kPercentUpdateViaSliderNotification, NotificationObject::integer(mPercent));
    changed();
}

void SliderControlPresenter::mouseDown(float x)
{
    // The accepted range is 65 up to but not including 384. A press outside it starts no drag, so
    // the drags that follow are ignored too.
    if (x < kTrackStart || x >= kTrackStart + kPressWidth)
        return;
    m_bTrackingMargin = true;
    updateSlider(x, true);
}

void SliderControlPresenter::mouseDragged(float x)
{
    if (!m_bTrackingMargin)
        return;
    // Once a drag has begun the pointer may leave the bar: the knob then rests at 65 or 380, which
    // read as 0 and 100 percent.
    updateSlider(std::clamp(x, kTrackStart, kTrackEnd), true);
}

void SliderControlPresenter::mouseUp(float x)
{
    m_bTrackingMargin = false;
    if (percentAlong(x) == 0)
        mCenter.post(N::kFinishedSlidingNotification);
}

// Observers.

void SliderControlPresenter::turnOnToolTips(bool on)
{
    mToolTipsOn = on;
    changed();
}

void SliderControlPresenter::updateSliderAndPercent(std::int32_t percent)
{
    // The readout shows the percent itself: computed back from the knob's x, a third of the
    // percents would read one less.
    mPercent = std::clamp<std::int32_t>(percent, 0, 100);
    // The clamp above keeps the knob on the track: a percent of 150 becomes 100 and stands at x =
    // 380.
    m_knobPt = xOfPercent(mPercent);
    changed();
}

void SliderControlPresenter::receiveTogglePlayStop()
{
    // Goes through the button methods, so a toggle posts the same notifications in the same order
    // as a press.
    if (m_bPlaying)
        stopButton();
    else
        playButton();
}

void SliderControlPresenter::receiveForcedPlayStop(bool playing)
{
    // Follows a state decided elsewhere: the flag and the lightning bolt change, but neither start
    // nor stop is posted, unlike with the buttons.
    m_bPlaying = playing;
    mCenter.post(N::kTurnOnLightingBoltNotification, NotificationObject::flag(playing));
}

const char* SliderControlPresenter::toolTipKey(Button button)
{
    switch (button) {
    case Button::Stop:
        return TooltipKeys::kStopButton;
    case Button::Play:
        return TooltipKeys::kPlayButton;
    case Button::PageBack:
        return TooltipKeys::kPageBack;
    case Button::PageForward:
        return TooltipKeys::kPageForward;
    case Button::WordBack:
        return TooltipKeys::kWordBack;
    case Button::WordForward:
        return TooltipKeys::kWordForward;
    case Button::SetBookmark:
        return TooltipKeys::kSetBookmark;
    case Button::GotoBookmark:
        return TooltipKeys::kGotoBookmark;
    }
    // Reached only by a value outside the enumerators, as each of them returns above.
    return "";
}
