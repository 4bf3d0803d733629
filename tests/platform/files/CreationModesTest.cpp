#include "platform/files/CreationModes.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace modes = platform::fs::modes;
using modes::Privacy;

TEST(CreationModes, NothingNewIsWritableByOthers)
{
    for (mode_t mode : {modes::kNewFile, modes::kPrivateFile, modes::kOwnerWrittenFile, modes::kNewFolder,
             modes::kUsersFolder, modes::kAdminFolder})
        EXPECT_EQ(mode & S_IWOTH, 0u) << std::oct << mode;
    EXPECT_EQ(modes::newFileMode(Privacy::Shared), 0664u);
    EXPECT_EQ(modes::newFileMode(Privacy::Private), 0660u) << "a password is not readable by others";
    EXPECT_EQ(modes::newFileMode(Privacy::OwnerWritten), 0640u) << "the administrator's password: the group only reads";
    EXPECT_EQ(modes::kNewFolder, static_cast<mode_t>(S_ISGID | 0775)) << "folders hand their group on";
    EXPECT_EQ(modes::kUsersFolder, static_cast<mode_t>(S_ISVTX | S_ISGID | 0775));
    EXPECT_EQ(modes::kAdminFolder, static_cast<mode_t>(S_ISVTX | S_ISGID | 0775))
        << "nobody but the owner removes or renames the administrator's password file";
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
        {S_IFREG | 0660, Privacy::OwnerWritten, 0640}, // the administrator's old password file
        {S_IFREG | 0666, Privacy::OwnerWritten, 0640},
        {S_IFREG | 0640, Privacy::OwnerWritten, 0640},
        {S_IFREG | 0600, Privacy::OwnerWritten, 0600}, // never widened to the group
        {S_IFREG | 0620, Privacy::OwnerWritten, 0600},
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
    EXPECT_EQ(modes::withSticky(S_IFDIR | 02775), modes::kUsersFolder);
    EXPECT_EQ(modes::withSticky(S_IFDIR | 0700), static_cast<mode_t>(S_ISVTX | 0700)) << "never widened";
}
