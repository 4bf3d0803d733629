/*
 * Checks LumCat, a catalog of one folder's entries that keeps each displayed name together with
 * its full path, on real folders made in a TempDir. A generate call reads the folder, filters and
 * sorts it and replaces whatever the catalog held; lookups, deletions and C string copies then
 * work on that list by index or name. Names and paths share one index, so sorting and deleting
 * have to move both together, and many checks look at the pair. Deleting an entry changes the list
 * and not the disk.
 */
#include "core/lists/LumCat.h"

#include "platform/files/FileSystem.h"
#include "support/TempDir.h"
#include "support/TestNames.h"

#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace {

using lumtest::TempDir;

// Goes by count and index as a caller would, so one comparison covers the number of entries, their
// text and their order.
std::vector<std::string> names(const LumCat& cat)
{
    std::vector<std::string> out;
    for (int i = 0; i < cat.count(); ++i)
        out.push_back(cat.getStringAtIndex(i));
    return out;
}

// A set folder as users leave it: the sets, a hidden file, stray files and look-alikes.
void writeSetFolder(const TempDir& dir)
{
    // The look-alikes each miss by one detail: "xdb" and "db" have no dot, "a.db.bak" has the
    // suffix in the middle, "b.DB" differs in case, and ".db" is a hidden name with nothing before
    // the suffix.
    for (const char* name : {"a.db", "b.DB", ".hidden.db", ".db", "notes.txt", "xdb", "db", "a.db.bak"})
        dir.write(name, "");
}

struct SuffixCase {
    std::optional<std::string> suffix;
    bool removeSuffix;
    std::vector<std::string> expected;
};

// "db_removed", "no_suffix_kept": the case's suffix and what happens to it.
std::string suffixCaseName(const ::testing::TestParamInfo<SuffixCase>& info)
{
    // GoogleTest wants unique names made of letters, digits and underscores, hence testNamePart.
    // An empty suffix still gets the "suffix_" prefix, which keeps it apart from the case without
    // a suffix that has the same removal flag.
    const SuffixCase& c = info.param;
    const std::string suffix = c.suffix ? "suffix_" + lumtest::testNamePart(*c.suffix) : "no_suffix";
    return suffix + (c.removeSuffix ? "_removed" : "_kept");
}

class LumCatSuffixTest : public ::testing::TestWithParam<SuffixCase> { };

TEST_P(LumCatSuffixTest, ListsMatchingNamesInOrder)
{
    TempDir dir;
    writeSetFolder(dir);
    LumCat cat;
    ASSERT_TRUE(cat.generateFileList(dir.path(), GetParam().suffix, GetParam().removeSuffix));
    EXPECT_EQ(names(cat), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(LumCat, LumCatSuffixTest,
    ::testing::Values(
        // Case counts, the dot is required, hidden names stay out.
        SuffixCase {"db", true, {"a"}}, SuffixCase {"db", false, {"a.db"}}, SuffixCase {"DB", true, {"b"}},
        SuffixCase {"txt", true, {"notes"}}, SuffixCase {"bak", true, {"a.db"}},
        // No suffix: every visible name, whole, even when asked to remove.
        SuffixCase {std::nullopt, false, {"a.db", "a.db.bak", "b.DB", "db", "notes.txt", "xdb"}},
        SuffixCase {std::nullopt, true, {"a.db", "a.db.bak", "b.DB", "db", "notes.txt", "xdb"}},
        SuffixCase {std::string(), true, {"a.db", "a.db.bak", "b.DB", "db", "notes.txt", "xdb"}}),
    suffixCaseName);

TEST(LumCatTest, ReferencesFollowTheirNamesThroughSorting)
{
    TempDir dir;
    // "b.txt" and "B.txt" must be two files, so this needs a file system that tells letter case
    // apart.
    for (const char* name : {"beta.txt", "Alpha.txt", "Gamma.txt", "b.txt", "B.txt"})
        dir.write(name, "");
    LumCat cat;
    ASSERT_TRUE(cat.generateFileList(dir.path() + "/", "txt", true));
    // Ignoring case; names equal but for case in exact byte order.
    EXPECT_EQ(names(cat), (std::vector<std::string> {"Alpha", "B", "b", "beta", "Gamma"}));
    // Rebuilds each path from the name at the same index. Had sorting moved the names alone, the
    // paths would still be in the order the folder was read. The folder was given with a trailing
    // slash, which must not become a double one.
    for (int i = 0; i < cat.count(); ++i)
        EXPECT_EQ(cat.getFSRefAtIndex(i), dir.path() + "/" + cat.getStringAtIndex(i) + ".txt");
}

TEST(LumCatTest, SubfoldersWithTheSuffixAreListedToo)
{
    TempDir dir;
    dir.mkdir("Bundle.db");
    dir.write("plain.db", "");
    LumCat cat;
    // The filter looks at the name and not at the kind of entry, so a caller expecting plain files
    // has to check for itself.
    ASSERT_TRUE(cat.generateFileList(dir.path(), "db", true));
    EXPECT_EQ(names(cat), (std::vector<std::string> {"Bundle", "plain"}));
}

TEST(LumCatTest, DirectoryListKeepsOnlyFoldersUnderWholeNames)
{
    TempDir dir;
    dir.mkdir("zeta");
    dir.mkdir("# 1 - General");
    dir.mkdir("Set.v2");
    dir.mkdir(".cache");
    dir.mkdir("Alpha/inner");
    dir.write("file.txt", "");
    dir.write("Alpha/inside.txt", "");
    LumCat cat;
    ASSERT_TRUE(cat.generateDirectoryList(dir.path()));
    // Unlike the file list, this one includes hidden names, and "Set.v2" keeps its ending. The
    // folder inside Alpha is missing because just one level is read.
    EXPECT_EQ(names(cat), (std::vector<std::string> {"# 1 - General", ".cache", "Alpha", "Set.v2", "zeta"}));
    EXPECT_EQ(cat.getFSRefAtIndex(2), dir.path() + "/Alpha");
}

TEST(LumCatTest, MissingFolderEmptiesAnEarlierList)
{
    TempDir dir;
    writeSetFolder(dir);
    LumCat cat;
    ASSERT_TRUE(cat.generateFileList(dir.path(), "db", false));
    // One entry, since "b.DB" does not match "db". The list must hold something here, or the
    // failed call below would prove nothing by leaving it empty.
    ASSERT_EQ(cat.count(), 1);

    EXPECT_FALSE(cat.generateFileList(dir.file("missing"), "db", false));
    EXPECT_EQ(cat.count(), 0);
    ASSERT_TRUE(cat.generateFileList(dir.path(), "db", false));
    // A plain file given as the folder fails like a missing one and also clears the list that was
    // refilled just before.
    EXPECT_FALSE(cat.generateDirectoryList(dir.file("a.db")));
    EXPECT_EQ(cat.count(), 0);
}

TEST(LumCatTest, RegenerationReplacesTheList)
{
    TempDir first;
    TempDir second;
    first.write("one.db", "");
    second.write("two.db", "");
    LumCat cat;
    ASSERT_TRUE(cat.generateFileList(first.path(), "db", true));
    ASSERT_TRUE(cat.generateFileList(second.path(), "db", true));
    EXPECT_EQ(names(cat), std::vector<std::string> {"two"});
    EXPECT_EQ(cat.getFSRefAtIndex(0), second.path() + "/two.db");
}

class LumCatLookupTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* name : {"My Set.db", "Zoë.db", "Themes.db", "THEME.db"})
            mDir.write(name, "");
        // A fatal failure in SetUp keeps the test body from running, so the tests below can rely
        // on the fixed indexes 0 to 3 of this order.
        ASSERT_TRUE(mCat.generateFileList(mDir.path(), "db", true));
        ASSERT_EQ(names(mCat), (std::vector<std::string> {"My Set", "THEME", "Themes", "Zoë"}));
    }
    TempDir mDir;
    LumCat mCat;
};

TEST_F(LumCatLookupTest, DuplicateIgnoresCaseButCStringDoesNot)
{
    EXPECT_TRUE(mCat.isDuplicate("MY SET"));
    // Ignoring case goes beyond ASCII: Ë and ë match as well.
    EXPECT_TRUE(mCat.isDuplicate("ZOË"));
    EXPECT_FALSE(mCat.isDuplicate("My Se"));
    EXPECT_FALSE(mCat.isDuplicateCString("MY SET"));
    EXPECT_TRUE(mCat.isDuplicateCString("My Set"));
    EXPECT_TRUE(mCat.isDuplicateCString("Zo\x91")); // Mac Roman ë
    EXPECT_FALSE(mCat.isDuplicateCString("Zo\xc3\xab")); // UTF-8 is not what it compares
    EXPECT_FALSE(mCat.isDuplicateCString(nullptr));
}

TEST_F(LumCatLookupTest, IndexOfEqualStringMatchesWholeNamesIgnoringCase)
{
    EXPECT_EQ(mCat.indexOfEqualString("theme"), 1);
    EXPECT_EQ(mCat.indexOfEqualString("THEMES"), 2);
    // The beginning of a name is no match. -1 means not found, so the result has to be tested
    // before it is used as an index.
    EXPECT_EQ(mCat.indexOfEqualString("Them"), -1);
    EXPECT_EQ(mCat.indexOfEqualString(""), -1);
}

TEST_F(LumCatLookupTest, DeletingAnEntryKeepsNamesAndReferencesPairedAndTheFileOnDisk)
{
    EXPECT_TRUE(mCat.deleteItemAtIndex(1));
    EXPECT_EQ(names(mCat), (std::vector<std::string> {"My Set", "Themes", "Zoë"}));
    // Themes moves up from index 2 to 1 and its path must move with it; a path left behind would
    // make this entry point to the deleted THEME.db.
    EXPECT_EQ(mCat.getFSRefAtIndex(1), mDir.path() + "/Themes.db");
    EXPECT_TRUE(platform::fs::exists(mDir.file("THEME.db")));

    // Deleting by name ignores case as well, and an absent name changes nothing.
    mCat.deleteItemWithName("zoë");
    mCat.deleteItemWithName("absent");
    EXPECT_EQ(names(mCat), (std::vector<std::string> {"My Set", "Themes"}));
    EXPECT_EQ(mCat.getFSRefAtIndex(1), mDir.path() + "/Themes.db");
    EXPECT_TRUE(platform::fs::exists(mDir.file("Zoë.db")));
    // Two entries are left, so index 2 is one past the end and is refused.
    EXPECT_FALSE(mCat.deleteItemAtIndex(2));
}

TEST(LumCatTest, CStringIsMacRomanOrEmpty)
{
    TempDir dir;
    dir.write("Zoë.db", "");
    dir.write("łódź.db", ""); // no Mac Roman form
    LumCat cat;
    ASSERT_TRUE(cat.generateFileList(dir.path(), "db", true));
    ASSERT_EQ(names(cat), (std::vector<std::string> {"Zoë", "łódź"}));

    struct Case {
        int index;
        std::size_t maxLength;
        bool ok;
        std::string bytes;
    };
    // maxLength includes the terminator. "Zoë" is three bytes in Mac Roman, so 4 is just enough
    // and 3 fails; a name is not cut to fit. Index 1 cannot be converted and index 2 is past the
    // end, and these failures too leave an empty string.
    for (const Case& c : {Case {0, 4, true, "Zo\x91"}, Case {0, 64, true, "Zo\x91"}, Case {0, 3, false, ""},
             Case {0, 1, false, ""}, Case {1, 64, false, ""}, Case {2, 64, false, ""}}) {
        SCOPED_TRACE(::testing::Message() << "index " << c.index << " max " << c.maxLength);
        // One byte more than the largest maxLength, so that buffer[c.maxLength] can be read at 64
        // too. The fill of 'x' shows there whether the call wrote too far.
        char buffer[65];
        std::memset(buffer, 'x', sizeof buffer);
        EXPECT_EQ(cat.getCString(buffer, c.maxLength, c.index), c.ok);
        EXPECT_EQ(std::string(buffer), c.bytes);
        EXPECT_EQ(buffer[c.maxLength], 'x') << "wrote past maxLength";
    }
}

TEST(LumCatTest, FreshCatalogIsEmpty)
{
    // Queries need no generate call first: an empty catalog answers 0, false and -1.
    LumCat cat;
    EXPECT_EQ(cat.count(), 0);
    EXPECT_FALSE(cat.isDuplicate(""));
    EXPECT_EQ(cat.indexOfEqualString("a"), -1);
}

} // namespace
