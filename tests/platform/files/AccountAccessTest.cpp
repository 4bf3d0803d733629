// Whose a path is and what the running account may do there, on real folders; where another
// account is the point, a child process that really is one (as root), skipped elsewhere.
#include "platform/files/AccountAccess.h"

#include "lab/LabAccounts.h"
#include "platform/files/FileSystem.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <grp.h>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using platform::fs::Reach;
using platform::fs::WriteProbe;

constexpr uid_t kOtherAccount = 65534; // Debian's "nobody"
constexpr gid_t kOtherGroup = 65534;

// The answer the steps give as the other account, or -1 when the child failed.
int asOtherAccount(const std::function<int()>& steps)
{
    // The child gives up its groups first and its user last, since a process that is no longer
    // root may not change the other two. It leaves through _exit so that it does not run the exit
    // handlers it inherited from the test program.
    const pid_t pid = ::fork();
    if (pid == 0) {
        const bool dropped
            = ::setgroups(1, &kOtherGroup) == 0 && ::setgid(kOtherGroup) == 0 && ::setuid(kOtherAccount) == 0;
        ::_exit(dropped ? steps() : 120);
    }
    int status = 0;
    // The answer travels as an exit status, so steps must return 0 to 255 and not 120, which means
    // that the account could not be changed. A child ended by a signal also counts as failed.
    if (pid <= 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) == 120)
        return -1;
    return WEXITSTATUS(status);
}

// Gives each test its own folder, opened up so that a child running as another account can get to
// what the test puts inside.
class AccountAccessTest : public ::testing::Test {
protected:
    // The other account must reach the folders: the runner's own scratch folder is private.
    static void SetUpTestSuite() { sTmp.emplace(); }
    static void TearDownTestSuite() { sTmp.reset(); }
    // Shared by the whole suite; the optional lets it begin in SetUpTestSuite and end in
    // TearDownTestSuite rather than at program start and exit.
    static inline std::optional<lumtest::TmpReachableByEveryAccount> sTmp;

    // Mode 0755 lets other accounts enter and list the folder but not write in it; each test sets
    // narrower or wider modes further down.
    void SetUp() override { ::chmod(mDir.path().c_str(), 0755); }
    lumtest::TempDir mDir;
};

} // namespace

TEST_F(AccountAccessTest, AProbeLeavesNothingAndOldProbesNeverStandInItsWay)
{
    const std::string folder = mDir.mkdir("Users");
    // What a probe cut short by a crash might have left, under the names the fallback uses.
    mDir.write("Users/.writeprobe.1.1.tmp", "");
    EXPECT_EQ(platform::fs::probeFolderForWriting(folder), WriteProbe::Writable);
    // A trailing slash makes no difference to the answer.
    EXPECT_EQ(platform::fs::probeFolderForWriting(folder + "/"), WriteProbe::Writable);
    const auto entries = platform::fs::list(folder);
    ASSERT_TRUE(entries.has_value());
    ASSERT_EQ(entries->size(), 1u) << "only the old probe is there";
    // Missing covers both a path where nothing stands and one where a plain file stands instead of
    // a folder.
    EXPECT_EQ(platform::fs::probeFolderForWriting(mDir.file("gone")), WriteProbe::Missing);
    EXPECT_EQ(platform::fs::probeFolderForWriting(mDir.write("a-file", "x")), WriteProbe::Missing);
}

TEST_F(AccountAccessTest, AnotherAccountIsRefusedWhereOnlyTheOwnerWrites)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "running as another account needs root";
    const std::string closed = mDir.mkdir("closed");
    const std::string open = mDir.mkdir("open");
    // In closed, others may enter and list but not write. In open, everyone may write, and the
    // sticky bit keeps them from deleting each other's files.
    ASSERT_EQ(::chmod(closed.c_str(), 02755), 0);
    ASSERT_EQ(::chmod(open.c_str(), 03777), 0);
    const std::string secret = mDir.write("open/secret", "s");
    ASSERT_EQ(::chmod(secret.c_str(), 0600), 0);
    const std::string hidden = mDir.mkdir("hidden");
    mDir.write("hidden/inside", "i");
    // The file inside is out of reach whatever its own mode is, since nobody but the owner and
    // root may pass through a 0700 folder.
    ASSERT_EQ(::chmod(hidden.c_str(), 0700), 0);

    // The enum goes through the exit status as an int. A failed child gives -1, which no expected
    // value should match, so the check fails instead of passing by chance.
    auto probe = [](const std::string& path) {
        return asOtherAccount([path] { return static_cast<int>(platform::fs::probeFolderForWriting(path)); });
    };
    auto reach = [](const std::string& path) {
        return asOtherAccount([path] { return static_cast<int>(platform::fs::readReach(path)); });
    };
    EXPECT_EQ(probe(closed), static_cast<int>(WriteProbe::Refused));
    EXPECT_EQ(probe(open), static_cast<int>(WriteProbe::Writable));
    EXPECT_EQ(reach(secret), static_cast<int>(Reach::Refused));
    EXPECT_EQ(reach(hidden), static_cast<int>(Reach::Refused));
    EXPECT_EQ(reach(hidden + "/inside"), static_cast<int>(Reach::Refused));
    EXPECT_EQ(reach(closed), static_cast<int>(Reach::Reachable));
    EXPECT_EQ(reach(mDir.file("gone")), static_cast<int>(Reach::Missing));
    EXPECT_EQ(platform::fs::readReach(secret), Reach::Reachable) << "its owner reads it";
    // The one entry is the secret file written above.
    EXPECT_EQ(platform::fs::list(open)->size(), 1u) << "the other account's probe left nothing";
}

TEST_F(AccountAccessTest, TheOwnerIsThePathsOwnNeverALinksTarget)
{
    const std::string folder = mDir.mkdir("mine");
    EXPECT_EQ(platform::fs::ownerOf(folder), ::geteuid());
    EXPECT_EQ(platform::fs::runningAccount(), ::geteuid());
    EXPECT_EQ(platform::fs::ownerOf(mDir.file("gone")), std::nullopt);
    if (::geteuid() != 0)
        GTEST_SKIP() << "giving a link to another account needs root";
    const std::string link = mDir.file("link");
    ASSERT_EQ(::symlink(folder.c_str(), link.c_str()), 0);
    // lchown changes the link itself, where chown would follow it to the folder; a group of -1
    // leaves the group as it is.
    ASSERT_EQ(::lchown(link.c_str(), kOtherAccount, static_cast<gid_t>(-1)), 0);
    EXPECT_EQ(platform::fs::ownerOf(link), kOtherAccount);
    // The folder still belongs to root, which made it, as the test gets here only when running as
    // root.
    EXPECT_EQ(platform::fs::ownerOf(folder), 0u);
}
