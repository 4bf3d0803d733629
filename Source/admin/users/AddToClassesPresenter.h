#pragma once

#include <memory>
#include <string>
#include <vector>

class Classes;

/// The rules of the class dialog: the users (the administrator left out), the classes and the
/// members of the selected class, the buttons' states, and the changes to the classes, which
/// stay in memory until OK writes them all at once (Cancel drops them). Each button acts on
/// the selection of the table it needs; without one it says so and does nothing.
class AddToClassesPresenter final {
public:
    AddToClassesPresenter();
    ~AddToClassesPresenter();
    AddToClassesPresenter(const AddToClassesPresenter&) = delete;
    AddToClassesPresenter& operator=(const AddToClassesPresenter&) = delete;

    /// Prepares the dialog before each run: the users and the classes read afresh, row 0 of
    /// each table selected where it has rows.
    void initialize();

    const std::vector<std::string>& userList() const { return m_pUserList; }
    int classCount() const;
    std::vector<std::string> classNames() const;
    /// The members of the selected class, in the order they joined.
    std::vector<std::string> membersOfSelectedClass() const;

    /// The selected rows; -1 for none.
    int selectedUser() const { return mUserRow; }
    int selectedClass() const { return mClassRow; }
    int selectedMember() const { return mMemberRow; }
    void selectUser(int row);
    /// Selects a class; its first member, if any, is selected in the members table.
    void selectClass(int row);
    void selectMember(int row);

    bool deleteClassEnabled() const { return classCount() > 0; }
    bool deleteUserInClassEnabled() const { return !membersOfSelectedClass().empty(); }
    bool assignUserToClassEnabled() const { return !m_pUserList.empty(); }

    /// True when a class of that name (ignoring case) is in the list being edited.
    bool hasClassNamed(const std::string& name) const;
    /// Adds a class of a name the create-class sheet accepted, and selects it.
    void addClass(const std::string& name);

    void DeleteClassButton();
    /// The selected user joins the selected class, leaving any other.
    void AssignUserToClassButton();
    /// The selected member leaves the selected class.
    void DeleteUserFromClassButton();
    /// Writes the classes; true when the dialog may end (false: the user was told the save
    /// failed, and nothing is lost).
    bool OKButton();
    /// The changes are dropped.
    void CancelButton();

private:
    std::vector<std::string> m_pUserList;
    std::unique_ptr<Classes> m_pClassList;
    int mUserRow = -1;
    int mClassRow = -1;
    int mMemberRow = -1;
};
