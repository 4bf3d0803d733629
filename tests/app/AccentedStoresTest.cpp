// The stores over a data folder whose every name and text holds letters beyond ASCII: each
// kind of set lists what it holds, opens it with its letters, and exports, imports under a new
// accented name, duplicates (a rename is a duplicate and a removal) and removes it; users,
// classes, bookmarks and recent documents list their names; the results report and export
// carry the names as typed.

#include "AccentedDataFolder.h"

#include "admin/results/ResultsExportText.h"
#include "core/files/ObjUtils.h"
#include "core/lists/LumCat.h"
#include "core/optionsets/CustomOptionsFiles.h"
#include "core/optionsets/CustomOptionsFilesList.h"
#include "core/optionsets/CustomOptionsSets.h"
#include "core/users/Classes.h"
#include "core/users/FilteredScoresList.h"
#include "core/users/LumAdmin.h"
#include "core/users/UsersUtils.h"
#include "games/texts/GameTextFileList.h"
#include "games/texts/GameTextFileUtils.h"
#include "platform/files/FileSystem.h"
#include "platform/text/MacRoman.h"
#include "reading/stores/BookMarks.h"
#include "reading/stores/RecentDocuments.h"
#include "training/comptests/TestFiles.h"
#include "training/comptests/TestFilesList.h"
#include "training/comptests/TestSets.h"
#include "training/drills/DrillSessionFiles.h"
#include "training/drills/DrillSessionFilesList.h"
#include "training/drills/DrillSessionSets.h"
#include "training/drilltexts/DrillFiles.h"
#include "training/drilltexts/DrillFilesList.h"
#include "training/drilltexts/DrillTextSets.h"
#include "training/results/ResultsReport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

namespace accented = lumtest::accented;
using Names = std::vector<std::string>;

// Goes by index from zero and keeps the list's own order, so the result can be compared whole with
// an expected Names. It takes the base type by const reference, which lets callers pass a list
// just built, as in namesOf(TestSets()).
Names namesOf(const LumCat& list)
{
    Names names;
    for (int i = 0; i < list.count(); ++i)
        names.push_back(list.getStringAtIndex(i));
    return names;
}

// The match is exact, byte for byte. An accented letter that came back in another Unicode form,
// such as "e" followed by a combining accent instead of the single letter, would count as a
// different name.
bool holds(const Names& names, const std::string& name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Mac Roman bytes as the screen shows them, lines ending in "\n".
std::string shown(const std::string& macRoman)
{
    // Conversion comes first and the line ends second. That order does no harm to the letters,
    // since a multi-byte UTF-8 character never contains the byte of "\r". A "\r\n" pair would
    // become two line ends.
    std::string text = platform::macRomanToUtf8(platform::MacRomanText(macRoman));
    std::replace(text.begin(), text.end(), '\r', '\n');
    return text;
}

// One kind of set: its sets, what the set holds (with a text of it as the screen shows it),
// and its exchange, duplication and removal.
struct SetKind {
    // A label for failure messages; no store sees it.
    const char* kind;
    std::string set;
    // Builds the list of sets anew at each call, so a call after an import or a removal shows the
    // state at that moment.
    std::function<Names()> sets;
    std::function<Names(const std::string& set)> items;
    std::function<std::string(const std::string& set)> openedText; // what the first item shows
    // Looked for inside what openedText gives, before anything is exported or removed.
    std::string expectedText; // a part of it
    std::function<bool(const std::string& set, const std::string& path)> exportTo;
    // The set comes first here too, but it is the name to import under and may differ from the one
    // that was exported.
    std::function<bool(const std::string& set, const std::string& path)> importFrom;
    // The existing set comes first and the name of the copy second. Followed by remove on the
    // first, this makes a rename.
    std::function<bool(const std::string& set, const std::string& newSet)> duplicate;
    std::function<bool(const std::string& set)> remove;
};

// Gives each test a data folder of its own, already filled with accented content, and an
// administrator logged on. A failed logon ends SetUp at the assertion, and the test body is then
// not run.
class AccentedStoresTest : public ::testing::Test {
protected:
    // The order counts: folders are laid out before the logon, and the content is made after it,
    // with a user in place.
    void SetUp() override
    {
        mData.seams().useSourceStringTables();
        accented::layOutFolders(mData);
        ASSERT_TRUE(LumAdmin::instance().setTheUser("Admin"));
        accented::makeContent(mData);
    }
    // LumAdmin is a single instance that outlives the test, so the logon must be taken back. This
    // happens while mData still exists, because members are destroyed after TearDown.
    void TearDown() override { LumAdmin::instance().logoff(); }

    // The name goes into the file name unchanged, so an accented set name tests an accented
    // exchange path as well. dataFolder() is expected to end in a slash.
    std::string exportPath(const std::string& name) const
    {
        return mData.dataFolder() + "ImportExport/" + name + ".exp";
    }

    lumtest::TempDataFolder mData;
    // A reference into mData, bound while the fixture is constructed, so it has to stay declared
    // below mData.
    platform::RecordingAlertPresenter& mAlerts = mData.seams().alerts();
};

} // namespace

// Runs one sequence of steps over a table of four kinds of set. The steps know the stores through
// the SetKind functions alone, so a new kind needs a row in the table and its item in the list
// below it.
TEST_F(AccentedStoresTest, EveryKindOfSetKeepsItsAccentedNamesThroughExchangeDuplicationAndRemoval)
{
    const CustomOptionsFiles& options = CustomOptionsFiles::instance();
    // Three of the kinds offer functions that can be stored directly. The custom options work
    // through an object, so their row wraps each call in a lambda that refers to that object.
    const SetKind kinds[] = {
        {"comprehension tests", accented::kTestSet, [] { return namesOf(TestSets()); },
            [](const std::string& set) {
                TestFilesList list(set);
                list.generateList();
                return namesOf(list);
            },
            [](const std::string& set) {
                TestFilesList list(set);
                list.generateList();
                std::string name;
                // The two calls differ in the flag after the name: false fetches the story and
                // true the quiz. Both texts are joined, so the later comparison with an imported
                // or renamed set covers both. A text that can't be opened counts as empty and
                // fails the search for the expected part instead of stopping the program.
                const auto story = list.getFileCount(0, name, false, true, true);
                const auto quiz = list.getFileCount(0, name, true, true, true);
                return shown(story.value_or(platform::MacRomanText()).bytes())
                    + shown(quiz.value_or(platform::MacRomanText()).bytes());
            },
            accented::kQuestion, TestFiles::exportTestSet, TestFiles::importTestSet, TestFiles::duplicateTestSet,
            TestFiles::removeTestSet},
        {"drill texts", accented::kDrillTextSet, [] { return namesOf(DrillTextSets()); },
            [](const std::string& set) {
                DrillFilesList list(set);
                list.generateList();
                return namesOf(list);
            },
            [](const std::string& set) {
                // The list shows the drill text without its extension, but this call wants the
                // file name, so ".txt" is added.
                return shown(
                    DrillFiles::getDrillTextBySetName(set, std::string(accented::kDrillText) + ".txt").value_or(""));
            },
            "\u201CCaf\u00E9\u201D \u2014", DrillFiles::exportDrillSet, DrillFiles::importDrillSet,
            DrillFiles::duplicateDrillSet, DrillFiles::removeDrillSet},
        {"drills", accented::kDrillSet, [] { return namesOf(DrillSessionSets()); },
            [](const std::string& set) {
                // This list has its own accessor, stringAtIndex, so the names are collected here
                // and not through namesOf.
                const DrillSessionFilesList list(set);
                Names names;
                for (int i = 0; i < list.count(); ++i)
                    names.push_back(list.stringAtIndex(i));
                return names;
            },
            [](const std::string& set) {
                const DrillSessionFilesList list(set);
                // The result may be null when there is no drill at that index. That case and a
                // drill without sessions both give an empty string, which then fails the
                // comparison.
                const DrillEntry* drill = list.drillAtIndex(0);
                if (!drill || drill->sessions.empty())
                    return std::string();
                const DrillSessionRec& s = drill->sessions.front();
                // Puts the four names a session refers to into one line, "text set/text option
                // set/option", and the expected text is put together in the same pattern. When
                // this row runs, the row above has already removed the drill text set, yet the
                // drill must still carry its name.
                return sessionName(s.textSet) + "/" + sessionName(s.textName) + " " + sessionName(s.optSet) + "/"
                    + sessionName(s.optName);
            },
            std::string(accented::kDrillTextSet) + "/" + accented::kDrillText + " " + accented::kOptionSet + "/"
                + accented::kOption,
            DrillSessionFiles::exportDrillSessionSet, DrillSessionFiles::importDrillSessionSet,
            DrillSessionFiles::duplicateDrill, DrillSessionFiles::removeDrillSessionSet},
        {"custom options", accented::kOptionSet, [] { return namesOf(CustomOptionsSets()); },
            [&options](const std::string& set) { return CustomOptionsFilesList(options, set).names(); },
            [&options](const std::string& set) {
                const Names names = CustomOptionsFilesList(options, set).names();
                return names.empty() ? std::string() : names.front();
            },
            accented::kOption,
            [&options](const std::string& set, const std::string& path) { return options.exportOptionsSet(set, path); },
            [&options](const std::string& set, const std::string& path) { return options.importOptionsSet(set, path); },
            [&options](const std::string& set, const std::string& to) { return options.duplicateOptionsSet(set, to); },
            [&options](const std::string& set) { return options.removeOptionsSet(set); }},
    };
    // Runs parallel to the table: items[0] is the story of the comprehension tests and items[3]
    // the option of the custom options. A change in the order of one needs the same change in the
    // other.
    const Names items = {accented::kStory, accented::kDrillText, accented::kDrill, accented::kOption};
    for (std::size_t k = 0; k < std::size(kinds); ++k) {
        const SetKind& kind = kinds[k];
        const std::string what = kind.kind;
        // Starts each kind with no alerts, so that the check at the end of the round speaks of
        // this kind alone.
        mAlerts.clear();
        EXPECT_TRUE(holds(kind.sets(), kind.set)) << what;
        // Compares the whole list, so an extra entry fails as much as a missing or altered one.
        EXPECT_EQ(kind.items(kind.set), Names {items[k]}) << what;
        const std::string text = kind.openedText(kind.set);
        EXPECT_NE(text.find(kind.expectedText), std::string::npos) << what << ": " << text;

        // Out to an exchange file and back in under a new name, then copied and renamed.
        const std::string imported = kind.set + " \u2014 copia \u201C\u00F1\u201D";
        const std::string copied = kind.set + " (\u00FC)";
        const std::string renamed = "Renombrado \u00E9";
        const std::string path = exportPath(kind.set);
        // Each step here needs the result of the one before, so a failure ends the whole test, and
        // the kinds further down the table aren't run.
        ASSERT_TRUE(kind.exportTo(kind.set, path)) << what;
        ASSERT_TRUE(kind.importFrom(imported, path)) << what;
        ASSERT_TRUE(kind.duplicate(kind.set, copied)) << what;
        // The copy is removed only if the second duplication succeeded. The original stays in
        // place until later.
        ASSERT_TRUE(kind.duplicate(copied, renamed) && kind.remove(copied)) << what;
        for (const std::string& set : {imported, renamed}) {
            EXPECT_TRUE(holds(kind.sets(), set)) << what << " " << set;
            EXPECT_EQ(kind.items(set), Names {items[k]}) << what << " " << set;
            // Compares with the full text read before the export, not just with the expected part.
            EXPECT_EQ(kind.openedText(set), text) << what << " " << set;
        }
        EXPECT_FALSE(holds(kind.sets(), copied)) << what;

        // Removing the set takes it from the list and leaves the others.
        EXPECT_TRUE(kind.remove(kind.set)) << what;
        EXPECT_FALSE(holds(kind.sets(), kind.set)) << what;
        EXPECT_TRUE(holds(kind.sets(), imported)) << what;
        // The message after the check is evaluated only when the check fails, which means there is
        // at least one alert. That is why front() can be called here without a test for an empty
        // list.
        EXPECT_TRUE(mAlerts.shown().empty()) << what << ": " << mAlerts.shown().front().text;
    }
}

// Takes the same accented text through each of the five games, which keep their texts apart by
// game number.
TEST_F(AccentedStoresTest, GameTextsKeepTheirNamesAndTextsThroughExchangeAndRemoval)
{
    const std::string imported = std::string(accented::kGameText) + " \u2014 importado";
    for (int game = 1; game <= 5; ++game) {
        const std::string what = "game " + std::to_string(game);
        GameTextFileList list(static_cast<std::uint32_t>(game));
        ASSERT_TRUE(list.generateGameTextFileList()) << what;
        // A negative index means that the name isn't in the list; zero is a valid position.
        ASSERT_GE(list.findNSFileName(accented::kGameText), 0) << what;
        // The bytes are kept for comparison after the import, because the original is deleted
        // before the round ends.
        const auto text = GameTextFileUtils::readGameText(GameTextFileUtils::gameTextPath(accented::kGameText, game));
        ASSERT_TRUE(text) << what;
        EXPECT_NE(shown(*text).find("m\u00FCsli"), std::string::npos) << what;

        // The game number keeps the five exchange files apart, since the text has the same name in
        // each game.
        const std::string path = exportPath("game" + std::to_string(game));
        ASSERT_TRUE(GameTextFileUtils::exportGameTextFile(accented::kGameText, game, path)) << what;
        // The callback answers yes to whatever it is given, so the import never meets a refusal
        // from it.
        ASSERT_TRUE(GameTextFileUtils::importGameTextFile(path, game, imported, [](std::string_view) { return true; }))
            << what;
        // Both sides are optional. The left one must hold a value too, so an imported text that
        // can't be read fails here.
        EXPECT_EQ(GameTextFileUtils::readGameText(GameTextFileUtils::gameTextPath(imported, game)), text) << what;

        ASSERT_TRUE(GameTextFileUtils::deleteGameTextFile(accented::kGameText, game)) << what;
        // A second list is generated after the removal, to see what is on disk now.
        GameTextFileList after(static_cast<std::uint32_t>(game));
        ASSERT_TRUE(after.generateGameTextFileList()) << what;
        EXPECT_LT(after.findNSFileName(accented::kGameText), 0) << what;
        EXPECT_GE(after.findNSFileName(imported), 0) << what;
    }
    EXPECT_TRUE(mAlerts.shown().empty());
}

// Reads the names back from four stores that hold more than sets, then removes the user and reads
// two of them again.
TEST_F(AccentedStoresTest, UsersClassesBookmarksAndRecentDocumentsListTheNamesAsTyped)
{
    const auto users = UsersUtils::getUserListFromType(0, false);
    ASSERT_TRUE(users);
    // isDuplicate serves as the question whether the list has this name.
    EXPECT_TRUE(users->isDuplicate(accented::kUser));

    Classes classes;
    ASSERT_EQ(classes.count(), 1);
    EXPECT_EQ(classes.getClassNameAtIndex(0), accented::kClass);
    EXPECT_EQ(classes.getUserAtIndex(0, 0), accented::kUser);

    const BookMarks marks = BookMarks::forCurrentUser();
    ASSERT_EQ(marks.all().size(), 1u);
    EXPECT_EQ(marks.all().front().name, accented::kBookMark);
    // Compares the file name alone, since the folders in front of it depend on where the test's
    // data folder lies.
    EXPECT_EQ(platform::fs::lastComponent(marks.all().front().path), accented::kDocument);
    ASSERT_FALSE(RecentDocuments::instance().recentDocuments().empty());
    EXPECT_EQ(platform::fs::lastComponent(RecentDocuments::instance().recentDocuments().front()), accented::kDocument);

    // The user removed from disk leaves the list and the class.
    classes.removeUserFromDisk(accented::kUser);
    const auto left = UsersUtils::getUserListFromType(0, false);
    ASSERT_TRUE(left);
    EXPECT_FALSE(left->isDuplicate(accented::kUser));
    // A new Classes object is read after the removal. The class is asked for its first user, and a
    // place with no user gives an empty string.
    EXPECT_EQ(Classes().getUserAtIndex(0, 0), "");
}

// The report is built for the user logged on and the export for the user named in the list. Both
// must carry the test set and the story; the options are looked for in the report, the user's name
// in the export.
TEST_F(AccentedStoresTest, TheResultsReportAndExportCarryTheNamesAsTyped)
{
    // Every result, the forced-speed one with its option set and option among them.
    const std::string report
        = shown(ResultsReport::build(FilteredScoresList(0, LumAdmin::instance().userName()), 0).text().bytes());
    for (const char* name : {accented::kTestSet, accented::kStory, accented::kOptionSet, accented::kOption})
        EXPECT_NE(report.find(name), std::string::npos) << name << " in\n" << report;

    const std::string exported = shown(ResultsExportText::usersText({accented::kUser}, ';').bytes());
    for (const char* name : {accented::kUser, accented::kTestSet, accented::kStory})
        EXPECT_NE(exported.find(name), std::string::npos) << name << " in " << exported;
}
