// The logon dialog's rules, without a dialog: users and site options in memory, every
// edition's rule in one build; at the end the same rules on a real data folder.

#include "core/logon/LoginPresenter.h"

#include "core/SettingsTestSupport.h"
#include "core/UsersTestFixture.h"
#include "core/control/LumVersion.h"
#include "core/files/ObjUtils.h"
#include "core/logon/GlobalLoginSiteOptions.h"
#include "core/logon/LumAdminLoginUsers.h"
#include "core/messages/DisplayKeys.h"
#include "core/messages/ErrorKeys.h"
#include "core/users/AdministratorPresence.h"
#include "platform/text/StringTables.h"
#include "support/FakeLoginSiteOptions.h"
#include "support/FakeLoginUsers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include <unistd.h>

namespace {

using Kind = LoginOutcome::Kind;
using Focus = LoginOutcome::Focus;
using lumtest::FakeLoginSiteOptions;
using lumtest::FakeLoginUsers;

// Starts each test with one user, "Admin" with the password "root", and with both site options on:
// names are typed and unknown names may become new users. Tests change mUsers or mSite directly to
// stage a situation, then read them back to see what the presenter did.
class LoginPresenterTest : public ::testing::Test {
protected:
    LoginPresenterTest() { mUsers.add("Admin", std::string("root")); }

    // Replaces the previous presenter with a fresh one on the same mUsers and mSite. Users and
    // passwords therefore survive a second call, while the fields, an open question and the
    // current gesture do not. Tests that assign mSite call this afterwards so that the dialog
    // opens under the new options.
    LoginPresenter& presenter(int edition = 3)
    {
        mPresenter.emplace(edition, mUsers, mSite);
        mPresenter->initialize();
        return *mPresenter;
    }
    /// Types a name and leaves the field.
    LoginOutcome enterName(const std::string& name)
    {
        // Typing alone does not report a bad name; leaving the field does. Passwords have to be
        // typed after this call, because a changed name clears them.
        mPresenter->typeName(name);
        return mPresenter->userNameEdit();
    }
    void typePasswords(const std::string& password, const std::string& again)
    {
        mPresenter->typePassword(password);
        mPresenter->typePasswordAgain(again);
    }
    void addOthers(int count)
    {
        for (int i = 1; i <= count; ++i)
            mUsers.add("user" + std::to_string(i), std::string("pw"));
    }

    FakeLoginUsers mUsers;
    FakeLoginSiteOptions mSite {true, true};
    std::optional<LoginPresenter> mPresenter;
};

void expectMessage(const LoginOutcome& outcome, const std::string& key, int severity = 1)
{
    EXPECT_EQ(outcome.kind, Kind::Message);
    EXPECT_EQ(outcome.key, key);
    EXPECT_EQ(outcome.severity, severity);
}

} // namespace

TEST_F(LoginPresenterTest, FirstStartSetsUpTheAdministratorWithAFixedName)
{
    // An empty user model of its own is needed, since the fixture's already holds "Admin" and
    // would not count as a first start.
    FakeLoginUsers none;
    FakeLoginSiteOptions site {false, false};
    LoginPresenter p(3, none, site);
    const LoginOutcome shown = p.initialize();

    // With no administrator, initialize turns on both options and saves them in a single step.
    // When "Admin" exists they are left as found, which the next test checks with a save count of
    // 0.
    EXPECT_EQ(site.saves, 1);
    EXPECT_TRUE(site.force);
    EXPECT_TRUE(site.addUsers);
    EXPECT_TRUE(p.creatingAdministrator());
    EXPECT_EQ(shown.focus, Focus::Password);
    const LoginFields& f = p.fields();
    // The name is shown in the typing field but locked, so the first logon can only set up "Admin"
    // and the focus goes straight to the password.
    EXPECT_TRUE(f.nameTyped);
    EXPECT_FALSE(f.nameEditable);
    EXPECT_EQ(f.typedName, "Admin");
    EXPECT_TRUE(f.confirmationShown);
    EXPECT_EQ(f.messageKey, DisplayKeys::kLogonMessageFirstStart);

    // Another name cannot take the administrator's place.
    p.typeName("bob");
    EXPECT_EQ(p.fields().typedName, "Admin");
    EXPECT_EQ(p.userNameEdit().kind, Kind::Stay);
    p.typePassword("secret");
    p.typePasswordAgain("secret");
    EXPECT_EQ(p.startButton().kind, Kind::LoggedOn);
    EXPECT_EQ(none.loggedOn, "Admin");
    ASSERT_NE(none.find("Admin"), nullptr);
    EXPECT_EQ(none.find("Admin")->password, "secret");
    EXPECT_EQ(none.allUsers(), std::vector<std::string> {"Admin"});
}

TEST_F(LoginPresenterTest, SiteOptionsChooseTheNameFieldAndTheMessage)
{
    mUsers.add("Bea"); // no password yet: still the list opens with the confirmation hidden
    struct Case {
        bool force, add;
        bool typed;
        const char* key;
        Focus focus;
    };
    // The first option alone decides between typing and the list, and with it where the focus
    // goes. The message depends on both: if users may be added, the text is the same either way;
    // if not, forced typing has a text of its own.
    const Case cases[] = {
        {false, false, false, DisplayKeys::kLogonMessageNoNewUser, Focus::UserList},
        {true, false, true, DisplayKeys::kLogonMessageNoNewUserForce, Focus::Name},
        {false, true, false, DisplayKeys::kLogonMessageNewUser, Focus::UserList},
        {true, true, true, DisplayKeys::kLogonMessageNewUser, Focus::Name},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        mSite = FakeLoginSiteOptions {c.force, c.add};
        mPresenter.emplace(3, mUsers, mSite);
        const LoginOutcome shown = mPresenter->initialize();
        const LoginFields& f = mPresenter->fields();
        EXPECT_EQ(mSite.saves, 0);
        EXPECT_EQ(f.nameTyped, c.typed);
        EXPECT_TRUE(f.nameEditable);
        EXPECT_EQ(f.messageKey, c.key);
        EXPECT_EQ(shown.focus, c.focus);
        EXPECT_FALSE(f.confirmationShown);
        EXPECT_EQ(f.typedName, "Admin");
        EXPECT_EQ(f.versionLine, LumVersion::lumEditionString(3) + ", Version: " + ObjUtils::version());
        if (c.typed) {
            EXPECT_TRUE(f.users.empty());
        } else {
            EXPECT_EQ(f.users, (std::vector<std::string> {"Admin", "Bea"}));
            // The list opens on its first entry, and typedName holds "Admin" in both modes.
            EXPECT_EQ(f.chosenUser, 0);
        }
    }
}

TEST_F(LoginPresenterTest, InitializeStartsAfreshEachRun)
{
    LoginPresenter& p = presenter();
    enterName("newbie");
    typePasswords("a", "b");
    ASSERT_TRUE(p.fields().confirmationShown);
    // Runs on the same presenter, not on a new one: the unfinished name, both passwords and the
    // confirmation shown for the unknown "newbie" must all go, or they would be there when the
    // dialog opens again.
    p.initialize();
    EXPECT_EQ(p.fields().typedName, "Admin");
    EXPECT_TRUE(p.fields().password.empty());
    EXPECT_TRUE(p.fields().passwordAgain.empty());
    EXPECT_FALSE(p.fields().confirmationShown);
    EXPECT_FALSE(p.quit());
}

TEST_F(LoginPresenterTest, BadNamesAreRefusedAndNothingIsCreated)
{
    struct Case {
        const char* name;
        const char* key;
        int severity;
    };
    // The user list would never show a name beginning with ".".
    const Case cases[] = {
        {"", ErrorKeys::kUserNameBlank, 1},
        {" bob", ErrorKeys::kUserNameSpace, 0},
        {"a/b", ErrorKeys::kUserNameNotAllowed, 1},
        {"..", ErrorKeys::kUserNameNotAllowed, 1},
        {".hid", ErrorKeys::kHiddenName, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        LoginPresenter& p = presenter();
        // The name goes in without leaving the field, so Start itself has to run the name check.
        // It is typed before the password because the change of name would clear the password.
        p.typeName(c.name);
        p.typePassword("pw");
        const LoginOutcome refused = p.startButton();
        expectMessage(refused, c.key, c.severity);
        EXPECT_EQ(refused.focus, Focus::Name);
        EXPECT_EQ(p.fields().typedName, c.name); // left to be corrected in place
        EXPECT_EQ(p.fields().password, "pw");
        EXPECT_TRUE(mUsers.loggedOn.empty());
        EXPECT_EQ(mUsers.allUsers().size(), 1u);
    }
}

TEST_F(LoginPresenterTest, ARefusedNameIsReportedOncePerGesture)
{
    struct Case {
        const char* name;
        const char* key;
        int severity;
    };
    for (const Case& c : {Case {"", ErrorKeys::kUserNameBlank, 1}, Case {" lead", ErrorKeys::kUserNameSpace, 0}}) {
        SCOPED_TRACE(c.key);
        LoginPresenter& p = presenter();
        // Leaving the field reports the bad name, and a Start in the same gesture then returns
        // Stay, so that one click does not bring up two messages. That Start uses up the
        // exemption: the two after it report again.
        expectMessage(enterName(c.name), c.key, c.severity);
        // Start pressed in the same gesture (Return, or the click that left the field).
        EXPECT_EQ(p.startButton().kind, Kind::Stay);
        // Every later Start reports it again.
        expectMessage(p.startButton(), c.key, c.severity);
        expectMessage(p.startButton(), c.key, c.severity);

        // The field was left with Tab; the Start that comes later is not swallowed.
        presenter();
        expectMessage(enterName(c.name), c.key, c.severity);
        // Ends the gesture that leaving the field began. Without this call the next Start would be
        // taken as part of it and return Stay, and the user would press the button and see nothing
        // happen.
        mPresenter->endGesture();
        expectMessage(mPresenter->startButton(), c.key, c.severity);
    }
}

TEST_F(LoginPresenterTest, AKnownNameShowsTheConfirmationOnlyWithoutAPassword)
{
    mUsers.add("Carl"); // no password
    LoginPresenter& p = presenter();
    // The confirmation is worked out anew each time the name field is left: "carl" has no password
    // and shows it, and changing to "ADMIN" hides it again.
    EXPECT_EQ(enterName("carl").kind, Kind::Stay); // any case finds the user
    EXPECT_TRUE(p.fields().confirmationShown);
    EXPECT_EQ(enterName("ADMIN").kind, Kind::Stay);
    EXPECT_FALSE(p.fields().confirmationShown);
}

TEST_F(LoginPresenterTest, AnUnknownNameFollowsTheSiteOption)
{
    mSite = FakeLoginSiteOptions {true, false};
    LoginPresenter& p = presenter();
    // When new users are not allowed, leaving the field with an unknown name raises no message; it
    // merely keeps the confirmation hidden. The refusal comes at Start. With the option on, the
    // same name reveals the confirmation at once.
    EXPECT_EQ(enterName("stranger").kind, Kind::Stay);
    EXPECT_FALSE(p.fields().confirmationShown);
    typePasswords("x", "x");
    expectMessage(p.startButton(), ErrorKeys::kUserDoesNotExist);
    EXPECT_FALSE(mUsers.doesUserExist("stranger"));

    mSite = FakeLoginSiteOptions {true, true};
    presenter();
    EXPECT_EQ(enterName("stranger").kind, Kind::Stay);
    EXPECT_TRUE(mPresenter->fields().confirmationShown);
}

TEST_F(LoginPresenterTest, TheRightPasswordLogsOnAndAWrongOneIsCleared)
{
    LoginPresenter& p = presenter();
    enterName("admin");
    p.typePassword("wrong");
    const LoginOutcome refused = p.startButton();
    expectMessage(refused, ErrorKeys::kIncorrectPassword);
    EXPECT_EQ(refused.focus, Focus::Password);
    EXPECT_TRUE(p.fields().password.empty());
    EXPECT_EQ(p.fields().typedName, "admin");
    EXPECT_TRUE(mUsers.loggedOn.empty());

    p.typePassword("root");
    EXPECT_EQ(p.startButton().kind, Kind::LoggedOn);
    // The logon receives the name as typed, not as stored, though the password was found under
    // "Admin".
    EXPECT_EQ(mUsers.loggedOn, "admin");
    EXPECT_EQ(mUsers.find("Admin")->password, "root"); // a known password is not stored again
}

TEST_F(LoginPresenterTest, APasswordNeverCarriesOverToAnotherName)
{
    mUsers.add("Dora", std::string("d"));
    LoginPresenter& p = presenter();
    enterName("Admin");
    // Clearing depends on whether the name really changes. Setting the same text or picking the
    // same entry keeps both passwords; another name empties them, so what was typed for "Admin" is
    // never submitted for "Dora".
    typePasswords("root", "root");
    p.typeName("Admin"); // unchanged name: kept
    EXPECT_EQ(p.fields().password, "root");
    p.typeName("Dora");
    EXPECT_TRUE(p.fields().password.empty());
    EXPECT_TRUE(p.fields().passwordAgain.empty());

    mSite = FakeLoginSiteOptions {false, false};
    presenter();
    mPresenter->typePassword("root");
    mPresenter->userNameMenu(0); // the same user again
    EXPECT_EQ(mPresenter->fields().password, "root");
    mPresenter->userNameMenu(1);
    EXPECT_TRUE(mPresenter->fields().password.empty());
    EXPECT_EQ(mPresenter->chosenName(), "Dora");
}

TEST_F(LoginPresenterTest, ADamagedPasswordFileIsToldAndNeverLetsANewPasswordBeChosen)
{
    // A damaged password file is a state of its own, apart from having no password. Were the two
    // treated alike, the confirmation would appear and whatever was typed twice would become
    // Finn's new password.
    mUsers.addDamaged("Finn");
    for (const bool typed : {true, false}) {
        SCOPED_TRACE(typed ? "typed name" : "chosen from the list");
        mSite = FakeLoginSiteOptions {typed, true};
        LoginPresenter& p = presenter();
        if (typed)
            EXPECT_EQ(enterName("finn").kind, Kind::Stay);
        else
            EXPECT_EQ(p.userNameMenu(1).kind, Kind::Stay);
        EXPECT_FALSE(p.fields().confirmationShown); // Finn has a password: none is asked for

        // Whatever is typed, and however often Start is pressed, Finn is not logged on and
        // no password is stored for him.
        for (int attempt = 0; attempt < 2; ++attempt) {
            typePasswords("taken over", "taken over");
            expectMessage(p.startButton(), ErrorKeys::kPasswordFileDamaged, 0);
            EXPECT_FALSE(p.fields().confirmationShown);
            EXPECT_TRUE(p.fields().password.empty());
            EXPECT_TRUE(p.fields().passwordAgain.empty());
        }
        EXPECT_TRUE(mUsers.loggedOn.empty());
        EXPECT_TRUE(mUsers.find("Finn")->damaged);
        EXPECT_FALSE(mUsers.find("Finn")->password);
    }
}

TEST_F(LoginPresenterTest, TheAdministratorsDamagedFileHasItsOwnMessage)
{
    // The stored "root" stays in place, so the typed password would be right; the damage is
    // reported all the same.
    mUsers.find("Admin")->damaged = true;
    LoginPresenter& p = presenter();
    EXPECT_FALSE(p.creatingAdministrator()); // its folder is there: no first start
    enterName("Admin");
    typePasswords("root", "root");
    expectMessage(p.startButton(), ErrorKeys::kAdminPasswordFileDamaged, 0);
    EXPECT_TRUE(mUsers.loggedOn.empty());
}

TEST_F(LoginPresenterTest, APasswordFileRemovedSinceTheNameWasEnteredIsChosenAnew)
{
    mUsers.add("Gus", std::string("g"));
    LoginPresenter& p = presenter();
    enterName("Gus");
    ASSERT_FALSE(p.fields().confirmationShown);
    // The administrator resets Gus's password while the dialog is open.
    lumtest::FakeLoginUsers::User* gus = mUsers.find("Gus");
    // Changes the user behind the presenter's back after the confirmation was decided. Start has
    // to look again: it finds no password, reveals the confirmation and returns Stay, and only the
    // next Start stores "new" and logs on.
    gus->password.reset();
    EXPECT_EQ(p.startButton().kind, Kind::Stay);
    EXPECT_TRUE(p.fields().confirmationShown);
    typePasswords("new", "new");
    EXPECT_EQ(p.startButton().kind, Kind::LoggedOn);
    EXPECT_EQ(mUsers.find("Gus")->password, "new");
}

TEST_F(LoginPresenterTest, TheLockQuestionNamesTheUserAsTyped)
{
    // The third argument makes Bob a locked user, which is what turns a correct password into a
    // question instead of a logon.
    mUsers.add("Bob", std::string("b"), true);
    LoginPresenter& p = presenter();
    enterName("bob");
    p.typePassword("b");
    const LoginOutcome asked = p.startButton();
    ASSERT_EQ(asked.kind, Kind::Question);
    EXPECT_EQ(asked.defaultAnswer, 1);
    EXPECT_EQ(asked.text,
        "The user \"bob\" appears to be logged on. Each user should only be logged on once at any point in "
        "time. It is ok to proceed with logon if you are sure \"bob\" is not already logged on.\r\rDo you "
        "want to proceed?");

    // Answering no leaves the lock and logs nobody on, but it also closes the question. A later
    // yes therefore does nothing until Start has asked again.
    EXPECT_EQ(p.answer(false).kind, Kind::Stay);
    EXPECT_TRUE(mUsers.isLockedUser("Bob"));
    EXPECT_TRUE(mUsers.loggedOn.empty());
    EXPECT_EQ(p.answer(true).kind, Kind::Stay); // no question is open any more

    ASSERT_EQ(p.startButton().kind, Kind::Question);
    EXPECT_EQ(p.answer(true).kind, Kind::LoggedOn);
    EXPECT_EQ(mUsers.loggedOn, "bob");
}

TEST_F(LoginPresenterTest, AUserWithoutPasswordChoosesOneTypedTwice)
{
    mUsers.add("Eve");
    mSite = FakeLoginSiteOptions {false, false};
    LoginPresenter& p = presenter();
    // Picking a user without a password from the list reveals the confirmation at once. Opening
    // the list on such a user does not, which is why Start has to cover that case below.
    p.userNameMenu(1);
    EXPECT_TRUE(p.fields().confirmationShown);

    // Chosen by the list's first entry without a pick: Start reveals the confirmation.
    mUsers.find("Admin")->password.reset();
    presenter();
    ASSERT_FALSE(mPresenter->fields().confirmationShown);
    const LoginOutcome revealed = mPresenter->startButton();
    EXPECT_EQ(revealed.kind, Kind::Stay);
    EXPECT_EQ(revealed.focus, Focus::Password);
    EXPECT_TRUE(mPresenter->fields().confirmationShown);

    typePasswords("one", "two");
    // Both entries stay in their fields after a mismatch, whereas a wrong password for a known
    // user is cleared.
    const LoginOutcome differ = mPresenter->startButton();
    expectMessage(differ, ErrorKeys::kPasswordsSame);
    EXPECT_EQ(mPresenter->fields().password, "one"); // kept for correcting
    EXPECT_TRUE(mUsers.loggedOn.empty());

    typePasswords("two", "two");
    EXPECT_EQ(mPresenter->startButton().kind, Kind::LoggedOn);
    EXPECT_EQ(mUsers.loggedOn, "Admin");
    EXPECT_EQ(mUsers.find("Admin")->password, "two");
}

TEST_F(LoginPresenterTest, ANewUserIsCreatedWithItsPassword)
{
    LoginPresenter& p = presenter();
    enterName("Finn");
    typePasswords("fin", "fin");
    // One Start creates the user, stores the password and logs on; the confirmation had already
    // been revealed when the name field was left.
    EXPECT_EQ(p.startButton().kind, Kind::LoggedOn);
    EXPECT_EQ(mUsers.loggedOn, "Finn");
    EXPECT_EQ(mUsers.find("Finn")->password, "fin");
}

TEST_F(LoginPresenterTest, AnEmptyPasswordIsAskedAboutWithNoAsDefault)
{
    LoginPresenter& p = presenter();
    enterName("Gus");
    // Both password fields are empty and so agree, which would let Start go ahead; the question
    // steps in before the user is created. Its default answer is 2, where the lock question has 1.
    const LoginOutcome asked = p.startButton();
    ASSERT_EQ(asked.kind, Kind::Question);
    EXPECT_EQ(asked.key, ErrorKeys::kPasswordEmptyQuestion);
    EXPECT_EQ(asked.defaultAnswer, 2);
    EXPECT_EQ(p.answer(false).kind, Kind::Stay);
    EXPECT_FALSE(mUsers.doesUserExist("Gus"));

    ASSERT_EQ(p.startButton().kind, Kind::Question);
    EXPECT_EQ(p.answer(true).kind, Kind::LoggedOn);
    // An empty password is stored as a value, which is not the same as having none. That is why
    // the confirmation stays hidden next time and Start accepts the empty field.
    EXPECT_EQ(mUsers.find("Gus")->password, "");

    // Next time the empty password is the password.
    mUsers.undoLogon();
    presenter();
    enterName("Gus");
    EXPECT_FALSE(mPresenter->fields().confirmationShown);
    EXPECT_EQ(mPresenter->startButton().kind, Kind::LoggedOn);
}

TEST_F(LoginPresenterTest, EditionTwoHasRoomForFiveUsersBesidesTheAdministrator)
{
    struct Case {
        int edition;
        int others;
        bool refused;
    };
    // The limit counts users other than the administrator: with 5 others the next is refused, with
    // 4 the newcomer becomes the fifth. The other editions take the newcomer at the same counts or
    // higher.
    const Case cases[] = {
        {2, 5, true},
        {2, 4, false},
        {1, 5, false},
        {3, 5, false},
        {4, 9, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "edition " << c.edition << ", " << c.others << " others");
        // Starts each case from an empty model, so that users added for one case do not count
        // towards the limit in the next.
        mUsers = FakeLoginUsers {};
        mUsers.add("Admin", std::string("root"));
        addOthers(c.others);
        LoginPresenter& p = presenter(c.edition);
        p.typePassword("pw");
        // A full edition refuses as soon as the field is left and empties the name, while a name
        // that the site option forbids is refused only at Start.
        const LoginOutcome edited = enterName("newcomer");
        if (!c.refused) {
            EXPECT_EQ(edited.kind, Kind::Stay);
            EXPECT_TRUE(p.fields().confirmationShown);
            continue;
        }
        expectMessage(edited, ErrorKeys::kFiveUsersAdd);
        EXPECT_EQ(edited.focus, Focus::Name);
        EXPECT_TRUE(p.fields().typedName.empty());
        EXPECT_EQ(p.startButton().kind, Kind::Stay); // the same gesture: no second message
        EXPECT_FALSE(mUsers.doesUserExist("newcomer"));

        // Start without the field's check (the name put back by hand) is refused too.
        p.typeName("newcomer");
        typePasswords("pw", "pw");
        // The limit is checked a second time at Start, so putting the name back without leaving
        // the field does not get round it.
        expectMessage(p.startButton(), ErrorKeys::kFiveUsersAdd);
        EXPECT_FALSE(mUsers.doesUserExist("newcomer"));

        // Existing users still log on.
        enterName("user3");
        p.typePassword("pw");
        EXPECT_EQ(p.startButton().kind, Kind::LoggedOn);
    }
}

TEST_F(LoginPresenterTest, EditionTwoNeverLimitsTheAdministrator)
{
    FakeLoginUsers users;
    // Five ordinary users and no administrator: the number at which edition 2 refuses a newcomer.
    // "Admin" is nevertheless created as the sixth user.
    for (int i = 1; i <= 5; ++i)
        users.add("user" + std::to_string(i), std::string("pw"));
    LoginPresenter p(2, users, mSite);
    p.initialize();
    ASSERT_TRUE(p.creatingAdministrator());
    p.typePassword("root");
    p.typePasswordAgain("root");
    EXPECT_EQ(p.startButton().kind, Kind::LoggedOn);
    EXPECT_EQ(users.loggedOn, "Admin");
}

TEST_F(LoginPresenterTest, FailuresToLogOnAreReported)
{
    LoginPresenter& p = presenter();
    mUsers.failLogon = true;
    enterName("Admin");
    p.typePassword("root");
    expectMessage(p.startButton(), ErrorKeys::kUserLogonErr);

    // The logon must work again here, so that the second failure comes from saving the password
    // alone. The new user must not end up logged on without a stored password.
    mUsers.failLogon = false;
    mUsers.failPasswordSave = true;
    enterName("Hal");
    typePasswords("h", "h");
    expectMessage(p.startButton(), ErrorKeys::kLogonUndone);
    EXPECT_TRUE(mUsers.loggedOn.empty());
}

TEST_F(LoginPresenterTest, AUserOfAnotherAccountIsSentThereWithOneMessage)
{
    struct Case {
        const char* name;
        const char* key;
        std::vector<std::string> values;
    };
    const Case cases[] = {
        {"Ada", ErrorKeys::kUserFolderOtherAccount, {"Ada", "Ada"}},
        {"Admin", ErrorKeys::kAdminFolderOtherAccount, {}},
    };
    for (bool typed : {false, true}) {
        for (const Case& c : cases) {
            // Rebuilds the users each round, because otherAccount is set on a different user in
            // each case and would otherwise carry over to the next.
            mUsers = FakeLoginUsers {};
            mUsers.add("Admin", std::string("root"));
            mUsers.add("Ada"); // no password that this account could see
            mUsers.find(c.name)->otherAccount = true;
            mSite = FakeLoginSiteOptions {typed, true};
            LoginPresenter& p = presenter();
            if (typed) {
                EXPECT_EQ(enterName(c.name).kind, Kind::Stay) << c.name;
            } else {
                const auto users = p.fields().users;
                // Looks the position up in the list as shown rather than assuming an order for
                // "Ada" and "Admin".
                const auto at = std::find(users.begin(), users.end(), std::string(c.name));
                ASSERT_NE(at, users.end());
                EXPECT_EQ(p.userNameMenu(static_cast<int>(at - users.begin())).kind, Kind::Stay);
            }
            EXPECT_FALSE(p.fields().confirmationShown) << c.name << ": no new password is offered";
            typePasswords("mine", "mine");
            const LoginOutcome outcome = p.startButton();
            expectMessage(outcome, c.key);
            // The message for an ordinary user takes the name twice; the administrator's takes no
            // values.
            EXPECT_EQ(outcome.values, c.values) << c.name;
            EXPECT_FALSE(p.fields().confirmationShown) << c.name;
            EXPECT_TRUE(mUsers.loggedOn.empty()) << c.name;
            EXPECT_EQ(mUsers.find("Ada")->password, std::nullopt) << c.name << ": nothing stored";
        }
    }
}

TEST_F(LoginPresenterTest, AnAdministratorFolderOfAnotherAccountNeverTakesAPassword)
{
    mUsers = FakeLoginUsers {};
    mUsers.add("Admin"); // made by hand before the first start: no password yet
    // The folder exists without a password, which would normally let one be chosen. Because it
    // belongs to another account, the presenter neither treats this as a first start nor shows the
    // confirmation, and each Start gives the same message.
    mUsers.adminFolderForeign = true;
    LoginPresenter& p = presenter();
    EXPECT_FALSE(p.creatingAdministrator());
    enterName("Admin");
    EXPECT_FALSE(p.fields().confirmationShown);
    for (int attempt = 0; attempt < 2; ++attempt) {
        typePasswords("mine", "mine");
        expectMessage(p.startButton(), ErrorKeys::kAdminFolderNotAdministrators, 0);
    }
    EXPECT_TRUE(mUsers.loggedOn.empty());
    EXPECT_EQ(mUsers.find("Admin")->password, std::nullopt);
    EXPECT_EQ(mUsers.administratorsMade, 0);
}

TEST_F(LoginPresenterTest, TheFirstStartRemembersTheAdministratorUnlessAnotherAccountPlantedTheFolder)
{
    for (bool planted : {false, true}) {
        FakeLoginUsers none;
        FakeLoginSiteOptions site {false, false};
        LoginPresenter p(3, none, site);
        p.initialize();
        ASSERT_TRUE(p.creatingAdministrator());
        p.typePassword("secret");
        p.typePasswordAgain("secret");
        // The folder appears after initialize has already decided on a first start, so Start must
        // check its owner again before storing anything. Otherwise the password would go into a
        // folder that belongs to another account.
        if (planted) {
            // Made by another account while the administrator's password was being typed.
            none.add("Admin");
            none.adminFolderForeign = true;
        }
        const LoginOutcome outcome = p.startButton();
        if (planted) {
            expectMessage(outcome, ErrorKeys::kAdminFolderNotAdministrators, 0);
            EXPECT_TRUE(none.loggedOn.empty());
            EXPECT_EQ(none.administratorsMade, 0);
        } else {
            EXPECT_EQ(outcome.kind, Kind::LoggedOn);
            // Counted once, when the administrator is set up. The ordinary logon at the end leaves
            // the count at 0 in its own user model.
            EXPECT_EQ(none.administratorsMade, 1);
        }
    }
    // A later logon as the administrator remembers nothing more.
    LoginPresenter& p = presenter();
    enterName("Admin");
    mPresenter->typePassword("root");
    EXPECT_EQ(p.startButton().kind, Kind::LoggedOn);
    EXPECT_EQ(mUsers.administratorsMade, 0);
}

TEST_F(LoginPresenterTest, QuitEndsTheDialog)
{
    LoginPresenter& p = presenter();
    EXPECT_EQ(p.quitButton().kind, Kind::Quit);
    EXPECT_TRUE(p.quit());
    // The quit state lasts until the next initialize, so a presenter can be used for another run.
    p.initialize();
    EXPECT_FALSE(p.quit());
}

// The same rules on a data folder: the program's own users model and site options.
class LoginPresenterOnDisk : public lumtest::UsersTest { };

TEST_F(LoginPresenterOnDisk, FirstStartCreatesTheAdministratorsFiles)
{
    LumAdminLoginUsers users;
    GlobalOptions options(lumtest::dataFolder, lumtest::alerts());
    // Works through options, which reads and writes the data folder, so the switches turned on at
    // the first start reach the disk. The second GlobalOptions further down reads them back from
    // there.
    GlobalLoginSiteOptions site(options);
    LoginPresenter p(3, users, site);
    p.initialize();
    p.typePassword("tulip");
    p.typePasswordAgain("tulip");
    ASSERT_EQ(p.startButton().kind, Kind::LoggedOn);

    EXPECT_EQ(LumAdmin::instance().userName(), "Admin");
    EXPECT_TRUE(platform::fs::exists(userFile("Admin", ".PSWD")));
    EXPECT_TRUE(platform::fs::exists(userFile("Admin", "LockFile")));
    EXPECT_TRUE(LumAdmin::isPasswordCorrect("tulip", "Admin"));
    GlobalOptions reread(lumtest::dataFolder, lumtest::alerts()); // the switches were saved, not only held
    MiscRec misc;
    reread.getMiscValues(misc);
    EXPECT_EQ(misc.forceUsersToLogon, 1u);
    EXPECT_EQ(misc.addUserFromLogonScreen, 1u);
    EXPECT_TRUE(AdministratorPresence::markerExists()) << "the data folder remembers it";

    // The next run is no first start.
    LumAdmin::instance().logoff();
    p.initialize();
    EXPECT_FALSE(p.creatingAdministrator());
    p.typeName("Admin");
    p.typePassword("tulip");
    EXPECT_EQ(p.startButton().kind, Kind::LoggedOn);
}

TEST_F(LoginPresenterOnDisk, LockQuestionAnswersWorkOnTheLockFile)
{
    // Makes the administrator current and creates the lock file. Clearing the name afterwards
    // forgets the user without logging off, so the file remains and the next Start takes "Admin"
    // to be logged on already.
    ASSERT_TRUE(LumAdmin::instance().setTheUser("Admin"));
    ASSERT_TRUE(LumAdmin::savePassword("root", "Admin"));
    LumAdmin::instance().setCurrentUserName({}); // as after a crash: the lock file stays
    LumAdminLoginUsers users;
    GlobalOptions options(lumtest::dataFolder, lumtest::alerts());
    GlobalLoginSiteOptions site(options);
    LoginPresenter p(3, users, site);
    p.initialize();
    p.typeName("Admin");
    p.typePassword("root");
    ASSERT_EQ(p.startButton().kind, Kind::Question);
    EXPECT_EQ(p.answer(false).kind, Kind::Stay);
    EXPECT_TRUE(platform::fs::exists(userFile("Admin", "LockFile")));
    ASSERT_EQ(p.startButton().kind, Kind::Question);
    EXPECT_EQ(p.answer(true).kind, Kind::LoggedOn);
    // After a yes the lock file is there again or still, now for this session; a no must not
    // remove it either.
    EXPECT_TRUE(platform::fs::exists(userFile("Admin", "LockFile")));
    EXPECT_EQ(LumAdmin::instance().userName(), "Admin");
}

TEST_F(LoginPresenterOnDisk, ADamagedPasswordFileOnDiskKeepsTheUserOut)
{
    makeUser("Admin");
    ASSERT_TRUE(LumAdmin::savePassword("root", "Admin"));
    makeUser("Finn");
    // The file the link refers to does not exist, but its folder does. Writing a password through
    // the link would create it, which the check after the loop rules out.
    const std::string outside = mData.root().write("outside/elsewhere", "keep me");
    LumAdminLoginUsers users;
    GlobalOptions options(lumtest::dataFolder, lumtest::alerts());
    GlobalLoginSiteOptions site(options);
    // "Admin" already has a password, so no first start will turn the switches on; typed names and
    // new users have to be allowed here.
    site.allowTypedNamesAndNewUsers();
    LoginPresenter p(3, users, site);
    struct Case {
        const char* what;
        // ASSERT_EQ leaves only the function it stands in, which must return void; a failed link
        // therefore ends the lambda and not the test.
        std::function<void()> plant;
    };
    const Case cases[] = {
        {"garbage", [&] { mData.root().write("Lumivarro/Users/Finn/.PSWD", "garbage"); }},
        {"a dangling link",
            [&] { ASSERT_EQ(::symlink((outside + ".gone").c_str(), userFile("Finn", ".PSWD").c_str()), 0); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears what the previous case planted, because symlink fails if the name is already
        // taken.
        platform::fs::removeFile(userFile("Finn", ".PSWD"));
        c.plant();
        p.initialize();
        p.typeName("Finn");
        EXPECT_EQ(p.userNameEdit().kind, Kind::Stay);
        EXPECT_FALSE(p.fields().confirmationShown);
        p.typePassword("taken over");
        p.typePasswordAgain("taken over");
        expectMessage(p.startButton(), ErrorKeys::kPasswordFileDamaged, 0);
        EXPECT_FALSE(LumAdmin::instance().validUser());
        EXPECT_FALSE(platform::fs::exists(userFile("Finn", "LockFile")));
        // A dangling link must count as damaged. A check that merely follows it would find no file
        // and treat Finn as a user without a password.
        EXPECT_EQ(LumAdmin::checkPasswordForUser("taken over", "Finn"), PasswordCheckResult::Damaged);
    }
    EXPECT_FALSE(platform::fs::exists(outside + ".gone"));
    EXPECT_EQ(lumtest::readAll(outside), "keep me");
}

TEST_F(LoginPresenterOnDisk, TheAdministratorsPasswordTakenAwayIsNeverChosenAnew)
{
    makeUser("Admin");
    ASSERT_TRUE(LumAdmin::savePassword("root", "Admin"));
    // This file is what shows that the administrator has worked here before, so a missing password
    // file means lost and not never chosen. Finn gets the same file to show that the rule is for
    // the administrator alone.
    mData.root().write("Lumivarro/Users/Admin/prefs", ""); // what the administrator's sessions left
    makeUser("Finn");
    ASSERT_TRUE(LumAdmin::savePassword("f", "Finn"));
    mData.root().write("Lumivarro/Users/Finn/prefs", "");
    platform::fs::removeFile(userFile("Admin", ".PSWD"));
    platform::fs::removeFile(userFile("Finn", ".PSWD")); // as the administrator's Remove Password does
    LumAdminLoginUsers users;
    GlobalOptions options(lumtest::dataFolder, lumtest::alerts());
    GlobalLoginSiteOptions site(options);
    site.allowTypedNamesAndNewUsers();
    LoginPresenter p(3, users, site);

    // The rule must hold however the name is spelled, since "admin" finds the same user as
    // "Admin".
    for (const char* typed : {"Admin", "admin"}) {
        SCOPED_TRACE(typed);
        p.initialize();
        EXPECT_FALSE(p.creatingAdministrator());
        p.typeName(typed);
        EXPECT_EQ(p.userNameEdit().kind, Kind::Stay);
        EXPECT_FALSE(p.fields().confirmationShown) << "no new password is asked for";
        p.typePassword("taken over");
        p.typePasswordAgain("taken over");
        expectMessage(p.startButton(), ErrorKeys::kAdminPasswordFileMissing, 0);
        EXPECT_TRUE(p.fields().password.empty());
        EXPECT_FALSE(LumAdmin::instance().validUser());
        EXPECT_FALSE(platform::fs::exists(userFile("Admin", ".PSWD")));
        EXPECT_EQ(LumAdmin::checkPasswordForUser("taken over", "Admin"), PasswordCheckResult::Lost);
    }

    // A learner whose password was removed chooses a new one, as before.
    p.initialize();
    p.typeName("Finn");
    EXPECT_EQ(p.userNameEdit().kind, Kind::Stay);
    EXPECT_TRUE(p.fields().confirmationShown);
    p.typePassword("new");
    p.typePasswordAgain("new");
    EXPECT_EQ(p.startButton().kind, Kind::LoggedOn);
    EXPECT_TRUE(LumAdmin::isPasswordCorrect("new", "Finn"));
    // Ends Finn's session before the administrator's turn, as LumAdmin holds one current user.
    LumAdmin::instance().logoff();

    // The file restored from a backup lets the administrator in again.
    ASSERT_TRUE(LumAdmin::savePassword("root", "Admin"));
    p.initialize();
    p.typeName("Admin");
    p.typePassword("root");
    EXPECT_EQ(p.startButton().kind, Kind::LoggedOn);
}

TEST_F(LoginPresenterOnDisk, AnAdministratorFolderWithOnlyTheLockFileStillChoosesItsPassword)
{
    // A first start that stopped before the password was stored leaves at most the lock
    // file and a half-written password behind: the administrator has chosen nothing yet.
    makeUser("Admin");
    // Neither this lock file nor the temporary file counts as a trace of earlier sessions, unlike
    // "prefs" in the test above. The password is therefore not reported as lost and the
    // confirmation appears.
    mData.root().write("Lumivarro/Users/Admin/LockFile", "");
    mData.root().write("Lumivarro/Users/Admin/..PSWD.0123456789abcdef.tmp", "half");
    EXPECT_FALSE(LumAdmin::isPasswordFileLost("Admin"));
    LumAdminLoginUsers users;
    GlobalOptions options(lumtest::dataFolder, lumtest::alerts());
    GlobalLoginSiteOptions site(options);
    LoginPresenter p(3, users, site);
    p.initialize();
    p.typeName("Admin");
    EXPECT_EQ(p.userNameEdit().kind, Kind::Stay);
    EXPECT_TRUE(p.fields().confirmationShown);
    p.typePassword("tulip");
    p.typePasswordAgain("tulip");
    // Start logs on directly, without the lock question, although a lock file was lying in the
    // folder.
    ASSERT_EQ(p.startButton().kind, Kind::LoggedOn);
    EXPECT_TRUE(LumAdmin::isPasswordCorrect("tulip", "Admin"));
}

TEST(LoginPresenterTexts, EveryMessageKeyHasAText)
{
    auto& tables = platform::StringTables::instance();
    // Reads the string tables from the source tree. The macro has to be a string literal, as it is
    // joined to "/strings" at compile time.
    tables.setFolder(LUM_SOURCE_RESOURCES_DIR "/strings");
    for (const char* key : {DisplayKeys::kLogonMessageFirstStart, DisplayKeys::kLogonMessageNewUser,
             DisplayKeys::kLogonMessageNoNewUserForce, DisplayKeys::kLogonMessageNoNewUser})
        EXPECT_NE(tables.text(DisplayKeys::kTable, key), key) << key;
    // A text equal to its own key counts as missing. A new message of the logon dialog has to be
    // added to this list by hand to be checked.
    for (const char* key : {ErrorKeys::kUserNameBlank, ErrorKeys::kUserNameSpace, ErrorKeys::kUserNameNotAllowed,
             ErrorKeys::kFiveUsersAdd, ErrorKeys::kUserDoesNotExist, ErrorKeys::kIncorrectPassword,
             ErrorKeys::kPasswordsSame, ErrorKeys::kPasswordEmptyQuestion, ErrorKeys::kUserLogonErr,
             ErrorKeys::kLogonUndone, ErrorKeys::kPasswordFileDamaged, ErrorKeys::kAdminPasswordFileDamaged,
             ErrorKeys::kAdminPasswordFileMissing, ErrorKeys::kUserFolderOtherAccount,
             ErrorKeys::kAdminFolderOtherAccount, ErrorKeys::kAdminFolderNotAdministrators})
        EXPECT_NE(tables.text(ErrorKeys::kTable, key), key) << key;
    EXPECT_NE(tables.text(DisplayKeys::kTable, DisplayKeys::kLogonMessageFirstStart).find("administrator's password"),
        std::string::npos);
}
