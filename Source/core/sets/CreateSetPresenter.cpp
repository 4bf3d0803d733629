/*
 * Runs one round of the naming dialog: initializeName resets the state, typing replaces the name,
 * and the buttons settle the cancelled flag that setName consults.
 */
#include "core/sets/CreateSetPresenter.h"
#include "core/messages/ErrorKeys.h"
#include "core/users/NameCheck.h"

#include "core/sets/SetNameCheck.h"

void CreateSetPresenter::initializeName(const std::string& kind)
{
    mTexts = {"Create " + kind + " Set", "Enter new " + kind + " set name.", "New " + kind + " set name:", {}};
    mName.clear();
    // Starting as cancelled means a dialog closed without either button yields no name.
    m_bCanceled = true;
}

SetPanelOutcome CreateSetPresenter::okButton()
{
    const std::string refusal
        = SetNameCheck::refusalOf(mName, {ErrorKeys::kSetCreate, ErrorKeys::kStartWithBlank2}, nullptr);
    // Returns before the flag is cleared, so a refused first OK still leaves setName empty.
    if (!refusal.empty())
        return SetPanelOutcome::refusal(refusal, refusalValuesOf(refusal, mName));
    m_bCanceled = false;
    return SetPanelOutcome::done();
}

SetPanelOutcome CreateSetPresenter::cancelButton()
{
    m_bCanceled = true;
    return SetPanelOutcome::done();
}

std::optional<std::string> CreateSetPresenter::setName() const
{
    if (m_bCanceled || mName.empty())
        return std::nullopt;
    return mName;
}
