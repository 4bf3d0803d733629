/*
 * Works out from the disk alone whether the data folder is new, in order, or has lost its
 * administrator. Nothing is kept in memory, so each call sees the folder as it stands at that
 * moment. examine weighs the administrator's folder, the marker and the other users in turn, and
 * rememberAdministrator writes the marker that a later examine relies on.
 */
#include "core/users/AdministratorPresence.h"

#include "core/files/ObjUtils.h"
#include "core/users/UserFolders.h"
#include "core/users/UsersUtils.h"
#include "platform/files/AccountAccess.h"
#include "platform/files/FileSystem.h"

namespace {

// Meant for people: markerExists asks only whether the file is there, not what it holds.
constexpr const char* kMarkerText
    = "This folder has had its administrator. Keep this file: without it, a missing \"Users\" or "
      "\"Users/Admin\" would look like a folder that was never used.\n";

std::string administratorFolder()
{
    // The stored folder of any case of the name, as the users model resolves it.
    return UserFolders::folderForUser(UserFolders::kAdminName);
}

} // namespace

std::string AdministratorPresence::markerPath()
{
    return ObjUtils::externalPath() + kMarkerName;
}

bool AdministratorPresence::markerExists()
{
    return platform::fs::existsNoFollow(markerPath());
}

bool AdministratorPresence::runningAccountOwnsDataFolder()
{
    const auto owner = platform::fs::ownerOf(ObjUtils::externalPath());
    // An owner that cannot be found out counts as another account.
    return owner && *owner == platform::fs::runningAccount();
}

bool AdministratorPresence::administratorFolderForeign()
{
    const std::string folder = administratorFolder();
    if (folder.empty() || !platform::fs::existsNoFollow(folder))
        return false;
    const auto folderOwner = platform::fs::ownerOf(folder);
    const auto dataOwner = platform::fs::ownerOf(ObjUtils::externalPath());
    // Doubt counts against the folder: an unknown owner on either side makes it foreign, and so
    // does anything but a real directory, even with the right owner.
    return !folderOwner || !dataOwner || *folderOwner != *dataOwner || !platform::fs::isRealDirectory(folder);
}

AdministratorPresence::Finding AdministratorPresence::examine()
{
    const bool usersThere = platform::fs::isDirectory(ObjUtils::usersPath());
    // Comes before the Present test, which a foreign folder could pass too.
    if (usersThere && administratorFolderForeign())
        return Finding::AdminFolderNotTheAdministrators;
    const std::string admin = administratorFolder();
    if (usersThere && !admin.empty() && platform::fs::isDirectory(admin))
        return Finding::Present;
    const bool marked = markerExists();
    if (marked && !usersThere)
        return Finding::UsersFolderMissing;
    // Without a marker, other users are the evidence: "Users" holding only "Ann" gives
    // AdminFolderMissing, while an empty one goes on to the first-start findings.
    const auto others = usersThere ? UsersUtils::getUserListFromType(UsersUtils::kAllUsers, false) : std::nullopt;
    if (marked || (others && others->count() > 0))
        return Finding::AdminFolderMissing;
    return runningAccountOwnsDataFolder() ? Finding::FirstStart : Finding::FirstStartByAnotherAccount;
}

std::string AdministratorPresence::missingEntry(Finding finding)
{
    switch (finding) {
    case Finding::UsersFolderMissing:
        return "Users";
    case Finding::AdminFolderMissing:
        return std::string("Users/") + UserFolders::kAdminName;
    default:
        return {};
    }
}

bool AdministratorPresence::rememberAdministrator()
{
    // Tested before ownership, so another account also gets true once the marker exists.
    if (markerExists())
        return true;
    if (!runningAccountOwnsDataFolder())
        return false;
    return platform::fs::writeFileAtomically(markerPath(), kMarkerText) == 0;
}
