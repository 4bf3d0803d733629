#pragma once

/// What checking a typed password against a user's ".PSWD" found.
enum class PasswordCheckResult {
    Correct,
    Wrong,
    /// The file is there but cannot be checked: empty, cut short, garbage, a hash whose
    /// limits we refuse to run, too large, or not a regular file. The user has a password;
    /// only the administrator can replace it.
    Damaged,
    /// Nothing stands at the file's place: the user has not chosen a password yet.
    NoPasswordFile,
    /// The administrator's file is missing from a folder with the administrator's other
    /// files: the password was taken away and must be restored from a backup.
    Lost,
};
