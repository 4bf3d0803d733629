/*
 * Opens a picker on the remembered set and item and writes both back on OK. initializeWithSetPref
 * stores the preference keys that loadItemsByIndex and okButton rely on, so it must run first. The
 * result accessors return text only while m_bResult is set.
 */
#include "training/pickers/TextPickerPresenter.h"

#include "core/lists/LumStringList.h"

#include <utility>

namespace {

// Returns the first match, or -1; nameOf lets the same search serve plain strings and items.
template<class Names, class NameOf> int indexIgnoringCase(const Names& names, const std::string& wanted, NameOf nameOf)
{
    for (std::size_t i = 0; i < names.size(); ++i)
        if (LumStringList::equalIgnoringCase(nameOf(names[i]), wanted))
            return static_cast<int>(i);
    return -1;
}

} // namespace

TextPickerPresenter::TextPickerPresenter(const TextStore& store, PrefStrings prefs)
    : mChoice(store)
    , mPrefs(std::move(prefs))
{
}

void TextPickerPresenter::initializeWithSetPref(const std::string& setKey, const std::string& textKey)
{
    m_pPrefForSet = setKey;
    m_pPrefForText = textKey;
    m_bResult = false;
    mChoice.reloadSets();
    // Without sets there is nothing to load, and OK stays disabled because no row is selected.
    if (mChoice.sets().empty())
        return;
    const int remembered
        = indexIgnoringCase(mChoice.sets(), mPrefs.get(setKey), [](const std::string& name) { return name; });
    loadItemsByIndex(remembered < 0 ? 0 : remembered);
}

void TextPickerPresenter::loadItemsByIndex(int index)
{
    mChoice.chooseSet(index);
    // The one remembered item name is looked up in whichever set is loaded, so a set that has an
    // item of that name opens on it.
    const int remembered = indexIgnoringCase(
        mChoice.items(), mPrefs.get(m_pPrefForText), [](const TextItem& item) { return item.name; });
    // For an empty set, selectRow ignores row 0 and the selection stays empty.
    mChoice.selectRow(remembered < 0 ? 0 : remembered);
}

SetPanelOutcome TextPickerPresenter::okButton()
{
    if (!okEnabled())
        return SetPanelOutcome::stay();
    m_bResult = true;
    // Preferences are written on OK alone; browsing sets or cancelling leaves the remembered pair
    // as it was.
    mPrefs.set(mChoice.chosenSetName(), m_pPrefForSet);
    mPrefs.set(mChoice.selectedItem()->name, m_pPrefForText);
    return SetPanelOutcome::done();
}

SetPanelOutcome TextPickerPresenter::cancelButton()
{
    m_bResult = false;
    return SetPanelOutcome::done();
}

std::string TextPickerPresenter::fileName() const
{
    return m_bResult && mChoice.selectedItem() ? mChoice.selectedItem()->path : std::string();
}

std::string TextPickerPresenter::setName() const
{
    return m_bResult ? mChoice.chosenSetName() : std::string();
}
