/*
 * Runs SelfTestChooser on a temporary data folder with three test sets, one of them empty. The
 * chooser reads and writes its last-used set and story through two preference callbacks, backed
 * here by a map, and learns which stories are taken from the scores stored for the user. The order
 * of calls is initialize, then loadTestsByIndex to change the set, then begin to take a story.
 */
#include "training/selftest/SelfTestChooser.h"

#include "core/records/ScoreRec.h"
#include "core/settings/PrefKeys.h"
#include "core/users/ScoresList.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

class SelfTestChooserTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Each story needs its text and its quiz under the same base name. One exists in both
        // Alpha and Beta, so a lookup by story name alone would confuse the two.
        for (const char* file : {"Alpha/One", "Alpha/Two", "Alpha/Three", "Beta/One", "Beta/Four"}) {
            mData.root().write(std::string("Lumivarro/Tests/") + file + ".sty", "story");
            mData.root().write(std::string("Lumivarro/Tests/") + file + ".tst", "quiz");
        }
        mData.root().mkdir("Lumivarro/Tests/Empty");
        mData.root().mkdir("Lumivarro/Users/Ann");
    }
    // The setter takes the value first and the key second. Both callbacks refer to the fixture's
    // map, so a test can change a preference after the chooser is built.
    PrefStrings prefs()
    {
        return {[this](const std::string& key) { return mPrefs[key]; },
            [this](const std::string& value, const std::string& key) { mPrefs[key] = value; }};
    }
    void logResult(const char* set, const char* story, int percent)
    {
        ScoreRec rec;
        ScoreRec::setField(rec.setName, set);
        ScoreRec::setField(rec.name, story);
        rec.percentComp = percent;
        rec.normalMode = 1;
        // A failed assertion here leaves only this helper; the calling test is marked as failed
        // but runs on.
        ASSERT_TRUE(ScoresList("Ann").addScore(rec));
    }

    lumtest::TempDataFolder mData;
    std::map<std::string, std::string> mPrefs;
};

} // namespace

TEST_F(SelfTestChooserTest, SelectsTheSetLastUsedAndTheStoryAfterTheLastTaken)
{
    mPrefs[PrefKeys::kLastCompTestSet] = "Alpha";
    mPrefs[PrefKeys::kLastCompTest] = "One"; // sorted: One, Three, Two
    SelfTestChooser chooser("Ann", prefs());
    chooser.initialize();
    // A folder without stories is still listed as a set.
    ASSERT_EQ(chooser.setNames(), (std::vector<std::string> {"Alpha", "Beta", "Empty"}));
    EXPECT_EQ(chooser.selectedSet(), 0);
    ASSERT_EQ(chooser.storyCount(), 3);
    EXPECT_EQ(chooser.storyName(chooser.preselectedRow()), "Three");

    mPrefs[PrefKeys::kLastCompTestSet] = "Nowhere";
    chooser.initialize();
    EXPECT_EQ(chooser.selectedSet(), 0); // no match: the first set
}

TEST_F(SelfTestChooserTest, TheReadMarkCountsOnlyResultsOfTheChosenSet)
{
    logResult("Beta", "One", -1); // a cancelled result counts as taken
    SelfTestChooser chooser("Ann", prefs());
    chooser.initialize();
    ASSERT_TRUE(chooser.loadTestsByIndex(1));
    // Rows are sorted by name, so Beta holds Four at row 0 and One at row 1.
    ASSERT_EQ(chooser.storyName(1), "One");
    EXPECT_TRUE(chooser.storyTaken(1));
    EXPECT_FALSE(chooser.storyTaken(0));
    ASSERT_TRUE(chooser.loadTestsByIndex(0));
    EXPECT_EQ(chooser.storyName(0), "One");
    EXPECT_FALSE(chooser.storyTaken(0)); // the same name in another set
}

TEST_F(SelfTestChooserTest, BeginRemembersTheChoiceAndAnEmptySetOffersNone)
{
    SelfTestChooser chooser("Ann", prefs());
    chooser.initialize();
    ASSERT_TRUE(chooser.loadTestsByIndex(1));
    // Beginning a story returns its names and path and also stores set and story as the last used
    // ones.
    const std::optional<SelfTestChooser::Choice> choice = chooser.begin(0);
    ASSERT_TRUE(choice);
    EXPECT_EQ(choice->setName, "Beta");
    EXPECT_EQ(choice->storyName, "Four");
    EXPECT_EQ(choice->storyPath, mData.dataFolder() + "Tests/Beta/Four.sty");
    EXPECT_EQ(mPrefs[PrefKeys::kLastCompTest], "Four");
    EXPECT_EQ(mPrefs[PrefKeys::kLastCompTestSet], "Beta");

    chooser.initialize();
    ASSERT_TRUE(chooser.loadTestsByIndex(2));
    EXPECT_EQ(chooser.storyCount(), 0);
    // The empty set loads successfully but has no row to select, and begin refuses row 0. Index 3
    // is past the three sets and does not load at all.
    EXPECT_EQ(chooser.preselectedRow(), -1);
    EXPECT_FALSE(chooser.begin(0));
    EXPECT_FALSE(chooser.loadTestsByIndex(3));
}
