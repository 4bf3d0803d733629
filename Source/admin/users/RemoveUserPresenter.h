#pragma once

#include <memory>
#include <string>
#include <vector>

class Classes;

/// The rules of the removal dialog: remove the selected user, every user of the selected
/// class, or every user, each after a question, and after a warning when one of them is
/// logged on. The administrator is never listed and never removed; classes are emptied, never
/// deleted.
class RemoveUserPresenter final {
public:
    enum class RemoveType { SelectedUser = 0, UsersOfClass = 1, AllUsers = 2 };

    RemoveUserPresenter();
    ~RemoveUserPresenter();
    RemoveUserPresenter(const RemoveUserPresenter&) = delete;
    RemoveUserPresenter& operator=(const RemoveUserPresenter&) = delete;

    /// Prepares the dialog before each run: the first kind of removal, the users and the
    /// classes read afresh, row 0 of each table selected where it has rows.
    void initialize();

    RemoveType removeType() const { return mRemoveType; }
    void chooseRemoveType(RemoveType type) { mRemoveType = type; }

    const std::vector<std::string>& userList() const { return m_pUserList; }
    std::vector<std::string> classNames() const;
    int selectedUser() const { return mUserRow; }
    int selectedClass() const { return mClassRow; }
    void selectUser(int row);
    void selectClass(int row);

    /// Removes what the kind of removal names, after the questions; the dialog stays open.
    /// True when something was removed.
    bool PerformRemoveButton();

private:
    /// Asks before users who are logged on are removed; true to go on.
    static bool confirmLoggedOn(const std::vector<std::string>& users);
    void reloadUsers();

    RemoveType mRemoveType = RemoveType::SelectedUser;
    std::vector<std::string> m_pUserList;
    std::unique_ptr<Classes> m_pClassesList;
    int mUserRow = -1;
    int mClassRow = -1;
};
