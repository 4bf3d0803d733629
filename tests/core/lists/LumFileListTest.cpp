/*
 * Lays out small files in a temporary folder, lets a LumFileList scan them, and compares names,
 * paths, order and return values with literal expectations. The scanning tests build their own
 * folders and cover failed scans, hidden entries, suffix filters and directory lists. The editing
 * tests share a fixture that scans seven files with extensions removed, so they start from one
 * known list holding a duplicate name. Removal and lookup by name ignore case there, while
 * onlyKeep and sortWithArray compare names exactly.
 */
#include "core/lists/LumFileList.h"

#include "support/TempDir.h"
#include "support/TestNames.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using lumtest::TempDir;
using Entry = LumFileList::Entry;

std::vector<std::string> names(const LumFileList& list)
{
    std::vector<std::string> out;
    for (const Entry& e : list.list())
        out.push_back(e.name);
    return out;
}

TEST(LumFileListTest, EmptyOrMissingFolderGivesFalseAndNoEntries)
{
    TempDir dir;
    const std::string empty = dir.mkdir("empty") + "/";
    LumFileList list;
    EXPECT_FALSE(list.generateListWithPath(empty, ".txt", true));
    EXPECT_EQ(list.count(), 0);
    EXPECT_FALSE(list.generateListWithPath(dir.file("missing/"), std::nullopt, false));
    EXPECT_FALSE(list.generateDirectoryListAtPath(empty));
    EXPECT_EQ(list.count(), 0);
}

TEST(LumFileListTest, FailedGenerationLeavesTheEarlierList)
{
    TempDir dir;
    dir.write("full/one.txt", "");
    const std::string empty = dir.mkdir("empty") + "/";
    LumFileList list;
    ASSERT_TRUE(list.generateListWithPath(dir.file("full/"), ".txt", false));
    // Kept as a copy because both a scan that finds nothing and a scan of a missing folder must
    // leave the entries alone. A caller that ignores the false result still sees the previous
    // folder.
    const std::vector<Entry> before {{"one.txt", dir.file("full/one.txt")}};
    EXPECT_FALSE(list.generateListWithPath(empty, ".txt", false));
    EXPECT_EQ(list.list(), before);
    EXPECT_FALSE(list.generateListWithPath(dir.file("missing/"), ".txt", false));
    EXPECT_EQ(list.list(), before);
}

TEST(LumFileListTest, OnlyHiddenEntriesGiveTrueAndAnEmptyList)
{
    TempDir dir;
    dir.write("one.txt", "");
    dir.write("hidden/.DS_Store", "");
    LumFileList list;
    // Fills the list first, so the count of 0 below shows that the second, successful scan
    // replaced the old entry. A folder holding just a hidden file gives true, unlike an empty one.
    ASSERT_TRUE(list.generateListWithPath(dir.path() + "/", std::nullopt, false));
    ASSERT_TRUE(list.generateListWithPath(dir.file("hidden/"), std::nullopt, false));
    EXPECT_EQ(list.count(), 0);
}

struct ListCase {
    // No value means no filter. With removeSuffix the last extension then goes, whatever it is:
    // "archive.tar.gz" becomes "archive.tar".
    std::optional<std::string> suffix;
    bool removeSuffix;
    std::vector<std::string> expected;
};

// "suffix_dot_txt_removed", "no_suffix_kept": the case's suffix and what happens to it.
std::string listCaseName(const ::testing::TestParamInfo<ListCase>& info)
{
    const ListCase& c = info.param;
    const std::string suffix = c.suffix ? "suffix_" + lumtest::testNamePart(*c.suffix) : "no_suffix";
    return suffix + (c.removeSuffix ? "_removed" : "_kept");
}

class LumFileListSuffixTest : public ::testing::TestWithParam<ListCase> { };

TEST_P(LumFileListSuffixTest, ListsVisibleMatchingNamesSortedIgnoringCase)
{
    TempDir dir;
    // ".hidden.txt" has the wanted ending but stays out because of its leading dot, and "xtxt"
    // tells the suffix "txt" from ".txt".
    for (const char* name :
        {"beta.txt", "Alpha.txt", "gamma.TXT", ".hidden.txt", "notes.rtf", "archive.tar.gz", "README", "xtxt"})
        dir.write(name, "");
    LumFileList list;
    ASSERT_TRUE(list.generateListWithPath(dir.path() + "/", GetParam().suffix, GetParam().removeSuffix));
    EXPECT_EQ(names(list), GetParam().expected);
}

// The suffix is a plain, case-sensitive ending: ".txt" skips "gamma.TXT", and "txt" also takes
// "xtxt". Sorting ignores case, so "notes" comes before "README", which byte order would reverse.
INSTANTIATE_TEST_SUITE_P(LumFileList, LumFileListSuffixTest,
    ::testing::Values(ListCase {".txt", true, {"Alpha", "beta"}}, ListCase {".txt", false, {"Alpha.txt", "beta.txt"}},
        ListCase {"txt", false, {"Alpha.txt", "beta.txt", "xtxt"}}, ListCase {".gz", true, {"archive.tar"}},
        ListCase {std::nullopt, true, {"Alpha", "archive.tar", "beta", "gamma", "notes", "README", "xtxt"}},
        ListCase {std::nullopt, false,
            {"Alpha.txt", "archive.tar.gz", "beta.txt", "gamma.TXT", "notes.rtf", "README", "xtxt"}}),
    listCaseName);

TEST(LumFileListTest, PathIsFolderAndWholeName)
{
    TempDir dir;
    dir.write("Chapter 1.txt", "");
    // The folder may be given with or without its final slash; the joined path has exactly one
    // either way.
    for (const std::string& folder : {dir.path() + "/", dir.path()}) {
        LumFileList list;
        ASSERT_TRUE(list.generateListWithPath(folder, ".txt", true));
        EXPECT_EQ(list.fileNameAtIndex(0), "Chapter 1");
        EXPECT_EQ(list.filePathAtIndex(0), dir.path() + "/Chapter 1.txt");
    }
}

TEST(LumFileListTest, DirectoryListTakesEveryVisibleEntryUnderItsWholeName)
{
    TempDir dir;
    dir.mkdir("Theme.Blue");
    dir.mkdir("autumn");
    dir.mkdir(".git");
    dir.write("loose.txt", "");
    LumFileList list;
    ASSERT_TRUE(list.generateDirectoryListAtPath(dir.path() + "/"));
    // A plain file is listed beside the folders, and "Theme.Blue" keeps what looks like an
    // extension.
    EXPECT_EQ(list.list(),
        (std::vector<Entry> {{"autumn", dir.path() + "/autumn"}, {"loose.txt", dir.path() + "/loose.txt"},
            {"Theme.Blue", dir.path() + "/Theme.Blue"}}));
}

class LumFileListEditTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // "notes" appears twice once the extensions are dropped.
        for (const char* name : {"a.txt", "b.txt", "c.txt", "notes.txt", "notes.rtf", "Themes.txt", "THEME.txt"})
            mDir.write(name, "");
        // A fatal failure here keeps the test body from running, so the index-based tests never
        // work on an unexpected list.
        ASSERT_TRUE(mList.generateListWithPath(mDir.path() + "/", std::nullopt, true));
        ASSERT_EQ(names(mList), (std::vector<std::string> {"a", "b", "c", "notes", "notes", "THEME", "Themes"}));
        ASSERT_EQ(mList.filePathAtIndex(3), mDir.file("notes.rtf"));
    }
    TempDir mDir;
    LumFileList mList;
};

TEST_F(LumFileListEditTest, IndexOfEqualStringMatchesWholeNamesIgnoringCase)
{
    // "Theme" finds "THEME" at 5 although "Themes" begins the same way; "Them" is no whole name
    // and gives -1. Of the two "notes" entries the first index is returned.
    EXPECT_EQ(mList.indexOfEqualString("Theme"), 5);
    EXPECT_EQ(mList.indexOfEqualString("themes"), 6);
    EXPECT_EQ(mList.indexOfEqualString("Them"), -1);
    EXPECT_EQ(mList.indexOfEqualString("NOTES"), 3);
}

TEST_F(LumFileListEditTest, RemovingEntries)
{
    mList.removeItemAtIndex(0);
    mList.removeItemWithName("THEMES");
    mList.removeItemWithName("absent");
    EXPECT_EQ(names(mList), (std::vector<std::string> {"b", "c", "notes", "notes", "THEME"}));
    // One call removes one entry, the first match: "notes.rtf" goes and "notes.txt" moves up to
    // index 2.
    mList.removeItemWithName("Notes");
    EXPECT_EQ(mList.filePathAtIndex(2), mDir.file("notes.txt"));
}

struct KeepCase {
    std::vector<std::string> keep;
    std::vector<std::string> expected;
};

// "keep_c_a", "keep_nothing": the names the case keeps.
std::string keepCaseName(const ::testing::TestParamInfo<KeepCase>& info)
{
    std::string name = "keep";
    for (const std::string& kept : info.param.keep)
        name += "_" + lumtest::testNamePart(kept);
    return info.param.keep.empty() ? name + "_nothing" : name;
}

class LumFileListOnlyKeepTest : public LumFileListEditTest, public ::testing::WithParamInterface<KeepCase> { };

TEST_P(LumFileListOnlyKeepTest, KeepsExactNamesInListOrder)
{
    mList.onlyKeep(GetParam().keep);
    EXPECT_EQ(names(mList), GetParam().expected);
}

// The result follows the list's order, not the order of keep: {"c", "a"} gives a, c. One kept name
// holds on to both duplicates, and an empty keep list empties everything.
INSTANTIATE_TEST_SUITE_P(LumFileList, LumFileListOnlyKeepTest,
    ::testing::Values(KeepCase {{"c", "a"}, {"a", "c"}}, KeepCase {{"notes"}, {"notes", "notes"}},
        KeepCase {{"theme", "B"}, {}}, // case counts
        KeepCase {{"zzz"}, {}}, KeepCase {{}, {}}),
    keepCaseName);

TEST_F(LumFileListEditTest, SortWithArrayFollowsTheNames)
{
    // Each name in turn pulls in all entries that bear it, so repeating "notes" repeats the pair:
    // 2 + 1 + 0 + 2 + 1 = 6 entries. Entries not named, such as "b", drop out.
    mList.sortWithArray({"notes", "a", "missing", "notes", "c"});
    const std::string rtf = mDir.file("notes.rtf");
    const std::string txt = mDir.file("notes.txt");
    EXPECT_EQ(mList.list(),
        (std::vector<Entry> {{"notes", rtf}, {"notes", txt}, {"a", mDir.file("a.txt")}, {"notes", rtf}, {"notes", txt},
            {"c", mDir.file("c.txt")}}));
}

TEST_F(LumFileListEditTest, SortWithArrayIsExact)
{
    mList.sortWithArray({"A", "Theme", "THEME"});
    EXPECT_EQ(names(mList), std::vector<std::string> {"THEME"});
}

} // namespace
