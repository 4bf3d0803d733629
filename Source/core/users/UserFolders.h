#pragma once

#include "core/users/NameCheck.h"

#include <string>

/// Where a user's files are: the names of the files in a user's folder, the user-name check,
/// and the resolution of a typed name to the stored folder it stands for. Below every class
/// that works on users, so none of them needs another to find a folder.
class UserFolders final {
public:
    UserFolders() = delete;

    // Files of a user's folder.
    static constexpr const char* kPasswordFile = ".PSWD";
    static constexpr const char* kLockFile = "LockFile";
    static constexpr const char* kScoreFile = "Testres3m.db";
    static constexpr const char* kPrefsFile = "prefs";
    static constexpr const char* kAdminName = "Admin";

    /// True when the name may be used as a user name (the shared name check).
    static bool isValidUserName(const std::string& name) { return isValidPathName(name, kMaxUserNameBytes); }

    /// The stored name a typed name stands for: the name of the user folder that matches it
    /// exactly, else of one that matches ignoring case, else the name itself; "Admin" for
    /// every case of "Admin"; empty for a name that cannot be a user's.
    static std::string storedUserName(const std::string& name);
    /// The folder of the user the name stands for, ending in "/"; empty for a refused name.
    static std::string folderForUser(const std::string& name);
};
