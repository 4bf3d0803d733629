/*
 * Checks a per-user preferences store against the property list it keeps in the user's folder.
 * Tests load a user through the store, change values with its typed setters, then read the file
 * back independently and compare it as a map of key to kind and value. A load has to come before
 * the setters, since it decides which user's file they write. Damaged files, failed saves and
 * peeking at another user are covered too, with the alerts raised counted each time. The expected
 * defaults live in one table that both a new user's file and the built-in defaults must match.
 */
#include "core/settings/CurrentPrefs.h"

#include "StoreTestSupport.h"
#include "SettingsTestSupport.h"
#include "platform/FileSystem.h"
#include "platform/PropertyList.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <sstream>

using lumtest::fixture;
using lumtest::readAll;
using platform::PlistValue;

namespace {

// A value as "<kind> <value>", the way the table below gives the defaults.
std::string kindAndValue(const PlistValue& v)
{
    // The kind is part of the text, so a flag stored as the integer 1 gives "integer 1" and does
    // not match "boolean YES". Reals go through the stream's default six significant digits, which
    // is enough for values such as 1.5 and 2.25 but would hide smaller differences.
    std::ostringstream s;
    if (v.isBool())
        s << "boolean " << (v.toBool() ? "YES" : "NO");
    else if (v.isInteger())
        s << "integer " << v.toInteger();
    else if (v.isReal())
        s << "real " << v.toReal();
    else if (v.isString())
        s << "string \"" << v.toString() << "\"";
    else
        s << "other";
    return s.str();
}

// Flattens a dictionary into plain strings, so that a failed comparison prints readable keys and
// values. A nested or other unlisted kind becomes just "other", which matches no entry of the
// defaults table.
std::map<std::string, std::string> describe(const PlistValue::Dict& dict)
{
    std::map<std::string, std::string> out;
    for (const auto& [key, value] : dict)
        out[key] = kindAndValue(value);
    return out;
}

// The full set a new user starts with; a default added, dropped or changed in type must be changed
// here as well. VoiceCreator is four character codes packed into one integer: 'm', 'e', 'o', 'w'
// are 0x6D, 0x65, 0x6F, 0x77, and 0x6D656F77 is 1835364215.
const std::map<std::string, std::string> kDefaultPrefs = {
    {"TipNumber", "integer 1"}, {"TipStartup", "boolean YES"}, {"Tooltips", "boolean YES"},
    {"MenuSound", "boolean YES"}, {"AveTotalWords", "integer 0"}, {"AveTotalTime", "integer 0"},
    {"ReadTime", "integer 0"}, {"WizardScreen", "boolean YES"},
    {"TabLabel", "string \"Course Mode\""}, {"LastAdminMode", "integer 0"},
    {"LastTestSetSavedInEditor", "string \"\""}, {"LastTestSavedInEditor", "string \"\""},
    {"LastDrillTextInEditor", "string \"\""}, {"LastDrillSetInEditor", "string \"\""},
    {"LastDrillInEditor", "string \"\""}, {"LastDrillTextSet", "string \"\""},
    {"LastDrillText", "string \"\""}, {"LastDrillTextSetForLoading", "string \"\""},
    {"LastDrillTextForLoading", "string \"\""}, {"LastDrillSet", "string \"\""},
    {"LastDrill", "string \"\""}, {"LastWarmupDrill", "string \"\""},
    {"LastMinimizeSubvocalDrillSet", "string \"\""}, {"LastEliminateRereadingDrillSet", "string \"\""},
    {"LastExpandEyeFixationDrillSet", "string \"\""}, {"LastReduceEyeFixationDrillSet", "string \"\""},
    {"LastIncreaseRefixationDrillSet", "string \"\""}, {"LastPerformMoreDrillsDrillSet", "string \"\""},
    {"LastMinimizeSubvocalDrill", "string \"\""}, {"LastEliminateRereadingDrill", "string \"\""},
    {"LastExpandEyeFixationDrill", "string \"\""}, {"LastReduceEyeFixationDrill", "string \"\""},
    {"LastIncreaseRefixationDrill", "string \"\""}, {"LastPerformMoreDrillsDrill", "string \"\""},
    {"LastCompTestSet", "string \"\""}, {"LastCompTest", "string \"\""},
    {"LastCompTestSetForLoading", "string \"\""}, {"LastCompTestForLoading", "string \"\""},
    {"LastCustOptSet", "string \"\""}, {"LastCustOption", "string \"\""},
    {"LastForcedOptionSet", "string \"\""}, {"LastCourseTheme", "string \"\""},
    {"LastCourseSet", "string \"\""}, {"LastCourse", "string \"\""},
    {"CurActivity", "integer 0"}, {"LastCompSpeed", "integer 400"},
    {"ScreenX", "integer -1"}, {"ScreenY", "integer -1"}, {"SpeakingOn", "boolean NO"},
    {"VoiceCreator", "integer 1835364215"}, {"VoiceID", "integer 201"},
    {"BackgroundColorR", "integer 15073"}, {"BackgroundColorG", "integer 21626"},
    {"BackgroundColorB", "integer 22282"}, {"OverrideTargetType", "integer 0"},
    {"OverrideRelativeToBase", "real 1.5"}, {"OverrideRelativeToGoal", "real 1.5"},
    {"OverridePercentBetween", "integer 50"}, {"OverrideForceToChar", "boolean YES"},
    {"OverrideCustomSpeed", "integer 200"}, {"OverrideSpeedType", "integer 0"},
    {"OverrideIgnoreFineTune", "boolean NO"}, {"ForcedSpeedRelativeType", "integer 0"},
    {"ForcedSpeedSpeedFactor", "real 1.5"}, {"ForcedSpeedForceToChar", "boolean YES"},
    {"ForcedSpeedCustomSpeed", "integer 200"}, {"ForcedSpeedSpeedType", "integer 0"},
    {"ForcedSpeedIgnoreFineTune", "boolean NO"}, {"ShowStartupScreen", "boolean NO"},
    {"ViewedActivityOneTwo", "boolean NO"}, {"GoalSpeed", "integer 0"},
};

class CurrentPrefsTest : public lumtest::SettingsTest {
protected:
    std::string prefsFile(const std::string& user = "Ada") const { return userFolder(user) + "prefs"; }
    // Parses the file afresh instead of asking mPrefs, so it shows what was really saved. If the
    // file cannot be read as a dictionary the expectations fail and an empty map is returned,
    // letting the test go on without touching a value of the wrong kind.
    std::map<std::string, std::string> fileContents(const std::string& user = "Ada") const
    {
        platform::PlistReadResult read = platform::readPropertyList(prefsFile(user));
        EXPECT_TRUE(read.ok()) << read.message;
        EXPECT_TRUE(read.value.isDict());
        return read.value.isDict() ? describe(read.value.dict()) : std::map<std::string, std::string>{};
    }
    // Puts a file in place without going through mPrefs, so a test can start from keys and kinds
    // that the setters would not produce. It must run before the load that is meant to see it.
    void writePrefs(const std::string& user, const PlistValue::Dict& dict) const
    {
        ASSERT_EQ(platform::writePropertyList(prefsFile(user), PlistValue(dict)), 0);
    }
    CurrentPrefs mPrefs{ObjUtils::userFolderPath, lumtest::alerts()};
};

} // namespace

TEST_F(CurrentPrefsTest, ANewUserGetsExactlyTheDefaultKeysAndTypes)
{
    // A map silently drops a key listed twice, so the count catches a slip in the table that the
    // comparisons below might not explain.
    ASSERT_EQ(kDefaultPrefs.size(), 71u);
    EXPECT_TRUE(mPrefs.loadPrefsFileForUser("Ada"));
    EXPECT_EQ(fileContents(), kDefaultPrefs);
    EXPECT_EQ(describe(CurrentPrefs::defaultTable()), kDefaultPrefs);
    EXPECT_TRUE(mAlerts.shown().empty());
    // The folder listing shows that creating the file leaves nothing else beside it.
    EXPECT_EQ(namesIn(userFolder("Ada")), std::vector<std::string>{"prefs"});
}

TEST_F(CurrentPrefsTest, SettingOnePreferenceChangesOnlyThatKey)
{
    ASSERT_TRUE(mPrefs.loadPrefsFileForUser("Ada"));
    struct Case { const char* key; std::function<void()> set; const char* stored; };
    // The string holds a non-ASCII letter and the characters & and <, which XML must escape, so it
    // checks the round trip as well as the setter. ForcedSpeedGoalFactor is not among the
    // defaults, so its case shows that a setter can add a key.
    const Case cases[] = {
        {"ReadTime", [&] { mPrefs.setIntValue(3600, "ReadTime"); }, "integer 3600"},
        {"SpeakingOn", [&] { mPrefs.setBOOLValue(true, "SpeakingOn"); }, "boolean YES"},
        {"LastDrillSet", [&] { mPrefs.setStringValue("Über & <Co>", "LastDrillSet"); }, "string \"Über & <Co>\""},
        {"OverrideRelativeToGoal", [&] { mPrefs.setDoubleValue(2.25, "OverrideRelativeToGoal"); }, "real 2.25"},
        {"ForcedSpeedGoalFactor", [&] { mPrefs.setDoubleValue(1.25, "ForcedSpeedGoalFactor"); }, "real 1.25"},
    };
    for (const auto& c : cases) {
        // Read again on each turn, because the earlier cases have already changed the file. The
        // whole map is compared, so a setter that disturbs a neighbouring key fails too.
        auto expected = fileContents();
        expected[c.key] = c.stored;
        c.set();
        EXPECT_EQ(fileContents(), expected) << c.key;
    }
    EXPECT_EQ(mPrefs.intValue("ReadTime"), 3600);
    EXPECT_TRUE(mPrefs.boolValue("SpeakingOn"));
    EXPECT_EQ(mPrefs.stringValue("LastDrillSet"), "Über & <Co>");
    EXPECT_DOUBLE_EQ(mPrefs.doubleValue("OverrideRelativeToGoal"), 2.25);

    CurrentPrefs again(ObjUtils::userFolderPath, lumtest::alerts()); // what the next logon reads
    ASSERT_TRUE(again.loadPrefsFileForUser("Ada"));
    EXPECT_EQ(again.intValue("ReadTime"), 3600);
    EXPECT_EQ(again.stringValue("LastDrillSet"), "Über & <Co>");
}

TEST_F(CurrentPrefsTest, AbsentKeysReadAsTheirDefaultsAndStayAbsent)
{
    // A file with a single key is valid: missing keys are neither an error nor filled in on load.
    writePrefs("Ada", {{"ReadTime", 42}});
    ASSERT_TRUE(mPrefs.loadPrefsFileForUser("Ada"));
    EXPECT_EQ(mPrefs.intValue("ReadTime"), 42);
    EXPECT_EQ(mPrefs.intValue("GoalSpeed"), 0);
    EXPECT_TRUE(mPrefs.boolValue("TipStartup"));
    EXPECT_EQ(mPrefs.intValue("LastCompSpeed"), 400);
    EXPECT_EQ(mPrefs.stringValue("TabLabel"), "Course Mode");
    EXPECT_DOUBLE_EQ(mPrefs.doubleValue("ForcedSpeedSpeedFactor"), 1.5);
    // Reading GoalSpeed above gave its default without storing it in the dictionary.
    EXPECT_FALSE(mPrefs.hasKey("GoalSpeed"));
    // Keys outside the table.
    EXPECT_EQ(mPrefs.intValue("ForcedSpeedPercentBetween"), 0);
    EXPECT_DOUBLE_EQ(mPrefs.doubleValue("ForcedSpeedGoalFactor"), 0.0);
    EXPECT_FALSE(mPrefs.boolValue("Nothing"));
    EXPECT_EQ(mPrefs.stringValue("Nothing"), "");

    mPrefs.setIntValue(10, "ReadTime");
    // Saving writes the keys held and no defaults, so the file still has one entry after the
    // change.
    EXPECT_EQ(fileContents(), (std::map<std::string, std::string>{{"ReadTime", "integer 10"}}));
    mPrefs.setIntValue(480, "GoalSpeed");
    EXPECT_EQ(fileContents().at("GoalSpeed"), "integer 480");
}

TEST_F(CurrentPrefsTest, ValuesConvertBetweenNumbersAndFlags)
{
    // One key for each kind of stored value, plus two that do not fit an int as they are: 1 << 40
    // is too large and -5.9 has a fraction.
    writePrefs("Ada", {{"AnInt", 7}, {"AReal", 2.75}, {"AFlag", true}, {"AText", "12"},
                       {"Huge", std::int64_t{1} << 40}, {"Negative", -5.9}});
    ASSERT_TRUE(mPrefs.loadPrefsFileForUser("Ada"));
    struct Case { const char* key; int asInt; bool asBool; double asDouble; const char* asText; };
    // Reals are cut towards zero, so 2.75 reads as 2 and -5.9 as -5. 1099511627776 is held at the
    // largest int, 2147483647, instead of wrapping. Any non-zero number reads as true. Text is not
    // parsed, so "12" gives 0 and false, and numbers in turn read as empty text.
    const Case cases[] = {
        {"AnInt", 7, true, 7.0, ""},
        {"AReal", 2, true, 2.75, ""},
        {"AFlag", 1, true, 1.0, ""},
        {"AText", 0, false, 0.0, "12"},
        {"Huge", 2147483647, true, 1099511627776.0, ""},
        {"Negative", -5, true, -5.9, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(mPrefs.intValue(c.key), c.asInt) << c.key;
        EXPECT_EQ(mPrefs.boolValue(c.key), c.asBool) << c.key;
        EXPECT_DOUBLE_EQ(mPrefs.doubleValue(c.key), c.asDouble) << c.key;
        EXPECT_EQ(mPrefs.stringValue(c.key), c.asText) << c.key;
    }
}

TEST_F(CurrentPrefsTest, ADamagedFileIsKeptAsideAndReported)
{
    for (const char* name : {"prefs-truncated.plist", "prefs-not-a-dictionary.plist",
                             "prefs-bad-value.plist"}) {
        SCOPED_TRACE(name);
        // Each round needs a clean start: the alert count below is for one file, and a .corrupt
        // file left from the previous round would push the next copy to another name.
        mAlerts.clear();
        platform::fs::removeFile(prefsFile() + ".corrupt");
        const std::string damaged = readAll(fixture(std::string("core/records/") + name));
        ASSERT_FALSE(damaged.empty());
        mData.root().write("Lumivarro/Users/Ada/prefs", damaged);

        // The load still succeeds, because the damaged bytes were moved aside unchanged and a file
        // of defaults took their place.
        EXPECT_TRUE(mPrefs.loadPrefsFileForUser("Ada"));
        EXPECT_EQ(readAll(prefsFile() + ".corrupt"), damaged);
        EXPECT_EQ(fileContents(), kDefaultPrefs);
        EXPECT_EQ(mPrefs.intValue("LastCompSpeed"), 400);
        ASSERT_EQ(mAlerts.shown().size(), 1u);
        EXPECT_EQ(mAlerts.shown()[0].text,
                  alertText("SettingsFileDamaged", {prefsFile(), "prefs.corrupt"}));
    }
}

TEST_F(CurrentPrefsTest, AnEarlierDamagedCopyIsNotOverwritten)
{
    // The first name is already taken, so the new copy has to go to prefs.corrupt2, and the alert
    // must name that file.
    mData.root().write("Lumivarro/Users/Ada/prefs.corrupt", "first");
    mData.root().write("Lumivarro/Users/Ada/prefs", "<plist");
    mPrefs.loadPrefsFileForUser("Ada");
    EXPECT_EQ(readAll(prefsFile() + ".corrupt"), "first");
    EXPECT_EQ(readAll(prefsFile() + ".corrupt2"), "<plist");
    ASSERT_EQ(mAlerts.shown().size(), 1u);
    EXPECT_EQ(mAlerts.shown()[0].text,
              alertText("SettingsFileDamaged", {prefsFile(), "prefs.corrupt2"}));
}

TEST_F(CurrentPrefsTest, ADamagedFileThatCannotBeMovedWaitsForTheNextChange)
{
    // With no name free for a copy, the load returns false and leaves the damaged file where it
    // is, while the defaults are used in memory.
    lumtest::takeEveryCorruptName(prefsFile());
    mData.root().write("Lumivarro/Users/Ada/prefs", "<plist");
    EXPECT_FALSE(mPrefs.loadPrefsFileForUser("Ada"));
    EXPECT_EQ(readAll(prefsFile()), "<plist"); // not replaced by the defaults
    EXPECT_EQ(mPrefs.intValue("LastCompSpeed"), 400);
    ASSERT_EQ(mAlerts.shown().size(), 1u);
    EXPECT_EQ(mAlerts.shown()[0].text, alertText("SettingsFileDamagedNotKept", {prefsFile()}));

    mPrefs.setIntValue(7, "ReadTime"); // as the user was told, a change replaces it
    EXPECT_EQ(fileContents()["ReadTime"], "integer 7");
    // Replacing the damaged file is a normal save and raises no second alert.
    EXPECT_EQ(mAlerts.shown().size(), 1u);
}

TEST_F(CurrentPrefsTest, AFailedSaveIsReported)
{
    ASSERT_TRUE(mPrefs.loadPrefsFileForUser("Ada"));
    // With the folder gone, each save that follows has nowhere to write.
    platform::fs::removeTree(userFolder("Ada"));
    mPrefs.setIntValue(5, "ReadTime");
    mPrefs.setIntValue(6, "ReadTime");
    // Two failed saves give one alert, so a user changing several settings is not told again each
    // time.
    ASSERT_EQ(mAlerts.shown().size(), 1u);
    EXPECT_EQ(mAlerts.shown()[0].text, alertText("SettingsSaveErr", {prefsFile()}));
    EXPECT_EQ(mPrefs.intValue("ReadTime"), 6); // the change stays in effect
}

TEST_F(CurrentPrefsTest, ReadingAnotherUsersGoalSpeedCreatesNothing)
{
    // Bea has a folder but no preferences yet; Cy has no folder at all.
    platform::fs::createFolders(userFolder("Bea"));
    // Peeking loads a user's values for reading only. It returns false when there is no readable
    // file, and unlike a load it creates no file or folder.
    CurrentPrefs peek(ObjUtils::userFolderPath, lumtest::alerts());
    EXPECT_FALSE(peek.peekPrefsFileForUser("Bea"));
    EXPECT_EQ(peek.intValue("GoalSpeed"), 0);
    peek.setIntValue(300, "GoalSpeed"); // a peeking holder only changes memory
    EXPECT_TRUE(namesIn(userFolder("Bea")).empty());
    EXPECT_FALSE(peek.peekPrefsFileForUser("Cy"));
    EXPECT_FALSE(platform::fs::exists(userFolder("Cy")));

    writePrefs("Bea", {{"GoalSpeed", 520}});
    EXPECT_TRUE(peek.peekPrefsFileForUser("Bea"));
    EXPECT_EQ(peek.intValue("GoalSpeed"), 520);

    // The text stops inside the key. A peek does not move or replace such a file and shows no
    // alert, and the 520 read before must give way to the default 0.
    mData.root().write("Lumivarro/Users/Bea/prefs", "<plist><dict><key>GoalSpeed");
    EXPECT_FALSE(peek.peekPrefsFileForUser("Bea"));
    EXPECT_EQ(peek.intValue("GoalSpeed"), 0);
    EXPECT_EQ(namesIn(userFolder("Bea")), std::vector<std::string>{"prefs"});
    EXPECT_EQ(readAll(prefsFile("Bea")), "<plist><dict><key>GoalSpeed");
    EXPECT_TRUE(mAlerts.shown().empty());
}

TEST_F(CurrentPrefsTest, LoadingAnotherUserReplacesTheDictionary)
{
    ASSERT_TRUE(mPrefs.loadPrefsFileForUser("Ada"));
    mPrefs.setIntValue(900, "GoalSpeed");
    logOn("Bea");
    ASSERT_TRUE(mPrefs.loadPrefsFileForUser("Bea"));
    EXPECT_EQ(mPrefs.userName(), "Bea");
    // Ada's 900 must not show through for Bea, whose own value is still the default.
    EXPECT_EQ(mPrefs.intValue("GoalSpeed"), 0);
    mPrefs.setIntValue(350, "GoalSpeed");
    // The last change went to Bea's file alone, so a load also switches where later saves go.
    EXPECT_EQ(fileContents("Ada").at("GoalSpeed"), "integer 900");
    EXPECT_EQ(fileContents("Bea").at("GoalSpeed"), "integer 350");
}

TEST(CurrentPrefsVoice, TheDefaultVoiceIsMeow201)
{
    // Both start at zero, so the expected values can only come from the call, which fills them by
    // reference.
    std::int32_t creator = 0;
    std::int32_t id = 0;
    CurrentPrefs::getDefaultVoiceCreator(creator, id);
    EXPECT_EQ(creator, ('m' << 24) | ('e' << 16) | ('o' << 8) | 'w');
    EXPECT_EQ(id, 201);
}
