#pragma once

#include "training/pickers/TextStore.h"

#include <string>
#include <vector>

/// What the pickers, save dialogs and removers share: the sets of a store, the chosen one,
/// its items and the selected row. The lists are read again at every load.
class SetItemChoice final {
public:
    explicit SetItemChoice(const TextStore& store)
        : mStore(store)
    {
    }

    /// Reads the sets again; no set is chosen and no items are loaded.
    void reloadSets();
    /// Chooses the set at index and loads its items with no row selected.
    void chooseSet(int index);
    /// Selects a row; a row outside the items leaves the selection as it is.
    void selectRow(int row);

    const std::vector<std::string>& sets() const { return mSets; }
    int chosenSet() const { return mChosenSet; }
    /// The chosen set's name; empty when none is chosen.
    std::string chosenSetName() const;
    const std::vector<TextItem>& items() const { return mItems; }
    int selectedRow() const { return mSelectedRow; }
    /// The selected item; nullptr when no row is selected.
    const TextItem* selectedItem() const;
    const TextStore& store() const { return mStore; }

private:
    const TextStore& mStore;
    std::vector<std::string> mSets;
    int mChosenSet = -1;
    std::vector<TextItem> mItems;
    int mSelectedRow = -1;
};
