#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

/// What the administrator's user dialogs share: the users they list, the names and passwords
/// a new user may have, the edition's limit on users, and the creation of a user.
class AdminUsers final {
public:
    AdminUsers() = delete;

    /// The users of a kind of UsersUtils (0 every user, 1 with a password, 2 logged on), by
    /// their folder names, the administrator left out. Empty without a data folder.
    static std::vector<std::string> listOfKind(std::uint16_t kind);

    /// True for the names the program keeps for itself, "Admin" and "LumUser", in any case.
    static bool isReservedName(const std::string& name);
    /// Why a name may not be given to a new user: the key of its message in the "Error"
    /// table, checked in this order: empty, a leading blank, a reserved name, a name that
    /// cannot be a user's folder name. Empty when the name may be used.
    static std::string nameRefusal(const std::string& name);
    /// True when a typed password can be kept and typed again at logon: at most 127 bytes of
    /// Mac Roman, and no control character.
    static bool isStorablePassword(const std::string& password);

    /// True when the edition has room for the new users beside the existing ones (the
    /// administrator not counted).
    static bool roomForUsers(int edition, int existingUsers, int newUsers);

    /// Creates the user's folder (nothing when it exists) and, when a password is given,
    /// stores it hashed. False, and the user told, when either failed.
    static bool createUser(const std::string& name, const std::optional<std::string>& password);
};
