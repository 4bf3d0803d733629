// The access control lists of a lab's folder of user folders, set and read with the system's
// own tools, and what the program's new files, folders and saves do with them.
#include "platform/files/FolderAccess.h"

#include "platform/files/FileErrors.h"
#include "platform/files/FileSystem.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace fs = platform::fs;

namespace {

// Runs a system tool without a shell; what it printed when it succeeded.
std::optional<std::string> runTool(std::vector<std::string> args)
{
    int out[2];
    if (::pipe(out) != 0)
        return std::nullopt;
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(out[1], STDOUT_FILENO);
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, STDERR_FILENO);
        ::close(out[0]);
        ::close(out[1]);
        std::vector<char*> argv;
        for (std::string& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(out[1]);
    std::string printed;
    char block[4096];
    for (ssize_t n; (n = ::read(out[0], block, sizeof block)) > 0;)
        printed.append(block, static_cast<std::size_t>(n));
    ::close(out[0]);
    int status = 0;
    if (pid <= 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    return printed;
}

bool setAccess(const std::string& path, const std::string& entries, bool inherited = false)
{
    std::vector<std::string> args {"/usr/bin/setfacl"};
    if (inherited)
        args.emplace_back("-d");
    args.insert(args.end(), {"-m", entries, path});
    return runTool(args).has_value();
}

// Each entry of the lists getfacl reads, by tag and qualifier ("user:4242", "mask",
// "default:group"), with the access it gives once the mask is applied.
std::map<std::string, std::string> accessOf(const std::string& path)
{
    std::map<std::string, std::string> entries;
    const auto printed = runTool({"/usr/bin/getfacl", "-cnp", path});
    if (!printed)
        return entries;
    std::istringstream lines(*printed);
    for (std::string line; std::getline(lines, line);) {
        const auto last = line.find_first_of("\t#");
        const std::string entry = line.substr(0, last);
        const auto permissions = entry.rfind(':');
        if (entry.empty() || permissions == std::string::npos)
            continue;
        std::string key = entry.substr(0, permissions);
        if (key.back() == ':')
            key.pop_back(); // "user::" is the owner's entry
        const auto effective = line.find("#effective:");
        entries[key] = effective == std::string::npos ? entry.substr(permissions + 1) : line.substr(effective + 11);
    }
    return entries;
}

mode_t permissions(const std::string& path)
{
    struct stat st { };
    EXPECT_EQ(::lstat(path.c_str(), &st), 0) << path;
    return st.st_mode & 07777;
}

// A folder of user folders as a lab's set-up leaves it: sticky and open to the lab's group in
// its bits, its access list naming the administrator's account and handing on one that shuts
// the group and others out.
class FolderAccess : public ::testing::Test {
protected:
    void SetUp() override
    {
        mUsers = mDir.mkdir("Users");
        ASSERT_EQ(::chmod(mUsers.c_str(), 03775), 0);
        if (!setAccess(mUsers, "u:" + std::to_string(mAdmin) + ":rwx")
            || !setAccess(mUsers, "u::rwx,u:" + std::to_string(mAdmin) + ":rwx,g::---,o::---,m::rwx", true))
            GTEST_SKIP() << "access control lists cannot be set here (no setfacl, or no support in " << mDir.path()
                         << ")";
    }

    std::string named(uid_t uid) const { return "user:" + std::to_string(uid); }
    std::string inheritedNamed(uid_t uid) const { return "default:" + named(uid); }

    lumtest::TempDir mDir;
    std::string mUsers;
    const uid_t mAdmin = ::geteuid() + 4242; // an account the list names, not this process's
    const uid_t mSelf = ::geteuid();
};

} // namespace

TEST_F(FolderAccess, WhatTheProgramMakesKeepsTheAdministratorsEntryOnlyWhereItsBitsAllow)
{
    const std::string folder = mUsers + "/Zoë";
    ASSERT_EQ(fs::createFolder(folder), platform::kNoErr);
    EXPECT_EQ(permissions(folder), 02770u) << "a user folder: its group bits are the list's mask";
    auto access = accessOf(folder);
    EXPECT_EQ(access[named(mAdmin)], "rwx");
    EXPECT_EQ(access["group"], "---") << "the lab's group stays out";
    EXPECT_EQ(access["other"], "---");
    EXPECT_EQ(access[inheritedNamed(mAdmin)], "rwx") << "handed on to what is made inside";

    // What is made inside: the owner's bits and the mask follow the program's bits, the
    // administrator's entry stays as handed on and is only limited by the mask.
    struct Case {
        const char* name;
        std::string path;
        mode_t bits;
        const char* administrator;
        const char* other; // as the bits say: others never enter the user folder to use it
    };
    ASSERT_EQ(fs::createFile(folder + "/LockFile"), platform::kNoErr);
    ASSERT_EQ(fs::writeFileAtomically(folder + "/prefs", "x"), platform::kNoErr);
    ASSERT_EQ(fs::writeFileAtomically(folder + "/.PSWD", "x", fs::modes::Privacy::Private), platform::kNoErr);
    ASSERT_EQ(fs::writeFileAtomically(folder + "/own", "x", fs::modes::Privacy::OwnerWritten), platform::kNoErr);
    ASSERT_EQ(fs::createFolder(folder + "/Sets"), platform::kNoErr);
    const Case cases[] = {
        {"a new file", folder + "/LockFile", 0664, "rw-", "r--"},
        {"a saved file", folder + "/prefs", 0664, "rw-", "r--"},
        {"a password", folder + "/.PSWD", 0660, "rw-", "---"},
        {"a secret of its owner's", folder + "/own", 0600, "---", "---"},
        {"a folder inside", folder + "/Sets", 02775, "rwx", "r-x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(permissions(c.path), c.bits);
        access = accessOf(c.path);
        EXPECT_EQ(access[named(mAdmin)], c.administrator);
        EXPECT_EQ(access["group"], "---") << "the lab's group stays out, whatever the bits show";
        EXPECT_EQ(access["other"], c.other);
    }

    // A rewrite keeps the administrator's access as the saved file had it.
    ASSERT_EQ(fs::writeFileAtomically(folder + "/prefs", "y"), platform::kNoErr);
    EXPECT_EQ(accessOf(folder + "/prefs")[named(mAdmin)], "rw-");
}

TEST_F(FolderAccess, TheRunningAccountIsNamedInANewUserFolderAndHandedOn)
{
    const std::string folder = mUsers + "/Zoë";
    ASSERT_EQ(fs::createFolder(folder), platform::kNoErr);
    EXPECT_EQ(fs::nameRunningAccountInInheritedAccess(folder), fs::InheritedAccess::Named);
    auto access = accessOf(folder);
    EXPECT_EQ(access[named(mSelf)], "rwx");
    EXPECT_EQ(access[inheritedNamed(mSelf)], "rwx");
    EXPECT_EQ(access[named(mAdmin)], "rwx") << "the administrator's entry stays";
    EXPECT_EQ(access[inheritedNamed(mAdmin)], "rwx");
    EXPECT_EQ(access["mask"], "rwx");
    EXPECT_EQ(access["default:mask"], "rwx");
    EXPECT_EQ(access["group"], "---");
    EXPECT_EQ(permissions(folder), 02770u) << "the bits stay as made";

    // A password the administrator's account writes later names this account too.
    ASSERT_EQ(fs::writeFileAtomically(folder + "/.PSWD", "x", fs::modes::Privacy::Private), platform::kNoErr);
    EXPECT_EQ(accessOf(folder + "/.PSWD")[named(mSelf)], "rw-");

    // Every logon asks again: the folder keeps one entry of the account and its bits.
    EXPECT_EQ(fs::nameRunningAccountInInheritedAccess(folder), fs::InheritedAccess::Named);
    EXPECT_EQ(accessOf(folder), access);
    EXPECT_EQ(permissions(folder), 02770u);
}

TEST_F(FolderAccess, AnEntryOfTheAccountWithLessAccessIsWidened)
{
    const std::string folder = mUsers + "/Zoë";
    ASSERT_EQ(fs::createFolder(folder), platform::kNoErr);
    ASSERT_TRUE(setAccess(folder, "u:" + std::to_string(mSelf) + ":r-x"));
    ASSERT_TRUE(setAccess(folder, "u:" + std::to_string(mSelf) + ":r--", true));
    EXPECT_EQ(fs::nameRunningAccountInInheritedAccess(folder), fs::InheritedAccess::Named);
    auto access = accessOf(folder);
    EXPECT_EQ(access[named(mSelf)], "rwx");
    EXPECT_EQ(access[inheritedNamed(mSelf)], "rwx");
}

TEST_F(FolderAccess, FoldersWithoutAnInheritedListOrOfAnotherAccountAreLeftAsTheyAre)
{
    const std::string plain = mDir.mkdir("Plain");
    EXPECT_EQ(fs::nameRunningAccountInInheritedAccess(plain), fs::InheritedAccess::NotHandedOn);
    EXPECT_EQ(accessOf(plain).count(named(mSelf)), 0u);
    EXPECT_EQ(accessOf(plain).count(inheritedNamed(mSelf)), 0u);

    const std::string folder = mUsers + "/Zoë";
    ASSERT_EQ(fs::createFolder(folder), platform::kNoErr);
    const std::string link = mDir.file("link");
    ASSERT_EQ(::symlink(folder.c_str(), link.c_str()), 0);
    EXPECT_EQ(fs::nameRunningAccountInInheritedAccess(link), fs::InheritedAccess::NotHandedOn) << "a link";
    EXPECT_EQ(fs::nameRunningAccountInInheritedAccess(mDir.file("missing")), fs::InheritedAccess::NotHandedOn);
    EXPECT_EQ(accessOf(folder).count(named(mSelf)), 0u);

    if (::geteuid() != 0)
        GTEST_SKIP() << "handing a folder to another account needs root";
    ASSERT_EQ(::chown(folder.c_str(), mAdmin, static_cast<gid_t>(-1)), 0);
    EXPECT_EQ(fs::nameRunningAccountInInheritedAccess(folder), fs::InheritedAccess::NotHandedOn);
    EXPECT_EQ(accessOf(folder).count(named(mSelf)), 0u) << "another account's folder";
}
