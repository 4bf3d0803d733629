#pragma once

class QTableWidget;
class SelfTestChooser;

/// The story table of the comprehension tests' choosers: one row per story of the chosen
/// set, the story's name and a tick when the user has taken it, the story offered first
/// selected.
class StoryListTable final {
public:
    StoryListTable() = delete;

    enum Column { kStoryColumn = 0, kReadColumn = 1 };

    /// Gives the table its two columns and its one-row selection.
    static void setUp(QTableWidget* table);
    /// Fills the table with the chooser's stories (none without a chooser) and selects the
    /// row offered first; answers the number of rows.
    static int fill(QTableWidget* table, const SelfTestChooser* chooser);
};
