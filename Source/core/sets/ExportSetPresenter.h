#pragma once

#include "core/sets/SetChoice.h"
#include "core/sets/SetPanelOutcome.h"
#include "core/sets/SetPanelTexts.h"

#include <optional>
#include <string>
#include <vector>

/// The rules of the dialog that exports a set of a kind, or a game text of a game: OK asks for
/// an export file in the data folder's "ImportExport" folder, and a file inside the data
/// folder but elsewhere than there is refused. The dialog counts as cancelled until a file
/// has been accepted. OK stays disabled while nothing is chosen.
class ExportSetPresenter final {
public:
    /// Prepares the dialog before each run with the names in list order; isSet false for the
    /// game texts of the game named kind. The previous export file is dropped.
    void initializeList(std::vector<std::string> setNames, const std::string& kind, bool isSet);
    const SetPanelTexts& texts() const { return mTexts; }
    const std::vector<std::string>& setNames() const { return mChoice.names(); }
    int chosenIndex() const { return mChoice.chosenIndex(); }

    void chooseSet(int index) { mChoice.choose(index); }
    bool okEnabled() const { return mChoice.hasChoice(); }

    /// Asks for the export file, proposing the set's name with ".exp".
    SetPanelOutcome okButton();
    /// The file chosen for the export (".exp" is added when it lacks it, in any letter case);
    /// nothing when the save panel was cancelled.
    SetPanelOutcome exportFileChosen(const std::optional<std::string>& path);
    SetPanelOutcome cancelButton();

    bool canceled() const { return m_bCanceled; }
    /// The chosen set's name; empty when none is chosen.
    std::string setName() const { return mChoice.chosenName(); }
    /// The accepted export file; nothing before the first accepted one.
    const std::optional<std::string>& fileName() const { return m_ExportName; }

    /// The extension of export files, without its dot.
    static constexpr const char* kExportExtension = "exp";

private:
    SetPanelTexts mTexts;
    SetChoice mChoice;
    std::optional<std::string> m_ExportName;
    bool m_bCanceled = true;
};
