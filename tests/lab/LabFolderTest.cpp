// A lab as a school sets it up: the program installed, handed to the administrator's account
// and the lab group by scripts/setup-lab.sh, then used by the administrator and two learners,
// each in a process of their own as their own operating-system account. A learner with a shell
// tries every way of taking over the administrator, the program, the site's files and the
// other learner's files; every one fails with a permission error, while the administrator's
// account still manages the learners. The same holds after an update install over the used
// folder, and no install leaves anything writable by others, whatever the umask.
#include "lab/LabAccounts.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <grp.h>
#include <map>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <vector>

namespace {

namespace stdfs = std::filesystem;

constexpr std::size_t kAdministrator = 0;
constexpr std::size_t kAnais = 1;
constexpr std::size_t kBjorn = 2;
const std::string kAnaisName = "Anaïs";
const std::string kBjornName = "Bjørn";

// What a process run as an account printed and how it ended.
struct SessionResult {
    int status = -1;
    std::string output;
    bool ok() const { return status == 0; }
};

// One account's process: the account's own group only, its usual umask, a home of its own.
void becomeAccount(uid_t uid, gid_t gid, const std::string& home)
{
    ::umask(022);
    if (::setgroups(1, &gid) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0)
        ::_exit(126);
    ::setenv("HOME", home.c_str(), 1);
    ::setenv("XDG_RUNTIME_DIR", home.c_str(), 1);
}

class LabFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (::geteuid() != 0)
            GTEST_SKIP() << "making a lab's accounts needs root";
        mLab.emplace(std::vector<std::string> {"t", "a", "b"});
        if (!mLab->ready())
            GTEST_SKIP() << "the lab's group and accounts could not be made here";
        // Under the system's shared temporary folder, which every account can reach.
        char scratch[] = "/tmp/lumlab-XXXXXX";
        ASSERT_NE(::mkdtemp(scratch), nullptr);
        mScratch = scratch;
        ASSERT_EQ(::chmod(mScratch.c_str(), 0755), 0);
        mData = mScratch + "/Lumivarro";
        for (std::size_t role = 0; role < 3; ++role) {
            const std::string home = homeOf(role);
            ASSERT_EQ(::mkdir(home.c_str(), 0700), 0);
            ASSERT_EQ(::chown(home.c_str(), mLab->uid(role), mLab->gid()), 0);
        }
    }
    void TearDown() override
    {
        if (!mScratch.empty()) {
            std::error_code ignored;
            stdfs::remove_all(mScratch, ignored);
        }
    }

    std::string homeOf(std::size_t role) const { return mScratch + "/home-" + std::to_string(role); }
    std::string path(const std::string& relative) const { return mData + "/" + relative; }

    // The install as the README gives it, under the umask given.
    bool install(mode_t mask) const
    {
        return lumtest::runTool({"cmake", "--install", LUM_BUILD_DIR, "--prefix", mScratch}, mask);
    }
    bool setUpLab() const
    {
        return lumtest::runTool(
            {"bash", LUM_SOURCE_ROOT_DIR "/scripts/setup-lab.sh", mData, mLab->name(kAdministrator), mLab->group()});
    }

    // Runs the session program as the account; with a holder, the session stays logged on
    // until the holder's step has run.
    SessionResult session(std::size_t role, const std::vector<std::string>& args,
        const std::function<void()>& whileLoggedOn = nullptr) const
    {
        int out[2];
        int in[2];
        if (::pipe(out) != 0 || ::pipe(in) != 0)
            return {};
        const pid_t pid = ::fork();
        if (pid == 0) {
            becomeAccount(mLab->uid(role), mLab->gid(), homeOf(role));
            ::dup2(out[1], STDOUT_FILENO);
            ::dup2(in[0], STDIN_FILENO);
            ::close(out[0]);
            ::close(in[1]);
            std::vector<std::string> all {LUM_LAB_SESSION, mData};
            all.insert(all.end(), args.begin(), args.end());
            std::vector<char*> argv;
            for (std::string& a : all)
                argv.push_back(a.data());
            argv.push_back(nullptr);
            ::execv(argv[0], argv.data());
            ::_exit(127);
        }
        ::close(out[1]);
        ::close(in[0]);
        SessionResult result;
        char buffer[512];
        bool held = false;
        for (;;) {
            const ssize_t got = ::read(out[0], buffer, sizeof buffer);
            if (got <= 0)
                break;
            result.output.append(buffer, static_cast<std::size_t>(got));
            if (whileLoggedOn && !held && result.output.find("logged-on") != std::string::npos) {
                held = true;
                whileLoggedOn();
                ::close(in[1]);
            }
        }
        if (!held)
            ::close(in[1]);
        ::close(out[0]);
        int status = 0;
        if (::waitpid(pid, &status, 0) == pid && WIFEXITED(status))
            result.status = WEXITSTATUS(status);
        return result;
    }

    // Runs the step as the account; answers the errno it ended with, 0 when it went through.
    int asAccount(std::size_t role, const std::function<int()>& step) const
    {
        const pid_t pid = ::fork();
        if (pid == 0) {
            becomeAccount(mLab->uid(role), mLab->gid(), homeOf(role));
            ::_exit(step());
        }
        int status = 0;
        if (::waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
            return -1;
        return WEXITSTATUS(status);
    }

    // Every entry of the data folder with its bits, owner, group and access lists: what an
    // update install must leave as it found it. The program's own files inside the bundle are
    // the install's to replace; its folders are not.
    std::map<std::string, std::string> snapshot() const
    {
        std::map<std::string, std::string> entries;
        for (auto it = stdfs::recursive_directory_iterator(mData); it != stdfs::recursive_directory_iterator(); ++it) {
            const std::string p = it->path().string();
            struct stat st { };
            if (::lstat(p.c_str(), &st) != 0)
                continue;
            if (!S_ISDIR(st.st_mode) && p.find("/Lumivarro.app/") != std::string::npos)
                continue;
            std::string line
                = std::to_string(st.st_mode) + " " + std::to_string(st.st_uid) + " " + std::to_string(st.st_gid);
            for (const char* list : {"system.posix_acl_access", "system.posix_acl_default"}) {
                char acl[512];
                const ssize_t size = ::lgetxattr(p.c_str(), list, acl, sizeof acl);
                line += " " + (size > 0 ? std::string(acl, static_cast<std::size_t>(size)) : std::string("-"));
            }
            entries[p.substr(mData.size())] = line;
        }
        return entries;
    }

    // Every file and folder that accounts outside the lab could change.
    std::vector<std::string> writableByOthers() const
    {
        std::vector<std::string> found;
        for (const auto& entry : stdfs::recursive_directory_iterator(mScratch + "/Lumivarro")) {
            struct stat st { };
            if (::lstat(entry.path().c_str(), &st) == 0 && !S_ISLNK(st.st_mode) && (st.st_mode & S_IWOTH))
                found.push_back(entry.path().string());
        }
        return found;
    }

    // Every way a learner with a shell could take over what is not theirs. Each answers the
    // errno it failed with, 0 when it went through.
    struct Attack {
        std::string what;
        std::function<int()> steps;
    };
    static int failure(bool wentThrough) { return wentThrough ? 0 : errno; }
    std::vector<Attack> attacksOnTheLab(const std::string& otherUser) const
    {
        std::vector<Attack> attacks;
        // Every entry of the data folder: renamed away, removed, replaced.
        for (const auto& entry : stdfs::directory_iterator(mData)) {
            const std::string p = entry.path().string();
            const std::string name = entry.path().filename().string();
            attacks.push_back(
                {"renaming " + name, [p] { return failure(::rename(p.c_str(), (p + ".gone").c_str()) == 0); }});
            if (entry.is_directory())
                attacks.push_back({"removing " + name, [p] { return failure(::rmdir(p.c_str()) == 0); }});
            else
                attacks.push_back({"removing " + name, [p] { return failure(::unlink(p.c_str()) == 0); }});
        }
        const std::string root = mData;
        attacks.push_back({"adding an entry to the data folder",
            [root] { return failure(::mkdir((root + "/Users.new").c_str(), 0777) == 0); }});
        attacks.push_back({"writing globalConfig",
            [p = path("globalConfig")] { return failure(::open(p.c_str(), O_WRONLY | O_APPEND) >= 0); }});
        attacks.push_back({"writing classes",
            [p = path("classes")] { return failure(::open(p.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0664) >= 0); }});
        // The program and its resources.
        const std::string bin = path("Lumivarro.app/Contents/bin");
        attacks.push_back({"replacing the program",
            [bin] { return failure(::rename((bin + "/lumivarro").c_str(), (bin + "/lumivarro.old").c_str()) == 0); }});
        attacks.push_back({"writing into the program",
            [bin] { return failure(::open((bin + "/lumivarro").c_str(), O_WRONLY | O_APPEND) >= 0); }});
        attacks.push_back({"adding a file to the bundle",
            [bin] { return failure(::open((bin + "/planted").c_str(), O_WRONLY | O_CREAT | O_EXCL, 0755) >= 0); }});
        attacks.push_back({"renaming the resources", [p = path("Lumivarro.app/Contents/Resources")] {
                               return failure(::rename(p.c_str(), (p + ".old").c_str()) == 0);
                           }});
        // The sets and texts.
        attacks.push_back(
            {"adding a test set", [p = path("Tests/Planted")] { return failure(::mkdir(p.c_str(), 0777) == 0); }});
        attacks.push_back({"editing a built-in option set", [p = path("CustomOptions3/# Standard Options.db")] {
                               return failure(::open(p.c_str(), O_WRONLY | O_APPEND) >= 0);
                           }});
        attacks.push_back({"adding a game text",
            [p = path("Library/Game1/Planted")] { return failure(::open(p.c_str(), O_WRONLY | O_CREAT, 0666) >= 0); }});
        // The administrator.
        const std::string admin = path("Users/Admin");
        attacks.push_back(
            {"renaming Users/Admin", [admin] { return failure(::rename(admin.c_str(), (admin + "2").c_str()) == 0); }});
        attacks.push_back({"reading Admin's password file",
            [admin] { return failure(::open((admin + "/.PSWD").c_str(), O_RDONLY) >= 0); }});
        attacks.push_back(
            {"removing Admin's password file", [admin] { return failure(::unlink((admin + "/.PSWD").c_str()) == 0); }});
        attacks.push_back({"writing Admin's prefs",
            [admin] { return failure(::open((admin + "/prefs").c_str(), O_WRONLY | O_APPEND) >= 0); }});
        // The other learner.
        const std::string other = path("Users/" + otherUser);
        attacks.push_back({"renaming the other learner's folder",
            [other] { return failure(::rename(other.c_str(), (other + " gone").c_str()) == 0); }});
        attacks.push_back(
            {"removing the other learner's folder", [other] { return failure(::rmdir(other.c_str()) == 0); }});
        for (const char* file : {".PSWD", "Testres3m.db", "LockFile", "prefs"}) {
            const std::string p = other + "/" + file;
            attacks.push_back({std::string("reading the other learner's ") + file,
                [p] { return failure(::open(p.c_str(), O_RDONLY) >= 0); }});
            attacks.push_back({std::string("overwriting the other learner's ") + file,
                [p] { return failure(::open(p.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666) >= 0); }});
            attacks.push_back({std::string("removing the other learner's ") + file,
                [p] { return failure(::unlink(p.c_str()) == 0); }});
        }
        return attacks;
    }

    // Runs every attack as the learner, while the other learner is logged on.
    void expectEveryAttackRefused(
        std::size_t learner, const std::string& otherUser, std::size_t otherRole, const std::string& otherPassword)
    {
        const SessionResult held = session(otherRole, {"hold", otherUser, otherPassword}, [&] {
            ASSERT_TRUE(stdfs::exists(path("Users/" + otherUser + "/LockFile"))) << "the other learner is logged on";
            for (const Attack& attack : attacksOnTheLab(otherUser)) {
                const int err = asAccount(learner, attack.steps);
                EXPECT_TRUE(err == EACCES || err == EPERM)
                    << attack.what << ": " << (err == 0 ? std::string("went through") : std::strerror(err));
            }
        });
        EXPECT_TRUE(held.ok()) << held.output;
    }

    std::optional<lumtest::LabAccounts> mLab;
    std::string mScratch;
    std::string mData;
};

} // namespace

TEST_F(LabFolder, NoLearnerTakesOverTheAdministratorTheProgramOrAnotherLearnerBeforeOrAfterAnUpdate)
{
    // The install, under the loosest umask, and the one set-up command.
    ASSERT_TRUE(install(0));
    EXPECT_EQ(writableByOthers(), std::vector<std::string> {});
    ASSERT_TRUE(setUpLab());

    // The administrator's first start makes "Admin"; each learner adds themselves at logon.
    const SessionResult first = session(kAdministrator, {"start", "Admin", "staff-room"});
    ASSERT_TRUE(first.ok()) << first.output;
    EXPECT_NE(first.output.find("first-start"), std::string::npos) << first.output;
    const SessionResult anais = session(kAnais, {"start", kAnaisName, "tulip-47"});
    ASSERT_TRUE(anais.ok()) << anais.output;
    const SessionResult bjorn = session(kBjorn, {"start", kBjornName, "fjord-12"});
    ASSERT_TRUE(bjorn.ok()) << bjorn.output;
    EXPECT_EQ(first.output.find("first-start"), first.output.rfind("first-start"));

    expectEveryAttackRefused(kAnais, kBjornName, kBjorn, "fjord-12");
    expectEveryAttackRefused(kBjorn, kAnaisName, kAnais, "tulip-47");

    // The administrator's account manages the learners: clears Anaïs's results, gives her a
    // new password (with which she logs on again and saves results), removes Bjørn.
    EXPECT_TRUE(session(kAdministrator, {"clear-results", kAnaisName}).ok());
    EXPECT_FALSE(stdfs::exists(path("Users/" + kAnaisName + "/Testres3m.db")));
    EXPECT_TRUE(session(kAdministrator, {"set-password", kAnaisName, "crocus-9"}).ok());
    const SessionResult again = session(kAnais, {"start", kAnaisName, "crocus-9"});
    EXPECT_TRUE(again.ok()) << again.output;
    EXPECT_TRUE(stdfs::exists(path("Users/" + kAnaisName + "/Testres3m.db")));
    const SessionResult removed = session(kAdministrator, {"remove-user", kBjornName});
    EXPECT_TRUE(removed.ok()) << removed.output;
    EXPECT_FALSE(stdfs::exists(path("Users/" + kBjornName)));

    // A user the administrator adds under a learner's login name is that learner's to use from
    // the learner's own account, and closed to the other learner.
    const std::string added = mLab->name(kBjorn);
    const SessionResult adding = session(kAdministrator, {"add-user", added, "given-1"});
    ASSERT_TRUE(adding.ok()) << adding.output;
    const SessionResult addedLogsOn = session(kBjorn, {"start", added, "given-1"});
    EXPECT_TRUE(addedLogsOn.ok()) << addedLogsOn.output;
    EXPECT_NE(asAccount(kAnais,
                  [p = path("Users/" + added + "/.PSWD")] { return failure(::open(p.c_str(), O_RDONLY) >= 0); }),
        0);
    const SessionResult notHers = session(kAnais, {"start", added, "given-1"});
    EXPECT_FALSE(notHers.ok()) << notHers.output;
    EXPECT_NE(notHers.output.find("belongs to another account"), std::string::npos) << notHers.output;

    // The administrator's next start is a logon, never a first start.
    const SessionResult next = session(kAdministrator, {"start", "Admin", "staff-room"});
    EXPECT_TRUE(next.ok()) << next.output;
    EXPECT_EQ(next.output.find("first-start"), std::string::npos) << next.output;

    // An update install over the used folder, again under the loosest umask, leaves every
    // bit, owner and access list as it was and nothing writable by others.
    const SessionResult back = session(kBjorn, {"start", kBjornName, "fjord-13"});
    ASSERT_TRUE(back.ok()) << back.output;
    const auto before = snapshot();
    ASSERT_TRUE(install(0));
    const auto after = snapshot();
    for (const auto& [entry, state] : before) {
        const auto found = after.find(entry);
        ASSERT_NE(found, after.end()) << entry << " went";
        EXPECT_EQ(found->second, state) << entry;
    }
    EXPECT_EQ(writableByOthers(), std::vector<std::string> {});

    expectEveryAttackRefused(kAnais, kBjornName, kBjorn, "fjord-13");
    const SessionResult afterUpdate = session(kAdministrator, {"start", "Admin", "staff-room"});
    EXPECT_TRUE(afterUpdate.ok()) << afterUpdate.output;
    EXPECT_EQ(afterUpdate.output.find("first-start"), std::string::npos) << afterUpdate.output;
    EXPECT_TRUE(session(kAnais, {"start", kAnaisName, "crocus-9"}).ok());
}
