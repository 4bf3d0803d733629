/*
 * Computes permission bits from other permission bits without touching the disk; callers pass in
 * what stat reported and apply the result themselves.
 */
#include "platform/files/CreationModes.h"

#include <sys/stat.h>

namespace platform::fs::modes {

namespace {
constexpr mode_t kAllBits = 07777;
constexpr mode_t kOwnerAndGroup = 0770;
constexpr mode_t kOwnerOnly = 0700;

bool groupMayChange(mode_t folder)
{
    return (folder & S_IWGRP) != 0;
}
} // namespace

// Only Shared looks at the folder: 0775 gives 0664 and 0755 gives 0644.
mode_t newFileMode(mode_t folder, Privacy privacy)
{
    switch (privacy) {
    case Privacy::Shared:
        break;
    case Privacy::Private:
        return kPrivateFile;
    case Privacy::OwnerWritten:
        return kOwnerWrittenFile;
    }
    return groupMayChange(folder) ? kSharedFile : kOwnFile;
}

mode_t newFolderMode(mode_t folder, bool sticky)
{
    // Only user folders are made in a sticky folder: they keep everyone else out.
    mode_t mode = kOwnFolder;
    // This tests the parent, while `sticky` is about the new folder. A parent of 01775 gives
    // 02770, though its group may write too.
    if (folder & S_ISVTX)
        mode = kUserFolder;
    else if (groupMayChange(folder))
        mode = kSharedFolder;
    return sticky ? (mode | S_ISVTX) : mode;
}

mode_t rewrittenMode(mode_t existing, Privacy privacy)
{
    // Drops the file type bits that st_mode carries. From 0664, Private then leaves 0660 and
    // OwnerWritten 0600.
    const mode_t kept = existing & kAllBits;
    switch (privacy) {
    case Privacy::Shared:
        break;
    case Privacy::Private:
        return kept & kOwnerAndGroup;
    case Privacy::OwnerWritten:
        return kept & kOwnerOnly;
    }
    return kept;
}

mode_t copiedMode(mode_t source)
{
    return source & kAllBits & ~static_cast<mode_t>(S_IWOTH | S_ISUID);
}

mode_t withSticky(mode_t existing)
{
    return (existing & kAllBits) | S_ISVTX;
}

} // namespace platform::fs::modes
