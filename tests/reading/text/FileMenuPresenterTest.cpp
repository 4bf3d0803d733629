// The File menu's loaders against files on disk: what the reading window receives, what a
// failure leaves alone, the recent documents, the clipboard, Save As and the default text.
#include "reading/text/FileMenuPresenter.h"
#include "core/StoreTestSupport.h"
#include "core/files/LumFile.h"
#include "core/messages/ErrorKeys.h"
#include "core/messages/LumAlert.h"
#include "platform/files/FileErrors.h"
#include "platform/files/FileSystem.h"
#include "reading/stores/RecentDocuments.h"
#include "reading/text/ReadingWindowText.h"
#include "reading/text/TextLoadProgress.h"
#include "support/TempDir.h"
#include "support/TestSeams.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// Drives a FileMenuPresenter against real files in a temporary folder and checks what it leaves
// behind in fakes. The fake window keeps the last text, encoding, path, label and clipboard flag
// it was handed, the progress fake keeps the steps it was told, and the fixture ties both to a
// recent list and a replaceable story reader. A test writes its files first, then calls one
// loader, then reads the window, the recent list and the recorded alerts. The window starts with
// old values, so a test for a failed load can tell that nothing was touched.
class FakeWindow final : public ReadingWindowText {
public:
    // Leaves the clipboard flag as it was. A flag found false after a file load therefore comes
    // from the presenter calling setClipboardStatus, not from this fake.
    void loadTextBuffer(std::string b, TextEncoding e, const std::string& p, TextOffset at) override
    {
        bytes = std::move(b);
        encoding = e;
        path = p;
        position = at;
        ++loads;
    }
    // Unlike the file load above, this one sets the clipboard flag itself, and it drops the path
    // and position, since pasted text belongs to no file.
    void loadTextFromClipboardBuffer(std::string b, TextEncoding e) override
    {
        bytes = std::move(b);
        encoding = e;
        path.clear();
        position = 0;
        clipboard = true;
        ++loads;
    }
    void setFileLabel(const std::string& l) override { label = l; }
    bool getClipboardStatus() override { return clipboard; }
    void setClipboardStatus(bool on) override { clipboard = on; }
    std::string_view bufferAndSize() override { return bytes; }
    TextEncoding textEncoding() override { return encoding; }

    // These starting values are what expectUnchanged compares against, so a change here has to be
    // made there too. The clipboard flag starts true; a test that wants to see it turned on must
    // first set it to false.
    std::string bytes = "old text";
    TextEncoding encoding = TextEncoding::MacRoman;
    std::string path = "/old/path.txt";
    TextOffset position = 7;
    std::string label = "File: path.txt (2 Words)";
    bool clipboard = true;
    int loads = 0;
};

// Records what the progress window was told, and cancels at the step asked for.
class RecordingProgress final : public TextLoadProgress {
public:
    void begin(const std::string& m) override
    {
        message = m;
        ++begun;
    }
    bool advance(double fraction) override
    {
        fractions.push_back(fraction);
        // The count already includes this step, so cancelAt = 1 stops at the first call. The
        // default of -1 never matches a count, so such a load runs to its end. Clearing fractions
        // starts the count again.
        return static_cast<int>(fractions.size()) != cancelAt;
    }
    void end() override { ++ended; }

    std::string message;
    std::vector<double> fractions;
    int begun = 0;
    int ended = 0;
    int cancelAt = -1;
};

// A text a user might have made of a whole shelf of books: words, line ends, accents.
std::string largeText(std::size_t bytes)
{
    const std::string line
        = "It was a bright cold day in April, and the clocks were striking thirteen. Caf\xC3\xA9 @noir.\r\n";
    std::string text;
    // Whole lines are added, so the result is usually somewhat longer than asked. A line is 88
    // bytes, so asking for 100 gives 176. A caller that needs an exact size has to cut the result
    // itself.
    while (text.size() < bytes)
        text += line;
    return text;
}

// A file of that size whose bytes are never written (a hole): its size is all that matters.
std::string sparseFile(const std::string& path, std::uint64_t size)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // EXPECT rather than ASSERT, because gtest's ASSERT macros return without a value and cannot
    // be used in a function that returns a string.
    EXPECT_GE(fd, 0);
    EXPECT_EQ(::ftruncate(fd, static_cast<off_t>(size)), 0);
    ::close(fd);
    return path;
}

// Members are built in the order they are declared, and that order matters here: the recent list
// takes the reporter, and the presenter takes the window and the recent list. A new member that
// one of these refers to belongs above it.
class FileMenuLoading : public ::testing::Test {
protected:
    // The recent list is kept in this user folder, so it is made before any test notes a document.
    FileMenuLoading() { mDir.mkdir("Users/ann"); }

    // Test files go under docs/, apart from the user folder. One test also relies on these paths
    // not containing "/stored/".
    std::string write(const std::string& name, const std::string& bytes) { return mDir.write("docs/" + name, bytes); }
    std::vector<std::string> recent() { return mRecent.recentDocuments(); }
    std::vector<std::string> alertTexts() const
    {
        std::vector<std::string> texts;
        for (const auto& a : mSeams.alerts().shown())
            texts.push_back(a.text);
        return texts;
    }
    // The load count catches even a load that handed over the same values again. Encoding and
    // position are not compared.
    void expectUnchanged()
    {
        EXPECT_EQ(mWindow.loads, 0);
        EXPECT_EQ(mWindow.bytes, "old text");
        EXPECT_EQ(mWindow.path, "/old/path.txt");
        EXPECT_EQ(mWindow.label, "File: path.txt (2 Words)");
        EXPECT_TRUE(mWindow.clipboard);
    }

    lumtest::TestSeams mSeams;
    lumtest::TempDir mDir;
    lumtest::RecordingStoreReporter mReporter;
    // The folder comes from a callback and ends in a slash, because the list's file name is added
    // straight after it.
    RecentDocuments mRecent {[this] { return mDir.path() + "/Users/ann/"; }, mReporter};
    FakeWindow mWindow;
    // What the story reader below answers. A test assigns another text to change the story, or
    // resets it to make every story unreadable.
    std::optional<platform::MacRomanText> mStoryText = platform::MacRomanText("A story @told in one paragraph.");
    std::vector<std::string> mStoriesRead;
    // The lambda looks at mStoryText when it is called, not when the presenter is built, so a test
    // may change the answer between two loads.
    FileMenuPresenter mMenu {mWindow, mRecent, [this](const std::string& p) {
                                 mStoriesRead.push_back(p);
                                 return mStoryText;
                             }};
};

TEST_F(FileMenuLoading, ATextFileIsCleanedCountedAndHandedOnInItsEncoding)
{
    // Covers four cleaning rules at once: the blanks before the line end go, CR LF becomes a
    // single CR, the at sign goes, and the last line end goes. What remains is Café, au, lait, is,
    // hot: five words.
    const std::string utf8 = write("caf\xC3\xA9.txt", "Caf\xC3\xA9 au lait  \r\nis @hot.\r\n");
    ASSERT_TRUE(mMenu.loadMaterialFromFileName(utf8, 5, false, false));
    EXPECT_EQ(mWindow.bytes, "Caf\xC3\xA9 au lait\ris hot.");
    EXPECT_EQ(mWindow.encoding, TextEncoding::Utf8);
    EXPECT_EQ(mWindow.path, utf8);
    // The position is handed on as given, although cleaning has made the text shorter.
    EXPECT_EQ(mWindow.position, 5);
    EXPECT_EQ(mWindow.label, "File: caf\xC3\xA9.txt (5 Words)");
    EXPECT_EQ(mMenu.wordCount(), 5);
    EXPECT_FALSE(mWindow.clipboard); // loading from a file clears it

    // The byte 8E cannot start a UTF-8 character, so the file as a whole is not valid UTF-8 and is
    // taken as Mac Roman, its bytes unchanged.
    const std::string roman = write("roman.txt", "Caf\x8E noir");
    ASSERT_TRUE(mMenu.loadMaterialFromFileName(roman, 0, false, false));
    EXPECT_EQ(mWindow.encoding, TextEncoding::MacRoman);
    EXPECT_EQ(mWindow.bytes, "Caf\x8E noir");
    EXPECT_TRUE(mSeams.alerts().shown().empty());
}

TEST_F(FileMenuLoading, AStoryIsReadByTheStoryReaderAsTheMacRomanItsFileHolds)
{
    // The upper-case extension shows that letter case does not matter when a story is recognised.
    // The bytes on disk never reach the window; the text comes from the reader's answer.
    const std::string story = write("Tale.STY", "scrambled bytes");
    ASSERT_TRUE(mMenu.loadDocument(story, 0, false));
    EXPECT_EQ(mStoriesRead, (std::vector<std::string> {story}));
    EXPECT_EQ(mWindow.bytes, "A story told in one paragraph.");
    EXPECT_EQ(mWindow.encoding, TextEncoding::MacRoman);
    // "R\u00E9sum\u00E9", and "\u2014\u00C9tais": a dash and a capital whose Mac Roman bytes
    // also read as UTF-8 (a Cyrillic letter), so that only the story's own encoding shows them.
    for (const char* bytes : {"R\x8Esum\x8E", "\xD1\x83tais"}) {
        mStoryText = platform::MacRomanText(bytes);
        ASSERT_TRUE(mMenu.loadStory(story)) << bytes;
        EXPECT_EQ(mWindow.bytes, bytes);
        EXPECT_EQ(mWindow.encoding, TextEncoding::MacRoman) << bytes;
        // The label says "Words" even for a count of one.
        EXPECT_EQ(mWindow.label, "File: Tale.STY (1 Words)");
    }
}

TEST_F(FileMenuLoading, AFileTheProgramStoresInMacRomanIsReadSoEvenWhereItsBytesReadAsUtf8)
{
    // "\u2014\u00C9l": a dash and a capital whose Mac Roman bytes are also UTF-8 (a Cyrillic
    // letter); the large text is valid UTF-8 of its own.
    const std::string small = "\xD1\x83l lee.";
    const std::string large = largeText(FileMenuPresenter::kProgressBytes + 1000);
    std::vector<std::string> asked;
    // A second presenter on the same window and recent list. It has no story reader, but a fourth
    // argument that is asked whether a path holds Mac Roman text; here that is the case for paths
    // with "/stored/" in them. It also has no progress view, so the large text must load without
    // one.
    FileMenuPresenter menu {mWindow, mRecent, nullptr, [&](const std::string& p) {
                                asked.push_back(p);
                                return p.find("/stored/") != std::string::npos;
                            }};
    struct Case {
        const char* what;
        std::string bytes;
    };
    for (const Case& c : {Case {"small", small}, Case {"large", large}}) {
        SCOPED_TRACE(c.what);
        // Cleaning gives the same bytes whichever encoding is chosen, so one expected text serves
        // both loads below and the encoding alone tells them apart.
        std::string cleaned = c.bytes;
        LumFile::cleanData(cleaned, true);
        // The same bytes are written twice, once under stored/ and once under docs/. Only the path
        // differs, so a different encoding can only come from the callback's answer.
        const std::string stored = mDir.write(std::string("stored/") + c.what + ".txt", c.bytes);
        ASSERT_TRUE(menu.loadPlainText(stored));
        EXPECT_EQ(mWindow.bytes, cleaned);
        EXPECT_EQ(mWindow.encoding, TextEncoding::MacRoman);
        EXPECT_EQ(asked.back(), stored);
        const std::string own = write(std::string(c.what) + ".txt", c.bytes);
        ASSERT_TRUE(menu.loadDocument(own, 0, false));
        EXPECT_EQ(mWindow.bytes, cleaned);
        EXPECT_EQ(mWindow.encoding, TextEncoding::Utf8);
    }
    // A story and a PDF are read as what they are, without asking.
    asked.clear();
    (void)menu.loadMaterialFromFileName(write("x.pdf", "not a pdf"), 0, false, true);
    (void)menu.loadMaterialFromFileName(write("x.sty", "not a story"), 0, true, false);
    // The last two arguments of the calls above mark a story and a PDF, in that order. Their
    // results are dropped because only the callback matters here, whether or not the load
    // succeeds.
    EXPECT_TRUE(asked.empty());
}

TEST_F(FileMenuLoading, AFailedLoadChangesNothingAndSaysSoOnce)
{
    const std::string story = write("Broken.sty", "x");
    // A folder with a text file's name: the path exists, yet it must be reported in the same way
    // as a missing file.
    const std::string folder = mDir.mkdir("docs/folder.txt");
    struct Case {
        const char* what;
        std::string path;
        bool story;
        std::string alert;
    };
    const std::vector<Case> cases = {
        {"missing file", mDir.file("docs/gone.txt"), false, LumAlert::textForErrorCode(platform::kFnfErr)},
        {"missing pdf", mDir.file("docs/gone.pdf"), false, LumAlert::textForErrorCode(platform::kFnfErr)},
        {"folder", folder, false, LumAlert::textForErrorCode(platform::kFnfErr)},
        {"empty path", "", false, LumAlert::textForErrorCode(platform::kFnfErr)},
        {"unreadable story", story, true,
            formatWithStrings(LumAlert::errorText(ErrorKeys::kStoryNotReadable), {"Broken"})},
    };
    // From here on the story reader answers nothing, which is how an unreadable story looks to the
    // presenter.
    mStoryText.reset();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case must see its own alert only, so that exactly one is found below.
        mSeams.alerts().clear();
        // Asks for the document to be noted. Without that, the empty recent list checked at the
        // end would prove nothing.
        EXPECT_FALSE(mMenu.loadDocument(c.path, 0, true));
        expectUnchanged();
        EXPECT_EQ(alertTexts(), (std::vector<std::string> {c.alert}));
    }
    EXPECT_TRUE(recent().empty()); // noted only after a successful load
}

TEST_F(FileMenuLoading, APdfWithoutTextIsLoadedAsItsNoteAndTheUserIsTold)
{
    // The name alone makes this a PDF; its content has no pages to read. The load still counts as
    // a success, with a note in place of the text.
    const std::string scan = write("Scan.PDF", "not a document with pages");
    ASSERT_TRUE(mMenu.loadDocument(scan, 0, true));
    EXPECT_TRUE(mWindow.bytes.starts_with("No Text Found in File")) << mWindow.bytes;
    // ASSERT stops the test here if there is no alert, before the next line reads the first one.
    ASSERT_EQ(alertTexts().size(), 1u);
    EXPECT_EQ(alertTexts()[0], LumAlert::errorText(ErrorKeys::kImagePDF));
    EXPECT_EQ(mWindow.loads, 1);
}

TEST_F(FileMenuLoading, ChosenDocumentsAreNotedNewestFirstOnceTheyLoad)
{
    const std::string a = write("a.txt", "one");
    const std::string b = write("b.txt", "two");
    // The first document is opened twice with the second in between. It must move back to the
    // front and not appear twice, so the list reads a, b.
    ASSERT_TRUE(mMenu.loadDocument(a, 0, true));
    ASSERT_TRUE(mMenu.loadPlainText(b));
    ASSERT_TRUE(mMenu.loadDocument(a, 0, true));
    EXPECT_EQ(recent(), (std::vector<std::string> {a, b}));
    // A bookmark load or the default text is not noted.
    const std::string c = write("c.txt", "three");
    ASSERT_TRUE(mMenu.loadDocument(c, 2, false));
    EXPECT_EQ(recent(), (std::vector<std::string> {a, b}));
}

TEST_F(FileMenuLoading, APasteIsCleanedAndCountedAsClipboardText)
{
    // The fake starts with the flag on, so it is turned off to show that the paste turns it on.
    mWindow.clipboard = false;
    // Blanks at the very start stay, while the control byte, the blanks before a line end and the
    // last line end go. The empty line is kept as two CRs. "@you" counts as a word, which makes
    // four.
    mMenu.paste("  Hello \x01world  \r\n\r\nagain @you\n");
    EXPECT_EQ(mWindow.bytes, "  Hello world\r\ragain @you"); // at signs stay in pasted text
    EXPECT_EQ(mWindow.label, "Clipboard: (4 Words)");
    EXPECT_EQ(mWindow.encoding, TextEncoding::Utf8);
    EXPECT_TRUE(mWindow.clipboard);
    EXPECT_TRUE(mWindow.path.empty());
}

TEST_F(FileMenuLoading, TheLiteralTextCountsItsWordsAndIsClipboardText)
{
    mWindow.clipboard = false;
    mMenu.loadMaterialFromText(FileMenuPresenter::kFallbackText);
    EXPECT_EQ(mWindow.bytes, "This is a test and only a test");
    EXPECT_EQ(mWindow.label, "Text: (8 Words)");
    EXPECT_EQ(mWindow.encoding, TextEncoding::MacRoman);
    EXPECT_TRUE(mWindow.clipboard);
}

TEST_F(FileMenuLoading, SaveAsWritesUtf8FromTheTextsOwnEncoding)
{
    mMenu.paste("Caf\xC3\xA9 \r\n");
    const std::string pasted = mDir.file("docs/pasted.txt");
    // saveAs does not make folders, and nothing has been written under docs/ yet, so the folder is
    // made here.
    mDir.mkdir("docs");
    ASSERT_TRUE(mMenu.saveAs(pasted));
    EXPECT_EQ(lumtest::readAll(pasted), "Caf\xC3\xA9");
    EXPECT_FALSE(mWindow.clipboard);

    // The byte 95 is an ï in Mac Roman and not valid UTF-8 by itself, so the file loads as Mac
    // Roman. Saving must turn it into the two bytes C3 AF; writing the buffer out as it stands
    // would fail the check below.
    const std::string roman = write("roman.txt", "Na\x95ve");
    ASSERT_TRUE(mMenu.loadMaterialFromFileName(roman, 0, false, false));
    const std::string copy = mDir.file("docs/copy.txt");
    ASSERT_TRUE(mMenu.saveAs(copy));
    EXPECT_EQ(lumtest::readAll(copy),
        "Na\xC3\xAF"
        "ve");
    EXPECT_TRUE(mSeams.alerts().shown().empty());
}

TEST_F(FileMenuLoading, AFailedSaveSaysSoAndKeepsTheClipboardFlag)
{
    mMenu.paste("words to keep");
    EXPECT_FALSE(mMenu.saveAs(mDir.file("no/such/folder/x.txt")));
    // The flag goes off only after a successful save, so the text still counts as not saved.
    EXPECT_TRUE(mWindow.clipboard);
    EXPECT_EQ(alertTexts(), (std::vector<std::string> {LumAlert::errorText(ErrorKeys::kSaveFileError)}));
}

TEST_F(FileMenuLoading, TheDefaultTextIsTheNewestRecentDocumentStillThere)
{
    const std::string example = write("example.txt", "An example text.");
    const std::string older = write("older.txt", "older text");
    const std::string newer = write("newer.txt", "newer text");
    ASSERT_TRUE(mRecent.noteNewRecentDocument(older));
    ASSERT_TRUE(mRecent.noteNewRecentDocument(newer));
    // The file goes but its entry stays, so the newest entry now leads nowhere and the loader has
    // to step on to the next.
    platform::fs::removeFile(newer);

    mMenu.loadDefaultFile(example);
    EXPECT_EQ(mWindow.bytes, "older text");
    EXPECT_EQ(mWindow.path, older);
    EXPECT_EQ(recent(), (std::vector<std::string> {newer, older})); // start-up notes nothing

    // With both recent files gone, the example handed in is the next choice. When that is missing
    // too, the literal text is the last one, and no step on the way raises an alert.
    platform::fs::removeFile(older);
    mMenu.loadDefaultFile(example);
    EXPECT_EQ(mWindow.label, "File: example.txt (3 Words)");
    EXPECT_FALSE(mWindow.clipboard);

    mMenu.loadDefaultFile(mDir.file("docs/no-example.txt"));
    EXPECT_EQ(mWindow.bytes, "This is a test and only a test");
    EXPECT_TRUE(mWindow.clipboard); // shut-down offers to save it
    EXPECT_TRUE(mSeams.alerts().shown().empty());
}

TEST_F(FileMenuLoading, ADocumentTooLargeForLogonIsLeftInTheListForTheUser)
{
    const std::string example = write("example.txt", "An example text.");
    const std::string older = write("older.txt", "older text");
    // One byte over the bound, the smallest size that must be passed over. It is noted last, so it
    // is the first one the loader looks at.
    const std::string huge = sparseFile(mDir.file("docs/huge.txt"), FileMenuPresenter::kAutoLoadMaxBytes + 1);
    ASSERT_TRUE(mRecent.noteNewRecentDocument(older));
    ASSERT_TRUE(mRecent.noteNewRecentDocument(huge));
    RecordingProgress progress;
    // The presenter gets a pointer to a local object, so it must not load anything large after
    // this test's body has ended.
    mMenu.setProgressView(&progress);

    mMenu.loadDefaultFile(example);
    EXPECT_EQ(mWindow.bytes, "older text"); // the next recent document, read at once
    EXPECT_EQ(progress.begun, 0);
    EXPECT_EQ(recent(), (std::vector<std::string> {huge, older}));
    EXPECT_TRUE(mSeams.alerts().shown().empty());

    // Only the largest are left: one at the bound itself still loads by itself.
    const std::string atBound = write("at-bound.txt",
        largeText(FileMenuPresenter::kAutoLoadMaxBytes).substr(0, FileMenuPresenter::kAutoLoadMaxBytes));
    // Noted after the huge file, so it is the newest entry and is tried first. It is cut to
    // exactly the bound, which shows that the bound itself is still allowed.
    ASSERT_TRUE(mRecent.noteNewRecentDocument(atBound));
    mMenu.loadDefaultFile(example);
    EXPECT_EQ(mWindow.path, atBound);
    EXPECT_EQ(progress.begun, 1);

    // The user who opens it is told why it did not come by itself.
    progress.fractions.clear();
    // With the old steps cleared, the count starts at one again, and the load stops at its first
    // step instead of reading through the whole hole.
    progress.cancelAt = 1;
    EXPECT_FALSE(mMenu.loadDocument(huge, 0, true));
    EXPECT_NE(progress.message.find("huge.txt"), std::string::npos);
    EXPECT_NE(progress.message.find("not loaded by itself at logon"), std::string::npos);
    // The remark about logon belongs only to sizes above the bound.
    EXPECT_EQ(FileMenuPresenter::progressMessage(atBound, FileMenuPresenter::kAutoLoadMaxBytes).find("logon"),
        std::string::npos);
}

TEST_F(FileMenuLoading, ALargeTextShowsItsProgressAndLoadsAsAWholeReadWould)
{
    const std::string bytes = largeText(FileMenuPresenter::kProgressBytes * 3 + 12345);
    const std::string path = write("shelf.txt", bytes);
    RecordingProgress progress;
    mMenu.setProgressView(&progress);
    ASSERT_TRUE(mMenu.loadDocument(path, 9, true));

    // The yardstick is the same text cleaned and counted in one go. Reading in pieces must not
    // show in the result, even where a cut falls inside a word, an accented letter or a CR LF.
    std::string whole = bytes;
    LumFile::cleanData(whole, true);
    EXPECT_EQ(mWindow.bytes, whole);
    EXPECT_EQ(mWindow.encoding, TextEncoding::Utf8);
    EXPECT_EQ(mWindow.position, 9);
    EXPECT_EQ(mWindow.label, FileMenuPresenter::fileLabel(path, LumFile::getWordCount(whole)));
    EXPECT_FALSE(mWindow.clipboard);
    EXPECT_EQ(recent(), (std::vector<std::string> {path}));
    EXPECT_EQ(progress.begun, 1);
    EXPECT_EQ(progress.ended, 1);
    EXPECT_EQ(progress.message, "Reading \"shelf.txt\" (12 MB)...");
    // At least two steps are needed, or the loop below would compare nothing.
    ASSERT_GE(progress.fractions.size(), 2u);
    for (std::size_t i = 1; i < progress.fractions.size(); ++i)
        EXPECT_GT(progress.fractions[i], progress.fractions[i - 1]);
    EXPECT_TRUE(mSeams.alerts().shown().empty());

    // A small text is read at once, without the window.
    ASSERT_TRUE(mMenu.loadDocument(write("small.txt", "Small."), 0, true));
    // The count still stands at one from the large load, so the small one never opened the window.
    EXPECT_EQ(progress.begun, 1);
}

TEST_F(FileMenuLoading, ACancelledLargeLoadChangesNothingAndSaysNothing)
{
    const std::string path = write("shelf.txt", largeText(FileMenuPresenter::kProgressBytes * 2 + 1));
    RecordingProgress progress;
    progress.cancelAt = 1;
    mMenu.setProgressView(&progress);
    EXPECT_FALSE(mMenu.loadDocument(path, 0, true));
    expectUnchanged();
    EXPECT_TRUE(recent().empty());
    // The progress window is told to end after a cancel as well, or it would stay open.
    EXPECT_EQ(progress.ended, 1);
    EXPECT_TRUE(mSeams.alerts().shown().empty());
}

TEST_F(FileMenuLoading, TheRecentListKeepsTenAbsolutePathsOnce)
{
    // Twelve are noted, 0 to 11, and ten are kept. The newest, 11, is in front, and 0 and 1 have
    // dropped off the end, so 2 is last.
    for (int i = 0; i < 12; ++i)
        ASSERT_TRUE(mRecent.noteNewRecentDocument("/docs/" + std::to_string(i) + ".txt"));
    std::vector<std::string> paths = recent();
    ASSERT_EQ(paths.size(), RecentDocuments::kMaxDocuments);
    EXPECT_EQ(paths.front(), "/docs/11.txt");
    EXPECT_EQ(paths.back(), "/docs/2.txt");
    // Already in the list, so it moves to the front instead of being added a second time.
    ASSERT_TRUE(mRecent.noteNewRecentDocument("/docs/5.txt"));
    paths = recent();
    EXPECT_EQ(paths.front(), "/docs/5.txt");
    EXPECT_EQ(std::count(paths.begin(), paths.end(), "/docs/5.txt"), 1);
    ASSERT_TRUE(mRecent.clearRecentDocuments());
    EXPECT_TRUE(recent().empty());

    // Whatever else another hand left in the list is passed over.
    mDir.write("Users/ann/recentDocuments",
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict><key>RecentDocuments</key>"
        "<array><string>/docs/a.txt</string><string>relative.txt</string><integer>4</integer><string></string>"
        "<string>/docs/a.txt</string><string>/docs/b.txt</string></array></dict></plist>\n");
    // Reads the list just written by hand. The relative path, the number, the empty string and the
    // second a.txt are passed over, which leaves two of the six entries, and nothing is reported.
    RecentDocuments fresh([this] { return mDir.path() + "/Users/ann/"; }, mReporter);
    EXPECT_EQ(fresh.recentDocuments(), (std::vector<std::string> {"/docs/a.txt", "/docs/b.txt"}));
    EXPECT_TRUE(mReporter.reports.empty());
}

} // namespace

namespace {

TEST(RecentDocumentsList, EachUserHasAListOfTheirOwn)
{
    lumtest::TempDir dir;
    dir.mkdir("Users/ann");
    dir.mkdir("Users/bob");
    lumtest::RecordingStoreReporter reporter;
    std::string user = "ann";
    // The lambda holds the user by reference and is asked again for later calls, so changing the
    // name below switches the same object to another user's list.
    RecentDocuments recent([&] { return dir.path() + "/Users/" + user + "/"; }, reporter);
    ASSERT_TRUE(recent.noteNewRecentDocument("/docs/ann.txt"));
    user = "bob";
    EXPECT_TRUE(recent.recentDocuments().empty());
    ASSERT_TRUE(recent.noteNewRecentDocument("/docs/bob.txt"));
    user = "ann";
    // Ann's list is as she left it; what was noted for bob went into his own folder.
    EXPECT_EQ(recent.recentDocuments(), (std::vector<std::string> {"/docs/ann.txt"}));
    user.clear(); // nobody logged on: no list, nothing saved
    EXPECT_FALSE(RecentDocuments([] { return std::string(); }, reporter).noteNewRecentDocument("/docs/x.txt"));
}

} // namespace
