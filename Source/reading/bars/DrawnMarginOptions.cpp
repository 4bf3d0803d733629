/*
 * Passes the wrapped options through with the margin fitted to the frame, and derives a change
 * counter of its own from the inputs that answer depends on.
 */
#include "reading/bars/DrawnMarginOptions.h"

#include "reading/bars/BorderViewPresenter.h"

DrawnMarginOptions::DrawnMarginOptions(OptionsSource& options, BorderViewPresenter& frame)
    : mOptions(options)
    , mFrame(frame)
{
}

void DrawnMarginOptions::getOptions(OptRec& rec)
{
    mOptions.getOptions(rec);
    // Before the frame is laid out it has no width to narrow the column to.
    if (!mFrame.manualOverride() && mFrame.frameWidth() > 0)
        rec.font.margin = BorderViewPresenter::drawnMargin(rec.font.margin, mFrame.frameWidth());
}

std::optional<std::uint64_t> DrawnMarginOptions::changeCount()
{
    const std::optional<std::uint64_t> options = mOptions.changeCount();
    if (!options)
        return std::nullopt;
    const Basis now {*options, mFrame.frameWidth(), mFrame.manualOverride()};
    // The first call finds no basis and so counts as a change: the counter goes to 1 and stays
    // there until an input differs.
    if (mBasis != now) {
        mBasis = now;
        ++mChanges;
    }
    return mChanges;
}
