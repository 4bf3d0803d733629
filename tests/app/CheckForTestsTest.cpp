/*
 * Checks what the controller unpacks from the installed packages when the program starts: test
 * sets, eBooks, game texts and courses. The fixture first puts the packages among the resources,
 * and a test then lays out what the user already has or takes a package away. It builds a
 * LumControl, calls checkForTests, checkForGameTexts or checkForCourses, and reads the result from
 * disk. Where a package or folder is missing, the recorded alerts are compared with the program's
 * message texts. The packages and the user's files must be in place before the call, since that is
 * when they are looked at.
 */
#include "app/LumControl.h"
#include "core/messages/ErrorKeys.h"
#include "platform/files/FileSystem.h"
#include "platform/text/StringTables.h"
#include "support/RecordingAlertPresenter.h"
#include "support/TempDir.h"
#include "training/comptests/TestFilesList.h"

#include <gtest/gtest.h>

namespace {

// Each name serves twice, as the package's file name with ".pkt" and as the folder under Tests.
// The order matches the numbered source packages, so testset1.pkt becomes "# 1 - General.pkt".
const char* const kSets[] = {"# 1 - General", "# 2 - American History", "# 3 - Earth & Space Science",
    "# 4 - Famous People", "# 5 - Fun Facts", "# 6 - SAT-ACT Prep"};

// Offers two ways to name a place: root() starts one level above the data folder, so paths written
// through it begin with "Lumivarro/", while dataFolder() and exists() start inside it.
class CheckForTests : public ::testing::Test {
protected:
    // Runs before each test, so a package removed in one test is back for the next.
    void SetUp() override
    {
        mData.seams().useSourceStringTables();
        for (const char* folder : {"Tests", "CustomOptions3", "Library", "eBooks"})
            mData.root().mkdir(std::string("Lumivarro/") + folder);
        for (int i = 0; i < 6; ++i)
            platform::fs::copyFileData(
                LUM_PACKAGE_DIR "/testset" + std::to_string(i + 1) + ".pkt", mData.resources() + kSets[i] + ".pkt");
        platform::fs::copyFileData(LUM_PACKAGE_DIR "/eBooks.pkt", mData.resources() + "eBooks.pkt");
        for (int game = 1; game <= 5; ++game)
            platform::fs::copyFileData(LUM_PACKAGE_DIR "/" + gamePackage(game), mData.resources() + gamePackage(game));
        platform::fs::copyFileData(LUM_PACKAGE_DIR "/Courses.pkt", mData.resources() + "Courses.pkt");
    }
    static std::string gamePackage(int game) { return "Game" + std::to_string(game) + ".pkt"; }
    // The path is relative to the data folder. Callers put either dataFolder() or "Lumivarro/" in
    // front of it.
    static std::string gameText(int game, const std::string& name)
    {
        return "Library/Game" + std::to_string(game) + "/" + name;
    }
    // A story is a pair of files with the same name, ".sty" and ".tst", and the pair counts as
    // one. The stories go into the first set, whose size decides whether test sets are unpacked.
    void stories(int count)
    {
        for (int i = 0; i < count; ++i) {
            const std::string name = "Lumivarro/Tests/# 1 - General/Story " + std::to_string(i);
            mData.root().write(name + ".sty", "s");
            mData.root().write(name + ".tst", "q");
        }
    }
    // The names run from "Book 0.txt", so they never meet the package's own ebooks.txt.
    void books(int count)
    {
        for (int i = 0; i < count; ++i)
            mData.root().write("Lumivarro/eBooks/Book " + std::to_string(i) + ".txt", "b");
    }
    bool exists(const std::string& relative) const { return platform::fs::exists(mData.dataFolder() + relative); }

    lumtest::TempDataFolder mData;
    platform::RecordingAlertPresenter& mAlerts = mData.seams().alerts();
};

} // namespace

TEST_F(CheckForTests, UnpacksTestSetsBelowThirtyStories)
{
    // The first flag is about the General set, the second about the other five. The limit lies
    // between 29 and 30: with 29 own stories the package brings the count above 29, while with 30
    // it stays at 30 and "more than 30" is false. Edition 1 unpacks General alone, and in edition
    // 3 a full General set keeps the other five away too.
    struct Case {
        int edition;
        int stories;
        bool unpacked;
        bool others;
    };
    // Editions 2 to 4 unpack the other five sets as well.
    const Case cases[] = {{3, 29, true, true}, {3, 30, false, false}, {3, 0, true, true}, {1, 29, true, false},
        {1, 30, false, false}, {2, 0, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE("edition " + std::to_string(c.edition) + ", " + std::to_string(c.stories) + " stories");
        // The cases share one data folder, so sets unpacked by the case before must go first.
        platform::fs::removeTree(mData.dataFolder() + "Tests");
        mData.root().mkdir("Lumivarro/Tests");
        stories(c.stories);
        // One more than the eBooks limit, so that package stays packed and the case is about test
        // sets alone.
        books(101);
        LumControl control(c.edition);
        control.checkForTests();
        // The built-in package adds its stories to the ones already there.
        EXPECT_EQ(TestFilesList(kSets[0]).count() > c.stories, c.unpacked);
        // Starts at 1 because the first folder may be there already from stories().
        for (int i = 1; i < 6; ++i)
            EXPECT_EQ(platform::fs::isDirectory(mData.dataFolder() + "Tests/" + kSets[i]), c.others) << kSets[i];
    }
    EXPECT_TRUE(mAlerts.shown().empty());
}

TEST_F(CheckForTests, UnpacksEBooksUpToAHundredTexts)
{
    // Thirty stories are enough to keep the test sets packed.
    stories(30);
    struct Case {
        int books;
        bool unpacked;
    };
    // The limit includes its own value: 100 texts still unpack the package, 101 don't.
    for (const Case& c : {Case {100, true}, Case {101, false}}) {
        platform::fs::removeTree(mData.dataFolder() + "eBooks");
        mData.root().mkdir("Lumivarro/eBooks");
        books(c.books);
        LumControl control;
        control.checkForTests();
        // This file comes from the package and not from books(), so its presence shows that the
        // package was unpacked.
        EXPECT_EQ(exists("eBooks/ebooks.txt"), c.unpacked) << c.books;
    }
}

// There are no stories, so the General package is wanted but absent, and the eBooks folder is gone
// as well. The first alert is about the tests and the last about the eBooks, which shows that the
// first failure didn't end the call.
TEST_F(CheckForTests, MissingPackagesAreReportedAndStartUpGoesOn)
{
    platform::fs::removeFile(mData.resources() + "# 1 - General.pkt");
    platform::fs::removeTree(mData.dataFolder() + "eBooks");
    LumControl control;
    control.checkForTests();
    // Asks for at least two alerts, as only the first and the last are compared. It also guards
    // the calls to front() and back().
    ASSERT_GE(mAlerts.shown().size(), 2u);
    auto& tables = platform::StringTables::instance();
    EXPECT_EQ(mAlerts.shown().front().text, tables.text(ErrorKeys::kTable, ErrorKeys::kOpenAdditionalTestsErr));
    EXPECT_EQ(mAlerts.shown().back().text, tables.text(ErrorKeys::kTable, ErrorKeys::kEBooksFolderNotFoundErr));
}

TEST_F(CheckForTests, InstallsTheGameTextsAndLeavesAUsersOwnAlone)
{
    platform::fs::removeTree(mData.dataFolder() + "Library");
    mData.root().mkdir("Lumivarro/Library/Game1");
    // The one text in the library before the first start; the folders of the other games don't
    // exist yet.
    mData.root().write("Lumivarro/" + gameText(1, "Animals"), "cat dog cow pig\r\n");
    {
        LumControl control;
        control.checkForGameTexts();
    }
    // The entry for a game is at its number less one, so game 4 has the state capitals.
    const char* const defaults[]
        = {"# Game Text 1", "# Game Text 1", "# Game Text 1", "# 01 - US State Capitals 1", "# Reading 1"};
    for (int game = 1; game <= 5; ++game)
        EXPECT_TRUE(platform::fs::isRegularFile(mData.dataFolder() + gameText(game, defaults[game - 1]))) << game;
    EXPECT_EQ(lumtest::readAll(mData.dataFolder() + gameText(1, "Animals")), "cat dog cow pig\r\n");
    EXPECT_TRUE(mAlerts.shown().empty());

    // The next start brings back a built-in text that went and leaves the new own text alone.
    const std::string capitals = mData.dataFolder() + gameText(4, defaults[3]);
    // The content is kept before the file is deleted, so that the restored file can be compared
    // with what was first installed.
    const std::string installed = lumtest::readAll(capitals);
    platform::fs::removeFile(capitals);
    mData.root().write("Lumivarro/" + gameText(4, "Capitals"), "\"a\" \"\" \"b\" \"c\" \"d\" \"e\"\r\n");
    LumControl next;
    next.checkForGameTexts();
    EXPECT_EQ(lumtest::readAll(capitals), installed);
    EXPECT_EQ(lumtest::readAll(mData.dataFolder() + gameText(4, "Capitals")), "\"a\" \"\" \"b\" \"c\" \"d\" \"e\"\r\n");
    EXPECT_TRUE(mAlerts.shown().empty());
}

// With five packages gone there must be one alert, not one for each game.
TEST_F(CheckForTests, AMissingGameTextPackageIsToldOnce)
{
    for (int game = 1; game <= 5; ++game)
        platform::fs::removeFile(mData.resources() + gamePackage(game));
    LumControl control;
    control.checkForGameTexts();
    ASSERT_EQ(mAlerts.shown().size(), 1u);
    EXPECT_EQ(mAlerts.shown()[0].text,
        platform::StringTables::instance().text(ErrorKeys::kTable, ErrorKeys::kOpenGameTextsErr));
}

TEST_F(CheckForTests, InstallsTheCoursesAndLeavesAUsersOwnAlone)
{
    const std::string defaultCourse = "Courses/General/1Double/Text Level 03.crs";
    // The user's course lies in a folder that the package fills too, so the install has to add to
    // an existing folder.
    mData.root().write("Lumivarro/Courses/General/1Double/Mine.crs", "READING_TIPS\n\"a\"\n\"b\"\n\"c\"\n");
    {
        LumControl control;
        control.checkForCourses();
    }
    EXPECT_TRUE(platform::fs::isRegularFile(mData.dataFolder() + defaultCourse));
    // A course from a second group, to show that the install reaches beyond the General folder.
    EXPECT_TRUE(
        platform::fs::isRegularFile(mData.dataFolder() + "Courses/SAT-ACT Test Prep/1Double/Text Level 09.crs"));
    EXPECT_EQ(lumtest::readAll(mData.dataFolder() + "Courses/General/1Double/Mine.crs"),
        "READING_TIPS\n\"a\"\n\"b\"\n\"c\"\n");
    EXPECT_TRUE(mAlerts.shown().empty());

    // The next start brings back a course that went and keeps a course the user changed.
    const std::string installed = lumtest::readAll(mData.dataFolder() + defaultCourse);
    platform::fs::removeFile(mData.dataFolder() + defaultCourse);
    // This course is present when the second start begins, so its text must stay, while the
    // deleted one is filled in again.
    mData.root().write("Lumivarro/Courses/General/1Double/Text Level 06.crs", "changed\n");
    LumControl next;
    next.checkForCourses();
    EXPECT_EQ(lumtest::readAll(mData.dataFolder() + defaultCourse), installed);
    EXPECT_EQ(lumtest::readAll(mData.dataFolder() + "Courses/General/1Double/Text Level 06.crs"), "changed\n");
    EXPECT_TRUE(mAlerts.shown().empty());
}

TEST_F(CheckForTests, AMissingCoursePackageIsTold)
{
    platform::fs::removeFile(mData.resources() + "Courses.pkt");
    LumControl control;
    control.checkForCourses();
    ASSERT_EQ(mAlerts.shown().size(), 1u);
    EXPECT_EQ(mAlerts.shown()[0].text,
        platform::StringTables::instance().text(ErrorKeys::kTable, ErrorKeys::kOpenCoursesErr));
}
