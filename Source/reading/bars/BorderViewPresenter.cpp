/*
 * Turns presses and drags on either handle into one distance from the nearer side, and that
 * distance into a centred column width. Each step goes through updateMargin, which holds the new
 * margin in the store, posts the user notification and calls the changed hook. mUnsaved links the
 * steps to the end of the drag, where the held margin is written once. A manual margin hides the
 * stored one from getMargin and stops setMargin from altering it.
 */
#include "reading/bars/BorderViewPresenter.h"

#include "core/messages/NotificationNames.h"
#include "reading/bars/MarginStore.h"

#include <algorithm>

namespace {

namespace N = NotificationNames;

constexpr float kEdgeRoom = 16; // a press this close to a side does not count
constexpr float kDragRoom = 24; // a drag stops this far from a side
constexpr float kCentreRoom = 20; // half the narrowest column
constexpr std::int32_t kWidestDistance = 22;
constexpr float kHandleOutside = 3;

} // namespace

BorderViewPresenter::BorderViewPresenter(MarginStore& store, platform::NotificationCenter& center)
    : mStore(store)
    , mCenter(center)
{
}

BorderViewPresenter::~BorderViewPresenter()
{
    // The handler captures this, so it must be gone before the object is.
    mCenter.removeObserver(this);
}

void BorderViewPresenter::observe()
{
    mCenter.addObserver(
        this, N::kMaximizeMarginsNotification, [this](const platform::Notification&) { receiveMaximizeMargins(); });
}

void BorderViewPresenter::changed()
{
    if (mChanged)
        mChanged();
}

void BorderViewPresenter::setFrameWidth(float width)
{
    mWidth = width;
    changed();
}

void BorderViewPresenter::receiveMaximizeMargins()
{
    updateMargin(kWidestDistance);
    // Not a drag: the widest column is kept at once.
    if (mUnsaved) {
        mStore.saveMargin();
        mUnsaved = false;
    }
}

void BorderViewPresenter::updateMargin(std::int32_t distance)
{
    // A frame 600 wide with handles 22 from each side gives 600 - 44 = 556.
    setMargin(static_cast<std::int32_t>(mWidth - 2.0f * static_cast<float>(distance)));
    mCenter.post(N::kUpdateMarginsNotificationFromUser);
    changed();
}

std::int32_t BorderViewPresenter::getMargin()
{
    return m_bManualOverride ? m_margin : mStore.margin();
}

void BorderViewPresenter::setMargin(std::int32_t margin)
{
    // An unchanged margin leaves mUnsaved alone, so a plain press on a handle causes no write.
    if (m_bManualOverride || margin == mStore.margin())
        return;
    mStore.holdMargin(margin);
    mUnsaved = true;
}

void BorderViewPresenter::setManualMargin(std::int32_t margin)
{
    m_margin = margin;
    m_bManualOverride = true;
    changed();
}

void BorderViewPresenter::resetMarginOverride()
{
    m_bManualOverride = false;
    changed();
}

void BorderViewPresenter::mouseDown(float x, float y)
{
    if (y < 0 || y >= kHandleStrip || x < kEdgeRoom || x > mWidth - kEdgeRoom)
        return;
    const float half = mWidth / 2;
    // A press within 20 of the middle counts as one exactly 20 left of it, which gives the
    // narrowest column, 40.
    if (x > half - kCentreRoom && x < half + kCentreRoom)
        x = half - kCentreRoom;
    if (x > half)
        x = mWidth - x;
    m_bTrackingMargin = true;
    updateMargin(static_cast<std::int32_t>(x));
}

void BorderViewPresenter::mouseDragged(float x)
{
    if (!m_bTrackingMargin)
        return;
    // The inner max keeps the upper bound from falling below the lower one in a frame under 48
    // wide, which std::clamp does not allow.
    x = std::clamp(x, kDragRoom, std::max(kDragRoom, mWidth - kDragRoom));
    const float half = mWidth / 2;
    if (x > half - kCentreRoom && x < half + kCentreRoom)
        return;
    if (x > half)
        x = mWidth - x;
    updateMargin(static_cast<std::int32_t>(x));
}

void BorderViewPresenter::mouseUp()
{
    if (!m_bTrackingMargin)
        return;
    m_bTrackingMargin = false;
    if (mUnsaved) {
        mStore.saveMargin();
        mUnsaved = false;
    }
}

std::int32_t BorderViewPresenter::drawnMargin(std::int32_t margin, float width)
{
    if (static_cast<float>(margin) > width - kFrameSlack)
        return std::max(0, static_cast<std::int32_t>(width - kFrameSlack));
    return margin;
}

float BorderViewPresenter::leftHandleX(float handleWidth)
{
    const auto m = static_cast<float>(drawnMargin());
    // Width 600, drawn margin 500 and a handle 10 wide give 50 - 5 - 3 = 42, so the handle's
    // centre is at 47, 3 outside the column's edge at 50.
    return (mWidth - m) / 2 - handleWidth / 2 - kHandleOutside;
}

float BorderViewPresenter::rightHandleX(float handleWidth)
{
    const auto m = static_cast<float>(drawnMargin());
    return mWidth - (mWidth - m) / 2 - handleWidth / 2 + kHandleOutside;
}
