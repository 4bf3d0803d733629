/*
 * Drives two linked lists, the bookmarked files and the names under the selected file, from one
 * BookMarks object that initialize() opens. Choosing a file makes it that object's current path,
 * so the two rows and the object must change together: positions and removals are looked up there
 * by name row. Removals alter only the object and rebuild both lists; saveChanges() writes them.
 */
#include "reading/stores/BookMarkFilesPresenter.h"

#include <algorithm>
#include <utility>

BookMarkFilesPresenter::BookMarkFilesPresenter(std::function<BookMarks()> open)
    : mOpen(std::move(open))
{
}

void BookMarkFilesPresenter::initialize()
{
    // Replacing the object also drops removals that were not saved.
    mMarks.emplace(mOpen());
    mCanceled = true;
    reinit(0);
}

void BookMarkFilesPresenter::reinit(int row)
{
    mMarks->initPathList();
    mFiles.clear();
    for (int i = 0; i < mMarks->pathListCount(); ++i)
        mFiles.push_back(mMarks->pathListAtIndex(i));
    mFileRow = -1;
    mNames.clear();
    mNameRow = -1;
    if (mFiles.empty())
        return;
    // A row past the end becomes the last: if row 2 of three files loses its only bookmark, two
    // files remain and row 1 is selected.
    loadNames(row < static_cast<int>(mFiles.size()) ? std::max(row, 0) : static_cast<int>(mFiles.size()) - 1);
}

void BookMarkFilesPresenter::loadNames(int fileRow)
{
    mFileRow = fileRow;
    mMarks->initFileListFromPath(mFiles[static_cast<std::size_t>(fileRow)]);
    mNames.clear();
    for (int i = 0; i < mMarks->bookMarkCountForCurrentPath(); ++i)
        mNames.push_back(mMarks->bookMarkListForCurrentPathAtIndex(i));
    mNameRow = mNames.empty() ? -1 : 0;
}

void BookMarkFilesPresenter::selectFileRow(int row)
{
    if (row >= 0 && row < static_cast<int>(mFiles.size()) && row != mFileRow)
        loadNames(row);
}

void BookMarkFilesPresenter::selectNameRow(int row)
{
    mNameRow = row < 0 || row >= static_cast<int>(mNames.size()) ? -1 : row;
}

std::optional<std::pair<std::string, std::int32_t>> BookMarkFilesPresenter::filePathAndPosition() const
{
    if (mCanceled || !mMarks || mFileRow < 0 || mNameRow < 0)
        return std::nullopt;
    const std::int32_t position = mMarks->positionForCurrentPathAtIndex(mNameRow);
    if (position < 0)
        return std::nullopt;
    return std::make_pair(mFiles[static_cast<std::size_t>(mFileRow)], position);
}

void BookMarkFilesPresenter::removeAll()
{
    if (!mMarks || mFileRow < 0)
        return;
    mMarks->removeBookmarksForCurrentPath();
    reinit(0);
}

void BookMarkFilesPresenter::removeSelected()
{
    if (!mMarks || mFileRow < 0 || mNameRow < 0)
        return;
    mMarks->removeBookmarkForCurrentPathAtIndex(mNameRow);
    // The row is passed by value, so it survives reinit() setting mFileRow to -1.
    reinit(mFileRow);
}

bool BookMarkFilesPresenter::saveChanges()
{
    return mMarks && mMarks->saveChanges();
}
