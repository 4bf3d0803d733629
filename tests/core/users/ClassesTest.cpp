/*
 * Checks a list of classes and their members that is kept in one property list in the data folder
 * and held in step with the user folders on disk. Constructing the list already reads the file,
 * sets a damaged one aside, drops members without a folder and writes the result back, so folders
 * and file have to be in place before that. Later edits stay in memory until updateClasses saves
 * them. The tests therefore compare two views, the members the object reports and the file parsed
 * separately, and use the captured alerts to see what the user was told.
 */
#include "core/users/Classes.h"
#include "core/messages/ErrorKeys.h"

#include "core/StoreTestSupport.h"
#include "core/UsersTestFixture.h"
#include "core/messages/LumAlert.h"
#include "platform/text/PropertyList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using lumtest::fixture;
using lumtest::readAll;

namespace {

using Names = std::vector<std::string>;

class ClassesTest : public lumtest::UsersTest {
protected:
    std::string classesFile() const { return mData.dataFolder() + "classes"; }
    // Replaces the file that classesFile() names; call it before constructing Classes, which reads
    // the file at that moment.
    void installFixture(const std::string& name) const
    {
        mData.root().write("Lumivarro/classes", readAll(fixture("core/users/" + name)));
    }
    // Members come in stored order and spelling. A class that does not exist counts 0 users and so
    // looks like an empty one, which is why tests also check count() or the class name.
    static Names membersOf(const Classes& classes, int index)
    {
        Names out;
        for (int i = 0; i < classes.userCountAtClassIndex(index); ++i)
            out.push_back(classes.getUserAtIndex(i, index));
        return out;
    }
    // The classes as the file holds them: name, then members.
    std::vector<Names> fileContents() const
    {
        // The function returns a value, so it can use EXPECT but not ASSERT. An unreadable file is
        // recorded as a failure and then gives the same empty result as a file with no classes.
        std::vector<Names> out;
        const auto read = platform::readPropertyList(classesFile());
        EXPECT_TRUE(read.ok()) << read.message;
        const auto* list = read.value.find("Classes");
        if (!list || !list->isArray())
            return out;
        for (const auto& entry : list->array()) {
            // A class without a name still gets a row, as "?", so it shows up in a comparison. A
            // row with only a name does not tell a missing "Users" from an empty one.
            Names row {entry.find("Class") ? entry.find("Class")->toString() : "?"};
            if (const auto* users = entry.find("Users"))
                for (const auto& u : users->array())
                    row.push_back(u.toString());
            out.push_back(row);
        }
        return out;
    }
};

} // namespace

TEST_F(ClassesTest, WithoutAFileThereAreNoClassesAndAnEmptyListIsWritten)
{
    const Classes classes;
    EXPECT_EQ(classes.count(), 0);
    // With no classes even index 0 is out of range; the getters answer with an empty string or 0.
    EXPECT_EQ(classes.getClassNameAtIndex(0), "");
    EXPECT_EQ(classes.userCountAtClassIndex(0), 0);
    EXPECT_EQ(classes.getUserAtIndex(0, 0), "");
    // Nothing was saved explicitly: the constructor alone made the file.
    ASSERT_TRUE(platform::fs::exists(classesFile()));
    EXPECT_EQ(fileContents(), std::vector<Names> {});
    EXPECT_TRUE(mAlerts.shown().empty());
}

TEST_F(ClassesTest, MembersWhoseFoldersAreGoneAreDroppedAndTheFileRewritten)
{
    for (const char* user : {"Admin", "Ann", "Bob", "Cy"})
        makeUser(user);
    installFixture("classes.plist");

    const Classes classes;
    ASSERT_EQ(classes.count(), 3);
    EXPECT_EQ(classes.getClassNameAtIndex(0), "Morning Group");
    // Folders are matched without regard to case, but the member keeps the spelling of the file.
    EXPECT_EQ(membersOf(classes, 0), (Names {"Ann", "bob"})); // "bob" is Bob's folder
    EXPECT_EQ(membersOf(classes, 1), (Names {"ADMIN", "Cy"}));
    EXPECT_EQ(membersOf(classes, 2), Names {});
    EXPECT_EQ(fileContents(),
        (std::vector<Names> {{"Morning Group", "Ann", "bob"}, {"Evening Group", "ADMIN", "Cy"}, {"Empty Group"}}));
    EXPECT_TRUE(mAlerts.shown().empty());
}

TEST_F(ClassesTest, TheCleanUpRewritesTheFileEvenWhenNobodyIsDropped)
{
    makeUser("Ann");
    // Laid out by hand: a key this program does not keep, and a class without "Users".
    const std::string handMade = "<plist version=\"1.0\"><dict><key>Classes</key><array>"
                                 "<dict><key>Class</key><string>Red</string><key>Room</key><string>12</string>"
                                 "<key>Users</key><array><string>Ann</string></array></dict>"
                                 "<dict><key>Class</key><string>Blue</string></dict>"
                                 "</array></dict></plist>";
    mData.root().write("Lumivarro/classes", handMade);

    const Classes classes;
    EXPECT_EQ(membersOf(classes, 0), Names {"Ann"});
    EXPECT_EQ(classes.userCountAtClassIndex(1), 0);
    EXPECT_EQ(fileContents(), (std::vector<Names> {{"Red", "Ann"}, {"Blue"}}));
    // Parsed again in full, because fileContents() shows neither extra keys nor whether "Users" is
    // present.
    const auto read = platform::readPropertyList(classesFile());
    ASSERT_TRUE(read.ok()) << read.message;
    // A reference into the parsed value, so "read" has to outlive it.
    const auto& entries = read.value.find("Classes")->array();
    ASSERT_EQ(entries.size(), 2u);
    // The rewrite holds only what the list keeps: "Room" is gone, and Blue has gained an empty
    // "Users" array.
    EXPECT_EQ(entries[0].find("Room"), nullptr);
    ASSERT_NE(entries[1].find("Users"), nullptr);
    EXPECT_TRUE(entries[1].find("Users")->isArray());
    EXPECT_TRUE(mAlerts.shown().empty());
}

TEST_F(ClassesTest, AUserIsInOneClassAtMost)
{
    Classes classes;
    ASSERT_TRUE(classes.addClass("Red"));
    ASSERT_TRUE(classes.addClass("Blue"));
    EXPECT_TRUE(classes.isDuplicateClass("RED"));
    EXPECT_FALSE(classes.isDuplicateClass("Green"));

    // No user folders exist in this test, so adding a member does not depend on one; only loading
    // drops members without a folder.
    EXPECT_TRUE(classes.addUser("Ann", "red"));
    EXPECT_FALSE(classes.addUser("ANN", "Red")); // already a member, in other letters
    EXPECT_FALSE(classes.addUser("Bob", "Green")); // no such class
    // Two classes have the indexes 0 and 1, so 2 is just past the end.
    EXPECT_FALSE(classes.addUserToClassAtIndex("Bob", 2));
    EXPECT_FALSE(classes.addUserToClassAtIndex("Bob", -1));
    // The move takes "Ann" out of Red by a match that ignores case, and Blue stores the spelling
    // given here, "ann".
    EXPECT_TRUE(classes.addUserToClassAtIndex("ann", 1)); // moves her
    EXPECT_EQ(membersOf(classes, 0), Names {});
    EXPECT_EQ(membersOf(classes, 1), Names {"ann"});

    EXPECT_TRUE(classes.addUser("Bob", "Blue"));
    EXPECT_TRUE(classes.removeUser("ANN"));
    // The result tells whether a member was found, so a second removal gives false.
    EXPECT_FALSE(classes.removeUser("Ann"));
    EXPECT_EQ(membersOf(classes, 1), Names {"Bob"});

    EXPECT_TRUE(classes.removeAllUsersFromClass("BLUE"));
    // Emptying a class also gives its name the caller's spelling: "Blue" has become "BLUE".
    EXPECT_EQ(classes.getClassNameAtIndex(1), "BLUE");
    EXPECT_EQ(membersOf(classes, 1), Names {});
    EXPECT_FALSE(classes.removeAllUsersFromClass("Green"));

    EXPECT_FALSE(classes.deleteClassAtIndex(2));
    // Deleting Red moves the class behind it down, so BLUE is now at index 0.
    EXPECT_TRUE(classes.deleteClassAtIndex(0));
    EXPECT_EQ(classes.count(), 1);
    EXPECT_EQ(fileContents(), std::vector<Names> {}); // nothing is written before updateClasses
    ASSERT_TRUE(classes.updateClasses());
    EXPECT_EQ(fileContents(), std::vector<Names> {{"BLUE"}});
}

TEST_F(ClassesTest, DeletingAClassKeepsItsMembersAsUsers)
{
    makeUser("Ann");
    {
        Classes classes;
        classes.addClass("Red");
        classes.addUser("Ann", "Red");
        ASSERT_TRUE(classes.deleteClassAtIndex(0));
        ASSERT_TRUE(classes.updateClasses());
    }
    EXPECT_TRUE(platform::fs::isDirectory(usersDir() + "Ann"));
    // A new object reads the file again, so this checks what was saved and not what the first
    // object held.
    EXPECT_EQ(Classes().count(), 0);
}

TEST_F(ClassesTest, AClassNameWithAControlByteIsRefusedSoTheFileStaysReadable)
{
    makeUser("Ann");
    {
        Classes classes;
        // The explicit length 5 keeps the zero byte and the "th" after it; without it the string
        // would end at "Ma", an ordinary name. Bytes above 0x7f, as in the accented name below,
        // are accepted.
        for (const std::string& name : {std::string("Ma\0th", 5), std::string("Ma\tth"), std::string("\x7f")})
            EXPECT_FALSE(classes.addClass(name));
        EXPECT_EQ(classes.count(), 0);
        ASSERT_TRUE(classes.addClass("Géographie"));
        classes.addUser("Ann", "Géographie");
        ASSERT_TRUE(classes.updateClasses());
    }
    EXPECT_EQ(fileContents(), (std::vector<Names> {{"Géographie", "Ann"}}));
    EXPECT_TRUE(mData.seams().alerts().shown().empty());
}

TEST_F(ClassesTest, RemovingAClassFromDiskNeverDeletesAdmin)
{
    for (const char* user : {"Admin", "Ann", "Bob", "Cy"})
        makeUser(user);
    installFixture("classes.plist");
    Classes classes;

    classes.removeUsersInClassFromDisk("evening group"); // members "ADMIN" and "Cy"
    // Cy's folder is gone, while Admin's stays although "ADMIN" was a member; both lose their
    // membership all the same.
    EXPECT_EQ(entriesOf(usersDir()), (Names {"Admin", "Ann", "Bob"}));
    EXPECT_EQ(membersOf(classes, 1), Names {});
    EXPECT_EQ(classes.getClassNameAtIndex(1), "evening group");

    classes.addUser("admin", "Morning Group");
    classes.removeUserFromDisk("admin");
    EXPECT_TRUE(platform::fs::isDirectory(usersDir() + "Admin"));
    classes.removeUserFromDisk("Bob");
    EXPECT_FALSE(platform::fs::exists(usersDir() + "Bob"));
    // Morning Group held Ann, bob and the admin just added. Both removals ended the membership,
    // whether or not the folder was deleted.
    EXPECT_EQ(membersOf(classes, 0), Names {"Ann"});
}

TEST_F(ClassesTest, RemovingAllUsersLeavesAdminAndEmptyClasses)
{
    for (const char* user : {"Admin", "Ann", "Bob", "Cy", "Dee"})
        makeUser(user);
    installFixture("classes.plist");
    Classes classes;
    // Leaving Admin in place does not count as a failure.
    EXPECT_TRUE(classes.removeAllUsersFromDisk());
    EXPECT_EQ(entriesOf(usersDir()), Names {"Admin"});
    ASSERT_EQ(classes.count(), 3);
    for (int i = 0; i < classes.count(); ++i)
        EXPECT_EQ(classes.userCountAtClassIndex(i), 0) << classes.getClassNameAtIndex(i);
    ASSERT_TRUE(classes.updateClasses());
    EXPECT_EQ(fileContents(), (std::vector<Names> {{"Morning Group"}, {"Evening Group"}, {"Empty Group"}}));
}

TEST_F(ClassesTest, ADamagedFileIsKeptAsideReportedAndNeverOverwritten)
{
    makeUser("Ann");
    installFixture("truncated-classes.plist");
    // Read before Classes is constructed, because the constructor moves the file away.
    const std::string damaged = readAll(classesFile());

    Classes classes;
    EXPECT_EQ(classes.count(), 0);
    ASSERT_EQ(mAlerts.shown().size(), 1u);
    EXPECT_NE(mAlerts.shown()[0].text.find("classes.corrupt"), std::string::npos);
    EXPECT_EQ(readAll(classesFile() + ".corrupt"), damaged);
    EXPECT_EQ(fileContents(), std::vector<Names> {}); // a fresh, empty list

    classes.addClass("Red");
    classes.addUser("Ann", "Red");
    ASSERT_TRUE(classes.updateClasses());
    EXPECT_EQ(readAll(classesFile() + ".corrupt"), damaged);
    // The saved file loads cleanly, so this second construction adds no alert and the count below
    // stays at 1.
    EXPECT_EQ(Classes().count(), 1);
    EXPECT_EQ(mAlerts.shown().size(), 1u);
}

TEST_F(ClassesTest, ADamagedFileThatCannotBeMovedIsNeverWrittenOver)
{
    makeUser("Ann");
    installFixture("truncated-classes.plist");
    const std::string damaged = readAll(classesFile());
    // With each name for a set-aside copy in use, the damaged file has to stay where it is.
    lumtest::takeEveryCorruptName(classesFile());

    Classes classes;
    EXPECT_EQ(classes.count(), 0);
    EXPECT_EQ(readAll(classesFile()), damaged); // the clean-up left it alone
    ASSERT_EQ(mAlerts.shown().size(), 1u);
    EXPECT_EQ(mAlerts.shown()[0].text, LumAlert::errorText(ErrorKeys::kClassesFileDamagedNotKept));

    classes.addClass("Red");
    // Saving now would replace the only copy of the damaged data. The second call shows that the
    // refusal lasts; with the alert from loading, the two failed saves make three.
    EXPECT_FALSE(classes.updateClasses());
    EXPECT_FALSE(classes.updateClasses());
    EXPECT_EQ(readAll(classesFile()), damaged);
    ASSERT_EQ(mAlerts.shown().size(), 3u);
    EXPECT_EQ(mAlerts.shown()[2].text, LumAlert::errorText(ErrorKeys::kClassesSaveErr));
}

TEST_F(ClassesTest, AFileOfTheWrongShapeCountsAsDamaged)
{
    // Each of these is well-formed XML with one thing wrong: an array at the top, a string for the
    // class list, a class without a name, and a number as a member.
    const std::string shapes[] = {
        "<plist version=\"1.0\"><array/></plist>",
        "<plist version=\"1.0\"><dict><key>Classes</key><string>x</string></dict></plist>",
        "<plist version=\"1.0\"><dict><key>Classes</key><array><dict><key>Users</key><array/></dict>"
        "</array></dict></plist>",
        "<plist version=\"1.0\"><dict><key>Classes</key><array><dict><key>Class</key><string>A</string>"
        "<key>Users</key><array><integer>3</integer></array></dict></array></dict></plist>",
    };
    for (const auto& shape : shapes) {
        // Frees the name for this round's copy, so that the comparison below reads this shape and
        // not the one before.
        platform::fs::removeFile(classesFile() + ".corrupt");
        mData.root().write("Lumivarro/classes", shape);
        // Each shape must raise exactly one alert of its own.
        mAlerts.clear();
        EXPECT_EQ(Classes().count(), 0);
        EXPECT_EQ(mAlerts.shown().size(), 1u) << shape;
        EXPECT_EQ(readAll(classesFile() + ".corrupt"), shape);
    }
}

TEST_F(ClassesTest, AFailedSaveIsReported)
{
    Classes classes;
    classes.addClass("Red");
    // The constructor has already written a file here, and it must go before a folder can take its
    // name.
    platform::fs::removeFile(classesFile());
    mData.root().mkdir("Lumivarro/classes/inside"); // nothing can be renamed over a folder
    EXPECT_FALSE(classes.updateClasses());
    // Loading raised no alert, so this one comes from the failed save.
    ASSERT_EQ(mAlerts.shown().size(), 1u);
    EXPECT_TRUE(platform::fs::isDirectory(classesFile()));
}
