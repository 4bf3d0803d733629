/*
 * Checks how a test set's stories are listed and how a stored story is turned back into readable
 * text. Each test gets a fresh fixture with its own temporary data folder, plants files there with
 * put, and then goes through the list or the reader.
 */
#include "training/TestFiles.h"
#include "training/TestFilesList.h"

#include "core/files/StoryScramble.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

class TestStoreTest : public ::testing::Test {
protected:
    // Returns the path of the written file, which the reader test passes straight on.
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
    // This would resolve to the existing Tests folder, but a set name that climbs out of its place
    // gives an empty list and an empty path.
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
    // Without editor the @ mark is dropped. Without keep a carriage return becomes a space and
    // runs of spaces shrink to one. The line end after the last line goes in each of the first
    // three cases.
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
        EXPECT_EQ(*text, c.expected);
        // The text must end in a null byte just past its size for callers that use it as a C
        // string.
        EXPECT_EQ(text->c_str()[text->size()], '\0');
    }
    // A missing file gives no value, unlike an empty story, which gives empty text.
    EXPECT_FALSE(TestFiles::getStoryFileFromURL(mData.dataFolder() + "Tests/Set/none.sty", false, false));
}
