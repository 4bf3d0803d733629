#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

class Classes;

/// What the results dialogs choose from: the users (the administrator among them or not),
/// the classes, and the selected row of each table. Read afresh by each initialize.
class ResultsUserChoice final {
public:
    ResultsUserChoice();
    ~ResultsUserChoice();
    ResultsUserChoice(const ResultsUserChoice&) = delete;
    ResultsUserChoice& operator=(const ResultsUserChoice&) = delete;

    /// Reads the users and the classes; row 0 of each table selected where it has rows.
    void initialize(bool includeAdmin);

    const std::vector<std::string>& userList() const { return m_pUserList; }
    std::vector<std::string> classNames() const;
    bool hasClasses() const;
    int selectedUser() const { return mUserRow; }
    int selectedClass() const { return mClassRow; }
    /// Selects a row; a row outside the table selects none.
    void selectUser(int row);
    void selectClass(int row);

    /// The user of the selected row; nothing when no row is selected.
    std::optional<std::string> selectedUserName() const;
    /// The selected class's name; nothing when no class is selected.
    std::optional<std::string> selectedClassName() const;
    /// The members of the selected class, in their order; empty without a selection.
    std::vector<std::string> membersOfSelectedClass() const;

private:
    std::vector<std::string> m_pUserList;
    std::unique_ptr<Classes> m_pClassesList;
    int mUserRow = -1;
    int mClassRow = -1;
};
