/*
 * Runs removal in two steps: removeButton checks the selection and the set and returns a question,
 * and answer carries out the removal on a Yes. Nothing is stored between the two except the
 * selection in mChoice, so answer acts on whatever is selected when it is called.
 */
#include "training/pickers/RemoveTextPresenter.h"
#include "core/messages/ErrorKeys.h"

#include "core/files/ObjUtils.h"
#include "core/messages/LumAlert.h"

RemoveTextPresenter::RemoveTextPresenter(const TextStore& store)
    : mChoice(store)
{
}

void RemoveTextPresenter::initialize()
{
    mChoice.reloadSets();
    chooseSet(0);
}

void RemoveTextPresenter::chooseSet(int index)
{
    mChoice.chooseSet(index);
    mChoice.selectRow(0);
}

SetPanelOutcome RemoveTextPresenter::removeButton()
{
    const TextItem* item = mChoice.selectedItem();
    if (item == nullptr)
        return SetPanelOutcome::stay();
    // The read-only check is made here, before the question; answer does not repeat it.
    if (ObjUtils::readOnlyName(mChoice.chosenSetName()))
        return SetPanelOutcome::message(ErrorKeys::kReadOnlySet);
    return SetPanelOutcome::question(formatWithStrings(LumAlert::errorText(ErrorKeys::kRemoveCompTest), {item->name}));
}

SetPanelOutcome RemoveTextPresenter::answer(bool yes)
{
    const TextItem* item = mChoice.selectedItem();
    if (!yes || item == nullptr)
        return SetPanelOutcome::stay();
    // The name is copied because chooseSet clears the items, which leaves the item pointer
    // dangling before the failure message needs it.
    const std::string name = item->name;
    const bool removed = mChoice.store().removeItem(mChoice.chosenSetName(), *item);
    // Reloading also follows a failed removal, so the list shows what the store now reports.
    chooseSet(mChoice.chosenSet());
    if (removed)
        return SetPanelOutcome::stay();
    SetPanelOutcome told = SetPanelOutcome::message(ErrorKeys::kRemoveTextErr);
    told.text = formatWithStrings(LumAlert::errorText(ErrorKeys::kRemoveTextErr), {name});
    return told;
}
