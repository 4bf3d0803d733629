/*
 * Covers the stored form of the two word lists: upper-case lines ending in CR LF, Spache first,
 * then a line of three exclamation marks, then Dale-Chall, with each byte shifted by a fixed
 * offset. Encoding, decoding and lookup are checked on small lists built here, and loading on
 * files in a temporary folder. The last test reads the shipped file, splits it without the decoder
 * and compares the two results.
 */
#include "training/readability/WordListFile.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace {

// The plain text of a word-list file, stored with the file's byte offset.
std::string stored(const std::string& plain)
{
    std::string bytes = plain;
    // Going through unsigned char makes bytes above 127 wrap in a defined way, so that plainOf()
    // can undo the shift exactly.
    for (char& c : bytes)
        c = static_cast<char>(static_cast<unsigned char>(c) + WordListFile::kByteOffset);
    return bytes;
}

std::string plainOf(const std::string& bytes)
{
    std::string plain = bytes;
    for (char& c : plain)
        c = static_cast<char>(static_cast<unsigned char>(c) - WordListFile::kByteOffset);
    return plain;
}

} // namespace

TEST(WordListFile, EncodesUpperCasedSortedListsWithCrLfAndTheOffset)
{
    const std::string bytes = WordListFile::encode({"the", "and", "Cat"}, {"dog", "a", "don't"});
    EXPECT_EQ(plainOf(bytes), "AND\r\nCAT\r\nTHE\r\n!!!\r\nA\r\nDOG\r\nDON'T\r\n");
    // Without this check an offset of 0 would pass, because plainOf() would then undo nothing.
    EXPECT_NE(bytes.substr(0, 3), "AND"); // the offset is really there
}

TEST(WordListFile, DecodesWhatItEncodes)
{
    const WordLists lists = WordListFile::decode(WordListFile::encode({"the", "and"}, {"dog", "a"}));
    EXPECT_EQ(lists.spache.words(), (std::vector<std::string> {"AND", "THE"}));
    EXPECT_EQ(lists.daleChall.words(), (std::vector<std::string> {"A", "DOG"}));
    EXPECT_TRUE(lists.spache.contains("THE"));
    EXPECT_FALSE(lists.spache.contains("DOG"));
    EXPECT_FALSE(lists.daleChall.contains("dog")); // the text's words are upper-cased first
}

TEST(WordListFile, ALongLineIsCutWithoutRunningIntoTheNext)
{
    // The first line has 25 letters, A to Y. The 20 up to T are kept, and the other five must not
    // turn up as an entry of their own or in front of CAT.
    const WordLists lists = WordListFile::decode(stored("ABCDEFGHIJKLMNOPQRSTUVWXY\r\nCAT\r\n!!!\r\n"));
    EXPECT_EQ(lists.spache.words(), (std::vector<std::string> {"ABCDEFGHIJKLMNOPQRST", "CAT"}));
}

TEST(WordListFile, SkipsEmptyLinesAndAnUnfinishedLastLine)
{
    // The last line, owl, has no line end and is dropped, while dog has one and is upper-cased on
    // reading.
    const WordLists lists = WordListFile::decode(stored("\r\nCAT\r\n\r\n!!!\r\ndog\r\nowl"));
    EXPECT_EQ(lists.spache.words(), (std::vector<std::string> {"CAT"}));
    EXPECT_EQ(lists.daleChall.words(), (std::vector<std::string> {"DOG"}));
}

TEST(WordListFile, FindsWordsOfAListStoredOutOfOrder)
{
    // The lookup has to work whatever the order of the lines in the file.
    const WordLists lists = WordListFile::decode(stored("ZEBRA\r\nAPE\r\nMOLE\r\n!!!\r\n"));
    for (const char* word : {"ZEBRA", "APE", "MOLE"})
        EXPECT_TRUE(lists.spache.contains(word)) << word;
}

TEST(WordListFile, WordsLongerThanAnEntryAreNeverFound)
{
    const WordLists lists = WordListFile::decode(stored("ABCDEFGHIJKLMNOPQRSTUVWXY\r\n!!!\r\n"));
    EXPECT_TRUE(lists.spache.contains("ABCDEFGHIJKLMNOPQRST"));
    // The word asked for is not cut to 20 letters first; otherwise it would match the shortened
    // entry.
    EXPECT_FALSE(lists.spache.contains("ABCDEFGHIJKLMNOPQRSTUVWXY"));
}

TEST(WordListFile, AMissingOrLinkedFileGivesNoLists)
{
    lumtest::TempDir dir;
    EXPECT_FALSE(WordListFile::loadWordLists(dir.file("wrds")));
    const std::string real = dir.write("elsewhere", WordListFile::encode({"cat"}, {"dog"}));
    std::filesystem::create_symlink(real, dir.file("wrds"));
    EXPECT_FALSE(WordListFile::loadWordLists(dir.file("wrds")));
    // The same content loads through its real path, so the refusal above is due to the link alone.
    EXPECT_TRUE(WordListFile::loadWordLists(real));
}

TEST(WordListFile, TheShippedFileIsSortedForTheSearchAndFitsTheEntries)
{
    const std::string bytes = lumtest::readAll(LUM_WORDLIST_FILE);
    ASSERT_FALSE(bytes.empty());
    const std::string plain = plainOf(bytes);
    // With a line end at the very end, each search in the loop below finds one.
    ASSERT_TRUE(plain.ends_with("\r\n"));

    std::vector<std::string> lines[2];
    int list = 0, separators = 0;
    for (std::size_t start = 0; start < plain.size();) {
        const std::size_t end = plain.find("\r\n", start);
        ASSERT_NE(end, std::string::npos);
        const std::string line = plain.substr(start, end - start);
        // Moves on before the separator check, since the continue there would otherwise read the
        // same line for ever.
        start = end + 2;
        ASSERT_EQ(line.find_first_of("\r\n"), std::string::npos) << "a bare line end near " << line;
        if (line == "!!!") {
            ++separators;
            list = 1;
            continue;
        }
        ASSERT_FALSE(line.empty());
        ASSERT_LE(line.size(), kWordListMaxWordLength) << line;
        ASSERT_EQ(line.find_first_of("abcdefghijklmnopqrstuvwxyz"), std::string::npos) << line;
        lines[list].push_back(line);
    }
    EXPECT_EQ(separators, 1);
    for (const auto& words : lines) {
        // Looks for a neighbour that is greater or equal, so a duplicate fails just as a wrong
        // order does.
        EXPECT_TRUE(std::adjacent_find(words.begin(), words.end(), std::greater_equal<>()) == words.end())
            << "not in strictly ascending byte order";
    }
    EXPECT_GE(lines[0].size(), 900u);
    EXPECT_GE(lines[1].size(), 2700u);
    // Every Spache word has to be a Dale-Chall word too. The binary search relies on the order
    // checked above.
    for (const std::string& word : lines[0])
        EXPECT_TRUE(std::binary_search(lines[1].begin(), lines[1].end(), word)) << word << " is Spache-only";

    const WordLists loaded = WordListFile::decode(bytes);
    EXPECT_EQ(loaded.spache.words(), lines[0]);
    EXPECT_EQ(loaded.daleChall.words(), lines[1]);
    for (const char* word : {"THE", "AND", "YOU", "DON'T", "MOTHER"})
        EXPECT_TRUE(loaded.spache.contains(word)) << word;
}
