// One data folder shared by a lab: two operating-system accounts in one group use the real
// stores, each in a process of its own that runs as that account.
#include "core/UsersTestFixture.h"
#include "core/optionsets/CustomOptionsFiles.h"
#include "core/settings/CurrentPrefs.h"
#include "core/settings/GlobalOptions.h"
#include "core/settings/PrefKeys.h"
#include "core/users/AdministratorPresence.h"
#include "core/users/Classes.h"
#include "core/users/LumAdmin.h"
#include "core/users/PasswordCheckResult.h"
#include "lab/LabAccounts.h"
#include "platform/files/FileErrors.h"
#include "platform/files/FileSystem.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <grp.h>
#include <optional>
#include <pwd.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

class SharedLabFolder : public lumtest::UsersTest {
protected:
    // The lab's accounts must reach the data folder as a lab's accounts reach a shared disk.
    // A test runner's own scratch folder is private to it, so the data folder of these tests
    // is made under the system's shared temporary folder instead.
    static void SetUpTestSuite() { sTmp.emplace(); }
    static void TearDownTestSuite() { sTmp.reset(); }
    static inline std::optional<lumtest::TmpReachableByEveryAccount> sTmp;

    // Runs the steps in a child process that is the account (and only in the lab group);
    // true when the steps answered true.
    bool asAccount(uid_t uid, gid_t gid, const std::function<bool()>& steps)
    {
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::umask(022); // a learner's usual umask must not shut the group out
            const bool dropped = ::setgroups(1, &gid) == 0 && ::setgid(gid) == 0 && ::setuid(uid) == 0;
            ::_exit(dropped && steps() ? 0 : 1);
        }
        int status = 0;
        return pid > 0 && ::waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

    // What a learner does in a session: logs on, chooses a password, changes a preference,
    // takes a test.
    static bool logOnAndSave(const std::string& name)
    {
        LumAdmin& admin = LumAdmin::instance();
        if (!admin.setTheUser(name) || !LumAdmin::savePassword("tulip-47", name))
            return false;
        CurrentPrefs& prefs = CurrentPrefs::instance();
        if (!prefs.loadPrefsFileForUser(name))
            return false;
        prefs.setIntValue(412, PrefKeys::kGoalSpeed);
        if (!prefs.savePrefsFile())
            return false;
        if (!admin.logSelfScorePercent(80, 310, "# 1 - General", "Fun With Words"))
            return false;
        admin.logoff();
        return true;
    }

    // Tries to take the user's folder away, by removal and by renaming.
    bool triesToRemove(const std::string& name) const
    {
        const std::string folder = usersDir() + name;
        platform::fs::removeTree(folder);
        platform::fs::rename(folder, usersDir() + "Gone");
        return !platform::fs::isDirectory(folder);
    }

    // The data folder belongs to the lab's group and hands it on; "Users" is made afresh by
    // the account that owns the data folder.
    void shareWithTheLab(gid_t gid)
    {
        ::chmod(mData.root().path().c_str(), 0755);
        for (const auto& entry : std::filesystem::recursive_directory_iterator(mData.dataFolder()))
            ASSERT_EQ(::lchown(entry.path().c_str(), static_cast<uid_t>(-1), gid), 0) << entry.path();
        ASSERT_EQ(::chown(mData.dataFolder().c_str(), static_cast<uid_t>(-1), gid), 0);
        ASSERT_EQ(::chmod(mData.dataFolder().c_str(), 02775), 0);
        platform::fs::removeTree(usersDir());
        ASSERT_TRUE(LumAdmin::instance().createUsersDirectory());
    }

    // The lab as its set-up script leaves it: the administrator's account owns the data folder
    // and everything outside "Users", closed to the lab's group; "Users" is open to the group
    // and sticky, its access list names the administrator's account and hands on one that
    // shuts the group and others out. False where the lists cannot be set.
    bool setUpLikeALab(gid_t gid, uid_t administrator)
    {
        ::chmod(mData.root().path().c_str(), 0755);
        platform::fs::removeTree(usersDir());
        platform::fs::createFolder(mData.dataFolder() + "CustomOptions3");
        ::unlink(GlobalOptions::instance().globalConfigPath().c_str()); // the administrator's program makes it
        const std::filesystem::path data(mData.dataFolder());
        for (const auto& entry : std::filesystem::recursive_directory_iterator(data)) {
            struct stat st { };
            if (::lstat(entry.path().c_str(), &st) != 0 || ::lchown(entry.path().c_str(), administrator, gid) != 0)
                return false;
            if (S_ISDIR(st.st_mode))
                ::chmod(entry.path().c_str(), 02755);
            else if (S_ISREG(st.st_mode))
                ::chmod(entry.path().c_str(), st.st_mode & 07755);
        }
        const std::string users = usersDir();
        const std::string admin = std::to_string(administrator);
        return ::chown(data.c_str(), administrator, gid) == 0 && ::chmod(data.c_str(), 02755) == 0
            && ::mkdir(users.c_str(), 0700) == 0 && ::chown(users.c_str(), administrator, gid) == 0
            && ::chmod(users.c_str(), 03775) == 0
            && lumtest::runTool({"/usr/bin/setfacl", "-m", "u:" + admin + ":rwx", users})
            && lumtest::runTool(
                {"/usr/bin/setfacl", "-d", "-m", "u::rwx,u:" + admin + ":rwx,g::---,o::---,m::rwx", users});
    }

    static uid_t ownerOf(const std::string& path)
    {
        struct stat st { };
        return ::lstat(path.c_str(), &st) == 0 ? st.st_uid : static_cast<uid_t>(-1);
    }

    static mode_t modeOf(const std::string& path)
    {
        struct stat st { };
        return ::lstat(path.c_str(), &st) == 0 ? st.st_mode : 0;
    }
};

} // namespace

TEST_F(SharedLabFolder, TwoAccountsInOneGroupEachKeepTheirOwnFolder)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "making the lab's accounts needs root";
    lumtest::LabAccounts lab({"a", "b", "t"});
    if (!lab.ready())
        GTEST_SKIP() << "the lab's group and accounts could not be made here";
    const gid_t gid = lab.gid();
    const std::string anais = "Anaïs";
    const std::string bjorn = "Bjørn";

    // The lab administrator's set-up: the data folder belongs to the lab group and hands it
    // on; the first start makes "Users" and the administrator.
    ASSERT_NO_FATAL_FAILURE(shareWithTheLab(gid));
    ASSERT_TRUE(LumAdmin::instance().setTheUser("Admin"));
    ASSERT_TRUE(LumAdmin::savePassword("staff-room", "Admin"));
    LumAdmin::instance().logoff();

    EXPECT_TRUE(asAccount(lab.uid(0), gid, [&] { return logOnAndSave(anais); })) << anais;
    EXPECT_TRUE(asAccount(lab.uid(1), gid, [&] { return logOnAndSave(bjorn); })) << bjorn;
    for (const auto& [name, uid] : {std::pair {anais, lab.uid(0)}, std::pair {bjorn, lab.uid(1)}}) {
        struct stat st { };
        ASSERT_EQ(::stat((usersDir() + name).c_str(), &st), 0) << name;
        EXPECT_EQ(st.st_uid, uid) << name;
        for (const char* file : {".PSWD", "prefs", "Testres3m.db"})
            EXPECT_TRUE(platform::fs::isRegularFile(userFile(name, file))) << name << " " << file;
        EXPECT_EQ(modeOf(userFile(name, ".PSWD")) & 07777, 0660u) << name;
    }

    // Neither learner can take away the other's folder, nor the administrator's.
    EXPECT_FALSE(asAccount(lab.uid(0), gid, [&] { return triesToRemove(bjorn); }));
    EXPECT_FALSE(asAccount(lab.uid(1), gid, [&] { return triesToRemove(anais); }));
    EXPECT_FALSE(asAccount(lab.uid(1), gid, [&] { return triesToRemove("Admin"); }));
    for (const std::string& name : {anais, bjorn, std::string("Admin")})
        EXPECT_TRUE(platform::fs::isDirectory(usersDir() + name)) << name;
    // The administrator's account, which made "Users", still removes a user.
    ASSERT_TRUE(LumAdmin::deleteTheUser(bjorn));
    EXPECT_FALSE(platform::fs::exists(usersDir() + bjorn));

    // Nothing is writable by others, everything carries the lab's group, "Users" is sticky.
    EXPECT_TRUE(modeOf(usersDir()) & S_ISVTX);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(mData.dataFolder())) {
        struct stat st { };
        ASSERT_EQ(::lstat(entry.path().c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & S_IWOTH, 0u) << entry.path();
        EXPECT_EQ(st.st_gid, gid) << entry.path();
    }

    // With the administrator's folder lost while a learner's is left, a learner's start is
    // no first start: the administrator is missing.
    ASSERT_TRUE(platform::fs::removeTree(usersDir() + "Admin"));
    EXPECT_TRUE(asAccount(lab.uid(0), gid,
        [] { return AdministratorPresence::examine() == AdministratorPresence::Finding::AdminFolderMissing; }));
}

TEST_F(SharedLabFolder, NoLearnerCanTakeOverTheAdministrator)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "making the lab's accounts needs root";
    lumtest::LabAccounts lab({"a", "b", "t"});
    if (!lab.ready())
        GTEST_SKIP() << "the lab's group and accounts could not be made here";
    const gid_t gid = lab.gid();
    const uid_t learner = lab.uid(0);
    const uid_t teacher = lab.uid(2);
    const std::string admin = "Admin";
    const std::string pswd = userFile(admin, ".PSWD");
    ASSERT_NO_FATAL_FAILURE(shareWithTheLab(gid));

    // The teacher's account makes the administrator on the first start; a learner logs on.
    ASSERT_TRUE(asAccount(teacher, gid, [&] { return logOnAndSave(admin); }));
    ASSERT_TRUE(asAccount(learner, gid, [] { return logOnAndSave("Anaïs"); }));
    EXPECT_EQ(modeOf(usersDir() + admin) & 07777, 03770u);
    EXPECT_EQ(modeOf(pswd) & 07777, 0600u);

    // Each way of putting a password of the learner's own in its place fails.
    struct Attack {
        const char* what;
        std::function<bool()> steps; // true when the attack went through
    };
    const Attack attacks[] = {
        {"removing it", [&] { return ::unlink(pswd.c_str()) == 0; }},
        {"renaming it", [&] { return ::rename(pswd.c_str(), (pswd + ".old").c_str()) == 0; }},
        {"replacing it by a rename",
            [&] {
                const std::string planted = usersDir() + "Anaïs/.PSWD";
                return ::rename(planted.c_str(), pswd.c_str()) == 0;
            }},
        {"reading its hash", [&] { return ::open(pswd.c_str(), O_RDONLY) >= 0; }},
        {"writing into it", [&] { return ::open(pswd.c_str(), O_WRONLY | O_TRUNC) >= 0; }},
        {"changing its bits", [&] { return ::chmod(pswd.c_str(), 0666) == 0; }},
        {"taking the folder's sticky bit", [&] { return ::chmod((usersDir() + admin).c_str(), 02775) == 0; }},
        {"the program's own password change",
            [&] { return LumAdmin::savePassword("mine", admin) && LumAdmin::isPasswordCorrect("mine", admin); }},
    };
    for (const Attack& attack : attacks) {
        EXPECT_FALSE(asAccount(learner, gid, attack.steps)) << attack.what;
        EXPECT_EQ(modeOf(pswd) & 07777, 0600u) << attack.what;
        EXPECT_TRUE(LumAdmin::isPasswordCorrect("tulip-47", admin)) << attack.what;
    }

    // The administrator's own account still logs on and changes the password.
    EXPECT_TRUE(asAccount(teacher, gid, [&] {
        return LumAdmin::checkPasswordForUser("tulip-47", admin) == PasswordCheckResult::Correct
            && LumAdmin::instance().setTheUser(admin) && LumAdmin::savePassword("new-term", admin)
            && LumAdmin::isPasswordCorrect("new-term", admin);
    }));
    EXPECT_EQ(modeOf(pswd) & 07777, 0600u);

    // A password file lost all the same (say, by the computer's owner) is no invitation to
    // choose a new one: a learner starting the program finds it lost.
    ASSERT_EQ(::unlink(pswd.c_str()), 0);
    EXPECT_TRUE(asAccount(learner, gid, [&] {
        return LumAdmin::checkPasswordForUser("mine", admin) == PasswordCheckResult::Lost
            && LumAdmin::isPasswordFileLost(admin);
    }));
}

namespace {

// True when the step failed for want of permission, not for any other reason.
bool refused(int rc)
{
    return rc < 0 && (errno == EACCES || errno == EPERM);
}

bool openRefused(const std::string& path, int flags)
{
    const int fd = ::open(path.c_str(), flags | O_NOFOLLOW);
    if (fd >= 0)
        ::close(fd);
    return refused(fd);
}

// What the administrator's program makes outside "Users": a set, the site's options, a class.
bool makeSiteFiles()
{
    BrsRec rule;
    GlobalOptions::getBRSDefaults(rule);
    GlobalOptions::instance().saveBRSValues(rule);
    Classes classes;
    return CustomOptionsFiles::instance().createOptionsSet("Lab set") && classes.addClass("Year 7")
        && classes.writeClassDB() && platform::fs::isRegularFile(GlobalOptions::instance().globalConfigPath());
}

} // namespace

TEST_F(SharedLabFolder, InALabWithAccessListsEachLearnerReachesOnlyItsOwnFolderAndTheAdministratorManagesThemAll)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "making the lab's accounts needs root";
    lumtest::LabAccounts lab({"a", "b", "t"});
    if (!lab.ready())
        GTEST_SKIP() << "the lab's group and accounts could not be made here";
    const gid_t gid = lab.gid();
    const uid_t anaisAccount = lab.uid(0);
    const uid_t bjornAccount = lab.uid(1);
    const uid_t teacher = lab.uid(2);
    const std::string anais = "Anaïs";
    const std::string bjorn = "Bjørn";
    if (!setUpLikeALab(gid, teacher))
        GTEST_SKIP() << "the lab's access control lists could not be set here (no setfacl, or no support)";

    // The teacher's account makes the administrator and the site's files; each learner logs
    // on, and Bjørn stays logged on.
    ASSERT_TRUE(asAccount(teacher, gid, [] { return logOnAndSave("Admin") && makeSiteFiles(); }));
    ASSERT_TRUE(asAccount(anaisAccount, gid, [&] { return logOnAndSave(anais); }));
    ASSERT_TRUE(
        asAccount(bjornAccount, gid, [&] { return logOnAndSave(bjorn) && LumAdmin::instance().setTheUser(bjorn); }));
    const std::string set = CustomOptionsFiles::instance().getFilePath("Lab set");
    const std::string site[] = {set, GlobalOptions::instance().globalConfigPath(), mData.dataFolder() + "classes"};
    for (const std::string& path : site) {
        EXPECT_EQ(ownerOf(path), teacher) << path;
        EXPECT_EQ(modeOf(path) & 07777, 0644u) << path;
    }
    EXPECT_EQ(modeOf(usersDir() + "Admin") & 07777, 03770u);
    EXPECT_EQ(modeOf(userFile("Admin", ".PSWD")) & 07777, 0600u);
    for (const auto& [name, uid] : {std::pair {anais, anaisAccount}, std::pair {bjorn, bjornAccount}}) {
        EXPECT_EQ(ownerOf(usersDir() + name), uid) << name;
        EXPECT_EQ(modeOf(usersDir() + name) & 07777, 02770u) << name;
    }
    ASSERT_TRUE(platform::fs::isRegularFile(userFile(bjorn, "LockFile")));

    // Anaïs, with a shell of her own, tries each way into what is not hers.
    const std::string planted = userFile(anais, "planted");
    struct Attempt {
        std::string what;
        std::function<bool()> refusedSteps; // true when the system refused it
    };
    std::vector<Attempt> attempts;
    for (const char* file : {".PSWD", "Testres3m.db", "LockFile", "prefs"}) {
        const std::string path = userFile(bjorn, file);
        ASSERT_TRUE(platform::fs::isRegularFile(path)) << path;
        attempts.push_back({std::string("reading Bjørn's ") + file, [path] { return openRefused(path, O_RDONLY); }});
        attempts.push_back(
            {std::string("overwriting Bjørn's ") + file, [path] { return openRefused(path, O_WRONLY); }});
        attempts.push_back({std::string("replacing Bjørn's ") + file + " by a rename", [path, planted] {
                                return platform::fs::writeFileAtomically(planted, "mine") == platform::kNoErr
                                    && refused(::rename(planted.c_str(), path.c_str()));
                            }});
        attempts.push_back(
            {std::string("removing Bjørn's ") + file, [path] { return refused(::unlink(path.c_str())); }});
    }
    attempts.push_back(
        {"reading the administrator's password", [&] { return openRefused(userFile("Admin", ".PSWD"), O_RDONLY); }});
    for (const std::string& path : site) {
        attempts.push_back({"writing " + path, [path] { return openRefused(path, O_WRONLY); }});
        attempts.push_back({"saving " + path + " through the program",
            [path] { return platform::fs::writeFileAtomically(path, "mine") == platform::kPermErr; }});
        attempts.push_back({"removing " + path, [path] { return refused(::unlink(path.c_str())); }});
    }
    for (const Attempt& attempt : attempts)
        EXPECT_TRUE(asAccount(anaisAccount, gid, attempt.refusedSteps)) << attempt.what;
    EXPECT_FALSE(asAccount(anaisAccount, gid, [&] { return triesToRemove(bjorn); }));
    EXPECT_TRUE(LumAdmin::isPasswordCorrect("tulip-47", bjorn));
    EXPECT_TRUE(LumAdmin::isPasswordCorrect("tulip-47", "Admin"));
    for (const std::string& path : site)
        EXPECT_EQ(ownerOf(path), teacher) << path;

    // The teacher's account rewrites Anaïs's results, as a clearing of some of them does;
    // Anaïs's account still reads and replaces them.
    const std::string results = userFile(anais, "Testres3m.db");
    ASSERT_TRUE(asAccount(teacher, gid, [&] {
        const auto bytes = platform::fs::readFile(results);
        return bytes && platform::fs::writeFileAtomically(results, *bytes) == platform::kNoErr;
    }));
    EXPECT_EQ(ownerOf(results), teacher);
    EXPECT_TRUE(asAccount(anaisAccount, gid, [&] { return logOnAndSave(anais); }));
    EXPECT_EQ(ownerOf(results), anaisAccount);

    // It clears her results, gives her a new password, logs Bjørn off and removes him.
    EXPECT_TRUE(asAccount(teacher, gid, [&] {
        LumAdmin::deleteScoreFile(anais);
        LumAdmin::deleteLockFile(bjorn);
        return !LumAdmin::doesScoreFileExist(anais) && LumAdmin::savePassword("new-term", anais)
            && !LumAdmin::isLockedUser(bjorn) && LumAdmin::deleteTheUser(bjorn);
    }));
    EXPECT_FALSE(platform::fs::existsNoFollow(usersDir() + bjorn));
    EXPECT_FALSE(platform::fs::exists(results));
    EXPECT_EQ(ownerOf(userFile(anais, ".PSWD")), teacher);

    // Anaïs's account logs on with the new password, chooses its own and saves its results.
    EXPECT_TRUE(asAccount(anaisAccount, gid, [&] {
        return LumAdmin::checkPasswordForUser("new-term", anais) == PasswordCheckResult::Correct && logOnAndSave(anais)
            && LumAdmin::isPasswordCorrect("tulip-47", anais) && LumAdmin::doesScoreFileExist(anais);
    }));
    EXPECT_EQ(ownerOf(userFile(anais, ".PSWD")), anaisAccount);
    EXPECT_EQ(ownerOf(results), anaisAccount);
}
