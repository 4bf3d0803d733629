/*
 * Carries commands between the notification center, the stored options and the window. Handlers
 * that need the options read a fresh copy of the record, change it and write the whole copy back,
 * so a copy must not be held across another call that stores options. The two shown flags mirror
 * what the view was last told and let optionsUpdate find the bar that has to change.
 * observeCommands has to be called after construction, or no notification arrives; the destructor
 * ends the registrations.
 */
#include "reading/frame/LumWindowPresenter.h"

#include "core/messages/ErrorKeys.h"
#include "core/messages/LumAlert.h"
#include "core/messages/NotificationNames.h"
#include "platform/events/NotificationCenter.h"
#include "reading/frame/DisplayRecommendation.h"
#include "reading/frame/ReadingFrameView.h"
#include "reading/frame/WindowGeometry.h"
#include "reading/settings/OptionsStore.h"

#include <algorithm>
#include <limits>

LumWindowPresenter::LumWindowPresenter(ReadingFrameView& view, OptionsStore& options,
    platform::NotificationCenter& center, std::function<BookMarks()> openBookMarks)
    : mView(view)
    , mOptions(options)
    , mCenter(center)
    , mOpenBookMarks(std::move(openBookMarks))
{
}

LumWindowPresenter::~LumWindowPresenter()
{
    // The registered lambdas hold this, so they must be gone before the object is; the center has
    // to outlive it.
    mCenter.removeObserver(this);
}

void LumWindowPresenter::observeCommands()
{
    namespace N = NotificationNames;
    const auto on = [this](const char* name, void (LumWindowPresenter::*handler)()) {
        mCenter.addObserver(this, name, [this, handler](const platform::Notification&) { (this->*handler)(); });
    };
    on(N::kOptionsUpdateNotification, &LumWindowPresenter::optionsUpdate);
    on(N::kToggleSliderViewNotification, &LumWindowPresenter::sliderControlToggle);
    on(N::kToggleControlViewNotification, &LumWindowPresenter::controlToggle);
    on(N::kSetBookMarkNotification, &LumWindowPresenter::setBookMark);
    on(N::kGotoBookMarkNotification, &LumWindowPresenter::gotoBookMark);
    on(N::kDisplayRecommendationNotification, &LumWindowPresenter::receiveDisplayRecommendation);
    on(N::kScreenSizeUpdateNotification, &LumWindowPresenter::screenSizeUpdate);
    on(N::kUpdateMarginsNotificationFromUser, &LumWindowPresenter::updateMargin);
}

OptRec LumWindowPresenter::options()
{
    OptRec rec {};
    mOptions.getOptions(rec);
    return rec;
}

// The bars.

void LumWindowPresenter::setSliderViewHidden(bool hide)
{
    setBarHidden(&OptRec::hideProgress, mSliderShown, hide);
}

void LumWindowPresenter::setControlViewHidden(bool hide)
{
    setBarHidden(&OptRec::hideControls, mControlShown, hide);
}

void LumWindowPresenter::setBarHidden(std::uint8_t OptRec::*hidden, bool& shown, bool hide)
{
    OptRec rec = options();
    // Any nonzero byte counts as hidden. The record is stored only when the choice differs, so a
    // call from optionsUpdate, whose value came from the options, does not write them again.
    if ((rec.*hidden != 0) != hide) {
        rec.*hidden = hide ? 1 : 0;
        mOptions.setOptions(rec);
    }
    shown = !hide;
    mView.showBars(mSliderShown, mControlShown);
    mView.refreshDisplay();
}

void LumWindowPresenter::optionsUpdate()
{
    const OptRec rec = options();
    const bool hideControls = rec.hideControls != 0;
    // Equal means out of step, as one value says hidden and the other shown: hideControls true
    // while mControlShown is true calls for hiding.
    if (hideControls == mControlShown)
        setControlViewHidden(hideControls);
    const bool hideSlider = rec.hideProgress != 0;
    if (hideSlider == mSliderShown)
        setSliderViewHidden(hideSlider);
    mView.refreshDisplay();
    mView.announcePercent();
}

void LumWindowPresenter::updateMargin()
{
    mView.refreshDisplay();
    mView.announcePercent();
}

// The window's frame.

void LumWindowPresenter::windowDidMoveOrResize()
{
    OptRec rec = options();
    const OptRec before = rec;
    WindowGeometry::storeFrame(rec, mView.windowFrame(), mView.visibleRect());
    // A frame that matches the stored one causes no write.
    if (rec != before)
        mOptions.setOptions(rec);
}

namespace {

// Without a screen there is nothing to fit the window to.
bool hasArea(const FrameRect& r)
{
    return r.width > 0 && r.height > 0;
}

} // namespace

void LumWindowPresenter::screenSizeUpdate()
{
    const FrameRect visible = mView.visibleRect();
    if (!hasArea(visible))
        return;
    OptRec rec = options();
    // fitToScreen edits rec as well as answering the frame, so both have to be passed on for
    // options and window to agree.
    const FrameRect frame = WindowGeometry::fitToScreen(rec, visible);
    mOptions.setOptions(rec);
    mView.setWindowFrame(frame);
}

std::int32_t LumWindowPresenter::getAppWidth()
{
    return options().windowWidth;
}

std::int32_t LumWindowPresenter::getAppHeight()
{
    return options().windowHeight;
}

std::int32_t LumWindowPresenter::resizeWidth(std::int32_t textWidth)
{
    std::int32_t column = 0;
    mView.setWindowFrame(WindowGeometry::fitTextWidth(mView.windowFrame(), mView.visibleRect(), textWidth, column));
    return column;
}

void LumWindowPresenter::resizeScreenWidthAndHeight(int widthCode, int heightCode)
{
    if (auto frame = WindowGeometry::stretch(mView.windowFrame(), mView.visibleRect(), widthCode, heightCode))
        mView.setWindowFrame(*frame);
}

// Runs in a fixed order: store the frame, evaluate, ask, then font and words, column, stretch,
// colours and burst, one write of the record, and the margins. An answer other than Yes leaves the
// settings alone, apart from the frame stored at the start.
void LumWindowPresenter::receiveDisplayRecommendation()
{
    // The window's latest frame counts, even when its move has not been stored yet.
    const FrameRect visible = mView.visibleRect();
    if (!hasArea(visible))
        return;
    windowDidMoveOrResize();
    OptRec rec = options();
    const DisplayRecommendation::Inputs inputs {
        .visibleWidth = visible.width,
        .visibleHeight = visible.height,
        .linesFit = mView.doesXNumLinesFit(rec.displayMode.modeOptNum),
        .longestLine = rec.displayMode.mode == 4 ? mView.longestLine() : 0,
    };
    const DisplayRecommendation advice = DisplayRecommendation::evaluate(rec, inputs);
    if (!advice.anything())
        return;
    if (LumAlert::message(advice.message(), 1, 1) != 1)
        return;

    rec = advice.withFontAndWords(rec);
    if (advice.has(DisplayRecommendation::LongLine)) {
        // The font may just have been reduced, so the view gets it before the longest line is
        // measured again; the column would otherwise be sized for the old font.
        mView.setFontAttribute(rec.font);
        rec.font.margin = resizeWidth(mView.longestLine());
    }
    // Has to follow resizeWidth. LongLine belongs to mode 4, whose rows never list Width, so the
    // width code is then 16 and the widened frame keeps its width.
    resizeScreenWidthAndHeight(advice.widthCode(), advice.heightCode());
    rec = advice.withColoursAndBurst(rec);
    // The record keeps the frame the window has now, not the one it had when it was read.
    WindowGeometry::storeFrame(rec, mView.windowFrame(), visible);
    mOptions.setOptions(rec);
    // Last, so that the widest column the margin frame stores stays in the options.
    if (advice.maximizesMargins())
        mCenter.post(NotificationNames::kMaximizeMarginsNotification);
}

// Bookmarks.

void LumWindowPresenter::setBookMark()
{
    if (m_curFileName.empty()) {
        LumAlert::errorMessage(ErrorKeys::kTextNotLoaded, 0, 1);
        return;
    }
    // The panel takes a 32-bit position, so a larger offset is held at 2147483647 before the cast.
    const TextOffset at = std::clamp<TextOffset>(mView.position(), 0, std::numeric_limits<std::int32_t>::max());
    mView.runBookMarkNamePanel(m_curFileName, static_cast<std::int32_t>(at));
}

void LumWindowPresenter::gotoBookMark()
{
    if (m_curFileName.empty()) {
        LumAlert::errorMessage(ErrorKeys::kTextNotLoaded, 0, 1);
        return;
    }
    BookMarks marks = mOpenBookMarks();
    // Sets the path that the count and the position below refer to.
    marks.initFileListFromPath(m_curFileName);
    const int count = marks.bookMarkCountForCurrentPath();
    if (count == 0) {
        LumAlert::errorMessage(ErrorKeys::kNoBookMarks, 0, 1);
        return;
    }
    if (count == 1) {
        const std::int32_t position = marks.positionForCurrentPathAtIndex(0);
        // The stored position may lie beyond the text now loaded, so it is clamped; a negative one
        // moves nothing.
        if (position >= 0)
            goTo(BookMarks::clampedToText(position, mView.textLength()));
        return;
    }
    if (auto position = mView.runGotoBookMarkPanel(m_curFileName))
        goTo(*position);
}

void LumWindowPresenter::goTo(std::int32_t position)
{
    // Set first, so that the announcement carries the new position.
    mView.setPosition(position);
    mView.announcePercent();
}
