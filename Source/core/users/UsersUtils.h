#pragma once

#include "core/lists/LumStringList.h"

#include <cstdint>
#include <optional>
#include <string>

/// Lists of the users by kind, and removal of every user.
class UsersUtils final {
public:
    UsersUtils() = delete;

    enum ListKind : std::uint16_t {
        kAllUsers = 0,
        kUsersWithPassword = 1, // ".PSWD" can be read
        kLoggedOnUsers = 2, // "LockFile" present
        kUsersWithScores = 3, // "Testres3m.db" present
        // any other kind lists every user
    };

    /// The users of the kind, in the order of the "Users" folder listing (names ignoring case).
    /// Every case of "Admin" is left out unless includeAdmin is set. Folders whose names cannot
    /// be user names are never listed. Nothing when the data folder cannot be named.
    static std::optional<LumStringList> getUserListFromType(std::uint16_t kind, bool includeAdmin);

    /// Deletes the folder of every user except "Admin"; false when one could not be deleted.
    static bool removeAllUsersFromDisk();
};
