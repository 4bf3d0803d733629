#pragma once

#include <cstdint>
#include <string>

/// The rules of the game chooser: five rows, each starting one game by its task code (111
/// Eye-Span, 112 Eye-Span Comprehension, 113 Tachistoscope, 114 Search/Scan, 115 Flash Card).
class SelectGamePresenter final {
public:
    static constexpr int kRowCount = 5;

    /// The title of a row; empty outside 0 to 4.
    static std::string rowTitle(int row);
    /// The task code of a row; 0 outside 0 to 4.
    static int taskCodeOfRow(int row);
    /// The game (1 to 5) a task code 111 to 115 starts; 0 for any other code.
    static std::int32_t gameOfTaskCode(int code);
    /// The task code that starts a game 1 to 5; 0 for any other number.
    static int taskCodeOfGame(std::int32_t game);

    /// Prepares a choice: nothing chosen yet, row 0 selected.
    void initialize();
    /// The selected row; -1 for none.
    void selectRow(int row) { mSelectedRow = row; }
    int selectedRow() const { return mSelectedRow; }
    /// The choose button (or a double click on a row): a game was chosen.
    void selectGameButton() { mPlayGame = true; }
    void doneButton() { mPlayGame = false; }
    /// False with code 0 when no game was chosen; else true with the selected row's code
    /// (0 when no row is selected).
    bool game(std::int32_t& code) const;

private:
    int mSelectedRow = 0;
    bool mPlayGame = false;
};
