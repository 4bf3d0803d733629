// Checks the built-in courses as course mode meets them: the test sets, drill sets, game texts
// and courses are installed into a data folder from what the build made, and every course is
// listed, parsed and followed to what it names. Installing again never touches a user's own.
#include "BuiltInContentInstall.h"
#include "tools/CourseSources.h"
#include "tools/TrainingContent.h"

#include "core/messages/DisplayKeys.h"
#include "core/packages/CoursePackageUnpacker.h"
#include "core/packages/PackageWriter.h"
#include "core/packages/TestPackageUnpacker.h"
#include "course/files/Course.h"
#include "course/files/CourseFileParser.h"
#include "course/files/CourseFolders.h"
#include "course/files/CourseTheme.h"
#include "games/records/GameOptions.h"
#include "games/records/GameVals.h"
#include "games/texts/GameTextFileList.h"
#include "platform/files/FileSystem.h"
#include "platform/text/MacRoman.h"
#include "platform/text/StringTables.h"
#include "support/TempDir.h"
#include "training/comptests/TestFilesList.h"
#include "training/comptests/TestSets.h"
#include "training/drills/DrillSessionFilesList.h"

#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>

namespace {

const std::string kContent = LUM_REAL_CONTENT_DIR;
const std::string kPackages = LUM_PACKAGE_DIR;

// The themes the course chooser offers, in its order.
const std::vector<std::string> kThemes
    = {"General", "American History", "Earth & Space Science", "Famous People", "Fun Facts", "SAT-ACT Test Prep"};
// In the order of the build's packages: testset1.pkt belongs to the first name, testset6.pkt to
// the last. The last name differs from the theme's "SAT-ACT Test Prep", so the two lists cannot
// stand in for each other.
const char* const kTestSets[] = {"# 1 - General", "# 2 - American History", "# 3 - Earth & Space Science",
    "# 4 - Famous People", "# 5 - Fun Facts", "# 6 - SAT-ACT Prep"};

std::string utf8(const platform::MacRomanText& macRoman)
{
    return platform::macRomanToUtf8(macRoman);
}

// Counts runs of anything but white space, so a dash standing alone is a word here. It is coarser
// than a readability count, but enough for the wide limits it is used with.
int wordsOf(const std::string& text)
{
    std::istringstream in(text);
    std::string word;
    int n = 0;
    while (in >> word)
        ++n;
    return n;
}

// Installs every package the courses rely on into the data folder, as start-up does.
void installBuiltInContent(lumtest::TempDataFolder& data)
{
    for (const char* folder : {"Tests", "Library"})
        data.root().mkdir(std::string("Lumivarro/") + folder);
    // The drill sets are built straight into the data folder, without a package. Each problem is
    // reported on its own, and the installation goes on.
    for (const auto& problem : TrainingContent::build(kContent, data.dataFolder()))
        ADD_FAILURE() << problem;
    for (int i = 0; i < 6; ++i) {
        // The package is renamed after its set on the way, so "testset2.pkt" arrives as "# 2 -
        // American History.pkt".
        const std::string package = std::string(kTestSets[i]) + ".pkt";
        ASSERT_EQ(platform::fs::copyFileData(
                      kPackages + "/testset" + std::to_string(i + 1) + ".pkt", data.resources() + package),
            0);
        TestPackageUnpacker tests(nullptr);
        ASSERT_TRUE(tests.startUnpacking(package, kTestSets[i]));
        tests.runToEnd();
        ASSERT_FALSE(tests.hadError());
    }
    // A failed assertion in there leaves only that call, so the remaining games are still
    // installed and report their own failures.
    for (int game = 1; game <= 5; ++game)
        lumtest::installGameTexts(data, game);
    ASSERT_EQ(platform::fs::copyFileData(kPackages + "/Courses.pkt", data.resources() + "Courses.pkt"), 0);
    CoursePackageUnpacker courses(nullptr);
    ASSERT_TRUE(courses.startUnpacking());
    courses.runToEnd();
    ASSERT_FALSE(courses.hadError());
}

// The course file read strictly: between activities only blank and comment lines, each keyword
// alone on its line and followed by exactly its value lines, each of them one value between
// double quotes that fits its field whole (the parser would cut a longer one). Answers what
// is wrong, and counts the activities.
std::vector<std::string> strictProblems(const std::string& text, int& activities)
{
    std::vector<std::string> out;
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    activities = 0;
    for (std::size_t at = 0; at < lines.size(); ++at) {
        const std::string& line = lines[at];
        const std::string where = "line " + std::to_string(at + 1) + ": ";
        if (line.empty() || line[0] == '/')
            continue;
        std::int32_t type = 0;
        // Tries the keywords from type 0 upwards until one equals the whole line, or until the
        // null that ends them. A line with anything beside the keyword therefore matches none.
        while (activityKeyword(type) && line != activityKeyword(type))
            ++type;
        if (!activityKeyword(type)) {
            out.push_back(where + "neither a keyword alone, a comment nor blank");
            continue;
        }
        ++activities;
        // Title and description are counted among the value lines: a warm-up drill has three, a
        // game five.
        const int values = CourseFileParser::valueLineCount(type);
        for (int v = 0; v < values; ++v) {
            // Moves the outer loop's index as well, so the values are used up here and not taken
            // for stray lines.
            ++at;
            if (at >= lines.size()) {
                out.push_back(where + "the file ends inside the activity");
                // Nothing is left to read, so one message stands for the missing values. The
                // activity has been counted already.
                return out;
            }
            const std::string& value = lines[at];
            const std::string vwhere = "line " + std::to_string(at + 1) + ": ";
            // The second quote has to be the last character, so a quote inside the value is
            // refused too. The size check keeps a lone quote from passing as both ends.
            if (value.size() < 2 || value.front() != '"' || value.back() != '"'
                || value.find('"', 1) != value.size() - 1) {
                out.push_back(vwhere + "not one value between double quotes");
                // The line still counts as one of the values, so a single bad line gives a single
                // message and the next one is judged in its own place.
                continue;
            }
            // Title, description, then the names of the type; a game's colour and level are
            // words and numbers, not names.
            const std::size_t room = v == 0 ? kActivityTitleSize - 1
                : v == 1                    ? kActivityDescriptionSize - 1
                : type == READING_TIPS      ? kTipsFileNameSize - 1
                                            : kActivityNameSize - 1;
            // Two bytes of the line are the quotes. A field keeps one byte of its size free, so a
            // title of kActivityTitleSize bytes is already one too long.
            if (value.size() - 2 > room)
                out.push_back(vwhere + "a value longer than its field of " + std::to_string(room) + " bytes");
            // The parser takes any other colour word for light on dark, and reads a level up
            // to its first non-digit: say them exactly.
            const std::string inner = value.substr(1, value.size() - 2);
            // A game's values are title, description, text, colour and level, so the colour has
            // index 3 and the level index 4.
            const bool game = type >= GAME1 && type <= GAME5;
            if (game && v == 3 && inner != "BLACK_ON_WHITE" && inner != "WHITE_ON_BLACK")
                out.push_back(vwhere + "not a colour of a game");
            if (game && v == 4 && (inner.empty() || inner.find_first_not_of("0123456789") != std::string::npos))
                out.push_back(vwhere + "not a level number");
        }
    }
    return out;
}

// Where a course lies: the names of its theme folder, its set folder and its file, the last
// without ".crs".
struct Located {
    std::string theme;
    std::string set;
    std::string course;
};

// The installation is slow and the tests only read it, so one data folder serves the whole suite.
// A test that needs to change files builds its own folder outside this fixture.
class CourseContentCheck : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        sData = new lumtest::TempDataFolder;
        sData->seams().useSourceStringTables();
        installBuiltInContent(*sData);
    }
    // Only one TestSeams may live at a time and the data folder holds one, so it has to go before
    // a later suite builds its own.
    static void TearDownTestSuite() { delete sData; }
    // The recorder is shared through the suite; clearing it keeps a test from answering for alerts
    // of the installation or of the test before.
    void SetUp() override { sData->seams().alerts().clear(); }
    void TearDown() override { EXPECT_TRUE(sData->seams().alerts().shown().empty()) << "the user was told something"; }

    // Every course of the themes the chooser offers.
    static std::vector<Located> allCourses()
    {
        std::vector<Located> out;
        CourseTheme themes;
        // Puts the themes in the chooser's order and leaves out folders the chooser does not
        // offer.
        themes.sortWithArray(kThemes);
        for (int t = 0; t < themes.themeCount(); ++t) {
            // setCount and setAtIndex answer for the theme chosen last, so the choice has to come
            // before them.
            themes.setThemeByIndex(t);
            for (int s = 0; s < themes.setCount(); ++s) {
                Course course(themes.themeAtIndex(t), themes.setAtIndex(s));
                for (const auto& name : course.getCourseList())
                    out.push_back({themes.themeAtIndex(t), themes.setAtIndex(s), name});
            }
        }
        return out;
    }

    static lumtest::TempDataFolder* sData;
};

lumtest::TempDataFolder* CourseContentCheck::sData = nullptr;

// Loads the sources afresh and compares them with the installed files byte by byte, which covers
// the packing by the build as well as the unpacking.
TEST_F(CourseContentCheck, TheInstalledCoursesAreExactlyTheSources)
{
    const ContentSources sources = loadCourseSources(kContent);
    for (const auto& p : sources.problems)
        ADD_FAILURE() << p;
    ASSERT_FALSE(sources.entries.empty());
    for (const auto& e : sources.entries)
        EXPECT_EQ(lumtest::readAll(sData->dataFolder() + "Courses/" + utf8(e.name)), e.content) << utf8(e.name);
}

TEST_F(CourseContentCheck, EveryThemeOffersOneOrTwoSetsOfThreeToFiveCourses)
{
    CourseTheme themes;
    // Taken before sorting, which drops unknown folders: seven folders on disk would still give
    // six themes afterwards, and only this number would tell.
    const int listed = themes.themeCount();
    themes.sortWithArray(kThemes);
    // Has to stop the test on failure, as the loop uses the same index for kThemes.
    ASSERT_EQ(themes.themeCount(), 6);
    EXPECT_EQ(listed, 6) << "a theme folder the chooser never offers";
    for (int t = 0; t < themes.themeCount(); ++t) {
        SCOPED_TRACE(themes.themeAtIndex(t));
        EXPECT_EQ(themes.themeAtIndex(t), kThemes[static_cast<std::size_t>(t)]);
        themes.setThemeByIndex(t);
        EXPECT_GE(themes.setCount(), 1);
        EXPECT_LE(themes.setCount(), 2);
        for (int s = 0; s < themes.setCount(); ++s) {
            const Course course(themes.themeAtIndex(t), themes.setAtIndex(s));
            EXPECT_GE(course.count(), 3) << themes.setAtIndex(s);
            EXPECT_LE(course.count(), 5) << themes.setAtIndex(s);
        }
    }
}

// Names theme, set and course outright instead of going through the lists, so renaming one of the
// three folders or files fails here.
TEST_F(CourseContentCheck, TheDefaultCourseIsThere)
{
    Course course("General", "1Double");
    ASSERT_GE(course.indexOfEqualString("Text Level 03"), 0);
    const CourseDef* def = nullptr;
    // def is set to the course's parsed activities when the call succeeds.
    EXPECT_TRUE(course.getCourseDef(def, "Text Level 03"));
    EXPECT_GT(def->numActivities, 0);
}

TEST_F(CourseContentCheck, EveryNameFitsItsField)
{
    const auto courses = allCourses();
    ASSERT_FALSE(courses.empty());
    for (const auto& c : courses) {
        // The course log keeps each name in 80 bytes with at most 78 used.
        for (const std::string* name : {&c.theme, &c.set, &c.course}) {
            // The limit counts Mac Roman bytes, in which an accented letter takes one and not the
            // two of UTF-8. A name without a Mac Roman form could not be stored at all, so that
            // ends the test.
            const auto macRoman = platform::utf8ToMacRoman(*name);
            ASSERT_TRUE(macRoman) << *name;
            EXPECT_LE(macRoman->size(), kMaxCourseLogNameBytes) << *name;
        }
        // A reading-tips activity holds its file's name in 33 bytes: a longer one is cut.
        const auto files = platform::fs::list(CourseFolders::setPath(c.theme, c.set));
        ASSERT_TRUE(files);
        for (const auto& f : *files) {
            // The length is tested first because size() - 4 would wrap around for a shorter name
            // and make compare throw. Course files are exempt from the tips limit, since no
            // activity names them.
            const bool course = f.name.size() >= 4 && f.name.compare(f.name.size() - 4, 4, ".crs") == 0;
            EXPECT_TRUE(course
                || platform::utf8ToMacRoman(f.name).value_or(platform::MacRomanText(f.name + "?")).size()
                    <= kMaxTipsFileNameBytes)
                << f.name;
        }
    }
}

// Reads each file twice, once strictly and once with the program's own parser, and wants the same
// number of activities from both. The parser forgives much, so a slip in a file could otherwise
// drop an activity or cut a value without any sign.
TEST_F(CourseContentCheck, EveryCourseFileReadsWholeAndEveryValueFitsItsField)
{
    const auto courses = allCourses();
    ASSERT_FALSE(courses.empty());
    for (const auto& c : courses) {
        SCOPED_TRACE(c.theme + "/" + c.set + "/" + c.course);
        const std::string text = lumtest::readAll(CourseFolders::setPath(c.theme, c.set) + c.course + ".crs");
        int activities = 0;
        for (const auto& problem : strictProblems(text, activities))
            ADD_FAILURE() << problem;
        Course course(c.theme, c.set);
        const CourseDef* def = nullptr;
        ASSERT_TRUE(course.getCourseDef(def, c.course));
        // If a keyword is misspelt, the parser may pass over it; if one stands in a stray line,
        // the parser may start an activity there. Both show as a difference in the counts.
        EXPECT_EQ(def->numActivities, activities) << "the parser reads another course than the file holds";
        EXPECT_LE(activities, kMaxActivities);
    }
}

// Tries the strict reader on short texts, so that its silence about the real courses means
// something. Most cases hold a single mistake and expect a single message.
TEST(CourseContentStrictReader, FindsStrayLinesShortActivitiesAndLongValues)
{
    int n = 0;
    // The comment and the blank line are passed over and the three values are used up, which
    // leaves one activity.
    EXPECT_TRUE(strictProblems("// a course\n\nWARM_UP_DRILL\n\"T\"\n\"D\"\n\"1 - Easy Start\"\n", n).empty());
    EXPECT_EQ(n, 1);
    EXPECT_EQ(strictProblems("stray words\n", n).size(), 1u);
    // A keyword among other words starts an activity for the parser, but not here.
    const auto loose = strictProblems("  GAME1 and more\n\"T\"\n\"D\"\n\"x\"\n\"BLACK_ON_WHITE\"\n\"1\"\n", n);
    ASSERT_FALSE(loose.empty());
    // Once the first line is refused, its value lines are strays as well and give messages of
    // their own, so only the first message is compared.
    EXPECT_EQ(loose.front(), "line 1: neither a keyword alone, a comment nor blank");
    // The third value is missing, and the file's end is reported once.
    EXPECT_EQ(strictProblems("WARM_UP_DRILL\n\"T\"\n\"D\"\n", n).size(), 1u);
    // The unquoted line takes the description's place, so "x" still counts as the drill's name and
    // no second message follows.
    EXPECT_EQ(strictProblems("WARM_UP_DRILL\n\"T\"\nno quotes\n\"x\"\n", n).size(), 1u);
    // As many letters as the field has bytes, which is one more than the name may use.
    const std::string longTips = "\"" + std::string(kTipsFileNameSize, 'a') + "\"";
    EXPECT_EQ(strictProblems("READING_TIPS\n\"T\"\n\"D\"\n" + longTips + "\n", n).size(), 1u);
    // The start of a game activity, short of its colour and level, which the cases below add.
    const std::string game = "GAME2\n\"T\"\n\"D\"\n\"# Game Text 1\"\n";
    EXPECT_TRUE(strictProblems(game + "\"WHITE_ON_BLACK\"\n\"10\"\n", n).empty());
    // The colour words are compared with their exact case.
    EXPECT_EQ(strictProblems(game + "\"white_on_black\"\n\"10\"\n", n).size(), 1u);
    EXPECT_EQ(strictProblems(game + "\"BLACK_ON_WHITE\"\n\"10 or so\"\n", n).size(), 1u);
    const std::string longTitle = "\"" + std::string(kActivityTitleSize, 'a') + "\"";
    EXPECT_EQ(strictProblems("WARM_UP_DRILL\n" + longTitle + "\n\"D\"\n\"x\"\n", n).size(), 1u);
}

// Follows each activity to the file or folder it names and asks for it through the same lists the
// program uses. Story needs are first added up over the courses, then compared after the loop with
// the stories each set holds.
TEST_F(CourseContentCheck, EveryActivityNamesWhatItRuns)
{
    const auto courses = allCourses();
    // A self-paced test takes a story the user has not taken yet, so each one needs a story of
    // its own. A base-reading-speed activity is done at once when the user already has a valid
    // score from a matching story, so those of one set and story part share one story.
    std::map<std::pair<std::string, std::string>, int> storyUses;
    // Sets and story parts for which a base-reading-speed activity has already been counted.
    std::set<std::pair<std::string, std::string>> brsParts;
    std::set<std::string> tipsUsed;
    TestSets testSets;
    DrillSessionFilesList warmUp("# Warm-up");
    ASSERT_GT(warmUp.count(), 0);
    for (const auto& c : courses) {
        SCOPED_TRACE(c.theme + "/" + c.set + "/" + c.course);
        Course course(c.theme, c.set);
        const CourseDef* def = nullptr;
        ASSERT_TRUE(course.getCourseDef(def, c.course));
        // Course mode counts on the tips first and the base reading speed second: a drill
        // without a base reading speed sends the user there, and progress skips both.
        EXPECT_GE(def->numActivities, 12);
        EXPECT_LE(def->numActivities, 30);
        // The check above only notes a failure and goes on, so this one is needed before the first
        // two activities are read.
        ASSERT_GE(def->numActivities, 2);
        EXPECT_EQ(def->activities[0].type, READING_TIPS);
        EXPECT_EQ(def->activities[1].type, DETERMINE_BRS);
        for (int i = 0; i < def->numActivities; ++i) {
            const Activity& a = def->activities[i];
            SCOPED_TRACE("activity " + std::to_string(i + 1) + ": " + utf8(a.title()));
            EXPECT_FALSE(a.title().empty());
            EXPECT_FALSE(a.description().empty());
            switch (a.type) {
            case READING_TIPS: {
                const auto tips
                    = CourseFolders::readReadingTips(c.theme, c.set, utf8(activityField(a.readingTips.tipsFile)));
                ASSERT_EQ(tips.status, CourseFolders::ReadStatus::Read) << utf8(a.readingTips.tipsFile.text());
                // Tips have to be long enough to be worth reading and short enough for one sitting
                // of the course.
                EXPECT_GE(wordsOf(tips.bytes), 200);
                EXPECT_LE(wordsOf(tips.bytes), 600);
                tipsUsed.insert(utf8(activityField(a.readingTips.tipsFile)));
                break;
            }
            case DETERMINE_BRS:
            case SELF_PACED_TEST: {
                // Both kinds name a set and a story part, but keep them in different members of
                // the activity, so the type decides which ones may be read.
                const bool brs = a.type == DETERMINE_BRS;
                const std::string set
                    = utf8(brs ? activityField(a.determineBRS.testSet) : activityField(a.selfPacedTest.testSet));
                const std::string part
                    = utf8(brs ? activityField(a.determineBRS.storyPart) : activityField(a.selfPacedTest.storyPart));
                ASSERT_GE(testSets.indexOfEqualString(set), 0) << set;
                // An empty part would be found in any story name and so match the whole set.
                ASSERT_FALSE(part.empty());
                // A self-paced test adds a use each time, a base-reading-speed activity only the
                // first time its set and part come up. Two of the latter and three tests for the
                // same part make 4 uses.
                if (!brs || brsParts.insert({set, part}).second)
                    ++storyUses[{set, part}];
                break;
            }
            case WARM_UP_DRILL:
                EXPECT_NE(warmUp.drillByName(activityField(a.warmUpDrill.drillName)), nullptr)
                    << utf8(a.warmUpDrill.drillName.text());
                break;
            case NORMAL_DRILL: {
                DrillSessionFilesList drills(utf8(activityField(a.normalDrill.drillSet)));
                const DrillEntry* drill = drills.drillByName(activityField(a.normalDrill.drillName));
                ASSERT_NE(drill, nullptr)
                    << utf8(a.normalDrill.drillSet.text()) << ": " << utf8(a.normalDrill.drillName.text());
                // A drill that is listed but holds no sessions would leave the activity with
                // nothing to run.
                EXPECT_FALSE(drill->sessions.empty());
                break;
            }
            case GAME1:
            case GAME2:
            case GAME3:
            case GAME4:
            case GAME5: {
                // The pointer can be used without a check because the case labels admit games
                // only.
                const GameActivity& g = *a.gameActivity();
                GameTextFileList texts(static_cast<std::uint32_t>(a.gameNumber()));
                EXPECT_GE(texts.findFileName(activityField(g.textFile)), 0)
                    << "game " << a.gameNumber() << ": " << utf8(g.textFile.text());
                EXPECT_GE(g.level, 1);
                EXPECT_LE(g.level, 11);
                // These are the two colours a course file can name, BLACK_ON_WHITE and
                // WHITE_ON_BLACK.
                EXPECT_TRUE(g.color == kBlackOnWhite || g.color == kWhiteOnBlack);
                break;
            }
            default:
                // The forced-speed test is never run by a course: it would only say so.
                ADD_FAILURE() << "an activity of type " << a.type;
            }
        }
    }
    // Every tips file that ships is read by some course.
    const auto tipsFiles = platform::fs::list(kContent + "/readingtips");
    ASSERT_TRUE(tipsFiles);
    for (const auto& f : *tipsFiles)
        EXPECT_EQ(tipsUsed.count(f.name), 1u) << "no course reads " << f.name;
    // The stories a part matches are its own: two parts of one set that match one story
    // would both count it.
    std::map<std::string, std::map<std::string, std::string>> partOfStory;
    for (const auto& [use, times] : storyUses) {
        TestFilesList stories(use.first);
        int matching = 0;
        for (int i = 0; i < stories.count(); ++i) {
            const std::string story = stories.getStringAtIndex(i);
            // A part matches wherever it stands in a story's name, not only as the whole level:
            // "Level 1" would be found in "Level 12 - ..." too.
            if (story.find(use.second) == std::string::npos)
                continue;
            ++matching;
            // insert leaves an earlier entry in place and answers false, and seen then points to
            // the part that claimed the story first. A set and part come up once in storyUses, so
            // a clash is always between two different parts.
            const auto [seen, first] = partOfStory[use.first].insert({story, use.second});
            EXPECT_TRUE(first) << use.first << " / " << story << ": matched by " << seen->second << " and "
                               << use.second;
        }
        // Each use needs a different story: with 4 uses and 3 matching stories, a user working
        // through the courses would run out.
        EXPECT_GE(matching, times) << use.first << " / " << use.second;
    }
}

// What a game activity's description may say, read against the options its game takes at the
// activity's level (course mode plays the level's presets) and against the same game's
// activity before it in the course, if any.
struct GameFacts {
    int game = 0;
    int level = 0;
    std::int32_t color = 0;
    GameOptionsRec options;
};

// Answers 0 for a word that is no number from one to five. Callers use this to tell "three words"
// from "the words".
int numberWord(const std::string& word)
{
    static const std::map<std::string, int> numbers = {{"one", 1}, {"two", 2}, {"three", 3}, {"four", 4}, {"five", 5}};
    const auto it = numbers.find(word);
    return it == numbers.end() ? 0 : it->second;
}

// The rows the words of an Eye-Span item stand on: as many as the height spreads them over,
// never more than there are words.
int rowsOf(const GameOptionsRec& o)
{
    // Heights 4 and 5 both spread the words over four rows. Three words at height 5 stand on
    // min(3, 4) = 3 rows, at height 2 on two. A height outside 1 to 5 gives 0, which no
    // description can match.
    constexpr int kRows[] = {1, 2, 3, 4, 4};
    return o.height >= 1 && o.height <= 5 ? std::min<int>(o.numWordsToFlash, kRows[o.height - 1]) : 0;
}

bool has(const std::string& text, const char* part)
{
    return text.find(part) != std::string::npos;
}

// Looks for set phrases in the description and tests each against the facts, adding one message
// for each that does not hold. Some phrases are required as well as checked, such as the one about
// unanswered flashes. An empty result means nothing was found to contradict the game.
std::vector<std::string> gameDescriptionProblems(
    const std::string& description, const GameFacts& now, const std::optional<GameFacts>& before)
{
    std::string d = description;
    // Phrases are searched in lower case, so one at the start of a sentence is found too.
    for (char& ch : d)
        ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    std::vector<std::string> out;
    const GameOptionsRec& o = now.options;
    std::smatch m;
    // Needs digits after the word, so "one level further on" is not taken for a statement of the
    // level.
    if (std::regex_search(d, m, std::regex(R"(\blevel (\d+))")) && std::stoi(m[1]) != now.level)
        out.push_back("says level " + m[1].str() + ", plays level " + std::to_string(now.level));
    if (has(d, "hardest") && now.level != kLastPresetLevel)
        out.push_back("says the hardest level, plays level " + std::to_string(now.level));
    // Only a colour that is named can be wrong; a description may keep silent about it.
    if ((has(d, "light text on black") && now.color != kWhiteOnBlack)
        || (has(d, "dark text on white") && now.color != kBlackOnWhite))
        out.push_back("the colours it names are not those it plays in");
    // Games 1 and 2 are the ones answered with the arrow keys, and the ones that stop after ten
    // flashes without an answer.
    const bool eyeSpan = now.game <= 2;
    if (has(d, "arrow keys") && !eyeSpan)
        out.push_back("arrow keys in a game that takes none");
    // Works both ways: the phrase has to be there for games 1 and 2 and must be absent for the
    // others.
    if (has(d, "ten flashes left unanswered") != eyeSpan)
        out.push_back(eyeSpan ? "does not say that ten unanswered flashes stop the game"
                              : "says unanswered flashes stop a game that waits for its answer");
    if (now.game == 3 || now.game == 4) {
        const bool typed = o.questionType == 2;
        // Together with the check below this asks for exactly one way of answering. A description
        // that says "type" at a level with buttons gives two messages unless it also speaks of
        // picking.
        if (has(d, "type") != typed)
            out.push_back(typed ? "the answer is typed at this level, the description does not say so"
                                : "says type, the answers are buttons at this level");
        if ((has(d, "pick") || has(d, "choose") || has(d, "keys 1 to 4")) == typed)
            out.push_back(typed ? "offers answers to pick at a level that asks to type"
                                : "does not say the answer is picked from four");
    }
    if (has(d, "same game") && !before)
        out.push_back("\"the same game\" with no game of its kind before it");
    if (std::regex_search(d, m, std::regex(R"(\b(\w+) levels? further on)"))) {
        // "two levels further on" at level 7 holds only if the same game was last played at level
        // 5.
        const int step = numberWord(m[1]);
        if (!before || before->level + step != now.level)
            out.push_back("says " + m[0].str() + ", comes after level "
                + (before ? std::to_string(before->level) : std::string("none")));
    }
    // Comparisons need something to compare with. Without an earlier game they are passed over
    // here; "the same game" has been reported above in that case.
    if (before) {
        const GameOptionsRec& b = before->options;
        // Growth in one direction is enough, width or height.
        if (has(d, "wider apart") && !(o.width > b.width || o.height > b.height))
            out.push_back("says wider apart, the spread is as before");
        if (has(d, "shorter") && !(o.flashTime < b.flashTime))
            out.push_back("says shorter, the flash time is as before");
        // The number after "instead of" is read as the count of words the earlier game flashed, so
        // "instead of two" needs two there.
        if (std::regex_search(d, m, std::regex(R"(instead of (\w+))")) && numberWord(m[1]) != b.numWordsToFlash)
            out.push_back("says " + m[0].str() + ", " + std::to_string(b.numWordsToFlash) + " flashed before");
    }
    // The 0 is let through so that "the words flash at once", which gives no number, is not held
    // against the description.
    if (std::regex_search(d, m, std::regex(R"(\b(\w+) words flash at once)")) && numberWord(m[1]) != 0
        && numberWord(m[1]) != o.numWordsToFlash)
        out.push_back("says " + m[0].str() + ", " + std::to_string(o.numWordsToFlash) + " flash");
    // Here an unknown word is reported, since 0 equals no count of rows that a valid height gives.
    if (std::regex_search(d, m, std::regex(R"(\b(\w+) rows)")) && numberWord(m[1]) != rowsOf(o))
        out.push_back("says " + m[0].str() + ", the words stand on " + std::to_string(rowsOf(o)));
    // Width 3 is the one the description may call edge to edge.
    if (has(d, "edge to edge") && o.width != 3)
        out.push_back("says edge to edge at a narrower width");
    return out;
}

// Gathers what a description is measured by, with the options filled in from the presets of the
// game's level. Needs a data folder with the game seams in place, as the fixture or a
// TempDataFolder provides.
GameFacts factsOf(int game, int level, std::int32_t color = kBlackOnWhite)
{
    GameFacts f {game, level, color, {}};
    GameTextFileList texts(static_cast<std::uint32_t>(game));
    GameOptions::getDefaultsForGame(game, level, f.options, texts.list());
    return f;
}

// Feeds the description check sentences whose mistakes are known and compares the number of
// messages. The cases depend on the presets, so changing a level's options can call for new
// numbers here.
TEST(CourseDescriptionReader, FindsWhatADescriptionSaysWrongly)
{
    lumtest::TempDataFolder data;
    data.seams().useSourceStringTables();
    struct Case {
        const char* description;
        int game;
        int level;
        int levelBefore; // 0: no game of its kind before
        std::size_t problems;
    };
    // The first case gives two messages, as level 1 of game 3 has buttons: it says "type" and
    // offers nothing to pick. The case with "four words" fails three times at level 5, on the
    // earlier count, on its own count and on the rows.
    const Case cases[] = {
        {"Catch a group and type it back.", 3, 1, 0, 2},
        {"Pick it out of four with the keys 1 to 4.", 3, 5, 0, 0},
        {"Pick it out of four with the keys 1 to 4.", 3, 6, 0, 2},
        {"Type the right answer. Played at level 6.", 4, 6, 0, 0},
        {"Type the right answer. Played at level 6.", 4, 7, 0, 1},
        {"Say with the arrow keys. The game stops after ten flashes left unanswered.", 1, 3, 0, 0},
        {"Say with the arrow keys.", 2, 3, 0, 1},
        {"Say it. The game stops after ten flashes left unanswered.", 5, 3, 0, 1},
        {"The same game one level further on: the words flash wider apart. The game stops after ten flashes "
         "left unanswered.",
            1, 3, 1, 2},
        {"The same game two levels further on: the words flash wider apart, from edge to edge and over three "
         "rows. The game stops after ten flashes left unanswered.",
            1, 7, 5, 0},
        {"The same game two levels further on: three words flash at once instead of two, on two rows. The game "
         "stops after ten flashes left unanswered.",
            1, 5, 3, 0},
        {"The same game two levels further on: four words flash at once instead of three, on three rows. The "
         "game stops after ten flashes left unanswered.",
            1, 5, 3, 3},
        {"The same game: choose one, with a shorter flash. Played at level 5, the hardest of the preset levels.", 4, 5,
            0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.description);
        // Level 0 stands for no earlier game, which has to reach the check as an empty optional
        // and not as a level.
        const auto before = c.levelBefore ? std::optional<GameFacts>(factsOf(c.game, c.levelBefore)) : std::nullopt;
        const auto problems = gameDescriptionProblems(c.description, factsOf(c.game, c.level), before);
        std::string all;
        for (const auto& p : problems)
            all += p + "; ";
        EXPECT_EQ(problems.size(), c.problems) << all;
    }
    // factsOf takes black on white unless told otherwise, so the light text named here contradicts
    // it.
    EXPECT_EQ(
        gameDescriptionProblems("Pick one with the keys 1 to 4, light text on black.", factsOf(3, 2), {}).size(), 1u);
    // The game plays in white on black, but the description does not mention colours and so says
    // nothing wrong.
    EXPECT_TRUE(gameDescriptionProblems("Pick one with the keys 1 to 4.", factsOf(3, 2, kWhiteOnBlack), {}).empty());
}

// Compares what the user reads about an activity with the fields that drive it. Activities whose
// description makes no checkable promise fall through to the default.
TEST_F(CourseContentCheck, EveryDescriptionSaysWhatItsActivityDoes)
{
    static const std::regex levelWord(R"(\blevel (\d+))");
    for (const auto& c : allCourses()) {
        SCOPED_TRACE(c.theme + "/" + c.set + "/" + c.course);
        Course course(c.theme, c.set);
        const CourseDef* def = nullptr;
        ASSERT_TRUE(course.getCourseDef(def, c.course));
        // Starts empty for each course, as "the same game" speaks of an earlier activity in the
        // same course.
        std::map<int, GameFacts> lastOfGame;
        for (int i = 0; i < def->numActivities; ++i) {
            const Activity& a = def->activities[i];
            const std::string d = utf8(a.description());
            SCOPED_TRACE("activity " + std::to_string(i + 1) + ": " + d);
            std::smatch m;
            switch (a.type) {
            case DETERMINE_BRS:
            case SELF_PACED_TEST: {
                // The story's level is the one its set's stories are named by.
                const std::string part = utf8(a.type == DETERMINE_BRS ? activityField(a.determineBRS.storyPart)
                                                                      : activityField(a.selfPacedTest.storyPart));
                ASSERT_TRUE(std::regex_search(d, m, levelWord));
                // The digits are compared as written, so "level 3" does not fit the part "Level
                // 03".
                EXPECT_EQ("Level " + m[1].str(), part);
                break;
            }
            case NORMAL_DRILL: {
                // A speed the description promises is the one its drill set is built for.
                const std::string set = utf8(activityField(a.normalDrill.drillSet));
                // The check goes one way: a promised speed has to fit the drill set, but a set
                // need not have its speed mentioned.
                if (has(d, "twice") || has(d, "double")) {
                    EXPECT_TRUE(has(set, "2x") || has(set, "Double")) << set;
                }
                if (has(d, "three times")) {
                    EXPECT_TRUE(has(set, "3x") || has(set, "Triple")) << set;
                }
                if (has(d, "goal speed")) {
                    EXPECT_TRUE(has(set, "Goal")) << set;
                }
                break;
            }
            case GAME1:
            case GAME2:
            case GAME3:
            case GAME4:
            case GAME5: {
                const GameActivity& g = *a.gameActivity();
                const GameFacts now = factsOf(a.gameNumber(), g.level, g.color);
                const auto it = lastOfGame.find(a.gameNumber());
                // Copied, so that the earlier facts do not change when the map entry is
                // overwritten below.
                const auto before = it == lastOfGame.end() ? std::nullopt : std::optional<GameFacts>(it->second);
                for (const auto& problem : gameDescriptionProblems(d, now, before))
                    ADD_FAILURE() << problem;
                // Stored only after the check, otherwise a game would be compared with itself.
                lastOfGame[a.gameNumber()] = now;
                break;
            }
            default:
                break;
            }
        }
    }
}

// The folder names serve as keys into the display strings. The themes are not sorted here, so a
// folder outside the chooser's list needs labels as well.
TEST_F(CourseContentCheck, EverySetFolderHasItsLabel)
{
    const std::string source = lumtest::readAll(kContent + "/../strings/Display.strings");
    std::map<std::string, std::string, std::less<>> display;
    ASSERT_TRUE(platform::StringTables::parse(source, display));
    CourseTheme themes;
    for (int t = 0; t < themes.themeCount(); ++t) {
        themes.setThemeByIndex(t);
        for (int s = 0; s < themes.setCount(); ++s) {
            const auto it = display.find(themes.setAtIndex(s));
            ASSERT_NE(it, display.end()) << themes.themeAtIndex(t) << "/" << themes.setAtIndex(s);
            EXPECT_FALSE(it->second.empty());
            // A label equal to its key would show the user the bare folder name, such as
            // "1Double".
            EXPECT_NE(it->second, it->first);
        }
    }
    // Ties the constant used in the program to the folder name on disk; neither may change alone.
    EXPECT_EQ(std::string(DisplayKeys::kSetNameDouble), "1Double");
}

// Installs, changes the folder in the ways a user might, and installs again. A file that exists
// stays as it is whatever it holds, and one that is missing is written anew. Each round uses an
// unpacker of its own, so that its count of written files starts afresh.
TEST(BuiltInCourses, InstallingAgainLeavesAUsersOwnCoursesAlone)
{
    lumtest::TempDataFolder data;
    data.seams().useSourceStringTables();
    ASSERT_EQ(platform::fs::copyFileData(kPackages + "/Courses.pkt", data.resources() + "Courses.pkt"), 0);
    const std::string courses = data.dataFolder() + "Courses/";
    CoursePackageUnpacker first(nullptr);
    ASSERT_TRUE(first.startUnpacking());
    first.runToEnd();
    ASSERT_FALSE(first.hadError());
    // Kept as the size of a full installation, the upper bound for the partial one at the end.
    const int builtIn = first.filesWritten();
    const std::string defaultCourse = courses + "General/1Double/Text Level 03.crs";
    const std::string installed = lumtest::readAll(defaultCourse);
    ASSERT_FALSE(installed.empty());

    // A user's own course, a built-in course the user changed, one that went missing, and a
    // theme of the user's own.
    data.root().write("Lumivarro/Courses/General/1Double/Mine.crs", "mine\n");
    data.root().write("Lumivarro/Courses/General/1Double/Text Level 06.crs", "changed\n");
    data.root().write("Lumivarro/Courses/Mine/Set/Course.crs", "mine too\n");
    ASSERT_TRUE(platform::fs::removeFile(defaultCourse));
    CoursePackageUnpacker again(nullptr);
    ASSERT_TRUE(again.startUnpacking());
    again.runToEnd();
    // Only the removed course is written; the changed one exists and therefore does not count as
    // missing.
    EXPECT_EQ(again.filesWritten(), 1);
    EXPECT_EQ(lumtest::readAll(defaultCourse), installed);
    EXPECT_EQ(lumtest::readAll(courses + "General/1Double/Mine.crs"), "mine\n");
    EXPECT_EQ(lumtest::readAll(courses + "General/1Double/Text Level 06.crs"), "changed\n");
    EXPECT_EQ(lumtest::readAll(courses + "Mine/Set/Course.crs"), "mine too\n");

    // With everything in place nothing starts; a removed set folder comes back whole.
    CoursePackageUnpacker inPlace(nullptr);
    EXPECT_FALSE(inPlace.startUnpacking());
    // Tells the false above apart from a failure to open the package.
    EXPECT_TRUE(inPlace.upToDate());
    ASSERT_TRUE(platform::fs::removeTree(courses + "Fun Facts"));
    CoursePackageUnpacker back(nullptr);
    ASSERT_TRUE(back.startUnpacking());
    back.runToEnd();
    // More than three files but fewer than a full installation: the theme came back without the
    // others being written again.
    EXPECT_GT(back.filesWritten(), 3);
    EXPECT_LT(back.filesWritten(), builtIn);
    EXPECT_TRUE(platform::fs::isRegularFile(courses + "Fun Facts/1Double/Text Level 03.crs"));
    EXPECT_TRUE(data.seams().alerts().shown().empty());
}

// The same names go through the check used for unpacking and through the package builder, which
// have to agree. Accepted is a path of exactly three parts, none of them empty, "..", or starting
// with a dot.
TEST(BuiltInCourses, OnlyPathsOfThreePartsInsideCoursesArePackaged)
{
    struct Case {
        const char* name;
        bool allowed;
    };
    const Case cases[] = {
        {"General/1Double/Text Level 03.crs", true},
        {"General/1Double", false},
        {"General/1Double/x/y.crs", false},
        {"../1Double/a.crs", false},
        {"General/../a.crs", false},
        {"General/1Double/.hidden", false},
        {"/General/1Double", false},
        {"General//a.crs", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CoursePackageUnpacker::isCourseEntryName(c.name), c.allowed);
        std::string problem;
        EXPECT_EQ(buildCoursePackage({{platform::MacRomanText(c.name), "x"}}, &problem).has_value(), c.allowed);
        // A refusal has to come with a reason, and a success must leave the reason empty.
        EXPECT_EQ(problem.empty(), c.allowed);
    }
}

TEST(BuiltInCourses, APackageWithAPathLeadingOutIsRefusedAndWritesNothing)
{
    lumtest::TempDataFolder data;
    data.seams().useSourceStringTables();
    // A package in the right form whose second name climbs out of "Courses".
    auto package = *buildCoursePackage(
        {{platform::MacRomanText("A/B/a.crs"), "one\n"}, {platform::MacRomanText("A/B/b.crs"), "two\n"}}, nullptr);
    // Skips 4 bytes at the start, the first entry with its 4 bytes, its name field and the 4 bytes
    // of "one\n", and then the 4 bytes ahead of the second name. The offset holds only while the
    // first content is 4 bytes long.
    const std::size_t second = 4 + (4 + kSizedEntryNameField + 4) + 4;
    package.replace(second, 9, "../../b.x");
    data.root().write("Lumivarro/Lumivarro.app/Contents/Resources/Courses.pkt", package);
    CoursePackageUnpacker unpacker(nullptr);
    EXPECT_FALSE(unpacker.startUnpacking());
    // startUnpacking also answers false when there is nothing to do, so the error has to be
    // checked as well.
    EXPECT_TRUE(unpacker.hadError());
    EXPECT_EQ(data.seams().alerts().shown().size(), 1u);
    // The first entry has a proper name and comes before the bad one. That it is missing too shows
    // the names are checked before anything is written.
    EXPECT_FALSE(platform::fs::exists(data.dataFolder() + "Courses/A/B/a.crs"));
    EXPECT_FALSE(platform::fs::exists(data.dataFolder() + "b.x"));
}

} // namespace
