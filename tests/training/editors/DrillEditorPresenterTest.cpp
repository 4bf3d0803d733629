// The drill set editor's rules over real set files: what a set opens with, a new drill's first
// session, each control changing only its own fields (a goal-based session keeps its rule),
// the voice option sets and the speech speed, drills and sessions added and removed, OK
// writing every change, Cancel leaving the file as it was, and built-in "#" sets.

#include "training/editors/DrillEditorPresenter.h"

#include "core/MacRomanFields.h"
#include "core/messages/ErrorKeys.h"
#include "core/messages/LumAlert.h"
#include "platform/files/FileSystem.h"
#include "support/DrillSetFixtures.h"
#include "support/TempDir.h"
#include "training/drills/DrillSessionFiles.h"

#include <gtest/gtest.h>

#include <cstring>
#include <deque>

namespace {

// Stands in for the window's one dialog, the name of a new or copied drill. The tests work the
// presenter through its control methods and then read the result from its getters, or from the set
// file once OKButton has written it.
class ScriptedDrillEditorView final : public DrillEditorView {
public:
    std::optional<std::string> runNewDrillName(const std::string& proposed, const DrillSessionFilesList&) override
    {
        // Recorded before the answer is looked up, so an empty list proves that the dialog never
        // opened. An empty queue counts as a cancelled dialog.
        proposals.push_back(proposed);
        if (names.empty())
            return std::nullopt;
        auto name = names.front();
        names.pop_front();
        return name;
    }
    std::deque<std::optional<std::string>> names;
    std::vector<std::string> proposals;
};

using lumtest::putText;

// Builds a stored session whose numbers differ from those of a new one, so a value that is lost or
// reset on the way through the editor shows up. Of the `type` values, 0 is the relative row, 1 the
// explicit row and 2 a goal rule, which has no row.
DrillSessionRec session(const std::string& textSet, const std::string& text, const std::string& optSet,
    const std::string& opt, std::uint32_t type)
{
    DrillSessionRec s;
    putText(s.textSet, textSet);
    putText(s.textName, text);
    putText(s.optSet, optSet);
    putText(s.optName, opt);
    s.speedType = type;
    s.brsFactor = 1.25;
    s.explicitSpeed = 300;
    s.unit = 1;
    s.speechSpeedMarker = kSpeechSpeedMarker;
    s.speechSpeed = 9;
    s.goalFactor = 1.2;
    s.percentBetween = 40;
    // Set to something other than zero so that a save which clears this field is noticed.
    s.spare = 77;
    return s;
}

DrillEntry drill(const std::string& name, std::vector<DrillSessionRec> sessions)
{
    DrillEntry d;
    putText(d.header.name, name);
    putText(d.header.description, "kept as read");
    // The count has to be taken before the sessions are moved on the next lines; afterwards the
    // parameter no longer holds them reliably.
    d.header.sessionCount = static_cast<std::int16_t>(sessions.size());
    d.sessions = std::move(sessions);
    return d;
}

class DrillEditorPresenterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // No set is opened here: each test calls initializeName itself, after writing any further
        // sets it needs.
        mData.seams().useSourceStringTables();
        for (const char* text : {"Alpha/One.txt", "Alpha/Two.txt", "Beta/Three.txt"})
            mData.root().write(std::string("Lumivarro/DrillText/") + text, "text");
        // The lists are sorted, so "# Standard Voice Options" is row 0 and "Opts" row 1 in the
        // option set menu; the tests choose by these numbers.
        writeOptions("Opts", {"Fast", "Slow"});
        writeOptions("# Standard Voice Options", {"Voice"});
        platform::fs::createFolders(mData.dataFolder() + "Drills3");
        // The sessions differ in text set, option and speed rule, so that a getter still showing
        // the previous selection gives a wrong value.
        writeSet("Mine",
            {drill("Goal drill",
                 {session("Beta", "Three", "Opts", "Slow", 2), session("Alpha", "One", "Opts", "Fast", 0)}),
                drill("Plain", {session("Alpha", "Two", "Opts", "Fast", 1)})});
    }
    void writeOptions(const std::string& set, const std::vector<std::string>& names)
    {
        mData.root().write("Lumivarro/CustomOptions3/" + set + ".db", lumtest::optionSetImage(names));
    }
    std::string setFile(const std::string& set) const { return mData.dataFolder() + "Drills3/" + set + ".db"; }
    void writeSet(const std::string& set, const std::vector<DrillEntry>& drills)
    {
        mData.root().write("Lumivarro/Drills3/" + set + ".db", DrillSessionFilesList::encodeDrills(drills));
    }
    std::vector<DrillEntry> storedDrills(const std::string& set) const
    {
        std::vector<DrillEntry> drills;
        // Reads the file back from disk with the list's own decoder, so the tests see what was
        // stored and not what the editor still has in memory.
        EXPECT_TRUE(DrillSessionFilesList::decodeDrills(lumtest::readAll(setFile(set)), drills));
        return drills;
    }
    std::vector<std::string> alertTexts() const
    {
        std::vector<std::string> texts;
        for (const auto& a : mData.seams().alerts().shown())
            texts.push_back(a.text);
        return texts;
    }

    lumtest::TempDataFolder mData;
    ScriptedDrillEditorView mView;
    DrillEditorPresenter mEditor {mView};
};

TEST_F(DrillEditorPresenterTest, OpensOnTheFirstDrillsFirstSessionWithItsTextAndOptions)
{
    mEditor.initializeName("Mine");
    EXPECT_EQ(mEditor.descriptionText(), "Drill Set: Mine");
    EXPECT_FALSE(mEditor.readOnly());
    EXPECT_EQ(mEditor.drillNames(), (std::vector<std::string> {"Goal drill", "Plain"}));
    EXPECT_EQ(mEditor.selectedDrill(), 0);
    EXPECT_EQ(mEditor.sessionRows(), 2);
    EXPECT_EQ(mEditor.selectedSession(), 0);
    // The chosen set is an index into the list of sets, and the cast is for the vector's unsigned
    // index.
    EXPECT_EQ(mEditor.textSets()[static_cast<std::size_t>(mEditor.chosenTextSet())], "Beta");
    EXPECT_EQ(mEditor.texts(), std::vector<std::string> {"Three"});
    EXPECT_EQ(mEditor.selectedText(), 0);
    EXPECT_EQ(mEditor.optionSets()[static_cast<std::size_t>(mEditor.chosenOptionSet())], "Opts");
    EXPECT_EQ(mEditor.options(), (std::vector<std::string> {"Fast", "Slow"}));
    EXPECT_EQ(mEditor.selectedOption(), 1);
    EXPECT_EQ(mEditor.speedRow(), DrillEditorPresenter::SpeedRow::None); // a goal rule has no row
    // The speed fields show the stored numbers even while no row is chosen, so nothing is lost
    // from view under a goal rule.
    EXPECT_EQ(mEditor.explicitSpeed(), 300);
    EXPECT_EQ(mEditor.unit(), 1);
    EXPECT_DOUBLE_EQ(mEditor.multiplier(), 1.25);
    EXPECT_EQ(mEditor.speechSpeed(), 9);
    EXPECT_FALSE(mEditor.textToSpeech());
    EXPECT_TRUE(mEditor.drillCommandsEnabled());

    mEditor.selectSession(1);
    EXPECT_EQ(mEditor.speedRow(), DrillEditorPresenter::SpeedRow::Relative);
    EXPECT_EQ(mEditor.texts(), (std::vector<std::string> {"One", "Two"}));
    EXPECT_EQ(mEditor.selectedOption(), 0);
    mEditor.selectDrill(1);
    EXPECT_EQ(mEditor.sessionRows(), 1);
    EXPECT_EQ(mEditor.selectedText(), 1);
    EXPECT_EQ(mEditor.speedRow(), DrillEditorPresenter::SpeedRow::Explicit);
    EXPECT_TRUE(alertTexts().empty());
}

TEST_F(DrillEditorPresenterTest, AGoalSessionSurvivesAnEditOfItsText)
{
    mEditor.initializeName("Mine");
    // A copy on purpose: the edits below change the shown record itself.
    const DrillSessionRec before = *mEditor.shownSession();
    mEditor.DrillTextSetMenu(0); // Alpha
    mEditor.selectText(1); // Two
    mEditor.ExplicitSpeedEdit(320);
    ASSERT_TRUE(mEditor.OKButton());
    const DrillSessionRec after = storedDrills("Mine")[0].sessions[0];
    EXPECT_EQ(after.textSet.text().bytes(), "Alpha");
    EXPECT_EQ(after.textName.text().bytes(), "Two");
    EXPECT_EQ(after.explicitSpeed, 320);
    // Everything no control changed is as it was stored.
    DrillSessionRec expected = before;
    // The expected record is the old one with just the three edited fields replaced, so comparing
    // whole records covers each field that no control touched.
    expected.textSet = after.textSet;
    expected.textName = after.textName;
    expected.explicitSpeed = 320;
    EXPECT_EQ(after, expected);
    // Already covered by the comparison above; named one by one so that a failure tells which
    // field was lost.
    EXPECT_EQ(after.speedType, 2u);
    EXPECT_DOUBLE_EQ(after.goalFactor, 1.2);
    EXPECT_EQ(after.percentBetween, 40);
    EXPECT_EQ(after.spare, 77);
    // Choosing a row of the matrix is what changes the rule.
    mEditor.TargetSpeedMatrix(0);
    EXPECT_EQ(mEditor.shownSession()->speedType, 0u);
    EXPECT_EQ(mEditor.speedRow(), DrillEditorPresenter::SpeedRow::Relative);
}

TEST_F(DrillEditorPresenterTest, EachControlChangesItsOwnField)
{
    mEditor.initializeName("Mine");
    mEditor.selectDrill(1);
    mEditor.RelativeMultiplierEdit(1.3);
    mEditor.RelativeForceToCharChk(true);
    mEditor.ExplicitSpeedMenu(2);
    mEditor.PresetOptionsSetMenu(1); // Opts, after "# Standard Voice Options"
    mEditor.selectOption(1);
    const DrillSessionRec& s = *mEditor.shownSession();
    // 1.3 has no exact binary form. Passed through a float it would come back as about 1.29999995,
    // too far off for this comparison.
    EXPECT_DOUBLE_EQ(s.brsFactor, 1.3); // as typed, not through single precision
    EXPECT_EQ(s.forceToChar, 1);
    EXPECT_EQ(s.unit, 2);
    EXPECT_EQ(s.optSet.text().bytes(), "Opts");
    EXPECT_EQ(s.optName.text().bytes(), "Slow");
    // Typing a multiplier does not choose the relative row: the session stays on its explicit
    // speed.
    EXPECT_EQ(s.speedType, 1u);
    EXPECT_EQ(s.explicitSpeed, 300);
}

TEST_F(DrillEditorPresenterTest, AVoiceOptionSetShowsTheSpeechSpeedWhichStepsWithinOneToTwenty)
{
    mEditor.initializeName("Mine");
    // Row 0 is the voice set. The session's option "Slow" does not exist there, so the set's own
    // "Voice" takes its place.
    mEditor.PresetOptionsSetMenu(0);
    EXPECT_TRUE(mEditor.textToSpeech());
    EXPECT_EQ(mEditor.shownSession()->optSet.text().bytes(), "# Standard Voice Options");
    EXPECT_EQ(mEditor.shownSession()->optName.text().bytes(), "Voice");
    // The speed starts at 9, so 30 steps would lead to 39, but it stops at 20. The 30 steps down
    // then stop at 1.
    for (int i = 0; i < 30; ++i)
        mEditor.TextToSpeechStepper(1);
    EXPECT_EQ(mEditor.speechSpeed(), 20);
    EXPECT_EQ(mEditor.shownSession()->speechSpeed, 20); // stored at once, so OK keeps it
    for (int i = 0; i < 30; ++i)
        mEditor.TextToSpeechStepper(-1);
    EXPECT_EQ(mEditor.speechSpeed(), 1);
    // A typed number is held to the same range as the steps: 50 becomes 20.
    mEditor.TextToSpeechEdit(50);
    EXPECT_EQ(mEditor.speechSpeed(), 20);
    mEditor.PresetOptionsSetMenu(1);
    EXPECT_FALSE(mEditor.textToSpeech());
    EXPECT_EQ(mEditor.speedRow(), DrillEditorPresenter::SpeedRow::None); // the matrix's row comes back
}

TEST_F(DrillEditorPresenterTest, ANewDrillStartsWithTheDefaultSessionAndOKWritesEveryChange)
{
    mEditor.initializeName("Mine");
    // Chooses "Alpha" in the goal session first, to show that a new drill takes its text and
    // options from what the controls show.
    mEditor.DrillTextSetMenu(0);
    mView.names = {std::string("alpha drill")};
    mEditor.AddDrillButton();
    EXPECT_EQ(mView.proposals, std::vector<std::string> {""});
    // Sorted without regard to case: by character codes "alpha drill" would come last, as small
    // letters follow capitals.
    EXPECT_EQ(mEditor.drillNames(), (std::vector<std::string> {"alpha drill", "Goal drill", "Plain"}));
    EXPECT_EQ(mEditor.selectedDrill(), 0);
    const DrillSessionRec first = *mEditor.shownSession();
    EXPECT_EQ(first.speedType, 1u);
    // The speeds are fresh defaults and not copies of the session shown before, which had 300,
    // 1.25 and 9; only its sets and names carry over.
    EXPECT_EQ(first.explicitSpeed, 250);
    EXPECT_EQ(first.unit, 0);
    EXPECT_DOUBLE_EQ(first.brsFactor, 1.0);
    EXPECT_EQ(first.forceToChar, 0);
    EXPECT_EQ(first.speechSpeed, 11);
    EXPECT_EQ(first.textSet.text().bytes(), "Alpha");
    EXPECT_EQ(first.textName.text().bytes(), "One");
    EXPECT_EQ(first.optSet.text().bytes(), "Opts");
    EXPECT_EQ(first.optName.text().bytes(), "Slow");
    EXPECT_DOUBLE_EQ(first.goalFactor, 0.0);

    mEditor.AddSessionButton();
    EXPECT_EQ(mEditor.sessionRows(), 2);
    EXPECT_EQ(mEditor.selectedSession(), 1);
    // Edits the added session only. The stored 250 and 400 below prove that the two sessions do
    // not share a record.
    mEditor.ExplicitSpeedEdit(400);
    ASSERT_TRUE(mEditor.OKButton());
    const std::vector<DrillEntry> stored = storedDrills("Mine");
    ASSERT_EQ(stored.size(), 3u);
    EXPECT_EQ(stored[0].header.name.text().bytes(), "alpha drill");
    ASSERT_EQ(stored[0].sessions.size(), 2u);
    EXPECT_EQ(stored[0].sessions[0].explicitSpeed, 250);
    EXPECT_EQ(stored[0].sessions[1].explicitSpeed, 400);
}

TEST_F(DrillEditorPresenterTest, ANewSetsFirstDrillIsPacedWithTheStandardSetNotTheVoiceSetThatSortsFirst)
{
    writeOptions("# Fluency Voice Drill Options", {"Fluent"});
    writeOptions("# Standard Options", {"Single Word", "Whole Line"});
    writeSet("Fresh", {});
    mEditor.initializeName("Fresh");
    // Makes sure the setup holds: unless a voice set really sorts first, the expectations below
    // would prove nothing.
    ASSERT_EQ(mEditor.optionSets().front(), "# Fluency Voice Drill Options");
    // With no drill there is no session to name a set, so the editor has to choose one itself, and
    // it passes over the first row.
    EXPECT_EQ(mEditor.optionSets()[static_cast<std::size_t>(mEditor.chosenOptionSet())], "# Standard Options");
    EXPECT_FALSE(mEditor.textToSpeech()) << "the speed rows are shown";
    mView.names = {std::string("First")};
    mEditor.AddDrillButton();
    // Stops the test here, because shownSession gives null when there is no drill and the next
    // lines dereference it.
    ASSERT_NE(mEditor.shownSession(), nullptr);
    EXPECT_EQ(mEditor.shownSession()->optSet.text().bytes(), "# Standard Options");
    EXPECT_EQ(mEditor.shownSession()->optName.text().bytes(), "Single Word");

    // A session that names its own set shows that set.
    mEditor.initializeName("Mine");
    EXPECT_EQ(mEditor.optionSets()[static_cast<std::size_t>(mEditor.chosenOptionSet())], "Opts");
}

TEST_F(DrillEditorPresenterTest, CancelLeavesTheFileByteForByte)
{
    const std::string before = lumtest::readAll(setFile("Mine"));
    mEditor.initializeName("Mine");
    // AddDrillButton takes the first name and DuplicateDrillButton the second.
    mView.names = {std::string("New"), std::string("Copy")};
    mEditor.AddDrillButton();
    mEditor.DuplicateDrillButton();
    mEditor.AddSessionButton();
    mEditor.ExplicitSpeedEdit(999);
    // The list is now Copy, Goal drill, New, Plain, so row 1 is a drill that came from the file
    // and not one just added.
    mEditor.selectDrill(1);
    mEditor.RemoveDrillButton();
    mEditor.CancelButton();
    EXPECT_EQ(lumtest::readAll(setFile("Mine")), before);
}

TEST_F(DrillEditorPresenterTest, DuplicatingProposesTheDrillsNameAndShowsTheCopy)
{
    mEditor.initializeName("Mine");
    mEditor.selectDrill(1); // Plain
    mView.names = {std::string("Another")};
    mEditor.DuplicateDrillButton();
    // A copy proposes the name of its source, where a new drill proposes an empty one.
    EXPECT_EQ(mView.proposals, std::vector<std::string> {"Plain"});
    EXPECT_EQ(mEditor.drillNames(), (std::vector<std::string> {"Another", "Goal drill", "Plain"}));
    // The copy sorts to the front, and the selection goes there with it.
    EXPECT_EQ(mEditor.selectedDrill(), 0);
    EXPECT_EQ(mEditor.sessionRows(), 1);
    EXPECT_EQ(mEditor.shownSession()->textName.text().bytes(), "Two");
    mView.names = {std::nullopt};
    mEditor.DuplicateDrillButton(); // cancelled: nothing
    EXPECT_EQ(mEditor.drillNames().size(), 3u);
}

TEST_F(DrillEditorPresenterTest, TheLastSessionOfADrillStaysAndRemovingKeepsASelection)
{
    mEditor.initializeName("Mine");
    mEditor.selectDrill(1);
    mEditor.RemoveSessionButton();
    // A drill must keep at least one session, so the request is refused with an alert and the row
    // stays.
    EXPECT_EQ(alertTexts(), std::vector<std::string> {LumAlert::errorText(ErrorKeys::kDrillSessionErr)});
    EXPECT_EQ(mEditor.sessionRows(), 1);
    mEditor.selectDrill(0);
    mEditor.selectSession(1);
    mEditor.RemoveSessionButton();
    EXPECT_EQ(mEditor.sessionRows(), 1);
    // The removed row was the last, so the selection moves up to the one before it.
    EXPECT_EQ(mEditor.selectedSession(), 0);
    mEditor.selectDrill(1);
    mEditor.RemoveDrillButton();
    EXPECT_EQ(mEditor.selectedDrill(), 0);
    mEditor.RemoveDrillButton();
    // With the last drill gone nothing is selected, -1, and there is no session to show. Callers
    // must allow for the null.
    EXPECT_EQ(mEditor.selectedDrill(), -1);
    EXPECT_FALSE(mEditor.drillCommandsEnabled());
    EXPECT_EQ(mEditor.shownSession(), nullptr);
    ASSERT_TRUE(mEditor.OKButton());
    // Unlike a drill, a set may be empty. It is stored as a file of no bytes, as the format has
    // nothing ahead of the first drill.
    EXPECT_EQ(lumtest::readAll(setFile("Mine")), "");
}

TEST_F(DrillEditorPresenterTest, ABuiltInSetIsShownAndNeverChanged)
{
    writeSet("# Given", {drill("Look", {session("Alpha", "One", "Opts", "Fast", 1)})});
    const std::string before = lumtest::readAll(setFile("# Given"));
    mEditor.initializeName("# Given");
    EXPECT_TRUE(mEditor.readOnly());
    EXPECT_FALSE(mEditor.addDrillEnabled());
    EXPECT_FALSE(mEditor.drillCommandsEnabled());
    EXPECT_EQ(mEditor.drillNames(), std::vector<std::string> {"Look"});
    mView.names = {std::string("Sneaked in")};
    // The commands are called although they are shown as disabled, to prove that the methods
    // themselves refuse and do not rely on the buttons.
    mEditor.AddDrillButton();
    mEditor.AddSessionButton();
    mEditor.DrillTextSetMenu(1);
    mEditor.selectText(1);
    mEditor.ExplicitSpeedEdit(1);
    mEditor.TargetSpeedMatrix(0);
    mEditor.TextToSpeechStepper(1);
    EXPECT_TRUE(mView.proposals.empty());
    EXPECT_EQ(mEditor.drillNames(), std::vector<std::string> {"Look"});
    EXPECT_EQ(mEditor.shownSession()->explicitSpeed, 300);
    EXPECT_EQ(mEditor.selectedText(), 0);
    // OK still returns true, so the window can close, but the file is not written.
    EXPECT_TRUE(mEditor.OKButton());
    EXPECT_EQ(lumtest::readAll(setFile("# Given")), before);
}

TEST_F(DrillEditorPresenterTest, NamesAreStoredWholeOrNotAtAll)
{
    // 80 characters is the longest name the field holds; 81 is one too many.
    const std::string eighty(80, 'n');
    mData.root().write("Lumivarro/DrillText/" + eighty + "/Text.txt", "text");
    const std::string eightyOne(81, 'm');
    mData.root().write("Lumivarro/DrillText/" + eightyOne + "/Text.txt", "text");
    mEditor.initializeName("Mine");
    // Looks up the row by name, since where the long names sort among the other sets should not
    // matter to the test.
    const auto indexOf = [this](const std::string& set) {
        const auto& sets = mEditor.textSets();
        return static_cast<int>(std::find(sets.begin(), sets.end(), set) - sets.begin());
    };
    mEditor.DrillTextSetMenu(indexOf(eighty));
    EXPECT_EQ(lumtest::textOf(mEditor.shownSession()->textSet), eighty);
    EXPECT_TRUE(alertTexts().empty());
    mEditor.DrillTextSetMenu(indexOf(eightyOne));
    // The name is not cut to fit, since a shortened one would point to a set that does not exist.
    // The session keeps its former set.
    EXPECT_EQ(lumtest::textOf(mEditor.shownSession()->textSet), eighty); // kept, and told
    EXPECT_EQ(alertTexts(),
        std::vector<std::string> {formatWithStrings(LumAlert::errorText(ErrorKeys::kSessionNameTooLong), {eightyOne})});
}

TEST_F(DrillEditorPresenterTest, AMissingSetOpensEmptyAndOKStaysOpen)
{
    mEditor.initializeName("Nowhere");
    EXPECT_TRUE(mEditor.drillNames().empty());
    EXPECT_EQ(mEditor.shownSession(), nullptr);
    // A missing set is not a built-in one, so the add command stays available.
    EXPECT_TRUE(mEditor.addDrillEnabled());
    EXPECT_FALSE(mEditor.OKButton()); // the list has told that the file is gone
    // The failed OK must not create the set either.
    EXPECT_FALSE(platform::fs::exists(setFile("Nowhere")));
}

} // namespace
