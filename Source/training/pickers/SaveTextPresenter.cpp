/*
 * Collects a set and a file name for saving and validates them on OK. initializeSetName fills the
 * choice and the name field, okButton checks set, name and duplicates in that order, and answer
 * marks the result as accepted. m_bResult gates what fileName and setName return, so preparing or
 * cancelling the dialog withdraws an earlier acceptance.
 */
#include "training/pickers/SaveTextPresenter.h"
#include "core/messages/ErrorKeys.h"

#include "core/files/ObjUtils.h"
#include "core/messages/LumAlert.h"
#include "core/users/NameCheck.h"

#include <algorithm>

SaveTextPresenter::SaveTextPresenter(const TextStore& store)
    : mChoice(store)
{
}

void SaveTextPresenter::initializeSetName(
    const std::optional<std::string>& setName, const std::optional<std::string>& textName)
{
    m_bResult = false;
    mChoice.reloadSets();
    const auto& sets = mChoice.sets();
    int index = 0;
    if (setName) {
        // The match is exact, including letter case; with sets A, B, C a wanted "C" gives index 2,
        // and "c" falls back to 0.
        const auto found = std::find(sets.begin(), sets.end(), *setName);
        index = found == sets.end() ? 0 : static_cast<int>(found - sets.begin());
    }
    mChoice.chooseSet(index);
    // The items must be taken after chooseSet, which loads them for the chosen set.
    const auto& items = mChoice.items();
    int row = 0;
    if (textName) {
        const auto found
            = std::find_if(items.begin(), items.end(), [&](const TextItem& item) { return item.name == *textName; });
        row = found == items.end() ? 0 : static_cast<int>(found - items.begin());
    }
    // In an empty set row 0 is out of range, so selectRow ignores it and no row is selected.
    mChoice.selectRow(row);
    // A given text name is used even when no item has it, so the field can hold a new name while
    // row 0 is selected.
    if (!items.empty())
        mName = textName ? *textName : items.front().name;
}

void SaveTextPresenter::chooseSet(int index)
{
    mChoice.chooseSet(index);
    mChoice.selectRow(0);
}

SetPanelOutcome SaveTextPresenter::okButton()
{
    const std::string set = mChoice.chosenSetName();
    // An empty name means that no set is chosen.
    if (set.empty())
        return SetPanelOutcome::stay();
    if (ObjUtils::readOnlyName(set))
        return SetPanelOutcome::message(ErrorKeys::kReadOnlySet);
    switch (const NameProblem problem = checkPathName(mName, kMaxSetNameBytes)) {
    case NameProblem::None:
        break;
    case NameProblem::Empty:
        return SetPanelOutcome::message(ErrorKeys::kBlankName);
    default: {
        const std::string key = refusalKeyOf(problem, ErrorKeys::kSetNameNotAllowed);
        return SetPanelOutcome::refusal(key, refusalValuesOf(key, mName));
    }
    }
    const auto& items = mChoice.items();
    // The typed name is compared with the loaded items, not with the selected row.
    if (std::any_of(items.begin(), items.end(), [&](const TextItem& item) { return item.name == mName; }))
        return SetPanelOutcome::question(
            formatWithStrings(LumAlert::errorText(ErrorKeys::kReplaceExistingText), {mName}));
    // With nothing to replace, OK takes the same path as a Yes to the question.
    return answer(true);
}

SetPanelOutcome SaveTextPresenter::answer(bool yes)
{
    if (!yes)
        return SetPanelOutcome::stay();
    m_bResult = true;
    return SetPanelOutcome::done();
}

SetPanelOutcome SaveTextPresenter::cancelButton()
{
    m_bResult = false;
    return SetPanelOutcome::done();
}
