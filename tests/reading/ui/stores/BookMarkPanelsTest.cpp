// The four bookmark dialogs driven through their widgets offscreen, against a real file.
#include "core/messages/ErrorKeys.h"
#include "core/messages/LumAlert.h"
#include "core/settings/StoreReporter.h"
#include "reading/stores/BookMarks.h"
#include "reading/ui/stores/BookMarkFilesPanel.h"
#include "reading/ui/stores/BookMarkNamePanel.h"
#include "reading/ui/stores/GotoBookMarkPanel.h"
#include "support/RecordingAlertPresenter.h"
#include "support/TempDir.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Works the naming, going-to, loading and removing dialogs against bookmarks kept in a temporary
// data folder. Panels and tests both get at the store through opener(), which opens a new
// BookMarks on each call, so stored() shows what was saved and not a panel's unsaved list.
// Bookmarks are added before a panel is initialised, because that is when it takes up its list.
// Refused names are checked through the recorded alerts.
class BookMarkPanelsTest : public ::testing::Test {
protected:
    BookMarkPanelsTest()
    {
        mData.seams().useSourceStringTables();
        mData.root().mkdir("Lumivarro/Users/Ada");
        // The lengths leave room for the positions used below: 512 and 790 lie within 800 bytes,
        // and 2 lies within 90.
        mStory = mData.root().write("texts/story.txt", std::string(800, 's'));
        mOther = mData.root().write("texts/other.txt", std::string(90, 'o'));
    }
    std::function<BookMarks()> opener()
    {
        // Both lambdas hold the fixture's this pointer, so a panel given the opener must not
        // outlive the fixture. The panels here are locals of the test bodies, which end first.
        return [this] { return BookMarks([this] { return mData.dataFolder() + "Users/Ada/"; }, mReporter); };
    }
    std::vector<BookMark> stored() { return opener()().all(); }
    static std::vector<std::string> rows(const QListWidget* list)
    {
        std::vector<std::string> out;
        for (int i = 0; i < list->count(); ++i)
            out.push_back(list->item(i)->text().toStdString());
        return out;
    }

    lumtest::TempDataFolder mData;
    // Refers into mData, which therefore has to be declared, and so constructed, before it.
    platform::RecordingAlertPresenter& mAlerts = mData.seams().alerts();
    struct Quiet final : StoreReporter {
        void report(const std::string&, const std::vector<std::string>&) override { }
    } mReporter;
    std::string mStory;
    std::string mOther;
};

TEST_F(BookMarkPanelsTest, NamingStoresTheBookmarkOrSaysWhyNot)
{
    BookMarkNamePanel panel(opener());
    panel.initializeWithFilePath(mStory, 512);
    panel.show();
    QTest::keyClicks(panel.nameEdit(), QStringLiteral("Chapter 2"));
    panel.grab().save(QStringLiteral("/tmp/keymap-bookmark-name.png"));
    QTest::mouseClick(panel.okButton(), Qt::LeftButton);
    EXPECT_EQ(stored(), (std::vector<BookMark> {{"Chapter 2", mStory, 512}}));
    EXPECT_TRUE(mAlerts.shown().empty());

    // The same panel is used again, so initialising has to empty the name left from the first
    // round.
    panel.initializeWithFilePath(mStory, 10);
    panel.show();
    EXPECT_TRUE(panel.nameEdit()->text().isEmpty());
    // Differs from the stored "Chapter 2" in case alone and has another position, 10 instead of
    // 512. It is still refused, so names must be unique without regard to case.
    QTest::keyClicks(panel.nameEdit(), QStringLiteral("chapter 2"));
    QTest::mouseClick(panel.okButton(), Qt::LeftButton);
    ASSERT_EQ(mAlerts.shown().size(), 1u);
    EXPECT_EQ(mAlerts.shown()[0].text, LumAlert::errorText(ErrorKeys::kUniqueName));
    // A refused name leaves the dialog open, which lets the blank name be tried next without
    // initialising again.
    EXPECT_TRUE(panel.isVisible());
    panel.nameEdit()->clear();
    QTest::mouseClick(panel.okButton(), Qt::LeftButton);
    ASSERT_EQ(mAlerts.shown().size(), 2u);
    EXPECT_EQ(mAlerts.shown()[1].text, LumAlert::errorText(ErrorKeys::kBlankName));
    // Neither the duplicate nor the blank name reached the store; the one bookmark is from the
    // first OK.
    EXPECT_EQ(stored().size(), 1u);
}

TEST_F(BookMarkPanelsTest, GoingToABookmarkOfTheText)
{
    ASSERT_EQ(opener()().add("Start", mStory, 5), BookMarks::AddResult::Added);
    ASSERT_EQ(opener()().add("Near the end", mStory, 790), BookMarks::AddResult::Added);
    GotoBookMarkPanel panel(opener());
    panel.initializeWithFilePath(mStory);
    panel.show();
    EXPECT_EQ(rows(panel.bookmarkView()), (std::vector<std::string> {"Start", "Near the end"}));
    EXPECT_TRUE(panel.okButton()->isEnabled());
    panel.grab().save(QStringLiteral("/tmp/keymap-bookmark-goto.png"));
    // OK was enabled as soon as the panel opened, so a row is selected from the start. Clearing
    // and setting the selection shows that the button follows it.
    panel.bookmarkView()->clearSelection();
    EXPECT_FALSE(panel.okButton()->isEnabled());
    panel.bookmarkView()->setCurrentRow(1);
    EXPECT_TRUE(panel.okButton()->isEnabled());
    QTest::mouseClick(panel.okButton(), Qt::LeftButton);
    EXPECT_FALSE(panel.canceled());
    // The argument is an upper limit on the result. The stored 790 passes under 800 unchanged, but
    // with a limit of 300 it is cut to 300, as for a text that has become shorter.
    EXPECT_EQ(panel.position(800), 790);
    EXPECT_EQ(panel.position(300), 300);
}

TEST_F(BookMarkPanelsTest, LoadingATextAtABookmark)
{
    ASSERT_EQ(opener()().add("a", mStory, 1), BookMarks::AddResult::Added);
    ASSERT_EQ(opener()().add("b", mOther, 2), BookMarks::AddResult::Added);
    BookMarkFilesPanel panel(BookMarkFilesPanel::Purpose::LoadAndGoto, opener());
    ASSERT_TRUE(panel.initialize());
    panel.show();
    // Checked after show(), because a child of a hidden window counts as not visible whatever the
    // purpose of the panel.
    EXPECT_FALSE(panel.removeAllButton()->isVisible());
    EXPECT_EQ(rows(panel.filePathView()), (std::vector<std::string> {mStory, mOther}));
    // Choosing a file refills the bookmark list with that file's entries, so row 0 further down
    // means "b" and no longer "a".
    panel.filePathView()->setCurrentRow(1);
    EXPECT_EQ(rows(panel.bookmarkView()), std::vector<std::string> {"b"});
    panel.grab().save(QStringLiteral("/tmp/keymap-bookmark-load.png"));
    panel.bookmarkView()->clearSelection();
    EXPECT_FALSE(panel.okButton()->isEnabled());
    panel.bookmarkView()->setCurrentRow(0);
    QTest::mouseClick(panel.okButton(), Qt::LeftButton);
    EXPECT_EQ(panel.filePathAndPosition(), std::make_pair(mOther, std::int32_t {2}));
}

TEST_F(BookMarkPanelsTest, RemovingSavesOnOkAndCancelKeepsTheFile)
{
    ASSERT_EQ(opener()().add("a", mStory, 1), BookMarks::AddResult::Added);
    ASSERT_EQ(opener()().add("only", mOther, 2), BookMarks::AddResult::Added);
    BookMarkFilesPanel panel(BookMarkFilesPanel::Purpose::Remove, opener());
    ASSERT_TRUE(panel.initialize());
    panel.show();
    panel.grab().save(QStringLiteral("/tmp/keymap-bookmark-remove.png"));
    // "All" means the bookmarks of the selected file, here the first one, not the whole store. The
    // other file stays in the list.
    QTest::mouseClick(panel.removeAllButton(), Qt::LeftButton);
    EXPECT_EQ(rows(panel.filePathView()), std::vector<std::string> {mOther});
    // The test selects no row first, so the panel itself must have moved its selection to the
    // remaining file. That file's row goes with its last bookmark.
    QTest::mouseClick(panel.removeSelectedButton(), Qt::LeftButton);
    EXPECT_TRUE(rows(panel.filePathView()).empty());
    EXPECT_FALSE(panel.removeSelectedButton()->isEnabled());
    EXPECT_EQ(stored().size(), 2u) << "nothing saved before OK";
    EXPECT_TRUE(panel.okButton()->isEnabled()) << "OK saves the emptied list";
    QTest::mouseClick(panel.okButton(), Qt::LeftButton);
    EXPECT_TRUE(stored().empty());

    ASSERT_EQ(opener()().add("again", mStory, 3), BookMarks::AddResult::Added);
    // Initialising reads the store again: the panel's own list was emptied above, and it must now
    // find "again" to return true.
    ASSERT_TRUE(panel.initialize());
    QTest::mouseClick(panel.removeAllButton(), Qt::LeftButton);
    panel.show();
    panel.CancelButton();
    EXPECT_EQ(stored().size(), 1u);
}

TEST_F(BookMarkPanelsTest, WithoutBookmarksThereIsNothingToList)
{
    BookMarkFilesPanel panel(BookMarkFilesPanel::Purpose::Remove, opener());
    // False tells the caller that there is nothing to list, so it can leave the dialog unopened.
    EXPECT_FALSE(panel.initialize());
}

} // namespace
