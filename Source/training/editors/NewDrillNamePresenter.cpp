/*
 * Checks the typed name step by step on OK and hands it out only once all checks have passed; a
 * refusal returns its message and leaves the dialog marked as cancelled, so setName gives nothing
 * until then.
 */
#include "training/editors/NewDrillNamePresenter.h"

#include "core/messages/ErrorKeys.h"
#include "core/users/NameCheck.h"
#include "platform/text/MacRoman.h"
#include "training/drills/DrillRec.h"
#include "training/drills/DrillSessionFilesList.h"

void NewDrillNamePresenter::initializeName(const std::string& proposed, const DrillSessionFilesList* list)
{
    // The list is kept as a bare pointer and must outlive the dialog's run. With null, okButton
    // skips the uniqueness check.
    m_drillList = list;
    mName = proposed;
    m_bCanceled = true;
}

SetPanelOutcome NewDrillNamePresenter::okButton()
{
    if (mName.empty())
        return SetPanelOutcome::message(ErrorKeys::kBlankName);
    const std::optional<platform::MacRomanText> stored = platform::utf8ToMacRoman(mName);
    if (!stored)
        return SetPanelOutcome::refusal(
            ErrorKeys::kNameCharacterErr, refusalValuesOf(ErrorKeys::kNameCharacterErr, mName));
    if (stored->bytes().find('\0') != std::string::npos)
        return SetPanelOutcome::message(ErrorKeys::kDrillNameNotMacRoman);
    // The limit applies to the Mac Roman form, where "é" takes one byte, not the two of its UTF-8.
    if (stored->size() > kMaxDrillNameBytes)
        return SetPanelOutcome::message(ErrorKeys::kDrillNameTooLong);
    if (m_drillList && m_drillList->indexOfEqualString(mName) >= 0)
        return SetPanelOutcome::message(ErrorKeys::kUniqueName);
    m_bCanceled = false;
    return SetPanelOutcome::done();
}

SetPanelOutcome NewDrillNamePresenter::cancelButton()
{
    m_bCanceled = true;
    return SetPanelOutcome::done();
}

std::optional<std::string> NewDrillNamePresenter::setName() const
{
    if (m_bCanceled || mName.empty())
        return std::nullopt;
    return mName;
}
