/*
 * Checks how the score list of one user is loaded from and saved to a property list on disk. The
 * fixture gives a data folder (mData) and a record of the alerts shown (mAlerts), and Ann is
 * created before a test body starts. A list loads its file when it is constructed and saves as
 * part of each add or remove, so a test must put its file in place first and construct a new list
 * to see what was stored. Tests therefore compare three views: the list in memory, a reread list
 * and the raw file.
 */
#include "core/users/ScoresList.h"
#include "core/messages/ErrorKeys.h"

#include "core/MacRomanFields.h"
#include "core/StoreTestSupport.h"
#include "core/UsersTestFixture.h"
#include "core/messages/LumAlert.h"
#include "platform/text/PropertyList.h"

#include <gtest/gtest.h>

#include <string>

using lumtest::fixture;
using lumtest::readAll;

namespace {

class ScoresListTest : public lumtest::UsersTest {
protected:
    void SetUp() override
    {
        UsersTest::SetUp();
        makeUser("Ann");
    }
    std::string scoreFile() const { return userFile("Ann", "Testres3m.db"); }
    // Replaces Ann's score file with a stored sample. Call it before constructing the list under
    // test, because a list that is already loaded does not notice the change.
    void installFixture(const std::string& name) const
    {
        mData.root().write("Lumivarro/Users/Ann/Testres3m.db", readAll(fixture("core/users/" + name)));
    }
    // Builds a record with fixed seconds and set name, so that two scores differ just in what a
    // test passes in. The two preset fields keep their defaults, and selfPaced becomes normalMode
    // 1 or 0.
    static ScoreRec makeScore(const std::string& story, std::int32_t speed, std::int32_t percent, bool selfPaced = true)
    {
        ScoreRec rec;
        rec.speedValue = speed;
        rec.percentComp = percent;
        rec.seconds = 1000;
        ScoreRec::setField(rec.name, story);
        ScoreRec::setField(rec.setName, "Set");
        rec.normalMode = selfPaced ? 1 : 0;
        return rec;
    }
};

} // namespace

TEST_F(ScoresListTest, ReadsEveryFieldOfAScoreFile)
{
    installFixture("mixed-scores.plist");
    // The lower-case name still finds Ann's folder, and userName() then gives the folder's
    // spelling, not the caller's.
    const ScoresList scores("ann");
    ASSERT_EQ(scores.count(), 3);
    EXPECT_EQ(scores.userName(), "Ann");

    ScoreRec rec;
    ASSERT_TRUE(scores.score(rec, 0));
    EXPECT_EQ(rec.speedValue, 312);
    EXPECT_EQ(rec.percentComp, 90);
    // The cast is needed because seconds is a float: at this size floats are 64 apart, so
    // 731234567.5 is held as 731234560 and would not equal the double.
    EXPECT_EQ(rec.seconds, static_cast<float>(731234567.5));
    EXPECT_EQ(rec.name.text().bytes(),
        "Caf\x8E"
        " Society");
    // The field holds Mac Roman, where one byte 8E is the accented letter; fieldText gives the
    // same letter as the two UTF-8 bytes C3 A9.
    EXPECT_EQ(ScoreRec::fieldText(rec.name), "Caf\xC3\xA9 Society");
    EXPECT_EQ(rec.setName.text().bytes(), "# 1 - General");
    EXPECT_EQ(rec.normalMode, 1);

    ASSERT_TRUE(scores.score(rec, 1));
    EXPECT_EQ(rec.percentComp, -1);
    EXPECT_EQ(rec.preSetOptionSet.text().bytes(), "Pacing Presets");
    EXPECT_EQ(rec.preSetOption.text().bytes(), "Brisk");
    EXPECT_EQ(rec.normalMode, 0);

    // Missing keys: numbers 0, names empty, forced-speed.
    ASSERT_TRUE(scores.score(rec, 2));
    // rec still holds the previous score, with its names and its -1, so comparing whole records
    // also proves that score() resets the fields whose keys are absent.
    ScoreRec expected;
    expected.speedValue = 250;
    EXPECT_EQ(rec, expected);

    // With three scores the valid indexes are 0 to 2. An index outside them is answered with false
    // and raises no alert.
    EXPECT_FALSE(scores.score(rec, 3));
    EXPECT_FALSE(scores.score(rec, -1));
    EXPECT_TRUE(mAlerts.shown().empty());
}

TEST_F(ScoresListTest, AppendedScoresAreWrittenAsTypedDictionaries)
{
    ScoresList scores("Ann");
    ScoreRec rec = makeScore("Tides", 640, -1, false);
    rec.seconds = 731299999.0f;
    ScoreRec::setField(rec.preSetOptionSet, "Pacing");
    ScoreRec::setField(rec.preSetOption, "Brisk");
    ASSERT_TRUE(scores.addScore(rec));

    // The file is read without ScoresList, so a mistake made alike in writing and reading cannot
    // cancel itself out.
    const auto read = platform::readPropertyList(scoreFile());
    ASSERT_TRUE(read.ok()) << read.message;
    const auto* list = read.value.find("Scores");
    ASSERT_TRUE(list && list->isArray());
    ASSERT_EQ(list->array().size(), 1u);
    const auto& d = list->array()[0];
    ASSERT_TRUE(d.isDict());
    // Exactly the eight keys checked below are written; an extra or missing one fails here.
    EXPECT_EQ(d.dict().size(), 8u);
    EXPECT_TRUE(d.find("SpeedValue")->isInteger());
    EXPECT_EQ(d.find("PercentComp")->toInteger(), -1);
    EXPECT_TRUE(d.find("Seconds")->isReal());
    EXPECT_EQ(static_cast<float>(d.find("Seconds")->toReal()), 731299999.0f);
    EXPECT_EQ(d.find("Name")->toString(), "Tides");
    EXPECT_EQ(d.find("SetName")->toString(), "Set");
    EXPECT_EQ(d.find("PreSetOptionSet")->toString(), "Pacing");
    EXPECT_EQ(d.find("PreSetOption")->toString(), "Brisk");
    // normalMode is a number in the record but a boolean in the file, so 0 has to arrive as false
    // and not as an integer.
    ASSERT_TRUE(d.find("NormalMode")->isBool());
    EXPECT_FALSE(d.find("NormalMode")->toBool());

    ScoreRec back;
    ASSERT_TRUE(ScoresList("Ann").score(back, 0));
    EXPECT_EQ(back, rec);
}

TEST_F(ScoresListTest, NamesOfUpTo80BytesSurviveAReload)
{
    const std::string ascii80(80, 'a');
    std::string accented80; // 80 characters, two bytes each in UTF-8, one in Mac Roman
    for (int i = 0; i < 80; ++i)
        accented80 += "\xC3\xA9";
    ScoresList scores("Ann");
    ScoreRec rec = makeScore(ascii80, 300, 80);
    // The limit of 80 counts bytes after conversion: this text is 160 bytes in UTF-8 but 80 in Mac
    // Roman, so it fits uncut.
    ScoreRec::setField(rec.setName, accented80);
    ScoreRec::setField(rec.preSetOptionSet, ascii80 + "bcd"); // too long: cut to 80
    ASSERT_TRUE(scores.addScore(rec));

    ScoreRec back;
    ASSERT_TRUE(ScoresList("Ann").score(back, 0));
    EXPECT_EQ(ScoreRec::fieldText(back.name), ascii80);
    EXPECT_EQ(ScoreRec::fieldText(back.setName), accented80);
    EXPECT_EQ(ScoreRec::fieldText(back.preSetOptionSet), ascii80);
    // This holds although one name was too long, because setField had already cut 83 bytes to 80
    // in rec itself, before the save.
    EXPECT_EQ(back, rec);
}

TEST_F(ScoresListTest, StoredNamesLongerThanAFieldAreCut)
{
    // Writing the file by hand bypasses setField, so the cut from 100 to 80 has to happen while
    // loading.
    mData.root().write("Lumivarro/Users/Ann/Testres3m.db",
        "<plist version=\"1.0\"><dict><key>Scores</key><array><dict><key>Name</key><string>" + std::string(100, 'n')
            + "</string></dict></array></dict></plist>");
    ScoreRec rec;
    ASSERT_TRUE(ScoresList("Ann").score(rec, 0));
    EXPECT_EQ(lumtest::textOf(rec.name), std::string(80, 'n'));
}

TEST_F(ScoresListTest, RemovingScores)
{
    ScoresList scores("Ann");
    for (const char* story : {"One", "Two", "Three"})
        ASSERT_TRUE(scores.addScore(makeScore(story, 300, 80)));

    EXPECT_FALSE(scores.removeScoreAtIndex(3));
    EXPECT_FALSE(scores.removeScoreAtIndex(-1));
    ASSERT_TRUE(scores.removeScoreAtIndex(1));
    // A fresh list shows that the removal reached the disk and took out the middle score alone.
    const ScoresList reread("Ann");
    ASSERT_EQ(reread.count(), 2);
    EXPECT_TRUE(reread.isValidStory("One", "Set"));
    EXPECT_FALSE(reread.isValidStory("Two", "Set"));
    EXPECT_TRUE(reread.isValidStory("Three", "Set"));

    ASSERT_TRUE(scores.removeAllScores());
    EXPECT_EQ(scores.count(), 0);
    // Clearing the list leaves a file with an empty Scores array; the file is not deleted.
    const auto read = platform::readPropertyList(scoreFile());
    ASSERT_TRUE(read.ok());
    ASSERT_TRUE(read.value.find("Scores") && read.value.find("Scores")->isArray());
    EXPECT_TRUE(read.value.find("Scores")->array().empty());
}

TEST_F(ScoresListTest, TakenStoriesAreMatchedExactly)
{
    ScoresList scores("Ann");
    // isValidStory answers true once the list holds a score for that story and set, whatever its
    // speed, percentage or mode. Case and full length count in the match.
    EXPECT_FALSE(scores.isValidStory("One", "Set"));
    ASSERT_TRUE(scores.addScore(makeScore("One", 300, -1, false))); // cancelled and forced: still taken
    EXPECT_TRUE(scores.isValidStory("One", "Set"));
    EXPECT_FALSE(scores.isValidStory("one", "Set"));
    EXPECT_FALSE(scores.isValidStory("One", "set"));
    EXPECT_FALSE(scores.isValidStory("On", "Set"));

    // These two differ in speed, percentage and mode and still compare as the same story; a
    // different set name is enough to part them.
    ScoreRec a = makeScore("One", 1, 1), b = makeScore("One", 2, 2, false);
    EXPECT_TRUE(ScoresList::compTest(a, b));
    ScoreRec::setField(b.setName, "Other");
    EXPECT_FALSE(ScoresList::compTest(a, b));
}

TEST_F(ScoresListTest, TwoListsOfOneUserDoNotSeeEachOthersChanges)
{
    ScoresList first("Ann");
    ScoresList second("Ann");
    ASSERT_TRUE(first.addScore(makeScore("One", 300, 80)));
    // second was loaded before the add and keeps its empty copy. Its own save then writes that
    // copy plus "Two" over the file, so "One" is lost and the count is 1, not 2.
    EXPECT_EQ(second.count(), 0);
    ASSERT_TRUE(second.addScore(makeScore("Two", 300, 80))); // the last writer wins
    const ScoresList third("Ann");
    EXPECT_EQ(third.count(), 1);
    EXPECT_TRUE(third.isValidStory("Two", "Set"));
}

TEST_F(ScoresListTest, ADamagedScoreFileIsKeptAsideReportedAndNeverOverwritten)
{
    // Four kinds of damage: a file cut short, a root that is not a dictionary, a score that is not
    // a dictionary, and a dictionary without the Scores key.
    const std::string damaged[] = {
        readAll(fixture("core/users/truncated-scores.plist")),
        "<plist version=\"1.0\"><array/></plist>",
        "<plist version=\"1.0\"><dict><key>Scores</key><array><string>x</string></array></dict></plist>",
        "<plist version=\"1.0\"><dict><key>Results</key><array/></dict></plist>",
    };
    for (const auto& bytes : damaged) {
        // The copy from the previous round has to go, since the checks below expect this round's
        // bytes under exactly this name.
        platform::fs::removeFile(scoreFile() + ".corrupt");
        mData.root().write("Lumivarro/Users/Ann/Testres3m.db", bytes);
        mAlerts.clear();

        ScoresList scores("Ann");
        EXPECT_EQ(scores.count(), 0);
        ASSERT_EQ(mAlerts.shown().size(), 1u);
        EXPECT_NE(mAlerts.shown()[0].text.find("Testres3m.db.corrupt"), std::string::npos);
        EXPECT_NE(mAlerts.shown()[0].text.find("Ann"), std::string::npos);
        // The add succeeds because loading has already moved the damaged file aside, which leaves
        // the name free for a new one.
        ASSERT_TRUE(scores.addScore(makeScore("New", 300, 80)));
        EXPECT_EQ(readAll(scoreFile() + ".corrupt"), bytes);
        EXPECT_EQ(ScoresList("Ann").count(), 1);
        EXPECT_EQ(mAlerts.shown().size(), 1u);
    }
}

TEST_F(ScoresListTest, ADamagedScoreFileThatCannotBeMovedIsNeverWrittenOver)
{
    installFixture("truncated-scores.plist");
    const std::string damaged = readAll(scoreFile());
    // With the names for a kept copy used up, loading cannot move the file. This has to come
    // before the list is constructed, as that is when the move is tried.
    lumtest::takeEveryCorruptName(scoreFile());

    ScoresList scores("ann");
    EXPECT_EQ(scores.count(), 0);
    ASSERT_EQ(mAlerts.shown().size(), 1u);
    EXPECT_EQ(
        mAlerts.shown()[0].text, formatWithStrings(LumAlert::errorText(ErrorKeys::kScoresFileDamagedNotKept), {"Ann"}));

    // The save is refused to protect the damaged bytes, and a second alert reports it. The return
    // value tells of the save, not of the list, which has still grown by one.
    EXPECT_FALSE(scores.addScore(makeScore("New", 300, 80)));
    EXPECT_EQ(scores.count(), 1); // kept in memory only
    EXPECT_EQ(readAll(scoreFile()), damaged);
    ASSERT_EQ(mAlerts.shown().size(), 2u);
    EXPECT_EQ(mAlerts.shown()[1].text, formatWithStrings(LumAlert::errorText(ErrorKeys::kScoresSaveErr), {"Ann"}));
}

TEST_F(ScoresListTest, AMissingOrEmptyFileIsAnEmptyListWithoutAWord)
{
    EXPECT_EQ(ScoresList("Ann").count(), 0);
    EXPECT_FALSE(platform::fs::exists(scoreFile())); // reading creates nothing
    // A file of zero bytes counts as no scores, not as damage: no alert, no kept copy, and the
    // next add writes over it.
    mData.root().write("Lumivarro/Users/Ann/Testres3m.db", "");
    ScoresList scores("Ann");
    EXPECT_EQ(scores.count(), 0);
    ASSERT_TRUE(scores.addScore(makeScore("One", 300, 80)));
    EXPECT_EQ(ScoresList("Ann").count(), 1);
    EXPECT_FALSE(platform::fs::exists(scoreFile() + ".corrupt"));
    EXPECT_TRUE(mAlerts.shown().empty());
}

TEST_F(ScoresListTest, AFailedSaveIsReportedAndTheResultKeptInMemory)
{
    ScoresList scores("Ann");
    // The folder takes the file's place after the list has loaded, so it is the save that meets it
    // and not the load.
    mData.root().mkdir("Lumivarro/Users/Ann/Testres3m.db/inside"); // nothing can be renamed over it
    EXPECT_FALSE(scores.addScore(makeScore("One", 300, 80)));
    EXPECT_EQ(scores.count(), 1);
    ASSERT_EQ(mAlerts.shown().size(), 1u);
    EXPECT_NE(mAlerts.shown()[0].text.find("Ann"), std::string::npos);

    // A name that would lead out of the users' folder gets an empty path. The add fails without an
    // alert, so the count below stays at the one from Ann's failed save.
    ScoresList nobody("../Ann");
    EXPECT_FALSE(nobody.addScore(makeScore("One", 300, 80)));
    EXPECT_EQ(ScoresList::scoreFilePath("../Ann"), "");
    EXPECT_EQ(mAlerts.shown().size(), 1u);
}
