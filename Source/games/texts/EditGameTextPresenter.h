#pragma once

#include "games/texts/EditGameTextView.h"

#include <cstdint>
#include <optional>
#include <string>

/// The rules of the game text editor: new, open, save, save as and done on the texts of one
/// game, each text checked against its game's line format before it is written, built-in "#"
/// texts opened but never written, and the question before unsaved changes are lost (Yes keeps
/// the editor open, text and all, unless the save went through).
class EditGameTextPresenter final {
public:
    explicit EditGameTextPresenter(EditGameTextView& view);

    /// Chooses the game (1 to 5) and the description of its line format shown above the text.
    void setGameNameFromNumber(std::int32_t game, std::string description);
    std::int32_t gameNumber() const { return m_GameNumber; }
    /// "Create and Edit <game> Game Text".
    const std::string& gameTypeText() const { return mGameTypeText; }
    const std::string& gameDescriptionText() const { return mGameDescriptionText; }

    /// An empty, unnamed, unchanged text.
    void initialize();
    /// Shows a text under a name (or none).
    void initializeBuf(const std::string& utf8, std::optional<std::string> name);
    void setGameName(std::optional<std::string> name);
    const std::optional<std::string>& gameTextName() const { return m_GameTextName; }
    /// True when a non-empty name is held.
    bool gameNameSet() const;
    /// "Game Text: <name>", or "Game Text: Not Specified".
    std::string titleText() const;

    /// Every edit of the text comes here.
    void textChanged() { m_bTextChanged = true; }
    bool isTextChanged() const { return m_bTextChanged; }

    void NewButton();
    void OpenButton();
    void SaveButton();
    void SaveAsButton();
    void DoneButton();

    /// Checks and writes the text, asking for a name first when askName is set or none is
    /// held; true when it was written.
    bool saveTheGame(bool askName);
    /// Writes the text under the name held, atomically, in the file form of game texts; a
    /// failure is told. True when it was written.
    bool saveBuffer();
    /// Checks the text against the game's line format; the first fault is told and selected.
    bool validateGameData();

private:
    /// The question before unsaved changes are lost; true when the action may go on.
    bool mayDropChanges();

    EditGameTextView& mView;
    std::string mGameTypeText;
    std::string mGameDescriptionText;
    bool m_bTextChanged = false;
    std::optional<std::string> m_GameTextName;
    std::int32_t m_GameNumber = 1;
};
