/*
 * Keeps the chosen set and the selected row as indexes that are either -1 or valid for the loaded
 * lists, which lets the accessors test just for a negative value before indexing. Call reloadSets
 * before chooseSet, and chooseSet before selectRow.
 */
#include "training/pickers/SetItemChoice.h"

void SetItemChoice::reloadSets()
{
    mSets = mStore.setNames();
    mChosenSet = -1;
    mItems.clear();
    mSelectedRow = -1;
}

void SetItemChoice::chooseSet(int index)
{
    // Clearing comes before the range check, so a bad index also drops the old items; pointers
    // from selectedItem become invalid here.
    mItems.clear();
    mSelectedRow = -1;
    if (index < 0 || index >= static_cast<int>(mSets.size())) {
        mChosenSet = -1;
        return;
    }
    mChosenSet = index;
    mItems = mStore.items(mSets[static_cast<std::size_t>(index)]);
}

void SetItemChoice::selectRow(int row)
{
    if (row >= 0 && row < static_cast<int>(mItems.size()))
        mSelectedRow = row;
}

std::string SetItemChoice::chosenSetName() const
{
    return mChosenSet < 0 ? std::string() : mSets[static_cast<std::size_t>(mChosenSet)];
}

const TextItem* SetItemChoice::selectedItem() const
{
    return mSelectedRow < 0 ? nullptr : &mItems[static_cast<std::size_t>(mSelectedRow)];
}
