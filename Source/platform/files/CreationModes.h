#pragma once

#include <sys/types.h>

// The permission bits of what the program makes in the data folder, decided by the folder it
// is made in. One data folder may serve a group of accounts (a lab), where the administrator's
// account owns everything but the user folders: a folder closed to its group (the data folder,
// the content folders, the bundle) keeps what is made in it its owner's to change; a folder
// open to its group (inside a user's folder) shares what is made in it with the group; a user
// folder, made in the sticky folder of user folders, is closed to others. Folders pass their
// group on to everything made inside them. Where the folder carries an access control list, its
// group bits are the list's mask: they stay open there so that the accounts the list names keep
// the access it gives them. The umask is not applied: a lab member's umask of 022 must not shut
// the named accounts out.
namespace platform::fs::modes {

/// rw-rw-r--: a new file in a folder its group may change.
inline constexpr mode_t kSharedFile = 0664;
/// rw-r--r--: a new file in a folder only its owner may change.
inline constexpr mode_t kOwnFile = 0644;
/// rw-rw----: a new file that holds a secret (the password files).
inline constexpr mode_t kPrivateFile = 0660;
/// rw-------: a new secret that nobody but its owner reads or changes (the administrator's
/// password: a learner who could read its hash could attack it at leisure, one who could
/// rewrite it could log on as the administrator).
inline constexpr mode_t kOwnerWrittenFile = 0600;
/// rwxrwsr-x: a new folder in a folder its group may change; the set-group-ID bit hands the
/// folder's group on.
inline constexpr mode_t kSharedFolder = 02775;
/// rwxr-sr-x: a new folder in a folder only its owner may change.
inline constexpr mode_t kOwnFolder = 02755;
/// rwxrws---: a user's folder, made in the sticky folder of user folders: nobody outside the
/// folder's owner, its group and the accounts its access list names enters it.
inline constexpr mode_t kUserFolder = 02770;

/// Whether a new file holds a secret, and whether the group may change it.
enum class Privacy { Shared, Private, OwnerWritten };

/// The bits of a new file of that kind in a folder whose own bits are `folder`.
mode_t newFileMode(mode_t folder, Privacy privacy);

/// The bits of a new folder in a folder whose own bits are `folder`; a sticky one lets an
/// account remove or rename only what it owns inside it (the folder's owner may still remove
/// anything): the folder of user folders, and the administrator's user folder, so that no
/// learner removes or renames the administrator's password file.
mode_t newFolderMode(mode_t folder, bool sticky);

/// The bits a rewritten file keeps: its own, never widened; a secret loses whatever it
/// granted beyond owner and group, and one only its owner may read and change loses the
/// group's access too.
mode_t rewrittenMode(mode_t existing, Privacy privacy);

/// The bits a copy takes from its source: the source's, less write access for others and
/// the set-user-ID bit, which a copy must never carry.
mode_t copiedMode(mode_t source);

/// The bits that make an existing folder the folder of user folders: its own plus the
/// sticky bit.
mode_t withSticky(mode_t existing);

} // namespace platform::fs::modes
