// The add-users dialog's rules: the checks in their order, the names that are never given to
// a user, the password choice that each opening resets, the stored hash, and the edition's
// limit on users.

#include "admin/users/AddUserPresenter.h"

#include "admin/AdminTestFixture.h"
#include "core/users/LumEncryption.h"
#include "support/TestNames.h"

#include <gtest/gtest.h>

namespace {

using Focus = AddUserPresenter::Focus;

// Works the presenter as the dialog would, without one: type() fills the fields, AddUserButton()
// is the press, and the outcome is read back through LumAdmin and the user folders. The member
// presenter is built with 3, which the last test shows to have no limit of five users; that test
// makes its own with 2.
class AddUserPresenterTest : public lumtest::AdminTest {
protected:
    AddUserPresenter mPresenter {3};

    // The defaults type empty text into both password fields, so a call with only a name also
    // replaces whatever passwords were typed before it.
    void type(const std::string& name, const std::string& password1 = {}, const std::string& password2 = {})
    {
        mPresenter.typeUserName(name);
        mPresenter.typePassword1(password1);
        mPresenter.typePassword2(password2);
    }
    // Gives the file's raw bytes, so a test can look at the stored form itself and not only at
    // whether a password is accepted.
    std::string passwordFile(const std::string& user) const { return readAll(userFile(user, LumAdmin::kPasswordFile)); }
};

TEST_F(AddUserPresenterTest, AddsAUserWithoutAPasswordUnlessTheAdministratorSetsOneNow)
{
    makeUsers({"Bob"});
    EXPECT_EQ(mPresenter.initialize(), Focus::Name);
    EXPECT_EQ(mPresenter.userList(), Names {"Bob"}); // the administrator is not listed
    EXPECT_FALSE(mPresenter.passwordFieldsEnabled());

    type("Kim", "typed", "typed"); // typed into disabled fields: no password now
    // Name is returned after a success and after a refused name alike, so the focus alone does not
    // show that Kim was added; the checks on the user and on the alerts do.
    EXPECT_EQ(mPresenter.AddUserButton(), Focus::Name);
    EXPECT_TRUE(LumAdmin::doesUserExist("Kim"));
    EXPECT_FALSE(LumAdmin::doesPasswordExistForUser("Kim"));

    mPresenter.AdminCreateButton();
    EXPECT_TRUE(mPresenter.passwordFieldsEnabled());
    type("Lee", "s3cret", "s3cret");
    EXPECT_EQ(mPresenter.AddUserButton(), Focus::Name);
    // The password is kept as a hash, never as typed.
    const std::string stored = passwordFile("Lee");
    EXPECT_TRUE(LumEncryption::isHashedForm(stored));
    // A value in hashed form could still carry the typed text inside it, so the text is searched
    // for as well.
    EXPECT_EQ(stored.find("s3cret"), std::string::npos);
    EXPECT_TRUE(LumAdmin::isPasswordCorrect("s3cret", "Lee"));

    EXPECT_TRUE(mAlerts.shown().empty());
    // initialize() ran when only Bob existed, so Kim and Lee can be here only because each
    // successful press brought the list up to date.
    EXPECT_EQ(mPresenter.userList(), (Names {"Bob", "Kim", "Lee"}));
    // A success empties all three fields for the next user, whereas a refusal leaves the name in
    // place.
    EXPECT_EQ(mPresenter.userName(), "");
    EXPECT_EQ(mPresenter.password1(), "");
    EXPECT_EQ(mPresenter.password2(), "");
}

TEST_F(AddUserPresenterTest, EachOpeningResetsTheChoiceSoAStaleChoiceStoresNoEmptyPassword)
{
    mPresenter.initialize();
    mPresenter.AdminCreateButton();
    // The dialog closes with the password choice still on. If it lasted into the next opening,
    // Kim's two empty fields would be taken as the empty password and a password file would be
    // written.
    mPresenter.DoneButton();

    mPresenter.initialize();
    EXPECT_FALSE(mPresenter.adminCreatePassword());
    type("Kim");
    mPresenter.AddUserButton();
    EXPECT_TRUE(LumAdmin::doesUserExist("Kim"));
    EXPECT_FALSE(LumAdmin::doesPasswordExistForUser("Kim"));
}

TEST_F(AddUserPresenterTest, TwoEmptyPasswordFieldsStoreTheEmptyPassword)
{
    mPresenter.initialize();
    mPresenter.AdminCreateButton();
    type("Kim");
    mPresenter.AddUserButton();
    // The empty password is one zero byte on disk, which keeps it apart from a user with no
    // password file. The length is given because a string made from the literal "\0" would be
    // empty.
    EXPECT_EQ(passwordFile("Kim"), std::string(1, '\0'));
    EXPECT_TRUE(LumAdmin::isPasswordCorrect("", "Kim"));
}

struct Refusal {
    const char* name;
    const char* key;
};

// Takes the fixture from AddUserPresenterTest and only GetParam() from WithParamInterface;
// TestWithParam would bring in a second ::testing::Test base.
class AddUserRefusal : public AddUserPresenterTest, public ::testing::WithParamInterface<Refusal> { };

TEST_P(AddUserRefusal, IsToldAndCreatesNothing)
{
    makeUsers({"Bob"});
    const Names before = userFolders();
    // A reserved name that got through could rewrite the administrator's password without changing
    // the list of folders, so the file is compared too.
    const std::string adminPassword = passwordFile("Admin");
    mPresenter.initialize();
    mPresenter.AdminCreateButton();
    // The two passwords match and are acceptable, which leaves the name as the only possible
    // reason for a refusal.
    type(GetParam().name, "pw", "pw");
    EXPECT_EQ(mPresenter.AddUserButton(), Focus::Name);
    // The one name of a character Mac Roman lacks is that character, which the message names.
    const std::string told = GetParam().key == std::string(ErrorKeys::kNameCharacterErr)
        ? errorText(GetParam().key, {GetParam().name})
        : errorText(GetParam().key);
    // Comparing the whole list also proves that a name with several faults would get a single
    // message.
    EXPECT_EQ(shownTexts(), Names {told});
    EXPECT_EQ(mAlerts.shown().front().style, platform::AlertStyle::Warning);
    EXPECT_EQ(userFolders(), before);
    EXPECT_EQ(passwordFile("Admin"), adminPassword);
    EXPECT_EQ(mPresenter.userName(), GetParam().name); // kept for correcting
}

// One byte over the longest accepted name. It must be defined before the table below, which keeps
// the pointer from c_str(); objects in one source file are initialized in the order they are
// defined.
const std::string kLongName(64, 'n');

// "bob" is refused because the test makes "Bob", so names are compared ignoring case. "Admin" has
// a folder too, yet must get the reserved message and not the one for an existing user.
const Refusal kRefusals[] = {
    {"", ErrorKeys::kUserNameBlank}, {" ann", ErrorKeys::kUserNameSpace}, {"bob", ErrorKeys::kUserNameExists},
    {"Admin", ErrorKeys::kUserNameReserved}, {"aDMIN", ErrorKeys::kUserNameReserved},
    {"LumUser", ErrorKeys::kUserNameReserved}, {"lumuser", ErrorKeys::kUserNameReserved},
    {"../x", ErrorKeys::kUserNameNotAllowed}, {"..", ErrorKeys::kUserNameNotAllowed},
    {"a/b", ErrorKeys::kUserNameNotAllowed}, {kLongName.c_str(), ErrorKeys::kUserNameNotAllowed},
    {"\xE5\xAF\x86", ErrorKeys::kNameCharacterErr}, // no Mac Roman form
};

// GoogleTest wants unique names of letters, digits and underscores, so a raw name such as "../x"
// cannot serve as it stands.
INSTANTIATE_TEST_SUITE_P(
    Names, AddUserRefusal, ::testing::ValuesIn(kRefusals), [](const ::testing::TestParamInfo<Refusal>& info) {
        return lumtest::testNamePart(info.param.name) + "_" + info.param.key;
    });

TEST_F(AddUserPresenterTest, ANameOf63BytesIsAccepted)
{
    mPresenter.initialize();
    // With the 64 bytes of kLongName refused above, this fixes the limit at exactly 63.
    type(std::string(63, 'n'));
    mPresenter.AddUserButton();
    EXPECT_TRUE(mAlerts.shown().empty());
    EXPECT_TRUE(LumAdmin::doesUserExist(std::string(63, 'n')));
}

TEST_F(AddUserPresenterTest, AFolderMadeSinceTheListWasReadCountsAsAUser)
{
    mPresenter.initialize();
    // The folder appears after initialize() has read the list, so a check against that list alone
    // would miss it. The differing case shows that this later check ignores case as well.
    makeUsers({"Zed"});
    type("zed");
    mPresenter.AddUserButton();
    EXPECT_EQ(shownTexts(), Names {errorText(ErrorKeys::kUserNameExists)});
}

// Here name labels the test case and is not a user name; it goes to GoogleTest unchanged, so it
// may hold only letters and digits.
struct PasswordRefusal {
    const char* name;
    std::string first;
    std::string second;
    const char* key;
};

class AddUserPasswordRefusal : public AddUserPresenterTest, public ::testing::WithParamInterface<PasswordRefusal> { };

TEST_P(AddUserPasswordRefusal, IsToldTheFieldsStayAndNoUserIsMade)
{
    const PasswordRefusal& c = GetParam();
    mPresenter.initialize();
    mPresenter.AdminCreateButton();
    type("Kim", c.first, c.second);
    // A refused password leaves the focus where it is, unlike a refused name, which returns
    // Focus::Name.
    EXPECT_EQ(mPresenter.AddUserButton(), Focus::Unchanged);
    EXPECT_EQ(shownTexts(), Names {errorText(c.key)});
    EXPECT_FALSE(LumAdmin::doesUserExist("Kim"));
    EXPECT_EQ(mPresenter.userName(), "Kim");
}

// Only the first row has differing passwords. The others repeat the same text, so the comparison
// passes and the password itself is what gets refused; 128 is one byte over the limit.
const PasswordRefusal kPasswordRefusals[] = {
    {"differInOneLetter", "secret", "secrat", ErrorKeys::kPasswordsSame},
    {"over127Bytes", std::string(128, 'p'), std::string(128, 'p'), ErrorKeys::kPasswordNotAllowed},
    {"noMacRomanForm", "\xE5\xAF\x86", "\xE5\xAF\x86", ErrorKeys::kPasswordNotAllowed},
    {"tab", "a\tb", "a\tb", ErrorKeys::kPasswordNotAllowed},
};

INSTANTIATE_TEST_SUITE_P(Passwords, AddUserPasswordRefusal, ::testing::ValuesIn(kPasswordRefusals),
    [](const ::testing::TestParamInfo<PasswordRefusal>& info) { return std::string(info.param.name); });

TEST_F(AddUserPresenterTest, APasswordOf127MacRomanBytesIsKept)
{
    // This is 126 + 1 = 127 bytes in Mac Roman but 126 + 2 = 128 in UTF-8, so a limit counted on
    // the UTF-8 text would wrongly refuse it.
    const std::string password = std::string(126, 'p') + "\xC3\xA9"; // é: one byte in Mac Roman
    mPresenter.initialize();
    mPresenter.AdminCreateButton();
    type("Kim", password, password);
    mPresenter.AddUserButton();
    EXPECT_TRUE(mAlerts.shown().empty());
    EXPECT_TRUE(LumAdmin::isPasswordCorrect(password, "Kim"));
}

TEST_F(AddUserPresenterTest, EditionTwoAllowsFiveUsersBesideTheAdministratorForAddingAndImporting)
{
    AddUserPresenter editionTwo(2);
    // The administrator takes no place: four users leave room for one, so importing is still
    // allowed and U5 becomes the fifth.
    makeUsers({"U1", "U2", "U3", "U4"});
    editionTwo.initialize();
    EXPECT_TRUE(editionTwo.ImportButton());
    editionTwo.typeUserName("U5");
    editionTwo.AddUserButton();
    EXPECT_TRUE(LumAdmin::doesUserExist("U5"));
    EXPECT_TRUE(mAlerts.shown().empty());

    // There is no new initialize() here, so the count has to include the U5 just added for U6 to
    // be refused.
    editionTwo.typeUserName("U6");
    editionTwo.AddUserButton();
    EXPECT_FALSE(LumAdmin::doesUserExist("U6"));
    EXPECT_FALSE(editionTwo.ImportButton());
    EXPECT_EQ(shownTexts(), (Names {errorText(ErrorKeys::kFiveUsersAdd), errorText(ErrorKeys::kFiveUsersImport)}));

    // The other editions have no limit.
    mPresenter.initialize();
    type("U6");
    mPresenter.AddUserButton();
    EXPECT_TRUE(LumAdmin::doesUserExist("U6"));
}

} // namespace
