// The logon dialog's rules on a data folder whose user folders belong to other accounts of the
// computer: the checks run in a child process that is really another account.
#include "core/logon/LoginPresenter.h"

#include "core/UsersTestFixture.h"
#include "core/logon/LumAdminLoginUsers.h"
#include "core/messages/ErrorKeys.h"
#include "core/users/LumAdmin.h"
#include "lab/LabAccounts.h"
#include "platform/files/FileSystem.h"
#include "support/FakeLoginSiteOptions.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <grp.h>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// Debian's "nobody": an account in no group of the data folder.
constexpr uid_t kOtherAccount = 65534;
constexpr gid_t kOtherGroup = 65534;

class LumAdminLoginUsersTest : public lumtest::UsersTest {
protected:
    // The other account must reach the data folder: the runner's own scratch folder is private.
    static void SetUpTestSuite() { sTmp.emplace(); }
    static void TearDownTestSuite() { sTmp.reset(); }
    static inline std::optional<lumtest::TmpReachableByEveryAccount> sTmp;

    void SetUp() override
    {
        lumtest::UsersTest::SetUp();
        ::chmod(mData.root().path().c_str(), 0755);
    }

    // Runs the steps as the other account; true when they answered true.
    static bool asOtherAccount(const std::function<bool()>& steps)
    {
        const pid_t pid = ::fork();
        if (pid == 0) {
            const bool dropped
                = ::setgroups(1, &kOtherGroup) == 0 && ::setgid(kOtherGroup) == 0 && ::setuid(kOtherAccount) == 0;
            ::_exit(dropped && steps() ? 0 : 1);
        }
        int status = 0;
        return pid > 0 && ::waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

    // A user made by this (the administrator's) account, with a password, closed as a lab
    // closes it: folderMode for the folder, fileMode for its password file.
    void makeClosedUser(const std::string& name, mode_t folderMode, mode_t fileMode) const
    {
        ASSERT_TRUE(LumAdmin::createDirectoryForUser(name));
        ASSERT_TRUE(LumAdmin::savePassword("staff-room", name));
        ASSERT_EQ(::chmod(userFile(name, ".PSWD").c_str(), fileMode), 0);
        ASSERT_EQ(::chmod((usersDir() + name).c_str(), folderMode), 0);
    }

    // Picks the user from the list and presses Start with a password typed twice; true when
    // the one outcome is the message of the key and nobody was logged on.
    static bool startSaysOnly(const std::string& name, const std::string& key)
    {
        LumAdminLoginUsers users;
        lumtest::FakeLoginSiteOptions site {false, true};
        LoginPresenter p(3, users, site);
        p.initialize();
        const auto& list = p.fields().users;
        for (std::size_t i = 0; i < list.size(); ++i)
            if (list[i] == name)
                p.userNameMenu(static_cast<int>(i));
        if (p.chosenName() != name || p.fields().confirmationShown)
            return false;
        p.typePassword("mine");
        p.typePasswordAgain("mine");
        const LoginOutcome outcome = p.startButton();
        return outcome.kind == LoginOutcome::Kind::Message && outcome.key == key && !LumAdmin::instance().validUser();
    }
};

} // namespace

TEST_F(LumAdminLoginUsersTest, AUserFolderThisAccountMayNotReadBelongsToAnotherAccount)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "running as another account needs root";
    makeClosedUser("Admin", 03770, 0600);
    makeClosedUser("Ada", 02770, 0660); // closed folder
    makeClosedUser("Bo", 02775, 0600); // open folder, closed password file
    makeClosedUser("Cy", 02775, 0644); // open to everybody
    const std::string before = lumtest::readAll(userFile("Ada", ".PSWD"));

    struct Case {
        const char* name;
        bool otherAccount;
    };
    for (const Case& c : {Case {"Admin", true}, Case {"Ada", true}, Case {"Bo", true}, Case {"Cy", false}}) {
        EXPECT_EQ(asOtherAccount([&] { return LumAdminLoginUsers().belongsToAnotherAccount(c.name); }), c.otherAccount)
            << c.name;
        EXPECT_FALSE(LumAdminLoginUsers().belongsToAnotherAccount(c.name)) << c.name << ": the owner reaches it";
    }
    EXPECT_FALSE(asOtherAccount([] { return LumAdminLoginUsers().belongsToAnotherAccount("Nobody"); }));

    EXPECT_TRUE(asOtherAccount([] { return startSaysOnly("Ada", ErrorKeys::kUserFolderOtherAccount); }));
    EXPECT_TRUE(asOtherAccount([] { return startSaysOnly("Bo", ErrorKeys::kUserFolderOtherAccount); }));
    EXPECT_TRUE(asOtherAccount([] { return startSaysOnly("Admin", ErrorKeys::kAdminFolderOtherAccount); }));
    EXPECT_EQ(lumtest::readAll(userFile("Ada", ".PSWD")), before);
    EXPECT_TRUE(LumAdmin::isPasswordCorrect("staff-room", "Admin"));
}
