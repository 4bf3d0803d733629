// The clean-up run by one lab account meets another account's temporaries that it may not even
// open, so it cannot try their locks: it goes by their age, and a removal the folder refuses is
// silent. Real accounts, made by the test as root and removed afterwards.
#include "lab/LabAccounts.h"
#include "platform/files/FileSystem.h"
#include "platform/files/ModifiedAgo.h"
#include "platform/files/OtherCopy.h"
#include "platform/files/TemporaryFile.h"
#include "platform/files/WriterLock.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <functional>
#include <grp.h>
#include <optional>
#include <pwd.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace fs = platform::fs;

namespace {

// The number of temporaries the account's start-up clean-up removed from the folder.
int cleanedAs(const lumtest::LabAccounts& accounts, std::size_t which, const std::string& folder)
{
    const pid_t pid = ::fork();
    if (pid == 0)
        ::_exit(accounts.become(which) ? fs::removeStaleTemporaryFiles(folder) : 100);
    int status = 0;
    return pid > 0 && ::waitpid(pid, &status, 0) == pid && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace

TEST(TemporaryFileAccounts, AnotherAccountsTemporaryItCannotTryGoesOnlyWhenADayOldAndARefusalIsSilent)
{
    lumtest::LabAccounts accounts({"a", "b"});
    if (!accounts.ready())
        GTEST_SKIP() << "making lab accounts needs root and useradd";
    std::optional<lumtest::TmpReachableByEveryAccount> reachable(std::in_place);
    lumtest::TempDir dir;
    reachable.reset();
    const std::string shared = dir.mkdir("shared"); // the group may remove anything here
    const std::string sticky = dir.mkdir("sticky"); // each account removes only its own here
    for (const auto& [folder, mode] : {std::pair {dir.path(), 02775}, {shared, 02775}, {sticky, 03775}}) {
        ASSERT_EQ(::chown(folder.c_str(), 0, accounts.gid()), 0);
        ASSERT_EQ(::chmod(folder.c_str(), static_cast<mode_t>(mode)), 0);
    }
    // The first account's copy crashes while saving into each folder: its temporaries stay closed
    // to everyone else, as they are until their save commits.
    lumtest::OtherCopy crashed([&](const std::function<void()>& ready) {
        if (!accounts.become(0))
            return;
        fs::TemporaryFile inShared(shared + "/prefs", fs::TemporaryFile::Creation::NamedAtOnce);
        fs::TemporaryFile inSticky(sticky + "/prefs", fs::TemporaryFile::Creation::NamedAtOnce);
        if (inShared.write("half") == 0 && inSticky.write("half") == 0)
            ready();
    });
    ASSERT_TRUE(crashed.ready());
    crashed.kill();
    std::vector<std::string> left;
    for (const std::string& folder : {shared, sticky})
        for (const fs::Entry& entry : fs::list(folder).value_or(std::vector<fs::Entry> {}))
            left.push_back(folder + "/" + entry.name);
    ASSERT_EQ(left.size(), 2u);
    struct stat st;
    ASSERT_EQ(::stat(left[0].c_str(), &st), 0);
    ASSERT_EQ(st.st_uid, accounts.uid(0));
    ASSERT_EQ(st.st_mode & 077, 0u);

    // Fresh: the second account cannot tell a crash from a save in progress, and leaves them.
    EXPECT_EQ(cleanedAs(accounts, 1, shared), 0);
    EXPECT_EQ(cleanedAs(accounts, 1, sticky), 0);
    for (const std::string& path : left)
        EXPECT_TRUE(fs::isRegularFile(path)) << path;

    // A day later they are abandoned; the sticky folder keeps the other account's, silently.
    for (const std::string& path : left)
        lumtest::modifiedAgo(path, fs::WriterLock::kUntestableAgeSeconds + 60);
    EXPECT_EQ(cleanedAs(accounts, 1, shared), 1);
    EXPECT_EQ(cleanedAs(accounts, 1, sticky), 0);
    EXPECT_FALSE(fs::existsNoFollow(left[0]));
    EXPECT_TRUE(fs::isRegularFile(left[1]));
    // Its owner's own start takes it.
    EXPECT_EQ(cleanedAs(accounts, 0, sticky), 1);
}
