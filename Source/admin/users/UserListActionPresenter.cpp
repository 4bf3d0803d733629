/*
 * Keeps the list and selection of a dialog that acts on one user, with the purpose fixed at
 * construction deciding which users are listed, which question is asked and which file is deleted.
 * initialize fills the list, and ActionButton calls it again after each deletion.
 */
#include "admin/users/UserListActionPresenter.h"

#include "admin/users/AdminUsers.h"
#include "core/messages/DisplayKeys.h"
#include "core/messages/ErrorKeys.h"
#include "core/messages/LumAlert.h"
#include "core/users/LumAdmin.h"
#include "core/users/UsersUtils.h"
#include "platform/text/StringTables.h"

UserListActionPresenter::UserListActionPresenter(Purpose purpose)
    : mPurpose(purpose)
{
}

void UserListActionPresenter::initialize()
{
    m_pUserList = AdminUsers::listOfKind(
        mPurpose == Purpose::RemovePassword ? UsersUtils::kUsersWithPassword : UsersUtils::kLoggedOnUsers);
    // Runs after every action too, so the selection jumps back to the first user left.
    mUserRow = m_pUserList.empty() ? -1 : 0;
}

void UserListActionPresenter::selectUser(int row)
{
    mUserRow = row >= 0 && static_cast<std::size_t>(row) < m_pUserList.size() ? row : -1;
}

bool UserListActionPresenter::ActionButton()
{
    if (mUserRow < 0) {
        LumAlert::errorMessage(ErrorKeys::kUserNotSelectedErr, 0, 1);
        return false;
    }
    const std::string user = m_pUserList[static_cast<std::size_t>(mUserRow)];
    const char* questionKey
        = mPurpose == Purpose::RemovePassword ? DisplayKeys::kRemoveUserPassword : DisplayKeys::kLogoffUser;
    const std::string question
        = formatWithStrings(platform::StringTables::instance().text(DisplayKeys::kTable, questionKey), {user});
    // Only answer 1 deletes the file; otherwise the list and the selection stay as they are.
    if (LumAlert::question(question, 1) != 1)
        return false;
    if (mPurpose == Purpose::RemovePassword)
        LumAdmin::deletePasswordFile(user);
    else
        LumAdmin::deleteLockFile(user);
    initialize();
    return true;
}
