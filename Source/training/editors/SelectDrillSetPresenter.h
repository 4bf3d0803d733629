#pragma once

#include "core/sets/SetPanelOutcome.h"
#include "training/pickers/CreateSetLoop.h"
#include "training/pickers/PrefStrings.h"

#include <string>
#include <vector>

/// The rules of the dialog that chooses the drill set to edit: the sets of "Drills3", opening
/// on the one last chosen (preference "LastDrillInEditor", letter case ignored; else the
/// first), remembering the choice on OK, and creating a new set on the way.
class SelectDrillSetPresenter final {
public:
    explicit SelectDrillSetPresenter(PrefStrings prefs);

    /// Prepares the dialog before each run.
    void initialize();
    const std::vector<std::string>& sets() const { return mSets; }
    int selectedRow() const { return mSelectedRow; }
    void selectRow(int row);
    bool okEnabled() const { return mSelectedRow >= 0; }

    SetPanelOutcome okButton();
    SetPanelOutcome cancelButton();
    /// Names a new set with the create-set dialog until it is cancelled or gives a name no
    /// set has (letter case ignored), then creates it; when it was made, the list is read
    /// again with row 0 selected.
    void createNewSetButton(const CreateSetLoop::AskName& askName, const CreateSetLoop::ShowMessage& show);

    /// True unless the dialog ended with OK.
    bool cancel() const { return m_bCancel; }
    /// The chosen set; empty unless OK was pressed.
    std::string getDrillSetName() const;

private:
    void reloadSets();

    PrefStrings mPrefs;
    std::vector<std::string> mSets;
    int mSelectedRow = -1;
    bool m_bCancel = true;
};
