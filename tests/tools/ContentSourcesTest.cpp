#include "tools/ContentSources.h"

#include "core/files/StoryScramble.h"
#include "core/packages/EBookPackageUnpacker.h"
#include "core/packages/TestPackageUnpacker.h"
#include "platform/FileSystem.h"
#include "platform/MacRoman.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

TEST(ContentSources, StoredTextIsMacRomanWithCrLineEnds)
{
    struct Case {
        std::string source;
        std::string stored;
    };
    const Case cases[] = {
        {"One.\n\nTwo.\n", "One.\r\rTwo.\r"},
        {"One.\r\nTwo.", "One.\rTwo.\r"},
        {"Caf\xC3\xA9\n\n\n", "Caf\x8E\r"},
        {"trailing blanks   \n", "trailing blanks\r"},
    };
    for (const auto& c : cases) {
        std::string problem;
        EXPECT_EQ(storedTestText(c.source, &problem), c.stored) << c.source;
        EXPECT_EQ(problem, "");
    }
    for (const std::string bad : {"\xE4\xB8\xAD", "\xC3", "\n\n"}) {
        std::string problem;
        storedTestText(bad, &problem);
        EXPECT_NE(problem, "") << bad;
    }
}

TEST(ContentSources, RefusesIncompleteOrUnusableSources)
{
    lumtest::TempDir dir;
    dir.write("set/Good.story.txt", "A story.\n");
    dir.write("set/Good.quiz.txt", "1. Q?\n  *A. Yes\n");
    dir.write("set/Lonely.story.txt", "No quiz.\n");
    dir.write("set/notes.md", "stray");
    dir.write("set/Bad\xE4\xB8\xAD.story.txt", "x\n");
    dir.write("set/Bad\xE4\xB8\xAD.quiz.txt", "x\n");
    auto sources = loadTestSetSources(dir.file("set"));
    EXPECT_EQ(sources.problems.size(), 3u);
    ASSERT_EQ(sources.entries.size(), 2u);
    EXPECT_EQ(sources.entries[0].name, "Good.sty");
    EXPECT_EQ(sources.entries[1].name, "Good.tst");
    std::string story = sources.entries[0].content;
    ASSERT_TRUE(stripMarkerAndUnscramble(story));
    EXPECT_EQ(story, "A story.\r");
}

TEST(ContentSources, CatalogueMustMatchTheBooks)
{
    lumtest::TempDir dir;
    dir.write("books/One.txt", "One\n\nText.\n");
    dir.write("books/Two.txt", "Two\n\nText.\n");
    dir.write("books/ebooks.txt", "One|Essay\r\nOne | Essay\nThree|Travel\nbroken line\n");
    auto sources = loadEBookSources(dir.file("books"));
    // One twice, Three without a file, a malformed line, Two not listed.
    EXPECT_EQ(sources.problems.size(), 4u);
    std::string title, topic;
    ASSERT_TRUE(parseCatalogueLine("  A Title |  Science | extra", title, topic));
    EXPECT_EQ(title, "A Title");
    EXPECT_EQ(topic, "Science");
}

TEST(ContentSources, BuiltPackagesUnpackToTheSources)
{
    // The packages of this build come from LUM_CONTENT_DIR; unpack each and compare.
    lumtest::TempDataFolder data;
    data.root().mkdir("Lumivarro/Tests");
    data.root().mkdir("Lumivarro/eBooks");
    const std::string resources = data.resources();
    ASSERT_EQ(platform::fs::copyFileData(LUM_PACKAGE_DIR "/testset1.pkt", resources + "Set.pkt"), 0);
    ASSERT_EQ(platform::fs::copyFileData(LUM_PACKAGE_DIR "/eBooks.pkt", resources + "eBooks.pkt"), 0);

    auto tests = loadTestSetSources(LUM_CONTENT_SOURCES_DIR "/tests/# 1 - General");
    ASSERT_TRUE(tests.problems.empty());
    TestPackageUnpacker unpackTests(nullptr);
    ASSERT_TRUE(unpackTests.startUnpacking("Set.pkt", "# 1 - General"));
    unpackTests.runToEnd();
    EXPECT_FALSE(unpackTests.hadError());
    auto written = platform::fs::list(data.dataFolder() + "Tests/# 1 - General");
    ASSERT_TRUE(written);
    EXPECT_EQ(written->size(), tests.entries.size());
    for (const auto& e : tests.entries)
        EXPECT_EQ(
            lumtest::readAll(data.dataFolder() + "Tests/# 1 - General/" + platform::macRomanToUtf8(e.name)), e.content)
            << e.name;

    auto books = loadEBookSources(LUM_CONTENT_SOURCES_DIR "/ebooks");
    ASSERT_TRUE(books.problems.empty());
    EBookPackageUnpacker unpackBooks(nullptr);
    ASSERT_TRUE(unpackBooks.startUnpacking("eBooks.pkt"));
    unpackBooks.runToEnd();
    EXPECT_FALSE(unpackBooks.hadError());
    auto shelved = platform::fs::list(data.dataFolder() + "eBooks");
    ASSERT_TRUE(shelved);
    EXPECT_EQ(shelved->size(), books.entries.size());
    for (const auto& e : books.entries)
        EXPECT_EQ(lumtest::readAll(data.dataFolder() + "eBooks/" + e.name), e.content) << e.name;
}
