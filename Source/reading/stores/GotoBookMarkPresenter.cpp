/*
 * Lists one file's bookmark names from a freshly opened BookMarks object and turns the selected
 * row into a reading position. initializeWithFilePath() must run first, and position() answers
 * only after ok() with a row selected.
 */
#include "reading/stores/GotoBookMarkPresenter.h"

#include <utility>

GotoBookMarkPresenter::GotoBookMarkPresenter(std::function<BookMarks()> open)
    : mOpen(std::move(open))
{
}

void GotoBookMarkPresenter::initializeWithFilePath(const std::string& path)
{
    mMarks.emplace(mOpen());
    mMarks->initFileListFromPath(path);
    mNames.clear();
    for (int i = 0; i < mMarks->bookMarkCountForCurrentPath(); ++i)
        mNames.push_back(mMarks->bookMarkListForCurrentPathAtIndex(i));
    mRow = mNames.empty() ? -1 : 0;
    // Starting as canceled means a dialog closed without ok() yields no position.
    mCanceled = true;
}

void GotoBookMarkPresenter::selectRow(int row)
{
    mRow = row < 0 || row >= static_cast<int>(mNames.size()) ? -1 : row;
}

std::optional<std::int32_t> GotoBookMarkPresenter::position(std::int64_t textLength) const
{
    if (mCanceled || !mMarks || mRow < 0)
        return std::nullopt;
    const std::int32_t stored = mMarks->positionForCurrentPathAtIndex(mRow);
    if (stored < 0)
        return std::nullopt;
    // The text may be shorter now than when the bookmark was set.
    return BookMarks::clampedToText(stored, textLength);
}
