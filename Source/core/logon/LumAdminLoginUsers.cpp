/*
 * Answers the logon dialog's questions by passing them on to the users model, and keeps no state
 * of its own. Questions about names, passwords and locks go to static functions of LumAdmin, while
 * choosing the user and undoing a logon act on its shared instance. Administrator matters go to
 * AdministratorPresence.
 */
#include "core/logon/LumAdminLoginUsers.h"

#include "core/users/AdministratorPresence.h"
#include "core/users/LumAdmin.h"
#include "core/users/UsersUtils.h"
#include "platform/files/AccountAccess.h"

std::vector<std::string> LumAdminLoginUsers::allUsers() const
{
    std::vector<std::string> users;
    // A null list gives an empty vector, so the caller sees no users.
    if (auto list = UsersUtils::getUserListFromType(UsersUtils::kAllUsers, true))
        for (int i = 0; i < list->count(); ++i)
            users.push_back(list->getStringAtIndex(i));
    return users;
}

bool LumAdminLoginUsers::doesUserExist(const std::string& name) const
{
    return LumAdmin::doesUserExist(name);
}

bool LumAdminLoginUsers::hasPassword(const std::string& name) const
{
    // A lost password file still counts as a password, so losing it does not make the user look
    // like one without any.
    return LumAdmin::doesPasswordExistForUser(name) || LumAdmin::isPasswordFileLost(name);
}

PasswordCheckResult LumAdminLoginUsers::checkPassword(const std::string& typed, const std::string& name) const
{
    return LumAdmin::checkPasswordForUser(typed, name);
}

bool LumAdminLoginUsers::isLockedUser(const std::string& name) const
{
    return LumAdmin::isLockedUser(name);
}

void LumAdminLoginUsers::deleteLockFile(const std::string& name)
{
    LumAdmin::deleteLockFile(name);
}

bool LumAdminLoginUsers::setTheUser(const std::string& name)
{
    return LumAdmin::instance().setTheUser(name);
}

bool LumAdminLoginUsers::savePassword(const std::string& typed, const std::string& name)
{
    return LumAdmin::savePassword(typed, name);
}

void LumAdminLoginUsers::undoLogon()
{
    // Logs off while the current name is still set, and only then empties it.
    LumAdmin::instance().logoff();
    LumAdmin::instance().setCurrentUserName({});
}

bool LumAdminLoginUsers::belongsToAnotherAccount(const std::string& name) const
{
    const std::string folder = LumAdmin::folderForUser(name);
    // An empty path must stop here, because the join below would leave the bare password file
    // name.
    if (folder.empty() || !LumAdmin::doesUserExist(name))
        return false;
    // Only a refusal counts: a missing or damaged password file is the users model's to tell.
    using platform::fs::Reach;
    // The join adds no separator, so one of its two parts has to supply it.
    return platform::fs::readReach(folder) == Reach::Refused
        || platform::fs::readReach(folder + LumAdmin::kPasswordFile) == Reach::Refused;
}

bool LumAdminLoginUsers::administratorFolderForeign() const
{
    return AdministratorPresence::administratorFolderForeign();
}

void LumAdminLoginUsers::administratorMade()
{
    AdministratorPresence::rememberAdministrator();
}
