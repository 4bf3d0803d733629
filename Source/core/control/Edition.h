#pragma once

/// The rules that depend on the edition, as named questions about an edition number (1 to 4),
/// so that every edition's rule can be tried in one build. The build's own edition is
/// LumVersion::lumVersion().
class Edition final {
public:
    Edition() = delete;

    /// Edition 1: no logon; the one user "LumUser" counts as administrator.
    static constexpr bool isSingleUser(int edition) { return edition == 1; }
    /// True when the logon dialog runs at start-up.
    static constexpr bool hasLogon(int edition) { return !isSingleUser(edition); }
    /// True when the number of users besides the administrator is limited.
    static constexpr bool limitsUsers(int edition) { return edition == 2; }
    /// The most users besides the administrator where limitsUsers holds (so six folders in
    /// "Users" with the administrator's).
    static constexpr int kUserLimit = 5;
    /// True when a new user may still be added beside the given number of existing users
    /// (the administrator not counted).
    static constexpr bool mayAddUser(int edition, int existingUsers)
    {
        return !limitsUsers(edition) || existingUsers < kUserLimit;
    }
    /// True when the administrator may import a list of users from a file.
    static constexpr bool importsUserLists(int edition) { return edition == 4; }
    /// The built-in test sets unpacked at the first start: only the first in edition 1.
    static constexpr int builtInTestSets(int edition) { return isSingleUser(edition) ? 1 : 6; }
    /// True when the Admin tab lists every administrator task (editions 2 to 4); any other
    /// edition number gets the single-user list.
    static constexpr bool hasFullAdminTaskList(int edition) { return edition >= 2 && edition <= 4; }
};
