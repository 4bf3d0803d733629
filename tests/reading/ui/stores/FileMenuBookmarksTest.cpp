// The File menu's preferences window and bookmark commands, through the controller's real menus,
// and the reading time of a user who logs off.
#include "app/LumControl.h"
#include "app/MenuLayout.h"
#include "core/messages/ErrorKeys.h"
#include "core/messages/LumAlert.h"
#include "core/settings/CurrentOptions.h"
#include "core/settings/CurrentPrefs.h"
#include "core/settings/GlobalOptions.h"
#include "core/settings/PrefKeys.h"
#include "core/ui/logon/LoginPanel.h"
#include "core/users/LumAdmin.h"
#include "platform/files/FileSystem.h"
#include "platform/text/PropertyList.h"
#include "reading/engine/MainViewModel.h"
#include "reading/pacing/PacingEngine.h"
#include "reading/stores/BookMarks.h"
#include "reading/stores/KeyMapping.h"
#include "reading/ui/engine/MainViewExpert.h"
#include "reading/ui/frame/LumWindow.h"
#include "reading/ui/stores/BookMarkFilesPanel.h"
#include "reading/ui/stores/PreferenceWinController.h"
#include "support/GuiSteps.h"
#include "support/TempDir.h"

#include <QAction>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Triggers File menu items by their tags on a real LumControl, then checks the windows, alerts and
// saved files that result. The fixture makes Ann the user and loads her settings into shared
// instances before a test body runs. A test that answers a dialog registers its clicks with
// whenShown first and then gives the command, so the clicks are waiting when the dialog appears.
// Bookmarks are added through the current user's store, the one the menu commands work on.
class FileMenuBookmarks : public ::testing::Test {
protected:
    FileMenuBookmarks()
    {
        mData.seams().useSourceStringTables();
        mData.root().mkdir("Lumivarro/Users");
        GlobalOptions::instance().loadOptionsPlist();
        // EXPECT is used because a constructor cannot contain googletest's ASSERT macros, which
        // return from the function.
        EXPECT_TRUE(LumAdmin::instance().setTheUser("Ann"));
        // This load takes no user name, unlike the two below, so the user has to be set before it.
        CurrentOptions::instance().loadOptionsFile();
        CurrentPrefs::instance().loadPrefsFileForUser("Ann");
        KeyMapping::instance().loadPrefsFileForUser("Ann");
    }
    // The tag must belong to an item under menu 100, as the item found is used without a check.
    // The tests use 102 for the preferences, 110 for loading at a bookmark and 111 for removing
    // bookmarks.
    void choose(int tag) { MenuLayout::findItem(mControl.menu(), {100}, tag)->trigger(); }
    std::vector<std::string> alertTexts() const
    {
        std::vector<std::string> texts;
        for (const auto& a : mData.seams().alerts().shown())
            texts.push_back(a.text);
        return texts;
    }
    void addBookMark(const std::string& name, const std::string& path, std::int32_t position)
    {
        // A failed ASSERT leaves only this helper, so the test that called it carries on.
        ASSERT_EQ(BookMarks::forCurrentUser().add(name, path, position), BookMarks::AddResult::Added);
    }
    // Loads at the bookmark in the given row of the chooser's first file.
    void loadAtBookmark(int row)
    {
        BookMarkFilesPanel* panel = mControl.loadAndGotoBookMarkPanel();
        // Registered before the command, since choose() may not return until the dialog has been
        // answered.
        lumtest::whenShown(panel, [panel, row] {
            panel->bookmarkView()->setCurrentRow(row);
            QTest::mouseClick(panel->okButton(), Qt::LeftButton);
        });
        choose(110);
    }

    lumtest::TempDataFolder mData;
    // Built before the constructor body runs, so the control already exists when Ann is set and
    // her files are loaded.
    LumControl mControl {3};
};

TEST_F(FileMenuBookmarks, PreferencesOpensTheOneWindowItKeeps)
{
    // The window is made on first use. After that, closing it only hides it, and choosing the item
    // again must show the same object.
    EXPECT_EQ(mControl.preferenceWinController(), nullptr);
    choose(102);
    PreferenceWinController* window = mControl.preferenceWinController();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->isModal());
    window->close();
    choose(102);
    EXPECT_EQ(mControl.preferenceWinController(), window);
    EXPECT_TRUE(window->isVisible());
}

TEST_F(FileMenuBookmarks, WithoutBookmarksNeitherDialogOpens)
{
    choose(110);
    choose(111);
    const std::string none = LumAlert::errorText(ErrorKeys::kNoBookMarks);
    // One alert for each of the two commands, in the order given.
    EXPECT_EQ(alertTexts(), (std::vector<std::string> {none, none}));
    EXPECT_FALSE(mControl.loadAndGotoBookMarkPanel()->isVisible());
}

TEST_F(FileMenuBookmarks, ABookmarkedFileIsLoadedAtItsBookmark)
{
    // "First line here." has 16 characters and the line break is one more, so position 17 is the S
    // of "Second".
    const std::string path = mData.root().write("texts/river.txt", "First line here.\nSecond line of the text.\n");
    addBookMark("Second", path, 17);
    loadAtBookmark(0);
    LumWindow* window = mControl.window();
    // Each line feed becomes a carriage return and the one at the end is dropped. The swap is one
    // character for one, so position 17 still starts the second line.
    EXPECT_EQ(window->bufferAndSize(), "First line here.\rSecond line of the text.");
    EXPECT_EQ(window->curFileName(), path);
    EXPECT_EQ(window->mainView()->model().getStart(), 17);
    EXPECT_FALSE(window->getClipboardStatus());
    EXPECT_TRUE(alertTexts().empty());
}

TEST_F(FileMenuBookmarks, TheReaderIsChosenByTheExtensionWhateverItsCase)
{
    // A PDF named in capitals is read as a PDF, not as the bytes of the file.
    const std::string path = mData.root().file("texts/Locked.PDF");
    // The copy needs the folder to exist. The other tests get it from write(), which is not used
    // here.
    mData.root().mkdir("texts");
    ASSERT_EQ(platform::fs::copyFileData(lumtest::fixture("core/text/locked.pdf"), path), 0);
    addBookMark("Cover", path, 0);
    loadAtBookmark(0);
    const std::string& text = mControl.window()->bufferAndSize();
    // Searching backwards from position 0 can match only at the start, so this asks whether the
    // text begins with the PDF signature. The next check works the same way, with 0 meaning a
    // match.
    EXPECT_EQ(text.rfind("%PDF", 0), std::string::npos);
    EXPECT_EQ(text.rfind("The following file is locked", 0), 0u) << text;
}

TEST_F(FileMenuBookmarks, ABookmarkedFileThatIsGoneIsReported)
{
    const std::string path = mData.root().write("texts/gone.txt", "Soon gone.");
    addBookMark("Here", path, 2);
    // The bookmark outlives its file, so the chooser still lists it and the failure comes only on
    // loading.
    ASSERT_TRUE(platform::fs::removeFile(path));
    // Gives the window a text beforehand, so the last check can show that a failed load leaves it
    // as it was.
    mControl.window()->loadText("Still here.", TextEncoding::MacRoman, false);
    loadAtBookmark(0);
    EXPECT_EQ(alertTexts(), (std::vector<std::string> {LumAlert::errorText(ErrorKeys::kFileNotFoundErr)}));
    EXPECT_EQ(mControl.window()->bufferAndSize(), "Still here.");
}

TEST_F(FileMenuBookmarks, TheRemovalDialogSavesWhatIsLeftOnOK)
{
    const std::string a = mData.root().write("texts/a.txt", "Text a.");
    const std::string b = mData.root().write("texts/b.txt", "Text b.");
    addBookMark("One", a, 1);
    addBookMark("Two", b, 2);
    BookMarkFilesPanel* panel = mControl.removeBookMarkPanel();
    lumtest::whenShown(panel, [panel] {
        // Takes away only the bookmarks of the selected first file, so "Two" in the other file is
        // what OK saves.
        QTest::mouseClick(panel->removeAllButton(), Qt::LeftButton);
        QTest::mouseClick(panel->okButton(), Qt::LeftButton);
    });
    choose(111);
    EXPECT_EQ(BookMarks::forCurrentUser().all(), (std::vector<BookMark> {{"Two", b, 2}}));
}

TEST_F(FileMenuBookmarks, TheUserWhoLogsOffKeepsTheReadingTime)
{
    // Set on the pacing engine alone, so the value can reach the file only if logging off saves
    // it. The half second would be lost if whole seconds were written.
    mControl.window()->pacing().setReadTimeSeconds(42.5);
    LoginPanel* logon = mControl.loginPanel();
    // Logging off brings up the login dialog, and its Quit button is the answer that ends it.
    lumtest::whenShown(logon, [logon] { QTest::mouseClick(logon->quitButton(), Qt::LeftButton); });
    mControl.logonAs();
    // Kept in the user's "prefs" as seconds with their fraction.
    const platform::PlistReadResult prefs
        = platform::parsePropertyList(lumtest::readAll(mData.dataFolder() + "Users/Ann/prefs"));
    // Null stands for a file that could not be parsed as well as for a missing key, so the next
    // check covers both. The pointer leads into prefs, which must stay alive while it is used.
    const platform::PlistValue* readTime = prefs.ok() ? prefs.value.find(PrefKeys::kReadTime) : nullptr;
    ASSERT_NE(readTime, nullptr);
    EXPECT_DOUBLE_EQ(readTime->toReal(), 42.5);
}

} // namespace
