/*
 * Settles the name for an import, starting from a proposed one that typeName can replace. okButton
 * checks whatever is held at that moment, so an unchanged proposal is tested like a typed name.
 */
#include "core/sets/ImportSetPresenter.h"
#include "core/messages/ErrorKeys.h"
#include "core/users/NameCheck.h"

#include "core/sets/SetNameCheck.h"

void ImportSetPresenter::initialize(const std::string& kind, const std::string& proposedName, bool isSet)
{
    m_bSet = isSet;
    if (isSet)
        mTexts = {"Import " + kind + " Set", "Provide name for " + kind + " set.", kind + " set name:", {}};
    else
        mTexts = {"Import Game Text", "Import " + kind + " Game Text", "Specify new Game Text name:", {}};
    mName = proposedName;
    m_bCanceled = true;
}

SetPanelOutcome ImportSetPresenter::okButton()
{
    const SetNameCheck::Keys keys {
        m_bSet ? ErrorKeys::kSetImport : ErrorKeys::kGameImport, ErrorKeys::kStartWithBlank1};
    // With no list passed, the duplicate test is skipped.
    const std::string refusal = SetNameCheck::refusalOf(mName, keys, nullptr);
    if (!refusal.empty())
        return SetPanelOutcome::refusal(refusal, refusalValuesOf(refusal, mName));
    m_bCanceled = false;
    return SetPanelOutcome::done();
}

SetPanelOutcome ImportSetPresenter::cancelButton()
{
    m_bCanceled = true;
    return SetPanelOutcome::done();
}

std::optional<std::string> ImportSetPresenter::setName() const
{
    // typeName can still empty the name after OK has accepted it, so the flag alone does not prove
    // there is a name.
    if (m_bCanceled || mName.empty())
        return std::nullopt;
    return mName;
}
