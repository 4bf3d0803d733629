// The class dialog and its create-class sheet: users move between classes, take-out acts on
// the members' selection, buttons without the selection they need say so, and nothing is
// written before OK.

#include "admin/users/AddToClassesPresenter.h"
#include "admin/users/CreateClassPresenter.h"

#include "admin/AdminTestFixture.h"

#include <gtest/gtest.h>

namespace {

using ClassList = std::vector<std::pair<std::string, std::vector<std::string>>>;

// The presenter is built with the fixture but reads nothing useful yet: a test first sets up users
// and classes and then calls initialize(), and has to call it again to see what was stored since.
class AddToClassesPresenterTest : public lumtest::AdminTest {
protected:
    AddToClassesPresenter mPresenter;

    // Finds the row by name, so that a test doesn't depend on the order of the list. An unknown
    // name fails the test and leaves the selection as it was, since the ASSERT ends just this
    // helper.
    void selectUserNamed(const std::string& name)
    {
        const auto& users = mPresenter.userList();
        const auto it = std::find(users.begin(), users.end(), name);
        ASSERT_NE(it, users.end()) << name;
        mPresenter.selectUser(static_cast<int>(it - users.begin()));
    }
};

TEST_F(AddToClassesPresenterTest, OpensOnTheFirstUserClassAndMemberWithTheButtonsThatApply)
{
    makeUsers({"Ann", "Bob"});
    writeClasses({{"Math", {"Bob"}}, {"Art", {}}});
    mPresenter.initialize();
    EXPECT_EQ(mPresenter.userList(), (Names {"Ann", "Bob"}));
    EXPECT_EQ(mPresenter.classNames(), (Names {"Math", "Art"}));
    EXPECT_EQ(mPresenter.selectedUser(), 0);
    EXPECT_EQ(mPresenter.selectedClass(), 0);
    EXPECT_EQ(mPresenter.membersOfSelectedClass(), Names {"Bob"});
    EXPECT_EQ(mPresenter.selectedMember(), 0);
    EXPECT_TRUE(mPresenter.deleteClassEnabled());
    EXPECT_TRUE(mPresenter.deleteUserInClassEnabled());
    EXPECT_TRUE(mPresenter.assignUserToClassEnabled());

    // An empty class has no member to select: the index becomes -1 and take-out is disabled with
    // it.
    mPresenter.selectClass(1);
    EXPECT_TRUE(mPresenter.membersOfSelectedClass().empty());
    EXPECT_EQ(mPresenter.selectedMember(), -1);
    EXPECT_FALSE(mPresenter.deleteUserInClassEnabled());
}

TEST_F(AddToClassesPresenterTest, AUserAssignedToOneClassThenAnotherIsOnlyInTheSecondAfterOK)
{
    makeUsers({"Ann", "Bob"});
    writeClasses({{"A", {"Bob"}}, {"B", {}}});
    mPresenter.initialize();
    selectUserNamed("Ann");
    mPresenter.selectClass(0);
    mPresenter.AssignUserToClassButton();
    // The new member is appended, not sorted in, and becomes the selected one: Ann lands at index
    // 1 behind Bob.
    EXPECT_EQ(mPresenter.membersOfSelectedClass(), (Names {"Bob", "Ann"}));
    EXPECT_EQ(mPresenter.selectedMember(), 1);
    mPresenter.selectClass(1);
    // Assigning to B also takes Ann out of A, as a user is in one class at most. Going back to A
    // below shows it.
    mPresenter.AssignUserToClassButton();
    EXPECT_EQ(mPresenter.membersOfSelectedClass(), Names {"Ann"});
    mPresenter.selectClass(0);
    EXPECT_EQ(mPresenter.membersOfSelectedClass(), Names {"Bob"});
    EXPECT_TRUE(mAlerts.shown().empty());

    // The moves so far exist in the presenter alone; the stored classes change with OKButton().
    EXPECT_EQ(storedClasses(), (ClassList {{"A", {"Bob"}}, {"B", {}}})); // nothing written yet
    EXPECT_TRUE(mPresenter.OKButton());
    EXPECT_EQ(storedClasses(), (ClassList {{"A", {"Bob"}}, {"B", {"Ann"}}}));
}

TEST_F(AddToClassesPresenterTest, CancelDropsEveryChangeAddedAndDeletedClassesIncluded)
{
    makeUsers({"Ann"});
    writeClasses({{"A", {"Ann"}}});
    mPresenter.initialize();
    // With the single class A deleted, the added one takes index 0 and is selected.
    mPresenter.DeleteClassButton();
    mPresenter.addClass("New");
    EXPECT_EQ(mPresenter.classNames(), Names {"New"});
    EXPECT_EQ(mPresenter.selectedClass(), 0);
    mPresenter.CancelButton();
    EXPECT_EQ(storedClasses(), (ClassList {{"A", {"Ann"}}}));

    // A cancelled presenter is used again by initializing it, which brings back the stored class A
    // and drops New.
    mPresenter.initialize();
    EXPECT_EQ(mPresenter.classNames(), Names {"A"});
    mPresenter.DeleteClassButton();
    mPresenter.addClass("New");
    ASSERT_TRUE(mPresenter.OKButton());
    EXPECT_EQ(storedClasses(), (ClassList {{"New", {}}})); // Ann stays a user, without a class
    EXPECT_TRUE(LumAdmin::doesUserExist("Ann"));
}

TEST_F(AddToClassesPresenterTest, TakeOutActsOnTheSelectedMemberOfTheSelectedClass)
{
    makeUsers({"Ann", "Bob", "Cy"});
    writeClasses({{"A", {"Ann", "Bob"}}, {"B", {"Cy"}}});
    mPresenter.initialize();
    selectUserNamed("Cy"); // the users' selection plays no part
    mPresenter.selectClass(0);
    // Index 1 of A is Bob. After he is taken out the selection falls back to Ann at 0, so the next
    // take-out works without a new click; after her it is -1.
    mPresenter.selectMember(1);
    mPresenter.DeleteUserFromClassButton();
    EXPECT_EQ(mPresenter.membersOfSelectedClass(), Names {"Ann"});
    EXPECT_EQ(mPresenter.selectedMember(), 0);
    mPresenter.DeleteUserFromClassButton();
    EXPECT_TRUE(mPresenter.membersOfSelectedClass().empty());
    EXPECT_EQ(mPresenter.selectedMember(), -1);
    ASSERT_TRUE(mPresenter.OKButton());
    EXPECT_EQ(storedClasses(), (ClassList {{"A", {}}, {"B", {"Cy"}}}));
}

TEST_F(AddToClassesPresenterTest, AButtonWithoutTheSelectionItNeedsSaysSoAndDoesNothing)
{
    // No classes and no users at all.
    mPresenter.initialize();
    EXPECT_FALSE(mPresenter.deleteClassEnabled());
    EXPECT_FALSE(mPresenter.assignUserToClassEnabled());
    // The buttons are pressed although they are disabled, as the presenter must hold out without
    // the panel's help.
    mPresenter.AssignUserToClassButton();
    mPresenter.DeleteClassButton();
    mPresenter.DeleteUserFromClassButton();
    // The order follows the three presses. With both user and class missing, assigning complains
    // about the user first.
    EXPECT_EQ(shownTexts(),
        (Names {errorText(ErrorKeys::kUserNotSelectedErr), errorText(ErrorKeys::kNoClassesErr),
            errorText(ErrorKeys::kUserNotSelectedErr)}));

    // A user but no class: the assign button is enabled, and says that a class is missing.
    makeUsers({"Ann"});
    // Alerts accumulate, so the three from above are cleared before the next ones are compared.
    mAlerts.clear();
    mPresenter.initialize();
    EXPECT_TRUE(mPresenter.assignUserToClassEnabled());
    mPresenter.AssignUserToClassButton();
    EXPECT_EQ(shownTexts(), Names {errorText(ErrorKeys::kNoClassesErr)});
    EXPECT_TRUE(mPresenter.OKButton());
    // OK with nothing to store succeeds and leaves the stored classes empty.
    EXPECT_TRUE(storedClasses().empty());
}

TEST_F(AddToClassesPresenterTest, TheSingleUsersNameIsNeverPutIntoAClass)
{
    // The user exists and the class is there, so the refusal can come from the name alone.
    makeUsers({"LumUser"});
    writeClasses({{"A", {}}});
    mPresenter.initialize();
    selectUserNamed("LumUser");
    mPresenter.AssignUserToClassButton();
    EXPECT_EQ(shownTexts(), Names {errorText(ErrorKeys::kUserNameReserved)});
    EXPECT_TRUE(mPresenter.membersOfSelectedClass().empty());
}

TEST_F(AddToClassesPresenterTest, TheCreateSheetRefusesEmptyBlankAndDuplicateNamesUntilTyping)
{
    writeClasses({{"Math", {}}});
    mPresenter.initialize();
    // The sheet knows no classes itself; it asks the presenter through this callback, and so sees
    // the dialog's unsaved additions and deletions.
    CreateClassPresenter sheet([this](const std::string& name) { return mPresenter.hasClassNamed(name); });
    sheet.initialize();
    // One attempt: the text typed, whether the sheet then closes, and the error key left behind,
    // empty on success.
    struct Step {
        const char* typed;
        bool ends;
        const char* key;
    };
    // Control characters are refused both inside and at the end of a name, while a leading blank
    // has an error of its own. The valid name comes last because it ends the sheet.
    const Step steps[] = {
        {"", false, ErrorKeys::kEmptyName},
        {" Art", false, ErrorKeys::kStartWithBlank2},
        {"A\trt", false, ErrorKeys::kClassNameNotAllowed},
        {"Art\x01", false, ErrorKeys::kClassNameNotAllowed},
        {"mATH", false, ErrorKeys::kDuplicateName},
        {"Art", true, ""},
    };
    for (const Step& step : steps) {
        // From the second step on, the error of the step before is still set here, which is what
        // the check after typing relies on.
        sheet.typeClassName(step.typed);
        EXPECT_EQ(sheet.errorKey(), "") << "typing hides the error";
        EXPECT_EQ(sheet.CreateButton(), step.ends) << step.typed;
        EXPECT_EQ(sheet.errorKey(), step.key) << step.typed;
    }
    EXPECT_EQ(sheet.className(), "Art");
    // Cancel clears the accepted name, so a caller reading className() afterwards gets an empty
    // string and not "Art".
    sheet.CancelButton();
    EXPECT_EQ(sheet.className(), "");

    // A class deleted in the dialog may be created again before OK.
    mPresenter.DeleteClassButton();
    // "math" would have collided with "Math" as "mATH" did above. It is accepted now because the
    // duplicate check sees the dialog's working list, although the stored classes still hold Math.
    sheet.typeClassName("math");
    EXPECT_TRUE(sheet.CreateButton());
}

} // namespace
