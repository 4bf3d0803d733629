#pragma once

#include <string>

/// Whether the data folder has its administrator, may make one now, or must not start: the
/// decisions that keep a missing or planted "Admin" from handing the administrator's rights to
/// whoever starts the program next.
///
/// The data folder remembers that it has held a user by a marker file beside "Users", made by
/// the account that owns the data folder when the administrator is made (and by the first
/// start of an older folder that has its administrator already). Only a folder without the
/// marker whose "Users" holds nobody has its first start still to come.
class AdministratorPresence final {
public:
    AdministratorPresence() = delete;

    static constexpr const char* kMarkerName = ".AdministratorMade";

    enum class Finding {
        Present, // "Users/Admin" is there and is the administrator's
        FirstStart, // nobody was ever here, and this account owns the data folder
        FirstStartByAnotherAccount, // nobody was ever here, but the data folder is another account's
        UsersFolderMissing, // "Users" has gone from a folder that has held users
        AdminFolderMissing, // "Users" is there without "Admin", which it has held or should hold
        AdminFolderNotTheAdministrators, // "Users/Admin" belongs to another account than the data folder
    };

    /// What the data folder holds now; reads only.
    static Finding examine();
    /// The entry a missing-folder finding names, relative to the data folder.
    static std::string missingEntry(Finding finding);

    static std::string markerPath();
    static bool markerExists();
    /// Writes the marker when this account owns the data folder and the marker is missing;
    /// true when it is there afterwards. Another account's start goes on without a word.
    static bool rememberAdministrator();

    /// True when "Users/Admin" stands there but belongs to another account than the data
    /// folder does (a link in its place included).
    static bool administratorFolderForeign();
    /// True when the running account owns the data folder.
    static bool runningAccountOwnsDataFolder();
};
