/*
 * Drives the e-book, game text and test unpackers against packages built byte by byte in a
 * temporary data folder, then checks the files, alerts and progress calls that result. A test puts
 * a package among the app's resources with package(), calls startUnpacking(), and then steps with
 * myTimer() or lets runToEnd() finish. The start has to come first, since it opens the package,
 * settles the target folder and may refuse. Results are read back from disk, while the shared
 * alert presenter and RecordingView keep what a user would have seen. The package writers are held
 * to the same rules, so that their output can be unpacked again.
 */
#include "core/packages/EBookPackageUnpacker.h"
#include "core/packages/GameTextPackageUnpacker.h"
#include "core/packages/TestPackageUnpacker.h"

#include "core/messages/ErrorKeys.h"
#include "core/packages/PackageWriter.h"
#include "platform/files/FileSystem.h"
#include "platform/text/StringTables.h"
#include "support/RecordingAlertPresenter.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

// Builds the four-byte counts and sizes of a package, low byte first whatever the host's byte
// order. 0x10001 becomes the bytes 01 00 01 00.
std::string le32(std::uint32_t v)
{
    std::string s;
    // Shifts of 0, 8, 16 and 24 bits bring the bytes down in turn, and the mask drops what lies
    // above them.
    for (int i = 0; i < 4; ++i)
        s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    return s;
}

// Package entries from (Mac Roman name, content) pairs.
std::vector<PackageEntry> named(std::initializer_list<std::pair<std::string, std::string>> entries)
{
    std::vector<PackageEntry> out;
    for (const auto& [name, content] : entries)
        out.push_back({platform::MacRomanText(name), content});
    return out;
}

// The size is passed apart from the content so that a test can announce more bytes than follow. An
// entry is 4 bytes of size, 100 bytes of name and then the content, so "One.txt" with 11 bytes of
// text takes 115.
std::string ebookEntry(const std::string& name, const std::string& content, std::uint32_t size)
{
    std::string field = name;
    // Zeros fill the name up to 100 bytes. A name of 99 bytes or fewer therefore keeps at least
    // one zero as its terminator.
    field.resize(100, '\0');
    return le32(size) + field + content;
}

// A game text package entry has the e-book entry's form.
std::string textEntry(const std::string& name, const std::string& content)
{
    // The true length goes in as the size. Tests that need a wrong size call ebookEntry()
    // directly.
    return ebookEntry(name, content, static_cast<std::uint32_t>(content.size()));
}

// Stands in for the progress window and keeps what the unpacker told it. File titles are collected
// in order, while the window title, the range and the progress hold just the latest value.
class RecordingView final : public UnpackProgressView {
public:
    void setWindowTitle(const std::string& t) override { title = t; }
    void setFileTitle(const std::string& n) override { names.push_back(n); }
    void setRange(int min, int max) override
    {
        minimum = min;
        maximum = max;
    }
    // Like a progress bar, a value outside the range is not shown.
    void setProgress(int v) override
    {
        // With a range of 0 to 3, a value of 4 goes into outOfRange and progress stays where it
        // was. Tests can so tell a bar that ended full from one that was pushed too far.
        if (v < minimum || v > maximum)
            outOfRange.push_back(v);
        else
            progress = v;
    }
    void showWindow() override { visible = true; }
    void hideWindow() override { visible = false; }

    std::string title;
    std::vector<std::string> names;
    int minimum = 0;
    // A maximum below the minimum is an empty range, so a progress value sent before setRange() is
    // recorded as out of range.
    int maximum = -1;
    int progress = -1;
    std::vector<int> outOfRange;
    bool visible = false;
};

// Gives each test its own data folder, alert presenter and view, so files and messages do not
// carry over from one test to the next.
class PackageUnpackerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Tests compare alerts with texts looked up in the string tables, so the tables have to be
        // in place before an unpacker reports anything.
        mData.seams().useSourceStringTables();
        // "Tests" and "eBooks" are made here because the unpackers expect them. "Library" is left
        // out, and the game text tests make it themselves when they need it.
        mData.root().mkdir("Lumivarro/Tests");
        mData.root().mkdir("Lumivarro/eBooks");
    }

    // Places the bytes where startUnpacking() looks for a package by its bare name. A second call
    // with the same name replaces the package, which the loops over cases rely on.
    void package(const std::string& name, const std::string& bytes)
    {
        mData.root().write("Lumivarro/Lumivarro.app/Contents/Resources/" + name, bytes);
    }
    // The set is called "Mine" throughout these tests, so its folder is fixed here.
    std::string setFile(const std::string& name) const
    {
        return lumtest::readAll(mData.dataFolder() + "Tests/Mine/" + name);
    }
    // Lists folders as well as files. A folder that cannot be listed counts as empty, so a test
    // may ask about one that was never made.
    std::vector<std::string> filesIn(const std::string& folder) const
    {
        std::vector<std::string> names;
        for (const auto& e :
            platform::fs::list(mData.dataFolder() + folder).value_or(std::vector<platform::fs::Entry> {}))
            names.push_back(e.name);
        // Sorted because the order of a directory listing is not fixed, and the expected lists are
        // written in byte order.
        std::sort(names.begin(), names.end());
        return names;
    }

    // Has to stay above mAlerts, which is bound to a part of it: members are initialised in the
    // order they are declared.
    lumtest::TempDataFolder mData;
    platform::RecordingAlertPresenter& mAlerts = mData.seams().alerts();
    RecordingView mView;
};

} // namespace

// Follows one package step by step. A header line is "!!!", the name and a carriage return with
// line feed; what follows, up to the next header or the end of the package, is the file's content.
TEST_F(PackageUnpackerTest, TestPackageWritesEachFileWithItsLinesUnchanged)
{
    package("Mine.pkt",
        le32(3) + "!!!a.sty\r\nline one\r\nline two\n" + "!!!a.tst\r\n\x01\x02\n"
            + "!!!b.sty\r\nno line end at the very end");
    TestPackageUnpacker unpacker(&mView);
    // The start reads the count, sets the range and shows the window, but leaves the first file to
    // the timer steps.
    ASSERT_TRUE(unpacker.startUnpacking("Mine.pkt", "Mine"));
    EXPECT_EQ(mView.title, "Unpacking tests for Mine");
    EXPECT_TRUE(mView.visible);
    EXPECT_EQ(mView.maximum, 3);

    // Two timer steps a file: take the entry, then write the file whole.
    EXPECT_EQ(unpacker.action(), 1u);
    unpacker.myTimer();
    // After one step the entry has been taken but neither counted nor written, so the file must
    // not exist yet.
    EXPECT_EQ(unpacker.action(), 2u);
    EXPECT_EQ(unpacker.filesWritten(), 0);
    EXPECT_FALSE(platform::fs::exists(mData.dataFolder() + "Tests/Mine/a.sty"));
    unpacker.myTimer();
    EXPECT_EQ(setFile("a.sty"), "line one\r\nline two\n");
    EXPECT_EQ(unpacker.filesWritten(), 1);
    EXPECT_EQ(mView.progress, 1);
    // Carries on from where the single steps stopped, with two of the three files still to come.
    unpacker.runToEnd();

    EXPECT_TRUE(unpacker.isFinished());
    EXPECT_FALSE(unpacker.hadError());
    EXPECT_FALSE(mView.visible);
    EXPECT_EQ(mView.progress, 3);
    // Progress must have stayed within 0 to 3 on the way, which the final value alone would not
    // show.
    EXPECT_TRUE(mView.outOfRange.empty());
    EXPECT_EQ(setFile("a.tst"), "\x01\x02\n");
    EXPECT_EQ(setFile("b.sty"), "no line end at the very end");
    EXPECT_EQ(filesIn("Tests/Mine"), (std::vector<std::string> {"a.sty", "a.tst", "b.sty"}));
    EXPECT_TRUE(mAlerts.shown().empty());
}

// The old text is longer than the new one, so writing over it without cutting would leave its tail
// behind the four new bytes.
TEST_F(PackageUnpackerTest, ExistingFilesAreReplacedNotAppended)
{
    mData.root().write("Lumivarro/Tests/Mine/a.sty", "an older and much longer story text\n");
    package("Mine.pkt", le32(1) + "!!!a.sty\r\nnew\n");
    // A view is optional: with a null pointer the unpacking runs without a window.
    TestPackageUnpacker unpacker(nullptr);
    ASSERT_TRUE(unpacker.startUnpacking("Mine.pkt", "Mine"));
    // Between the steps (where a crash could stop the program) the old file is still whole.
    unpacker.myTimer();
    EXPECT_EQ(setFile("a.sty"), "an older and much longer story text\n");
    unpacker.runToEnd();
    EXPECT_EQ(setFile("a.sty"), "new\n");
    // The write must leave no second file beside the finished one, such as a temporary copy.
    EXPECT_EQ(filesIn("Tests/Mine"), std::vector<std::string> {"a.sty"});
}

// The announced count is an upper limit, not a promise. Unpacking ends at the count or at the end
// of the package, whichever comes first, and neither ending is an error.
TEST_F(PackageUnpackerTest, CountsDecideHowManyFilesAreWritten)
{
    package("Short.pkt", le32(5) + "!!!a.sty\r\nx\n!!!b.sty\r\ny\n"); // announces more than it holds
    package("Long.pkt", le32(1) + "!!!a.sty\r\nx\n!!!b.sty\r\ny\n"); // holds more than it announces
    package("High.pkt", le32(0x10001) + "!!!a.sty\r\nx\n!!!b.sty\r\ny\n"); // only the low 16 bits count
    struct Case {
        const char* package;
        int written;
    };
    // For "High.pkt" the count 0x10001 has the low 16 bits 1, so one file is written. Taken whole
    // it would be 65537, and both files would come out.
    for (const Case& c : {Case {"Short.pkt", 2}, Case {"Long.pkt", 1}, Case {"High.pkt", 1}}) {
        // Clears the files of the case before, which would otherwise be counted again. The start
        // has to make the set's folder anew.
        platform::fs::removeTree(mData.dataFolder() + "Tests/Mine");
        RecordingView view;
        TestPackageUnpacker unpacker(&view);
        ASSERT_TRUE(unpacker.startUnpacking(c.package, "Mine")) << c.package;
        unpacker.runToEnd();
        EXPECT_EQ(unpacker.filesWritten(), c.written) << c.package;
        EXPECT_EQ(filesIn("Tests/Mine").size(), static_cast<size_t>(c.written)) << c.package;
        EXPECT_FALSE(unpacker.hadError()) << c.package;
        // The bar ends full, at the number of files written.
        EXPECT_EQ(view.progress, c.written) << c.package;
        // For "Short.pkt" the maximum must come down from the announced 5 to the 2 files found, or
        // the bar would stop partly filled.
        EXPECT_EQ(view.maximum, c.written) << c.package;
        EXPECT_TRUE(view.outOfRange.empty()) << c.package;
    }
}

TEST_F(PackageUnpackerTest, HostilePackagesWriteNothingOutsideTheSet)
{
    // One letter more than kMaxLine, even before the line feed is counted.
    const std::string longLine(TestPackageUnpacker::kMaxLine + 1, 'x');
    struct Case {
        const char* what;
        std::string bytes;
        // Files completed before the bad entry stay on disk. A test package is judged entry by
        // entry as it is read, so the first case keeps "ok.sty" and then stops.
        int writtenBefore;
    };
    const Case cases[] = {
        {"climbing name", le32(2) + "!!!ok.sty\r\nfine\n!!!../../escape.sty\r\nbad\n", 1},
        {"absolute name", le32(1) + "!!!/tmp/escape.sty\r\nbad\n", 0},
        {"dot name", le32(1) + "!!!..\r\nbad\n", 0},
        {"unterminated name", le32(1) + "!!!noreturn.sty\nbad\n", 0},
        {"empty name", le32(1) + "!!!\r\nbad\n", 0},
        {"no header first", le32(1) + "text before any header\n!!!a.sty\r\nx\n", 0},
        {"line too long", le32(1) + "!!!a.sty\r\n" + longLine + "\n", 0},
    };
    for (const auto& c : cases) {
        platform::fs::removeTree(mData.dataFolder() + "Tests/Mine");
        mAlerts.clear();
        package("Bad.pkt", c.bytes);
        TestPackageUnpacker unpacker(&mView);
        // The start succeeds even for these packages, because the bad entry is met only in the
        // steps that follow.
        ASSERT_TRUE(unpacker.startUnpacking("Bad.pkt", "Mine")) << c.what;
        unpacker.runToEnd();
        EXPECT_TRUE(unpacker.hadError()) << c.what;
        // One alert for the whole run: the unpacking stops at the first bad entry and does not go
        // on to report more.
        EXPECT_EQ(mAlerts.shown().size(), 1u) << c.what;
        EXPECT_EQ(static_cast<int>(filesIn("Tests/Mine").size()), c.writtenBefore) << c.what;
        // The set's folder exists even when nothing was written into it, and nothing else may have
        // appeared beside it.
        EXPECT_EQ(filesIn("Tests"), std::vector<std::string> {"Mine"}) << c.what;
        // Two levels up from "Tests/Mine" is the data folder, checked on the next line. This line
        // covers the folder above it.
        EXPECT_FALSE(platform::fs::exists(mData.root().file("escape.sty"))) << c.what;
        EXPECT_FALSE(platform::fs::exists(mData.dataFolder() + "escape.sty")) << c.what;
    }
}

// A start that fails returns false and leaves an alert behind, without bringing up the window.
TEST_F(PackageUnpackerTest, StartFailuresAreReported)
{
    TestPackageUnpacker tests(&mView);
    EXPECT_FALSE(tests.startUnpacking("Missing.pkt", "Mine"));
    ASSERT_EQ(mAlerts.shown().size(), 1u);
    EXPECT_EQ(mAlerts.shown()[0].text,
        platform::StringTables::instance().text(ErrorKeys::kTable, ErrorKeys::kOpenAdditionalTestsErr));
    EXPECT_FALSE(mView.visible);
    EXPECT_FALSE(tests.startUnpacking("Mine.pkt", "../Users")); // never a set name

    // With the folder gone, the start must report that and not make it. The package itself opens,
    // so the message can come only from the folder check.
    platform::fs::removeTree(mData.dataFolder() + "eBooks");
    package("eBooks.pkt", le32(0));
    EBookPackageUnpacker books(&mView);
    EXPECT_FALSE(books.startUnpacking("eBooks.pkt"));
    // The latest alert is compared rather than one at a fixed position, as the earlier calls in
    // this test have left alerts of their own.
    EXPECT_EQ(mAlerts.shown().back().text,
        platform::StringTables::instance().text(ErrorKeys::kTable, ErrorKeys::kEBooksFolderNotFoundErr));
    EXPECT_FALSE(platform::fs::exists(mData.dataFolder() + "eBooks")); // not created
    // Folder and package are both missing now, and the message is the one for the package. The
    // package is thus opened before the folder is looked for.
    EXPECT_FALSE(books.startUnpacking("None.pkt"));
    EXPECT_EQ(mAlerts.shown().back().text,
        platform::StringTables::instance().text(ErrorKeys::kTable, ErrorKeys::kOpenAdditionalEBooksErr));
}

// E-book entries are copied by size, not by line, so line ends and missing line ends come through
// untouched. The sizes match the contents: "first\r\nbook" is 5 + 2 + 4 = 11 bytes.
TEST_F(PackageUnpackerTest, EBookPackageWritesExactBytes)
{
    package("eBooks.pkt",
        le32(3) + ebookEntry("One.txt", "first\r\nbook", 11) + ebookEntry("Empty.txt", "", 0)
            + ebookEntry("ebooks.txt", "One|Fiction\n", 12));
    EBookPackageUnpacker unpacker(&mView);
    ASSERT_TRUE(unpacker.startUnpacking("eBooks.pkt"));
    EXPECT_EQ(mView.title, "Unpacking eBooks");
    unpacker.runToEnd();
    EXPECT_FALSE(unpacker.hadError());
    EXPECT_EQ(lumtest::readAll(mData.dataFolder() + "eBooks/One.txt"), "first\r\nbook");
    EXPECT_EQ(lumtest::readAll(mData.dataFolder() + "eBooks/Empty.txt"), "");
    // An entry of size 0 still makes a file. Empty text alone would not prove that the file is
    // there.
    EXPECT_TRUE(platform::fs::exists(mData.dataFolder() + "eBooks/Empty.txt"));
    EXPECT_EQ(lumtest::readAll(mData.dataFolder() + "eBooks/ebooks.txt"), "One|Fiction\n");
    EXPECT_EQ(mView.progress, 3);
}

// As a signed 32-bit number the count 0xFFFFFFFF would be -1, and a loop up to it would end before
// the first book. It has to act as a very large count, so that the end of the package stops the
// run after two books.
TEST_F(PackageUnpackerTest, EBookCountBeyondTheSignedRangeUnpacksToTheEnd)
{
    package("eBooks.pkt", le32(0xFFFFFFFFu) + ebookEntry("One.txt", "one", 3) + ebookEntry("Two.txt", "two", 3));
    EBookPackageUnpacker unpacker(&mView);
    ASSERT_TRUE(unpacker.startUnpacking("eBooks.pkt"));
    unpacker.runToEnd();
    EXPECT_FALSE(unpacker.hadError());
    EXPECT_EQ(unpacker.filesWritten(), 2);
    EXPECT_EQ(filesIn("eBooks"), (std::vector<std::string> {"One.txt", "Two.txt"}));
    EXPECT_EQ(mView.progress, 2);
    // The range must end at the 2 books found, since the announced count does not fit an int.
    EXPECT_EQ(mView.maximum, 2);
    EXPECT_TRUE(mView.outOfRange.empty());
}

// Checks the limits of an e-book entry: its size against the bytes left, its name against the
// folder, and the name's terminator within the 100 bytes.
TEST_F(PackageUnpackerTest, HostileEBookPackagesAreRefused)
{
    // One entry of one byte whose name fills the whole field, leaving no zero to end it.
    std::string unterminated = le32(1) + le32(1) + std::string(100, 'n') + "x";
    struct Case {
        const char* what;
        std::string bytes;
        int written;
        // Telling the two endings apart matters: a remainder too short for an entry header ends
        // the run quietly, like the end of the package, while a whole header with a wrong size or
        // name is an error.
        bool error;
    };
    // The second entry of the first case announces 1000000 bytes where 4 follow. The entry before
    // it has been written by then and stays.
    const Case cases[] = {
        {"oversized entry", le32(2) + ebookEntry("a.txt", "aa", 2) + ebookEntry("big.txt", "tiny", 1000000), 1, true},
        {"climbing name", le32(1) + ebookEntry("../escape.txt", "x", 1), 0, true},
        {"unterminated name", unterminated, 0, true},
        {"truncated entry header", le32(2) + ebookEntry("a.txt", "aa", 2) + "\x05\x00", 1, false},
    };
    for (const auto& c : cases) {
        platform::fs::removeTree(mData.dataFolder() + "eBooks");
        // Made again at once, because the e-book unpacker refuses to start without its folder.
        mData.root().mkdir("Lumivarro/eBooks");
        mAlerts.clear();
        package("eBooks.pkt", c.bytes);
        EBookPackageUnpacker unpacker(nullptr);
        ASSERT_TRUE(unpacker.startUnpacking("eBooks.pkt")) << c.what;
        unpacker.runToEnd();
        EXPECT_EQ(unpacker.hadError(), c.error) << c.what;
        EXPECT_EQ(static_cast<int>(filesIn("eBooks").size()), c.written) << c.what;
        // One level up from "eBooks" is the data folder, where "../escape.txt" would have landed.
        EXPECT_FALSE(platform::fs::exists(mData.dataFolder() + "escape.txt")) << c.what;
        EXPECT_EQ(mAlerts.shown().size(), c.error ? 1u : 0u) << c.what;
    }
}

// A failed write ends the run: the error is reported once, and the entries after it are not tried.
TEST_F(PackageUnpackerTest, OutputThatCannotBeWrittenIsReported)
{
    mData.root().mkdir("Lumivarro/Tests/Mine/a.sty"); // a folder where the file should go
    package("Mine.pkt", le32(2) + "!!!a.sty\r\nx\n!!!b.sty\r\ny\n");
    TestPackageUnpacker unpacker(&mView);
    // The start does not look at the single files, so the blocked name shows up only when the
    // write is tried.
    ASSERT_TRUE(unpacker.startUnpacking("Mine.pkt", "Mine"));
    unpacker.runToEnd();
    EXPECT_TRUE(unpacker.hadError());
    ASSERT_EQ(mAlerts.shown().size(), 1u);
    // The message has to name the file, so that a user can find what is in the way.
    EXPECT_NE(mAlerts.shown()[0].text.find("a.sty"), std::string::npos);
    EXPECT_FALSE(platform::fs::exists(mData.dataFolder() + "Tests/Mine/b.sty"));
    // Nothing is left of the failed write, not even under a temporary name.
    EXPECT_EQ(filesIn("Tests/Mine"), std::vector<std::string> {"a.sty"});
    // The folder in the way is left as it was and not removed to make room.
    EXPECT_TRUE(platform::fs::isDirectory(mData.dataFolder() + "Tests/Mine/a.sty"));
}

// Takes the writers' output through the unpackers and back to files, which shows that both sides
// agree on the format.
TEST_F(PackageUnpackerTest, WriterOutputUnpacksToTheSameFiles)
{
    // The second content is given with its length of 3 because it starts with a zero byte, which
    // would end a plain C string at once. The last content may lack a line end, as no header has
    // to follow it.
    const std::vector<PackageEntry> entries = named({
        {"Level 01 - One.sty", "11223344556677889900\x01\n\x02\n"},
        {"Level 01 - One.tst", std::string("\x00\xff\n", 3)},
        {"Caf\x8E.sty", "last file without a line end"},
    });
    std::string problem;
    auto bytes = buildTestSetPackage(entries, &problem);
    ASSERT_TRUE(bytes) << problem;
    package("Built.pkt", *bytes);
    TestPackageUnpacker unpacker(nullptr);
    ASSERT_TRUE(unpacker.startUnpacking("Built.pkt", "Mine"));
    unpacker.runToEnd();
    EXPECT_FALSE(unpacker.hadError());
    EXPECT_EQ(setFile("Level 01 - One.sty"), entries[0].content);
    EXPECT_EQ(setFile("Level 01 - One.tst"), entries[1].content);
    // The byte 8E is an accented e in Mac Roman and becomes the two bytes C3 A9 in UTF-8. The name
    // is converted for the file system, the content is not.
    EXPECT_EQ(setFile("Caf\xC3\xA9.sty"), entries[2].content); // Mac Roman name, UTF-8 on this host

    // The same kind of entries serves the e-book form, where the writer works out the count, the
    // sizes and the padded names.
    auto books = buildEBookPackage(named({{"B.txt", "body"}, {"ebooks.txt", "B|Essay\n"}}), &problem);
    ASSERT_TRUE(books) << problem;
    package("eBooks.pkt", *books);
    EBookPackageUnpacker ebooks(nullptr);
    ASSERT_TRUE(ebooks.startUnpacking("eBooks.pkt"));
    ebooks.runToEnd();
    EXPECT_EQ(lumtest::readAll(mData.dataFolder() + "eBooks/B.txt"), "body");
}

// The writer has to refuse what could not be read back as the same files, and say why in problem.
TEST(PackageWriter, RefusesWhatTheUnpackerWouldRefuse)
{
    struct Case {
        const char* what;
        std::vector<PackageEntry> entries;
    };
    // A content line starting with "!!!" would be read as the next file's header. After content
    // without a line end the next header would not start a line, and a carriage return in a name
    // would end the name early. A line of kMaxLine letters is too long once its line feed is
    // added.
    const Case cases[] = {
        {"header mark in content", named({{"a.sty", "fine\n!!!not a header\n"}})},
        {"line too long", named({{"a.sty", std::string(TestPackageUnpacker::kMaxLine, 'x') + "\n"}})},
        {"unended file before another", named({{"a.sty", "no end"}, {"b.sty", "x\n"}})},
        {"separator in name", named({{"a/b.sty", "x\n"}})},
        {"dot-dot name", named({{"..", "x\n"}})},
        {"line end in name", named({{"a\r.sty", "x\n"}})},
    };
    for (const auto& c : cases) {
        std::string problem;
        EXPECT_FALSE(buildTestSetPackage(c.entries, &problem)) << c.what;
        EXPECT_FALSE(problem.empty()) << c.what;
    }
    std::string problem;
    // A name of 100 bytes fills the field and leaves no room for the terminating zero. The next
    // name is 95 + 4 = 99 bytes, the longest that fits.
    EXPECT_FALSE(buildEBookPackage(named({{std::string(100, 'n'), "x"}}), &problem));
    EXPECT_TRUE(buildEBookPackage(named({{std::string(95, 'n') + ".txt", "x"}}), &problem)) << problem;
    // Game texts must carry the "#" mark. One name without it fails the whole package, and problem
    // has to say which one.
    EXPECT_FALSE(buildGameTextPackage(named({{"# Ours", "x\r\n"}, {"Theirs", "y\r\n"}}), &problem));
    EXPECT_NE(problem.find("Theirs"), std::string::npos);
    // The mark does not excuse a separator in the rest of the name.
    EXPECT_FALSE(buildGameTextPackage(named({{"#/x", "x\r\n"}}), &problem));
    EXPECT_TRUE(buildGameTextPackage(named({{"# Ours", "x\r\n"}}), &problem)) << problem;
}

// Writes must stay in the data folder even where links are already in place. A link at the file's
// own name is replaced, while a linked folder that leads elsewhere stops the start.
TEST_F(PackageUnpackerTest, PlantedLinksNeverCarryWritesOutOfTheDataFolder)
{
    lumtest::TempDir outside;
    const std::string secret = outside.write("secret.txt", "outside bytes");
    outside.mkdir("elsewhere");
    package("Mine.pkt", le32(1) + "!!!a.sty\r\nstory\n");
    package("eBooks.pkt", le32(1) + ebookEntry("One.txt", "book", 4));

    // A book file that is a link to a file elsewhere: the link is replaced, the file kept.
    ASSERT_EQ(::symlink(secret.c_str(), (mData.dataFolder() + "eBooks/One.txt").c_str()), 0);
    EBookPackageUnpacker books(nullptr);
    ASSERT_TRUE(books.startUnpacking("eBooks.pkt"));
    books.runToEnd();
    // Opening the path for writing would have followed the link and overwritten this file. Putting
    // a new file in the link's place leaves it alone.
    EXPECT_EQ(lumtest::readAll(secret), "outside bytes");
    EXPECT_FALSE(platform::fs::isSymbolicLink(mData.dataFolder() + "eBooks/One.txt"));
    EXPECT_EQ(lumtest::readAll(mData.dataFolder() + "eBooks/One.txt"), "book");

    // A set folder that is a link to a folder elsewhere is refused with a message.
    ASSERT_EQ(::symlink(outside.file("elsewhere").c_str(), (mData.dataFolder() + "Tests/Mine").c_str()), 0);
    TestPackageUnpacker tests(nullptr);
    // The refusal has to come at the start, before any entry is written through the link.
    EXPECT_FALSE(tests.startUnpacking("Mine.pkt", "Mine"));
    // The book run before raised no alert, so this one belongs to the refused set.
    ASSERT_EQ(mAlerts.shown().size(), 1u);
    EXPECT_NE(mAlerts.shown()[0].text.find("\"Mine\""), std::string::npos);
    // The listing is dereferenced directly: the folder was made above, and failing to list it
    // would be a failure of the test itself.
    EXPECT_TRUE(platform::fs::list(outside.file("elsewhere"))->empty());

    // So is an "eBooks" folder that leads elsewhere.
    platform::fs::removeTree(mData.dataFolder() + "eBooks");
    ASSERT_EQ(::symlink(outside.file("elsewhere").c_str(), (mData.dataFolder() + "eBooks").c_str()), 0);
    EBookPackageUnpacker moved(nullptr);
    EXPECT_FALSE(moved.startUnpacking("eBooks.pkt"));
    EXPECT_EQ(mAlerts.shown().size(), 2u);
    EXPECT_TRUE(platform::fs::list(outside.file("elsewhere"))->empty());
}

// What counts is where a folder leads, not whether it is a link. "Tests/Mine" points to
// "Tests/Real", which is still in the data folder, so the file lands there without a message.
TEST_F(PackageUnpackerTest, ALinkThatStaysInsideTheDataFolderIsFollowed)
{
    mData.root().mkdir("Lumivarro/Tests/Real");
    ASSERT_EQ(::symlink((mData.dataFolder() + "Tests/Real").c_str(), (mData.dataFolder() + "Tests/Mine").c_str()), 0);
    package("Mine.pkt", le32(1) + "!!!a.sty\r\nstory\n");
    TestPackageUnpacker unpacker(nullptr);
    ASSERT_TRUE(unpacker.startUnpacking("Mine.pkt", "Mine"));
    unpacker.runToEnd();
    EXPECT_EQ(lumtest::readAll(mData.dataFolder() + "Tests/Real/a.sty"), "story\n");
    EXPECT_TRUE(mAlerts.shown().empty());
}

// Runs the same package three times: into a missing folder, into one that was partly changed, and
// into one where everything matches.
TEST_F(PackageUnpackerTest, GameTextsLandInTheirGamesFolderAndOnlyWhatIsMissingOrChangedIsWritten)
{
    // The unpacker makes "Game4" but expects "Library" to be there.
    mData.root().mkdir("Lumivarro/Library");
    const std::string folder = "Library/Game4/";
    package("Game4.pkt",
        le32(3) + textEntry("# One", "\"a\" \"\" \"b\" \"c\" \"d\" \"e\"\r\n") + textEntry("# Two", "two\r\n")
            + textEntry("# Three", "three\r\n"));

    // The first start makes the game's folder and writes every text.
    GameTextPackageUnpacker first(&mView);
    // The number picks the folder "Game4", and the name appears in the window title.
    ASSERT_TRUE(first.startUnpacking("Game4.pkt", 4, "Flash Card"));
    EXPECT_EQ(mView.title, "Unpacking game texts for Flash Card");
    first.runToEnd();
    EXPECT_FALSE(first.hadError());
    EXPECT_EQ(filesIn(folder), (std::vector<std::string> {"# One", "# Three", "# Two"}));
    EXPECT_EQ(lumtest::readAll(mData.dataFolder() + folder + "# Two"), "two\r\n");
    EXPECT_EQ(mView.progress, 3);

    // A user's own texts beside them; one built-in text gone, another changed behind the
    // program's back: only those two are written again, the rest is left as it is.
    mData.root().write("Lumivarro/" + folder + "Mine", "my own\r\n");
    // This name carries the built-in mark too, but the package has no such text. The mark alone
    // must not make a file one to replace or delete.
    mData.root().write("Lumivarro/" + folder + "# One copy", "a user's copy\r\n");
    platform::fs::removeFile(mData.dataFolder() + folder + "# Two");
    mData.root().write("Lumivarro/" + folder + "# Three", "three, longer now\r\n");
    // Forgets the titles of the first run, so that the list below shows just what the second one
    // handled.
    mView.names.clear();
    GameTextPackageUnpacker again(&mView);
    ASSERT_TRUE(again.startUnpacking("Game4.pkt", 4, "Flash Card"));
    again.runToEnd();
    std::erase(mView.names, std::string()); // the title is cleared as the window comes up
    // The names come in package order, not sorted. "# One" is unchanged and so is neither shown
    // nor written.
    EXPECT_EQ(mView.names, (std::vector<std::string> {"# Two", "# Three"}));
    EXPECT_EQ(again.filesWritten(), 2);
    EXPECT_EQ(lumtest::readAll(mData.dataFolder() + folder + "# Three"), "three\r\n");
    EXPECT_EQ(lumtest::readAll(mData.dataFolder() + folder + "Mine"), "my own\r\n");
    EXPECT_EQ(lumtest::readAll(mData.dataFolder() + folder + "# One copy"), "a user's copy\r\n");

    // With everything in place nothing starts: no window, no message.
    mView.visible = false;
    GameTextPackageUnpacker inPlace(&mView);
    // A false result can mean a failure or nothing to do. upToDate() tells them apart, so a caller
    // has to ask it before treating false as an error.
    EXPECT_FALSE(inPlace.startUnpacking("Game4.pkt", 4, "Flash Card"));
    EXPECT_TRUE(inPlace.upToDate());
    EXPECT_FALSE(mView.visible);
    EXPECT_TRUE(mAlerts.shown().empty());
}

// Game texts share a folder with the user's own, so one bad entry refuses the whole package. Test
// and e-book packages differ here: they keep the entries written before the bad one.
TEST_F(PackageUnpackerTest, GameTextPackagesThatWouldTouchAUsersTextsWriteNothing)
{
    mData.root().mkdir("Lumivarro/Library/Game1");
    mData.root().write("Lumivarro/Library/Game1/Mine", "my own\r\n");
    struct Case {
        const char* what;
        std::string bytes;
    };
    // Each case starts with a good entry, "# Fine", which would be left on disk if checking and
    // writing went entry by entry.
    const Case cases[] = {
        // A user's text of the same name would be replaced: a package brings built-in texts only.
        {"name without the built-in mark", le32(2) + textEntry("# Fine", "a b c d\r\n") + textEntry("Mine", "x")},
        {"climbing name", le32(2) + textEntry("# Fine", "a b c d\r\n") + textEntry("#/../../x", "x")},
        {"oversized entry", le32(2) + textEntry("# Fine", "a b c d\r\n") + ebookEntry("# Big", "x", 100000)},
    };
    for (const auto& c : cases) {
        mAlerts.clear();
        package("Game1.pkt", c.bytes);
        GameTextPackageUnpacker unpacker(&mView);
        // The whole check belongs to the start, so no timer step is ever needed to find the error.
        EXPECT_FALSE(unpacker.startUnpacking("Game1.pkt", 1, "Eye-Span")) << c.what;
        EXPECT_FALSE(unpacker.upToDate()) << c.what;
        EXPECT_TRUE(unpacker.hadError()) << c.what;
        ASSERT_EQ(mAlerts.shown().size(), 1u) << c.what;
        EXPECT_EQ(mAlerts.shown()[0].style, platform::AlertStyle::Critical) << c.what;
        // Checked whole before anything is written.
        EXPECT_EQ(filesIn("Library/Game1"), std::vector<std::string> {"Mine"}) << c.what;
        // The user's text must keep its content too, since a replaced file would still be listed
        // under the same name.
        EXPECT_EQ(lumtest::readAll(mData.dataFolder() + "Library/Game1/Mine"), "my own\r\n") << c.what;
    }
}

// The same unpacker is started three times, so a failed start must leave it able to start again.
// The alert count grows by one with each failure.
TEST_F(PackageUnpackerTest, GameTextStartFailuresAreReported)
{
    auto& tables = platform::StringTables::instance();
    GameTextPackageUnpacker unpacker(&mView);
    EXPECT_FALSE(unpacker.startUnpacking("Game2.pkt", 2, "Eye-Span Comprehension"));
    ASSERT_EQ(mAlerts.shown().size(), 1u);
    EXPECT_EQ(mAlerts.shown()[0].text, tables.text(ErrorKeys::kTable, ErrorKeys::kOpenGameTextsErr));

    // Without a "Library" folder the game's folder cannot be made there.
    package("Game2.pkt", le32(1) + textEntry("# T", "a b c d e\r\n"));
    EXPECT_FALSE(unpacker.startUnpacking("Game2.pkt", 2, "Eye-Span Comprehension"));
    ASSERT_EQ(mAlerts.shown().size(), 2u);
    // The message has to name the game, as the folder's own name carries just a number.
    EXPECT_NE(mAlerts.shown()[1].text.find("Eye-Span Comprehension"), std::string::npos);
    // A missing "Library" is reported and not made, just like a missing "eBooks" folder.
    EXPECT_FALSE(platform::fs::exists(mData.dataFolder() + "Library"));

    // A game's folder that leads out of the data folder is not written through.
    lumtest::TempDir outside;
    mData.root().mkdir("Lumivarro/Library");
    ASSERT_EQ(::symlink(outside.path().c_str(), (mData.dataFolder() + "Library/Game2").c_str()), 0);
    // "Library" exists by now, so this failure comes from the link that takes the game's place in
    // it.
    EXPECT_FALSE(unpacker.startUnpacking("Game2.pkt", 2, "Eye-Span Comprehension"));
    EXPECT_EQ(mAlerts.shown().size(), 3u);
    EXPECT_TRUE(platform::fs::list(outside.path())->empty());
    // After a failure upToDate() has to stay false, or a caller would take the refusal for texts
    // already in place.
    EXPECT_FALSE(unpacker.upToDate());
    EXPECT_FALSE(mView.visible);
}
