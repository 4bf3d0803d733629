#pragma once

#include "core/users/PasswordCheckResult.h"

#include <string>
#include <vector>

/// What the logon dialog asks of the users model. The program answers from the "Users"
/// folder (LumAdminLoginUsers); tests answer from memory.
class LoginUsers {
public:
    virtual ~LoginUsers() = default;

    /// Every user, the administrator included, in the order the "Users" folder lists them.
    virtual std::vector<std::string> allUsers() const = 0;
    /// True when the user's folder exists (names compare ignoring case).
    virtual bool doesUserExist(const std::string& name) const = 0;
    /// True when the user has chosen a password (even an empty one), and also when the
    /// password file is damaged or the administrator's has been taken away: such a user may
    /// not choose a new one at logon.
    virtual bool hasPassword(const std::string& name) const = 0;
    /// Checks the typed password against the user's stored one.
    virtual PasswordCheckResult checkPassword(const std::string& typed, const std::string& name) const = 0;
    /// True while the user's lock file says the user is logged on.
    virtual bool isLockedUser(const std::string& name) const = 0;
    virtual void deleteLockFile(const std::string& name) = 0;
    /// Logs the user on, creating a new user's folder and the lock file; false when that failed.
    [[nodiscard]] virtual bool setTheUser(const std::string& name) = 0;
    /// Stores the typed password; false (the user has been told) when it could not be saved.
    [[nodiscard]] virtual bool savePassword(const std::string& typed, const std::string& name) = 0;
    /// Takes back a logon whose password could not be stored, so nobody is logged on.
    virtual void undoLogon() = 0;
    /// True when the user's folder is there but this account of the computer may not enter it
    /// or read its password file: the user is another account's, and logs on from there.
    virtual bool belongsToAnotherAccount(const std::string& name) const = 0;
    /// True when "Admin"'s folder belongs to another account of the computer than the data
    /// folder does: it is not the administrator's, whatever it holds.
    virtual bool administratorFolderForeign() const = 0;
    /// The first start has made the administrator: the data folder remembers it.
    virtual void administratorMade() = 0;
};
