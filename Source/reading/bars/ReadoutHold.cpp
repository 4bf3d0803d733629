#include "reading/bars/ReadoutHold.h"

bool ReadoutHold::offer(std::int64_t now, bool playing)
{
    // A clock that went back (another steady clock, a test's) ends the hold rather than
    // keeping a figure up for as long as it went back.
    if (!playing || !mShownAt || now - *mShownAt >= mHold || now < *mShownAt) {
        mShownAt = now;
        mWaiting = false;
        return true;
    }
    mWaiting = true;
    return false;
}

std::optional<std::int64_t> ReadoutHold::dueAt() const
{
    if (!mWaiting || !mShownAt)
        return std::nullopt;
    return *mShownAt + mHold;
}
