#pragma once

#include "platform/text/MacRomanText.h"

#include <cstddef>
#include <optional>
#include <string>

/// A drill text chosen in the open dialog: its set and the path of its file.
struct DrillTextChoice {
    std::string setName;
    std::string path;
};

/// A set and text name given in the save dialog.
struct DrillTextName {
    std::string setName;
    std::string textName;
};

/// What the drill text editor's rules ask of its window: the text, the title, a selection,
/// its three companion dialogs and the end of its modal run. Showing text is no edit.
class DrillTextEditorView {
public:
    virtual ~DrillTextEditorView() = default;

    /// The text as the user sees it, UTF-8, lines ended by LF.
    virtual std::string text() const = 0;
    virtual void showText(const std::string& utf8) = 0;
    virtual void showTitle(const std::string& title) = 0;
    /// Selects characters (UTF-16 positions), start up to, not including, end.
    virtual void selectCharacters(std::size_t start, std::size_t end) = 0;
    /// Runs the open dialog: the chosen text, or nothing.
    virtual std::optional<DrillTextChoice> runLoadDialog() = 0;
    /// Runs the save dialog with a set and name preselected (or none): the chosen ones, or
    /// nothing when cancelled.
    virtual std::optional<DrillTextName> runSaveDialog(
        const std::optional<std::string>& setName, const std::optional<std::string>& textName)
        = 0;
    virtual void runReadability(const platform::MacRomanText& macRoman) = 0;
    virtual void endEditing() = 0;
};
