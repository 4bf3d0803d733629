#pragma once

#include <cstddef>
#include <string>

/// Buffer size of a path handed between parts of the program: 1023 bytes and a terminator.
inline constexpr std::size_t kPathBufferSize = 1024;

/// The folders of the installed program: the data folder (the folder that holds the
/// application bundle) with its "Users" and set folders, and the bundle's resource and
/// shared-support folders. Host paths are UTF-8 and end in "/".
class DataFolder final {
public:
    DataFolder() = delete;

    static std::string externalPath();
    static std::string internalPath(); // bundle + "/Contents/Resources/"
    static std::string sharedSupport(); // bundle + "/Contents/SharedSupport/"
    static std::string usersPath(); // data folder + "Users/"

    /// True when the data folder's path can be handed on as a Mac Roman path of at most 1022
    /// bytes (so that a trailing name still fits the 1023 bytes of a path).
    static bool hasExternalDir();
    /// True when the resource folder's path can be handed on as a Mac Roman path.
    static bool hasInternalDir();
    /// Fills a kPathBufferSize buffer with the Mac Roman form of the path; false (and an
    /// empty buffer) when it has no such form or does not fit.
    static bool fillPathBuffer(char* buffer, const std::string& utf8Path);

    /// True when the path, its links followed, ends up outside the data folder (a planted link
    /// to a folder elsewhere); a path that cannot be resolved counts as outside.
    static bool leadsOutside(const std::string& path);

    /// True when the path is a symbolic link that leads out of the data folder: what a local
    /// account may plant in the shared folder to have the program work on its files.
    static bool plantedOutside(const std::string& path);

    /// Data folder + "Users/" + name + "/" for a name that passes the user-name check;
    /// empty for any other name, and for a user folder that is a link leading out of the data
    /// folder (no file of such a "user" is ever read or written).
    static std::string userFolderPath(const std::string& userName);
    /// Data folder + folder + "/" + set name + "/" (or + suffix for a one-file set) for a name
    /// that passes the set-name check and is not a link leading out of the data folder; empty
    /// otherwise.
    static std::string setPath(const std::string& folder, const std::string& setName, const std::string& suffix = "/");
    /// The same inside a folder given by its whole path (ending in "/"), for stores that are
    /// handed their folder.
    static std::string setPathIn(const std::string& folderPath, const std::string& setName, const std::string& suffix);
};
