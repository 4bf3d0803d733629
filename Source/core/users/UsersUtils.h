#pragma once

#include "core/lists/LumStringList.h"

#include <cstdint>
#include <optional>
#include <string>

/// Lists of the users by kind, removal of every user, and what the users' stores do with a
/// file they cannot read.
class UsersUtils final {
public:
    UsersUtils() = delete;

    enum ListKind : std::uint16_t {
        kAllUsers = 0,
        kUsersWithPassword = 1, // ".PSWD" can be read
        kLoggedOnUsers = 2,     // "LockFile" present
        kUsersWithScores = 3,   // "Testres3m.db" present
        // any other kind lists every user
    };

    /// The users of the kind, in the order of the "Users" folder listing (names ignoring case).
    /// Every case of "Admin" is left out unless includeAdmin is set. Folders whose names cannot
    /// be user names are never listed. Nothing when the data folder cannot be named.
    static std::optional<LumStringList> getUserListFromType(std::uint16_t kind, bool includeAdmin);

    /// Deletes the folder of every user except "Admin"; false when one could not be deleted.
    static bool removeAllUsersFromDisk();

    /// Moves a file that cannot be read aside, to its name with ".corrupt" added (".corrupt2"
    /// and on when that is taken), so that nothing written later replaces it. Answers the new
    /// name (without its folder), or empty when it could not be moved. Tells nobody.
    static std::string setAsideDamagedFile(const std::string& path);
};
