/*
 * Exercises user administration against a test data folder: names, password files, logging on,
 * deletion, scores and administrator rights. Most tests make a user folder, plant files in it,
 * call LumAdmin and then read bytes and folder listings back, so the state on disk is judged as
 * well as the return value. The shared instance remembers the user logged on, and its member calls
 * about scores and speeds answer for that user, while the static calls take a name. Alerts are
 * collected in mAlerts and time comes from mClock. The last three tests build a LumAdmin of their
 * own to show that it keeps to the clock, report and edition it is given.
 */
#include "core/users/LumAdmin.h"

#include "HashTestSupport.h"
#include "core/UsersTestFixture.h"
#include "core/control/Edition.h"
#include "core/messages/ErrorKeys.h"
#include "core/messages/LumAlert.h"
#include "core/records/ScoreRec.h"
#include "core/settings/CurrentPrefs.h"
#include "core/settings/PrefKeys.h"
#include "core/users/LumEncryption.h"
#include "core/users/ScoresList.h"
#include "core/users/UsersUtils.h"
#include "platform/files/FileSystem.h"
#include "platform/passwords/PasswordHash.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <functional>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

using lumtest::fixture;
using lumtest::readAll;

namespace {

// Test passwords stay in named constants so that no failure message spells one out.
const std::string kAnnPassword = "blue kettle";
// One letter longer than kAnnPassword, so a check that compared just the shared beginning would
// wrongly accept it.
const std::string kOtherPassword = "blue kettles";
const std::string kOldPassword = "abc"; // the password of the old-form fixture
const std::string kOldCollision = "xbc"; // the old transform ignores the first byte
// Differs from the old password in its third byte, which the old transform does take into account.
const std::string kOldWrongPassword = "abd";

class LumAdminTest : public lumtest::UsersTest {
protected:
    LumAdmin& admin() { return LumAdmin::instance(); }
    int lockFileCount() const
    {
        // Looks through all the user folders, so a lock left behind with an earlier user shows up
        // as a count of 2.
        int n = 0;
        for (const auto& user : entriesOf(usersDir()))
            n += platform::fs::exists(userFile(user, "LockFile")) ? 1 : 0;
        return n;
    }
};

} // namespace

// --- Names ---

TEST_F(LumAdminTest, RefusedNamesNeverReachTheFileSystem)
{
    makeUser("Ann");
    // The NUL case gives its length of 5, because a plain literal would end at the NUL and become
    // the acceptable name "nul". The run of 64 letters is one byte over the longest name.
    const std::string refused[] = {
        "", " Ann", ".", "..", "../Ann", "a/b", "a\\b", "tab\tname", std::string("nul\0x", 5), std::string(64, 'n'),
        "\xE2\x82\xAC\xE2\x82\xAC\xF0\x9F\x98\x80", // no Mac Roman form
    };
    // Taken after Ann is made, so a later difference can come only from the refused names. A
    // folder made for "../Ann" would land outside Users, where the listing of Users alone would
    // miss it.
    const auto dataBefore = entriesOf(mData.dataFolder());
    for (const auto& name : refused) {
        SCOPED_TRACE("name of " + std::to_string(name.size()) + " bytes");
        EXPECT_FALSE(admin().setTheUser(name));
        EXPECT_FALSE(LumAdmin::createDirectoryForUser(name));
        EXPECT_FALSE(LumAdmin::doesUserExist(name));
        EXPECT_FALSE(LumAdmin::savePassword(kAnnPassword, name));
        EXPECT_FALSE(LumAdmin::setLockForUser(name));
        EXPECT_FALSE(LumAdmin::deleteTheUser(name));
        EXPECT_EQ(LumAdmin::folderForUser(name), "");
    }
    EXPECT_FALSE(admin().validUser());
    EXPECT_EQ(entriesOf(usersDir()), std::vector<std::string> {"Ann"});
    EXPECT_EQ(entriesOf(usersDir() + "Ann"), std::vector<std::string> {});
    EXPECT_EQ(entriesOf(mData.dataFolder()), dataBefore);
}

TEST_F(LumAdminTest, ALongestNameOf63MacRomanBytesIsAUser)
{
    // The limit counts Mac Roman bytes, not UTF-8 ones: 61 letters and two accented ones are 65
    // bytes in UTF-8 but 63 in Mac Roman.
    const std::string name = std::string(61, 'n') + "\xC3\xA9\xC3\xA9"; // 63 bytes in Mac Roman
    ASSERT_TRUE(admin().setTheUser(name));
    EXPECT_EQ(admin().userName(), name);
    EXPECT_EQ(admin().getCstrUserName(), platform::MacRomanText(std::string(61, 'n') + "\x8E\x8E"));
    // The folder on disk carries the UTF-8 name, while getCstrUserName gives the Mac Roman form
    // with one byte, 0x8E, for each accented letter.
    EXPECT_TRUE(platform::fs::isDirectory(usersDir() + name));
}

TEST_F(LumAdminTest, AnyCaseOfAdminIsTheAdministratorEvenBeforeItsFolderExists)
{
    // No folder exists yet whose spelling could be taken over, so "Admin" has to come from the
    // code itself.
    ASSERT_TRUE(admin().setTheUser("aDMIN"));
    EXPECT_EQ(admin().userName(), "Admin");
    EXPECT_TRUE(admin().isAdmin());
    EXPECT_EQ(entriesOf(usersDir()), std::vector<std::string> {"Admin"});
}

TEST_F(LumAdminTest, ANameReachesTheStoredFolderWhateverItsCase)
{
    ASSERT_TRUE(admin().setTheUser("Admin"));
    makeUser("Bob");

    ASSERT_TRUE(admin().setTheUser("admin"));
    EXPECT_EQ(admin().userName(), "Admin");
    EXPECT_TRUE(admin().isAdmin());
    // Success means that the folder is there, not that it was made by this call.
    EXPECT_TRUE(LumAdmin::createDirectoryForUser("ADMIN"));
    EXPECT_TRUE(LumAdmin::doesUserExist("aDmIn"));

    ASSERT_TRUE(admin().setTheUser("BOB"));
    EXPECT_EQ(admin().userName(), "Bob");
    EXPECT_EQ(admin().isAdmin(), Edition::isSingleUser(LUM_EDITION)); // that edition's one user is its administrator

    // No second, rightless copy of a user was made.
    EXPECT_EQ(entriesOf(usersDir()), (std::vector<std::string> {"Admin", "Bob"}));
    // A name without a folder comes back as it was typed.
    EXPECT_EQ(LumAdmin::storedUserName("newcomer"), "newcomer");
}

// --- Passwords ---

TEST_F(LumAdminTest, APasswordIsStoredAsAHashWithItsNulAndChecked)
{
    makeUser("Ann");
    ASSERT_TRUE(LumAdmin::savePassword(kAnnPassword, "Ann"));
    const std::string file = readAll(userFile("Ann", ".PSWD"));
    ASSERT_FALSE(file.empty());
    // The limit of 128 bytes includes the closing NUL.
    EXPECT_LE(file.size(), 128u);
    // find gives the first NUL, so finding it at the last position shows both that the file ends
    // in one and that there is no other.
    EXPECT_EQ(file.find('\0'), file.size() - 1); // ends in its only NUL
    EXPECT_TRUE(LumEncryption::isHashedForm(file));
    EXPECT_EQ(file.find(kAnnPassword), std::string::npos);

    EXPECT_TRUE(LumAdmin::isPasswordCorrect(kAnnPassword, "Ann"));
    EXPECT_TRUE(LumAdmin::isPasswordCorrect(kAnnPassword, "ann"));
    EXPECT_FALSE(LumAdmin::isPasswordCorrect(kOtherPassword, "Ann"));
    EXPECT_FALSE(LumAdmin::isPasswordCorrect("", "Ann"));
    EXPECT_TRUE(LumAdmin::doesPasswordExistForUser("Ann"));

    std::string stored;
    // The stored form comes back whole, with its NUL, and not as the password.
    ASSERT_TRUE(LumAdmin::getPassword(stored, "Ann"));
    EXPECT_EQ(stored, file);

    LumAdmin::deletePasswordFile("Ann");
    EXPECT_FALSE(LumAdmin::doesPasswordExistForUser("Ann"));
    EXPECT_FALSE(LumAdmin::getPassword(stored, "Ann"));
    // On failure the output is emptied. It still held the hash from the call above, so a function
    // that left it alone would fail here.
    EXPECT_EQ(stored, "");
    EXPECT_FALSE(LumAdmin::isPasswordCorrect(kAnnPassword, "Ann"));
    // A missing password file is an ordinary answer and not an error to report.
    EXPECT_TRUE(mAlerts.shown().empty());
}

TEST_F(LumAdminTest, TwoUsersWithTheSamePasswordGetDifferentFiles)
{
    makeUser("Ann");
    makeUser("Bob");
    ASSERT_TRUE(LumAdmin::savePassword(kAnnPassword, "Ann"));
    ASSERT_TRUE(LumAdmin::savePassword(kAnnPassword, "Bob"));
    // Each hash has a salt of its own, so equal passwords cannot be recognised by comparing the
    // files.
    EXPECT_NE(readAll(userFile("Ann", ".PSWD")), readAll(userFile("Bob", ".PSWD")));
    EXPECT_TRUE(LumAdmin::isPasswordCorrect(kAnnPassword, "Ann"));
    EXPECT_TRUE(LumAdmin::isPasswordCorrect(kAnnPassword, "Bob"));
}

TEST_F(LumAdminTest, AnEmptyPasswordIsOneNulByteThatOnlyAnEmptyEntryMatches)
{
    makeUser("Ann");
    ASSERT_TRUE(LumAdmin::savePassword("", "Ann"));
    // An empty password is not hashed: the file is just the closing NUL. That keeps it distinct
    // from a file of zero bytes, which is refused as damaged.
    EXPECT_EQ(readAll(userFile("Ann", ".PSWD")), std::string(1, '\0'));
    EXPECT_TRUE(LumAdmin::isPasswordCorrect("", "Ann"));
    EXPECT_FALSE(LumAdmin::isPasswordCorrect(kAnnPassword, "Ann"));
}

TEST_F(LumAdminTest, AnOldFormPasswordIsCheckedTheOldWayOnceThenRehashed)
{
    makeUser("Ann");
    const std::string old = readAll(fixture("core/users/legacy-abc.PSWD"));
    // Three password bytes and the closing NUL.
    ASSERT_EQ(old.size(), 4u);
    mData.root().write("Lumivarro/Users/Ann/.PSWD", old);

    EXPECT_FALSE(LumAdmin::isPasswordCorrect(kOldWrongPassword, "Ann"));
    EXPECT_EQ(readAll(userFile("Ann", ".PSWD")), old); // a wrong password changes nothing

    // The rewrite happens on a successful check, when the typed password is known to be right and
    // can be hashed. The user notices nothing and needs no new password.
    EXPECT_TRUE(LumAdmin::isPasswordCorrect(kOldPassword, "Ann"));
    const std::string rewritten = readAll(userFile("Ann", ".PSWD"));
    EXPECT_TRUE(LumEncryption::isHashedForm(rewritten));
    EXPECT_EQ(rewritten.find('\0'), rewritten.size() - 1);

    EXPECT_TRUE(LumAdmin::isPasswordCorrect(kOldPassword, "Ann"));
    EXPECT_EQ(readAll(userFile("Ann", ".PSWD")), rewritten); // checked as a hash now: no rewrite
    EXPECT_FALSE(LumAdmin::isPasswordCorrect(kOldCollision, "Ann")); // the old collision is gone
    EXPECT_TRUE(mAlerts.shown().empty());
}

TEST_F(LumAdminTest, PasswordFilesThatAreNotWellFormedAreRefused)
{
    makeUser("Ann");
    // The hash comes without its closing NUL, so the cases below can add none, one or two.
    const std::string hash = *LumEncryption::encryptPassword(kAnnPassword);
    struct Case {
        const char* what;
        std::string file;
    };
    // The last case pads the hash with x to 128 bytes and then adds the NUL, which makes 129
    // bytes, one over the limit.
    const Case cases[] = {
        {"no NUL", hash},
        {"empty file", ""},
        {"text after the NUL", hash + std::string(1, '\0') + "x"},
        {"two NULs", hash + std::string(2, '\0')},
        {"longer than 128 bytes", hash + std::string(128 - hash.size(), 'x') + std::string(1, '\0')},
    };
    for (const auto& c : cases) {
        mData.root().write("Lumivarro/Users/Ann/.PSWD", c.file);
        EXPECT_FALSE(LumAdmin::isPasswordCorrect(kAnnPassword, "Ann")) << c.what;
        // A refused file stays byte for byte as it was; the rewrite is kept for old-form files
        // whose password matched.
        EXPECT_EQ(readAll(userFile("Ann", ".PSWD")), c.file) << c.what;
    }
    // The same hash with exactly one NUL is accepted, so the refusals above come from the shape of
    // the file and not from the hash.
    mData.root().write("Lumivarro/Users/Ann/.PSWD", hash + std::string(1, '\0'));
    EXPECT_TRUE(LumAdmin::isPasswordCorrect(kAnnPassword, "Ann"));

    // An old-form file cut before its NUL matches neither its password nor a shorter one.
    const std::string oldCut = readAll(fixture("core/users/legacy-abc.PSWD")).substr(0, 3);
    mData.root().write("Lumivarro/Users/Ann/.PSWD", oldCut);
    EXPECT_FALSE(LumAdmin::isPasswordCorrect(kOldPassword, "Ann"));
    // Two letters and a NUL would also make three bytes, the length of the cut file, so the
    // shorter password is the near miss to rule out.
    EXPECT_FALSE(LumAdmin::isPasswordCorrect(kOldPassword.substr(0, 2), "Ann"));
    EXPECT_EQ(readAll(userFile("Ann", ".PSWD")), oldCut);
}

TEST_F(LumAdminTest, DamagedPasswordFilesAreToldApartFromAWrongPassword)
{
    makeUser("Ann");
    const std::string pswd = userFile("Ann", ".PSWD");
    const std::string hash = *LumEncryption::encryptPassword(kAnnPassword);
    const std::string nul(1, '\0');
    // A whole, correct file elsewhere: a link to it must still not let Ann in.
    const std::string outside = mData.root().write("outside/copied.PSWD", hash + nul);
    // plant is a function because each state can be set up only after the one before it has been
    // cleared away.
    struct Case {
        const char* what;
        std::function<void()> plant;
    };
    // The inner lambda copies bytes, since the parameter is gone by the time the plant runs. The
    // other names it uses outlive the loop and are taken by reference.
    const auto write
        = [&](std::string bytes) { return [&, bytes] { mData.root().write("Lumivarro/Users/Ann/.PSWD", bytes); }; };
    // The memory limit in the hash is counted in KiB, so m=4194304 is 4 GiB. Both hashes with
    // changed limits keep a proper form and a closing NUL, so the limits themselves have to be
    // looked at before any hashing starts.
    const Case cases[] = {
        {"empty file", write("")},
        {"cut inside its hash", write(hash.substr(0, hash.size() - 10))},
        {"cut inside its hash, NUL kept", write(hash.substr(0, hash.size() - 10) + nul)},
        {"garbage", write("not a password file" + nul)},
        {"the NUL missing", write(hash)},
        {"a hash naming 4 GiB", write(lumtest::withHashLimits(hash, "m=4194304,t=2,p=1") + nul)},
        {"a hash naming a million passes", write(lumtest::withHashLimits(hash, "m=8,t=1000000,p=1") + nul)},
        {"a 64 GiB sparse file",
            [&] {
                write(hash + nul)();
                // truncate lengthens the file here, leaving a hole that takes up next to no disk
                // space. The file still begins with a correct hash and NUL, so it is its size that
                // must rule it out.
                ASSERT_EQ(::truncate(pswd.c_str(), 64LL << 30), 0);
            }},
        {"a named pipe", [&] { ASSERT_EQ(::mkfifo(pswd.c_str(), 0666), 0); }},
        {"a folder", [&] { mData.root().mkdir("Lumivarro/Users/Ann/.PSWD"); }},
        {"a link to a good file outside", [&] { ASSERT_EQ(::symlink(outside.c_str(), pswd.c_str()), 0); }},
        {"a dangling link", [&] { ASSERT_EQ(::symlink((outside + ".gone").c_str(), pswd.c_str()), 0); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The plant before may have left a file, a pipe, a folder or a link. mkfifo and symlink
        // both fail if the name is already taken.
        platform::fs::removeTree(pswd);
        c.plant();
        const auto hashesBefore = platform::passwordHashesRunForTesting();
        const auto start = std::chrono::steady_clock::now();
        // A check that opened the pipe in the ordinary way would wait for a writer, and one that
        // read the whole sparse file would go through 64 GiB. The time limit below catches slow
        // answers of this kind.
        EXPECT_EQ(LumAdmin::checkPasswordForUser(kAnnPassword, "Ann"), PasswordCheckResult::Damaged);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(250));
        // Nothing was handed to argon2: a planted hash cannot choose what a logon costs.
        EXPECT_EQ(platform::passwordHashesRunForTesting(), hashesBefore);
        // The yes-or-no form has no room for the difference: damaged and wrong are both false.
        EXPECT_FALSE(LumAdmin::isPasswordCorrect(kAnnPassword, "Ann"));
        // Still a user with a password: nobody may choose a new one for Ann at logon.
        EXPECT_TRUE(LumAdmin::doesPasswordExistForUser("Ann"));
    }
    // Neither the checks nor the removal of the link between the cases touched the file it pointed
    // at.
    EXPECT_EQ(readAll(outside), hash + nul);
    EXPECT_TRUE(mAlerts.shown().empty());
}

TEST_F(LumAdminTest, ThePasswordCheckAnswersEachOfItsFourResults)
{
    makeUser("Ann");
    EXPECT_EQ(LumAdmin::checkPasswordForUser(kAnnPassword, "Ann"), PasswordCheckResult::NoPasswordFile);
    EXPECT_FALSE(LumAdmin::doesPasswordExistForUser("Ann"));
    ASSERT_TRUE(LumAdmin::savePassword(kAnnPassword, "Ann"));
    EXPECT_EQ(LumAdmin::checkPasswordForUser(kAnnPassword, "Ann"), PasswordCheckResult::Correct);
    // The exact step of one gives the damaged-file test its meaning: with a counter that never
    // moved, its comparison of before and after would pass whatever happened.
    const auto hashesBefore = platform::passwordHashesRunForTesting();
    EXPECT_EQ(LumAdmin::checkPasswordForUser(kOtherPassword, "Ann"), PasswordCheckResult::Wrong);
    EXPECT_EQ(platform::passwordHashesRunForTesting(), hashesBefore + 1); // the counter sees real checks
    // The old transform still counts (and is rewritten on success).
    mData.root().write("Lumivarro/Users/Ann/.PSWD", readAll(fixture("core/users/legacy-abc.PSWD")));
    // The wrong password has to come first. The correct one turns the file into a hash, and from
    // then on the old transform is no longer used.
    EXPECT_EQ(LumAdmin::checkPasswordForUser(kOldWrongPassword, "Ann"), PasswordCheckResult::Wrong);
    EXPECT_EQ(LumAdmin::checkPasswordForUser(kOldPassword, "Ann"), PasswordCheckResult::Correct);
    EXPECT_TRUE(LumEncryption::isHashedForm(readAll(userFile("Ann", ".PSWD"))));
}

TEST_F(LumAdminTest, AHugePasswordFileIsNeitherReadNorListedAsReadable)
{
    makeUser("Ann");
    // A single NUL is a valid empty password, and lengthening the file adds more zero bytes. A
    // reader that stopped at the first NUL would take this for a user with an empty password.
    const std::string pswd = mData.root().write("Lumivarro/Users/Ann/.PSWD", std::string(1, '\0'));
    ASSERT_EQ(::truncate(pswd.c_str(), 64LL << 30), 0);
    // Filled beforehand so that the emptying on failure can be seen.
    std::string stored = "left over";
    EXPECT_FALSE(LumAdmin::getPassword(stored, "Ann"));
    EXPECT_EQ(stored, "");
    const auto readable = UsersUtils::getUserListFromType(UsersUtils::kUsersWithPassword, true);
    ASSERT_TRUE(readable);
    EXPECT_EQ(readable->count(), 0);
}

TEST_F(LumAdminTest, SavingAPasswordReplacesAPlantedLinkAndLeavesItsTargetAlone)
{
    makeUser("Ann");
    const std::string outside = mData.root().write("outside/target", "untouched");
    // The target exists and can be written, so a save that simply opened the path would overwrite
    // it. Replacing the directory entry leaves the target alone.
    ASSERT_EQ(::symlink(outside.c_str(), userFile("Ann", ".PSWD").c_str()), 0);
    ASSERT_TRUE(LumAdmin::savePassword(kAnnPassword, "Ann"));
    EXPECT_FALSE(platform::fs::isSymbolicLink(userFile("Ann", ".PSWD")));
    EXPECT_EQ(LumAdmin::checkPasswordForUser(kAnnPassword, "Ann"), PasswordCheckResult::Correct);
    EXPECT_EQ(readAll(outside), "untouched");
}

TEST_F(LumAdminTest, AFailedPasswordWriteIsReportedWithoutThePassword)
{
    makeUser("Ann");
    ASSERT_TRUE(LumAdmin::savePassword(kAnnPassword, "Ann"));
    const std::string before = readAll(userFile("Ann", ".PSWD"));
    // Nothing can be renamed over a folder, so the write fails and the old file stays whole.
    makeUser("Bob");
    // The folder inside keeps .PSWD from being empty, so it cannot be swapped for a file by an
    // ordinary rename or removal.
    mData.root().mkdir("Lumivarro/Users/Bob/.PSWD/inside");
    EXPECT_FALSE(LumAdmin::savePassword(kOtherPassword, "Bob"));
    ASSERT_EQ(mAlerts.shown().size(), 1u);
    EXPECT_EQ(mAlerts.shown()[0].style, platform::AlertStyle::Critical);
    EXPECT_NE(mAlerts.shown()[0].text.find("Bob"), std::string::npos);
    // The alert names the user, but the password must not get into its text.
    EXPECT_TRUE(noAlertMentions(kOtherPassword));
    EXPECT_EQ(entriesOf(usersDir() + "Bob"), std::vector<std::string> {".PSWD"}); // no temporary left

    // The refusal comes before anything is written: Ann's earlier file is compared byte for byte
    // on the next line.
    EXPECT_FALSE(LumAdmin::setPassword(std::string(128, 'x'), "Ann")); // too long to store
    EXPECT_EQ(readAll(userFile("Ann", ".PSWD")), before);
}

// --- Logging on and lock files ---

TEST_F(LumAdminTest, LoggingOnMovesTheOneLockFile)
{
    EXPECT_FALSE(admin().validUser());
    ASSERT_TRUE(admin().setTheUser("Ann"));
    // Logging on again as the same user succeeds and leaves one lock, not an error about a lock
    // already held.
    ASSERT_TRUE(admin().setTheUser("Ann"));
    EXPECT_TRUE(admin().validUser());
    EXPECT_EQ(lockFileCount(), 1);
    EXPECT_TRUE(LumAdmin::isLockedUser("Ann"));
    // The file has no content; its presence alone is the lock.
    EXPECT_EQ(readAll(userFile("Ann", "LockFile")), "");

    // The new logon also removes the lock of the user before, with no logoff in between.
    ASSERT_TRUE(admin().setTheUser("Bob"));
    EXPECT_EQ(lockFileCount(), 1);
    EXPECT_FALSE(LumAdmin::isLockedUser("Ann"));
    EXPECT_TRUE(LumAdmin::isLockedUser("Bob"));
    EXPECT_EQ(admin().userName(), "Bob");
    EXPECT_EQ(admin().userFolder(), usersDir() + "Bob/");

    admin().logoff();
    // A second logoff finds nothing to release and stays silent.
    admin().logoff();
    EXPECT_EQ(lockFileCount(), 0);
    // The name outlives the logoff, so a name that is set does not show that its user still holds
    // a lock.
    EXPECT_EQ(admin().userName(), "Bob");
    EXPECT_TRUE(mAlerts.shown().empty());
}

TEST_F(LumAdminTest, LoggingOnWithoutTheUsersFolderChangesNothing)
{
    ASSERT_TRUE(admin().setTheUser("Ann"));
    // Ann is logged on when the folder goes. The failed logon must neither forget her nor bring
    // Users back.
    platform::fs::removeTree(usersDir());
    EXPECT_FALSE(admin().setTheUser("Bob"));
    EXPECT_EQ(admin().userName(), "Ann");
    EXPECT_FALSE(platform::fs::exists(usersDir()));
    EXPECT_TRUE(mAlerts.shown().empty());
}

TEST_F(LumAdminTest, AFolderThatCannotBeCreatedIsReported)
{
    platform::fs::removeTree(usersDir());
    // The static call only returns false; the member call below fails for the same reason and also
    // shows an alert.
    EXPECT_FALSE(LumAdmin::createDirectoryForUser("Ann"));
    EXPECT_TRUE(mAlerts.shown().empty());
    EXPECT_FALSE(admin().createUserDirectory("Ann"));
    ASSERT_EQ(mAlerts.shown().size(), 1u);
    EXPECT_NE(mAlerts.shown()[0].text.find("Users/Ann/"), std::string::npos);

    // Emptied so that the count of one belongs to the refused name alone.
    mAlerts.clear();
    EXPECT_FALSE(admin().createUserDirectory("a/b"));
    ASSERT_EQ(mAlerts.shown().size(), 1u);
    EXPECT_EQ(mAlerts.shown()[0].text, LumAlert::errorText(ErrorKeys::kUserNameNotAllowed));
    // The alert must show a real text, so one has to exist for this key and the key must not stand
    // in for it.
    EXPECT_NE(mAlerts.shown()[0].text, ErrorKeys::kUserNameNotAllowed);
}

TEST_F(LumAdminTest, APlantedLockFileLinkIsReplacedAndNothingOutsideIsMade)
{
    makeUser("Ann");
    const std::string lock = userFile("Ann", "LockFile");
    const std::string outside = mData.root().write("outside/kept", "keep me");
    const std::string nowhere = mData.root().file("outside/never-made");
    // The two targets fail in different ways if a link is followed: the existing file could lose
    // its content, and the missing one would be created outside the user's folder.
    for (const std::string& target : {outside, nowhere}) {
        SCOPED_TRACE(target);
        // symlink fails if the name is taken, and the first round leaves a real lock file behind.
        platform::fs::removeFile(lock);
        ASSERT_EQ(::symlink(target.c_str(), lock.c_str()), 0);
        ASSERT_TRUE(LumAdmin::setLockForUser("Ann"));
        EXPECT_FALSE(platform::fs::isSymbolicLink(lock));
        EXPECT_TRUE(platform::fs::isRegularFile(lock));
        EXPECT_TRUE(LumAdmin::isLockedUser("Ann"));
    }
    EXPECT_EQ(readAll(outside), "keep me");
    EXPECT_FALSE(platform::fs::exists(nowhere));

    // Logging on over a planted link works the same, and logging off removes the lock.
    platform::fs::removeFile(lock);
    // setTheUser takes the lock as part of logging on, so it must replace a link just as
    // setLockForUser does.
    ASSERT_EQ(::symlink(outside.c_str(), lock.c_str()), 0);
    ASSERT_TRUE(admin().setTheUser("Ann"));
    EXPECT_TRUE(platform::fs::isRegularFile(lock) && !platform::fs::isSymbolicLink(lock));
    admin().logoff();
    EXPECT_FALSE(LumAdmin::isLockedUser("Ann"));
    EXPECT_EQ(readAll(outside), "keep me");
}

TEST_F(LumAdminTest, DeletingAUsersFilesRemovesLinksNotWhatTheyPointAt)
{
    makeUser("Ann");
    const std::string outsideFile = mData.root().write("outside/file", "keep me");
    const std::string outsideFolder = mData.root().mkdir("outside/folder");
    mData.root().write("outside/folder/inside", "keep me too");
    ASSERT_EQ(::symlink(outsideFile.c_str(), userFile("Ann", ".PSWD").c_str()), 0);
    // The lock is a link to a folder: a removal that went into folders without looking for links
    // first would delete the file inside it.
    ASSERT_EQ(::symlink(outsideFolder.c_str(), userFile("Ann", "LockFile").c_str()), 0);
    ASSERT_EQ(::symlink(outsideFile.c_str(), userFile("Ann", "prefs").c_str()), 0);
    LumAdmin::deleteUserFiles("Ann");
    EXPECT_EQ(entriesOf(usersDir() + "Ann"), std::vector<std::string> {});
    EXPECT_EQ(readAll(outsideFile), "keep me");
    EXPECT_EQ(readAll(outsideFolder + "/inside"), "keep me too");

    // deleteTheUser removes the whole folder and not just the known files, so the same question is
    // put to it with a new link.
    ASSERT_EQ(::symlink(outsideFolder.c_str(), userFile("Ann", "Testres3m.db").c_str()), 0);
    EXPECT_TRUE(LumAdmin::deleteTheUser("Ann"));
    EXPECT_FALSE(LumAdmin::doesUserExist("Ann"));
    EXPECT_EQ(readAll(outsideFolder + "/inside"), "keep me too");
}

// --- Deleting ---

TEST_F(LumAdminTest, DeletingUserFilesLeavesTheRestAndAdminIsNeverDeleted)
{
    ASSERT_TRUE(admin().setTheUser("Ann"));
    ASSERT_TRUE(LumAdmin::savePassword(kAnnPassword, "Ann"));
    for (const char* file : {"prefs", "Testres3m.db", "options", "bookmarks"})
        mData.root().write(std::string("Lumivarro/Users/Ann/") + file, "x");
    LumAdmin::deleteUserFiles("ann");
    // Ann is logged on, so her LockFile was there too and went with the password, preferences and
    // scores. The two other files stay.
    EXPECT_EQ(entriesOf(usersDir() + "Ann"), (std::vector<std::string> {"bookmarks", "options"}));
    LumAdmin::deleteUserFiles("Ann"); // nothing left to delete: silent
    // The file name climbs out of the folder and back to the folder itself, which must survive.
    LumAdmin::deleteFile("../Ann", "Ann");
    EXPECT_TRUE(platform::fs::isDirectory(usersDir() + "Ann"));

    // Being logged on does not protect a user from deletion, and the name may be in another case.
    // Only the administrator is refused.
    EXPECT_TRUE(LumAdmin::deleteTheUser("ANN"));
    EXPECT_FALSE(LumAdmin::doesUserExist("Ann"));

    makeUser("Admin");
    EXPECT_FALSE(LumAdmin::deleteTheUser("Admin"));
    EXPECT_FALSE(LumAdmin::deleteTheUser("admin"));
    EXPECT_TRUE(LumAdmin::doesUserExist("Admin"));
    EXPECT_TRUE(mAlerts.shown().empty());
}

// --- Scores and speeds ---

TEST_F(LumAdminTest, LoggedScoresCarryTheirKindTimeAndNames)
{
    // Without a user there is no score file to add to, so the call fails instead of logging for
    // nobody.
    EXPECT_FALSE(admin().logSelfScorePercent(80, 300, "Set", "Story")); // nobody logged on
    ASSERT_TRUE(admin().setTheUser("Ann"));
    mClock.setAbsoluteTime(731234567.25);
    ASSERT_TRUE(admin().logSelfScorePercent(80, 300, "# 1 - General", "Caf\xC3\xA9"));
    mClock.advanceSeconds(600);
    ASSERT_TRUE(admin().logForcedScorePercent(-1, 450, "My Set", "Tides", "Pacing", "Brisk"));

    const ScoresList scores("Ann");
    ASSERT_EQ(scores.count(), 2);
    ScoreRec self, forced;
    ASSERT_TRUE(scores.score(self, 0));
    ASSERT_TRUE(scores.score(forced, 1));
    EXPECT_EQ(self.speedValue, 300);
    EXPECT_EQ(self.percentComp, 80);
    // The record keeps its time in single precision, so the expected value is rounded the same
    // way. 731234567.25 is stored as 731234560.
    EXPECT_EQ(self.seconds, static_cast<float>(731234567.25));
    EXPECT_EQ(self.name.text().bytes(), "Caf\x8E"); // Mac Roman in the record
    EXPECT_EQ(self.setName.text().bytes(), "# 1 - General");
    // A self-paced result has no preset, so both fields stay empty; the forced one below fills
    // them.
    EXPECT_EQ(self.preSetOptionSet.text().bytes(), "");
    EXPECT_EQ(self.preSetOption.text().bytes(), "");
    EXPECT_EQ(self.normalMode, 1);
    EXPECT_EQ(forced.percentComp, -1);
    EXPECT_EQ(forced.seconds, static_cast<float>(731235167.25));
    EXPECT_EQ(forced.preSetOptionSet.text().bytes(), "Pacing");
    EXPECT_EQ(forced.preSetOption.text().bytes(), "Brisk");
    EXPECT_EQ(forced.normalMode, 0);
}

TEST_F(LumAdminTest, AnswersAboutTheCurrentUsersScores)
{
    ASSERT_TRUE(admin().setTheUser("Ann"));
    EXPECT_FALSE(admin().lastScoreValid());
    EXPECT_EQ(admin().getCurrentBRS(), 0);

    // The three results differ in the one thing each question turns on: the first is valid, the
    // second forced-speed and the third cancelled.
    ASSERT_TRUE(admin().logSelfScorePercent(90, 310, "Set A", "Level 03 Rivers"));
    ASSERT_TRUE(admin().logForcedScorePercent(95, 600, "Set A", "Level 04 Hills", "P", "Q"));
    ASSERT_TRUE(admin().logSelfScorePercent(-1, 320, "Set A", "Level 05 Lakes"));

    EXPECT_TRUE(admin().testTaken("Level 04 Hills", "Set A"));
    EXPECT_TRUE(admin().testTaken("Level 05 Lakes", "Set A")); // cancelled quizzes count as taken
    EXPECT_FALSE(admin().testTaken("level 04 hills", "Set A"));
    EXPECT_FALSE(admin().testTaken("Level 04 Hills", "Set B"));

    EXPECT_TRUE(admin().isValidFromPartial("Level 03", "Set A"));
    EXPECT_FALSE(admin().isValidFromPartial("Level 04", "Set A")); // forced-speed
    EXPECT_FALSE(admin().isValidFromPartial("Level 05", "Set A")); // cancelled
    EXPECT_FALSE(admin().isValidFromPartial("Level 03", "Set B"));
    // An empty part matches any story, and the valid self-paced result in Set A is enough.
    EXPECT_TRUE(admin().isValidFromPartial("", "Set A"));

    // The last result is cancelled, yet the current speed is 310: the search passes over the
    // cancelled and the forced result to the latest valid one.
    EXPECT_FALSE(admin().lastScoreValid());
    EXPECT_EQ(admin().getCurrentBRS(), 310);
    EXPECT_EQ(LumAdmin::getCurrentBRSFromUser("ann"), 310);

    ASSERT_TRUE(admin().logSelfScorePercent(75, 1500, "Set A", "Level 06 Woods"));
    EXPECT_TRUE(admin().lastScoreValid());
    EXPECT_EQ(admin().getCurrentBRS(), 1500);
    // An unknown user gives 0, the same answer as a user without valid results.
    EXPECT_EQ(LumAdmin::getCurrentBRSFromUser("Nobody"), 0);
}

TEST_F(LumAdminTest, OfTwoResultsLoggedWithinAMinuteTheLaterGivesTheSpeed)
{
    // At today's dates a single-precision time stamp steps by 64 seconds.
    ASSERT_TRUE(admin().setTheUser("Ann"));
    // 731234560 is a multiple of 64, and 20 seconds is less than half a step, so both stamps round
    // to the same number. With equal times the later place in the file has to decide, which gives
    // 420 and not 300.
    mClock.setAbsoluteTime(731234560.0);
    ASSERT_TRUE(admin().logSelfScorePercent(90, 300, "Set", "One"));
    mClock.advanceSeconds(20);
    ASSERT_TRUE(admin().logSelfScorePercent(90, 420, "Set", "Two"));
    const ScoresList scores("Ann");
    ScoreRec first, second;
    ASSERT_TRUE(scores.score(first, 0) && scores.score(second, 1));
    ASSERT_EQ(first.seconds, second.seconds);
    EXPECT_EQ(admin().getCurrentBRS(), 420);
}

TEST_F(LumAdminTest, IsValidScoreFollowsTheSiteRule)
{
    ScoreRec score;
    score.speedValue = 300;
    score.percentComp = 80;
    score.normalMode = 1;
    EXPECT_TRUE(LumAdmin::isValidScore(score));

    BrsRec strict;
    GlobalOptions::getBRSDefaults(strict);
    strict.requiredPercent = 85;
    // The rule is read from the saved site options at each check: the same score of 80 percent
    // passes before this line and fails after it, when 85 is required.
    GlobalOptions::instance().saveBRSValues(strict);
    EXPECT_FALSE(LumAdmin::isValidScore(score));

    BrsRec off {}; // every switch off
    GlobalOptions::instance().saveBRSValues(off);
    EXPECT_TRUE(LumAdmin::isValidScore(score));
    // Cancelled and forced-speed results are refused even with the limits off. The percent is put
    // back before the mode changes, so each refusal has one cause.
    score.percentComp = -1;
    EXPECT_FALSE(LumAdmin::isValidScore(score));
    score.percentComp = 80;
    score.normalMode = 0;
    EXPECT_FALSE(LumAdmin::isValidScore(score));
}

TEST_F(LumAdminTest, GoalSpeedsAreReadWithoutCreatingAnyFile)
{
    makeUser("Ann");
    makeUser("Bob");
    platform::PlistValue::Dict prefs;
    prefs[PrefKeys::kGoalSpeed] = platform::PlistValue(650);
    // Only Bob gets a preferences file. Ann has none, which reads as 0 and must not create one.
    ASSERT_EQ(platform::writePropertyList(userFile("Bob", "prefs"), platform::PlistValue(prefs)), 0);

    EXPECT_EQ(LumAdmin::getGoalSpeedFromUser("bob"), 650);
    EXPECT_EQ(LumAdmin::getGoalSpeedFromUser("Ann"), 0);
    // A name that is not allowed gives 0 and is not used as a path.
    EXPECT_EQ(LumAdmin::getGoalSpeedFromUser("../Bob"), 0);
    EXPECT_EQ(entriesOf(usersDir() + "Ann"), std::vector<std::string> {});

    // The shared preferences hold another user's: Bob's are read from his file.
    ASSERT_TRUE(CurrentPrefs::instance().loadPrefsFileForUser("Ann"));
    ASSERT_TRUE(admin().setTheUser("Bob"));
    EXPECT_EQ(admin().getGoalSpeed(), 650);
    // With Bob's own preferences loaded, a value set in memory counts at once. Both ways of asking
    // must then agree on 700, although the file was written with 650.
    ASSERT_TRUE(CurrentPrefs::instance().loadPrefsFileForUser("Bob"));
    CurrentPrefs::instance().setIntValue(700, PrefKeys::kGoalSpeed);
    EXPECT_EQ(admin().getGoalSpeed(), 700);
    EXPECT_EQ(LumAdmin::getGoalSpeedFromUser("Bob"), 700);
}

// --- Collaborators ---

TEST_F(LumAdminTest, OnlyTheAdministratorIsAdministratorUnlessTheEditionIsSingleUser)
{
    makeUser("Bob");
    // Edition 1 is the single-user one, where whoever is logged on, or nobody, counts as
    // administrator.
    const struct {
        int edition;
        bool everybodyIsAdmin;
    } cases[] = {{1, true}, {2, false}, {3, false}, {4, false}};
    for (const auto& c : cases) {
        // The edition is passed in, so all four can be tried in one build; the report does nothing
        // because no failure is expected.
        LumAdmin users(
            mClock, [](const std::string&) {}, c.edition);
        EXPECT_EQ(users.isAdmin(), c.everybodyIsAdmin) << "nobody logged on, edition " << c.edition;
        ASSERT_TRUE(users.setTheUser("bob"));
        EXPECT_EQ(users.isAdmin(), c.everybodyIsAdmin) << c.edition;
        ASSERT_TRUE(users.setTheUser("admin"));
        EXPECT_TRUE(users.isAdmin()) << c.edition;
        // Releases the lock before the next round makes another LumAdmin over the same folders.
        users.logoff();
    }
}

TEST_F(LumAdminTest, ScoresAreDatedByTheClockItIsGiven)
{
    platform::FakeClock own;
    // The two clocks are far more than the 64-second step of the stamp apart, so the rounded time
    // still shows which one was asked.
    own.setAbsoluteTime(650000000.0);
    mClock.setAbsoluteTime(720000000.0); // the installed one must not be asked
    LumAdmin users(
        own, [](const std::string&) {}, LUM_EDITION);
    ASSERT_TRUE(users.setTheUser("Ann"));
    ASSERT_TRUE(users.logSelfScorePercent(70, 250, "Set", "Story"));

    ScoreRec score;
    ASSERT_TRUE(ScoresList("Ann").score(score, 0));
    EXPECT_EQ(score.seconds, static_cast<float>(650000000.0));
}

TEST_F(LumAdminTest, FailuresAreToldThroughTheReportItIsGiven)
{
    std::vector<std::string> told;
    // The report keeps a reference to told, which is declared first and so outlives users.
    LumAdmin users(
        mClock, [&](const std::string& text) { told.push_back(text); }, LUM_EDITION);
    EXPECT_FALSE(users.createUserDirectory("a/b"));
    platform::fs::removeTree(usersDir());
    // usersDir ends in a slash, which is cut off to get the bare name. With a plain file under
    // that name the folder cannot be made.
    platform::fs::createFile(usersDir().substr(0, usersDir().size() - 1)); // a file where "Users" goes
    EXPECT_FALSE(users.createUsersDirectory());
    // The whole list is compared, so each failure must be told exactly once and in the order it
    // happened.
    EXPECT_EQ(told,
        (std::vector<std::string> {LumAlert::errorText(ErrorKeys::kUserNameNotAllowed),
            LumAlert::errorText(ErrorKeys::kUserDirectoryCreateErr)}));
    EXPECT_TRUE(mAlerts.shown().empty()) << "nothing went past the report";
}
