#pragma once

#include "core/sets/SetPanelOutcome.h"

#include <optional>
#include <string>
#include <vector>

/// The rules of the dialog that names a game text to save: the game's texts listed, choosing
/// one puts its name in the field (an existing text is then replaced without a question), and
/// OK refuses an empty name, a built-in "#" name, a leading blank and a name that cannot be a
/// file name.
class SaveGameTextPresenter final {
public:
    /// Prepares the dialog with the game's texts and the name held. The row of that name is
    /// chosen; with no name, or one not in the list, no row is, so that OK cannot replace a
    /// text the user did not pick.
    void initialize(std::vector<std::string> names, const std::optional<std::string>& name);
    const std::vector<std::string>& names() const { return mNames; }
    /// The chosen row, -1 for none.
    int selectedRow() const { return mSelectedRow; }
    /// Chooses a row (-1 for none); a row's name goes into the field.
    void selectRow(int row);
    void typeName(std::string name) { mName = std::move(name); }
    const std::string& fieldText() const { return mName; }

    SetPanelOutcome okButton();
    SetPanelOutcome cancelButton();
    bool result() const { return m_bResult; }
    /// The name in the field.
    const std::string& gameTextFileName() const { return mName; }

    /// The "Error" key refusing a name for a game text written by the editor; empty when it
    /// may be used.
    static std::string refusalOf(const std::string& name);

private:
    std::vector<std::string> mNames;
    std::string mName;
    int mSelectedRow = -1;
    bool m_bResult = false;
};
