// The runners of course activities on small data folders, with fake panels: which story a
// test activity takes, what a missing test set gives each type, how a warm-up drill's
// sessions decide its result, a drill without a base reading speed, a drill its set lacks,
// the game level, and the reading tips.

#include "course/mode/CourseActivityRunner.h"

#include "core/messages/DisplayKeys.h"
#include "core/messages/ErrorKeys.h"
#include "core/messages/LumAlert.h"
#include "core/records/ScoreRec.h"
#include "core/settings/CurrentPrefs.h"
#include "core/settings/GlobalOptions.h"
#include "core/settings/PrefKeys.h"
#include "core/users/ScoresList.h"
#include "course/CourseTestSupport.h"
#include "course/mode/CourseActivityPanels.h"
#include "platform/text/MacRoman.h"
#include "platform/text/StringTables.h"
#include "support/DrillSetFixtures.h"
#include "training/comptests/TestFiles.h"
#include "training/comptests/TestFilesList.h"
#include "training/drills/DrillSessionFilesList.h"

#include <gtest/gtest.h>

#include <cstring>
#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace {

using Then = ActivityOutcome::Then;

// The test set that SetUp() fills with stories, spelled exactly as its folder is. Tests that pass
// another case of it expect this form back.
constexpr const char* kSet = "# 1 - General";

// Stands in for the user interface: each call is recorded, and the answer comes from fields the
// test sets beforehand. The tests start afresh by assigning a new FakePanels to mPanels. The
// object itself stays in place, so the runner goes on using it.
class FakePanels final : public CourseActivityPanels {
public:
    struct Test {
        std::string story;
        std::string set;
        std::string name;
    };
    struct Game {
        int game;
        std::string text;
        std::int16_t level;
        std::int32_t colors;
    };

    void showReadingTips(const platform::MacRomanText& text) override { mTips.push_back(text.bytes()); }
    bool runSelfPacedTest(const platform::MacRomanText& story, const std::string& set, const std::string& name) override
    {
        mTests.push_back({story.bytes(), set, name});
        // Calling an empty std::function throws, so the hook runs only when a test has set one. It
        // runs before the return, so a result it logs is already stored when the runner looks at
        // the scores.
        if (mOnTest)
            mOnTest(set, name); // the panel logs the result
        // True means cancelled, the opposite sense to playGame(), where true means won.
        return mTestCanceled;
    }
    SessionChoice sessionDialog(const DrillEntry&, int session, const std::string& set) override
    {
        mDialogs.push_back(session);
        mDialogSets.push_back(set);
        SessionChoice choice;
        // Only the front entry is compared and it is removed once used, so the sessions must be
        // listed in the order in which their dialogs open. An entry that never matches blocks
        // those behind it.
        if (!mAbortAt.empty() && mAbortAt.front() == session) {
            mAbortAt.pop_front();
            choice.aborted = true;
        }
        return choice;
    }
    bool runSession(const SessionRun& run) override
    {
        mRuns.push_back(run);
        // One entry is used up for each session run. When none are left, the session ends
        // normally.
        const bool canceled = !mCanceled.empty() && mCanceled.front();
        if (!mCanceled.empty())
            mCanceled.pop_front();
        return canceled;
    }
    bool playGame(int game, const platform::MacRomanText& text, std::int16_t level, std::int32_t colors) override
    {
        mGames.push_back({game, text.bytes(), level, colors});
        return mWon;
    }

    std::vector<std::string> mTips;
    std::vector<Test> mTests;
    bool mTestCanceled = false;
    std::function<void(const std::string&, const std::string&)> mOnTest;
    std::vector<int> mDialogs;
    std::vector<std::string> mDialogSets;
    std::deque<int> mAbortAt; // sessions whose dialog answers Abort
    std::deque<bool> mCanceled; // how each session run ends
    std::vector<SessionRun> mRuns;
    std::vector<Game> mGames;
    bool mWon = true;
};

// Clears the whole field first, so the text is followed by zeros. The length is not checked: the
// text has to be shorter than N to fit and leave a terminator.
template<std::size_t N> void setText(char (&field)[N], const std::string& text)
{
    std::memset(field, 0, N);
    std::memcpy(field, text.data(), text.size());
}

// The overload for Mac Roman fields, so that the helpers below can fill either kind of field with
// the same call.
template<std::size_t N> void setText(MacRomanField<N>& field, const std::string& text)
{
    field.setText(platform::MacRomanText(text));
}

// Prepares a small data folder for the user Ann, with one filled test set and one empty one. The
// tests add scores and drill sets as they need them, then hand single activities to the runner.
class CourseActivityRunnerTest : public lumtest::CourseUserTest {
protected:
    void SetUp() override
    {
        CourseUserTest::SetUp();
        mData.root().mkdir(std::string("Lumivarro/Tests/") + kSet);
        for (const char* story : {"Level 03 - Alpha", "Level 03 - Beta", "level 03 - lower", "Level 04 - Gamma"}) {
            // Each story gets a text and a quiz. The text repeats the story's name, which lets a
            // test tell from the text alone which story was opened.
            ASSERT_EQ(
                TestFiles::saveStoryFile(platform::MacRomanText(std::string("The story ") + story + "."), story, kSet),
                0);
            ASSERT_EQ(TestFiles::saveQuizFile(
                          platform::MacRomanText("1. Which?\r a) this\r b) that\rANSWER: a\r"), story, kSet),
                0);
        }
        // A folder with no stories: a set that exists but has nothing to offer, as opposed to one
        // that is missing.
        mData.root().mkdir("Lumivarro/Tests/Empty");
    }

    // Logs a result for Ann. A percent of -1 stands for a cancelled test: the story counts as
    // taken, but the result gives no base reading speed.
    void logScore(const char* story, std::int32_t percent, std::int32_t speed, const std::string& set = kSet)
    {
        ScoreRec rec;
        ScoreRec::setField(rec.setName, set);
        ScoreRec::setField(rec.name, story);
        rec.percentComp = percent;
        rec.speedValue = speed;
        rec.normalMode = 1;
        // Each result is 100 seconds newer than the last: 1000100, then 1000200. A float holds
        // these values exactly, so no two results share a time and the order of calls is the order
        // of age.
        rec.seconds = static_cast<float>(1.0e6 + 100.0 * ++mLogged); // later results are newer
        ASSERT_TRUE(ScoresList("Ann").addScore(rec));
    }
    /// The drill set "# Warm-up" (or another) with one drill of sessions over the text "One".
    void putDrillSet(const std::string& set, const std::string& drillName, int sessions)
    {
        DrillEntry drill;
        setText(drill.header.name, drillName);
        for (int i = 0; i < sessions; ++i) {
            DrillSessionRec s;
            setText(s.textSet, "Texts");
            setText(s.textName, "One");
            setText(s.optSet, "Opts");
            setText(s.optName, "Plain");
            // With this speed type the session's speed is the base reading speed times brsFactor,
            // so a user without a base speed cannot run the drill.
            s.speedType = 0;
            s.brsFactor = 1.5;
            drill.sessions.push_back(s);
        }
        // The header repeats the number of sessions, so it has to be set from the same value as
        // the loop above.
        drill.header.sessionCount = static_cast<std::int16_t>(sessions);
        // The sessions refer to their text and options by name, so all three files are needed: the
        // drill set, the text "One" in "Texts", and the option set "Opts" with its entry "Plain".
        mData.root().write("Lumivarro/Drills3/" + set + ".db", DrillSessionFilesList::encodeDrills({drill}));
        mData.root().write("Lumivarro/DrillText/Texts/One.txt", "Words to read in a drill session.\r");
        mData.root().write("Lumivarro/CustomOptions3/Opts.db", lumtest::optionSetImage({"Plain"}));
    }
    // Like the three helpers after it, sets the type and fills only the part of the activity that
    // belongs to that type.
    Activity selfPaced(const std::string& set, const std::string& part) const
    {
        Activity a;
        a.type = SELF_PACED_TEST;
        setText(a.selfPacedTest.testSet, set);
        setText(a.selfPacedTest.storyPart, part);
        return a;
    }
    Activity baseSpeed(const std::string& set, const std::string& part) const
    {
        Activity a;
        a.type = DETERMINE_BRS;
        setText(a.determineBRS.testSet, set);
        setText(a.determineBRS.storyPart, part);
        return a;
    }
    Activity warmup(const std::string& drill) const
    {
        Activity a;
        a.type = WARM_UP_DRILL;
        setText(a.warmUpDrill.drillName, drill);
        return a;
    }
    // Unlike warmup(), names its set as well; a warm-up drill is looked up in the fixed set
    // kWarmupSet.
    Activity drill(const std::string& set, const std::string& name) const
    {
        Activity a;
        a.type = NORMAL_DRILL;
        setText(a.normalDrill.drillSet, set);
        setText(a.normalDrill.drillName, name);
        return a;
    }

    FakePanels mPanels;
    // Has to come after mPanels, since members are initialised in the order of their declaration
    // and the runner is given the panels.
    CourseActivityRunner mRunner {mPanels};
    int mLogged = 0;
};

TEST_F(CourseActivityRunnerTest, ATestTakesTheFirstUntakenStoryContainingThePart)
{
    // With "Alpha" taken, "Beta" is the next story whose name contains "Level 03".
    logScore("Level 03 - Alpha", 80, 250);
    // The set's name is matched ignoring case and the listed name is used.
    EXPECT_EQ(mRunner.runActivity(selfPaced("# 1 - general", "Level 03")).result, ActivityResult::Done);
    ASSERT_EQ(mPanels.mTests.size(), 1u);
    EXPECT_EQ(mPanels.mTests[0].set, kSet);
    EXPECT_EQ(mPanels.mTests[0].name, "Level 03 - Beta");
    EXPECT_NE(mPanels.mTests[0].story.find("The story Level 03 - Beta."), std::string::npos);

    // A cancelled self-paced test is reported as such, without an alert. "Gamma" is the only story
    // of level 4 and still untaken, so no fall-back is announced either.
    mPanels.mTestCanceled = true;
    EXPECT_EQ(mRunner.runActivity(selfPaced(kSet, "Level 04")).result, ActivityResult::Canceled);
    EXPECT_TRUE(mAlerts.shown().empty());
}

TEST_F(CourseActivityRunnerTest, AStoryIsChosenWhileTheSetHasOneAndTheFallBackIsSaid)
{
    using Why = CourseActivityRunner::StoryChoice::Why;
    mData.root().mkdir("Lumivarro/Tests/Ladder");
    for (const char* story : {"Level 01 - One", "Level 02 - Two", "Level 04 - Four", "Level 05 - Five", "Extra"}) {
        ASSERT_EQ(TestFiles::saveStoryFile(platform::MacRomanText("Text."), story, "Ladder"), 0);
        ASSERT_EQ(TestFiles::saveQuizFile(
                      platform::MacRomanText("1. Which?\r a) this\r b) that\rANSWER: a\r"), story, "Ladder"),
            0);
    }
    // A choice to be made by chooseStory(): the stories already taken, the part asked for, and the
    // story and reason expected.
    struct Case {
        const char* name;
        std::vector<const char*> taken; // oldest first
        const char* part;
        const char* story;
        Why why;
    };
    // For level 3, levels 2 and 4 are equally near and the lower wins; once 2 is taken, 4 at
    // distance 1 beats 1 and 5 at distance 2. When all are taken, only the latest result of a
    // story counts: "Five" was first, but taken again at the end, so "Four" is the oldest. In the
    // last row "Extra" drops back in the same way, which leaves "One".
    const std::vector<Case> cases {
        {"an untaken story of the part", {}, "Level 02", "Level 02 - Two", Why::Part},
        {"the part's level is gone: a tie goes to the lower level", {}, "Level 03", "Level 02 - Two",
            Why::NearestLevel},
        {"the nearest untaken level", {"Level 02 - Two"}, "Level 03", "Level 04 - Four", Why::NearestLevel},
        {"the part's story taken, its level ahead", {"Level 01 - One", "Level 02 - Two"}, "Level 01", "Level 04 - Four",
            Why::NearestLevel},
        {"a part that names no level takes the first untaken", {"Extra"}, "Extra", "Level 01 - One", Why::NearestLevel},
        {"a story without a level comes last",
            {"Level 01 - One", "Level 02 - Two", "Level 04 - Four", "Level 05 - Five"}, "Level 02", "Extra",
            Why::NearestLevel},
        {"all taken: the part's story taken longest ago",
            {"Level 05 - Five", "Level 04 - Four", "Level 02 - Two", "Extra", "Level 01 - One", "Level 05 - Five"},
            "Level 0", "Level 04 - Four", Why::TakenLongestAgo},
        {"all taken and no story of the part: the set's oldest",
            {"Extra", "Level 01 - One", "Level 02 - Two", "Level 04 - Four", "Level 05 - Five", "Extra"}, "Level 09",
            "Level 01 - One", Why::TakenLongestAgo},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Scores left over from the row before would count as taken stories and change the choice.
        ASSERT_TRUE(ScoresList("Ann").removeAllScores());
        for (const char* story : c.taken)
            logScore(story, 80, 250, "Ladder");
        // The index in the choice refers to this list, so the name has to be read from the same
        // one.
        const TestFilesList stories("Ladder");
        const CourseActivityRunner::StoryChoice choice = CourseActivityRunner::chooseStory(stories, "Ladder", c.part);
        // An index of -1 means no story, and must not be used to read the list.
        ASSERT_GE(choice.index, 0);
        EXPECT_EQ(stories.getStringAtIndex(choice.index), c.story);
        EXPECT_EQ(choice.why, c.why);
    }
    // The only way to get no story is a set without any; taken stories are offered again.
    EXPECT_EQ(CourseActivityRunner::chooseStory(TestFilesList("Empty"), "Empty", "Level 01").index, -1);
}

TEST_F(CourseActivityRunnerTest, ThreeFailedBaseSpeedTestsOnAStoryALevelSetEachRunAStoryAndSayWhich)
{
    // The built-in sets of themes 2 to 6 hold one story a level.
    mData.root().mkdir("Lumivarro/Tests/History");
    for (const char* story : {"Level 02 - Revere", "Level 03 - Tea Party", "Level 04 - Lewis and Clark"}) {
        ASSERT_EQ(TestFiles::saveStoryFile(platform::MacRomanText("Text."), story, "History"), 0);
        ASSERT_EQ(TestFiles::saveQuizFile(
                      platform::MacRomanText("1. Which?\r a) this\r b) that\rANSWER: a\r"), story, "History"),
            0);
    }
    mPanels.mTestCanceled = true;
    // Logs a cancelled result after each test. The story thereby counts as taken and the next
    // attempt moves on, while the base speed stays unset and the activity has to be run again.
    mPanels.mOnTest = [this](const std::string& set, const std::string& name) { logScore(name.c_str(), -1, 250, set); };
    const std::string requirements = LumAlert::errorText(ErrorKeys::kDoesNotMeetRequirements);
    // Alerts expected for each attempt, in order. The first takes the story asked for, so only the
    // final complaint appears. The second and third first name the story of another level. By the
    // fourth all three are taken, and the notice says that an old story is repeated.
    const std::vector<std::vector<std::string>> said {
        {requirements},
        {formatWithStrings(
             LumAlert::errorText(ErrorKeys::kCourseStoryOtherLevel), {"Level 03", "History", "Level 02 - Revere"}),
            requirements},
        {formatWithStrings(LumAlert::errorText(ErrorKeys::kCourseStoryOtherLevel),
             {"Level 03", "History", "Level 04 - Lewis and Clark"}),
            requirements},
        {formatWithStrings(LumAlert::errorText(ErrorKeys::kCourseStoryRetaken), {"History", "Level 03 - Tea Party"}),
            requirements},
    };
    // Level 2 comes before level 4, as both are one away from 3. The fourth attempt returns to
    // "Tea Party", the story taken longest ago.
    const std::vector<std::string> stories {
        "Level 03 - Tea Party", "Level 02 - Revere", "Level 04 - Lewis and Clark", "Level 03 - Tea Party"};
    for (std::size_t attempt = 0; attempt < said.size(); ++attempt) {
        SCOPED_TRACE(attempt);
        // Cleared on each pass, so the comparison below sees the alerts of one attempt alone.
        mAlerts.clear();
        EXPECT_EQ(mRunner.runActivity(baseSpeed("History", "Level 03")).result, ActivityResult::NotRun);
        ASSERT_EQ(mPanels.mTests.size(), attempt + 1);
        EXPECT_EQ(mPanels.mTests[attempt].name, stories[attempt]);
        EXPECT_EQ(alertTexts(), said[attempt]);
    }

    // The self-paced test activity follows the same rule.
    mAlerts.clear();
    mPanels.mTestCanceled = false;
    // "Level 0" is part of all three names, so age alone decides. "Tea Party" was taken again
    // last, which leaves "Revere" as the oldest.
    EXPECT_EQ(mRunner.runActivity(selfPaced("History", "Level 0")).result, ActivityResult::Done);
    EXPECT_EQ(mPanels.mTests.back().name, "Level 02 - Revere");
    EXPECT_EQ(alertTexts(),
        (std::vector<std::string> {
            formatWithStrings(LumAlert::errorText(ErrorKeys::kCourseStoryRetaken), {"History", "Level 02 - Revere"})}));
}

TEST_F(CourseActivityRunnerTest, AMissingOrEmptyTestSetGivesEachTypeItsResult)
{
    // A missing set cancels a self-paced test, while an empty one reports that it is out of tests.
    // The base speed test gives NotRun in both cases. No panel opens and no alert appears.
    EXPECT_EQ(mRunner.runActivity(selfPaced("Nowhere", "Level 03")).result, ActivityResult::Canceled);
    EXPECT_EQ(mRunner.runActivity(baseSpeed("Nowhere", "Level 03")).result, ActivityResult::NotRun);
    EXPECT_EQ(mRunner.runActivity(selfPaced("Empty", "Level 03")).result, ActivityResult::OutOfTests);
    EXPECT_EQ(mRunner.runActivity(baseSpeed("Empty", "Level 03")).result, ActivityResult::NotRun);
    // A name that would lead out of the folder is no set.
    EXPECT_EQ(mRunner.runActivity(selfPaced("../Tests", "Level 03")).result, ActivityResult::Canceled);
    EXPECT_TRUE(mPanels.mTests.empty());
    EXPECT_TRUE(mAlerts.shown().empty());
}

TEST_F(CourseActivityRunnerTest, TheBaseSpeedTestIsDoneOnceAStoryOfThePartCountsAndSaysWhyNotOtherwise)
{
    // A cancelled result does not count: the next story is taken, and a cancelled test
    // without a base reading speed says so.
    logScore("Level 03 - Alpha", -1, 250);
    mPanels.mTestCanceled = true;
    // The panel logs nothing here, as no hook is set, so "Beta" remains untaken after this
    // cancelled run.
    EXPECT_EQ(mRunner.runActivity(baseSpeed(kSet, "Level 03")).result, ActivityResult::NotRun);
    ASSERT_EQ(mPanels.mTests.size(), 1u);
    EXPECT_EQ(mPanels.mTests[0].name, "Level 03 - Beta");
    EXPECT_EQ(alertTexts(), (std::vector<std::string> {LumAlert::errorText(ErrorKeys::kDoesNotMeetRequirements)}));

    // With a base reading speed from elsewhere the user may keep it.
    mAlerts.clear();
    // The base speed now comes from a story of level 4. The level 3 activity still has no valid
    // result, so it runs its test again, and only after that is cancelled asks whether to keep the
    // speed.
    logScore("Level 04 - Gamma", 80, 300);
    // The answer has to be queued before the run, since the question comes up in the middle of it.
    // Button 0 keeps the speed and makes the activity Done.
    mAlerts.answerNext(0);
    EXPECT_EQ(mRunner.runActivity(baseSpeed(kSet, "level 03")).result, ActivityResult::Done);
    EXPECT_EQ(
        alertTexts(), (std::vector<std::string> {LumAlert::errorText(ErrorKeys::kDoesNotMeetRequirementsRetake)}));

    // A valid result of a story of the part: done at once.
    mAlerts.clear();
    EXPECT_EQ(mRunner.runActivity(baseSpeed(kSet, "Level 04")).result, ActivityResult::Done);
    // The two runs for level 3 opened one test each. The one for level 4 opened none, since the
    // valid result of "Gamma" settles it.
    EXPECT_EQ(mPanels.mTests.size(), 2u);
    EXPECT_EQ(alertTexts(),
        (std::vector<std::string> {
            platform::StringTables::instance().text(DisplayKeys::kTable, DisplayKeys::kBRSIsSet)}));
}

TEST_F(CourseActivityRunnerTest, AWarmupAbortedAfterAGoodSessionCountsAsDone)
{
    putDrillSet(CourseActivityRunner::kWarmupSet, "Warm-up 1", 3);
    logScore("Level 04 - Gamma", 80, 300);
    // Session 1 runs to its end, then the dialog of session 2 is aborted. The third is never
    // offered.
    mPanels.mAbortAt = {2};
    EXPECT_EQ(mRunner.runActivity(warmup("Warm-up 1")), (ActivityOutcome {ActivityResult::Done}));
    EXPECT_EQ(mPanels.mDialogs, (std::vector<int> {1, 2}));
    EXPECT_EQ(mPanels.mDialogSets[0], CourseActivityRunner::kWarmupSet);
    ASSERT_EQ(mPanels.mRuns.size(), 1u);
    // The options are dereferenced next, so a missing set has to stop the test here.
    ASSERT_TRUE(mPanels.mRuns[0].options);
    EXPECT_EQ(mPanels.mRuns[0].options->speed, 450); // 1.5 times the base reading speed
    EXPECT_EQ(mPanels.mRuns[0].storyLine, "Drill Text Set: Texts, Drill Text: One");

    // The last session that ran decides: cancelled, then an Abort.
    mPanels = FakePanels {};
    // The first session ended normally and the second was cancelled. The result is Canceled, so
    // one good session is not enough when a later one was cancelled.
    mPanels.mCanceled = {false, true};
    mPanels.mAbortAt = {3};
    EXPECT_EQ(mRunner.runActivity(warmup("Warm-up 1")).result, ActivityResult::Canceled);
    // No session ran at all.
    mPanels = FakePanels {};
    // With the very first dialog aborted there is no session to decide the result, and that counts
    // as Canceled.
    mPanels.mAbortAt = {1};
    EXPECT_EQ(mRunner.runActivity(warmup("Warm-up 1")).result, ActivityResult::Canceled);
}

TEST_F(CourseActivityRunnerTest, ADrillWithoutABaseSpeedGoesToTheBaseSpeedTestAndAMissingDrillRunsNothing)
{
    putDrillSet(CourseActivityRunner::kWarmupSet, "Warm-up 1", 2);
    putDrillSet("# Subvocalization", "Drill 2", 2);
    // NotRun alone would leave the user where they are; the second value sends them on to the base
    // speed test.
    const ActivityOutcome toBaseSpeed {ActivityResult::NotRun, Then::GoToBaseSpeedTest};
    EXPECT_EQ(mRunner.runActivity(warmup("Warm-up 1")), toBaseSpeed);
    EXPECT_EQ(mRunner.runActivity(drill("# Subvocalization", "Drill 2")), toBaseSpeed);
    EXPECT_EQ(alertTexts(),
        (std::vector<std::string> {
            LumAlert::errorText(ErrorKeys::kSetBRSFirst), LumAlert::errorText(ErrorKeys::kSetBRSFirst)}));
    // The base speed is checked before the first dialog, so the user is not asked about a session
    // that cannot run.
    EXPECT_TRUE(mPanels.mDialogs.empty());

    // From here on a base speed exists, so the next alerts can only come from the missing drills.
    logScore("Level 04 - Gamma", 80, 300);
    mAlerts.clear();
    // A missing drill and a missing set are told in the same way, with the name of the drill and
    // of the set. Neither sends the user to the base speed test.
    EXPECT_EQ(mRunner.runActivity(drill("# Subvocalization", "No Such Drill")).result, ActivityResult::NotRun);
    EXPECT_EQ(mRunner.runActivity(warmup("No Such Drill")).result, ActivityResult::NotRun);
    EXPECT_EQ(mRunner.runActivity(drill("No Such Set", "Drill 2")).result, ActivityResult::NotRun);
    EXPECT_EQ(alertTexts(),
        (std::vector<std::string> {formatWithStrings(LumAlert::errorText(ErrorKeys::kCourseDrillNotFound),
                                       {"No Such Drill", "# Subvocalization"}),
            formatWithStrings(LumAlert::errorText(ErrorKeys::kCourseDrillNotFound),
                {"No Such Drill", CourseActivityRunner::kWarmupSet}),
            formatWithStrings(LumAlert::errorText(ErrorKeys::kCourseDrillNotFound), {"Drill 2", "No Such Set"})}));
    EXPECT_TRUE(mPanels.mDialogs.empty());

    // A drill is done when a session ended normally, and not when the user aborted one.
    mPanels.mCanceled = {true, false};
    EXPECT_EQ(mRunner.runActivity(drill("# subvocalization", "Drill 2")).result, ActivityResult::Done);
    // The activity names the set in lower case, and the panel is given the name as listed.
    EXPECT_EQ(mPanels.mDialogSets, (std::vector<std::string> {"# Subvocalization", "# Subvocalization"}));
    mPanels = FakePanels {};
    mPanels.mCanceled = {true, true};
    EXPECT_EQ(mRunner.runActivity(drill("# Subvocalization", "Drill 2")).result, ActivityResult::Canceled);
    mPanels = FakePanels {};
    // Session 1 ends normally before the abort, yet the drill is Canceled. A warm-up with the same
    // course of events counts as Done.
    mPanels.mAbortAt = {2};
    EXPECT_EQ(mRunner.runActivity(drill("# Subvocalization", "Drill 2")).result, ActivityResult::Canceled);
}

TEST_F(CourseActivityRunnerTest, AGoalDrillWithoutAGoalOffersTheGoalDialogAndIsNotRun)
{
    DrillEntry entry;
    setText(entry.header.name, "Goal Drill");
    DrillSessionRec s;
    setText(s.textSet, "Texts");
    setText(s.textName, "One");
    // This speed type takes the speed from the user's goal times goalFactor, and no goal is set in
    // this test.
    s.speedType = 2;
    s.goalFactor = 1.0;
    entry.sessions.push_back(s);
    entry.header.sessionCount = 1;
    mData.root().write("Lumivarro/Drills3/Goals.db", DrillSessionFilesList::encodeDrills({entry}));
    // Without a base speed the runner might stop for that reason and never reach the question
    // about the goal.
    logScore("Level 04 - Gamma", 80, 300);
    int goalPosts = 0;
    // Counts the notification that asks for the goal dialog, so the test can tell the two answers
    // apart although both give NotRun.
    mData.seams().observe("SetGoalSpeed", [&goalPosts](const platform::Notification&) { ++goalPosts; });
    // Button 0 accepts the offer and posts the notification.
    mAlerts.answerNext(0);
    EXPECT_EQ(mRunner.runActivity(drill("Goals", "Goal Drill")).result, ActivityResult::NotRun);
    EXPECT_EQ(goalPosts, 1);
    // Button 1 declines, so the count stays at one after the second run.
    mAlerts.answerNext(1);
    EXPECT_EQ(mRunner.runActivity(drill("Goals", "Goal Drill")).result, ActivityResult::NotRun);
    EXPECT_EQ(goalPosts, 1);
    ASSERT_EQ(mAlerts.shown().size(), 2u);
    EXPECT_NE(mAlerts.shown()[0].text.find("Goal Speed is currently not set"), std::string::npos);
    EXPECT_TRUE(mPanels.mDialogs.empty());
}

TEST_F(CourseActivityRunnerTest, GamesPlayAtALevelWithinOneToElevenAndReadingTipsComeFromTheCoursesSet)
{
    Activity game;
    game.type = GAME3;
    setText(game.game3.textFile, "Animals");
    // Above the range, so it is brought down to 11. The 0 of the second game is raised to 1.
    game.game3.level = 40;
    game.game3.color = kWhiteOnBlack;
    EXPECT_EQ(mRunner.runActivity(game).result, ActivityResult::Done);
    game.game3.level = 0;
    // A game that is not won reports Canceled, so the activity does not count as done.
    mPanels.mWon = false;
    EXPECT_EQ(mRunner.runActivity(game).result, ActivityResult::Canceled);
    ASSERT_EQ(mPanels.mGames.size(), 2u);
    EXPECT_EQ(mPanels.mGames[0].game, 3);
    EXPECT_EQ(mPanels.mGames[0].text, "Animals");
    EXPECT_EQ(mPanels.mGames[0].level, 11);
    EXPECT_EQ(mPanels.mGames[0].colors, kWhiteOnBlack);
    EXPECT_EQ(mPanels.mGames[1].level, 1);

    // The activity names only a file. Its folder comes from these two preferences, here
    // Courses/General/1Double, so they must be set before the run.
    CurrentPrefs::instance().setStringValue("General", PrefKeys::kLastCourseTheme);
    CurrentPrefs::instance().setStringValue("1Double", PrefKeys::kLastCourseSet);
    put("General/1Double/tips1.txt", "Read in phrases.\r");
    Activity tips;
    tips.type = READING_TIPS;
    setText(tips.readingTips.tipsFile, "tips1.txt");
    EXPECT_EQ(mRunner.runActivity(tips).result, ActivityResult::Done);
    EXPECT_EQ(mPanels.mTips, (std::vector<std::string> {"Read in phrases.\r"}));
    EXPECT_TRUE(mAlerts.shown().empty());
    // A file the set does not hold is not shown, and the user is told which one is missing.
    for (const char* name : {"Tipps für Anfänger.txt", "../1Double/tips1.txt"}) {
        SCOPED_TRACE(name);
        mAlerts.clear();
        // The activity holds Mac Roman bytes while the literal is UTF-8, so the name is converted
        // going in. The alert is expected to show it in UTF-8 again, umlauts intact.
        setText(tips.readingTips.tipsFile, platform::utf8ToMacRoman(name).value_or(platform::MacRomanText()).bytes());
        EXPECT_EQ(mRunner.runActivity(tips).result, ActivityResult::Canceled);
        // The second name leads out of the folder and back to a file that does exist. It is still
        // reported as missing, because a name with a path in it is not accepted.
        EXPECT_EQ(alertTexts(),
            (std::vector<std::string> {formatWithStrings(
                LumAlert::errorText(ErrorKeys::kCourseTipsMissing), {name, "Courses/General/1Double"})}));
    }
    // Still only the tip shown at the start: neither bad name reached the panel.
    EXPECT_EQ(mPanels.mTips.size(), 1u);
}

} // namespace
