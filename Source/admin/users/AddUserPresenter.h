#pragma once

#include <string>
#include <vector>

/// The rules of the add-users dialog: the list of users, the name and the two password
/// fields, the choice between a password set now and none, and the checks before a user is
/// created. Messages go to the user through LumAlert; the dialog shows the fields and moves
/// the typing where each action says.
class AddUserPresenter final {
public:
    /// Where the typing goes after an action.
    enum class Focus { Unchanged, Name };

    explicit AddUserPresenter(int edition);

    /// Prepares the dialog before each run: empty fields, no password set now (so a choice
    /// left from the last run never stores an empty password), the list of users.
    Focus initialize();
    /// Reloads the list of users from the "Users" folder.
    void updateUserList();

    const std::vector<std::string>& userList() const { return m_pUserList; }
    const std::string& userName() const { return mUserName; }
    const std::string& password1() const { return mPassword1; }
    const std::string& password2() const { return mPassword2; }
    /// True when the administrator sets the password now.
    bool adminCreatePassword() const { return mAdminCreatePassword; }
    bool passwordFieldsEnabled() const { return mAdminCreatePassword; }

    void typeUserName(const std::string& name) { mUserName = name; }
    void typePassword1(const std::string& password) { mPassword1 = password; }
    void typePassword2(const std::string& password) { mPassword2 = password; }

    /// The administrator sets the password now: both password fields are enabled.
    void AdminCreateButton() { mAdminCreatePassword = true; }
    /// The user gets no password now: both password fields are disabled.
    void UserCreateButton() { mAdminCreatePassword = false; }

    /// Creates one user from the fields, or tells why not.
    Focus AddUserButton();
    /// True when the import dialog may run; false, and the user told, when the edition has no
    /// room for another user. The dialog reloads the list with updateUserList afterwards.
    bool ImportButton();
    /// The dialog ends: nothing typed is kept.
    void DoneButton();

private:
    void clearFields();

    int mEdition;
    std::vector<std::string> m_pUserList;
    std::string mUserName;
    std::string mPassword1;
    std::string mPassword2;
    bool mAdminCreatePassword = false;
};
