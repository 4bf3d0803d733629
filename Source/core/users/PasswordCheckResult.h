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
};
