/*
 * Keeps the state of the save dialog without touching a widget: the list of names, the chosen row,
 * the text in the field and the result. Opening the dialog and choosing a row write both the row
 * and the field. OK puts the field through refusalOf and sets the result only when no error key
 * comes back.
 */
#include "games/texts/SaveGameTextPresenter.h"

#include "core/files/ObjUtils.h"
#include "core/messages/ErrorKeys.h"
#include "core/users/NameCheck.h"
#include "games/texts/GameTextFileUtils.h"

void SaveGameTextPresenter::initialize(std::vector<std::string> names, const std::optional<std::string>& name)
{
    mNames = std::move(names);
    mName = name.value_or(std::string());
    mSelectedRow = -1;
    m_bResult = false;
    if (!name || name->empty())
        return;
    for (std::size_t i = 0; i < mNames.size(); ++i)
        if (mNames[i] == *name) {
            mSelectedRow = static_cast<int>(i);
            return;
        }
}

void SaveGameTextPresenter::selectRow(int row)
{
    // A row outside the list clears the choice but leaves the field's text as it was.
    if (row < 0 || row >= static_cast<int>(mNames.size())) {
        mSelectedRow = -1;
        return;
    }
    mSelectedRow = row;
    mName = mNames[static_cast<std::size_t>(row)];
}

std::string SaveGameTextPresenter::refusalOf(const std::string& name)
{
    // The order decides the message: the first rule broken gives the key, so an empty name never
    // reaches the later checks.
    if (name.empty())
        return ErrorKeys::kBlankName;
    if (ObjUtils::readOnlyName(name))
        return ErrorKeys::kReadOnlyGameText;
    if (ObjUtils::startsWithBlank(name))
        return ErrorKeys::kStartWithBlank2;
    if (const NameProblem problem = checkPathName(name, kMaxGameTextNameBytes); problem != NameProblem::None)
        return refusalKeyOf(problem, ErrorKeys::kGameTextNameNotAllowed);
    return {};
}

SetPanelOutcome SaveGameTextPresenter::okButton()
{
    if (std::string key = refusalOf(mName); !key.empty())
        return SetPanelOutcome::refusal(key, refusalValuesOf(key, mName));
    m_bResult = true;
    return SetPanelOutcome::done();
}

SetPanelOutcome SaveGameTextPresenter::cancelButton()
{
    m_bResult = false;
    return SetPanelOutcome::done();
}
