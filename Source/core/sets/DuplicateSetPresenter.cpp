/*
 * Collects a source set and a new name, and ends the dialog only when the name passes
 * SetNameCheck. A refusal leaves the typed name and the choice as they were, so the user can
 * correct the name and press OK again.
 */
#include "core/sets/DuplicateSetPresenter.h"
#include "core/messages/ErrorKeys.h"
#include "core/users/NameCheck.h"

#include "core/sets/SetNameCheck.h"

#include <utility>

void DuplicateSetPresenter::initializeList(std::vector<std::string> setNames, const std::string& kind)
{
    mTexts = {"Duplicate " + kind + " Set",
        "Select " + kind + " set that you want to duplicate and provide a name for the new set.",
        kind + " set that will be duplicated:", "New " + kind + " set name:"};
    mChoice.reset(std::move(setNames));
    mNewName.clear();
    m_bCanceled = true;
}

SetPanelOutcome DuplicateSetPresenter::okButton()
{
    if (!okEnabled())
        return SetPanelOutcome::stay();
    // The whole list is passed, the chosen set included, so copying "Basics" to "basics" is
    // refused as a duplicate.
    const std::string refusal
        = SetNameCheck::refusalOf(mNewName, {ErrorKeys::kSetCreate, ErrorKeys::kStartWithBlank2}, &mChoice.names());
    if (!refusal.empty())
        return SetPanelOutcome::refusal(refusal, refusalValuesOf(refusal, mNewName));
    m_bCanceled = false;
    return SetPanelOutcome::done();
}

SetPanelOutcome DuplicateSetPresenter::cancelButton()
{
    m_bCanceled = true;
    return SetPanelOutcome::done();
}

std::optional<std::string> DuplicateSetPresenter::toSetName() const
{
    if (m_bCanceled)
        return std::nullopt;
    return mNewName;
}
