// Whether a start has its administrator, may make it, or must stop: on real folders, with the
// owners changed for real (as root) where another account's folder is the point.
#include "core/users/AdministratorPresence.h"

#include "core/UsersTestFixture.h"
#include "platform/files/FileSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using Finding = AdministratorPresence::Finding;

// An account id that is not the test's own (Debian's "nobody").
constexpr uid_t kOtherAccount = 65534;

// Adds to the shared users fixture what these tests need to put the data folder into a given
// state: its bare path, a marker file and a check for root. The running account makes the folders,
// so it owns them until a test gives one away with chown.
class AdministratorPresenceTest : public lumtest::UsersTest {
protected:
    std::string dataFolder() const
    {
        // File names are appended straight to this path elsewhere, so it ends in a separator;
        // dropping that last character names the folder itself.
        std::string path = mData.dataFolder();
        path.pop_back();
        return path;
    }
    // An ASSERT in a void helper leaves only the helper, so a caller that must stop as well wraps
    // the call in ASSERT_NO_FATAL_FAILURE.
    void mark() const { ASSERT_EQ(platform::fs::writeFileAtomically(AdministratorPresence::markerPath(), "x"), 0); }
    static bool asRoot() { return ::geteuid() == 0; }
};

} // namespace

TEST_F(AdministratorPresenceTest, EachStateOfTheDataFolderGivesItsFinding)
{
    struct Case {
        const char* what;
        bool marker;
        bool users; // "Users" is there
        std::vector<const char*> folders; // inside "Users"
        Finding expected;
        // Last and defaulted, so that only the rows with a stray file need to name it.
        bool strayFile = false; // a file in "Users" beside the folders
    };
    // The marker decides between rows with the same folders: an empty "Users" is FirstStart
    // without it and AdminFolderMissing with it. A learner's folder rules out a first start even
    // without a marker, while a file or an impossible user name does not.
    const Case cases[] = {
        {"a fresh folder", false, false, {}, Finding::FirstStart},
        {"an empty Users", false, true, {}, Finding::FirstStart},
        {"the administrator", false, true, {"Admin"}, Finding::Present},
        {"the administrator, marked", true, true, {"Admin", "Ada"}, Finding::Present},
        {"Users renamed away", true, false, {}, Finding::UsersFolderMissing},
        {"Admin removed", true, true, {}, Finding::AdminFolderMissing},
        {"Admin removed, learners left", true, true, {"Ada"}, Finding::AdminFolderMissing},
        {"an older folder without Admin", false, true, {"Ada"}, Finding::AdminFolderMissing},
        {"only a file in Users, no user", false, true, {}, Finding::FirstStart, true},
        {"a folder that cannot be a user's", false, true, {"back\\slash"}, Finding::FirstStart},
        {"the administrator beside a file", false, true, {"Admin", "Zoë"}, Finding::Present, true},
    };
    for (const Case& c : cases) {
        // The rows share one data folder, so "Users" and the marker of the row before must go
        // first; a marker left over would turn a FirstStart row into a missing-folder finding.
        platform::fs::removeTree(usersDir());
        platform::fs::removeFile(AdministratorPresence::markerPath());
        if (c.users) {
            ASSERT_TRUE(platform::fs::createFolders(usersDir()));
        }
        for (const char* folder : c.folders)
            makeUser(folder);
        if (c.strayFile)
            mData.root().write("Lumivarro/Users/notes.txt", "");
        if (c.marker) {
            ASSERT_NO_FATAL_FAILURE(mark());
        }
        EXPECT_EQ(AdministratorPresence::examine(), c.expected) << c.what;
        // In the first row "Users" is absent before the call and must still be absent after it.
        EXPECT_EQ(platform::fs::isDirectory(usersDir()), c.users) << c.what << ": examining makes nothing";
    }
    EXPECT_EQ(AdministratorPresence::missingEntry(Finding::UsersFolderMissing), "Users");
    EXPECT_EQ(AdministratorPresence::missingEntry(Finding::AdminFolderMissing), "Users/Admin");
}

TEST_F(AdministratorPresenceTest, AnAdminFolderOfAnotherAccountIsNotTheAdministrators)
{
    if (!asRoot())
        GTEST_SKIP() << "giving a folder to another account needs root";
    makeUser("Admin");
    // A group of -1 leaves the group as it is, so only the owner changes.
    ASSERT_EQ(::chown((usersDir() + "Admin").c_str(), kOtherAccount, static_cast<gid_t>(-1)), 0);
    EXPECT_TRUE(AdministratorPresence::administratorFolderForeign());
    EXPECT_EQ(AdministratorPresence::examine(), Finding::AdminFolderNotTheAdministrators);

    // Given back to the data folder's owner, it is the administrator's again.
    ASSERT_EQ(::chown((usersDir() + "Admin").c_str(), ::geteuid(), static_cast<gid_t>(-1)), 0);
    EXPECT_EQ(AdministratorPresence::examine(), Finding::Present);
}

TEST_F(AdministratorPresenceTest, ALinkInPlaceOfAdminIsNotTheAdministrators)
{
    makeUser("Elsewhere");
    // The link leads to a folder the running account made itself, so ownership of the target is
    // not enough to pass; no root is needed here.
    ASSERT_EQ(::symlink((usersDir() + "Elsewhere").c_str(), (usersDir() + "Admin").c_str()), 0);
    EXPECT_EQ(AdministratorPresence::examine(), Finding::AdminFolderNotTheAdministrators);
}

TEST_F(AdministratorPresenceTest, OnlyTheDataFoldersOwnerHasTheFirstStartOrWritesTheMarker)
{
    if (!asRoot())
        GTEST_SKIP() << "giving the data folder to another account needs root";
    ASSERT_EQ(::chown(dataFolder().c_str(), kOtherAccount, static_cast<gid_t>(-1)), 0);
    EXPECT_FALSE(AdministratorPresence::runningAccountOwnsDataFolder());
    EXPECT_EQ(AdministratorPresence::examine(), Finding::FirstStartByAnotherAccount);
    // Root could write into this folder regardless of its owner, so the refusal rests on the
    // ownership comparison and not on a failed write.
    EXPECT_FALSE(AdministratorPresence::rememberAdministrator());
    EXPECT_FALSE(AdministratorPresence::markerExists());

    ASSERT_EQ(::chown(dataFolder().c_str(), ::geteuid(), static_cast<gid_t>(-1)), 0);
    EXPECT_EQ(AdministratorPresence::examine(), Finding::FirstStart);
    EXPECT_TRUE(AdministratorPresence::rememberAdministrator());
    EXPECT_TRUE(AdministratorPresence::markerExists());
    // The folders are as they were for FirstStart two steps earlier; the marker alone changes the
    // finding. It is AdminFolderMissing, not UsersFolderMissing, because an empty "Users" is
    // there.
    EXPECT_EQ(AdministratorPresence::examine(), Finding::AdminFolderMissing) << "never a first start again";
}
