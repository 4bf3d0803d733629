/*
 * Tests the store of drill texts, in which a set is a folder under DrillText and a text is a .txt
 * file inside it. The tests put files straight on disk or go through DrillFiles, then look at the
 * result through DrillFilesList for the texts of one set, through DrillTextSets for the sets, or
 * at the raw bytes. Each test has a temporary data folder of its own that starts without
 * DrillText, so that folder has to exist before a set can be created.
 */
#include "training/drilltexts/DrillFiles.h"
#include "training/drilltexts/DrillFilesList.h"
#include "training/drilltexts/DrillTextSets.h"

#include "platform/files/FileSystem.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

class DrillTextStoreTest : public ::testing::Test {
protected:
    std::string put(const std::string& relative, const std::string& bytes)
    {
        return mData.root().write("Lumivarro/DrillText/" + relative, bytes);
    }
    lumtest::TempDataFolder mData;
};

} // namespace

TEST_F(DrillTextStoreTest, ListsOnlyVisibleTextFiles)
{
    put("Set/One.txt", "1");
    put("Set/Two.txt", "2");
    put("Set/other.doc", "x");
    put("Set/.hidden.txt", "h");
    const DrillFilesList list("Set");
    ASSERT_EQ(list.count(), 2);
    EXPECT_EQ(list.getStringAtIndex(0), "One");
    EXPECT_EQ(list.getFSRefAtIndex(1), mData.dataFolder() + "DrillText/Set/Two.txt");
    // A missing set, or a name that leads out of DrillText, gives an empty list.
    EXPECT_EQ(DrillFilesList("Missing").count(), 0);
    EXPECT_EQ(DrillFilesList("..").count(), 0);
}

TEST_F(DrillTextStoreTest, SavingReplacesTheWholeTextAndReadingCleansIt)
{
    mData.root().mkdir("Lumivarro/DrillText/Set");
    ASSERT_TRUE(
        DrillFiles::saveDrillTextFile("Set", "T", platform::MacRomanText("A much longer first text\r\nsecond line")));
    // This text is shorter than the first, so a tail left over from the earlier save would show in
    // the bytes.
    ASSERT_TRUE(DrillFiles::saveDrillTextFile("Set", "T", platform::MacRomanText("Short\r\n@mark")));
    EXPECT_EQ(lumtest::readAll(mData.dataFolder() + "DrillText/Set/T.txt"), "Short\r\n@mark");
    // The file keeps its "\r\n" and "@"; only the text handed back has a single "\r" and no "@".
    EXPECT_EQ(DrillFiles::getDrillTextBySetName("Set", "T.txt"), "Short\rmark");

    const std::size_t before = mData.seams().alerts().shown().size();
    EXPECT_FALSE(DrillFiles::getDrillTextBySetName("Set", "None.txt"));
    EXPECT_EQ(mData.seams().alerts().shown().size(), before + 1); // the missing file is told
}

TEST_F(DrillTextStoreTest, RefusedNamesAndMissingSetsWriteNothing)
{
    mData.root().mkdir("Lumivarro/DrillText/Set");
    // As part of a path, an empty name or "." means the folder itself, ".." its parent and "x/y"
    // something one level deeper.
    for (const std::string& name : {std::string(), std::string("."), std::string(".."), std::string("x/y")}) {
        EXPECT_FALSE(DrillFiles::saveDrillTextFile("Set", name, platform::MacRomanText("x"))) << name;
        EXPECT_FALSE(DrillFiles::createDrillSet(name)) << name;
        EXPECT_FALSE(DrillFiles::removeDrillSet(name)) << name;
    }
    EXPECT_FALSE(DrillFiles::saveDrillTextFile("Missing", "T", platform::MacRomanText("x")));
    EXPECT_FALSE(platform::fs::exists(mData.dataFolder() + "DrillText/Missing"));
    EXPECT_FALSE(DrillFiles::getDrillTextBySetName("Set", "../../Tests/x.txt"));
}

TEST_F(DrillTextStoreTest, SetsAreCreatedDuplicatedAndRemoved)
{
    EXPECT_EQ(DrillTextSets().count(), 0); // no DrillText folder
    EXPECT_FALSE(DrillFiles::createDrillSet("One"));
    mData.root().mkdir("Lumivarro/DrillText");
    ASSERT_TRUE(DrillFiles::createDrillSet("One"));
    EXPECT_FALSE(DrillFiles::createDrillSet("One"));
    EXPECT_FALSE(DrillFiles::duplicateDrillSet("One", "Empty")); // nothing to copy
    // The duplication reports failure, yet the new folder stays. It is the third set counted
    // below, beside One and Two.
    EXPECT_TRUE(platform::fs::isDirectory(mData.dataFolder() + "DrillText/Empty"));
    put("One/t.txt", "text");
    EXPECT_TRUE(DrillFiles::duplicateDrillSet("One", "Two"));
    EXPECT_FALSE(DrillFiles::duplicateDrillSet("One", "Two"));
    EXPECT_EQ(DrillFilesList("Two").count(), 1);
    EXPECT_EQ(DrillTextSets().count(), 3);
    EXPECT_TRUE(DrillFiles::removeDrillTextFile("Two", "t"));
    EXPECT_EQ(DrillFilesList("Two").count(), 0);
    EXPECT_TRUE(DrillFiles::removeDrillSet("Two"));
    EXPECT_EQ(DrillTextSets().indexOfEqualString("two"), -1);
}
