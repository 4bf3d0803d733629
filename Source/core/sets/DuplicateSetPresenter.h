#pragma once

#include "core/sets/SetChoice.h"
#include "core/sets/SetPanelOutcome.h"
#include "core/sets/SetPanelTexts.h"

#include <optional>
#include <string>
#include <vector>

/// The rules of the dialog that copies a set of a kind under a new name: the set is chosen
/// from the list, and the new name must pass the set-name check and differ from every listed
/// name ignoring case. OK stays disabled while no set is chosen.
class DuplicateSetPresenter final {
public:
    /// Prepares the dialog before each run with the names of the existing sets, in list order.
    void initializeList(std::vector<std::string> setNames, const std::string& kind);
    const SetPanelTexts& texts() const { return mTexts; }
    const std::vector<std::string>& setNames() const { return mChoice.names(); }
    int chosenIndex() const { return mChoice.chosenIndex(); }

    void chooseSet(int index) { mChoice.choose(index); }
    void typeNewName(const std::string& name) { mNewName = name; }
    const std::string& newName() const { return mNewName; }
    bool okEnabled() const { return mChoice.hasChoice(); }

    SetPanelOutcome okButton();
    SetPanelOutcome cancelButton();

    bool canceled() const { return m_bCanceled; }
    /// The chosen set's name; empty when none is chosen.
    std::string fromSetName() const { return mChoice.chosenName(); }
    /// The new name; nothing when cancelled.
    std::optional<std::string> toSetName() const;

private:
    SetPanelTexts mTexts;
    SetChoice mChoice;
    std::string mNewName;
    bool m_bCanceled = true;
};
