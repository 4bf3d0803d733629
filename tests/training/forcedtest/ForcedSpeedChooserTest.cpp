// The rules of the forced-speed test's dialog over a data folder of its own: what it loads
// from the user's preferences, the questions of the relative rows, Begin's refusal of a
// speed no run can pace, what Begin remembers, and the voice sets' speech speed.

#include "training/forcedtest/ForcedSpeedChooser.h"

#include "core/files/ObjUtils.h"
#include "core/messages/ErrorKeys.h"
#include "core/messages/LumAlert.h"
#include "core/optionsets/CustomOptionsFiles.h"
#include "core/settings/AlertStoreReporter.h"
#include "core/settings/CurrentPrefs.h"
#include "core/settings/PrefKeys.h"
#include "reading/settings/OptionsStore.h"
#include "support/TempDir.h"
#include "training/comptests/TestFiles.h"
#include "training/drills/VoiceOptionSets.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Keeps the options in memory and counts the stores, so a test can tell a value that was written
// from one only held by the chooser.
class HeldOptions final : public OptionsStore {
public:
    void getOptions(OptRec& rec) override { rec = held; }
    void setOptions(const OptRec& rec) override
    {
        held = rec;
        ++saves;
    }
    OptRec held;
    int saves = 0;
};

// Puts a user, two test sets and three option sets on disk, with a chooser over them. Tests adjust
// the preferences, mBrs and mGoal first and then call initialize(); a second call on the same
// chooser picks up later changes.
class ForcedSpeedChooserTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        mData.seams().useSourceStringTables();
        for (const char* file : {"Fruit/Apple", "Fruit/Banana", "Fruit/Cherry", "Trees/Oak"}) {
            mData.root().write(std::string("Lumivarro/Tests/") + file + ".sty", "story");
            mData.root().write(std::string("Lumivarro/Tests/") + file + ".tst", "quiz");
        }
        // Ann's folder is in place before her preferences are loaded, and the options folder
        // before the sets are created in it.
        mData.root().mkdir("Lumivarro/Users/Ann");
        mData.root().mkdir("Lumivarro/CustomOptions3");
        ASSERT_TRUE(mPrefs.loadPrefsFileForUser("Ann"));
        mCurrent.speed = 300;
        for (const char* set : {"Own", VoiceOptionSets::kStandardVoiceOptions, ForcedSpeedChooser::kStandardOptions})
            ASSERT_TRUE(mFiles.createOptionsSet(set));
        // Only "Own" and the standard voice set get options. The standard set stays empty, which
        // the check that nothing can begin relies on.
        for (const char* option : {"Slow", "Fast", "Wide"})
            ASSERT_TRUE(mFiles.addOption(option, "Own"));
        ASSERT_TRUE(mFiles.addOption("Spoken", VoiceOptionSets::kStandardVoiceOptions));
        mOptions.held.speechSpeed = 9;
        mPrefs.setStringValue("Own", PrefKeys::kLastCustOptSet);
    }
    std::string setsFolder() const { return mData.dataFolder() + "CustomOptions3/"; }
    // The two speeds are passed as functions, not as numbers, so the chooser sees what mBrs and
    // mGoal hold when it asks. The functions capture the fixture.
    ForcedSpeedChooser::Sources sources()
    {
        return {"Ann", [this] { return mBrs; }, [this] { return mGoal; }};
    }
    // Finds the row by name, because a set's position depends on which other sets exist. -1 means
    // there is no such set.
    int setIndex(const ForcedSpeedChooser& c, const std::string& name)
    {
        const auto& names = c.optionSetNames();
        for (std::size_t i = 0; i < names.size(); ++i)
            if (names[i] == name)
                return static_cast<int>(i);
        return -1;
    }

    lumtest::TempDataFolder mData;
    CurrentPrefs mPrefs {ObjUtils::userFolderPath, AlertStoreReporter::instance()};
    OptRec mCurrent;
    CustomOptionsFiles mFiles {[this] { return setsFolder(); }, [this](OptRec& rec) { rec = mCurrent; }};
    HeldOptions mOptions;
    std::int32_t mBrs = 250;
    std::int32_t mGoal = 0;
    // Declared last because it is built from the preferences, options and files above, which must
    // already exist.
    ForcedSpeedChooser mChooser {sources(), mPrefs, mOptions, mFiles};
};

} // namespace

TEST_F(ForcedSpeedChooserTest, AFirstOpeningShowsTheDefaultsAndTheSpeedsTheUserHas)
{
    // A remembered row that needs a base speed cannot be restored while there is none:
    // initialize() falls back to the explicit row and writes that back to the preferences.
    mPrefs.setIntValue(SpeedRows::kTimesBrs, PrefKeys::kForcedSpeedRelativeType);
    mBrs = 0; // without a base reading speed the relative row is not offered
    mChooser.initialize();
    EXPECT_EQ(mChooser.brsText(), "Undetermined");
    EXPECT_EQ(mChooser.goalText(), "Undetermined");
    const SpeedRows::Values& v = mChooser.rows().values();
    EXPECT_EQ(v.row, SpeedRows::kExplicit);
    EXPECT_EQ(mPrefs.intValue(PrefKeys::kForcedSpeedRelativeType), SpeedRows::kExplicit);
    EXPECT_EQ(v.explicitSpeed, 200);
    EXPECT_EQ(v.explicitUnit, 0);
    EXPECT_DOUBLE_EQ(v.brsFactor, 1.5);
    // With no factor stored the goal factor is 0, so choosing the goal row without setting one
    // gives a speed of 0, which begin() refuses.
    EXPECT_DOUBLE_EQ(v.goalFactor, 0.0);
    EXPECT_EQ(v.percent, 0);
    EXPECT_TRUE(v.forceToChar);
    EXPECT_FALSE(mChooser.ignoreFineTune());
    EXPECT_EQ(mChooser.speechSpeed(), 9);
    EXPECT_TRUE(mChooser.canceled()) << "nothing begun yet";

    mBrs = 250;
    mGoal = 400;
    mChooser.initialize();
    EXPECT_EQ(mChooser.brsText(), "250 Words Per Minute");
    EXPECT_EQ(mChooser.goalText(), "400 Words Per Minute");
}

TEST_F(ForcedSpeedChooserTest, TheRelativeRowsAskForTheSpeedTheyNeed)
{
    // The percent row needs a goal above the base speed, so 300 with 300 raises the question just
    // as 300 with 250 does, while a base of 0 with a goal of 400 passes. The goal row has no such
    // order: a goal of 100 below a base of 250 will do.
    const struct {
        std::int32_t brs, goal, row;
        const char* key; // empty: the row is shown
    } cases[] = {
        {0, 400, SpeedRows::kTimesBrs, ErrorKeys::kTakeSelfPaceTest},
        {250, 0, SpeedRows::kTimesGoal, ErrorKeys::kSetGoalSpeed},
        {300, 300, SpeedRows::kPercentBetween, ErrorKeys::kSetGoalSpeed},
        {300, 250, SpeedRows::kPercentBetween, ErrorKeys::kSetGoalSpeed},
        {0, 400, SpeedRows::kPercentBetween, ""},
        {250, 0, SpeedRows::kTimesBrs, ""},
        {250, 100, SpeedRows::kTimesGoal, ""},
    };
    for (const auto& c : cases) {
        mBrs = c.brs;
        mGoal = c.goal;
        mChooser.initialize();
        const ForcedSpeedOutcome asked = mChooser.speedTypeRadioButton(c.row);
        if (*c.key == '\0') {
            EXPECT_EQ(asked.kind, ForcedSpeedOutcome::Kind::Stay);
            EXPECT_EQ(mChooser.rows().values().row, c.row);
            continue;
        }
        ASSERT_EQ(asked.kind, ForcedSpeedOutcome::Kind::Question) << c.row;
        EXPECT_EQ(asked.key, c.key);
        EXPECT_EQ(asked.text, LumAlert::errorText(c.key));
        // No: back to the explicit row with its controls.
        EXPECT_EQ(mChooser.answer(false).kind, ForcedSpeedOutcome::Kind::Stay);
        EXPECT_EQ(mChooser.rows().values().row, SpeedRows::kExplicit);
        EXPECT_TRUE(mChooser.rows().display().explicitControls);
        EXPECT_FALSE(mChooser.takeTest() || mChooser.setGoal());
    }
}

TEST_F(ForcedSpeedChooserTest, YesSendsTheUserToASelfPacedTestOrToSettingAGoal)
{
    mBrs = 0;
    mChooser.initialize();
    ASSERT_EQ(mChooser.speedTypeRadioButton(SpeedRows::kTimesBrs).kind, ForcedSpeedOutcome::Kind::Question);
    EXPECT_EQ(mChooser.answer(true).kind, ForcedSpeedOutcome::Kind::Ended);
    EXPECT_TRUE(mChooser.takeTest());
    EXPECT_FALSE(mChooser.setGoal());
    // After Yes the dialog is over without a test chosen, and canceled() is false all the same. A
    // caller has to look at takeTest() and setGoal() before expecting a choice.
    EXPECT_FALSE(mChooser.canceled());
    EXPECT_FALSE(mChooser.choice());

    mBrs = 250;
    mChooser.initialize();
    EXPECT_FALSE(mChooser.takeTest()) << "a new showing forgets the last answer";
    ASSERT_EQ(mChooser.speedTypeRadioButton(SpeedRows::kTimesGoal).kind, ForcedSpeedOutcome::Kind::Question);
    EXPECT_EQ(mChooser.answer(true).kind, ForcedSpeedOutcome::Kind::Ended);
    EXPECT_TRUE(mChooser.setGoal());
    EXPECT_FALSE(mChooser.takeTest());
}

TEST_F(ForcedSpeedChooserTest, BeginRemembersEveryChoiceAndTheNextOpeningShowsThem)
{
    mGoal = 500;
    mChooser.initialize();
    ASSERT_TRUE(mChooser.loadOptionsByIndex(setIndex(mChooser, "Own")));
    ASSERT_EQ(mChooser.optionName(1), "Slow"); // Fast, Slow, Wide
    mChooser.stories().loadTestsByIndex(0); // Fruit
    // This refers to the chooser's live values, so the assignments act as edits made in the
    // dialog. The percent goes through percentBetweenEdit() instead, which limits 150 to 100.
    SpeedRows::Values& v = mChooser.rows().values();
    v.explicitSpeed = 10;
    v.explicitUnit = 1;
    v.brsFactor = 1.25;
    v.goalFactor = 0.8;
    v.forceToChar = false;
    EXPECT_EQ(mChooser.percentBetweenEdit(150), 100);
    mChooser.setIgnoreFineTune(true);
    ASSERT_EQ(mChooser.speedTypeRadioButton(SpeedRows::kPercentBetween).kind, ForcedSpeedOutcome::Kind::Stay);
    // Story row 2 is Cherry and option row 1 is Slow.
    ASSERT_EQ(mChooser.begin(2, 1).kind, ForcedSpeedOutcome::Kind::Ended);

    ASSERT_TRUE(mChooser.choice());
    const ForcedSpeedChoice& choice = *mChooser.choice();
    EXPECT_EQ(choice.setName, "Fruit");
    EXPECT_EQ(choice.storyName, "Cherry");
    EXPECT_NE(choice.storyPath.find("Tests/Fruit/Cherry.sty"), std::string::npos);
    EXPECT_EQ(choice.optionSetName, "Own");
    EXPECT_EQ(choice.optionName, "Slow");
    // The percent row adds a share of the gap to the base speed: 250 plus 100% of the 250 up to
    // the goal is 500. With forceToChar off the result stays in words, unit 0.
    EXPECT_EQ(choice.speed, 500);
    EXPECT_EQ(choice.unit, 0);
    EXPECT_FALSE(choice.usedSpeech);
    EXPECT_FALSE(mChooser.canceled());
    EXPECT_EQ(mOptions.saves, 0) << "only a voice set stores a speech speed";

    // A second chooser holds none of the first one's values, so what it shows must have come
    // through the preferences.
    ForcedSpeedChooser again(sources(), mPrefs, mOptions, mFiles);
    again.initialize();
    const SpeedRows::Values& w = again.rows().values();
    EXPECT_EQ(w.row, SpeedRows::kPercentBetween);
    EXPECT_EQ(w.explicitSpeed, 10);
    EXPECT_EQ(w.explicitUnit, 1);
    EXPECT_DOUBLE_EQ(w.brsFactor, 1.25);
    EXPECT_DOUBLE_EQ(w.goalFactor, 0.8);
    EXPECT_EQ(w.percent, 100);
    EXPECT_FALSE(w.forceToChar);
    EXPECT_TRUE(again.ignoreFineTune());
    EXPECT_EQ(again.optionSetNames()[static_cast<std::size_t>(again.selectedOptionSet())], "Own");
    EXPECT_EQ(again.optionName(again.preselectedOption()), "Slow");
    EXPECT_EQ(again.stories().storyName(again.stories().preselectedRow()), "Cherry")
        << "the last story of the set stays the last offered";
}

TEST_F(ForcedSpeedChooserTest, AnExplicitSpeedIsRememberedAsTheLastTestSpeed)
{
    mChooser.initialize();
    mChooser.rows().values().explicitSpeed = 25;
    mChooser.rows().values().explicitUnit = 1;
    ASSERT_EQ(mChooser.begin(0, 0).kind, ForcedSpeedOutcome::Kind::Ended);
    // Although forceToChar is on by default, a speed typed in the explicit row runs in its own
    // unit: 25 stays 25 with unit 1.
    EXPECT_EQ(mChooser.choice()->speed, 25);
    EXPECT_EQ(mChooser.choice()->unit, 1);
    EXPECT_EQ(mPrefs.intValue(PrefKeys::kLastCompSpeed), 25);
}

TEST_F(ForcedSpeedChooserTest, ASpeedNoRunCanPaceIsRefusedAndNothingIsRemembered)
{
    mGoal = 400;
    mChooser.initialize();
    ASSERT_EQ(mChooser.speedTypeRadioButton(SpeedRows::kTimesGoal).kind, ForcedSpeedOutcome::Kind::Stay);
    // 400 times 0.0 is 0, worded "0 CPM" because forceToChar is on by default. The speed is
    // checked before anything is stored or the dialog ends, so a refusal leaves the preferences,
    // the choice and the lists as they were.
    const ForcedSpeedOutcome refused = mChooser.begin(0, 0); // the goal factor was never set
    ASSERT_EQ(refused.kind, ForcedSpeedOutcome::Kind::Message);
    EXPECT_EQ(refused.key, ErrorKeys::kTestSpeedOutOfRange);
    EXPECT_EQ(refused.text, formatWithStrings(LumAlert::errorText(ErrorKeys::kTestSpeedOutOfRange), {"0 CPM"}));
    EXPECT_FALSE(mChooser.choice());
    EXPECT_EQ(mPrefs.intValue(PrefKeys::kForcedSpeedRelativeType), 0) << "nothing stored";
    EXPECT_EQ(mChooser.stories().storyCount(), 3) << "the dialog keeps its lists";

    mChooser.rows().selectRow(SpeedRows::kExplicit);
    // Typed speeds of zero or less meet the same refusal as computed ones.
    mChooser.rows().values().explicitSpeed = 0;
    EXPECT_EQ(mChooser.begin(0, 0).kind, ForcedSpeedOutcome::Kind::Message);
    mChooser.rows().values().explicitSpeed = -5;
    EXPECT_EQ(mChooser.begin(0, 0).kind, ForcedSpeedOutcome::Kind::Message);

    mChooser.rows().selectRow(SpeedRows::kTimesGoal);
    mChooser.rows().values().goalFactor = 1.2;
    ASSERT_EQ(mChooser.begin(0, 0).kind, ForcedSpeedOutcome::Kind::Ended);
    // 400 times 1.2 is 480 words, and at 5 characters a word that makes 2400.
    EXPECT_EQ(mChooser.choice()->speed, 2400); // 480 WPM in characters
    EXPECT_EQ(mChooser.choice()->unit, 2);
}

TEST_F(ForcedSpeedChooserTest, AVoiceSetAsksForASpeechSpeedAndStoresIt)
{
    mChooser.initialize();
    ASSERT_EQ(mChooser.speedTypeRadioButton(SpeedRows::kTimesBrs).kind, ForcedSpeedOutcome::Kind::Stay);
    ASSERT_TRUE(mChooser.loadOptionsByIndex(setIndex(mChooser, "Own")));
    EXPECT_FALSE(mChooser.speechMode());
    // Moving to a voice set turns on speechMode() but does not clear the speed row, so the base
    // speed row chosen above still paces the run.
    ASSERT_TRUE(mChooser.loadOptionsByIndex(setIndex(mChooser, VoiceOptionSets::kStandardVoiceOptions)));
    EXPECT_TRUE(mChooser.speechMode());
    // Speech speeds are limited to 1 through 20, and the call returns the limited value.
    EXPECT_EQ(mChooser.setSpeechSpeed(25), 20);
    EXPECT_EQ(mChooser.setSpeechSpeed(0), 1);
    mChooser.setSpeechSpeed(14);
    ASSERT_EQ(mChooser.begin(0, 0).kind, ForcedSpeedOutcome::Kind::Ended);
    const ForcedSpeedChoice& choice = *mChooser.choice();
    EXPECT_TRUE(choice.usedSpeech);
    EXPECT_EQ(choice.optionName, "Spoken");
    // 250 times 1.5 is 375 words, and at 5 characters a word 1875.
    EXPECT_EQ(choice.speed, 1875) << "paced at the row chosen before: 250 × 1.5, in characters";
    EXPECT_EQ(choice.unit, 2);
    EXPECT_EQ(mOptions.held.speechSpeed, 14);
    // setSpeechSpeed() was called three times but there is one save: the options are written when
    // the test begins, not on each change.
    EXPECT_EQ(mOptions.saves, 1);
}

TEST_F(ForcedSpeedChooserTest, TheLastOptionSetIsFoundIgnoringCaseAndItsOptionExactly)
{
    // "own" still finds the set "Own", while further down "wide" does not find the option "Wide"
    // and row 0 is taken instead.
    mPrefs.setStringValue("own", PrefKeys::kLastCustOptSet);
    mPrefs.setStringValue("Wide", PrefKeys::kLastCustOption);
    mChooser.initialize();
    EXPECT_EQ(mChooser.optionSetNames()[static_cast<std::size_t>(mChooser.selectedOptionSet())], "Own");
    EXPECT_EQ(mChooser.optionName(mChooser.preselectedOption()), "Wide");
    EXPECT_FALSE(mChooser.isStandardOptions());

    mPrefs.setStringValue("wide", PrefKeys::kLastCustOption);
    mChooser.initialize();
    EXPECT_EQ(mChooser.preselectedOption(), 0) << "option names count their case";

    mPrefs.setStringValue("Nowhere", PrefKeys::kLastCustOptSet);
    mChooser.initialize();
    EXPECT_EQ(mChooser.selectedOptionSet(), 0) << "the first set";
    EXPECT_TRUE(mChooser.isStandardOptions()); // "# Standard Options" sorts first
    // An empty option set has no row to preselect, hence -1. Nothing can begin then: canBegin() is
    // false and begin() answers Stay without a message, which leaves the dialog open.
    EXPECT_EQ(mChooser.preselectedOption(), -1) << "it holds no option here";
    EXPECT_FALSE(mChooser.canBegin(0, 0));
    EXPECT_EQ(mChooser.begin(0, 0).kind, ForcedSpeedOutcome::Kind::Stay);
}

TEST_F(ForcedSpeedChooserTest, WithNoSetRememberedTheStandardSetIsOfferedNotTheVoiceSetThatSortsFirst)
{
    // "# Fluency" sorts ahead of "# Standard", so simply falling back to row 0 would put a user
    // with no remembered set into speech mode.
    ASSERT_TRUE(mFiles.createOptionsSet(VoiceOptionSets::kFluencyVoiceDrillOptions));
    ASSERT_TRUE(mFiles.addOption("Fluent", VoiceOptionSets::kFluencyVoiceDrillOptions));
    ASSERT_TRUE(mFiles.addOption("Plain", ForcedSpeedChooser::kStandardOptions));
    mPrefs.setStringValue("", PrefKeys::kLastCustOptSet);
    mChooser.initialize();
    ASSERT_EQ(mChooser.optionSetNames().front(), VoiceOptionSets::kFluencyVoiceDrillOptions);
    EXPECT_TRUE(mChooser.isStandardOptions());
    EXPECT_FALSE(mChooser.speechMode()) << "the speed rows are offered";
    EXPECT_EQ(mChooser.optionName(mChooser.preselectedOption()), "Plain");

    // A voice set the user chose before is offered again.
    mPrefs.setStringValue(VoiceOptionSets::kFluencyVoiceDrillOptions, PrefKeys::kLastCustOptSet);
    mChooser.initialize();
    EXPECT_EQ(mChooser.selectedOptionSet(), 0);
    EXPECT_TRUE(mChooser.speechMode());

    // Without the standard set, a set no longer there gives the first as before.
    ASSERT_TRUE(mFiles.removeOptionsSet(ForcedSpeedChooser::kStandardOptions));
    mPrefs.setStringValue("Nowhere", PrefKeys::kLastCustOptSet);
    mChooser.initialize();
    // The remembered set comes first if it exists, then the standard set, then row 0. With the
    // standard set removed, row 0 is the fluency voice set.
    EXPECT_EQ(mChooser.selectedOptionSet(), 0);
    EXPECT_FALSE(mChooser.isStandardOptions());
}

TEST_F(ForcedSpeedChooserTest, ASpeedInCharactersIsShownInTheWordsOfTheStoryChosen)
{
    // Three letters a word in Apple, four in Oak's set's story, none known without a story:
    // 1.5 times 392 is 588 words a minute of each.
    ASSERT_EQ(TestFiles::saveStoryFile(platform::MacRomanText("Tea and jam, hot.\rOwl fox."), "Apple", "Fruit"), 0);
    ASSERT_EQ(TestFiles::saveStoryFile(platform::MacRomanText("Tall oaks grow."), "Oak", "Trees"), 0);
    mBrs = 392;
    mPrefs.setIntValue(SpeedRows::kTimesBrs, PrefKeys::kForcedSpeedRelativeType);
    mPrefs.setDoubleValue(1.5, PrefKeys::kForcedSpeedSpeedFactor);
    mPrefs.setBOOLValue(true, PrefKeys::kForcedSpeedForceToChar);
    mChooser.initialize();
    ASSERT_EQ(mChooser.stories().storyName(mChooser.stories().preselectedRow()), "Apple");
    // Apple has 18 letters in 6 words, an average of 3 with spaces and punctuation left out, so
    // 588 words become 588 times 3, or 1764 characters.
    EXPECT_EQ(mChooser.rows().display().resultText, "1764 CPM (Approximately 588 WPM)");

    // Row -1 means no story. The average is then taken as 5, giving 588 times 5, or 2940, and the
    // text says so.
    mChooser.chooseStory(-1);
    EXPECT_EQ(mChooser.rows().display().resultText, "2940 CPM (Approximately 588 WPM if words average 5 letters)");

    ASSERT_TRUE(mChooser.stories().loadTestsByIndex(1));
    // Row 0 of "Trees" is Oak, with 12 letters in 3 words: an average of 4, and 588 times 4 is
    // 2352. begin() has to use the same average, or the run would differ from the speed just
    // shown.
    mChooser.chooseStory(0);
    EXPECT_EQ(mChooser.rows().display().resultText, "2352 CPM (Approximately 588 WPM)");
    const ForcedSpeedOutcome begun = mChooser.begin(0, 0);
    ASSERT_EQ(begun.kind, ForcedSpeedOutcome::Kind::Ended);
    EXPECT_EQ(mChooser.choice()->speed, 2352) << "the speed run is the one announced";
    EXPECT_EQ(mChooser.choice()->unit, 2);
}

TEST_F(ForcedSpeedChooserTest, CancelEndsWithoutATest)
{
    mChooser.initialize();
    // Cancel gives the same Ended as a successful begin(), so a caller tells them apart by
    // canceled() and the absent choice.
    EXPECT_EQ(mChooser.cancel().kind, ForcedSpeedOutcome::Kind::Ended);
    EXPECT_TRUE(mChooser.canceled());
    EXPECT_FALSE(mChooser.choice());
    EXPECT_FALSE(mChooser.takeTest() || mChooser.setGoal());
}
