/*
 * Lays out real folders, files, links and a pipe under a temporary "Courses" folder and checks
 * what the course classes make of them. Courses lie at theme/set/name.crs: `CourseTheme` lists
 * themes and their sets, `Course` lists one set and parses a course from it, and `CourseFolders`
 * reads the reading tips. Names are matched against what the folders list and links are left out,
 * so many tests place something reachable by path and expect it to be refused. Alerts go to a
 * recording presenter, where the failure test reads them back.
 */
#include "course/files/Course.h"
#include "course/files/CourseFolders.h"
#include "course/files/CourseTheme.h"

#include "core/messages/ErrorKeys.h"
#include "core/messages/LumAlert.h"
#include "course/CourseTestSupport.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string field(const platform::MacRomanText& text)
{
    return text.bytes();
}

std::vector<std::string> themesOf(const CourseTheme& themes)
{
    std::vector<std::string> names;
    for (int i = 0; i < themes.themeCount(); ++i)
        names.push_back(themes.themeAtIndex(i));
    return names;
}

// Selects the theme and leaves it selected, so set lookups made on the same object afterwards
// refer to the theme of the last call.
std::vector<std::string> setsOf(CourseTheme& themes, int theme)
{
    themes.setThemeByIndex(theme);
    std::vector<std::string> names;
    for (int i = 0; i < themes.setCount(); ++i)
        names.push_back(themes.setAtIndex(i));
    return names;
}

// Extends an empty file to the given size without writing data, so a file of 64 MiB takes almost
// no disk space. A failed open ends this helper alone, not the test that called it.
void makeSparse(const std::string& path, off_t size)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
    ASSERT_GE(fd, 0);
    EXPECT_EQ(::ftruncate(fd, size), 0);
    ::close(fd);
}

class CourseFilesTest : public lumtest::CourseDataTest {
protected:
    // Copies the fixture course, which has one activity of each type in the order of the type
    // numbers, into General/1Double.
    std::string putCourse(const std::string& name)
    {
        return put("General/1Double/" + name + ".crs", lumtest::readAll(lumtest::fixture("course/every-activity.crs")));
    }
    // Looks the message up by its key, so the tests compare with the text of the string tables
    // instead of a copy of it.
    std::string courseFileErrorText() const { return LumAlert::errorText(ErrorKeys::kCourseFileError); }
};

} // namespace

TEST_F(CourseFilesTest, ListsTheSetsRegularCourseFilesUnderTheirNames)
{
    put("General/1Double/Text Level 03.crs", "");
    put("General/1Double/alpha.crs", "");
    put("General/1Double/Caf\xC3\xA9.crs", "");
    put("General/1Double/.hidden.crs", "");
    put("General/1Double/notes.txt", "");
    put("General/1Double/Upper.CRS", ""); // the suffix's case counts
    put("General/1Double/Folder.crs/inside.crs", "");
    const std::string target = put("General/1Double/target.txt", "");
    // The link leads to a regular file and has the right suffix, so being a link is the one thing
    // that keeps it out of the list.
    ASSERT_EQ(::symlink(target.c_str(), (coursesPath() + "General/1Double/Link.crs").c_str()), 0);

    Course course("General", "1Double");
    // The order ignores case; by byte value "alpha" would come last.
    EXPECT_EQ(course.getCourseList(), (std::vector<std::string> {"alpha", "Caf\xC3\xA9", "Text Level 03"}));
    EXPECT_EQ(course.count(), 3);
    EXPECT_EQ(course.getCourseTitleAtIndex(2), "Text Level 03");
    // An index outside 0 to 2 gives an empty title instead of failing.
    EXPECT_EQ(course.getCourseTitleAtIndex(3), "");
    EXPECT_EQ(course.getCourseTitleAtIndex(-1), "");
    EXPECT_EQ(course.getCourseTitleCStringAtIndex(1), "Caf\x8E"); // Mac Roman
    EXPECT_EQ(course.indexOfEqualString("alpha"), 0);
    EXPECT_EQ(course.indexOfEqualString("Alpha"), -1); // exact
    EXPECT_EQ(course.indexOfEqualString("Link"), -1);
    EXPECT_EQ(course.themeName(), "General");
    EXPECT_EQ(course.setName(), "1Double");
    // Listing a set parses none of its courses.
    EXPECT_EQ(course.getCurrentNumActivities(), 0);
}

TEST_F(CourseFilesTest, ANameTheFoldersDoNotListGivesAnEmptyList)
{
    EXPECT_EQ(Course("General", "1Double").count(), 0); // no "Courses" folder at all
    putCourse("Every");
    put("Elsewhere/Set/Other.crs", "");
    folder("General/Empty");
    ASSERT_EQ(::symlink((coursesPath() + "General/1Double").c_str(), (coursesPath() + "General/Linked").c_str()), 0);

    // The same folders give one course under the right names, so each 0 in the loop is a refusal
    // and not an empty disk.
    EXPECT_EQ(Course("General", "1Double").count(), 1);
    // "General/1Double" with an empty set would, if simply joined into a path, reach the folder
    // that holds the course. The count of 0 shows that a theme has to be the name of a single
    // listed folder.
    for (const auto& [theme, set] : std::vector<std::pair<std::string, std::string>> {
             {"General", "Missing"},
             {"Missing", "1Double"},
             {"general", "1Double"}, // names are taken exactly
             {"General", "Empty"},
             {"General", "Linked"}, // a link is never followed
             {"General/1Double", ""},
             {"General", "../../Elsewhere/Set"},
             {"..", "Courses"},
             {"", ""},
         }) {
        SCOPED_TRACE(theme + " | " + set);
        EXPECT_EQ(Course(theme, set).count(), 0);
    }
}

TEST_F(CourseFilesTest, ChangingTheThemeOrSetListsItsCourses)
{
    putCourse("Every");
    put("General/2Triple/One.crs", "");
    put("General/2Triple/Two.crs", "");
    put("Famous People/2Triple/Three.crs", "");
    Course course("General", "1Double");
    course.setSetName("2Triple");
    EXPECT_EQ(course.getCourseList(), (std::vector<std::string> {"One", "Two"}));
    // The set name is kept when the theme changes, so this lists Famous People/2Triple. Either
    // setter lists anew by itself.
    course.setThemeName("Famous People");
    EXPECT_EQ(course.getCourseList(), (std::vector<std::string> {"Three"}));
}

TEST_F(CourseFilesTest, ParsesAListedCourseWithEveryConversion)
{
    putCourse("Every");
    Course course("General", "1Double");
    const CourseDef* def = nullptr;
    ASSERT_TRUE(course.getCourseDef(def, "Every"));
    // The pointer leads into the course object and is not a copy: it must not outlive the object,
    // and the next `getCourseDef` changes what it shows.
    ASSERT_EQ(def, &course.courseDef());
    EXPECT_TRUE(mAlerts.shown().empty());
    ASSERT_EQ(def->numActivities, kActivityTypeCount);
    EXPECT_EQ(course.getCurrentNumActivities(), kActivityTypeCount);
    for (int i = 0; i < kActivityTypeCount; ++i)
        EXPECT_EQ(def->activities[i].type, i);

    const Activity* a = def->activities;
    EXPECT_EQ(field(a[0].title()), "Welcome");
    EXPECT_EQ(field(a[0].description()), "How the course works.");
    EXPECT_EQ(field(activityField(a[0].readingTips.tipsFile)), "tips1.txt");
    EXPECT_EQ(field(activityField(a[1].determineBRS.testSet)), "# 1 - General");
    EXPECT_EQ(field(activityField(a[1].determineBRS.storyPart)), "Level 03");
    EXPECT_EQ(field(activityField(a[2].selfPacedTest.testSet)), "# 2 - American History");
    EXPECT_EQ(field(activityField(a[2].selfPacedTest.storyPart)), "Level 04");

    // These values take each exact word and number form once: a relative speed with a fractional
    // factor, a set flag, unit 1 for the middle of the three units, and a negative second number.
    const FORCE_SPEED_TEST_Activity& f = a[3].forceSpeedTest;
    EXPECT_EQ(field(activityField(f.title)), "Forced speed");
    EXPECT_EQ(field(activityField(f.text1)), "one");
    EXPECT_EQ(field(activityField(f.text4)), "four");
    EXPECT_EQ(f.speedMode, kRelativeSpeedMode);
    EXPECT_FLOAT_EQ(f.factor, 1.25f);
    EXPECT_EQ(f.flag, 1);
    EXPECT_EQ(f.number1, 350);
    EXPECT_EQ(f.unit, 1);
    EXPECT_EQ(f.number2, -20);

    EXPECT_EQ(field(activityField(a[4].warmUpDrill.drillName)), "Warm-up 1");
    EXPECT_EQ(field(activityField(a[5].normalDrill.drillSet)), "# Subvocalization");
    EXPECT_EQ(field(activityField(a[5].normalDrill.drillName)), "Drill 2");

    const char* texts[] = {"Words 1", "Phrases 1", "Numbers 2", "Cards 3", "Grid 1"};
    for (int n = 1; n <= 5; ++n) {
        // Relies on the five game types having consecutive numbers. The fixture varies the games
        // by n: odd ones are black on white, and the levels run from 3 to 7.
        const Activity& g = a[GAME1 + n - 1];
        SCOPED_TRACE(n);
        ASSERT_NE(g.gameActivity(), nullptr);
        EXPECT_EQ(g.gameNumber(), n);
        EXPECT_EQ(field(activityField(g.gameActivity()->textFile)), texts[n - 1]);
        EXPECT_EQ(g.gameActivity()->color, n % 2 == 1 ? kBlackOnWhite : kWhiteOnBlack);
        EXPECT_EQ(g.gameActivity()->level, n + 2);
    }
    EXPECT_EQ(field(a[GAME4].title()), "Flash Card");
    // An activity that is no game answers null and 0, so callers have to check before using the
    // game record.
    EXPECT_EQ(a[NORMAL_DRILL].gameActivity(), nullptr);
    EXPECT_EQ(a[NORMAL_DRILL].gameNumber(), 0);
}

TEST_F(CourseFilesTest, ACourseThatCannotBeOpenedShowsTheMessageAndHasNoActivities)
{
    putCourse("Every");
    put("General/1Double/Folder.crs/inside", "");
    ASSERT_EQ(::symlink((coursesPath() + "General/1Double/Every.crs").c_str(),
                  (coursesPath() + "General/1Double/Link.crs").c_str()),
        0);
    // Opening a pipe for reading normally waits until something opens it for writing, so a course
    // reader that did so would hang this test instead of failing it.
    ASSERT_EQ(::mkfifo((coursesPath() + "General/1Double/Fifo.crs").c_str(), 0666), 0);
    makeSparse(coursesPath() + "General/1Double/Huge.crs", 64 << 20);
    // Makes "../Other/Every" lead from the set to an existing file, so its refusal is not just a
    // missing file.
    put("General/Other/Every.crs", "");

    // "every" fails because case counts, and "Every.crs" because the name is given without its
    // suffix.
    for (const char* name : {"Missing", "Folder", "Link", "Fifo", "Huge", "every", "../Other/Every", "Every.crs", ""}) {
        SCOPED_TRACE(name);
        Course course("General", "1Double");
        const CourseDef* def = nullptr;
        // A good course is parsed first so that the failing call has eleven activities to clear;
        // its alerts are then dropped so that the count below covers the failure alone.
        ASSERT_TRUE(course.getCourseDef(def, "Every"));
        ASSERT_EQ(def->numActivities, kActivityTypeCount);
        mAlerts.clear();

        // Never the entries of the course parsed before.
        EXPECT_FALSE(course.getCourseDef(def, name));
        // The pointer is set on failure too and leads to the emptied definition, so a caller that
        // ignores the result finds no activities.
        ASSERT_EQ(def, &course.courseDef());
        EXPECT_EQ(def->numActivities, 0);
        EXPECT_EQ(course.getCurrentNumActivities(), 0);
        EXPECT_EQ(field(def->activities[0].title()), "");
        ASSERT_EQ(mAlerts.shown().size(), 1u);
        EXPECT_EQ(mAlerts.shown()[0].text, courseFileErrorText());
        EXPECT_EQ(mAlerts.shown()[0].style, platform::AlertStyle::Critical);
        EXPECT_EQ(mAlerts.shown()[0].buttons.size(), 1u);
    }
}

TEST_F(CourseFilesTest, ThemesAreTheRealFoldersOfCoursesEachWithItsSets)
{
    folder("General/1Double");
    folder("General/2Triple");
    put("General/stray.txt", "");
    folder("Fun Facts/Quick");
    folder("Famous People"); // a theme without sets
    put("stray.txt", "");
    folder(".Hidden/Set");
    const std::string outside = mData.root().mkdir("outside/Set");
    // Both links lead to real folders outside "Courses", one placed as a theme and one as a set,
    // and neither may be listed.
    ASSERT_EQ(::symlink(mData.root().file("outside").c_str(), (coursesPath() + "Linked").c_str()), 0);
    ASSERT_EQ(::symlink(outside.c_str(), (coursesPath() + "General/LinkedSet").c_str()), 0);

    CourseTheme themes;
    EXPECT_EQ(themesOf(themes), (std::vector<std::string> {"Famous People", "Fun Facts", "General"}));
    EXPECT_EQ(setsOf(themes, 0), std::vector<std::string> {});
    EXPECT_EQ(setsOf(themes, 1), std::vector<std::string> {"Quick"});
    EXPECT_EQ(setsOf(themes, 2), (std::vector<std::string> {"1Double", "2Triple"}));
    // Theme and set lookups here ignore case, unlike the names given to `Course`, which must match
    // exactly.
    EXPECT_EQ(themes.indexOfThemeString("fun facts"), 1); // ignoring case
    EXPECT_EQ(themes.indexOfThemeString("Linked"), -1);
    // Looks in General, which the last `setsOf` call left selected.
    EXPECT_EQ(themes.indexOfSetString("2TRIPLE"), 1);
    EXPECT_EQ(themes.indexOfSetString("stray.txt"), -1);

    // With three themes, -1 and 3 lie just outside the list. General was selected before, so its
    // two sets must disappear and not linger.
    for (int outsideTheList : {-1, 3}) {
        themes.setThemeByIndex(outsideTheList);
        EXPECT_EQ(themes.setCount(), 0);
        EXPECT_EQ(themes.setAtIndex(0), "");
        EXPECT_EQ(themes.indexOfSetString("Quick"), -1);
    }
    EXPECT_EQ(themes.themeAtIndex(3), "");
}

TEST_F(CourseFilesTest, SortingKeepsTheNamedThemesInTheArraysOrderWithTheirOwnSets)
{
    folder("General/1Double");
    folder("Fun Facts/Quick");
    folder("Famous People/Lives");
    CourseTheme themes;
    // The array both orders and filters: "Not There" is passed over without leaving a gap, and Fun
    // Facts, which it does not name, is dropped. Index 0 changes from Famous People to General, so
    // the sets have to move with their theme.
    themes.sortWithArray({"General", "Not There", "Famous People"});
    EXPECT_EQ(themesOf(themes), (std::vector<std::string> {"General", "Famous People"}));
    EXPECT_EQ(setsOf(themes, 0), std::vector<std::string> {"1Double"});
    EXPECT_EQ(setsOf(themes, 1), std::vector<std::string> {"Lives"});
    EXPECT_EQ(themes.indexOfThemeString("Fun Facts"), -1);
}

TEST_F(CourseFilesTest, NoCoursesFolderOrAnEmptyOneGivesNoThemes)
{
    // The first round runs without a "Courses" folder. The `folder` call at its end makes an empty
    // one for the second round.
    for (int round = 0; round < 2; ++round) {
        CourseTheme themes;
        EXPECT_EQ(themes.themeCount(), 0);
        EXPECT_EQ(themes.setCount(), 0);
        themes.sortWithArray({"General"});
        EXPECT_EQ(themes.themeCount(), 0);
        folder("");
    }
    mData.root().mkdir("elsewhere/General/1Double");
    // `rmdir` removes just an empty folder, which holds here because nothing was put in it. The
    // link then takes its place and leads to a folder that does contain a theme and a set.
    ASSERT_EQ(::rmdir(coursesPath().c_str()), 0);
    ASSERT_EQ(::symlink(mData.root().file("elsewhere").c_str(), (mData.dataFolder() + "Courses").c_str()), 0);
    EXPECT_EQ(CourseTheme().themeCount(), 0); // "Courses" itself is never followed either
    EXPECT_EQ(CourseFolders::coursesPath(), "");
}

TEST_F(CourseFilesTest, ReadingTipsAreReadOnlyFromAFileTheSetLists)
{
    put("General/1Double/tips1.txt", "Read in phrases.\n");
    put("General/tips2.txt", "Not in the set.\n");
    const std::string outside = mData.root().write("outside.txt", "secret");
    ASSERT_EQ(::symlink(outside.c_str(), (coursesPath() + "General/1Double/linked.txt").c_str()), 0);
    makeSparse(coursesPath() + "General/1Double/huge.txt", 64 << 20);

    const CourseFolders::FileText read = CourseFolders::readReadingTips("General", "1Double", "tips1.txt");
    EXPECT_EQ(read.status, CourseFolders::ReadStatus::Read);
    EXPECT_EQ(read.bytes, "Read in phrases.\n");
    // Two of these names lead to existing files outside the set, by a parent path and by a link.
    // They get the same answer as a missing file, and no bytes.
    for (const char* name : {"missing.txt", "../tips2.txt", "linked.txt", "", "."}) {
        SCOPED_TRACE(name);
        const CourseFolders::FileText none = CourseFolders::readReadingTips("General", "1Double", name);
        EXPECT_EQ(none.status, CourseFolders::ReadStatus::NoFile);
        EXPECT_EQ(none.bytes, "");
    }
    // The file is listed but too large to be read, which is told apart from a name the set does
    // not have. A missing set counts as no file.
    EXPECT_EQ(
        CourseFolders::readReadingTips("General", "1Double", "huge.txt").status, CourseFolders::ReadStatus::Unreadable);
    EXPECT_EQ(
        CourseFolders::readReadingTips("General", "Missing", "tips1.txt").status, CourseFolders::ReadStatus::NoFile);
}
