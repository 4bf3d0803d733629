// Bookmarks against their file: round trips, the refusals of add, the grouping by file, the
// removals, and what a foreign or damaged file turns into.
#include "reading/stores/BookMarks.h"
#include "core/StoreTestSupport.h"
#include "core/messages/ErrorKeys.h"
#include "platform/files/FileSystem.h"
#include "platform/text/PropertyList.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using platform::PlistValue;

namespace {

// The tests come at the bookmarks file from two sides: through BookMarks itself, and through the
// property list functions, which write and read the raw entries. Writing raw entries brings in
// states that add would refuse, and reading them back shows the exact stored form. A second object
// from fresh() stands for a later run of the program, since it shares nothing with the first but
// the file and the reporter.
class BookMarksTest : public ::testing::Test {
protected:
    BookMarksTest()
    {
        mDir.mkdir("Users/ann");
        mStory = mDir.write("texts/story.txt", "Once upon a time.");
        mOther = mDir.write("texts/other.txt", "Another text.");
        // This path differs from the story's in case alone, which separates the exact comparison
        // of paths from the comparison of names, where case does not count.
        mStoryUpper = mDir.write("texts/Story.txt", "A second file, its name in capitals.");
    }
    BookMarks fresh()
    {
        // The folder is given as a function that holds this, so the object must not outlive the
        // fixture.
        return BookMarks([this] { return mDir.path() + "/Users/ann/"; }, mReporter);
    }
    std::string file() const { return mDir.path() + "/Users/ann/bookmarks"; }
    static PlistValue entry(const std::string& name, const std::string& path, const std::string& position)
    {
        // All three values are texts, the position too; an entry with a number for its position is
        // not taken as a bookmark.
        return PlistValue(PlistValue::Dict {
            {"Name", PlistValue(name)}, {"Path", PlistValue(path)}, {"Position", PlistValue(position)}});
    }
    void writeFile(const PlistValue::Array& entries)
    {
        mDir.write("Users/ann/bookmarks",
            platform::serializePropertyList(PlistValue(PlistValue::Dict {{"BookMarks", PlistValue(entries)}})));
    }
    std::vector<std::string> namesOf(BookMarks& marks, const std::string& path)
    {
        // This sets the current path of the caller's object and leaves it set. Calls such as
        // positionForCurrentPathAtIndex that follow namesOf in the tests depend on it.
        marks.initFileListFromPath(path);
        std::vector<std::string> names;
        for (int i = 0; i < marks.bookMarkCountForCurrentPath(); ++i)
            names.push_back(marks.bookMarkListForCurrentPathAtIndex(i));
        return names;
    }

    lumtest::TempDir mDir;
    lumtest::RecordingStoreReporter mReporter;
    std::string mStory;
    std::string mOther;
    std::string mStoryUpper;
};

TEST_F(BookMarksTest, ABookmarkIsStoredWithItsPositionAsDecimalText)
{
    BookMarks marks = fresh();
    ASSERT_EQ(marks.add("Chapter 2", mStory, 512), BookMarks::AddResult::Added);
    // No saveChanges comes before this read: add has written the file by itself.
    const platform::PlistReadResult read = platform::readPropertyList(file());
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(read.value,
        PlistValue(
            PlistValue::Dict {{"BookMarks", PlistValue(PlistValue::Array {entry("Chapter 2", mStory, "512")})}}));

    BookMarks again = fresh();
    EXPECT_EQ(namesOf(again, mStory), std::vector<std::string> {"Chapter 2"});
    EXPECT_EQ(again.positionForCurrentPathAtIndex(0), 512);
    EXPECT_TRUE(mReporter.reports.empty());
}

TEST_F(BookMarksTest, AddRefusesBlankDuplicateAndMissingFiles)
{
    BookMarks marks = fresh();
    ASSERT_EQ(marks.add("Chapter 2", mStory, 512), BookMarks::AddResult::Added);
    EXPECT_EQ(marks.add("", mStory, 1), BookMarks::AddResult::BlankName);
    EXPECT_EQ(marks.add("chapter 2", mStory, 1), BookMarks::AddResult::DuplicateName);
    EXPECT_EQ(marks.add("chapter 2", mOther, 1), BookMarks::AddResult::Added);
    EXPECT_EQ(marks.add("Chapter 2", mStoryUpper, 1), BookMarks::AddResult::Added) << "another file";
    EXPECT_EQ(marks.add("Gone", mDir.file("texts/gone.txt"), 1), BookMarks::AddResult::NotAFile);
    // The folder exists, so existence alone is not enough; the path must lead to a file.
    EXPECT_EQ(marks.add("A folder", mDir.file("texts"), 1), BookMarks::AddResult::NotAFile);
    EXPECT_EQ(marks.add("Pasted", "", 1), BookMarks::AddResult::NotAFile);
    // The three are the story's, the other text's and the capital one's; the refused calls have
    // left nothing in the file.
    EXPECT_EQ(fresh().all().size(), 3u);
}

TEST_F(BookMarksTest, AFailedSaveIsReportedAndTheBookmarkNotHeld)
{
    BookMarks marks = fresh();
    // The folder has a child, so it is not empty and a save cannot put a file in its place.
    mDir.mkdir("Users/ann/bookmarks/inside"); // a folder in the file's place
    EXPECT_EQ(marks.add("Chapter 2", mStory, 5), BookMarks::AddResult::NotSaved);
    // The bookmark must not stay in memory after the failed save, or the list would show one that
    // the next run does not have.
    EXPECT_TRUE(marks.all().empty());
    ASSERT_FALSE(mReporter.reports.empty());
    EXPECT_EQ(mReporter.reports.back().key, ErrorKeys::kSettingsSaveErr);
}

TEST_F(BookMarksTest, FilesAreListedOnceInTheOrderOfTheirFirstBookmark)
{
    // The first bookmarks of the three files are a, b and d, which gives the order other, story,
    // capital story; c and e add no further path.
    writeFile({entry("a", mOther, "1"), entry("b", mStory, "2"), entry("c", mOther, "3"), entry("d", mStoryUpper, "4"),
        entry("e", mStory, "5")});
    BookMarks marks = fresh();
    marks.initPathList();
    ASSERT_EQ(marks.pathListCount(), 3); // two paths that differ in case are two files
    EXPECT_EQ(marks.pathListAtIndex(0), mOther);
    EXPECT_EQ(marks.pathListAtIndex(1), mStory);
    EXPECT_EQ(marks.pathListAtIndex(2), mStoryUpper);
    EXPECT_EQ(namesOf(marks, mStory), (std::vector<std::string> {"b", "e"}));
    EXPECT_EQ(marks.positionForCurrentPathAtIndex(1), 5);
    // The story has two bookmarks, at rows 0 and 1, so row 2 is past the end and gives -1 rather
    // than a position.
    EXPECT_EQ(marks.positionForCurrentPathAtIndex(2), -1);
    EXPECT_EQ(namesOf(marks, mStoryUpper), std::vector<std::string> {"d"});
}

TEST_F(BookMarksTest, RemovingOneFilesBookmarksKeepsEveryOtherFiles)
{
    writeFile(
        {entry("a", mStory, "1"), entry("b", mStoryUpper, "2"), entry("c", mStory, "3"), entry("d", mOther, "4")});
    BookMarks marks = fresh();
    marks.initFileListFromPath(mStory);
    // Entries a and c go, though b stands between them; b and d keep their order. The change is in
    // memory until saveChanges.
    marks.removeBookmarksForCurrentPath();
    EXPECT_EQ(marks.all(), (std::vector<BookMark> {{"b", mStoryUpper, 2}, {"d", mOther, 4}}));
    EXPECT_EQ(fresh().all().size(), 4u) << "not saved before saveChanges";
    ASSERT_TRUE(marks.saveChanges());
    EXPECT_EQ(fresh().all(), marks.all());
}

TEST_F(BookMarksTest, RemovingOneBookmarkByItsName)
{
    writeFile({entry("Start", mStory, "1"), entry("start", mStoryUpper, "2"), entry("End", mStory, "3")});
    BookMarks marks = fresh();
    marks.initFileListFromPath(mStory);
    // The name leads to the entry, but the path has to match as well: "start" of the capital file
    // would otherwise go with "Start" of the story.
    marks.removeBookmarkForCurrentPathAtIndex(0);
    EXPECT_EQ(marks.all(), (std::vector<BookMark> {{"start", mStoryUpper, 2}, {"End", mStory, 3}}));
    marks.removeBookmarkForCurrentPathAtIndex(7); // no such row: nothing changes
    EXPECT_EQ(marks.all().size(), 2u);
    // The story's list is built again after the removal, and its row 0 is now "End".
    marks.initFileListFromPath(mStory);
    marks.removeBookmarkForCurrentPathAtIndex(0);
    EXPECT_EQ(marks.all(), (std::vector<BookMark> {{"start", mStoryUpper, 2}}));
}

TEST_F(BookMarksTest, EntriesThatAreNotBookmarksAreLeftOutYetEverySaveKeepsThemAsTheyWere)
{
    const PlistValue number(
        PlistValue::Dict {{"Name", PlistValue("Number")}, {"Path", PlistValue(mStory)}, {"Position", PlistValue(4)}});
    // Three of these ten count as bookmarks: Good, Negative and Other. "99999999999" does not fit
    // the 32-bit position, whose largest value is 2147483647, so that entry is left out rather
    // than cut down.
    const PlistValue::Array entries = {entry("Good", mStory, "10"), entry("Words", mStory, "ten"),
        entry("Empty", mStory, ""), entry("", mStory, "3"), entry("NoPath", "", "3"), entry("Negative", mStory, "-5"),
        entry("Huge", mStory, "99999999999"), PlistValue("not a dictionary"), number, entry("Other", mOther, "7")};
    // Another program's key beside the list goes on too.
    const PlistValue::Dict root {{"BookMarks", PlistValue(entries)}, {"Version", PlistValue(3)}};
    mDir.write("Users/ann/bookmarks", platform::serializePropertyList(PlistValue(root)));
    auto stored = [this] { return platform::readPropertyList(file()).value; };

    BookMarks marks = fresh();
    // The stored "-5" is offered as position 0, while the entry in the file stays as it is.
    const std::vector<BookMark> offered {{"Good", mStory, 10}, {"Negative", mStory, 0}, {"Other", mOther, 7}};
    EXPECT_EQ(marks.all(), offered);
    // Odd entries inside a readable list raise no report; reports are for a file that cannot be
    // used as a whole.
    EXPECT_TRUE(mReporter.reports.empty());

    // A save without a change writes what was read, the stored "-5" included.
    ASSERT_TRUE(marks.saveChanges());
    EXPECT_EQ(stored(), PlistValue(root));

    // A bookmark added goes at the end; removing the story's bookmarks takes only bookmarks.
    ASSERT_EQ(marks.add("Chapter 2", mStory, 12), BookMarks::AddResult::Added);
    // The story's bookmarks are now Good, Negative and the new "Chapter 2". Words, Empty, Huge and
    // the others with the story's path are not bookmarks, so the removal passes them by.
    marks.initFileListFromPath(mStory);
    marks.removeBookmarksForCurrentPath();
    ASSERT_TRUE(marks.saveChanges());
    // Starting at begin() + 1 leaves out Good. In what remains, Words, Empty, the blank name and
    // NoPath are at 0 to 3, which puts Negative at 4.
    PlistValue::Array kept(entries.begin() + 1, entries.end());
    kept.erase(kept.begin() + 4); // "Negative", a bookmark of the story
    PlistValue::Dict expected = root;
    expected["BookMarks"] = PlistValue(kept);
    EXPECT_EQ(stored(), PlistValue(expected));
    EXPECT_EQ(fresh().all(), (std::vector<BookMark> {{"Other", mOther, 7}}));

    // Removing one by its name, beside entries that are not bookmarks, removes that one.
    BookMarks again = fresh();
    again.initFileListFromPath(mOther);
    again.removeBookmarkForCurrentPathAtIndex(0);
    ASSERT_TRUE(again.saveChanges());
    // "Other" is the last of the kept entries, because the "Chapter 2" added behind it has been
    // removed again.
    kept.pop_back();
    expected["BookMarks"] = PlistValue(kept);
    EXPECT_EQ(stored(), PlistValue(expected));
    EXPECT_TRUE(fresh().all().empty());
}

TEST_F(BookMarksTest, ADamagedFileIsKeptAsideAndReported)
{
    // The three cases are a file without a byte, a list that breaks off, and a well-formed list
    // whose "BookMarks" is a text instead of an array.
    for (const std::string& bytes : {std::string(), std::string("<plist><array>"),
             platform::serializePropertyList(PlistValue(PlistValue::Dict {{"BookMarks", PlistValue("x")}}))}) {
        SCOPED_TRACE(bytes);
        // The copy from the round before has to go, or the check below could read that one instead
        // of a new one.
        platform::fs::removeFile(file() + ".corrupt");
        mReporter.reports.clear();
        mDir.write("Users/ann/bookmarks", bytes);
        BookMarks marks = fresh();
        EXPECT_TRUE(marks.all().empty());
        // The fallback "?" equals none of the three inputs, so a missing copy fails the check even
        // in the round where the file has no bytes.
        EXPECT_EQ(platform::fs::readFile(file() + ".corrupt").value_or("?"), bytes);
        ASSERT_EQ(mReporter.reports.size(), 1u);
        EXPECT_EQ(mReporter.reports[0].key, ErrorKeys::kSettingsFileDamaged);
    }
}

TEST_F(BookMarksTest, AMissingFileIsAnEmptyList)
{
    BookMarks marks = fresh();
    EXPECT_TRUE(marks.all().empty());
    marks.initPathList();
    EXPECT_EQ(marks.pathListCount(), 0);
    // Reading alone must not create the file.
    EXPECT_FALSE(platform::fs::existsNoFollow(file()));
    EXPECT_TRUE(mReporter.reports.empty());
}

TEST_F(BookMarksTest, PositionsAreClampedToTheText)
{
    struct Case {
        std::int32_t position;
        std::int64_t length;
        std::int32_t expected;
    };
    // A position equal to the length is allowed, so 100 in 100 stays. 512 in 100 falls to 100, -3
    // rises to 0, and a text of length 0 leaves nothing but 0.
    for (const Case& c :
        {Case {10, 100, 10}, Case {100, 100, 100}, Case {512, 100, 100}, Case {-3, 100, 0}, Case {5, 0, 0}}) {
        EXPECT_EQ(BookMarks::clampedToText(c.position, c.length), c.expected) << c.position << " in " << c.length;
    }
}

} // namespace
