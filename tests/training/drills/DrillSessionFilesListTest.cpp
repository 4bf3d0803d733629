/*
 * Puts drill set files into a temporary data folder, opens them as lists in memory, edits and
 * saves them, and then compares the raw bytes on disk. A set is read when its list is constructed,
 * and changes reach the file through saveToFile, so tests open a second list to see what was
 * really stored. Much of the work is on files that cannot be read: they must be moved aside or
 * left untouched, and their bytes must survive every later save. The rest covers name order, the
 * set files themselves and the lists of text and option sets a drill set uses.
 */
#include "training/drills/DrillSessionFilesList.h"
#include "training/drills/DrillConflictList.h"
#include "training/drills/DrillSessionFiles.h"
#include "training/drills/DrillSessionSets.h"

#include "core/MacRomanFields.h"
#include "core/StoreTestSupport.h"
#include "platform/files/FileSystem.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

#include <unistd.h>

namespace {

// Each test gets a data folder and an alert record of its own, so nothing carries over from one
// test to the next.
class DrillSetTest : public ::testing::Test {
protected:
    std::string put(const std::string& set, const std::string& bytes)
    {
        // Returns the full path of the file written, which the link test needs as its target.
        return mData.root().write("Lumivarro/Drills3/" + set + ".db", bytes);
    }
    std::string stored(const std::string& set) const
    {
        // Reads the bytes straight from disk, so a fault shared by the loading and saving code
        // cannot hide here.
        return lumtest::readAll(mData.dataFolder() + "Drills3/" + set + ".db");
    }
    static DrillSessionRec session(const char* textSet, const char* optSet)
    {
        DrillSessionRec s;
        lumtest::putText(s.textSet, textSet);
        lumtest::putText(s.textName, "Text");
        lumtest::putText(s.optSet, optSet);
        lumtest::putText(s.optName, "Option");
        s.speechSpeed = 5;
        return s;
    }
    // Counts all alerts since the test began, so a test that loops has to compare with the count
    // taken before.
    std::size_t alertCount() const { return mData.seams().alerts().shown().size(); }
    lumtest::TempDataFolder mData;
};

} // namespace

// Loading and saving without an edit must not change a byte, including fields the editor has no
// use for, such as spare.
TEST_F(DrillSetTest, HandMadeSetsRoundTripByteForByte)
{
    for (const char* name : {"one-drill-one-session", "one-drill-three-sessions"}) {
        const std::string bytes = lumtest::readAll(lumtest::fixture(std::string("training/") + name + ".db"));
        put("Set", bytes);
        const DrillSessionFilesList list("Set");
        ASSERT_EQ(list.loadStatus(), DrillSessionFilesList::LoadStatus::Loaded) << name;
        ASSERT_EQ(list.count(), 1);
        ASSERT_TRUE(list.saveToFile());
        EXPECT_EQ(stored("Set"), bytes) << name;
    }
    // The loop's last round left the three-session file in place, and the checks below depend on
    // that order of names.
    const DrillSessionFilesList list("Set");
    const DrillEntry* drill = list.drillAtIndex(0);
    ASSERT_NE(drill, nullptr);
    EXPECT_EQ(drill->header.name.text().bytes(), "Three");
    ASSERT_EQ(drill->sessions.size(), 3u);
    const DrillSessionRec& second = drill->sessions[1];
    EXPECT_EQ(second.textName.text().bytes(), "Lines 2");
    EXPECT_EQ(second.optSet.text().bytes(), "Mine");
    EXPECT_EQ(second.speedType, 2u);
    EXPECT_EQ(second.forceToChar, 1);
    EXPECT_EQ(second.unit, 2);
    EXPECT_EQ(second.speechSpeed, 15);
    EXPECT_EQ(second.spare, 7);
    EXPECT_DOUBLE_EQ(second.goalFactor, 1.1);
    EXPECT_EQ(drill->sessions[2].percentBetween, 60);
    EXPECT_EQ(list.sessionCountAtIndex(0), 3);
}

// An older record without the marker reads as speed 8. After the edit 14 comes back from disk, so
// saving must write the marker too; otherwise the reload would give 8 again.
TEST_F(DrillSetTest, ASessionWithoutTheMarkerHasSpeechSpeedEight)
{
    put("Old", lumtest::readAll(lumtest::fixture("training/session-without-speech-marker.db")));
    DrillSessionFilesList list("Old");
    ASSERT_EQ(list.count(), 1);
    EXPECT_EQ(list.drillAtIndex(0)->sessions[0].speechSpeed, 8);
    DrillSessionRec changed = list.drillAtIndex(0)->sessions[0];
    changed.speechSpeed = 14;
    ASSERT_TRUE(list.updateSession(changed, 0, 0));
    ASSERT_TRUE(list.saveToFile());
    EXPECT_EQ(DrillSessionFilesList("Old").drillAtIndex(0)->sessions[0].speechSpeed, 14);
}

// A drill takes 284 bytes and a session 548, so the good file is 284 + 3 × 548 = 1928 bytes. Each
// variant breaks one rule of that layout.
TEST_F(DrillSetTest, ADamagedFileIsKeptAsideBeforeAnySaveAndTheSetGoesOnEmpty)
{
    const std::string good = lumtest::readAll(lumtest::fixture("training/one-drill-three-sessions.db"));
    std::string negative = good;
    // The session count is a 16-bit number at offset 82, low byte first, so two bytes of ff make
    // -1. Setting just the low byte to 4 below claims a session that is not there.
    negative[82] = '\xff';
    negative[83] = '\xff'; // session count -1
    std::string tooMany = good;
    tooMany[82] = 4; // one session more than the file holds
    std::string unterminated = good;
    // Fills all 81 bytes of the drill name, leaving no terminating zero. The session variant below
    // does the same to a field 162 bytes into the first session.
    std::memset(unterminated.data(), 'n', 81);
    mData.seams().useSourceStringTables();
    std::string unterminatedSession = good;
    std::memset(unterminatedSession.data() + 284 + 162, 'o', 81);
    // Whole drills before the damage: the save must not be what loses them.
    const std::string wholeDrillThenCut = good + good.substr(0, 300);
    const std::string file = mData.dataFolder() + "Drills3/Bäd.db";
    // 283 bytes is one short of a drill header, and the next variant lacks the last byte of the
    // last session. The final one has a whole drill, then a header and 16 bytes of a session.
    for (const std::string& bytes : {good.substr(0, 283), good.substr(0, good.size() - 1), negative, tooMany,
             unterminated, unterminatedSession, wholeDrillThenCut}) {
        put("Bäd", bytes);
        const std::size_t before = alertCount();
        DrillSessionFilesList list("Bäd");
        EXPECT_EQ(list.loadStatus(), DrillSessionFilesList::LoadStatus::Damaged) << bytes.size();
        // No drill is salvaged, not even the whole one before the cut. The complete bytes stay in
        // the file kept aside.
        EXPECT_EQ(list.count(), 0);
        ASSERT_EQ(alertCount(), before + 1);
        EXPECT_EQ(mData.seams().alerts().shown().back().text,
            "The drill set \"Bäd\" is damaged and cannot be read, so it opens without drills. The damaged file "
            "has been kept in the folder \"Drills3\" as Bäd.db.corrupt.");
        EXPECT_EQ(lumtest::readAll(file + ".corrupt"), bytes);
        EXPECT_EQ(stored("Bäd"), ""); // the set stays, empty, in a file of its own

        // The editor's OK without a change, then with a new drill: the damaged bytes stay.
        ASSERT_TRUE(list.saveToFile());
        ASSERT_TRUE(list.addNewDrillFromSession(session("Texts", "Mine"), "Fresh"));
        ASSERT_TRUE(list.saveToFile());
        EXPECT_EQ(lumtest::readAll(file + ".corrupt"), bytes);
        EXPECT_EQ(DrillSessionFilesList("Bäd").count(), 1);
        // Frees the name for the next round, whose message and check expect this same .corrupt
        // name.
        ASSERT_TRUE(platform::fs::removeFile(file + ".corrupt"));
    }
}

TEST_F(DrillSetTest, ADamagedFileThatCannotBeMovedIsNeverWrittenOver)
{
    const std::string good = lumtest::readAll(lumtest::fixture("training/one-drill-three-sessions.db"));
    const std::string damaged = good + good.substr(0, 100);
    put("Stuck", damaged);
    const std::string file = mData.dataFolder() + "Drills3/Stuck.db";
    // With every name for a kept copy in use, the damaged file has to stay where it is, and the
    // list must then refuse to save over it.
    lumtest::takeEveryCorruptName(file);
    mData.seams().useSourceStringTables();
    const std::string notKept = "The drill set \"Stuck\" is damaged and cannot be read, and its file could not be "
                                "moved aside, so it opens without drills. Changes to this set cannot be saved "
                                "until its file in the folder \"Drills3\" is repaired or removed.";

    DrillSessionFilesList list("Stuck");
    EXPECT_EQ(list.loadStatus(), DrillSessionFilesList::LoadStatus::Damaged);
    ASSERT_EQ(alertCount(), 1u);
    EXPECT_EQ(mData.seams().alerts().shown().back().text, notKept);
    // Edits in memory still work on such a list; it is the save that fails.
    ASSERT_TRUE(list.addNewDrillFromSession(session("Texts", "Mine"), "Fresh"));
    EXPECT_FALSE(list.saveToFile());
    EXPECT_FALSE(list.saveToFile());
    // One alert from loading and one from each of the two refused saves.
    ASSERT_EQ(alertCount(), 3u); // each refusal says why
    EXPECT_EQ(mData.seams().alerts().shown().back().text, notKept);
    EXPECT_EQ(stored("Stuck"), damaged);
}

TEST_F(DrillSetTest, WhatIsNotAFileOfDrillsIsKeptAsideAndNeverFollowed)
{
    // A link to another set's file: the load must not read the other set as this one's.
    const std::string other = put("Other", "");
    const std::string folder = mData.dataFolder() + "Drills3/";
    ASSERT_EQ(::symlink(other.c_str(), (folder + "Linked.db").c_str()), 0);
    // A folder that carries the name of a set file.
    mData.root().mkdir("Lumivarro/Drills3/Folder.db");
    {
        // Just over the limit, without the disk space.
        std::FILE* big = std::fopen((folder + "Huge.db").c_str(), "wb");
        ASSERT_NE(big, nullptr);
        // Extending the empty file sets its length to one byte over the limit without writing any
        // data.
        ASSERT_EQ(::ftruncate(::fileno(big), static_cast<off_t>(DrillSessionFilesList::kMaxSetFileBytes + 1)), 0);
        std::fclose(big);
    }
    for (const char* set : {"Linked", "Folder", "Huge"}) {
        DrillSessionFilesList list(set);
        EXPECT_EQ(list.loadStatus(), DrillSessionFilesList::LoadStatus::Damaged) << set;
        // The check must not follow links: what was moved aside is the link itself, and following
        // it would test the other set's file instead.
        EXPECT_TRUE(platform::fs::existsNoFollow(folder + set + ".db.corrupt")) << set;
        // An ordinary file has taken the old name, so the save below no longer goes through the
        // link, into the folder or onto the huge file.
        EXPECT_TRUE(platform::fs::isRegularFile(folder + set + ".db")) << set;
        EXPECT_TRUE(list.saveToFile()) << set;
    }
    EXPECT_EQ(lumtest::readAll(other), ""); // nothing written through the link
}

TEST_F(DrillSetTest, AnEmptyFileIsAnEmptySetAndAMissingOneIsToldOnce)
{
    mData.root().mkdir("Lumivarro/Drills3");
    ASSERT_TRUE(DrillSessionFiles::createDrillSessionSet("Empty"));
    // Creating a set that exists is refused, so a set with drills in it cannot be replaced by an
    // empty one.
    EXPECT_FALSE(DrillSessionFiles::createDrillSessionSet("Empty"));
    DrillSessionFilesList empty("Empty");
    EXPECT_EQ(empty.loadStatus(), DrillSessionFilesList::LoadStatus::Loaded);
    EXPECT_EQ(alertCount(), 0u);
    EXPECT_EQ(empty.sessionCountAtIndex(0), 0); // told: the set holds no drills
    EXPECT_EQ(alertCount(), 1u);
    ASSERT_TRUE(empty.saveToFile());
    // A set without drills is stored as a file of no bytes, with no header for the set itself.
    EXPECT_EQ(stored("Empty"), "");

    const DrillSessionFilesList missing("Missing");
    EXPECT_EQ(missing.loadStatus(), DrillSessionFilesList::LoadStatus::Missing);
    ASSERT_EQ(alertCount(), 2u);
    EXPECT_EQ(mData.seams().alerts().shown().back().text, "The Drill \"Missing\" was not found.");
    EXPECT_FALSE(missing.saveToFile()); // never creates the file
    EXPECT_FALSE(platform::fs::exists(mData.dataFolder() + "Drills3/Missing.db"));
}

TEST_F(DrillSetTest, EditsKeepCountsAndNameOrder)
{
    mData.root().mkdir("Lumivarro/Drills3");
    ASSERT_TRUE(DrillSessionFiles::createDrillSessionSet("Set"));
    DrillSessionFilesList list("Set");
    // Added out of order on purpose. The list sorts without regard to case first and then puts the
    // capital form ahead, giving Alpha, alpha, Beta, beta.
    for (const char* name : {"beta", "Alpha", "alpha", "Beta", "gamma"})
        ASSERT_TRUE(list.addNewDrillFromSession(session("T", "O"), name));
    EXPECT_FALSE(list.addNewDrillFromSession(session("T", "O"), ""));
    // A name may have 79 characters at most; 80 is refused whole and not cut short. The 79 x's
    // below sort last, after gamma.
    EXPECT_FALSE(list.addNewDrillFromSession(session("T", "O"), std::string(80, 'x')));
    ASSERT_TRUE(list.addNewDrillFromSession(session("T", "O"), std::string(79, 'x')));
    const char* order[] = {"Alpha", "alpha", "Beta", "beta", "gamma", nullptr};
    for (int i = 0; order[i]; ++i)
        EXPECT_EQ(list.stringAtIndex(i), order[i]);
    // Looking up a drill respects case, unlike the sorting, so "ALPHA" finds neither of its two
    // neighbours.
    EXPECT_EQ(list.indexOfEqualString("alpha"), 1);
    EXPECT_EQ(list.indexOfEqualString("ALPHA"), -1);
    EXPECT_EQ(list.drillByName(platform::MacRomanText("Beta")), list.drillAtIndex(2));

    ASSERT_TRUE(list.addSession(session("T2", "O2"), 2));
    // The copy takes both sessions of Beta and sorts to the front, which moves every other drill
    // up by one index.
    ASSERT_TRUE(list.duplicateDrillAtIndex(2, "Aardvark"));
    EXPECT_EQ(list.stringAtIndex(0), "Aardvark");
    EXPECT_EQ(list.sessionCountAtIndex(0), 2);
    EXPECT_EQ(list.drillAtIndex(0)->sessions[1].textSet.text().bytes(), "T2");
    ASSERT_TRUE(list.removeSessionIndex(0, 0));
    // The count in the header must follow the removal, since loading trusts it to tell how many
    // sessions come next.
    EXPECT_EQ(list.drillAtIndex(0)->header.sessionCount, 1);
    EXPECT_EQ(list.drillAtIndex(0)->sessions[0].textSet.text().bytes(), "T2");
    EXPECT_FALSE(list.removeSessionIndex(1, 0));
    ASSERT_TRUE(list.removeDrillAtIndex(1)); // Alpha
    ASSERT_TRUE(list.saveToFile());

    const DrillSessionFilesList again("Set");
    ASSERT_EQ(again.count(), 6);
    EXPECT_EQ(again.stringAtIndex(1), "alpha");
    EXPECT_EQ(again.sessionCountAtIndex(0), 1);
    EXPECT_EQ(again.sessionCountAtIndex(9), 1); // told, and the first drill's count
    // Five drills, the long name and the copy, less Alpha, make 6. Beta has two sessions and the
    // others one each, so 7: 1704 + 3836 = 5540 bytes.
    EXPECT_EQ(stored("Set").size(), 6 * 284 + 7 * 548u);
}

// Sorting needs a strict order: a name is not before itself, and of two names that differ in case
// just one comes first. A comparison that said yes both ways would break std::sort.
TEST_F(DrillSetTest, TheNameOrderIsStrict)
{
    DrillRec a, b, c;
    lumtest::putText(a.name, "abc");
    lumtest::putText(b.name, "ABC");
    lumtest::putText(c.name, "abd");
    EXPECT_TRUE(DrillSessionFilesList::compareDrillNames(b, a));
    EXPECT_FALSE(DrillSessionFilesList::compareDrillNames(a, b));
    EXPECT_FALSE(DrillSessionFilesList::compareDrillNames(a, a));
    EXPECT_TRUE(DrillSessionFilesList::compareDrillNames(a, c));
    EXPECT_TRUE(DrillSessionFilesList::compareDrillNames(b, c));
}

TEST_F(DrillSetTest, SetFilesAreListedDuplicatedAndRemoved)
{
    mData.root().mkdir("Lumivarro/Drills3");
    EXPECT_EQ(DrillSessionSets().count(), 0);
    put("First", lumtest::readAll(lumtest::fixture("training/one-drill-one-session.db")));
    // A file without the .db ending is not a set, so the count below stays at 2.
    mData.root().write("Lumivarro/Drills3/notes.txt", "x");
    EXPECT_TRUE(DrillSessionFiles::duplicateDrill("First", "Second"));
    // Copying onto an existing set is refused and leaves that set as it was.
    EXPECT_FALSE(DrillSessionFiles::duplicateDrill("First", "Second"));
    EXPECT_EQ(stored("Second"), stored("First"));
    // Names that would lead out of the folder or into another one are refused.
    EXPECT_FALSE(DrillSessionFiles::createDrillSessionSet(".."));
    EXPECT_FALSE(DrillSessionFiles::createDrillSessionSet("a/b"));
    const DrillSessionSets sets;
    ASSERT_EQ(sets.count(), 2);
    // Sets are found without regard to case, whereas the drills inside a set are matched exactly.
    EXPECT_EQ(sets.indexOfEqualString("second"), 1);
    EXPECT_TRUE(DrillSessionFiles::removeDrillSessionSet("Second"));
    EXPECT_EQ(DrillSessionSets().count(), 1);
}

TEST_F(DrillSetTest, ConflictListsNameEachSetOnceInOrderOfUse)
{
    put("Three", lumtest::readAll(lumtest::fixture("training/one-drill-three-sessions.db")));
    DrillConflictList options;
    int count = 0;
    // The count comes back through the second argument, and the call below overwrites it. Three
    // sessions use two option sets, so the one used twice is listed once.
    options.createCOSetList("Three", count);
    ASSERT_EQ(count, 2);
    EXPECT_EQ(options.getStringAtIndex(0), "# Standard Options");
    EXPECT_EQ(options.getStringAtIndex(1), "Mine");
    DrillConflictList texts;
    texts.createDTSetList("Three", count);
    ASSERT_EQ(count, 2);
    EXPECT_EQ(texts.getStringAtIndex(0), "Basics");
    EXPECT_EQ(texts.getStringAtIndex(1), "More");
}
