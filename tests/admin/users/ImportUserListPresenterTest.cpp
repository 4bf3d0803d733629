// Importing a user list through the import presenter: users, hashed passwords and classes
// as the lines say, every line checked before anything is written, the question before an
// existing user is overwritten and how long Replace All lasts, the edition's limit, and the
// files that are refused before they are read.

#include "admin/users/ImportUserListPresenter.h"

#include "admin/AdminTestFixture.h"
#include "core/users/LumEncryption.h"
#include "support/TestNames.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using AddResult = ImportUserListPresenter::AddResult;

// The buttons of the overwrite question.
constexpr int kReplace = 0;
constexpr int kDoNotReplace = 1;
constexpr int kReplaceAll = 2;

// Writes each list to a real file and hands it to importFile(), so reading, splitting, checking
// and storing are tested together. The outcome is read from the returned count, the alerts, the
// user folders and the stored classes.
class ImportUserListPresenterTest : public lumtest::AdminTest {
protected:
    ImportUserListPresenter mPresenter {3};

    // Each call writes the same list.txt, so a second import in one test replaces the first one's
    // text, while the presenter and its chosen delimiter carry over.
    std::string listFile(const std::string& text) const { return mData.root().write("list.txt", text); }
    // The result counts the lines carried out, not the distinct users: a user listed twice counts
    // twice, a line without a name or answered with Do Not Replace counts nothing, and a refused
    // list gives 0.
    int importText(const std::string& text) { return mPresenter.importFile(listFile(text)); }
    // The question quotes the name as the list spells it, so for the folder "Bob" and a line
    // starting with "bob" the tests expect "bob".
    static std::string overwriteQuestion(const std::string& name)
    {
        return "Warning - The user \"" + name
            + "\" already exists. Do you want to continue and overwrite existing password and class "
              "association?\nNote: if you proceed, this will not affect any user/test data.";
    }
    // Looks for the file itself, because an empty password does have a file and "none" must leave
    // none behind.
    bool hasPasswordFile(const std::string& user) const
    {
        return platform::fs::exists(userFile(user, LumAdmin::kPasswordFile));
    }
};

TEST_F(ImportUserListPresenterTest, CreatesEachUserWithItsHashedPasswordAndClass)
{
    writeClasses({{"Art", {}}});
    // Five lines give 4 because the last has no name and is skipped. Only the first two delimiters
    // split a line, so dee's class is "Math;extra"; bob's "art" joins the existing "Art", and the
    // blanks around cid are dropped.
    EXPECT_EQ(importText("ann;pw1;Math\r\nbob;;art\r\n  cid ;none;none\r\ndee;pw4;Math;extra\r\n;x;y\r\n"), 4);
    EXPECT_TRUE(mAlerts.shown().empty());
    EXPECT_EQ(userFolders(), (Names {"Admin", "ann", "bob", "cid", "dee"}));
    EXPECT_TRUE(LumAdmin::isPasswordCorrect("pw1", "ann"));
    EXPECT_TRUE(LumEncryption::isHashedForm(readAll(userFile("ann", LumAdmin::kPasswordFile))));
    EXPECT_TRUE(LumAdmin::isPasswordCorrect("", "bob")); // an empty password is a password
    EXPECT_FALSE(hasPasswordFile("cid")); // "none": no password
    EXPECT_TRUE(LumAdmin::isPasswordCorrect("pw4", "dee"));
    // A class is created when missing and found ignoring case; "none" joins no class.
    EXPECT_EQ(storedClasses(),
        (std::vector<std::pair<std::string, Names>> {{"Art", {"bob"}}, {"Math", {"ann"}}, {"Math;extra", {"dee"}}}));
}

TEST_F(ImportUserListPresenterTest, TheTabDelimiterIsTheSecondRowAndAnEmptyClassMeansNoClass)
{
    mPresenter.chooseDelimiterRow(1);
    // The tab at the end of ann's line is the second delimiter, so the line is whole and its class
    // is empty. In bob's line the semicolon is ordinary text and stays in the password.
    EXPECT_EQ(importText("ann\tpw\t\nbob\tpw;x\tMath\n"), 2);
    EXPECT_TRUE(LumAdmin::isPasswordCorrect("pw;x", "bob"));
    EXPECT_EQ(storedClasses(), (std::vector<std::pair<std::string, Names>> {{"Math", {"bob"}}}));
}

struct BadList {
    const char* name;
    std::string secondLine;
    const char* key; // of the message shown; nullptr for the fixed text
    // Fills the message's places in order: the line number first, then the name where the message
    // quotes one.
    std::vector<std::string> values;
};

std::string errorOf(const char* key, const std::vector<std::string>& values)
{
    return formatWithStrings(LumAlert::errorText(key), values);
}

class ImportOfABadList : public ImportUserListPresenterTest, public ::testing::WithParamInterface<BadList> { };

TEST_P(ImportOfABadList, StopsBeforeAnythingIsWrittenNamingTheLine)
{
    const BadList& c = GetParam();
    makeUsers({"Bob"});
    writeClasses({{"Art", {"Bob"}}});
    const Names folders = userFolders();
    const auto classes = storedClasses();
    const std::string bobPassword = readAll(userFile("Bob", LumAdmin::kPasswordFile));
    const std::string adminPassword = readAll(userFile("Admin", LumAdmin::kPasswordFile));

    EXPECT_EQ(importText("carl;p;Math\nbob;new;Math\n" + c.secondLine + "\neve;p;Math\n"), 0);
    const std::string message
        = c.key ? errorOf(c.key, c.values) : "The line of data was missing the ';' delimiter after the user name.";
    // An ASSERT, because the next check calls front(), which needs at least one alert.
    ASSERT_EQ(shownTexts(), Names {message});
    EXPECT_EQ(mAlerts.shown().front().style, platform::AlertStyle::Critical);
    EXPECT_EQ(userFolders(), folders);
    EXPECT_EQ(storedClasses(), classes);
    EXPECT_EQ(readAll(userFile("Bob", LumAdmin::kPasswordFile)), bobPassword);
    EXPECT_EQ(readAll(userFile("Admin", LumAdmin::kPasswordFile)), adminPassword);
}

// "dan;pw;" is 7 characters, so 249 more make 256, one over the limit. The empty line is a fault
// only because eve's line follows; at the end of a list it would be ignored. The class with a zero
// byte is built with a length, since a plain literal would end at that byte.
const BadList kBadLists[] = {
    {"onlyAName", "dan", ErrorKeys::kMissingSemiColonErr, {"3"}},
    {"noSecondDelimiter", "dan;secret", nullptr, {}},
    {"emptyLine", "", ErrorKeys::kMissingSemiColonErr, {"3"}},
    {"line256Characters", "dan;pw;" + std::string(249, 'x'), ErrorKeys::kImportLineLengthErr, {"3"}},
    {"administrator", "Admin;x;Math", ErrorKeys::kImportUserNameReserved, {"3", "Admin"}},
    {"administratorInOtherCase", "aDmIn;x;Math", ErrorKeys::kImportUserNameReserved, {"3", "aDmIn"}},
    {"singleUser", "LUMUSER;x;Math", ErrorKeys::kImportUserNameReserved, {"3", "LUMUSER"}},
    {"parentFolder", "../x;p;Math", ErrorKeys::kImportUserNameNotAllowed, {"3", "../x"}},
    {"dotDot", "..;p;Math", ErrorKeys::kImportUserNameNotAllowed, {"3", ".."}},
    {"name64Bytes", std::string(64, 'n') + ";p;Math", ErrorKeys::kImportUserNameNotAllowed,
        {"3", std::string(64, 'n')}},
    {"password128Bytes", "dan;" + std::string(128, 'p') + ";Math", ErrorKeys::kImportPasswordNotAllowed, {"3"}},
    // The class file could not give such a class back: the next read would set it aside.
    {"nulInTheClass", std::string("dan;p;Ma\0th", 12), ErrorKeys::kImportClassNameNotAllowed, {"3"}},
    {"tabInTheClass", "dan;p;Ma\tth", ErrorKeys::kImportClassNameNotAllowed, {"3"}},
    {"escapeInTheClass", "dan;p;\x1b[31mMath", ErrorKeys::kImportClassNameNotAllowed, {"3"}},
    {"deleteInTheClass", "dan;p;Math\x7f", ErrorKeys::kImportClassNameNotAllowed, {"3"}},
};

INSTANTIATE_TEST_SUITE_P(Lines, ImportOfABadList, ::testing::ValuesIn(kBadLists),
    [](const ::testing::TestParamInfo<BadList>& info) { return std::string(info.param.name); });

TEST_F(ImportUserListPresenterTest, TheTabDelimitersFaultsHaveTheirOwnMessages)
{
    mPresenter.chooseDelimiterRow(1);
    // Without any tab the first delimiter is missing; the next list has one tab, so there it is
    // the second that is missing. The row chosen above holds for both imports.
    EXPECT_EQ(importText("ann;pw;Math\n"), 0);
    EXPECT_EQ(importText("ann\tpw\n"), 0);
    EXPECT_EQ(shownTexts(),
        (Names {errorOf(ErrorKeys::kMissingTabErr, {"1"}),
            "The line of data was missing the Tab delimiter after the user name."}));
    EXPECT_EQ(userFolders(), Names {"Admin"});
}

TEST_F(ImportUserListPresenterTest, ReplaceAllAnswersTheRestOfOneImportOnly)
{
    makeUsers({"Bob", "Cy"});
    // One answer has to serve all three lines, as each names a user who already exists.
    answer({kReplaceAll});
    // Bob is overwritten twice: the first line puts him in X with "one", the third moves him to Z
    // with "three". That leaves X empty but still stored, and the count is 3 for two users.
    EXPECT_EQ(importText("bob;one;X\ncy;two;Y\nBOB;three;Z\n"), 3);
    EXPECT_EQ(shownTexts(), Names {overwriteQuestion("bob")});
    EXPECT_EQ(mAlerts.shown().front().buttons.size(), 3u);
    EXPECT_EQ(mAlerts.shown().front().style, platform::AlertStyle::Warning);
    EXPECT_TRUE(LumAdmin::isPasswordCorrect("three", "Bob"));
    EXPECT_TRUE(LumAdmin::isPasswordCorrect("two", "Cy"));
    // The existing folders were used, whatever the case in the list; each user is in one class.
    EXPECT_EQ(userFolders(), (Names {"Admin", "Bob", "Cy"}));
    EXPECT_EQ(storedClasses(), (std::vector<std::pair<std::string, Names>> {{"X", {}}, {"Y", {"Cy"}}, {"Z", {"Bob"}}}));
    EXPECT_FALSE(mPresenter.replaceAll());

    // The next import asks again; Do Not Replace leaves the user as it was.
    mAlerts.clear();
    // The answers are used in the order of the questions: bob is kept and cy replaced, which makes
    // the count 1.
    answer({kDoNotReplace, kReplace});
    EXPECT_EQ(importText("bob;four;X\ncy;five;none\n"), 1);
    EXPECT_EQ(shownTexts(), (Names {overwriteQuestion("bob"), overwriteQuestion("cy")}));
    EXPECT_TRUE(LumAdmin::isPasswordCorrect("three", "Bob"));
    EXPECT_TRUE(LumAdmin::isPasswordCorrect("five", "Cy"));
    EXPECT_EQ(storedClasses(), // "none" leaves the class as it was
        (std::vector<std::pair<std::string, Names>> {{"X", {}}, {"Y", {"Cy"}}, {"Z", {"Bob"}}}));
}

TEST_F(ImportUserListPresenterTest, AUserNamedTwiceIsAskedAboutTheSecondTime)
{
    // kim is not there when the import starts, so the question for the second line shows that
    // existence is checked again as each line is carried out.
    answer({kReplace});
    EXPECT_EQ(importText("kim;one;A\nkim;two;B\n"), 2);
    EXPECT_EQ(shownTexts(), Names {overwriteQuestion("kim")});
    EXPECT_TRUE(LumAdmin::isPasswordCorrect("two", "kim"));
    EXPECT_EQ(storedClasses(), (std::vector<std::pair<std::string, Names>> {{"A", {}}, {"B", {"kim"}}}));
}

TEST_F(ImportUserListPresenterTest, EditionTwoRefusesAListThatWouldPassFiveUsers)
{
    ImportUserListPresenter editionTwo(2);
    makeUsers({"U1", "U2", "U3", "U4"});
    // Four users and two new names would make six, so the whole list is refused; n1 is not created
    // even though there was room for one.
    EXPECT_EQ(editionTwo.importFile(listFile("n1;p;none\nn2;p;none\n")), 0);
    EXPECT_EQ(shownTexts(), Names {errorOf(ErrorKeys::kFiveUsersAdd, {})});
    EXPECT_EQ(userFolders(), (Names {"Admin", "U1", "U2", "U3", "U4"}));

    // Existing users and a name listed twice take no room.
    mAlerts.clear();
    answer({kReplaceAll});
    // Only n1 is new, which makes 4 + 1 = 5 and fits. u1 exists already and N1 is n1 in another
    // case, so both count as overwrites under the one Replace All, and the folder keeps the
    // spelling "n1".
    EXPECT_EQ(editionTwo.importFile(listFile("u1;p;none\nn1;p;none\nN1;q;none\n")), 3);
    EXPECT_EQ(userFolders(), (Names {"Admin", "U1", "U2", "U3", "U4", "n1"}));
}

TEST_F(ImportUserListPresenterTest, FilesThatAreNoUserListAreRefusedBeforeTheyAreRead)
{
    const std::string folder = mData.root().mkdir("aFolder");
    const std::string huge = mData.root().write("huge.txt", "ann;pw;Math\n");
    // The file still begins with a good line and is one byte over the limit, so its size is the
    // only reason to refuse it.
    std::filesystem::resize_file(huge, UserListFile::kMaxFileBytes + 1);
    const std::string target = listFile("ann;pw;Math\n");
    const std::string link = mData.root().file("link.txt");
    // The link leads to a good list, so the refusal is for being a link and not for what it points
    // to.
    std::filesystem::create_symlink(target, link);

    EXPECT_EQ(mPresenter.importFile(folder), 0);
    EXPECT_EQ(mPresenter.importFile(huge), 0);
    EXPECT_EQ(mPresenter.importFile(link), 0);
    EXPECT_EQ(mPresenter.importFile(mData.root().file("missing.txt")), 0);
    // This one is an ordinary file that holds nothing but a line end, so it yields no users and
    // gets the message for an empty list.
    EXPECT_EQ(importText("\r\n"), 0);
    EXPECT_EQ(shownTexts(),
        (Names {errorOf(ErrorKeys::kUserListNotAFile, {}), errorOf(ErrorKeys::kUserListTooLarge, {}),
            errorOf(ErrorKeys::kUserListNotAFile, {}), errorOf(ErrorKeys::kImportFileOpenErr, {}),
            errorOf(ErrorKeys::kUserListEmpty, {})}));
    EXPECT_EQ(userFolders(), Names {"Admin"});
}

TEST_F(ImportUserListPresenterTest, AddUserDoesNothingForAnEmptyNameAndRefusesTheAdministrator)
{
    const std::string adminPassword = readAll(userFile("Admin", LumAdmin::kPasswordFile));
    // Calling addUser() directly passes by the checks made on a whole list, so it has to refuse
    // these names on its own.
    EXPECT_EQ(mPresenter.addUser("", "pw", "Math"), AddResult::Skipped);
    EXPECT_EQ(mPresenter.addUser("admin", "pw", "Math"), AddResult::Failed);
    EXPECT_EQ(mPresenter.addUser("../x", "pw", "Math"), AddResult::Failed);
    EXPECT_EQ(userFolders(), Names {"Admin"});
    EXPECT_EQ(readAll(userFile("Admin", LumAdmin::kPasswordFile)), adminPassword);
    // The class "Math" was not created either, so a refused name stops the work before the class
    // is touched.
    EXPECT_TRUE(storedClasses().empty());
    // addUser() tells of these refusals through its result alone and shows no message.
    EXPECT_TRUE(mAlerts.shown().empty());
}

} // namespace
