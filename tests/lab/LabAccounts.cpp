/*
 * Makes a group and one account per role with the system's tools, lets a child process become one
 * of them, and removes them on destruction. The constructor records each item once its tool
 * succeeds, so the destructor can undo a set-up that stopped halfway, with mReady still false.
 * Names end in the process id, keeping concurrent test processes apart.
 */
#include "lab/LabAccounts.h"

#include <cstdlib>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace lumtest {

bool runTool(const std::vector<std::string>& args, mode_t mask)
{
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::umask(mask);
        std::vector<char*> argv;
        for (const std::string& a : args)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        ::execvp(argv[0], argv.data());
        ::_exit(127);
    }
    int status = 0;
    // A failed fork, a death by signal and a non-zero exit, such as 127 when the program could not
    // be started, all give false.
    return pid > 0 && ::waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

LabAccounts::LabAccounts(const std::vector<std::string>& roles)
    : mGroup("lumlab" + std::to_string(::getpid()))
{
    if (::geteuid() != 0 || !runTool({"/usr/sbin/groupadd", mGroup}))
        return;
    mGroupMade = true;
    const struct group* made = ::getgrnam(mGroup.c_str());
    if (!made)
        return;
    mGid = made->gr_gid;
    for (const std::string& role : roles) {
        const std::string name = "lum" + role + std::to_string(::getpid());
        if (!runTool(
                {"/usr/sbin/useradd", "-M", "-N", "-g", mGroup, "-d", "/nonexistent", "-s", "/usr/sbin/nologin", name}))
            return;
        mNames.push_back(name);
        const passwd* account = ::getpwnam(name.c_str());
        if (!account)
            return;
        mUids.push_back(account->pw_uid);
    }
    mReady = true;
}

bool LabAccounts::become(std::size_t role) const
{
    // The user id goes last: once root is given up, the groups can no longer be changed.
    return ::setgroups(1, &mGid) == 0 && ::setgid(mGid) == 0 && ::setuid(mUids[role]) == 0;
}

TmpReachableByEveryAccount::TmpReachableByEveryAccount()
{
    if (const char* tmp = std::getenv("TMPDIR"))
        mRunnersTmp = tmp;
    ::setenv("TMPDIR", "/tmp", 1);
}

TmpReachableByEveryAccount::~TmpReachableByEveryAccount()
{
    if (mRunnersTmp)
        ::setenv("TMPDIR", mRunnersTmp->c_str(), 1);
    else
        ::unsetenv("TMPDIR");
}

LabAccounts::~LabAccounts()
{
    // Accounts go first, because groupdel refuses a group that is still some account's primary
    // group.
    for (const std::string& name : mNames)
        runTool({"/usr/sbin/userdel", name});
    if (mGroupMade)
        runTool({"/usr/sbin/groupdel", mGroup});
}

} // namespace lumtest
