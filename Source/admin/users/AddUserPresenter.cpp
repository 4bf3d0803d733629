/*
 * Holds what is typed in the add-users dialog and turns it into a new user once the edition's
 * limit, the name and the passwords have passed their checks, in that order. Each refusal is told
 * at once and ends the attempt with nothing created. The returned Focus tells the dialog where
 * typing goes on: to the name after a problem with it, unchanged after a problem with the
 * passwords. The user list is a copy, reloaded after each attempt to create a user.
 */
#include "admin/users/AddUserPresenter.h"

#include "admin/users/AdminUsers.h"
#include "core/lists/LumStringList.h"
#include "core/messages/ErrorKeys.h"
#include "core/messages/LumAlert.h"
#include "core/users/LumAdmin.h"
#include "core/users/NameCheck.h"
#include "core/users/UsersUtils.h"

#include <algorithm>
#include <optional>

namespace {

// Ignores case, so "ann" counts as listed when "Ann" is.
bool isListed(const std::vector<std::string>& users, const std::string& name)
{
    return std::any_of(users.begin(), users.end(),
        [&](const std::string& user) { return LumStringList::equalIgnoringCase(user, name); });
}

// Every message of the dialog: a warning with OK.
void tell(const std::string& key, const std::vector<std::string>& values = {})
{
    LumAlert::errorMessage(key, 0, 0, values);
}

} // namespace

AddUserPresenter::AddUserPresenter(int edition)
    : mEdition(edition)
{
}

AddUserPresenter::Focus AddUserPresenter::initialize()
{
    clearFields();
    mAdminCreatePassword = false;
    updateUserList();
    return Focus::Name;
}

void AddUserPresenter::updateUserList()
{
    m_pUserList = AdminUsers::listOfKind(UsersUtils::kAllUsers);
}

void AddUserPresenter::clearFields()
{
    mUserName.clear();
    mPassword1.clear();
    mPassword2.clear();
}

AddUserPresenter::Focus AddUserPresenter::AddUserButton()
{
    if (!AdminUsers::roomForUsers(mEdition, static_cast<int>(m_pUserList.size()), 1)) {
        tell(ErrorKeys::kFiveUsersAdd);
        return Focus::Name;
    }
    const std::string name = mUserName;
    // An empty name and a leading blank come first, then a listed user; the names that
    // cannot be a user's after those, and last a folder made since the list was read.
    std::string refusal = AdminUsers::nameRefusal(name);
    // A listed name replaces any refusal but the first two, so its user is told that it exists
    // rather than that the name is not allowed. The folder is looked up only for a name that
    // passed every other check.
    if (refusal != ErrorKeys::kUserNameBlank && refusal != ErrorKeys::kUserNameSpace && isListed(m_pUserList, name))
        refusal = ErrorKeys::kUserNameExists;
    else if (refusal.empty() && LumAdmin::doesUserExist(name))
        refusal = ErrorKeys::kUserNameExists;
    if (!refusal.empty()) {
        tell(refusal, refusalValuesOf(refusal, name));
        return Focus::Name;
    }
    // Left without a value when the user is to choose the password, which createUser takes as
    // nothing to store.
    std::optional<std::string> password;
    if (mAdminCreatePassword) {
        if (mPassword1 != mPassword2) {
            tell(ErrorKeys::kPasswordsSame);
            return Focus::Unchanged;
        }
        if (!AdminUsers::isStorablePassword(mPassword1)) {
            tell(ErrorKeys::kPasswordNotAllowed);
            return Focus::Unchanged;
        }
        password = mPassword1;
    }
    const bool created = AdminUsers::createUser(name, password);
    password.reset();
    // Reloaded even after a failure, because the folder may have been made before storing the
    // password failed. The fields are emptied only on success, so a failed attempt keeps what was
    // typed.
    updateUserList();
    if (created)
        clearFields();
    return Focus::Name;
}

bool AddUserPresenter::ImportButton()
{
    if (!AdminUsers::roomForUsers(mEdition, static_cast<int>(m_pUserList.size()), 1)) {
        tell(ErrorKeys::kFiveUsersImport);
        return false;
    }
    return true;
}

void AddUserPresenter::DoneButton()
{
    clearFields();
}
