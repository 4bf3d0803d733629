#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

/// What the game text editor's rules ask of its window: the text, the title, a selection, its
/// two dialogs and the end of its modal run.
class EditGameTextView {
public:
    virtual ~EditGameTextView() = default;

    /// The text as the user sees it, UTF-8.
    virtual std::string text() const = 0;
    /// Replaces the text; this is no edit and leaves the changed mark alone.
    virtual void showText(const std::string& utf8) = 0;
    virtual void showTitle(const std::string& title) = 0;
    /// Selects characters start up to, not including, end.
    virtual void selectCharacters(std::size_t start, std::size_t end) = 0;
    /// Runs the open dialog on the game's texts: the chosen name, or nothing when cancelled.
    virtual std::optional<std::string> runOpenDialog(std::int32_t game) = 0;
    /// Runs the save dialog, offering the name held: the name chosen, or nothing when cancelled.
    virtual std::optional<std::string> runSaveDialog(std::int32_t game, const std::optional<std::string>& name) = 0;
    /// Ends the editor's modal run.
    virtual void endEditing() = 0;
};
