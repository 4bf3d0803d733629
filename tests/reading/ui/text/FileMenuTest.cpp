// The File menu in the real reading window, on a temporary data folder: Open with its panel,
// Open Recent, the desktop hand-over and drops, the e-book, drill text, story and bookmark
// choosers, the clipboard with Save As, and the default text; with pictures of the choosers.
#include "app/LumControl.h"
#include "app/MenuLayout.h"
#include "core/messages/ErrorKeys.h"
#include "core/messages/LumAlert.h"
#include "core/records/MiscRec.h"
#include "core/settings/GlobalOptions.h"
#include "core/ui/logon/LumAbout.h"
#include "core/users/LumAdmin.h"
#include "course/ui/home/HomeSteps.h"
#include "platform/files/FileSystem.h"
#include "platform/text/MacRoman.h"
#include "reading/engine/MainViewModel.h"
#include "reading/pacing/PacingEngine.h"
#include "reading/stores/BookMarks.h"
#include "reading/stores/RecentDocuments.h"
#include "reading/text/FileMenuPresenter.h"
#include "reading/ui/engine/MainViewExpert.h"
#include "reading/ui/frame/FileNameLabel.h"
#include "reading/ui/frame/LumWindow.h"
#include "reading/ui/stores/BookMarkFilesPanel.h"
#include "reading/ui/stores/PreferenceWinController.h"
#include "reading/ui/text/LoadEBooksPanel.h"
#include "reading/ui/text/TextLoadProgressDialog.h"
#include "support/GuiSteps.h"
#include "support/TempDir.h"
#include "training/comptests/TestFiles.h"
#include "training/drilltexts/DrillFiles.h"
#include "training/ui/pickers/LoadCompTestStory.h"
#include "training/ui/pickers/LoadDrillTextPanel.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QProgressDialog>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

namespace {

// Starts the application control on a temporary data folder, signs in as Admin and works the File
// menu through its actions, found by tag. A typical test writes files, installs a path chooser or
// queues steps for a panel, triggers the item, then reads the outcome from the window's text and
// label, the recent documents and the alerts. A panel holds up the trigger that opens it, so its
// steps are queued first. RecentDocuments, GlobalOptions and LumAdmin are shared instances; the
// alerts are gathered by mData and add up over a test.
class FileMenu : public ::testing::Test {
protected:
    // The folders and the example text are on disk before the control wakes, because the text
    // shown at the start comes from there. The user is set before the home screens are passed and
    // the preferences of that user are read. A failed ASSERT here makes the test framework skip
    // the test body.
    void SetUp() override
    {
        mData.seams().useSourceStringTables();
        for (const char* folder : {"Tests", "CustomOptions3", "Library", "eBooks", "Users/Admin", "DrillText"})
            mData.root().mkdir(std::string("Lumivarro/") + folder);
        mData.root().write("Lumivarro/Lumivarro.app/Contents/Resources/example.txt", "An example text.\n");
        GlobalOptions::instance().loadOptionsPlist();
        ASSERT_TRUE(mControl.awakeFromNib());
        ASSERT_TRUE(LumAdmin::instance().setTheUser("Admin"));
        lumtest::passHomeScreens(mControl);
        mControl.initUserPrefs("Admin");
    }
    // Hides the window while the control and the folder still exist. Members are destroyed in
    // reverse order, so mControl goes before the folder it works in.
    void TearDown() override { mControl.window()->hide(); }

    LumWindow& window() { return *mControl.window(); }
    std::string label() { return window().fileLabel()->text().toStdString(); }
    // A copy of the buffer's bytes in the window's own encoding, which is Mac Roman for a drill
    // text; textEncoding() tells how to read them.
    std::string text() { return std::string(window().bufferAndSize()); }
    // The docs folder lies beside Lumivarro and not inside it, so these files count as the user's
    // own documents. The returned path is the one the tests compare with curFileName().
    std::string doc(const std::string& name, const std::string& bytes)
    {
        return mData.root().write("docs/" + name, bytes);
    }
    // Tag 100 is the File menu in the menu bar; the second search looks for the item inside that
    // menu.
    QAction* fileItem(int tag) { return MenuLayout::findItem(MenuLayout::findItem(mControl.menu(), 100)->menu(), tag); }
    // The texts in the order they were shown. Nothing clears them between steps, so a count that
    // is still 1 late in a test means that no further alert came.
    std::vector<std::string> alertTexts() const
    {
        std::vector<std::string> out;
        for (const auto& a : mData.seams().alerts().shown())
            out.push_back(a.text);
        return out;
    }
    static void picture(QWidget* dialog, const char* name)
    {
        EXPECT_TRUE(dialog->grab().save(QStringLiteral("/tmp/bars-%1.png").arg(QLatin1String(name))));
    }

    lumtest::TempDataFolder mData;
    LumControl mControl;
};

TEST_F(FileMenu, AtStartTheExampleTextIsLoadedWithItsLabel)
{
    // The newline at the end of the file is dropped on loading.
    EXPECT_EQ(text(), "An example text.");
    EXPECT_EQ(label(), "File: example.txt (3 Words)");
    EXPECT_FALSE(window().getClipboardStatus());
}

TEST_F(FileMenu, OpenLoadsTheChosenFileAndNotesIt)
{
    // The label keeps the upper-case extension as spelled, while the CRLF at the end does not
    // reach the text.
    const std::string chosen = doc("Chapter One.TXT", "It was a bright cold day.\r\n");
    // Takes the place of the file panel: the returned path is the user's choice and an empty
    // string is Cancel. It stays installed until another one replaces it.
    mControl.setOpenPathChooser([&] { return QString::fromStdString(chosen); });
    fileItem(103)->trigger();
    EXPECT_EQ(text(), "It was a bright cold day.");
    EXPECT_EQ(label(), "File: Chapter One.TXT (6 Words)");
    EXPECT_EQ(window().curFileName(), chosen);
    EXPECT_EQ(RecentDocuments::instance().recentDocuments(), (std::vector<std::string> {chosen}));

    // Cancelled: nothing happens.
    mControl.setOpenPathChooser([] { return QString(); });
    fileItem(103)->trigger();
    EXPECT_EQ(label(), "File: Chapter One.TXT (6 Words)");

    // A file that cannot be read leaves everything as it was, and says so.
    mControl.setOpenPathChooser([&] { return QString::fromStdString(mData.root().file("docs/gone.txt")); });
    fileItem(103)->trigger();
    EXPECT_EQ(text(), "It was a bright cold day.");
    EXPECT_EQ(label(), "File: Chapter One.TXT (6 Words)");
    EXPECT_EQ(alertTexts().size(), 1u);
    // The path that failed is not noted; the list still holds just the first file.
    EXPECT_EQ(RecentDocuments::instance().recentDocuments().size(), 1u);
}

TEST_F(FileMenu, InTheSmallPresetWindowTheLabelShortensTheNameAndKeepsTheWordCount)
{
    std::string words;
    // i runs from 0 to 238, which gives "Fähre" 120 times and "Hafen" 119 times. substr(1) below
    // drops the leading space, so 239 words are left.
    for (int i = 0; i < 239; ++i)
        words += i % 2 ? " Hafen" : " Fähre";
    const std::string name = "Die Überfahrt nach Übersee – ein Bericht aus dem Hafen von Bremerhaven.txt";
    const std::string chosen = doc(name, words.substr(1) + "\r\n");
    mControl.setOpenPathChooser([&] { return QString::fromStdString(chosen); });
    fileItem(103)->trigger();
    ASSERT_EQ(label(), "File: " + name + " (239 Words)");

    // A fixed screen area, set before the preset is chosen, so that the resulting size does not
    // depend on the real screen.
    window().setVisibleRectSource([] { return QRect(0, 24, 1280, 776); });
    window().show();
    MenuLayout::findItem(MenuLayout::findItem(mControl.menu(), 400)->menu(), 401)->trigger(); // 640 x 480
    // Layout changes arrive as posted events; without this the widths below could still be the old
    // ones.
    QApplication::processEvents();
    ASSERT_LE(window().width(), 640);
    ASSERT_GE(window().width(), 630); // the frame of the title bar aside
    // label() gave the full string above, while shownText() gives the shortened one. The cut falls
    // inside the name: its beginning, the extension and the word count remain, with an ellipsis
    // (U+2026) between them.
    const QString shown = window().fileLabel()->shownText();
    SCOPED_TRACE(shown.toStdString());
    EXPECT_TRUE(shown.startsWith(QStringLiteral("File: Die")));
    EXPECT_TRUE(shown.endsWith(QStringLiteral(".txt (239 Words)")));
    EXPECT_TRUE(shown.contains(QChar(0x2026)));

    // Nothing else on the tool strip is cut or pushed out of the window to make that room.
    QWidget* strip = window().fileLabel()->parentWidget();
    // Maps the strip's right edge into window coordinates. A strip wider than the window would
    // fail here even if its children all fit inside it.
    EXPECT_LE(strip->mapTo(&window(), QPoint(strip->width(), 0)).x(), window().width());
    // Direct children only, because geometry() is relative to the parent and can be compared with
    // the strip's own rectangle just for them.
    for (QWidget* w : strip->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!w->isVisible())
            continue;
        SCOPED_TRACE(w->metaObject()->className());
        EXPECT_TRUE(strip->rect().contains(w->geometry()));
        // A layout short of room can squeeze a widget below its minimum hint while it still lies
        // inside the strip. A widget without a hint gives -1 and passes.
        EXPECT_GE(w->width(), w->minimumSizeHint().width());
    }
    lumtest::savePicture(&window(), "file-label-640");
}

TEST_F(FileMenu, OpenRecentListsTheDocumentsNewestFirstAndClearMenuEmptiesIt)
{
    const std::string a = doc("a.txt", "alpha text");
    const std::string b = doc("b.txt", "beta text");
    ASSERT_TRUE(mControl.applicationOpenFile(a));
    ASSERT_TRUE(mControl.applicationOpenFile(b));
    QMenu* recent = fileItem(104)->menu();
    ASSERT_NE(recent, nullptr);
    // The submenu is filled when it is about to open. It is not really opened here, so the signal
    // is sent by hand, and again after clearing.
    emit recent->aboutToShow();
    QStringList titles;
    for (QAction* item : recent->actions())
        titles << (item->isSeparator() ? QStringLiteral("-") : item->text());
    EXPECT_EQ(titles,
        (QStringList {
            QStringLiteral("b.txt"), QStringLiteral("a.txt"), QStringLiteral("-"), QStringLiteral("Clear Menu")}));
    // Index 1 is a.txt. Opening it moves it to the front and adds no second entry, so the order b,
    // a becomes a, b.
    recent->actions()[1]->trigger();
    EXPECT_EQ(text(), "alpha text");
    EXPECT_EQ(RecentDocuments::instance().recentDocuments(), (std::vector<std::string> {a, b}));

    // Tag 1040 is Clear Menu. Once the list is empty, the refilled menu holds a single disabled
    // item.
    MenuLayout::findItem(recent, 1040)->trigger();
    emit recent->aboutToShow();
    ASSERT_EQ(recent->actions().size(), 1);
    EXPECT_FALSE(recent->actions()[0]->isEnabled());
    EXPECT_TRUE(RecentDocuments::instance().recentDocuments().empty());
}

TEST_F(FileMenu, TheHandOverAnswersWhetherTheDocumentLoaded)
{
    // A failed load answers false and keeps the text that was there.
    EXPECT_FALSE(mControl.applicationOpenFile(mData.root().file("docs/missing.sty")));
    EXPECT_EQ(text(), "An example text.");
    // A name ending in the letters pdf without a point is a text file.
    const std::string plain = doc("notapdf", "Plain words here.");
    EXPECT_TRUE(mControl.applicationOpenFile(plain));
    EXPECT_EQ(text(), "Plain words here.");
    // A story is read as a story, whatever the letter case of its extension.
    mData.root().mkdir("Lumivarro/Tests/Set");
    // A result of 0 means the story was saved. Its bytes are then copied unchanged to Tale.STY, so
    // the two files differ in the case of the extension and not in content.
    ASSERT_EQ(TestFiles::saveStoryFile(platform::MacRomanText("A short\nstory."), "Tale", "Set"), 0);
    const std::string story = mData.dataFolder() + "Tests/Set/Tale.sty";
    const std::string upper = doc("Tale.STY", lumtest::readAll(story));
    EXPECT_TRUE(mControl.applicationOpenFile(upper));
    // The line break inside the story has become a space.
    EXPECT_EQ(text(), "A short story.");
}

TEST_F(FileMenu, DocumentsHandedOverAtStartAreLoadedAfterTheDefaultText)
{
    const std::string given = doc("given.txt", "Handed over at start.");
    // The missing document comes first, which shows that a failure does not stop the ones after
    // it.
    mControl.setDocumentsToOpen({mData.root().file("docs/missing.txt"), given});
    mControl.loadDefaultFile();
    EXPECT_EQ(text(), "Handed over at start.");
    EXPECT_EQ(RecentDocuments::instance().recentDocuments(), (std::vector<std::string> {given}));
    EXPECT_EQ(alertTexts().size(), 1u); // the missing one is reported
    // Only once: the next user's start loads that user's own text.
    mControl.loadDefaultFile();
    EXPECT_EQ(text(), "Handed over at start."); // now the newest recent document
    // The first call used up the list; a second try at the missing file would have made this 2.
    EXPECT_EQ(alertTexts().size(), 1u);
}

TEST_F(FileMenu, ADroppedFileIsLoaded)
{
    const std::string dropped = doc("dropped.txt", "Dropped on the window.");
    // Both events keep a pointer to this data, so it has to outlive them.
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(QString::fromStdString(dropped))});
    QDragEnterEvent enter(QPoint(50, 50), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window(), &enter);
    // Qt delivers a drop to a widget that accepted the drag. The events are sent by hand here, so
    // the acceptance needs its own check.
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(50, 50), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window(), &drop);
    EXPECT_EQ(text(), "Dropped on the window.");
    EXPECT_EQ(RecentDocuments::instance().recentDocuments(), (std::vector<std::string> {dropped}));
}

TEST_F(FileMenu, TheEBookChooserLoadsTheChosenBook)
{
    // A line holds the title and the second column, parted by a bar. "Gone Book" has no text file
    // and is left out, so three lines give two rows and "River Songs" is row 1.
    mData.root().write("Lumivarro/eBooks/ebooks.txt", "Moon Walks|Space\r\nGone Book|Lost\r\nRiver Songs|Nature\r\n");
    mData.root().write("Lumivarro/eBooks/Moon Walks.txt", "To the moon.");
    const std::string river = mData.root().write("Lumivarro/eBooks/River Songs.txt", "Rivers sing softly.");
    LoadEBooksPanel* panel = mControl.loadEBooksPanel();
    lumtest::whenShown(panel, [&] {
        ASSERT_EQ(panel->eBookTableView()->rowCount(), 2);
        EXPECT_EQ(panel->eBookTableView()->item(1, 0)->text(), QStringLiteral("River Songs"));
        EXPECT_EQ(panel->eBookTableView()->item(1, 1)->text(), QStringLiteral("Nature"));
        // The panel opens with a book already selected, hence OK is enabled before anything is
        // clicked.
        EXPECT_TRUE(panel->okButton()->isEnabled());
        panel->eBookTableView()->clearSelection();
        EXPECT_FALSE(panel->okButton()->isEnabled());
        panel->eBookTableView()->selectRow(1);
        picture(panel, "ebooks");
        QTest::mouseClick(panel->okButton(), Qt::LeftButton);
    });
    fileItem(105)->trigger();
    EXPECT_EQ(text(), "Rivers sing softly.");
    EXPECT_EQ(label(), "File: River Songs.txt (3 Words)");
    EXPECT_EQ(RecentDocuments::instance().recentDocuments(), (std::vector<std::string> {river}));

    // The same panel object is shown a second time; Escape closes it without loading, although a
    // book is selected.
    lumtest::whenShown(panel, [&] { QTest::keyClick(panel, Qt::Key_Escape); });
    fileItem(105)->trigger();
    EXPECT_EQ(text(), "Rivers sing softly.");
}

TEST_F(FileMenu, TheDrillTextChooserLoadsTheChosenText)
{
    const std::string chosen = mData.root().write("Lumivarro/DrillText/Warm Ups/Steady.txt", "Steady as she goes.");
    mData.root().write("Lumivarro/DrillText/Warm Ups/Alpha.txt", "First.");
    LoadDrillTextPanel* panel = mControl.loadDrillTextPanel();
    lumtest::whenShown(panel, [&] {
        // Alpha.txt was written second but sorts first, so row 1 is Steady.txt. The single folder
        // needs no choosing.
        panel->itemList()->setCurrentRow(1);
        picture(panel, "drilltext");
        QTest::mouseClick(panel->okButton(), Qt::LeftButton);
    });
    fileItem(106)->trigger();
    EXPECT_EQ(text(), "Steady as she goes.");
    EXPECT_EQ(RecentDocuments::instance().recentDocuments(), (std::vector<std::string> {chosen}));
}

TEST_F(FileMenu, ADrillTextReadsAsItsMacRomanWhicheverWayItIsOpenedAndADocumentAsItsUtf8)
{
    // In Mac Roman a dash before an accented capital is D1 83, which would also read as the
    // UTF-8 of a Cyrillic letter: the whole text is valid UTF-8 of other letters.
    const std::string typed = "\xE2\x80\x94\xC3\x89l dijo \xE2\x80\x94\xC3\x91u.";
    // The second dash and capital become D1 84, again one Cyrillic letter. The result is optional,
    // so it is checked before its bytes are used.
    const std::optional<platform::MacRomanText> stored = platform::utf8ToMacRoman(typed);
    ASSERT_TRUE(stored.has_value());
    // The test rests on this: bytes that were not valid UTF-8 would give away their encoding by
    // themselves.
    ASSERT_TRUE(platform::isValidUtf8(stored->bytes()));
    mData.root().mkdir("Lumivarro/DrillText/Sets \xC3\xB1");
    ASSERT_TRUE(DrillFiles::saveDrillTextFile("Sets \xC3\xB1", "Caf\xC3\xA9", *stored));
    const std::string drillText = mData.dataFolder() + "DrillText/Sets \xC3\xB1/Caf\xC3\xA9.txt";
    // The same bytes in a document of the user's own are the UTF-8 they are.
    const std::string document = doc("Mine.txt", stored->bytes());
    const std::string other = doc("Other.txt", "Something else.");
    // Converts by the encoding that the window reports, so a wrong choice shows up as wrong
    // letters.
    const auto shown = [&] { return FileMenuPresenter::textAsUtf8(text(), window().textEncoding()); };

    LoadDrillTextPanel* panel = mControl.loadDrillTextPanel();
    // The lone drill text is selected when the panel opens, so OK can be clicked at once.
    lumtest::whenShown(panel, [&] { QTest::mouseClick(panel->okButton(), Qt::LeftButton); });
    fileItem(106)->trigger();
    ASSERT_EQ(window().curFileName(), drillText);
    EXPECT_EQ(window().textEncoding(), TextEncoding::MacRoman);
    EXPECT_EQ(shown(), typed);

    struct Way {
        const char* name;
        std::function<void(const std::string&)> open;
    };
    // Each entry brings a path to the window by another route. The loop below sends both spellings
    // of the drill text and the document through all four, 12 loads in total.
    const Way ways[] = {
        {"Open Recent",
            [&](const std::string& path) {
                // Noting the path puts it first in the list, so the front action of the refilled
                // menu is this document. A failed ASSERT leaves just this lambda; the checks after
                // open() still run.
                ASSERT_TRUE(RecentDocuments::instance().noteNewRecentDocument(path));
                QMenu* recent = fileItem(104)->menu();
                emit recent->aboutToShow();
                recent->actions().front()->trigger();
            }},
        {"Open",
            [&](const std::string& path) {
                // The chooser stays in mControl after this call returns, so it holds its own copy
                // of the path.
                mControl.setOpenPathChooser([path] { return QString::fromStdString(path); });
                fileItem(103)->trigger();
            }},
        {"hand-over", [&](const std::string& path) { mControl.applicationOpenFile(path); }},
        {"default text",
            [&](const std::string& path) {
                ASSERT_TRUE(RecentDocuments::instance().noteNewRecentDocument(path));
                mControl.loadDefaultFile();
            }},
    };
    // The path spelled another way is the same drill text.
    const std::string roundabout = mData.dataFolder() + "DrillText/../DrillText/Sets \xC3\xB1/Caf\xC3\xA9.txt";
    for (const Way& way : ways) {
        for (const std::string& path : {drillText, roundabout}) {
            SCOPED_TRACE(std::string(way.name) + " " + path);
            // Another text is loaded in between, so that what the previous route left behind
            // cannot pass for the result of this one.
            ASSERT_TRUE(mControl.applicationOpenFile(other));
            way.open(path);
            // Both sides are made canonical because the roundabout path contains "..".
            EXPECT_EQ(platform::fs::canonical(window().curFileName()), platform::fs::canonical(drillText));
            EXPECT_EQ(window().textEncoding(), TextEncoding::MacRoman);
            EXPECT_EQ(shown(), typed);
        }
        SCOPED_TRACE(std::string(way.name) + " document");
        ASSERT_TRUE(mControl.applicationOpenFile(other));
        way.open(document);
        EXPECT_EQ(window().curFileName(), document);
        EXPECT_EQ(window().textEncoding(), TextEncoding::Utf8);
        // The document's bytes arrive unchanged, though they are the same ones that were read as
        // Mac Roman from the drill text.
        EXPECT_EQ(text(), stored->bytes());
    }
    EXPECT_TRUE(alertTexts().empty());
}

TEST_F(FileMenu, TheStoryChooserRunsOnlyWhileTheSiteLetsStoriesIn)
{
    mData.root().mkdir("Lumivarro/Tests/Nature");
    ASSERT_EQ(TestFiles::saveStoryFile(platform::MacRomanText("Bees @dance to\nshow the way."), "Bees", "Nature"), 0);
    ASSERT_EQ(TestFiles::saveQuizFile(platform::MacRomanText("quiz"), "Bees", "Nature"), 0);
    // Locked out unless the administrator lets them in.
    fileItem(107)->trigger();
    // While stories are locked out the trigger returns with an alert and no panel opens, so no
    // steps are queued for it.
    EXPECT_EQ(alertTexts(), (std::vector<std::string> {LumAlert::errorText(ErrorKeys::kMiscFeature)}));
    EXPECT_EQ(text(), "An example text.");
    MiscRec site;
    // The whole record is read, one field changed and the record saved back, which keeps the other
    // settings as they were. The change counts at the next trigger without a restart.
    GlobalOptions::instance().getMiscValues(site);
    site.lockoutCompStories = 0;
    GlobalOptions::instance().saveMiscValues(site);

    LoadCompTestStory* panel = mControl.loadCompTestStoryPanel();
    lumtest::whenShown(panel, [&] {
        picture(panel, "story");
        QTest::mouseClick(panel->okButton(), Qt::LeftButton);
    });
    fileItem(107)->trigger();
    // The @ before "dance" is not part of the loaded text, and the line break reads as a space.
    EXPECT_EQ(text(), "Bees dance to show the way.");
    EXPECT_EQ(label(), "File: Bees.sty (6 Words)");

    // Still the one alert from the locked-out attempt.
    EXPECT_EQ(alertTexts().size(), 1u);
}

TEST_F(FileMenu, ABookmarkedDocumentLoadsAtItsBookmark)
{
    // With no bookmarks stored, both items answer with an alert in place of a panel that would
    // wait for input.
    fileItem(110)->trigger();
    fileItem(111)->trigger();
    EXPECT_EQ(alertTexts(),
        (std::vector<std::string> {
            LumAlert::errorText(ErrorKeys::kNoBookMarks), LumAlert::errorText(ErrorKeys::kNoBookMarks)}));

    const std::string marked = doc("marked.txt", "one two three four five six seven eight nine ten");
    BookMarks marks = BookMarks::forCurrentUser();
    // 24 is an offset from the start of the text: "two" begins at 4, "three" at 8, "four" at 14,
    // "five" at 19 and "six" at 24.
    ASSERT_EQ(marks.add("Middle", marked, 24), BookMarks::AddResult::Added);
    BookMarkFilesPanel* panel = mControl.loadAndGotoBookMarkPanel();
    lumtest::whenShown(panel, [&] { QTest::mouseClick(panel->okButton(), Qt::LeftButton); });
    fileItem(110)->trigger();
    EXPECT_EQ(window().curFileName(), marked);
    EXPECT_EQ(window().mainView()->model().getStart(), 24); // "six"
    EXPECT_TRUE(RecentDocuments::instance().recentDocuments().empty()); // a bookmark load is not noted
}

TEST_F(FileMenu, PasteThenSaveAsWritesThePastedTextAsUtf8)
{
    QAction* paste = MenuLayout::findItem(MenuLayout::findItem(mControl.menu(), 200)->menu(), 204);
    // The two spaces and two newlines at the end are dropped on pasting. The accented letters take
    // two bytes each in the text.
    QGuiApplication::clipboard()->setText(QStringLiteral("Caf\u00e9 cr\u00e8me  \n\n"));
    ASSERT_TRUE(paste->isEnabled());
    paste->trigger();
    EXPECT_EQ(text(), "Caf\xC3\xA9 cr\xC3\xA8me");
    EXPECT_EQ(label(), "Clipboard: (2 Words)");
    EXPECT_TRUE(window().getClipboardStatus());

    const std::string target = mData.root().file("saved.txt");
    // Takes the place of the save panel. A pasted text has no file name of its own, so the
    // proposal is a fixed one.
    mControl.setSavePathChooser([&](const QString& proposed) {
        EXPECT_EQ(proposed, QStringLiteral("Untitled.txt"));
        return QString::fromStdString(target);
    });
    fileItem(112)->trigger();
    EXPECT_EQ(lumtest::readAll(target), "Caf\xC3\xA9 cr\xC3\xA8me");
    // Saving ends the clipboard state: the window now shows a text that has a file.
    EXPECT_FALSE(window().getClipboardStatus());

    QGuiApplication::clipboard()->clear();
    // Paste follows the clipboard without the menu being opened.
    EXPECT_FALSE(paste->isEnabled());
}

TEST_F(FileMenu, AtStartTheNewestRecentDocumentIsLoaded)
{
    const std::string recent = doc("recent.txt", "The latest reading.");
    ASSERT_TRUE(RecentDocuments::instance().noteNewRecentDocument(recent));
    mControl.loadDefaultFile();
    EXPECT_EQ(text(), "The latest reading.");
    // Gone: the example text again.
    platform::fs::removeFile(recent);
    // A noted document whose file is gone is passed over without an alert, unlike a missing
    // document that was handed over.
    mControl.loadDefaultFile();
    EXPECT_EQ(text(), "An example text.");
    EXPECT_TRUE(alertTexts().empty());
}

TEST_F(FileMenu, OpeningALargeTextShowsItsProgressAndCancelKeepsTheTextThere)
{
    std::string bytes;
    // The text grows past twice kProgressBytes, so that loading it brings up the progress window.
    while (bytes.size() <= FileMenuPresenter::kProgressBytes * 2)
        bytes += "The quick brown fox jumps over the lazy dog.\r\n";
    const std::string big = doc("Big Book.txt", bytes);
    mControl.setOpenPathChooser([&] { return QString::fromStdString(big); });

    // Cancel as soon as the window shows: the example text stays.
    bool shown = false;
    // Queued before the trigger, this fires when the load first lets events through. The dialog
    // exists just while a text loads, so it is fetched in here and not earlier.
    QTimer::singleShot(0, [&] {
        QProgressDialog* dialog = mControl.textLoadProgress().dialog();
        ASSERT_NE(dialog, nullptr);
        shown = dialog->isVisible();
        EXPECT_TRUE(dialog->labelText().contains(QStringLiteral("Big Book.txt")));
        EXPECT_TRUE(lumtest::savePicture(dialog, "reading-large-text-progress"));
        dialog->cancel();
    });
    fileItem(103)->trigger();
    EXPECT_TRUE(shown);
    EXPECT_EQ(text(), "An example text.");
    EXPECT_EQ(label(), "File: example.txt (3 Words)");
    // A cancelled load takes its dialog away and notes nothing, so the second attempt starts
    // afresh.
    EXPECT_EQ(mControl.textLoadProgress().dialog(), nullptr);
    EXPECT_TRUE(RecentDocuments::instance().recentDocuments().empty());

    // Left to run, it loads and is noted.
    fileItem(103)->trigger();
    EXPECT_EQ(text().substr(0, 20), "The quick brown fox ");
    // One line is 44 characters plus CRLF, 46 bytes, and holds 9 words. The text is made of whole
    // lines, so size / 46 is exactly the number of lines.
    EXPECT_EQ(label(), FileMenuPresenter::fileLabel(big, static_cast<std::int32_t>(9 * (bytes.size() / 46))));
    EXPECT_EQ(RecentDocuments::instance().recentDocuments(), (std::vector<std::string> {big}));
    EXPECT_TRUE(alertTexts().empty());
}

TEST_F(FileMenu, PreferencesOpensItsOwnWindowOnceAndKeepsIt)
{
    fileItem(102)->trigger();
    PreferenceWinController* prefs = mControl.preferenceWinController();
    ASSERT_NE(prefs, nullptr);
    EXPECT_TRUE(prefs->isVisible());
    EXPECT_TRUE(prefs->isWindow());
    prefs->hide();
    fileItem(102)->trigger();
    // The same pointer as before: hiding keeps the window, and the second trigger shows it again.
    EXPECT_EQ(mControl.preferenceWinController(), prefs);
    EXPECT_TRUE(prefs->isVisible());
    prefs->hide();
}

} // namespace

namespace {

TEST_F(FileMenu, CloseClosesTheWindowInFront)
{
    // about() returns with its panel still open, so the test can go on without queued steps.
    mControl.about();
    QWidget* about = mControl.aboutPanel();
    about->activateWindow();
    // activateWindow() is a request to the window system; this call sets the active window within
    // Qt at once, so that Close finds the about panel in front.
    QApplication::setActiveWindow(about);
    ASSERT_TRUE(about->isVisible());
    fileItem(113)->trigger();
    EXPECT_FALSE(about->isVisible());
    EXPECT_FALSE(mControl.quitRequested()); // only the reading window's close ends the program
}

TEST_F(FileMenu, SpacePlaysTheTextAndStopsIt)
{
    window().mainView()->setFocus();
    // The key goes straight to the main view. The example text from the start is what plays, and
    // the same key pressed again stops it.
    QTest::keyClick(window().mainView(), Qt::Key_Space);
    EXPECT_TRUE(window().pacing().playing());
    QTest::keyClick(window().mainView(), Qt::Key_Space);
    EXPECT_FALSE(window().pacing().playing());
}

} // namespace
