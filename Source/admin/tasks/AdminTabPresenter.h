#pragma once

#include <cstdint>
#include <string>

struct AdminTaskList;
class AdminTabWindow;

/// The rules of the home window's Admin tab over the edition's task list: the rows and their
/// help texts (keys of the "Wizard" table), the row remembered across runs in "LastAdminMode",
/// and Perform (the perform button and a double click): a heading row is told
/// "AdminHeadingError" and stays; a task row posts "PerformAdminTaskNotification" with its
/// task code while the home window is off the screen; no row does nothing.
class AdminTabPresenter final {
public:
    explicit AdminTabPresenter(const AdminTaskList& taskList);

    int rowCount() const;
    /// The row's title as the table shows it (tasks indented under their heading).
    std::string titleAtRow(int row) const;
    bool isHeaderRow(int row) const;

    /// The row to select when the home window is prepared, from the remembered one: the same
    /// row while the edition's list has it, else row 0.
    int initialRow(int rememberedRow) const;
    /// The row to remember when the home window closes: the selected one, or row 0 without one.
    int rowToRemember(int selectedRow) const;

    /// The "Wizard" table's key of the row's help text; empty for a row outside the list.
    std::string helpKeyAtIndex(int row) const;

    struct Perform {
        enum class Kind {
            Nothing, // no row is selected
            HeadingError, // a heading row: "AdminHeadingError", nothing posted
            Post, // post the task code
        };
        Kind kind = Kind::Nothing;
        std::int32_t taskCode = 0;
    };
    /// What Perform does for the selected row (-1 for none).
    Perform performRow(int selectedRow) const;
    /// Carries Perform out: tells a heading, or orders the window out, posts the code (the
    /// command runs inside the post) and brings the window back.
    Perform performFunctionButton(int selectedRow, AdminTabWindow& window) const;

private:
    bool isRow(int row) const;

    const AdminTaskList& mTaskList;
};
