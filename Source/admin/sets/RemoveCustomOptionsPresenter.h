#pragma once

#include "core/sets/SetPanelOutcome.h"

#include <string>
#include <vector>

class CustomOptionsFiles;

/// The rules of the dialog that removes options from custom option sets: the set and option
/// last used preselected, Remove only with an option to remove, never from a built-in "#"
/// set, and always after a Yes.
class RemoveCustomOptionsPresenter final {
public:
    explicit RemoveCustomOptionsPresenter(const CustomOptionsFiles& files);

    /// Prepares the dialog on the set named lastSet (case ignored), else the first, and in
    /// it the row of lastOption (case counts), else row 0.
    void initialize(const std::string& lastSet, const std::string& lastOption);
    /// Chooses the set at index and loads its options.
    void OptionsSetMenu(int index);
    /// Selects a row; one outside the options leaves no row selected.
    void selectRow(int row);

    const std::vector<std::string>& sets() const { return mSets; }
    int chosenSet() const { return mChosenSet; }
    const std::vector<std::string>& options() const { return mOptions; }
    int selectedRow() const { return mSelectedRow; }
    bool removeEnabled() const { return !mOptions.empty(); }
    std::string chosenSetName() const;

    /// Asks before removing the selected option; nothing without one; a "#" set is told.
    SetPanelOutcome RemoveButton();
    /// The answer: Yes removes the option and loads the set again.
    SetPanelOutcome answer(bool yes);
    SetPanelOutcome DoneButton() { return SetPanelOutcome::done(); }

private:
    const CustomOptionsFiles& mFiles;
    std::vector<std::string> mSets;
    int mChosenSet = -1;
    std::vector<std::string> mOptions;
    int mSelectedRow = -1;
    std::string mLastOption;
};
