#pragma once

#include "core/sets/SetPanelOutcome.h"
#include "training/pickers/SetItemChoice.h"

/// The rules of the dialog that removes tests or drill texts: never from a built-in "#" set,
/// always after a Yes, and a removal that fails is told.
class RemoveTextPresenter final {
public:
    explicit RemoveTextPresenter(const TextStore& store);

    /// Prepares the dialog on the first set, row 0 selected.
    void initialize();
    /// Loads the items of the set at index, row 0 selected.
    void chooseSet(int index);
    void selectRow(int row) { mChoice.selectRow(row); }

    const SetItemChoice& choice() const { return mChoice; }
    bool removeEnabled() const { return mChoice.selectedItem() != nullptr; }

    /// Asks before removing the selected item; nothing without one.
    SetPanelOutcome removeButton();
    /// The answer to that question: Yes removes and reloads the set.
    SetPanelOutcome answer(bool yes);
    SetPanelOutcome doneButton() { return SetPanelOutcome::done(); }

private:
    SetItemChoice mChoice;
};
