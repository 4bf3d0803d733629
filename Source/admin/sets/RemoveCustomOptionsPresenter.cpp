/*
 * Lists the options of a chosen set and removes the selected one after a confirmation.
 * RemoveButton only asks or refuses; the removal happens in answer, which works on the row still
 * selected at that time and then loads the set again. The dialog stays open after each answer, so
 * several options can be removed in turn.
 */
#include "admin/sets/RemoveCustomOptionsPresenter.h"

#include "core/files/ObjUtils.h"
#include "core/lists/LumStringList.h"
#include "core/messages/ErrorKeys.h"
#include "core/messages/LumAlert.h"
#include "core/optionsets/CustomOptionsFiles.h"
#include "core/optionsets/CustomOptionsFilesList.h"
#include "core/optionsets/CustomOptionsSets.h"

RemoveCustomOptionsPresenter::RemoveCustomOptionsPresenter(const CustomOptionsFiles& files)
    : mFiles(files)
{
}

void RemoveCustomOptionsPresenter::initialize(const std::string& lastSet, const std::string& lastOption)
{
    mLastOption = lastOption;
    const CustomOptionsSets catalog(mFiles.setsFolder());
    mSets.clear();
    int chosen = -1;
    for (int i = 0; i < catalog.count(); ++i) {
        mSets.push_back(catalog.getStringAtIndex(i));
        // The test for -1 keeps the first match: for the sets A and a with lastSet "a", row 0 is
        // chosen.
        if (chosen == -1 && LumStringList::equalIgnoringCase(mSets.back(), lastSet))
            chosen = i;
    }
    // Reset first, because without sets OptionsSetMenu is not called and old rows would remain.
    mChosenSet = -1;
    mOptions.clear();
    mSelectedRow = -1;
    if (!mSets.empty())
        OptionsSetMenu(chosen == -1 ? 0 : chosen);
}

void RemoveCustomOptionsPresenter::OptionsSetMenu(int index)
{
    if (index < 0 || index >= static_cast<int>(mSets.size()))
        return;
    mChosenSet = index;
    const CustomOptionsFilesList list(mFiles, mSets[static_cast<std::size_t>(index)]);
    mOptions = list.names();
    const int last = list.indexOfEqualString(mLastOption);
    mSelectedRow = mOptions.empty() ? -1 : (last != -1 ? last : 0);
}

void RemoveCustomOptionsPresenter::selectRow(int row)
{
    // Keeps mSelectedRow either -1 or a valid index, which lets the other methods index mOptions
    // after testing only for a negative row.
    mSelectedRow = row >= 0 && row < static_cast<int>(mOptions.size()) ? row : -1;
}

std::string RemoveCustomOptionsPresenter::chosenSetName() const
{
    return mChosenSet < 0 ? std::string() : mSets[static_cast<std::size_t>(mChosenSet)];
}

SetPanelOutcome RemoveCustomOptionsPresenter::RemoveButton()
{
    if (mSelectedRow < 0)
        return SetPanelOutcome::stay();
    if (ObjUtils::readOnlyName(chosenSetName()))
        return SetPanelOutcome::message(ErrorKeys::kReadOnlySet);
    return SetPanelOutcome::question(formatWithStrings(
        LumAlert::errorText(ErrorKeys::kRemoveCompTest), {mOptions[static_cast<std::size_t>(mSelectedRow)]}));
}

SetPanelOutcome RemoveCustomOptionsPresenter::answer(bool yes)
{
    if (!yes || mSelectedRow < 0)
        return SetPanelOutcome::stay();
    const std::string name = mOptions[static_cast<std::size_t>(mSelectedRow)];
    // A failed rewrite has been told by the set file's list; the set shows what it holds.
    mFiles.removeOption(name, chosenSetName());
    // The selection does not stay near the removed row: it goes to mLastOption if the set still
    // has it, else to row 0.
    OptionsSetMenu(mChosenSet);
    return SetPanelOutcome::stay();
}
