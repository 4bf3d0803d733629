#pragma once

#include "core/sets/SetPanelOutcome.h"
#include "training/pickers/SetItemChoice.h"

#include <optional>
#include <string>

/// The rules of the dialog that names where a test or a drill text is saved: a set (never a
/// built-in "#" one) and a name that can be a file name; an existing item of that name is
/// replaced only when the user says so.
class SaveTextPresenter final {
public:
    explicit SaveTextPresenter(const TextStore& store);

    /// Prepares the dialog: chooses the set of that name (or the first), selects the item of
    /// that name (or the first) and, when the set has items, puts the name (or the first
    /// item's) into the name field, which otherwise keeps what it holds.
    void initializeSetName(const std::optional<std::string>& setName, const std::optional<std::string>& textName);
    /// Loads the items of the set at index with row 0 selected; the name field stays.
    void chooseSet(int index);
    /// Selecting a row leaves the name field alone.
    void selectRow(int row) { mChoice.selectRow(row); }
    void typeName(const std::string& name) { mName = name; }
    const std::string& name() const { return mName; }

    const SetItemChoice& choice() const { return mChoice; }
    /// The set list as it is now, read again after a set was created.
    const TextStore& store() const { return mChoice.store(); }

    SetPanelOutcome okButton();
    /// The answer to the question whether to replace an existing item.
    SetPanelOutcome answer(bool yes);
    SetPanelOutcome cancelButton();

    bool result() const { return m_bResult; }
    /// The typed name and the chosen set; empty unless OK was accepted.
    std::string fileName() const { return m_bResult ? mName : std::string(); }
    std::string setName() const { return m_bResult ? mChoice.chosenSetName() : std::string(); }

private:
    SetItemChoice mChoice;
    std::string mName;
    bool m_bResult = false;
};
