#pragma once

#include "platform/files/CreationModes.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Raw file-system calls live here and nowhere else. Paths are UTF-8 (or raw bytes) as the
// host takes them; nothing is ever handed to a shell.
namespace platform::fs {

struct Entry {
    std::string name;
    bool isDirectory = false;
};

/// True when the path leads to something; a symbolic link counts by what it points at.
/// The path without the separators it ends in (but "/" stays "/").
std::string stripTrailingSlashes(const std::string& path);
bool exists(const std::string& path);
/// True when anything at all stands at the path itself: a dangling symbolic link counts.
bool existsNoFollow(const std::string& path);
/// True when the host refuses the path itself as too long: one of its names, or the whole.
bool nameTooLong(const std::string& path);
bool isDirectory(const std::string& path);
bool isRegularFile(const std::string& path);
/// True when the path itself is a symbolic link (whatever it points at, if anything).
bool isSymbolicLink(const std::string& path);
/// True when the path itself is a folder, not a link to one.
bool isRealDirectory(const std::string& path);

/// Creates an empty file with the bits its folder gives (modes::newFileMode: 0664 in a folder
/// its group may change, else 0644; the umask ignored).
/// kNoErr, kDupFNErr when it exists, kParentNotFoundErr when the parent folder is missing
/// or the name is empty, else another FileError.
std::int32_t createFile(const std::string& path);

/// Creates a folder with the bits its parent gives (modes::newFolderMode: 02775, 02755, or
/// 02770 in the sticky folder of user folders; the umask ignored); codes as createFile.
std::int32_t createFolder(const std::string& path);

/// Creates the folder of user folders: as createFolder, with the sticky bit as well.
std::int32_t createUsersFolder(const std::string& path);

/// Creates a folder in which an account may remove or rename only what it owns: as
/// createFolder, with the sticky bit; the administrator's user folder is one (03770).
std::int32_t createStickyFolder(const std::string& path);

/// Gives an existing folder (not a link to one) the sticky bit, keeping its other bits;
/// true when it has the bit afterwards.
bool addStickyBit(const std::string& folder);

/// Takes from an existing file (not a link) the bits a rewrite of that privacy would take
/// (see modes::rewrittenMode), never adding any; true when it has no more afterwards.
bool narrowFileMode(const std::string& path, modes::Privacy privacy);

/// Creates the folder and any missing parents, each as createFolder makes it; true when it
/// exists afterwards.
bool createFolders(const std::string& path);

/// Entries of one folder level, "." and ".." left out, in the host's order.
/// Nothing when the folder cannot be read.
std::optional<std::vector<Entry>> list(const std::string& folder);

/// Removes a file (or an empty folder). A missing path is not an error.
bool removeFile(const std::string& path);
/// Removes a folder with everything inside it, without following symbolic links.
/// A missing path is not an error.
bool removeTree(const std::string& path);

/// Reserves room for at least `bytes` in data (std::bad_alloc when there is none), in huge
/// pages where the kernel offers them: tens of megabytes of fresh memory filled 4 KB at a time
/// cost more in page faults than the copy of the bytes themselves.
void reserveForFileBytes(std::string& data, std::size_t bytes);

/// Reads a whole file. Nothing when it cannot be opened or read in full, when it is not a
/// regular file (a named pipe is never waited on) or when its bytes do not fit in memory.
std::optional<std::string> readFile(const std::string& path);

/// What reading one of the program's own stored files found.
enum class ReadStatus {
    Read, // bytes holds the whole file
    Missing, // nothing at the path
    NotRegular, // a link, folder, named pipe, socket or device stands there
    TooLarge, // larger than the store's limit: not read at all
    Unreadable, // there, but it could not be opened or read in full
};
struct StoredBytes {
    ReadStatus status = ReadStatus::Missing;
    std::string bytes;
};

/// Reads a stored file (settings, records, passwords) as its store expects it: never
/// through a symbolic link, never blocking on a named pipe, and never more than maxBytes.
StoredBytes readStoredFile(const std::string& path, std::uint64_t maxBytes);

/// Writes the bytes to a temporary file in the same folder (a TemporaryFile, locked against
/// the clean-up of other running copies) and renames it over the path,
/// so a crash never leaves half a file, then syncs the folder so that the new name survives
/// a power loss. New files get the bits their folder gives (see createFile), 0660 when
/// private, 0600 when only their owner may read and change them; an existing file keeps its
/// bits, except that a secret loses any access beyond the ones above. A symbolic link at the
/// path is replaced by the file; whatever it pointed at is left alone.
std::int32_t writeFileAtomically(
    const std::string& path, std::string_view bytes, modes::Privacy privacy = modes::Privacy::Shared);

/// A fresh temporary name for a file or folder of this name: "." + name + "." + 16 random
/// hexadecimal digits + ".tmp" (see TemporaryFile and TemporaryFolder).
std::string temporaryName(const std::string& name);
/// True for the names writeFileAtomically gives its temporary files.
bool isTemporaryFileName(const std::string& name);
/// Removes the temporary files a save interrupted by a crash left in the folder (regular
/// files with the names above, nothing else, and none that a running save still holds: see
/// TemporaryFile::removeIfAbandoned); answers how many were removed.
int removeStaleTemporaryFiles(const std::string& folder);

/// True for the names TemporaryFolder gives its folders with this stem.
bool isTemporaryFolderName(const std::string& name, const std::string& stem);
/// Removes the temporary folders of this stem (real folders with the names above, with all
/// they hold; never a link, never another name, never one its maker still holds: see
/// TemporaryFolder::removeIfAbandoned) that a crash left in the folder; answers how many
/// were removed.
int removeStaleTemporaryFolders(const std::string& folder, const std::string& stem);

/// Syncs a folder so that a rename inside it is on the disk.
void syncFolder(const std::string& folder);

/// True when the path is a regular file (not a link) holding exactly these bytes.
bool holdsBytes(const std::string& path, std::string_view bytes);

enum class Exchange {
    Swapped, // each path now holds what the other held
    Unsupported, // the volume cannot swap in one step; nothing changed
    Failed, // nothing changed
};
/// Swaps what stands at two existing paths of one volume in one step, so that a crash
/// leaves either the old or the new state and never neither.
Exchange exchange(const std::string& a, const std::string& b);

/// Replaces the data of an existing file in place (the file keeps its identity); never
/// through a symbolic link.
std::int32_t overwriteFile(const std::string& path, std::string_view bytes);

/// Copies the data of one file over another existing or new file (a new one gets the bits
/// createFile would give it); a symbolic link at the destination is refused, never written
/// through.
std::int32_t copyFileData(const std::string& from, const std::string& to);

/// Copies permission bits (never write access for others, never set-user-ID) and access and
/// modification times; a symbolic link at the destination is left as it is.
bool copyAttributes(const std::string& from, const std::string& to);

std::int32_t rename(const std::string& from, const std::string& to);

/// The canonical absolute form: symbolic links and ".." resolved. A path whose last
/// components do not exist yet is resolved as far as it exists and the rest appended.
std::optional<std::string> canonical(const std::string& path);

/// Size in bytes; nothing when the file cannot be examined.
std::optional<std::uint64_t> fileSize(const std::string& path);

/// Parent folder of a path ("a/b/c" gives "a/b"; a trailing "/" is ignored).
std::string parentPath(const std::string& path);
/// Last component of a path ("a/b/c" gives "c").
std::string lastComponent(const std::string& path);

} // namespace platform::fs
