// The speeds of drill sessions and of the manual speed, and the drill runner over fake
// dialogs, texts and a fake paced runner: Abort, a cancelled session, the clipboard read for
// each session, image-list warm-ups, and the refusals before the runner starts.

#include "training/drillrun/DrillRunner.h"
#include "training/drillrun/DrillChooser.h"
#include "training/drillrun/DrillProgram.h"
#include "training/drillrun/OverrideCalc.h"
#include "training/drillrun/SessionSpeed.h"

#include "core/MacRomanFields.h"
#include "support/TestSeams.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <vector>

namespace {

// Fills one session record in the order the rules use it: rule type, BRS factor, goal factor,
// percent, then the explicit speed with its unit. The four names point at a text and an option set
// that FakeSeams answers for, so a test that wants a missing or refused name has to overwrite them
// afterwards.
DrillSessionRec session(std::uint32_t type, double brsFactor, double goalFactor, std::int32_t percent,
    std::int32_t explicitSpeed = 0, std::int32_t unit = 0, bool force = false)
{
    DrillSessionRec s;
    s.speedType = type;
    s.brsFactor = brsFactor;
    s.goalFactor = goalFactor;
    s.percentBetween = percent;
    s.explicitSpeed = explicitSpeed;
    s.unit = unit;
    s.forceToChar = force ? 1 : 0;
    lumtest::putText(s.textSet, "Texts");
    lumtest::putText(s.textName, "One");
    lumtest::putText(s.optSet, "Opts");
    lumtest::putText(s.optName, "Plain");
    return s;
}

// One session under a given BRS and goal. suggested is the speed before any change to characters,
// paced is what the runner is given after it, and text is what the user reads.
struct SpeedCase {
    DrillSessionRec session;
    std::int32_t brs;
    std::int32_t goal;
    std::int64_t suggested;
    SessionSpeed::Paced paced;
    const char* text;
};

// Units run 0 for words a minute, 1 for characters a second and 2 for characters a minute. Rule 3
// starts at the BRS and goes the given percent towards the goal: 250 + 40% of 250 = 350. A goal
// below the BRS takes the speed down: 33% from 300 towards 250 is 283.5, shown as 284. Type 7 has
// no rule of its own and comes out as an explicit speed.
TEST(SessionSpeedTest, RulesGiveTheSpeedAndUnitShownAndRun)
{
    const SpeedCase cases[] = {
        {session(3, 0, 0, 40), 250, 500, 350, {350, 0}, "350 WPM (speed between your BRS and Goal Speed)"},
        {session(0, 1.3, 0, 0), 250, 0, 325, {325, 0}, "325 WPM (speed relative to your personal Base Reading Speed)"},
        {session(2, 0, 0.9, 0), 250, 500, 450, {450, 0}, "450 WPM (speed relative to your Goal Speed)"},
        {session(3, 0, 0, 33), 300, 250, 284, {284, 0}, "284 WPM (speed between your BRS and Goal Speed)"},
        {session(2, 1.0, 1.2, 0), 300, 400, 480, {480, 0}, "480 WPM (speed relative to your Goal Speed)"},
        // Forced to characters: five times the speed, in characters per minute; with no text
        // known, told in words at five letters a word.
        {session(0, 2.0, 0, 0, 0, 0, true), 250, 0, 500, {2500, 2},
            "2500 CPM (500 WPM if words average 5 letters) (speed relative to your personal Base Reading Speed)"},
        // Explicit sessions run in their own unit; forcing does not touch them.
        {session(1, 9, 9, 9, 20, 1, true), 250, 500, 20, {20, 1},
            "20 CPS (240 WPM if words average 5 letters) (explicit speed)"},
        {session(1, 0, 0, 0, 1800, 2), 250, 500, 1800, {1800, 2},
            "1800 CPM (360 WPM if words average 5 letters) (explicit speed)"},
        {session(7, 3, 3, 3, 410, 0), 250, 500, 410, {410, 0}, "410 WPM (explicit speed)"},
    };
    for (const SpeedCase& c : cases) {
        SCOPED_TRACE(c.text);
        // Forcing to characters leaves the suggested value alone: the forced case still suggests
        // 500 while its paced speed is 2500 in unit 2.
        EXPECT_EQ(SessionSpeed::suggested(c.session, c.brs, c.goal), c.suggested);
        EXPECT_EQ(SessionSpeed::paced(c.session, c.brs, c.goal, TextPace()), c.paced);
        EXPECT_EQ(SessionSpeed::text(c.session, c.brs, c.goal, TextPace()), c.text);
    }
}

// The same sessions as above, but with a measured text the word rate is stated outright, without
// the "if words average 5 letters" condition. 1800 characters a minute over three letters gives
// 600 words, and 20 a second is 1200 a minute, so 400 words.
TEST(SessionSpeedTest, ASpeedInCharactersIsToldInTheWordsOfTheTextToBeRun)
{
    // Three letters a word: a run at 1800 CPM shows 600 words a minute of this text.
    const TextPace text = TextPace::of("Tea and jam, hot.\rOwl\tfox! ");
    // The text has six words of three letters. Commas, full stop, exclamation mark, carriage
    // return, tab and the trailing blank must not count as letters, or the average would leave
    // three and the figures below would shift.
    ASSERT_TRUE(text.known());
    const struct {
        DrillSessionRec session;
        const char* text;
    } cases[] = {
        {session(1, 0, 0, 0, 1800, 2), "1800 CPM (600 WPM) (explicit speed)"},
        {session(1, 0, 0, 0, 20, 1), "20 CPS (400 WPM) (explicit speed)"},
        // Twice 250 words a minute of this text: three letters each.
        {session(0, 2.0, 0, 0, 0, 0, true), "1500 CPM (500 WPM) (speed relative to your personal Base Reading Speed)"},
        {session(7, 3, 3, 3, 410, 0), "410 WPM (explicit speed)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(SessionSpeed::text(c.session, 250, 500, text), c.text);
    }
    // Default manual settings take 1.5 times the base speed in characters: 1.5 × 200 = 300 words,
    // times three letters = 900 characters a minute.
    EXPECT_EQ(OverrideCalc(OverridePrefs {}, 200, 0, text).description(),
        "900 CPM (300 WPM) (speed relative to your personal BRS)");
}

// One set of manual settings under a BRS and goal, with the speed, unit and description
// OverrideCalc must give for it.
struct OverrideCase {
    OverridePrefs prefs;
    std::int32_t brs;
    std::int32_t goal;
    std::int64_t speed;
    std::int32_t unit;
    const char* text;
};

// Sets the rule and the forcing and leaves the rest at its defaults. The expected speeds rest on
// those defaults: both the base and the goal factor are 1.5, which turns a base of 200 into 300
// and a goal of 400 into 600.
OverridePrefs prefsOf(std::int32_t type, bool force)
{
    OverridePrefs p;
    p.targetType = type;
    p.forceToChar = force;
    return p;
}

// Sessions and the manual speed go through separate code, so each row checks both against one
// expected pace. With the long words the average is 25 / 4 = 6.25 letters, so half of 400 words a
// minute becomes 200 × 6.25 = 1250 characters a minute.
TEST(SessionSpeedTest, AFactorOfTheBaseSpeedInCharactersPacesThatFactorOfItInTheTextsWords)
{
    // The runner times a chunk by its letters (marks and blanks left out), so a speed in
    // characters is the words per minute asked for times the text's own letters a word.
    const TextPace threeLetters = TextPace::of("Tea and jam, hot.");
    const TextPace longWords = TextPace::of("Elderberries ripen, plums too."); // 25 letters, 4 words
    const TextPace none;
    // The long-word figures all rest on this count. The 6.25 average is a fraction on purpose: an
    // average cut to whole letters would give 1200 instead of 1250 for the first long-word row.
    ASSERT_EQ(longWords.letters(), 25);
    const struct {
        const char* name;
        // A reference, so the three paces above must stay alive as long as this table is in use.
        const TextPace& pace;
        double factor;
        bool force;
        SessionSpeed::Paced paced; // of a session, and of the manual speed, relative to BRS 400
    } cases[] = {
        {"half, three letters a word", threeLetters, 0.5, true, {600, 2}},
        {"once, three letters a word", threeLetters, 1.0, true, {1200, 2}},
        {"one and a half, three letters a word", threeLetters, 1.5, true, {1800, 2}},
        {"half, long words", longWords, 0.5, true, {1250, 2}},
        {"once, long words", longWords, 1.0, true, {2500, 2}},
        {"one and a half, long words", longWords, 1.5, true, {3750, 2}},
        // No text known yet: five letters a word is all there is to go by.
        {"once, no text", none, 1.0, true, {2000, 2}},
        {"one and a half, no text", none, 1.5, true, {3000, 2}},
        // In words the text makes no difference.
        {"half in words", longWords, 0.5, false, {200, 0}},
        {"once in words", threeLetters, 1.0, false, {400, 0}},
        {"one and a half in words", longWords, 1.5, false, {600, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SessionSpeed::paced(session(0, c.factor, 0, 0, 0, 0, c.force), 400, 0, c.pace), c.paced);
        // The manual twin of the session on the line above: the same rule 0, factor and forcing,
        // taken from settings instead of a record.
        OverridePrefs manual = prefsOf(0, c.force);
        manual.relativeToBase = c.factor;
        const OverrideCalc calc(manual, 400, 0, c.pace);
        EXPECT_EQ((SessionSpeed::Paced {calc.speed(), calc.unit()}), c.paced);
        // Converts the pace back through the same text: 1250 characters a minute over 6.25 letters
        // is 200 words, which is 400 × 0.5. Rows in words have nothing to convert, and without a
        // text there is no average of its own to measure by. The factors 0.5, 1 and 1.5 are exact
        // in binary, so the cast loses nothing.
        if (c.force && c.pace.known()) {
            EXPECT_EQ(c.pace.wordsPerMinute(c.paced.speed, c.paced.unit), static_cast<std::int64_t>(400 * c.factor))
                << "what the run of this text measures";
        }
    }
    // The goal rules meet characters the same way.
    EXPECT_EQ(SessionSpeed::paced(session(2, 0, 1.0, 0, 0, 0, true), 400, 500, threeLetters),
        (SessionSpeed::Paced {1500, 2}));
    // Halfway from 400 to 600 is 500 words a minute, and 500 × 6.25 letters gives 3125 characters.
    // The manual speed below must reach the same number.
    EXPECT_EQ(
        SessionSpeed::paced(session(3, 0, 0, 50, 0, 0, true), 400, 600, longWords), (SessionSpeed::Paced {3125, 2}));
    OverridePrefs between = prefsOf(3, true);
    between.percentBetween = 50;
    EXPECT_EQ(OverrideCalc(between, 400, 600, longWords).speed(), 3125);
    // An explicit speed in characters stays the user's own.
    EXPECT_EQ(
        SessionSpeed::paced(session(1, 1.0, 0, 0, 1800, 2, true), 400, 0, longWords), (SessionSpeed::Paced {1800, 2}));
}

// The manual speed has its own wording and rounding, which differ from those of a session, so the
// two sets of expectations cannot be shared.
TEST(OverrideCalcTest, ManualSpeedAndItsDescription)
{
    // An explicit manual speed takes its unit from speedType, here characters a second, and the
    // forcing flag does not change it: 20 stays 20, in unit 1.
    OverridePrefs custom = prefsOf(1, true);
    custom.customSpeed = 20;
    custom.speedType = 1;
    OverridePrefs percent = prefsOf(3, false);
    percent.percentBetween = 33;
    // The goal and between rules are described with the same phrase as the base rule. 33% from 300
    // towards 250 is 283.5, and here it becomes 283 where the session rule gives 284. An unknown
    // type, 9, gives speed 0 in words, even with forcing on.
    const OverrideCase cases[] = {
        // The defaults.
        {OverridePrefs {}, 200, 0, 1500, 2,
            "1500 CPM (300 WPM if words average 5 letters) (speed relative to your personal BRS)"},
        {prefsOf(0, false), 200, 0, 300, 0, "300 WPM (speed relative to your personal Base Reading Speed)"},
        {custom, 200, 0, 20, 1, "20 CPS (240 WPM if words average 5 letters) (explicit speed)"},
        {prefsOf(2, false), 200, 400, 600, 0, "600 WPM (speed relative to your personal Base Reading Speed)"},
        {percent, 300, 250, 283, 0, "283 WPM (speed relative to your personal Base Reading Speed)"},
        {prefsOf(9, true), 200, 400, 0, 0, "0 WPM (explicit speed)"},
    };
    for (const OverrideCase& c : cases) {
        SCOPED_TRACE(c.text);
        const OverrideCalc calc(c.prefs, c.brs, c.goal, TextPace());
        EXPECT_EQ(calc.speed(), c.speed);
        EXPECT_EQ(calc.unit(), c.unit);
        EXPECT_EQ(calc.description(), c.text);
    }
}

// Fake dialogs, texts, clipboard and paced runner.
class FakeSeams final : public DrillRunSeams {
public:
    // The answers come from plain members read at each call, so a test can change them between two
    // drills on the same fake.
    std::int32_t brs() override { return mBrs; }
    std::int32_t goal() override { return mGoal; }
    OverridePrefs overridePrefs() override { return mOverride; }
    SessionChoice sessionDialog(const DrillEntry&, int session, const std::string&) override
    {
        // Recorded before the abort is decided, so the dialog in which the user aborts is in the
        // list too. Sessions are numbered from 1, which makes the default mAbortAt of 0 mean no
        // abort.
        dialogs.push_back(session);
        return {session == mAbortAt, mManual};
    }
    // Two kinds of failure are kept apart: no value stands for a text the store could not give and
    // has already reported, while an empty string is a text that exists but holds nothing, which
    // the runner has to report itself.
    std::optional<std::string> drillText(const std::string& set, const std::string& name) override
    {
        ++textReads;
        storeNames.push_back(set + "/" + name);
        if (name == "Missing")
            return std::nullopt;
        if (name == "Empty")
            return std::string();
        // Mac Roman bytes, where \x8E is é. Two words of four letters each, an average of 4 that
        // the character speeds in the tests below depend on.
        return std::string("Caf\x8E text");
    }
    bool isImageList(const std::string&, const std::string& name) override { return name == "Pictures"; }
    std::optional<std::string> clipboardText() override
    {
        ++clipboardReads;
        return mClipboard;
    }
    // Speed 1 in unit 1 matches no expected run, so a runner that forgot to replace the preset's
    // speed would show at once. The sentence delay of 400 is there to see whether the delays are
    // kept or dropped.
    std::optional<OptRec> presetOptions(const std::string& set, const std::string& name) override
    {
        storeNames.push_back(set + "/" + name);
        OptRec rec;
        rec.speed = 1;
        rec.unit = 1;
        rec.delay.sentenceDelay = 400;
        rec.delay.bSentenceDelay = 1;
        return rec;
    }
    // Keeps a copy of the whole run, so its options, text and story line can be checked after the
    // drill has ended.
    void runSession(const SessionRun& run) override { runs.push_back(run); }
    // Returns the prepared answer whatever is asked. Answer 1 is the Yes that leads to setting a
    // goal or taking the self test; the default 2 declines.
    int alert(const std::string& text, int) override
    {
        alerts.push_back(text);
        return mAnswer;
    }
    void postSetGoal() override { ++goalPosts; }
    void takeSelfPacedTest() override { ++selfTests; }

    std::int32_t mBrs = 250;
    std::int32_t mGoal = 500;
    OverridePrefs mOverride;
    int mAbortAt = 0;
    bool mManual = false;
    // UTF-8 with two blanks between the words and a line end after them. The literal is split
    // before the last e because a hex escape takes in every hex digit that follows it, and e is
    // one.
    std::optional<std::string> mClipboard = std::string("Cr\xC3\xA8me  br\xC3\xBBl\xC3\xA9"
                                                        "e\n");
    int mAnswer = 2;

    std::vector<int> dialogs;
    std::vector<SessionRun> runs;
    std::vector<std::string> alerts;
    std::vector<std::string> storeNames; // set/name of each text and option asked for
    int textReads = 0;
    int clipboardReads = 0;
    int goalPosts = 0;
    int selfTests = 0;
};

// Keeps the header's session count equal to the number of records. The count has to be read before
// the vector is moved from, as it can no longer be relied on afterwards.
DrillEntry drillOf(std::vector<DrillSessionRec> sessions)
{
    DrillEntry d;
    lumtest::putText(d.header.name, "Drill");
    d.header.sessionCount = static_cast<std::int16_t>(sessions.size());
    d.sessions = std::move(sessions);
    return d;
}

DrillEntry fiveSessions()
{
    // Five equal sessions at 1.2 times the base speed, so a BRS of 250 gives 300 words a minute.
    return drillOf(std::vector<DrillSessionRec>(5, session(0, 1.2, 0, 0)));
}

class DrillRunnerTest : public ::testing::Test {
protected:
    // The alert tests compare the wording of messages, so the string tables must be in place
    // before a drill runs.
    void SetUp() override { mTestSeams.useSourceStringTables(); }
    lumtest::TestSeams mTestSeams;
    FakeSeams mSeams;
    // Members are built in the order they are declared, so the fake seams must stay above the
    // runner that is constructed from them.
    DrillRunner mRunner {mSeams};
};

// The dialog comes before the run of its session. Aborting in the third therefore leaves three
// dialogs but two finished runs, and the drill ends without a fourth dialog.
TEST_F(DrillRunnerTest, AbortAtTheThirdDialogRunsExactlyTwoSessions)
{
    mSeams.mAbortAt = 3;
    EXPECT_EQ(mRunner.performDrill(fiveSessions(), "Set", false, 250), DrillRunner::Outcome::Aborted);
    EXPECT_EQ(mSeams.dialogs, (std::vector<int> {1, 2, 3}));
    ASSERT_EQ(mSeams.runs.size(), 2u);
    // 250 × 1.2 = 300 in words a minute, replacing the preset's speed 1 and unit 1.
    EXPECT_EQ(mSeams.runs[0].options->speed, 300);
    EXPECT_EQ(mSeams.runs[0].options->unit, 0);
    EXPECT_EQ(mSeams.runs[0].encoding, TextEncoding::MacRoman);
    EXPECT_EQ(mSeams.runs[0].storyLine, "Drill Text Set: Texts, Drill Text: One");
}

TEST_F(DrillRunnerTest, EverySessionRunsWhateverTheRunnerDid)
{
    // The fake runner's sessions end as the user left them: the drill goes on regardless.
    EXPECT_EQ(mRunner.performDrill(fiveSessions(), "Set", false, 250), DrillRunner::Outcome::Finished);
    EXPECT_EQ(mSeams.dialogs, (std::vector<int> {1, 2, 3, 4, 5}));
    EXPECT_EQ(mSeams.runs.size(), 5u);
}

TEST_F(DrillRunnerTest, ClipboardIsReadForEverySessionAndMarkedUtf8)
{
    // The third argument chooses the clipboard in place of the drill's own texts. Reading it once
    // for each session lets the user copy something new between two sessions.
    EXPECT_EQ(mRunner.performDrill(fiveSessions(), "Set", true, 250), DrillRunner::Outcome::Finished);
    EXPECT_EQ(mSeams.clipboardReads, 5);
    EXPECT_EQ(mSeams.textReads, 0);
    ASSERT_EQ(mSeams.runs.size(), 5u);
    EXPECT_EQ(mSeams.runs[4].encoding, TextEncoding::Utf8);
    EXPECT_EQ(mSeams.runs[4].text,
        "Cr\xC3\xA8me  br\xC3\xBBl\xC3\xA9"
        "e"); // the line end cleaned away
    // The story line still names the session's own text, although the words shown came from the
    // clipboard.
    EXPECT_EQ(mSeams.runs[4].storyLine, "Drill Text Set: Texts, Drill Text: One");
}

TEST_F(DrillRunnerTest, ASessionAtTheBaseSpeedInCharactersRunsAtTheLettersOfItsOwnText)
{
    // Once the base speed of 250, forced to characters: the drill text's two words have four
    // letters each, the clipboard's two (UTF-8, counted by the byte as the runner counts them)
    // seven.
    const DrillEntry drill = drillOf({session(0, 1.0, 0, 0, 0, 0, true)});
    // The drill text gives 250 × 4 = 1000. In the clipboard text Crème takes 6 bytes and brûlée 8,
    // together 14 over two words, so 250 × 7 = 1750.
    EXPECT_EQ(mRunner.performDrill(drill, "Set", false, 250), DrillRunner::Outcome::Finished);
    EXPECT_EQ(mRunner.performDrill(drill, "Set", true, 250), DrillRunner::Outcome::Finished);
    ASSERT_EQ(mSeams.runs.size(), 2u);
    EXPECT_EQ(mSeams.runs[0].options->speed, 1000);
    EXPECT_EQ(mSeams.runs[1].options->speed, 1750);
    for (const SessionRun& run : mSeams.runs) {
        EXPECT_EQ(run.options->unit, 2);
        // Measured back over the text that was run, both speeds are the base speed of 250 again,
        // even though their character rates differ.
        EXPECT_EQ(TextPace::of(run.text).wordsPerMinute(run.options->speed, run.options->unit), 250);
    }
}

// The clipboard fails at the first session, so nothing runs. With the second session's text
// missing, the first has already run and stays counted: a failure ends the drill but undoes
// nothing.
TEST_F(DrillRunnerTest, EmptyClipboardOrMissingTextEndsTheDrill)
{
    mSeams.mClipboard.reset();
    EXPECT_EQ(mRunner.performDrill(fiveSessions(), "Set", true, 250), DrillRunner::Outcome::NoText);
    EXPECT_TRUE(mSeams.runs.empty());
    DrillEntry drill = fiveSessions();
    drill.sessions[1].textName.setText(platform::MacRomanText("Missing"));
    EXPECT_EQ(mRunner.performDrill(drill, "Set", false, 250), DrillRunner::Outcome::NoText);
    EXPECT_EQ(mSeams.runs.size(), 1u);
}

// Records hold names in Mac Roman, while stores and story lines take UTF-8. \x8E, \x8F, \x83 and
// \x91 are é, è, É and ë. The text is asked for before the options, so the order of storeNames
// matters here.
TEST_F(DrillRunnerTest, NamesReachTheStoresAndTheStoryLineInUtf8)
{
    DrillSessionRec s = session(0, 1.0, 0, 0);
    lumtest::putText(s.textSet, "Caf\x8E");
    lumtest::putText(s.textName, "Cr\x8Fme");
    lumtest::putText(s.optSet, "\x83t\x8E");
    lumtest::putText(s.optName, "No\x91l");
    EXPECT_EQ(mRunner.performDrill(drillOf({s}), "Set", false, 250), DrillRunner::Outcome::Finished);
    EXPECT_EQ(
        mSeams.storeNames, (std::vector<std::string> {"Caf\xC3\xA9/Cr\xC3\xA8me", "\xC3\x89t\xC3\xA9/No\xC3\xABl"}));
    ASSERT_EQ(mSeams.runs.size(), 1u);
    EXPECT_EQ(mSeams.runs[0].storyLine, "Drill Text Set: Caf\xC3\xA9, Drill Text: Cr\xC3\xA8me");
    EXPECT_TRUE(mSeams.alerts.empty());
}

TEST_F(DrillRunnerTest, ASessionThatCannotRunSaysWhyOnceAndEndsTheDrill)
{
    // Builds a session that is sound except for the names passed in. The option name stays
    // "Plain", so a refusal comes from the field the case is about.
    const auto with = [](const char* textSet, const char* textName, const char* optSet) {
        DrillSessionRec s = session(0, 1.0, 0, 0);
        lumtest::putText(s.textSet, textSet);
        lumtest::putText(s.textName, textName);
        lumtest::putText(s.optSet, optSet);
        return s;
    };
    const std::string sessionTwo = "Session 2 of this drill";
    const struct {
        const char* name;
        DrillSessionRec failing; // the second of five sessions
        std::optional<std::string> clipboard; // none: the drill's own texts
        DrillRunner::Outcome outcome;
        std::string alert; // how the message begins; empty: the store has told the user
    } cases[] = {
        {"text missing", with("Texts", "Missing", "Opts"), {}, DrillRunner::Outcome::NoText, ""},
        {"no text chosen", with("Texts", "", "Opts"), {}, DrillRunner::Outcome::NoText,
            sessionTwo + " has no drill text chosen"},
        {"no text set chosen", with("", "One", "Opts"), {}, DrillRunner::Outcome::NoText,
            sessionTwo + " has no drill text chosen"},
        {"text name refused", with("Texts", "a/b", "Opts"), {}, DrillRunner::Outcome::NoText,
            sessionTwo + " names \"a/b\""},
        {"text set refused", with(" Texts", "One", "Opts"), {}, DrillRunner::Outcome::NoText,
            sessionTwo + " names \" Texts\""},
        {"empty text", with("Texts", "Empty", "Opts"), {}, DrillRunner::Outcome::NoText,
            "The drill text \"Empty\" of the set \"Texts\" holds no text"},
        {"no option set chosen", with("Texts", "One", ""), {}, DrillRunner::Outcome::NoOptions,
            sessionTwo + " has no custom option set chosen"},
        {"option set refused", with("Texts", "One", ".."), {}, DrillRunner::Outcome::NoOptions,
            sessionTwo + " names \"..\""},
        // With the clipboard the session's text names do not matter; blanks are no text.
        {"clipboard of blanks", with("", "", "Opts"), " \r\n\t", DrillRunner::Outcome::NoText,
            "The clipboard holds no text."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // One fake serves all the cases and its lists only grow, so they are emptied before each
        // case or the counts below would include earlier ones.
        mSeams.alerts.clear();
        mSeams.runs.clear();
        mSeams.dialogs.clear();
        mSeams.mClipboard = c.clipboard;
        DrillEntry drill = fiveSessions();
        drill.sessions[1] = c.failing;
        const std::size_t runsBefore = c.clipboard ? 0 : 1; // the clipboard is the same for every session
        // The clipboard is used when the case supplies one. The blank clipboard already fails at
        // session 1, which is why its message carries no session number.
        EXPECT_EQ(mRunner.performDrill(drill, "Set", c.clipboard.has_value(), 250), c.outcome);
        EXPECT_EQ(mSeams.runs.size(), runsBefore);
        // The failing session did get its dialog: two dialogs for one run with the drill's texts,
        // one dialog for no run with the clipboard.
        EXPECT_EQ(mSeams.dialogs.size(), runsBefore + 1) << "no dialog after the session that could not run";
        if (c.alert.empty()) {
            EXPECT_TRUE(mSeams.alerts.empty());
        } else {
            ASSERT_EQ(mSeams.alerts.size(), 1u);
            // rfind from position 0 can match just at the start, so this checks how the message
            // begins and leaves its ending free.
            EXPECT_EQ(mSeams.alerts[0].rfind(c.alert, 0), 0u) << mSeams.alerts[0];
        }
    }
}

// The last of five sessions needs a goal, so the runner has to look through the whole drill before
// it starts. Found later, the refusal would come after four sessions had been run.
TEST_F(DrillRunnerTest, GoalDrillWithoutGoalIsRefusedBeforeTheFirstSession)
{
    DrillEntry drill = fiveSessions();
    drill.sessions.back() = session(3, 0, 0, 50);
    mSeams.mGoal = 0;
    // Declining and accepting give the same outcome: even after Yes the drill is not started, as
    // the goal is still 0 at that point.
    for (int answer : {2, 1}) {
        mSeams.mAnswer = answer;
        EXPECT_EQ(mRunner.performDrill(drill, "Set", false, 250), DrillRunner::Outcome::NeedsGoal);
    }
    EXPECT_TRUE(mSeams.dialogs.empty());
    EXPECT_EQ(mSeams.alerts.size(), 2u);
    EXPECT_EQ(mSeams.goalPosts, 1); // only Yes posts "SetGoalSpeed"
}

// The base speed passed to performDrill counts, 200 here, and not the 250 that the seams would
// answer.
TEST_F(DrillRunnerTest, ManualSpeedReplacesSpeedUnitAndCanDropTheDelays)
{
    mSeams.mManual = true;
    mSeams.mOverride.ignoreFineTune = true;
    EXPECT_EQ(
        mRunner.performDrill(drillOf({session(1, 0, 0, 0, 700)}), "Set", false, 200), DrillRunner::Outcome::Finished);
    ASSERT_EQ(mSeams.runs.size(), 1u);
    // 1.5 × 200 words a minute of the drill text, whose words have four letters each.
    EXPECT_EQ(mSeams.runs[0].options->speed, 1200);
    EXPECT_EQ(mSeams.runs[0].options->unit, 2);
    // ignoreFineTune puts a default DelayRec in place of the preset's delays, so the sentence
    // delay of 400 is gone.
    EXPECT_EQ(mSeams.runs[0].options->delay, DelayRec {});

    // The suggested speed keeps the preset's delays.
    mSeams.mManual = false;
    EXPECT_EQ(
        mRunner.performDrill(drillOf({session(1, 0, 0, 0, 700)}), "Set", false, 200), DrillRunner::Outcome::Finished);
    EXPECT_EQ(mSeams.runs[1].options->delay.sentenceDelay, 400);
}

// The drill's own sessions need no goal, so the check before the drill passes. The gap shows once
// the user picks the manual speed, whose goal rule has nothing to work from, and the outcome is
// BadSpeed instead of NeedsGoal.
TEST_F(DrillRunnerTest, ManualGoalSpeedWithoutGoalIsRefused)
{
    mSeams.mManual = true;
    mSeams.mOverride.targetType = 2;
    mSeams.mGoal = 0;
    mSeams.mAnswer = 1;
    EXPECT_EQ(mRunner.performDrill(fiveSessions(), "Set", false, 250), DrillRunner::Outcome::BadSpeed);
    EXPECT_TRUE(mSeams.runs.empty());
    EXPECT_EQ(mSeams.goalPosts, 1);
}

// Zero can come from a factor or be stated outright, and a negative explicit speed is turned down
// in the same way. The message has to name the text, "One", so the user can tell which session is
// meant.
TEST_F(DrillRunnerTest, SpeedOfZeroIsRefusedBeforeTheRunner)
{
    for (const DrillSessionRec& s : {session(0, 0.0, 0, 0), session(1, 0, 0, 0, 0), session(1, 0, 0, 0, -5)}) {
        mSeams.alerts.clear();
        EXPECT_EQ(mRunner.performDrill(drillOf({s}), "Set", false, 250), DrillRunner::Outcome::BadSpeed);
        ASSERT_EQ(mSeams.alerts.size(), 1u);
        EXPECT_NE(mSeams.alerts[0].find("One"), std::string::npos);
    }
    EXPECT_TRUE(mSeams.runs.empty());
}

// Just the first session names an image list, yet both run with a BRS of 0. An image run carries
// the list's name and no options at all, so code that reads options must check for them first.
TEST_F(DrillRunnerTest, ImageListWarmupRunsWithoutBrsAndWithoutDialogs)
{
    mSeams.mBrs = 0;
    DrillEntry drill = drillOf({session(0, 1, 0, 0), session(0, 1, 0, 0)});
    drill.sessions[0].textName.setText(platform::MacRomanText("Pictures"));
    EXPECT_EQ(mRunner.performWarmupDrill(drill, "# Warm-up"), DrillRunner::Outcome::Finished);
    EXPECT_TRUE(mSeams.dialogs.empty());
    EXPECT_TRUE(mSeams.alerts.empty());
    ASSERT_EQ(mSeams.runs.size(), 2u);
    EXPECT_TRUE(mSeams.runs[0].imageList);
    EXPECT_EQ(mSeams.runs[0].imageFile, "Pictures");
    EXPECT_FALSE(mSeams.runs[0].options.has_value());
}

TEST_F(DrillRunnerTest, TextWarmupNeedsBrsAndUsesTheFourRules)
{
    mSeams.mBrs = 0;
    mSeams.mAnswer = 1;
    // Answering 1 to the alert starts the self-paced test, but the warm-up still ends with
    // NeedsBrs and does not resume by itself.
    EXPECT_EQ(mRunner.performWarmupDrill(fiveSessions(), "# Warm-up"), DrillRunner::Outcome::NeedsBrs);
    EXPECT_EQ(mSeams.selfTests, 1);
    EXPECT_TRUE(mSeams.dialogs.empty());

    // With a BRS in place the goal rule applies: 500 × 0.8 = 400.
    mSeams.mBrs = 250;
    EXPECT_EQ(
        mRunner.performWarmupDrill(drillOf({session(2, 0, 0.8, 0, 999)}), "# Warm-up"), DrillRunner::Outcome::Finished);
    ASSERT_EQ(mSeams.runs.size(), 1u);
    EXPECT_EQ(mSeams.runs[0].options->speed, 400); // the goal rule, not the explicit speed
}

} // namespace

namespace {

// A leading # does not hide a set by itself, as both "Push To" sets stay. What is left keeps the
// order in which it was listed.
TEST(DrillChooserTest, GeneralChooserHidesWarmupAndFiveProgramsSets)
{
    const std::vector<std::string> listed = {"# 2x Min Subvocalization", "# Push To Double Speed", "# warm-up",
        "Own Drills", "# Goal Inc Re-Fixation Speed", "# Push To Goal Speed"};
    EXPECT_EQ(DrillChooser::generalSets(listed),
        (std::vector<std::string> {"# Push To Double Speed", "Own Drills", "# Push To Goal Speed"}));
    EXPECT_EQ(DrillChooser::hiddenSets().size(), 16u);
}

// An unknown or empty name gives index 0, so a remembered set that has since been removed still
// leads to a usable choice.
TEST(DrillChooserTest, SetsAreFoundIgnoringCaseElseTheFirst)
{
    const std::vector<std::string> sets = {"Alpha", "Beta"};
    EXPECT_EQ(DrillChooser::setIndex(sets, "beta"), 1);
    EXPECT_EQ(DrillChooser::setIndex(sets, "Gone"), 0);
    EXPECT_EQ(DrillChooser::setIndex(sets, ""), 0);
}

// The mapping swaps 0 and 1 and leaves 2 and 3, so it is its own inverse and one table checks both
// directions. Values outside 0 to 3 give 0, which is explicit speed when read as a row and the
// base rule when read as a type.
TEST(DrillChooserTest, OverrideRowsAndTypesMapBothWays)
{
    const std::pair<std::int32_t, std::int32_t> table[] = {{0, 1}, {1, 0}, {2, 2}, {3, 3}, {7, 0}, {-1, 0}};
    for (const auto& [in, out] : table) {
        EXPECT_EQ(OverridePrefs::rowOfType(in), out) << in;
        EXPECT_EQ(OverridePrefs::typeOfRow(in), out) << in;
    }
}

// A task code without a program gives a null pointer, so callers have to check before they use the
// result.
TEST(DrillProgramTest, SixProgramsKeepTheirTitlesInTheirOwnOrder)
{
    ASSERT_EQ(DrillProgram::all().size(), 6u);
    EXPECT_EQ(DrillProgram::byTaskCode(104)->setKey, std::string("LastMinimizeSubvocalDrillSet"));
    EXPECT_EQ(DrillProgram::byTaskCode(109)->drillKey, std::string("LastPerformMoreDrillsDrill"));
    EXPECT_EQ(DrillProgram::byTaskCode(110), nullptr);
    const DrillProgram& p = *DrillProgram::byTaskCode(104);
    // The numbers are positions among the program's own titles, not in the list passed in, where
    // the two matches stand at 0 and 2. "Other" belongs to no title and is left out.
    EXPECT_EQ(
        p.present({"# Goal Min Subvocalization", "Other", "# 3x Min Subvocalization"}), (std::vector<int> {1, 2}));
}

} // namespace
