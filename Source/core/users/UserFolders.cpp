/*
 * Resolves a typed user name against the folders on disk; folderForUser builds on storedUserName,
 * so a refused name comes through as an empty path.
 */
#include "core/users/UserFolders.h"

#include "core/files/ObjUtils.h"
#include "core/lists/LumStringList.h"
#include "platform/files/FileSystem.h"

std::string UserFolders::storedUserName(const std::string& name)
{
    if (!isValidUserName(name))
        return {};
    // Settled before the listing, so "ADMIN" gives "Admin" even when no such folder exists.
    if (LumStringList::equalIgnoringCase(name, kAdminName))
        return kAdminName;
    const auto entries = platform::fs::list(ObjUtils::usersPath());
    if (!entries)
        return name;
    // The first match ignoring case is only remembered, since an exact one may follow: with
    // folders "Bob" and "bob", typing "bob" must give "bob". It points into entries, which
    // outlives it.
    const std::string* sameButCase = nullptr;
    for (const auto& entry : *entries) {
        if (!entry.isDirectory)
            continue;
        if (entry.name == name)
            return name;
        if (!sameButCase && LumStringList::equalIgnoringCase(entry.name, name) && isValidUserName(entry.name))
            sameButCase = &entry.name;
    }
    return sameButCase ? *sameButCase : name;
}

std::string UserFolders::folderForUser(const std::string& name)
{
    const std::string stored = storedUserName(name);
    return stored.empty() ? std::string() : ObjUtils::userFolderPath(stored);
}
