// The password and logons dialogs: who each lists, the missing selection, and the user's file
// removed after Yes, the user leaving the list at once.

#include "admin/users/UserListActionPresenter.h"

#include "admin/AdminTestFixture.h"

#include <gtest/gtest.h>

namespace {

using Purpose = UserListActionPresenter::Purpose;

constexpr int kYes = 0;
constexpr int kNo = 1;

// Holds no presenter, because the purpose given at construction decides which users are listed,
// what is asked and which file goes; each test makes its own.
class UserListActionPresenterTest : public lumtest::AdminTest { };

TEST_F(UserListActionPresenterTest, RemovingAPasswordListsUsersWithOneAndRemovesTheChosenOnesFile)
{
    makeUsers({"Ann", "Bob"});
    makeUser("Cy"); // no password yet
    UserListActionPresenter presenter(Purpose::RemovePassword);
    presenter.initialize();
    // Cy has no password and is left out. The administrator has one, as the last check shows, but
    // is not offered here.
    EXPECT_EQ(presenter.userList(), (Names {"Ann", "Bob"}));
    EXPECT_EQ(presenter.selectedUser(), 0);

    // -1 stands for no selection. The press must then give a message and ask nothing, so no answer
    // is prepared.
    presenter.selectUser(-1);
    EXPECT_FALSE(presenter.ActionButton());
    EXPECT_EQ(shownTexts(), Names {errorText(ErrorKeys::kUserNotSelectedErr)});

    mAlerts.clear();
    presenter.selectUser(1);
    answer({kNo});
    EXPECT_FALSE(presenter.ActionButton());
    EXPECT_TRUE(LumAdmin::doesPasswordExistForUser("Bob"));
    answer({kYes});
    EXPECT_TRUE(presenter.ActionButton());
    EXPECT_EQ(shownTexts(),
        (Names {displayText(DisplayKeys::kRemoveUserPassword, {"Bob"}),
            displayText(DisplayKeys::kRemoveUserPassword, {"Bob"})}));
    EXPECT_FALSE(LumAdmin::doesPasswordExistForUser("Bob"));
    // Only the password file goes; the user's folder stays.
    EXPECT_TRUE(LumAdmin::doesUserExist("Bob"));
    EXPECT_EQ(presenter.userList(), Names {"Ann"});
    EXPECT_TRUE(LumAdmin::doesPasswordExistForUser("Admin"));
}

TEST_F(UserListActionPresenterTest, LoggingOffListsTheUsersLoggedOnAndDropsTheOneLoggedOff)
{
    makeUsers({"Ann", "Bob", "Cy"});
    // The administrator is logged on as well, to show that the list leaves that name out; Bob gets
    // no lock and must be missing too.
    for (const char* user : {"Admin", "Ann", "Cy"})
        ASSERT_TRUE(LumAdmin::setLockForUser(user));
    UserListActionPresenter presenter(Purpose::Logoff);
    presenter.initialize();
    EXPECT_EQ(presenter.userList(), (Names {"Ann", "Cy"}));
    // Positions count only the listed users, so 1 is Cy even though Bob comes before Cy among all
    // users.
    presenter.selectUser(1);
    answer({kYes});
    EXPECT_TRUE(presenter.ActionButton());
    EXPECT_EQ(shownTexts(), Names {displayText(DisplayKeys::kLogoffUser, {"Cy"})});
    EXPECT_FALSE(LumAdmin::isLockedUser("Cy"));
    EXPECT_TRUE(LumAdmin::isLockedUser("Ann"));
    EXPECT_EQ(presenter.userList(), Names {"Ann"});
    // The selection falls back to the first user, so the next press logs off Ann without another
    // selectUser().
    EXPECT_EQ(presenter.selectedUser(), 0);

    // With nobody left the button says so.
    answer({kYes});
    EXPECT_TRUE(presenter.ActionButton());
    // Drops the question about Ann, so that the comparison below sees only the message of the last
    // press.
    mAlerts.clear();
    EXPECT_TRUE(presenter.userList().empty());
    EXPECT_FALSE(presenter.ActionButton());
    EXPECT_EQ(shownTexts(), Names {errorText(ErrorKeys::kUserNotSelectedErr)});
}

} // namespace
