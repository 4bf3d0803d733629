/*
 * Fills a two-level choice, sets and then the options of one set, and applies the chosen option's
 * record. initialize() reads the set names and opens one through loadOptionsByIndex(), which
 * builds the option list and picks a row; ok() then works from that list and row. The last choice
 * is remembered by name, so it is looked up again on each opening.
 */
#include "reading/options/SelectCustomOptionsPresenter.h"

#include "core/optionsets/CustomOptionsFiles.h"
#include "core/optionsets/CustomOptionsSets.h"
#include "core/settings/PrefKeys.h"

SelectCustomOptionsPresenter::SelectCustomOptionsPresenter(
    const CustomOptionsFiles& files, PresetOptionsMenu& menu, PrefGet get, PrefSet set)
    : mFiles(files)
    , mMenu(menu)
    , mGet(std::move(get))
    , mSet(std::move(set))
{
}

SelectCustomOptionsPresenter::~SelectCustomOptionsPresenter() = default;

void SelectCustomOptionsPresenter::initialize()
{
    const CustomOptionsSets sets(mFiles.setsFolder());
    mSetNames.clear();
    for (int i = 0; i < sets.count(); ++i)
        mSetNames.push_back(sets.getStringAtIndex(i));
    // Cleared before the early return, so that without sets there is no list or row left from an
    // earlier opening and ok() refuses.
    m_pOptionsFiles.reset();
    mSelectedRow = -1;
    mSetIndex = -1;
    if (mSetNames.empty())
        return;
    const int last = sets.indexOfEqualString(mGet(PrefKeys::kLastCustOptSet));
    loadOptionsByIndex(last >= 0 ? last : 0);
}

// An index outside the names leaves the current set and row as they are. The remembered option
// name is not tied to its set: another set with an option of the same name selects that one.
void SelectCustomOptionsPresenter::loadOptionsByIndex(int index)
{
    if (index < 0 || index >= static_cast<int>(mSetNames.size()))
        return;
    mSetIndex = index;
    m_pOptionsFiles = std::make_unique<CustomOptionsFilesList>(mFiles, mSetNames[static_cast<std::size_t>(index)]);
    const int last = m_pOptionsFiles->indexOfEqualString(mGet(PrefKeys::kLastCustOption));
    mSelectedRow = m_pOptionsFiles->count() == 0 ? -1 : (last >= 0 ? last : 0);
}

void SelectCustomOptionsPresenter::selectRow(int row)
{
    mSelectedRow = row >= 0 && row < optionCount() ? row : -1;
}

bool SelectCustomOptionsPresenter::ok()
{
    if (!okEnabled())
        return false;
    OptionFileRec option;
    if (!m_pOptionsFiles->getOption(mSelectedRow, option))
        return false;
    // Reached only once the option was read, so a failed read changes neither the record nor the
    // preferences. The announcement comes last, after both are written.
    const OptRec applied = mMenu.storeOptions(option.options);
    mSet(mSetNames[static_cast<std::size_t>(mSetIndex)], PrefKeys::kLastCustOptSet);
    mSet(m_pOptionsFiles->stringAtIndex(mSelectedRow), PrefKeys::kLastCustOption);
    mMenu.announce(applied);
    return true;
}

int SelectCustomOptionsPresenter::optionCount() const
{
    return m_pOptionsFiles ? m_pOptionsFiles->count() : 0;
}

std::string SelectCustomOptionsPresenter::optionName(int row) const
{
    return m_pOptionsFiles ? m_pOptionsFiles->stringAtIndex(row) : std::string();
}
