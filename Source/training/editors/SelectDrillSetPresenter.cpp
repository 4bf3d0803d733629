/*
 * Keeps a snapshot of the drill set names and a selected row that indexes it. A run starts with
 * initialize, which reads the sets and preselects one; okButton stores the choice as a preference,
 * and only then does getDrillSetName return a name. Creating a set reads the list again.
 */
#include "training/editors/SelectDrillSetPresenter.h"

#include "core/lists/LumStringList.h"
#include "core/messages/ErrorKeys.h"
#include "core/settings/PrefKeys.h"
#include "training/drills/DrillSessionFiles.h"
#include "training/drills/DrillSessionSets.h"
#include "training/pickers/CatalogItems.h"

SelectDrillSetPresenter::SelectDrillSetPresenter(PrefStrings prefs)
    : mPrefs(std::move(prefs))
{
}

void SelectDrillSetPresenter::reloadSets()
{
    mSets = catalogNames(DrillSessionSets());
}

void SelectDrillSetPresenter::initialize()
{
    m_bCancel = true;
    reloadSets();
    const std::string last = mPrefs.get(PrefKeys::kLastDrillInEditor);
    // Row -1 stands for no sets and disables OK. An empty preference skips the search and leaves
    // the first row selected.
    mSelectedRow = mSets.empty() ? -1 : 0;
    for (std::size_t i = 0; i < mSets.size() && !last.empty(); ++i)
        if (LumStringList::equalIgnoringCase(mSets[i], last)) {
            mSelectedRow = static_cast<int>(i);
            break;
        }
}

void SelectDrillSetPresenter::selectRow(int row)
{
    // A row outside the list, such as the -1 of a cleared selection, is ignored and the former row
    // stays.
    if (row >= 0 && row < static_cast<int>(mSets.size()))
        mSelectedRow = row;
}

SetPanelOutcome SelectDrillSetPresenter::okButton()
{
    // Also protects the index below, as the row is -1 when there is nothing to choose.
    if (!okEnabled())
        return SetPanelOutcome::stay();
    mPrefs.set(mSets[static_cast<std::size_t>(mSelectedRow)], PrefKeys::kLastDrillInEditor);
    m_bCancel = false;
    return SetPanelOutcome::done();
}

SetPanelOutcome SelectDrillSetPresenter::cancelButton()
{
    m_bCancel = true;
    return SetPanelOutcome::done();
}

void SelectDrillSetPresenter::createNewSetButton(
    const CreateSetLoop::AskName& askName, const CreateSetLoop::ShowMessage& show)
{
    // Read afresh so that the new name is compared with the sets that exist now, not those seen
    // when the dialog opened.
    reloadSets();
    const auto created = CreateSetLoop::run(
        mSets, ErrorKeys::kDrillSetExists,
        [](const std::string& name) { return DrillSessionFiles::createDrillSessionSet(name); }, askName, show);
    if (!created)
        return;
    reloadSets();
    mSelectedRow = mSets.empty() ? -1 : 0;
}

std::string SelectDrillSetPresenter::getDrillSetName() const
{
    return m_bCancel || mSelectedRow < 0 ? std::string() : mSets[static_cast<std::size_t>(mSelectedRow)];
}
