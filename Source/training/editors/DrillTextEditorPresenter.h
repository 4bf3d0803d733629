#pragma once

#include "training/editors/DrillTextEditorView.h"
#include "training/editors/EditorDocument.h"

#include <optional>
#include <string>

/// The rules of the drill text editor: one plain text under a drill text set and a name, with
/// New, Open, Save, Save As, Readability and Done and the question before unsaved changes are
/// lost. A text is written as its Mac Roman bytes, one a character, line ends as they stand;
/// a character Mac Roman cannot hold is shown and refused, and nothing is written into a built-in "#" set.
class DrillTextEditorPresenter final {
public:
    explicit DrillTextEditorPresenter(DrillTextEditorView& view);

    /// An empty, unnamed, unchanged text.
    void initialize();
    void initializeBuf(
        const std::string& utf8, const std::optional<std::string>& setName, const std::optional<std::string>& textName);
    void setSetName(const std::optional<std::string>& setName, const std::optional<std::string>& textName);
    /// "Drill Text Set: %@, Drill Text: %@", or both "Not Specified".
    std::string titleText() const;
    const EditorDocument& document() const { return mDocument; }
    bool isTextChanged() const { return mDocument.changed(); }

    void textChanged() { mDocument.textChanged(); }

    void NewButton();
    void OpenButton();
    void SaveButton();
    void SaveAsButton();
    void ReadabilityButton();
    void DoneButton();

    /// The save question: 1 saved or nothing to save, 2 No, 3 Cancel.
    int checkToSaveBuffer();
    /// Writes the text under the names and takes them as the editor's; a text Mac Roman
    /// cannot hold and a failed write are told. True when written.
    bool saveBufferWithName(const std::string& textName, const std::string& setName);

private:
    bool saveForQuestion();

    DrillTextEditorView& mView;
    EditorDocument mDocument;
};
