/*
 * Filters the folders under the users path by name and by the files they hold, and deletes user
 * folders from the same kind of list. Removal therefore reaches just the folders that pass the
 * name check.
 */
#include "core/users/UsersUtils.h"

#include "core/files/ObjUtils.h"
#include "core/lists/LumCat.h"
#include "core/users/LumAdmin.h"
#include "core/users/UserFolders.h"
#include "platform/files/FileSystem.h"

std::optional<LumStringList> UsersUtils::getUserListFromType(std::uint16_t kind, bool includeAdmin)
{
    // Nothing, rather than an empty list, lets removeAllUsersFromDisk tell a missing data folder
    // from having no users.
    if (!ObjUtils::hasExternalDir())
        return std::nullopt;

    LumStringList users;
    LumCat folders;
    folders.generateDirectoryList(ObjUtils::usersPath()); // an unreadable "Users" lists nobody
    for (int i = 0; i < folders.count(); ++i) {
        const std::string& name = folders.getStringAtIndex(i);
        if (!UserFolders::isValidUserName(name))
            continue;
        if (!includeAdmin && LumStringList::equalIgnoringCase(name, UserFolders::kAdminName))
            continue;
        // The listed name is already the stored one, so the path needs no lookup through
        // UserFolders::folderForUser.
        const std::string folder = ObjUtils::usersPath() + name + "/";
        bool keep = true;
        switch (kind) {
        case kUsersWithPassword:
            // Has to be read, not merely exist, unlike the files of the other kinds.
            keep = platform::fs::readFile(folder + UserFolders::kPasswordFile).has_value();
            break;
        case kLoggedOnUsers:
            keep = platform::fs::exists(folder + UserFolders::kLockFile);
            break;
        case kUsersWithScores:
            keep = platform::fs::exists(folder + UserFolders::kScoreFile);
            break;
        default:
            break;
        }
        if (keep)
            users.addString(name);
    }
    return users;
}

bool UsersUtils::removeAllUsersFromDisk()
{
    // The list is complete before the first deletion, so removing folders cannot disturb the walk.
    const auto users = getUserListFromType(kAllUsers, false);
    if (!users)
        return false;
    bool allRemoved = true;
    // removeTree stands left of && so that it runs for every user; the other way round, the first
    // failure would skip all later folders.
    for (const std::string& name : users->stringList())
        allRemoved = platform::fs::removeTree(ObjUtils::usersPath() + name) && allRemoved;
    return allRemoved;
}
