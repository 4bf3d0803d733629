#pragma once

#include "core/sets/SetChoice.h"
#include "core/sets/SetPanelOutcome.h"
#include "core/sets/SetPanelTexts.h"

#include <optional>
#include <string>
#include <vector>

/// The rules of the dialog that removes a set of a kind, or a game text of a game: a built-in
/// "#" name is refused before anything is asked; any other name is removed only after Yes to
/// the confirmation. OK stays disabled while nothing is chosen.
class DeleteSetPresenter final {
public:
    /// Prepares the dialog before each run with the names in list order; isSet false for the
    /// game texts of the game named kind.
    void initializeList(std::vector<std::string> setNames, const std::string& kind, bool isSet);
    const SetPanelTexts& texts() const { return mTexts; }
    const std::vector<std::string>& setNames() const { return mChoice.names(); }
    int chosenIndex() const { return mChoice.chosenIndex(); }
    bool isSet() const { return m_bSet; }

    void chooseSet(int index) { mChoice.choose(index); }
    bool okEnabled() const { return mChoice.hasChoice(); }

    /// Refuses a built-in name, or asks for the confirmation.
    SetPanelOutcome okButton();
    /// The answer to the confirmation: Yes ends the dialog, No keeps it open.
    SetPanelOutcome answer(bool yes);
    SetPanelOutcome cancelButton();

    bool canceled() const { return m_bCanceled; }
    /// The chosen name; nothing when cancelled.
    std::optional<std::string> setName() const;

private:
    SetPanelTexts mTexts;
    SetChoice mChoice;
    std::string mKind;
    bool m_bCanceled = true;
    bool m_bSet = true;
};
