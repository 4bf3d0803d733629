/*
 * Applies the choices of the removal dialog to a snapshot of the users and classes taken by
 * initialize, which has to run first. The button handler checks that there is something to remove,
 * warns about users who are logged on, asks the question for the chosen kind of removal and only
 * then deletes through the class object. Afterwards the users are read again, so the rows always
 * refer to the current list. A row of -1 stands for no selection.
 */
#include "admin/users/RemoveUserPresenter.h"

#include "admin/users/AdminUsers.h"
#include "core/lists/LumStringList.h"
#include "core/messages/DisplayKeys.h"
#include "core/messages/ErrorKeys.h"
#include "core/messages/LumAlert.h"
#include "core/users/Classes.h"
#include "core/users/LumAdmin.h"
#include "core/users/UsersUtils.h"
#include "platform/text/StringTables.h"

namespace {

// A row outside the table becomes -1: with 3 rows, 2 stays 2, while 3 and -1 both give -1.
int rowWithin(int row, std::size_t count)
{
    return row >= 0 && static_cast<std::size_t>(row) < count ? row : -1;
}

int firstRowOf(std::size_t count)
{
    return count > 0 ? 0 : -1;
}

std::string displayText(const char* key)
{
    return platform::StringTables::instance().text(DisplayKeys::kTable, key);
}

// Removing users cannot be undone: Return answers No.
bool askToRemove(const std::string& text)
{
    // Only answer 1 goes ahead; any other result counts as a refusal.
    return LumAlert::question(text, 1, 2) == 1;
}

} // namespace

RemoveUserPresenter::RemoveUserPresenter() = default;
RemoveUserPresenter::~RemoveUserPresenter() = default;

void RemoveUserPresenter::initialize()
{
    mRemoveType = RemoveType::SelectedUser;
    reloadUsers();
    m_pClassesList = std::make_unique<Classes>();
    mClassRow = firstRowOf(static_cast<std::size_t>(m_pClassesList->count()));
}

void RemoveUserPresenter::reloadUsers()
{
    m_pUserList = AdminUsers::listOfKind(UsersUtils::kAllUsers);
    mUserRow = firstRowOf(m_pUserList.size());
}

std::vector<std::string> RemoveUserPresenter::classNames() const
{
    std::vector<std::string> names;
    if (m_pClassesList)
        for (int i = 0; i < m_pClassesList->count(); ++i)
            names.push_back(m_pClassesList->getClassNameAtIndex(i));
    return names;
}

void RemoveUserPresenter::selectUser(int row)
{
    mUserRow = rowWithin(row, m_pUserList.size());
}

// Before initialize there are no class names, so whatever row is passed ends as -1.
void RemoveUserPresenter::selectClass(int row)
{
    mClassRow = rowWithin(row, classNames().size());
}

bool RemoveUserPresenter::confirmLoggedOn(const std::vector<std::string>& users)
{
    std::vector<std::string> loggedOn;
    // The administrator is left out of the warning whatever the case of the name, even when a lock
    // file exists for it.
    for (const std::string& user : users)
        if (!LumStringList::equalIgnoringCase(user, LumAdmin::kAdminName) && LumAdmin::isLockedUser(user))
            loggedOn.push_back(user);
    if (loggedOn.empty())
        return true;
    std::string text;
    if (loggedOn.size() == 1) {
        text = formatWithStrings(displayText(DisplayKeys::kRemoveLoggedOnUser), {loggedOn.front()});
    } else {
        std::string names;
        // The separator is empty only before the first name, so three users read "a, b, c".
        for (const std::string& user : loggedOn)
            names += (names.empty() ? "" : ", ") + user;
        text = formatWithStrings(displayText(DisplayKeys::kRemoveLoggedOnUsers), {names});
    }
    return askToRemove(text);
}

// Before initialize both rows are -1 and the user list is empty, so each case returns before it
// reaches the null class pointer.
bool RemoveUserPresenter::PerformRemoveButton()
{
    switch (mRemoveType) {
    case RemoveType::SelectedUser: {
        if (mUserRow < 0) {
            LumAlert::errorMessage(ErrorKeys::kNoUsersToRemoveErr, 0, 1);
            return false;
        }
        const std::string user = m_pUserList[static_cast<std::size_t>(mUserRow)];
        // A No to the logged-on warning ends here, and the second question is not asked.
        if (!confirmLoggedOn({user}) || !askToRemove(formatWithStrings(displayText(DisplayKeys::kRemoveUser), {user})))
            return false;
        m_pClassesList->removeUserFromDisk(user);
        break;
    }
    case RemoveType::UsersOfClass: {
        if (mClassRow < 0) {
            LumAlert::errorMessage(ErrorKeys::kNoClassesErr, 0, 1);
            return false;
        }
        const std::string className = m_pClassesList->getClassNameAtIndex(mClassRow);
        std::vector<std::string> members;
        for (int i = 0; i < m_pClassesList->userCountAtClassIndex(mClassRow); ++i)
            members.push_back(m_pClassesList->getUserAtIndex(i, mClassRow));
        // The members serve the warning only; the removal itself goes by the class name.
        if (!confirmLoggedOn(members)
            || !askToRemove(formatWithStrings(displayText(DisplayKeys::kRemoveUsersInClass), {className})))
            return false;
        m_pClassesList->removeUsersInClassFromDisk(className);
        break;
    }
    case RemoveType::AllUsers:
        if (m_pUserList.empty()) {
            LumAlert::errorMessage(ErrorKeys::kNoUsersToRemoveErr, 0, 1);
            return false;
        }
        if (!confirmLoggedOn(m_pUserList) || !askToRemove(displayText(DisplayKeys::kRemoveAllUsers)))
            return false;
        m_pClassesList->removeAllUsersFromDisk();
        break;
    }
    // The user row goes back to 0, or -1 when nobody is left, while the class row stays where it
    // was.
    m_pClassesList->updateClasses();
    reloadUsers();
    return true;
}
