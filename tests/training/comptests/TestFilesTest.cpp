/*
 * Checks the storage of test sets on disk: listing, reading, saving, duplicating and removing
 * stories together with their quizzes. Each test works in a temporary data folder of its own,
 * either planting raw files with put or saving through TestFiles, and then looks at the result
 * through the lists, the readers or the file system. A story and its quiz are paired by name
 * without regard to case, while the suffix must match exactly. Saving scrambles the text behind a
 * 20-byte marker, and reading undoes that and cleans the text.
 */
#include "training/comptests/TestFiles.h"
#include "training/comptests/TestFilesList.h"
#include "training/comptests/TestSets.h"

#include "core/files/LumFile.h"
#include "core/files/StoryScramble.h"
#include "platform/files/FileSystem.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

class TestStoreTest : public ::testing::Test {
protected:
    // Writes raw bytes, bypassing the saving code, so a test can plant files in any state; returns
    // the path written.
    std::string put(const std::string& relative, const std::string& bytes)
    {
        return mData.root().write("Lumivarro/Tests/" + relative, bytes);
    }
    lumtest::TempDataFolder mData;
};

} // namespace

TEST_F(TestStoreTest, ListsStoriesThatHaveAQuiz)
{
    put("Set/Alpha.sty", "a");
    put("Set/Alpha.tst", "a");
    put("Set/beta.sty", "b");
    put("Set/BETA.TST", "b"); // suffix case counts: not a quiz
    put("Set/Gamma.sty", "g");
    put("Set/gamma.tst", "g"); // names compared without case
    put("Set/Delta.tst", "d"); // a quiz without a story
    put("Set/.Hidden.sty", "h");
    put("Set/.Hidden.tst", "h");
    TestFilesList list("Set");
    ASSERT_EQ(list.count(), 2);
    EXPECT_EQ(list.getStringAtIndex(0), "Alpha");
    EXPECT_EQ(list.getStringAtIndex(1), "Gamma");
    EXPECT_EQ(list.getFSRefAtIndex(1), mData.dataFolder() + "Tests/Set/Gamma.sty");
    EXPECT_EQ(list.getPath(), mData.dataFolder() + "Tests/Set/");

    EXPECT_EQ(TestFilesList("Missing").count(), 0);
    // The name resolves to the existing Tests folder, yet it is refused: the list is empty and so
    // is its path.
    EXPECT_EQ(TestFilesList("../Tests").count(), 0);
    EXPECT_EQ(TestFilesList("../Tests").getPath(), "");
}

TEST_F(TestStoreTest, ReadsStoredStoriesThroughTheCleaner)
{
    std::string every;
    for (int b = 32; b < 256; ++b)
        if (b != 127)
            every.push_back(static_cast<char>(b));
    struct Case {
        std::string stored;
        bool editor, keep;
        std::string expected;
    };
    // The first two cases differ in editor: only without it is the @ mark dropped. The third turns
    // off keep as well, so the carriage return becomes a space and runs of spaces shrink to one.
    const Case cases[] = {
        {scrambleStory("Line one\rLine two.\r\n"), true, true, "Line one\rLine two."},
        {scrambleStory("Line one\r@Line two.\r\n"), false, true, "Line one\rLine two."},
        {scrambleStory("Line one\r  Line   two.\r\n"), false, false, "Line one Line two."},
        {scrambleStory(""), false, false, ""}, {"plain text, no marker", true, true, "plain text, no marker"},
        {"short", true, true, "short"}, {scrambleStory(every), true, true, every}, // the scramble loses no byte value
    };
    for (const auto& c : cases) {
        const std::string path = put("Set/story.sty", c.stored);
        auto text = TestFiles::getStoryFileFromURL(path, c.editor, c.keep);
        ASSERT_TRUE(text);
        EXPECT_EQ(text->bytes(), c.expected);
        // Callers may use the text as a C string, so a null byte must follow its last character.
        EXPECT_EQ(text->c_str()[text->size()], '\0');
    }
    EXPECT_FALSE(TestFiles::getStoryFileFromURL(mData.dataFolder() + "Tests/Set/none.sty", false, false));
}

TEST_F(TestStoreTest, ListsOnlyStoriesWithAQuizWhateverTheCase)
{
    put("Set/a.sty", "a");
    put("Set/a.tst", "a");
    put("Set/b.sty", "b");
    put("Set/c.tst", "c");
    put("Set/D.sty", "d");
    put("Set/d.tst", "d");
    TestFilesList list("Set");
    // Only a and D have both files; b lacks a quiz and c lacks a story. In plain byte order D
    // would come before a, so the rows below also pin an order that ignores case.
    ASSERT_EQ(list.count(), 2);
    EXPECT_EQ(list.getStringAtIndex(0), "a");
    EXPECT_EQ(list.getStringAtIndex(1), "D");
}

TEST_F(TestStoreTest, AStorysQuizIsFoundWhateverItsCaseAndWrittenAndRemovedUnderItsOwnName)
{
    put("Caf\xC3\xA9/Apple.sty", scrambleStory("The story."));
    put("Caf\xC3\xA9/apple.tst", scrambleStory("1. Q?\r A. @One\r"));
    put("Caf\xC3\xA9/Pear.sty", scrambleStory("Another."));
    const std::string folder = mData.dataFolder() + "Tests/Caf\xC3\xA9/";
    // The path carries the quiz's spelling on disk, not the story's, so later reads and writes hit
    // the existing file.
    EXPECT_EQ(TestFiles::quizPath("Caf\xC3\xA9", "Apple"), folder + "apple.tst");
    EXPECT_EQ(TestFiles::getURLRefFromSet("Caf\xC3\xA9", "APPLE", TestFiles::kQuizExtension), folder + "apple.tst");
    EXPECT_EQ(TestFiles::quizPath("Caf\xC3\xA9", "Pear"), folder + "Pear.tst"); // none yet: its own name

    TestFilesList list("Caf\xC3\xA9");
    ASSERT_EQ(list.count(), 1);
    std::string name;
    // The third argument picks the quiz over the story. The text comes back cleaned, without the @
    // mark and the final carriage return, and name receives the story's title.
    EXPECT_EQ(list.getFileCount(0, name, true, false, true), platform::MacRomanText("1. Q?\r A. One"));
    EXPECT_EQ(name, "Apple");

    ASSERT_EQ(TestFiles::saveQuizFile(platform::MacRomanText("1. New?\r"), "Apple", "Caf\xC3\xA9"), 0);
    // A second file beside apple.tst would leave two quizzes matching one story.
    EXPECT_FALSE(platform::fs::existsNoFollow(folder + "Apple.tst"));
    EXPECT_EQ(TestFiles::getQuizFileFromURL(folder + "apple.tst"), platform::MacRomanText("1. New?"));

    EXPECT_TRUE(TestFiles::removeStoryAndTestFromName("Apple", "Caf\xC3\xA9"));
    EXPECT_FALSE(platform::fs::existsNoFollow(folder + "apple.tst"));
    EXPECT_FALSE(platform::fs::existsNoFollow(folder + "Apple.sty"));
}

TEST_F(TestStoreTest, StoriesKeepEveryByteValue)
{
    // Saving does not create a missing set folder, so it has to exist first.
    mData.root().mkdir("Lumivarro/Tests/Set");
    std::string every;
    for (int b = 0; b < 256; ++b)
        every.push_back(static_cast<char>(b));
    // A save returns 0 on success.
    ASSERT_EQ(TestFiles::saveStoryFile(platform::MacRomanText(every), "All", "Set"), 0);
    std::string stored = lumtest::readAll(mData.dataFolder() + "Tests/Set/All.sty");
    EXPECT_EQ(stored.substr(0, 20), "11223344556677889900");
    EXPECT_NE(stored.substr(20), every); // shifted on disk
    // Removes the marker and unscrambles in place, so the bytes are compared without the cleaner,
    // which may alter some of them.
    ASSERT_TRUE(stripMarkerAndUnscramble(stored));
    EXPECT_EQ(stored, every);

    // Through the reader the text comes back as its cleaning leaves it.
    std::string cleaned = every;
    LumFile::cleanTest(cleaned, true, true);
    EXPECT_EQ(TestFiles::getStoryFileFromURL(mData.dataFolder() + "Tests/Set/All.sty", true, true),
        platform::MacRomanText(cleaned));
}

TEST_F(TestStoreTest, AMarkerOnlyFileIsEmptyAndShortOrUnmarkedFilesArePlain)
{
    struct Case {
        std::string stored, expected;
    };
    // The marker is exactly 20 bytes. The first case holds nothing else and reads as empty. The
    // last differs only in the marker's final digit, so the whole content, digits included, is
    // kept as plain text.
    const Case cases[] = {
        {"11223344556677889900", ""},
        {"1122334455667788990", "1122334455667788990"}, // 19 bytes: no marker
        {"11223344556677889901 plain", "11223344556677889901 plain"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(
            TestFiles::getStoryFileFromURL(put("Set/s.sty", c.stored), true, true), platform::MacRomanText(c.expected))
            << c.stored;
}

TEST_F(TestStoreTest, SavingReplacesTheWholeFileAndReadsBackThroughTheList)
{
    mData.root().mkdir("Lumivarro/Tests/Set");
    ASSERT_EQ(TestFiles::saveStoryFile(platform::MacRomanText("A long first story text."), "T", "Set"), 0);
    ASSERT_EQ(TestFiles::saveQuizFile(platform::MacRomanText("1. Long question?\r  *A. Yes\r"), "T", "Set"), 0);
    // The second texts are shorter than the first, so any tail of the old content left in the file
    // would show up when read back.
    ASSERT_EQ(TestFiles::saveStoryFile(platform::MacRomanText("Short."), "T", "Set"), 0);
    ASSERT_EQ(TestFiles::saveQuizFile(platform::MacRomanText("1. Q\r"), "T", "Set"), 0);
    const TestFilesList list("Set");
    ASSERT_EQ(list.count(), 1);
    std::string name;
    EXPECT_EQ(list.getFileCount(0, name, false, true, true), platform::MacRomanText("Short."));
    EXPECT_EQ(name, "T");
    EXPECT_EQ(list.getFileCount(0, name, true, false, true), platform::MacRomanText("1. Q"));
    // Index 1 is one past the only story: no text comes back, and name, which held "T", is
    // cleared.
    EXPECT_FALSE(list.getFileCount(1, name, true, false, true));
    EXPECT_EQ(name, "");
    EXPECT_EQ(TestFiles::getQuizFileFromURL(*TestFiles::getURLRefFromSet("Set", "T", ".tst")),
        platform::MacRomanText("1. Q"));
    // A name with no file gives no path here, whereas quizPath still names the file a new quiz
    // would get.
    EXPECT_FALSE(TestFiles::getURLRefFromSet("Set", "None", ".tst"));
}

TEST_F(TestStoreTest, RefusedNamesAndMissingSetsWriteNothing)
{
    mData.root().mkdir("Lumivarro/Tests/Set");
    // An empty name, the two dot names and a name with a slash would each point at something other
    // than a single entry in the folder. They are tried as story names and as set names.
    for (const std::string& name : {std::string(), std::string("."), std::string(".."), std::string("a/b")}) {
        EXPECT_NE(TestFiles::saveStoryFile(platform::MacRomanText("x"), name, "Set"), 0) << name;
        EXPECT_NE(TestFiles::saveQuizFile(platform::MacRomanText("x"), "T", name), 0) << name;
        EXPECT_FALSE(TestFiles::createTestSet(name)) << name;
        EXPECT_FALSE(TestFiles::removeStoryAndTestFromName(name, "Set")) << name;
    }
    // A valid story name does not help when the set is missing: the save fails and the folder is
    // not created on the way.
    EXPECT_NE(TestFiles::saveStoryFile(platform::MacRomanText("x"), "T", "Missing"), 0);
    EXPECT_FALSE(platform::fs::exists(mData.dataFolder() + "Tests/Missing"));
    EXPECT_FALSE(platform::fs::exists(mData.dataFolder() + "Tests/.sty"));
}

TEST_F(TestStoreTest, SetsAreCreatedDuplicatedAndRemoved)
{
    mData.root().mkdir("Lumivarro/Tests");
    EXPECT_EQ(TestSets().count(), 0);
    ASSERT_TRUE(TestFiles::createTestSet("One"));
    EXPECT_FALSE(TestFiles::createTestSet("One"));
    // The call reports failure but still creates the target folder, which is why three sets are
    // counted below.
    EXPECT_FALSE(TestFiles::duplicateTestSet("One", "Empty copy")); // nothing to copy
    EXPECT_TRUE(platform::fs::isDirectory(mData.dataFolder() + "Tests/Empty copy"));
    put("One/t.sty", "s");
    put("One/t.tst", "q");
    EXPECT_TRUE(TestFiles::duplicateTestSet("One", "Two"));
    // An existing target is refused rather than merged into or replaced.
    EXPECT_FALSE(TestFiles::duplicateTestSet("One", "Two"));
    EXPECT_EQ(TestFilesList("Two").count(), 1);

    const TestSets sets;
    ASSERT_EQ(sets.count(), 3);
    // The lookup ignores case, so "two" finds the set named Two.
    EXPECT_EQ(sets.indexOfEqualString("two"), 2);

    EXPECT_TRUE(TestFiles::removeStoryAndTestFromName("t", "Two"));
    EXPECT_EQ(TestFilesList("Two").count(), 0);
    EXPECT_TRUE(TestFiles::removeTestSet("Two"));
    EXPECT_FALSE(platform::fs::exists(mData.dataFolder() + "Tests/Two"));
    // Removing the copy must leave the set it was made from untouched.
    EXPECT_TRUE(platform::fs::exists(mData.dataFolder() + "Tests/One/t.sty"));
}
