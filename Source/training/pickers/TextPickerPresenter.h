#pragma once

#include "core/sets/SetPanelOutcome.h"
#include "training/pickers/PrefStrings.h"
#include "training/pickers/SetItemChoice.h"

#include <string>

/// The rules of the dialog that chooses a test or a drill text: the sets and items of a store,
/// opening on the set and item the two preference keys remember (letter case ignored, the
/// first ones when they are gone), and remembering the choice on OK.
class TextPickerPresenter final {
public:
    TextPickerPresenter(const TextStore& store, PrefStrings prefs);

    /// Prepares the dialog before each run.
    void initializeWithSetPref(const std::string& setKey, const std::string& textKey);
    /// Loads the items of the set at index and selects the remembered one, or the first.
    void loadItemsByIndex(int index);
    void selectRow(int row) { mChoice.selectRow(row); }

    const SetItemChoice& choice() const { return mChoice; }
    bool okEnabled() const { return !mChoice.items().empty() && mChoice.selectedItem() != nullptr; }

    SetPanelOutcome okButton();
    SetPanelOutcome cancelButton();

    /// True after OK.
    bool result() const { return m_bResult; }
    /// The chosen item's file; empty unless OK was pressed.
    std::string fileName() const;
    /// The chosen set; empty unless OK was pressed.
    std::string setName() const;

private:
    SetItemChoice mChoice;
    PrefStrings mPrefs;
    std::string m_pPrefForSet;
    std::string m_pPrefForText;
    bool m_bResult = false;
};
