// The removal dialog: one user, the users of a class, or every user, each after its question
// and after a warning when someone to be removed is logged on; the administrator's folder and
// the classes always stay.

#include "admin/users/RemoveUserPresenter.h"

#include "admin/AdminTestFixture.h"

#include <gtest/gtest.h>

namespace {

using ClassList = std::vector<std::pair<std::string, std::vector<std::string>>>;
using RemoveType = RemoveUserPresenter::RemoveType;

constexpr int kYes = 0;
constexpr int kNo = 1;

// Each test sets up its users, classes and logons first and then calls initialize(), which reads
// them into the presenter; selections after that are positions in those lists.
class RemoveUserPresenterTest : public lumtest::AdminTest {
protected:
    RemoveUserPresenter mPresenter;

    // The user's lock stands for a session elsewhere. ASSERT_TRUE needs a function returning void,
    // and on failure it leaves only this helper, not the test that called it.
    void logOnElsewhere(const std::string& user) const { ASSERT_TRUE(LumAdmin::setLockForUser(user)); }
};

TEST_F(RemoveUserPresenterTest, RemovesTheSelectedUserAfterYesAndKeepsItAfterNo)
{
    makeUsers({"Ann", "Bob"});
    writeClasses({{"A", {"Ann", "Bob"}}});
    mPresenter.initialize();
    EXPECT_EQ(mPresenter.removeType(), RemoveType::SelectedUser);
    EXPECT_EQ(mPresenter.userList(), (Names {"Ann", "Bob"}));
    EXPECT_EQ(mPresenter.selectedUser(), 0);
    // Positions follow userList(), so 1 is Bob.
    mPresenter.selectUser(1);

    answer({kNo});
    EXPECT_FALSE(mPresenter.PerformRemoveButton());
    EXPECT_EQ(userFolders(), (Names {"Admin", "Ann", "Bob"}));

    answer({kYes});
    EXPECT_TRUE(mPresenter.PerformRemoveButton());
    // The alerts were not cleared between the presses, so the same question appears twice, once
    // for No and once for Yes.
    EXPECT_EQ(shownTexts(),
        (Names {displayText(DisplayKeys::kRemoveUser, {"Bob"}), displayText(DisplayKeys::kRemoveUser, {"Bob"})}));
    EXPECT_EQ(mAlerts.shown().front().defaultButton, kNo); // Return keeps the user
    EXPECT_EQ(userFolders(), (Names {"Admin", "Ann"}));
    // Removing the user also takes the name out of its class, leaving no member without a folder.
    EXPECT_EQ(storedClasses(), (ClassList {{"A", {"Ann"}}}));
    EXPECT_EQ(mPresenter.userList(), Names {"Ann"});
    // Position 1 went with Bob, so the selection returns to the first user left.
    EXPECT_EQ(mPresenter.selectedUser(), 0);
}

TEST_F(RemoveUserPresenterTest, RemovingAClassHoldingTheAdministratorKeepsItsFolderAndTheEmptyClass)
{
    makeUsers({"Ann", "Bob", "Cy"});
    // The class spells the administrator "admin" while the folder is "Admin", so the name must be
    // recognized ignoring case or the folder would go with the others.
    writeClasses({{"Math", {"Ann", "admin", "Bob"}}, {"Art", {"Cy"}}});
    mPresenter.initialize();
    mPresenter.chooseRemoveType(RemoveType::UsersOfClass);
    mPresenter.selectClass(0);
    answer({kYes});
    EXPECT_TRUE(mPresenter.PerformRemoveButton());
    EXPECT_EQ(shownTexts(), Names {displayText(DisplayKeys::kRemoveUsersInClass, {"Math"})});
    EXPECT_EQ(userFolders(), (Names {"Admin", "Cy"}));
    // The folder's name alone would not show that its contents survived; the password does.
    EXPECT_TRUE(LumAdmin::isPasswordCorrect("root", "Admin"));
    // The administrator's folder stays, but the name leaves the class along with the rest.
    EXPECT_EQ(storedClasses(), (ClassList {{"Math", {}}, {"Art", {"Cy"}}}));
    EXPECT_EQ(mPresenter.userList(), Names {"Cy"});
    EXPECT_EQ(mPresenter.classNames(), (Names {"Math", "Art"})); // classes are emptied, never deleted
}

TEST_F(RemoveUserPresenterTest, RemovingEveryUserKeepsTheAdministratorAndEveryClassEmpty)
{
    makeUsers({"Ann", "Bob"});
    writeClasses({{"Math", {"Ann"}}, {"Art", {"Bob"}}});
    mPresenter.initialize();
    mPresenter.chooseRemoveType(RemoveType::AllUsers);
    answer({kYes});
    EXPECT_TRUE(mPresenter.PerformRemoveButton());
    EXPECT_EQ(shownTexts(), Names {displayText(DisplayKeys::kRemoveAllUsers)});
    EXPECT_EQ(userFolders(), Names {"Admin"});
    EXPECT_TRUE(LumAdmin::isPasswordCorrect("root", "Admin"));
    EXPECT_EQ(storedClasses(), (ClassList {{"Math", {}}, {"Art", {}}}));
    EXPECT_TRUE(mPresenter.userList().empty());
    // With an empty list there is no position to select, which is given as -1.
    EXPECT_EQ(mPresenter.selectedUser(), -1);
}

TEST_F(RemoveUserPresenterTest, NothingToRemoveIsToldForEachKindOfRemoval)
{
    mPresenter.initialize();
    // There are no users and no classes, so each press must end with a message before any
    // question; that is why no answer is prepared.
    for (RemoveType type : {RemoveType::SelectedUser, RemoveType::UsersOfClass, RemoveType::AllUsers}) {
        mPresenter.chooseRemoveType(type);
        EXPECT_FALSE(mPresenter.PerformRemoveButton());
    }
    EXPECT_EQ(shownTexts(),
        (Names {errorText(ErrorKeys::kNoUsersToRemoveErr), errorText(ErrorKeys::kNoClassesErr),
            errorText(ErrorKeys::kNoUsersToRemoveErr)}));
    EXPECT_EQ(userFolders(), Names {"Admin"});
}

TEST_F(RemoveUserPresenterTest, AUserWhoIsLoggedOnIsWarnedAboutFirst)
{
    makeUsers({"Ann", "Bob", "Cy"});
    writeClasses({{"Math", {"Ann", "Bob"}}});
    logOnElsewhere("Ann");
    logOnElsewhere("Bob");
    mPresenter.initialize();

    // No to the warning: nothing more is asked and Ann stays.
    answer({kNo});
    // The selection is still the first user, Ann, who is logged on, so the warning comes first and
    // its No ends the removal.
    EXPECT_FALSE(mPresenter.PerformRemoveButton());
    EXPECT_EQ(shownTexts(), Names {displayText(DisplayKeys::kRemoveLoggedOnUser, {"Ann"})});
    EXPECT_EQ(mAlerts.shown().front().defaultButton, kNo);
    EXPECT_TRUE(LumAdmin::doesUserExist("Ann"));

    // The class: one warning naming both, then the question.
    mAlerts.clear();
    mPresenter.chooseRemoveType(RemoveType::UsersOfClass);
    // The first Yes answers the warning and the second the question about the class. No class was
    // selected by the test, so the removal falls on Math, the only one.
    answer({kYes, kYes});
    EXPECT_TRUE(mPresenter.PerformRemoveButton());
    // Both names go into one place of the message, joined by a comma and a blank.
    EXPECT_EQ(shownTexts(),
        (Names {displayText(DisplayKeys::kRemoveLoggedOnUsers, {"Ann, Bob"}),
            displayText(DisplayKeys::kRemoveUsersInClass, {"Math"})}));
    EXPECT_EQ(userFolders(), (Names {"Admin", "Cy"}));

    // Nobody logged on: no warning.
    mAlerts.clear();
    mPresenter.chooseRemoveType(RemoveType::SelectedUser);
    answer({kYes});
    // Cy is the only user left and is selected without a call to selectUser(), so the list and its
    // selection followed the removal of the class.
    EXPECT_TRUE(mPresenter.PerformRemoveButton());
    EXPECT_EQ(shownTexts(), Names {displayText(DisplayKeys::kRemoveUser, {"Cy"})});
}

} // namespace
