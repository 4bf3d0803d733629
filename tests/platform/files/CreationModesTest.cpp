#include "platform/files/CreationModes.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace modes = platform::fs::modes;
using modes::Privacy;

TEST(CreationModes, NewFilesAndFoldersFollowTheirFolder)
{
    struct Case {
        const char* folderKind;
        mode_t folder;
        mode_t file;
        mode_t subfolder;
        mode_t stickySubfolder;
    };
    const Case cases[] = {
        // Only the owner changes what is made in a folder it alone may change.
        {"the data folder of a lab", S_IFDIR | 02755, 0644, 02755, 03755},
        {"a single account's home", S_IFDIR | 0755, 0644, 02755, 03755},
        {"a private folder", S_IFDIR | 0700, 0644, 02755, 03755},
        {"a folder others may write", S_IFDIR | 0757, 0644, 02755, 03755},
        // A user's folder, or a folder whose access list's mask lets the group write.
        {"a user folder", S_IFDIR | 02770, 0664, 02775, 03775},
        {"a group's folder", S_IFDIR | 02775, 0664, 02775, 03775},
        {"an older shared folder", S_IFDIR | 0775, 0664, 02775, 03775},
        // The folder of user folders: a user folder keeps everyone else out.
        {"a lab's Users", S_IFDIR | 03775, 0664, 02770, 03770},
        {"a single account's Users", S_IFDIR | 03755, 0644, 02770, 03770},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folderKind);
        EXPECT_EQ(modes::newFileMode(c.folder, Privacy::Shared), c.file);
        EXPECT_EQ(modes::newFolderMode(c.folder, false), c.subfolder);
        EXPECT_EQ(modes::newFolderMode(c.folder, true), c.stickySubfolder);
        // Secrets are the same wherever they are made.
        EXPECT_EQ(modes::newFileMode(c.folder, Privacy::Private), 0660u) << "a password: never readable by others";
        EXPECT_EQ(modes::newFileMode(c.folder, Privacy::OwnerWritten), 0600u)
            << "the administrator's password: nobody else reads its hash";
        for (mode_t made : {modes::newFileMode(c.folder, Privacy::Shared), modes::newFolderMode(c.folder, false),
                 modes::newFolderMode(c.folder, true)})
            EXPECT_EQ(made & S_IWOTH, 0u) << std::oct << made;
    }
}

TEST(CreationModes, RewrittenFilesKeepTheirBitsAndSecretsLoseOthersAccess)
{
    struct Case {
        mode_t existing;
        Privacy privacy;
        mode_t kept;
    };
    const Case cases[] = {
        {S_IFREG | 0640, Privacy::Shared, 0640}, // narrower than new files: stays narrow
        {S_IFREG | 0600, Privacy::Shared, 0600},
        {S_IFREG | 0666, Privacy::Shared, 0666}, // an old file is not changed behind its owner's back
        {S_IFREG | 0666, Privacy::Private, 0660}, // but an old password file is closed to others
        {S_IFREG | 0644, Privacy::Private, 0640},
        {S_IFREG | 0600, Privacy::Private, 0600}, // never widened to the group
        {S_IFREG | 0604, Privacy::Private, 0600},
        {S_IFREG | 0640, Privacy::OwnerWritten, 0600}, // the administrator's old password file
        {S_IFREG | 0660, Privacy::OwnerWritten, 0600}, // and an older one
        {S_IFREG | 0666, Privacy::OwnerWritten, 0600}, {S_IFREG | 0600, Privacy::OwnerWritten, 0600},
        {S_IFREG | 0400, Privacy::OwnerWritten, 0400}, // never widened
    };
    const char* const names[] = {" shared", " private", " owner-written"};
    for (const Case& c : cases)
        EXPECT_EQ(modes::rewrittenMode(c.existing, c.privacy), c.kept)
            << std::oct << c.existing << names[static_cast<int>(c.privacy)];
}

TEST(CreationModes, CopiesKeepTheSourceBitsButNeverOthersWriteOrSetUserId)
{
    struct Case {
        mode_t source;
        mode_t copied;
    };
    const Case cases[] = {
        {S_IFREG | 0604, 0604},
        {S_IFREG | 0640, 0640},
        {S_IFREG | 0666, 0664},
        {S_IFREG | 0777, 0775},
        {S_IFREG | S_ISUID | 0755, 0755},
        {S_IFDIR | 02775, 02775}, // a copied folder still hands its group on
        {S_IFDIR | 0777, 0775},
    };
    for (const Case& c : cases)
        EXPECT_EQ(modes::copiedMode(c.source), c.copied) << std::oct << c.source;
}

TEST(CreationModes, StickyBitIsAddedToWhatTheFolderHas)
{
    EXPECT_EQ(modes::withSticky(S_IFDIR | 0755), static_cast<mode_t>(S_ISVTX | 0755));
    EXPECT_EQ(modes::withSticky(S_IFDIR | 02775), static_cast<mode_t>(S_ISVTX | S_ISGID | 0775));
    EXPECT_EQ(modes::withSticky(S_IFDIR | 0700), static_cast<mode_t>(S_ISVTX | 0700)) << "never widened";
}
