#pragma once

#include <sys/types.h>

// The permission bits of what the program makes in the data folder. One data folder may serve
// a group of accounts (a lab): folders are shared with the folder's group and pass that group
// on to everything made inside them, files can be changed by the group, and nothing can be
// changed by anyone outside it. Where the data folder belongs to one account and its own
// group, the same bits leave everything to that account. The umask is not applied: a lab
// member's umask of 022 must not shut the rest of the group out.
namespace platform::fs::modes {

/// rw-rw-r--: a new file.
inline constexpr mode_t kNewFile = 0664;
/// rw-rw----: a new file that holds a secret (the password files).
inline constexpr mode_t kPrivateFile = 0660;
/// rw-r-----: a new secret that only its owner may change (the administrator's password:
/// a learner who could rewrite it could log on as the administrator).
inline constexpr mode_t kOwnerWrittenFile = 0640;
/// rwxrwsr-x: a new folder; the set-group-ID bit hands the folder's group on.
inline constexpr mode_t kNewFolder = 02775;
/// rwxrwsr-t: a folder in which an account may remove or rename only what it owns (the
/// folder's owner may still remove anything).
inline constexpr mode_t kStickyFolder = 03775;
/// The folder of user folders: sticky, so a learner cannot remove another's user folder.
inline constexpr mode_t kUsersFolder = kStickyFolder;
/// The administrator's user folder: sticky, so a learner cannot remove or rename the
/// administrator's password file to choose a new password.
inline constexpr mode_t kAdminFolder = kStickyFolder;

/// Whether a new file holds a secret, and whether the group may change it.
enum class Privacy { Shared, Private, OwnerWritten };

/// The bits of a new file of that kind.
mode_t newFileMode(Privacy privacy);

/// The bits a rewritten file keeps: its own, never widened; a secret loses whatever it
/// granted beyond owner and group, and one only its owner may change loses the group's
/// write access too.
mode_t rewrittenMode(mode_t existing, Privacy privacy);

/// The bits a copy takes from its source: the source's, less write access for others and
/// the set-user-ID bit, which a copy must never carry.
mode_t copiedMode(mode_t source);

/// The bits that make an existing folder the folder of user folders: its own plus the
/// sticky bit.
mode_t withSticky(mode_t existing);

} // namespace platform::fs::modes
