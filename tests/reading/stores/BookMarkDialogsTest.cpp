// The rules of the four bookmark dialogs against a real bookmarks file.
#include "core/StoreTestSupport.h"
#include "core/messages/ErrorKeys.h"
#include "platform/files/FileSystem.h"
#include "reading/stores/BookMarkFilesPresenter.h"
#include "reading/stores/BookMarkNamePresenter.h"
#include "reading/stores/GotoBookMarkPresenter.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Each test builds this fixture anew: a temporary folder with a user's folder and two text files.
// The presenters are given an opener instead of a BookMarks, so a dialog's list and the list a
// test reads afterwards are separate objects that meet in the bookmarks file. A check through
// opener() therefore shows what was saved, while a check on the dialog shows what it holds in
// memory.
class BookMarkDialogsTest : public ::testing::Test {
protected:
    BookMarkDialogsTest()
    {
        mDir.mkdir("Users/ann");
        mStory = mDir.write("texts/story.txt", std::string(600, 'x'));
        mOther = mDir.write("texts/other.txt", "short");
    }
    std::function<BookMarks()> opener()
    {
        // The lambda holds this, so neither it nor a BookMarks made from it may outlive the
        // fixture.
        return [this] { return BookMarks([this] { return mDir.path() + "/Users/ann/"; }, mReporter); };
    }
    void add(const std::string& name, const std::string& path, std::int32_t position)
    {
        // A failed ASSERT in a helper ends the helper alone; the calling test goes on without the
        // bookmark.
        ASSERT_EQ(opener()().add(name, path, position), BookMarks::AddResult::Added);
    }

    lumtest::TempDir mDir;
    lumtest::RecordingStoreReporter mReporter;
    std::string mStory;
    std::string mOther;
};

TEST_F(BookMarkDialogsTest, NamingRefusesBlankAndTakenNames)
{
    BookMarkNamePresenter dialog(opener());
    dialog.initializeWithFilePath(mStory, 512);
    BookMarkNamePresenter::Answer a = dialog.ok("");
    EXPECT_FALSE(a.close);
    EXPECT_STREQ(a.alertKey, ErrorKeys::kBlankName);
    a = dialog.ok("Chapter 2");
    EXPECT_TRUE(a.close);
    EXPECT_EQ(a.alertKey, nullptr);
    // Names are compared without regard to case, but within one file: the same name is taken for
    // the story and free for the other text.
    a = dialog.ok("chapter 2");
    EXPECT_FALSE(a.close);
    EXPECT_STREQ(a.alertKey, ErrorKeys::kUniqueName);
    dialog.initializeWithFilePath(mOther, 3);
    EXPECT_TRUE(dialog.ok("chapter 2").close);
    EXPECT_EQ(opener()().all().size(), 2u);
}

TEST_F(BookMarkDialogsTest, NamingABookmarkOfAFileThatIsGoneClosesWithItsText)
{
    BookMarkNamePresenter dialog(opener());
    dialog.initializeWithFilePath(mDir.file("texts/gone.txt"), 5);
    const BookMarkNamePresenter::Answer a = dialog.ok("Start");
    // An alert and a close come together here, unlike the blank and taken names, which keep the
    // dialog open.
    EXPECT_TRUE(a.close);
    EXPECT_STREQ(a.alertKey, ErrorKeys::kFileNotFoundErr);
    EXPECT_TRUE(opener()().all().empty());
}

TEST_F(BookMarkDialogsTest, GoingToABookmarkGivesItsPositionWithinTheText)
{
    add("Start", mStory, 10);
    add("Late", mStory, 590);
    add("Elsewhere", mOther, 2);
    GotoBookMarkPresenter dialog(opener());
    dialog.initializeWithFilePath(mStory);
    EXPECT_EQ(dialog.names(), (std::vector<std::string> {"Start", "Late"}));
    EXPECT_EQ(dialog.selectedRow(), 0);
    // Row 0 is selected from the start, yet the dialog counts as canceled and gives no position
    // until ok() is called.
    EXPECT_TRUE(dialog.canceled());
    EXPECT_EQ(dialog.position(600), std::nullopt);
    dialog.selectRow(1);
    dialog.ok();
    EXPECT_FALSE(dialog.canceled());
    EXPECT_EQ(dialog.position(600), 590);
    EXPECT_EQ(dialog.position(100), 100) << "the text has become shorter";
    dialog.selectRow(-1);
    EXPECT_FALSE(dialog.okEnabled());
    // OK without a row counts as a cancel, even after an earlier OK went through.
    dialog.ok();
    EXPECT_TRUE(dialog.canceled());
}

TEST_F(BookMarkDialogsTest, LoadingListsFilesAndTheSelectedFilesBookmarks)
{
    add("a", mStory, 1);
    add("b", mOther, 2);
    add("c", mStory, 3);
    BookMarkFilesPresenter dialog(opener());
    dialog.initialize();
    ASSERT_TRUE(dialog.hasBookMarks());
    EXPECT_EQ(dialog.files(), (std::vector<std::string> {mStory, mOther}));
    EXPECT_EQ(dialog.names(), (std::vector<std::string> {"a", "c"}));
    dialog.selectNameRow(1);
    dialog.selectFileRow(0); // the same row: the name selection stays
    EXPECT_EQ(dialog.selectedNameRow(), 1);
    dialog.ok();
    EXPECT_EQ(dialog.filePathAndPosition(), std::make_pair(mStory, std::int32_t {3}));
    // After OK the answer follows the selection: choosing the other file's row changes it with no
    // second OK, and cancel() takes it away.
    dialog.selectFileRow(1);
    EXPECT_EQ(dialog.names(), std::vector<std::string> {"b"});
    EXPECT_EQ(dialog.selectedNameRow(), 0);
    EXPECT_EQ(dialog.filePathAndPosition(), std::make_pair(mOther, std::int32_t {2}));
    dialog.cancel();
    EXPECT_EQ(dialog.filePathAndPosition(), std::nullopt);
}

TEST_F(BookMarkDialogsTest, NoBookmarksLeavesNothingToList)
{
    BookMarkFilesPresenter dialog(opener());
    dialog.initialize();
    EXPECT_FALSE(dialog.hasBookMarks());
    EXPECT_FALSE(dialog.okEnabled());
}

TEST_F(BookMarkDialogsTest, RemovingTheLastFilesOnlyBookmarkDropsItsRowAndSavesOnOk)
{
    add("a", mStory, 1);
    add("b", mStory, 2);
    add("only", mOther, 3);
    BookMarkFilesPresenter dialog(opener());
    dialog.initialize();
    dialog.selectFileRow(1);
    // Row 1 is the other text with its one bookmark; when that goes, its row goes too and the
    // selection falls from 1 to 0.
    dialog.removeSelected();
    EXPECT_EQ(dialog.files(), std::vector<std::string> {mStory});
    EXPECT_EQ(dialog.selectedFileRow(), 0) << "the last row left";
    EXPECT_EQ(opener()().all().size(), 3u) << "the file is unchanged before OK";
    ASSERT_TRUE(dialog.saveChanges());
    EXPECT_EQ(opener()().all(), (std::vector<BookMark> {{"a", mStory, 1}, {"b", mStory, 2}}));
}

TEST_F(BookMarkDialogsTest, RemovingAFilesBookmarksAndCancellingKeepsTheFile)
{
    add("a", mStory, 1);
    add("only", mOther, 3);
    BookMarkFilesPresenter dialog(opener());
    dialog.initialize();
    // This acts on the selected file, row 0, and leaves the other file's bookmarks; that file then
    // becomes the selected one.
    dialog.removeAll();
    EXPECT_EQ(dialog.files(), std::vector<std::string> {mOther});
    EXPECT_EQ(dialog.names(), std::vector<std::string> {"only"});
    // Cancel: nothing is saved.
    EXPECT_EQ(opener()().all().size(), 2u);
}

} // namespace
