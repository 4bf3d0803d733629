/*
 * Exercises the step that turns content sources into package entries, and the packages made from
 * them. Small sources written into a temporary folder show which texts are accepted, in which
 * bytes they are stored and what is reported as a problem. The packages the build made are then
 * unpacked into a data folder and compared with freshly loaded sources. Game texts have rules that
 * differ from game to game, so they are tried with their game's number.
 */
#include "tools/ContentSources.h"

#include "core/files/StoryScramble.h"
#include "core/packages/EBookPackageUnpacker.h"
#include "core/packages/TestPackageUnpacker.h"
#include "games/texts/GameTextForm.h"
#include "platform/files/FileSystem.h"
#include "platform/text/MacRoman.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

TEST(ContentSources, StoredTextIsMacRomanWithCrLineEnds)
{
    struct Case {
        std::string source;
        std::string stored;
    };
    // Each line feed becomes a carriage return, whether or not one stood before it, and inner
    // empty lines stay. Blanks at a line's end and surplus empty lines at the end of the text go,
    // and a missing last line end is added. The accented letter takes two bytes in UTF-8 and one
    // in Mac Roman.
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
    // A character Mac Roman lacks, a UTF-8 sequence cut short, and a text with nothing left once
    // its empty lines are gone.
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
    // The story without a quiz, the stray file, and the pair whose name has no Mac Roman form,
    // which counts once for its two files.
    EXPECT_EQ(sources.problems.size(), 3u);
    ASSERT_EQ(sources.entries.size(), 2u);
    // Only the complete pair gets in, the story ahead of its quiz; the lines below rely on that
    // order.
    EXPECT_EQ(sources.entries[0].name.bytes(), "Good.sty");
    EXPECT_EQ(sources.entries[1].name.bytes(), "Good.tst");
    std::string story = sources.entries[0].content;
    // Stories are stored with a marker and scrambled, so the text has to be brought back before it
    // can be compared.
    ASSERT_TRUE(stripMarkerAndUnscramble(story));
    EXPECT_EQ(story, "A story.\r");
}

TEST(ContentSources, CatalogueMustMatchTheBooks)
{
    lumtest::TempDir dir;
    dir.write("books/One.txt", "One\n\nText.\n");
    dir.write("books/Two.txt", "Two\n\nText.\n");
    // The first two lines name the same book: neither the carriage return nor the blanks around
    // the bar make them differ.
    dir.write("books/ebooks.txt", "One|Essay\r\nOne | Essay\nThree|Travel\nbroken line\n");
    auto sources = loadEBookSources(dir.file("books"));
    // One twice, Three without a file, a malformed line, Two not listed.
    EXPECT_EQ(sources.problems.size(), 4u);
    std::string title, topic;
    // Blanks around a field are cut, and what follows a second bar is ignored.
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
    // The copy may have another name than the build's file, since the unpacker is told which
    // package to open; 0 means the copy succeeded.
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
    // Equal counts together with the comparison of each entry rule out both extra and missing
    // files.
    EXPECT_EQ(written->size(), tests.entries.size());
    for (const auto& e : tests.entries)
        EXPECT_EQ(
            lumtest::readAll(data.dataFolder() + "Tests/# 1 - General/" + platform::macRomanToUtf8(e.name)), e.content)
            << e.name.bytes();

    auto books = loadEBookSources(LUM_CONTENT_SOURCES_DIR "/ebooks");
    ASSERT_TRUE(books.problems.empty());
    EBookPackageUnpacker unpackBooks(nullptr);
    ASSERT_TRUE(unpackBooks.startUnpacking("eBooks.pkt"));
    unpackBooks.runToEnd();
    EXPECT_FALSE(unpackBooks.hadError());
    auto shelved = platform::fs::list(data.dataFolder() + "eBooks");
    ASSERT_TRUE(shelved);
    // The catalogue is among the entries, so it is counted and compared like a book.
    EXPECT_EQ(shelved->size(), books.entries.size());
    for (const auto& e : books.entries)
        EXPECT_EQ(lumtest::readAll(data.dataFolder() + "eBooks/" + platform::macRomanToUtf8(e.name)), e.content)
            << e.name.bytes();
}

TEST(ContentSources, GameTextsAreStoredAsTheEditorSavesThem)
{
    struct Case {
        int game;
        std::string source;
        std::string stored;
    };
    // Game texts get a carriage return and a line feed at each line end, unlike the stories.
    // Blanks at line ends and empty lines at the end are dropped here too, and an empty set
    // between quotes is kept as it stands.
    const Case cases[] = {
        {1, "a b c d\ne f g h\n", "a b c d\r\ne f g h\r\n"},
        {1, "a b c d   \r\ne f g h\n\n\n", "a b c d\r\ne f g h\r\n"},
        {2, "v w x y z", "v w x y z\r\n"},
        {4, "\"Caf\xC3\xA9\" \"\" \"a\" \"b\" \"c\" \"d\"\n", "\"Caf\x8E\" \"\" \"a\" \"b\" \"c\" \"d\"\r\n"},
        // Search/Scan keeps its empty lines: they part the paragraphs on the page.
        {5, "One paragraph.\n\nAnother one.\n", "One paragraph.\r\n\r\nAnother one.\r\n"},
    };
    for (const auto& c : cases) {
        std::string problem;
        const std::string stored = storedGameText(c.source, c.game, &problem);
        EXPECT_EQ(problem, "") << c.source;
        EXPECT_EQ(stored, c.stored) << c.source;
        // Opened in the editor and saved again, the text keeps its bytes.
        EXPECT_EQ(GameTextForm::fileBytes(*GameTextForm::toMacRoman(GameTextForm::editorText(stored))), stored);
    }
}

TEST(ContentSources, GameTextsTheGamesCouldNotPlayAreRefused)
{
    // A card of six sets, each within its limit; the line holds the sets, their quotes and
    // the five blanks between them.
    auto card = [](std::size_t first, std::size_t second) {
        // With 60 and 60 letters the first two sets take 62 + 1 + 62 = 125 bytes and the four
        // others 4 * 33 = 132, which makes 257.
        std::string line = "\"" + std::string(first, 'x') + "\" \"" + std::string(second, 'w') + "\"";
        for (char c : std::string("abcd"))
            line += " \"" + std::string(30, c) + "\"";
        return line + "\n";
    };
    const std::string longCard = card(60, 60); // 257 bytes, more than a game reads
    struct Case {
        const char* what;
        int game;
        std::string source;
        const char* says;
    };
    // Each text breaks one rule. The long word has 13 letters, one more than allowed, and the
    // empty line leaves a line without its four words.
    const Case cases[] = {
        {"three words", 1, "a b c d\ne f g\n", "fewer than 4 words"},
        {"an empty line ends the list", 1, "a b c d\n\ne f g h\n", "fewer than 4 words"},
        {"word too long", 2, "a b c d abcdefghijklm\n", "12 characters"},
        {"three sets", 3, "\"a\" \"b\" \"c\"\n", "4 sets"},
        {"line too long", 4, longCard, "255 bytes"},
        {"no Mac Roman form", 5, "\xE4\xB8\xAD\n", "Mac Roman"},
        {"not UTF-8", 5, "\xC3", "UTF-8"},
        {"empty", 5, "\n\n", ""},
    };
    for (const auto& c : cases) {
        std::string problem;
        // An empty result stands for a refusal, and the problem then says why.
        EXPECT_EQ(storedGameText(c.source, c.game, &problem), "") << c.what;
        EXPECT_NE(problem, "") << c.what;
        // Searching for an empty string succeeds at once, so for the last case only the presence
        // of a message is checked.
        EXPECT_NE(problem.find(c.says), std::string::npos) << c.what << ": " << problem;
    }
    std::string problem;
    // Two letters fewer than the refused card, which shows that 255 bytes themselves are still
    // allowed.
    EXPECT_NE(storedGameText(card(60, 58), 4, &problem), "") << problem; // 255 bytes
}

TEST(ContentSources, GameTextFoldersHoldOnlyBuiltInTexts)
{
    lumtest::TempDir dir;
    dir.write("Game1/# Good.txt", "a b c d\n");
    dir.write("Game1/Mine.txt", "a b c d\n");
    dir.write("Game1/# Notes.md", "stray");
    dir.write("Game1/# Bad.txt", "a b c\n");
    auto sources = loadGameTextSources(dir.file("Game1"), 1);
    // One file lacks the leading "# ", one is not a .txt file, and one has a line of three words.
    EXPECT_EQ(sources.problems.size(), 3u);
    ASSERT_EQ(sources.entries.size(), 1u);
    // The entry is named without the extension, but keeps the "# ".
    EXPECT_EQ(sources.entries[0].name.bytes(), "# Good");
    EXPECT_EQ(sources.entries[0].content, "a b c d\r\n");
    // The games are numbered 1 to 5, so 6 is reported whatever the folder holds.
    EXPECT_FALSE(loadGameTextSources(dir.file("Game1"), 6).problems.empty());
}
