/*
 * Lays out user folders in a temporary data folder and checks which users are listed or removed
 * and which permission bits are left behind. A user is a folder, and the files inside it decide
 * which kinds list that user, so the tests reach a state either by writing those files or by
 * calling `LumAdmin`. That class is one shared instance holding the current user, so the tests
 * that log on depend on the order of their calls.
 */
#include "core/users/UsersUtils.h"

#include "core/UsersTestFixture.h"
#include "core/users/LumAdmin.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>
#include <vector>

namespace {

class UsersUtilsTest : public lumtest::UsersTest {
protected:
    std::vector<std::string> listOf(std::uint16_t kind, bool includeAdmin)
    {
        const auto list = UsersUtils::getUserListFromType(kind, includeAdmin);
        return list ? list->stringList() : std::vector<std::string> {"<none>"};
    }
};

} // namespace

TEST_F(UsersUtilsTest, ListsTheUsersOfEachKind)
{
    // Admin: password, logged on. Ann: password. Bob: logged on, scores. Cy: nothing.
    for (const char* user : {"Admin", "Ann", "Bob", "Cy"})
        makeUser(user);
    mData.root().write("Lumivarro/Users/Admin/.PSWD", std::string(1, '\0'));
    mData.root().write("Lumivarro/Users/Ann/.PSWD", std::string(1, '\0'));
    mData.root().write("Lumivarro/Users/Admin/LockFile", "");
    mData.root().write("Lumivarro/Users/Bob/LockFile", "");
    mData.root().write("Lumivarro/Users/Bob/Testres3m.db", "");
    // Neither a file nor a folder whose name cannot be a user's is a user.
    mData.root().write("Lumivarro/Users/notes.txt", "");
    makeUser("back\\slash");
    makeUser(std::string(64, 'x'));

    using V = std::vector<std::string>;
    struct Case {
        std::uint16_t kind;
        V withoutAdmin;
        V withAdmin;
    };
    // Kinds are not bits to combine: Admin has both a password file and a lock file, yet kind 3
    // lists Bob alone, who has the scores file. Kinds 4 and 65535 give the same answer as kind 0.
    const Case cases[] = {
        {0, {"Ann", "Bob", "Cy"}, {"Admin", "Ann", "Bob", "Cy"}},
        {1, {"Ann"}, {"Admin", "Ann"}},
        {2, {"Bob"}, {"Admin", "Bob"}},
        {3, {"Bob"}, {"Bob"}},
        {4, {"Ann", "Bob", "Cy"}, {"Admin", "Ann", "Bob", "Cy"}},
        {65535, {"Ann", "Bob", "Cy"}, {"Admin", "Ann", "Bob", "Cy"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(listOf(c.kind, false), c.withoutAdmin) << "kind " << c.kind;
        EXPECT_EQ(listOf(c.kind, true), c.withAdmin) << "kind " << c.kind;
    }
}

TEST_F(UsersUtilsTest, LoggedOnUsersAreExactlyThoseHoldingALockFile)
{
    LumAdmin& admin = LumAdmin::instance();
    ASSERT_TRUE(admin.setTheUser("Admin"));
    ASSERT_TRUE(admin.setTheUser("Ann"));
    makeUser("Bob");
    // Logging Ann on has released Admin's lock, and Bob has a folder but no lock yet, so Ann alone
    // is left.
    EXPECT_EQ(listOf(2, true), std::vector<std::string> {"Ann"});
    ASSERT_TRUE(LumAdmin::setLockForUser("Bob")); // another copy of the program
    ASSERT_TRUE(LumAdmin::setLockForUser("Admin"));
    EXPECT_EQ(listOf(2, false), (std::vector<std::string> {"Ann", "Bob"}));
    EXPECT_EQ(listOf(2, true), (std::vector<std::string> {"Admin", "Ann", "Bob"}));
    // Logging off removes the current user's lock: Ann goes, while Bob's lock, set without logging
    // him on, stays.
    admin.logoff();
    EXPECT_EQ(listOf(2, false), std::vector<std::string> {"Bob"});
}

TEST_F(UsersUtilsTest, AdminInAnyCaseIsListedOnlyWhenAskedFor)
{
    makeUser("aDMIN");
    makeUser("Ann");
    for (std::uint16_t kind : {0, 1, 2, 3, 7})
        for (const auto& name : listOf(kind, false))
            EXPECT_FALSE(LumStringList::equalIgnoringCase(name, "Admin")) << "kind " << kind;
    // Shows that the folder was there to be left out above. The order ignores case: by byte value
    // "Ann" would come before "aDMIN".
    EXPECT_EQ(listOf(0, true), (std::vector<std::string> {"aDMIN", "Ann"}));
}

TEST_F(UsersUtilsTest, WithoutTheUsersFolderNobodyIsListed)
{
    platform::fs::removeTree(usersDir());
    EXPECT_EQ(listOf(0, true), std::vector<std::string> {});
}

TEST_F(UsersUtilsTest, RemovingAllUsersSparesAdmin)
{
    for (const char* user : {"Admin", "Ann", "Bob"})
        makeUser(user);
    mData.root().write("Lumivarro/Users/Ann/prefs", "x");
    mData.root().write("Lumivarro/Users/Admin/prefs", "x");
    EXPECT_TRUE(UsersUtils::removeAllUsersFromDisk());
    EXPECT_EQ(entriesOf(usersDir()), std::vector<std::string> {"Admin"});
    EXPECT_EQ(entriesOf(usersDir() + "Admin"), std::vector<std::string> {"prefs"});
}

TEST_F(UsersUtilsTest, UsersFolderGetsTheStickyBitMadeOrFound)
{
    struct stat st { };
    ASSERT_EQ(::stat(usersDir().c_str(), &st), 0);
    // The mask 07777 keeps the set-user, set-group and sticky bits besides the permissions. 03755
    // is sticky 01000, set-group 02000 and 0755.
    EXPECT_EQ(st.st_mode & 07777, 03755u) << "made by the program in a data folder closed to its group";

    platform::fs::removeTree(usersDir());
    mData.root().mkdir("Lumivarro/Users"); // as an install lays it down
    // `chmod` is not narrowed by the umask, so the folder starts at exactly 02775 and the one
    // change expected is the added 01000.
    ASSERT_EQ(::chmod(usersDir().c_str(), 02775), 0);
    ASSERT_TRUE(LumAdmin::instance().createUsersDirectory());
    ASSERT_EQ(::stat(usersDir().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 03775u) << "found without it";
}

TEST_F(UsersUtilsTest, PasswordFilesAreClosedToOthers)
{
    struct Case {
        const char* name;
        mode_t folder;
        mode_t password;
    };
    // User folders are closed to others; the administrator's is sticky and its password its
    // owner's alone, so that no learner can read, remove, rename or rewrite it.
    const Case cases[] = {{"Zoë", 02770, 0660}, {"Admin", 03770, 0600}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The logon makes the folder and the lock file whose modes are read below. The lock has to
        // be looked at before `logoff`, which removes it.
        ASSERT_TRUE(LumAdmin::instance().setTheUser(c.name));
        ASSERT_TRUE(LumAdmin::savePassword("tulip-47", c.name));
        struct stat st { };
        ASSERT_EQ(::stat(userFile(c.name, ".PSWD").c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, c.password);
        ASSERT_EQ(::stat((usersDir() + c.name).c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, c.folder);
        ASSERT_EQ(::stat(userFile(c.name, "LockFile").c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, 0664u);
        LumAdmin::instance().logoff();
    }

    // An administrator's folder and password file from before are closed at the next logon.
    ASSERT_EQ(::chmod((usersDir() + "Admin").c_str(), 02775), 0);
    ASSERT_EQ(::chmod(userFile("Admin", ".PSWD").c_str(), 0640), 0);
    ASSERT_TRUE(LumAdmin::instance().setTheUser("Admin"));
    struct stat st { };
    ASSERT_EQ(::stat((usersDir() + "Admin").c_str(), &st), 0);
    // A folder that already exists gains just the sticky bit, 02775 to 03775, and is not given the
    // 03770 of a new one. The password file does drop, from 0640 to 0600.
    EXPECT_EQ(st.st_mode & 07777, 03775u) << "found without it";
    ASSERT_EQ(::stat(userFile("Admin", ".PSWD").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0600u);
    EXPECT_TRUE(LumAdmin::isPasswordCorrect("tulip-47", "Admin"));
}
