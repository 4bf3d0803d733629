#pragma once

#include <string>
#include <vector>

/// The rules of the two dialogs that list users and act on one after a question: removing a
/// user's password (the users who have one) and logging a user off (the users whose lock file
/// says they are logged on). The administrator is never listed. After each action the list is
/// read afresh, so the user leaves it at once.
class UserListActionPresenter final {
public:
    enum class Purpose { RemovePassword, Logoff };

    explicit UserListActionPresenter(Purpose purpose);

    /// Reads the list afresh; row 0 selected when there is one.
    void initialize();

    Purpose purpose() const { return mPurpose; }
    const std::vector<std::string>& userList() const { return m_pUserList; }
    int selectedUser() const { return mUserRow; }
    void selectUser(int row);

    /// Acts on the selected user after a question; without a selection says so. True when
    /// the user's file was removed.
    bool ActionButton();

private:
    Purpose mPurpose;
    std::vector<std::string> m_pUserList;
    int mUserRow = -1;
};
