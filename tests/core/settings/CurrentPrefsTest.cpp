/*
 * Exercises a user's preferences through CurrentPrefs, which keeps a property-list dictionary in
 * memory and reads and writes it as the user's prefs file. A load creates the file with defaults,
 * takes it as it is, or sets a damaged one aside; after that each setter changes memory and saves
 * at once. Getters answer from the dictionary first, then from the default table, and convert
 * between numbers and flags. Tests check both sides: the typed getters, and the file read back
 * independently of the class. A peek fills the same dictionary but leaves the disk alone.
 */
#include "core/settings/CurrentPrefs.h"

#include "core/SettingsTestSupport.h"
#include "core/StoreTestSupport.h"
#include "core/messages/ErrorKeys.h"
#include "core/settings/PrefKeys.h"
#include "platform/files/FileSystem.h"
#include "platform/text/PropertyList.h"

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
    // The kind is part of the text, so that integer 1 and boolean YES, or integer 0 and boolean
    // NO, do not compare as equal.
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

// Flattening the values to text lets a whole dictionary be compared in one expectation, with any
// difference printed readably.
std::map<std::string, std::string> describe(const PlistValue::Dict& dict)
{
    std::map<std::string, std::string> out;
    for (const auto& [key, value] : dict)
        out[key] = kindAndValue(value);
    return out;
}

// Written out by hand rather than taken from defaultTable, so that both the table in the code and
// the file of a new user are checked against an independent list. A changed default has to be
// changed here as well.
const std::map<std::string, std::string> kDefaultPrefs = {
    {PrefKeys::kTipNumber, "integer 1"},
    {PrefKeys::kTipStartup, "boolean YES"},
    {PrefKeys::kTooltips, "boolean YES"},
    {PrefKeys::kMenuSound, "boolean YES"},
    {PrefKeys::kAveTotalWords, "integer 0"},
    {PrefKeys::kAveTotalTime, "integer 0"},
    {PrefKeys::kReadTime, "integer 0"},
    {PrefKeys::kWizardScreen, "boolean YES"},
    {PrefKeys::kTabLabel, "string \"Course Mode\""},
    {PrefKeys::kLastAdminMode, "integer 0"},
    {PrefKeys::kLastTestSetSavedInEditor, "string \"\""},
    {PrefKeys::kLastTestSavedInEditor, "string \"\""},
    {PrefKeys::kLastDrillTextInEditor, "string \"\""},
    {PrefKeys::kLastDrillSetInEditor, "string \"\""},
    {PrefKeys::kLastDrillInEditor, "string \"\""},
    {PrefKeys::kLastDrillTextSet, "string \"\""},
    {PrefKeys::kLastDrillText, "string \"\""},
    {PrefKeys::kLastDrillTextSetForLoading, "string \"\""},
    {PrefKeys::kLastDrillTextForLoading, "string \"\""},
    {PrefKeys::kLastDrillSet, "string \"\""},
    {PrefKeys::kLastDrill, "string \"\""},
    {PrefKeys::kLastWarmupDrill, "string \"\""},
    {PrefKeys::kLastMinimizeSubvocalDrillSet, "string \"\""},
    {PrefKeys::kLastEliminateRereadingDrillSet, "string \"\""},
    {PrefKeys::kLastExpandEyeFixationDrillSet, "string \"\""},
    {PrefKeys::kLastReduceEyeFixationDrillSet, "string \"\""},
    {PrefKeys::kLastIncreaseRefixationDrillSet, "string \"\""},
    {PrefKeys::kLastPerformMoreDrillsDrillSet, "string \"\""},
    {PrefKeys::kLastMinimizeSubvocalDrill, "string \"\""},
    {PrefKeys::kLastEliminateRereadingDrill, "string \"\""},
    {PrefKeys::kLastExpandEyeFixationDrill, "string \"\""},
    {PrefKeys::kLastReduceEyeFixationDrill, "string \"\""},
    {PrefKeys::kLastIncreaseRefixationDrill, "string \"\""},
    {PrefKeys::kLastPerformMoreDrillsDrill, "string \"\""},
    {PrefKeys::kLastCompTestSet, "string \"\""},
    {PrefKeys::kLastCompTest, "string \"\""},
    {PrefKeys::kLastCompTestSetForLoading, "string \"\""},
    {PrefKeys::kLastCompTestForLoading, "string \"\""},
    {PrefKeys::kLastCustOptSet, "string \"\""},
    {PrefKeys::kLastCustOption, "string \"\""},
    {PrefKeys::kLastForcedOptionSet, "string \"\""},
    {PrefKeys::kLastCourseTheme, "string \"\""},
    {PrefKeys::kLastCourseSet, "string \"\""},
    {PrefKeys::kLastCourse, "string \"\""},
    {PrefKeys::kCurActivity, "integer 0"},
    {PrefKeys::kLastCompSpeed, "integer 400"},
    {PrefKeys::kScreenX, "integer -1"},
    {PrefKeys::kScreenY, "integer -1"},
    {PrefKeys::kSpeakingOn, "boolean NO"},
    {PrefKeys::kVoiceCreator, "integer 1835364215"},
    {PrefKeys::kVoiceID, "integer 201"},
    {PrefKeys::kBackgroundColorR, "integer 15073"},
    {PrefKeys::kBackgroundColorG, "integer 21626"},
    {PrefKeys::kBackgroundColorB, "integer 22282"},
    {PrefKeys::kOverrideTargetType, "integer 0"},
    {PrefKeys::kOverrideRelativeToBase, "real 1.5"},
    {PrefKeys::kOverrideRelativeToGoal, "real 1.5"},
    {PrefKeys::kOverridePercentBetween, "integer 50"},
    {PrefKeys::kOverrideForceToChar, "boolean YES"},
    {PrefKeys::kOverrideCustomSpeed, "integer 200"},
    {PrefKeys::kOverrideSpeedType, "integer 0"},
    {PrefKeys::kOverrideIgnoreFineTune, "boolean NO"},
    {PrefKeys::kForcedSpeedRelativeType, "integer 0"},
    {PrefKeys::kForcedSpeedSpeedFactor, "real 1.5"},
    {PrefKeys::kForcedSpeedForceToChar, "boolean YES"},
    {PrefKeys::kForcedSpeedCustomSpeed, "integer 200"},
    {PrefKeys::kForcedSpeedSpeedType, "integer 0"},
    {PrefKeys::kForcedSpeedIgnoreFineTune, "boolean NO"},
    {PrefKeys::kShowStartupScreen, "boolean NO"},
    {PrefKeys::kViewedActivityOneTwo, "boolean NO"},
    {PrefKeys::kGoalSpeed, "integer 0"},
};

class CurrentPrefsTest : public lumtest::SettingsTest {
protected:
    std::string prefsFile(const std::string& user = "Ada") const { return userFolder(user) + "prefs"; }
    // Reads the file with the property-list reader and not through CurrentPrefs, so a getter that
    // falls back on a default cannot hide a key missing from disk. A failed read is recorded and
    // gives an empty map, because dict is asked for only when the value is a dictionary.
    std::map<std::string, std::string> fileContents(const std::string& user = "Ada") const
    {
        platform::PlistReadResult read = platform::readPropertyList(prefsFile(user));
        EXPECT_TRUE(read.ok()) << read.message;
        EXPECT_TRUE(read.value.isDict());
        return read.value.isDict() ? describe(read.value.dict()) : std::map<std::string, std::string> {};
    }
    // A failed assertion here returns from this helper only; the calling test still runs on.
    void writePrefs(const std::string& user, const PlistValue::Dict& dict) const
    {
        ASSERT_EQ(platform::writePropertyList(prefsFile(user), PlistValue(dict)), 0);
    }
    // Takes the function that finds a user's folder, since the user is named anew at each load or
    // peek.
    CurrentPrefs mPrefs {ObjUtils::userFolderPath, lumtest::alerts()};
};

} // namespace

TEST_F(CurrentPrefsTest, ANewUserGetsExactlyTheDefaultKeysAndTypes)
{
    // Guards the list itself: a map drops a repeated key silently, which would leave fewer than 71
    // entries.
    ASSERT_EQ(kDefaultPrefs.size(), 71u);
    EXPECT_TRUE(mPrefs.loadPrefsFileForUser("Ada"));
    EXPECT_EQ(fileContents(), kDefaultPrefs);
    EXPECT_EQ(describe(CurrentPrefs::defaultTable()), kDefaultPrefs);
    EXPECT_TRUE(mAlerts.shown().empty());
    // Nothing but prefs may be left in the folder, such as a temporary file from the save.
    EXPECT_EQ(namesIn(userFolder("Ada")), std::vector<std::string> {"prefs"});
}

TEST_F(CurrentPrefsTest, SettingOnePreferenceChangesOnlyThatKey)
{
    ASSERT_TRUE(mPrefs.loadPrefsFileForUser("Ada"));
    struct Case {
        const char* key;
        std::function<void()> set;
        const char* stored;
    };
    // The text value holds an umlaut, an ampersand and angle brackets, which must survive the XML
    // of the property list. The last key is not among the defaults, so setting it adds an entry
    // instead of changing one.
    const Case cases[] = {
        {PrefKeys::kReadTime, [&] { mPrefs.setIntValue(3600, PrefKeys::kReadTime); }, "integer 3600"},
        {PrefKeys::kSpeakingOn, [&] { mPrefs.setBOOLValue(true, PrefKeys::kSpeakingOn); }, "boolean YES"},
        {PrefKeys::kLastDrillSet, [&] { mPrefs.setStringValue("Über & <Co>", PrefKeys::kLastDrillSet); },
            "string \"Über & <Co>\""},
        {PrefKeys::kOverrideRelativeToGoal, [&] { mPrefs.setDoubleValue(2.25, PrefKeys::kOverrideRelativeToGoal); },
            "real 2.25"},
        {PrefKeys::kForcedSpeedGoalFactor, [&] { mPrefs.setDoubleValue(1.25, PrefKeys::kForcedSpeedGoalFactor); },
            "real 1.25"},
    };
    for (const auto& c : cases) {
        // Taken again before each set, so that earlier changes are expected to stay and just the
        // one key may differ.
        auto expected = fileContents();
        expected[c.key] = c.stored;
        c.set();
        EXPECT_EQ(fileContents(), expected) << c.key;
    }
    EXPECT_EQ(mPrefs.intValue(PrefKeys::kReadTime), 3600);
    EXPECT_TRUE(mPrefs.boolValue(PrefKeys::kSpeakingOn));
    EXPECT_EQ(mPrefs.stringValue(PrefKeys::kLastDrillSet), "Über & <Co>");
    EXPECT_DOUBLE_EQ(mPrefs.doubleValue(PrefKeys::kOverrideRelativeToGoal), 2.25);

    CurrentPrefs again(ObjUtils::userFolderPath, lumtest::alerts()); // what the next logon reads
    ASSERT_TRUE(again.loadPrefsFileForUser("Ada"));
    EXPECT_EQ(again.intValue(PrefKeys::kReadTime), 3600);
    EXPECT_EQ(again.stringValue(PrefKeys::kLastDrillSet), "Über & <Co>");
}

TEST_F(CurrentPrefsTest, AbsentKeysReadAsTheirDefaultsAndStayAbsent)
{
    // With a single key in the file, every other getter has to answer from the default table or
    // with a plain zero.
    writePrefs("Ada", {{PrefKeys::kReadTime, 42}});
    ASSERT_TRUE(mPrefs.loadPrefsFileForUser("Ada"));
    EXPECT_EQ(mPrefs.intValue(PrefKeys::kReadTime), 42);
    EXPECT_EQ(mPrefs.intValue(PrefKeys::kGoalSpeed), 0);
    EXPECT_TRUE(mPrefs.boolValue(PrefKeys::kTipStartup));
    EXPECT_EQ(mPrefs.intValue(PrefKeys::kLastCompSpeed), 400);
    EXPECT_EQ(mPrefs.stringValue(PrefKeys::kTabLabel), "Course Mode");
    EXPECT_DOUBLE_EQ(mPrefs.doubleValue(PrefKeys::kForcedSpeedSpeedFactor), 1.5);
    // The getters above returned defaults without adding them to the dictionary.
    EXPECT_FALSE(mPrefs.hasKey(PrefKeys::kGoalSpeed));
    // Keys outside the table.
    EXPECT_EQ(mPrefs.intValue(PrefKeys::kForcedSpeedPercentBetween), 0);
    // A key that is neither stored nor in the table reads as 0, 0.0, false or an empty string,
    // depending on the getter.
    EXPECT_DOUBLE_EQ(mPrefs.doubleValue(PrefKeys::kForcedSpeedGoalFactor), 0.0);
    EXPECT_FALSE(mPrefs.boolValue("Nothing"));
    EXPECT_EQ(mPrefs.stringValue("Nothing"), "");

    mPrefs.setIntValue(10, PrefKeys::kReadTime);
    // The save writes just what the dictionary holds, so the defaults read earlier must not turn
    // up in the file.
    EXPECT_EQ(fileContents(), (std::map<std::string, std::string> {{PrefKeys::kReadTime, "integer 10"}}));
    mPrefs.setIntValue(480, PrefKeys::kGoalSpeed);
    EXPECT_EQ(fileContents().at(PrefKeys::kGoalSpeed), "integer 480");
}

// Reals lose their fraction toward zero when read as integers, so 2.75 gives 2 and -5.9 gives -5,
// not -6. Text is not parsed: "12" reads as 0 and false, and numbers do not read as text.
TEST_F(CurrentPrefsTest, ValuesConvertBetweenNumbersAndFlags)
{
    // These keys are outside the default table, and a number, flag or text stored under such a key
    // does not make the file damaged.
    writePrefs("Ada",
        {{"AnInt", 7}, {"AReal", 2.75}, {"AFlag", true}, {"AText", "12"}, {"Huge", std::int64_t {1} << 40},
            {"Negative", -5.9}});
    ASSERT_TRUE(mPrefs.loadPrefsFileForUser("Ada"));
    struct Case {
        const char* key;
        int asInt;
        bool asBool;
        double asDouble;
        const char* asText;
    };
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
    for (const char* name : {"prefs-truncated.plist", "prefs-not-a-dictionary.plist", "prefs-bad-value.plist"}) {
        SCOPED_TRACE(name);
        mAlerts.clear();
        // Free the name again, otherwise the next damaged file would be kept as prefs.corrupt2.
        platform::fs::removeFile(prefsFile() + ".corrupt");
        const std::string damaged = readAll(fixture(std::string("core/records/") + name));
        // An empty or absent fixture would test something other than the damage its name
        // describes.
        ASSERT_FALSE(damaged.empty());
        mData.root().write("Lumivarro/Users/Ada/prefs", damaged);

        // True although the file was damaged: the copy was kept and the defaults were written in
        // its place.
        EXPECT_TRUE(mPrefs.loadPrefsFileForUser("Ada"));
        EXPECT_EQ(readAll(prefsFile() + ".corrupt"), damaged);
        EXPECT_EQ(fileContents(), kDefaultPrefs);
        EXPECT_EQ(mPrefs.intValue(PrefKeys::kLastCompSpeed), 400);
        ASSERT_EQ(mAlerts.shown().size(), 1u);
        EXPECT_EQ(mAlerts.shown()[0].text, alertText(ErrorKeys::kSettingsFileDamaged, {prefsFile(), "prefs.corrupt"}));
    }
}

// The first free name is used, and numbering starts at 2, so several damaged files can be kept
// side by side.
TEST_F(CurrentPrefsTest, AnEarlierDamagedCopyIsNotOverwritten)
{
    mData.root().write("Lumivarro/Users/Ada/prefs.corrupt", "first");
    mData.root().write("Lumivarro/Users/Ada/prefs", "<plist");
    mPrefs.loadPrefsFileForUser("Ada");
    EXPECT_EQ(readAll(prefsFile() + ".corrupt"), "first");
    EXPECT_EQ(readAll(prefsFile() + ".corrupt2"), "<plist");
    ASSERT_EQ(mAlerts.shown().size(), 1u);
    EXPECT_EQ(mAlerts.shown()[0].text, alertText(ErrorKeys::kSettingsFileDamaged, {prefsFile(), "prefs.corrupt2"}));
}

// When the damaged file cannot be kept, the load returns false and the defaults apply in memory
// only. The file stays as it was until a setter saves over it.
TEST_F(CurrentPrefsTest, ADamagedFileThatCannotBeMovedWaitsForTheNextChange)
{
    lumtest::takeEveryCorruptName(prefsFile());
    mData.root().write("Lumivarro/Users/Ada/prefs", "<plist");
    EXPECT_FALSE(mPrefs.loadPrefsFileForUser("Ada"));
    EXPECT_EQ(readAll(prefsFile()), "<plist"); // not replaced by the defaults
    EXPECT_EQ(mPrefs.intValue(PrefKeys::kLastCompSpeed), 400);
    ASSERT_EQ(mAlerts.shown().size(), 1u);
    EXPECT_EQ(mAlerts.shown()[0].text, alertText(ErrorKeys::kSettingsFileDamagedNotKept, {prefsFile()}));

    mPrefs.setIntValue(7, PrefKeys::kReadTime); // as the user was told, a change replaces it
    EXPECT_EQ(fileContents()[PrefKeys::kReadTime], "integer 7");
    EXPECT_EQ(mAlerts.shown().size(), 1u);
}

TEST_F(CurrentPrefsTest, AFailedSaveIsReported)
{
    ASSERT_TRUE(mPrefs.loadPrefsFileForUser("Ada"));
    // With the folder gone the write has nowhere to go. The two sets that follow both fail, but
    // only the first raises an alert.
    platform::fs::removeTree(userFolder("Ada"));
    mPrefs.setIntValue(5, PrefKeys::kReadTime);
    mPrefs.setIntValue(6, PrefKeys::kReadTime);
    ASSERT_EQ(mAlerts.shown().size(), 1u);
    EXPECT_EQ(mAlerts.shown()[0].text, alertText(ErrorKeys::kSettingsSaveErr, {prefsFile()}));
    EXPECT_EQ(mPrefs.intValue(PrefKeys::kReadTime), 6); // the change stays in effect
}

// A peek returns true only if it could read the file. A missing or damaged one gives the defaults,
// with no file created, moved or rewritten and no alert.
TEST_F(CurrentPrefsTest, ReadingAnotherUsersGoalSpeedCreatesNothing)
{
    // Bea has a folder but no preferences yet; Cy has no folder at all.
    platform::fs::createFolders(userFolder("Bea"));
    CurrentPrefs peek(ObjUtils::userFolderPath, lumtest::alerts());
    EXPECT_FALSE(peek.peekPrefsFileForUser("Bea"));
    EXPECT_EQ(peek.intValue(PrefKeys::kGoalSpeed), 0);
    peek.setIntValue(300, PrefKeys::kGoalSpeed); // a peeking holder only changes memory
    EXPECT_TRUE(namesIn(userFolder("Bea")).empty());
    EXPECT_FALSE(peek.peekPrefsFileForUser("Cy"));
    EXPECT_FALSE(platform::fs::exists(userFolder("Cy")));

    writePrefs("Bea", {{PrefKeys::kGoalSpeed, 520}});
    // The same holder peeks again: the 300 set in memory gives way to the stored 520.
    EXPECT_TRUE(peek.peekPrefsFileForUser("Bea"));
    EXPECT_EQ(peek.intValue(PrefKeys::kGoalSpeed), 520);

    mData.root().write("Lumivarro/Users/Bea/prefs", "<plist><dict><key>GoalSpeed");
    EXPECT_FALSE(peek.peekPrefsFileForUser("Bea"));
    // The 520 from the earlier peek must not linger once the file can no longer be read.
    EXPECT_EQ(peek.intValue(PrefKeys::kGoalSpeed), 0);
    // The cut-off file stays under its own name, without the .corrupt copy that a load would make.
    EXPECT_EQ(namesIn(userFolder("Bea")), std::vector<std::string> {"prefs"});
    EXPECT_EQ(readAll(prefsFile("Bea")), "<plist><dict><key>GoalSpeed");
    EXPECT_TRUE(mAlerts.shown().empty());
}

TEST_F(CurrentPrefsTest, LoadingAnotherUserReplacesTheDictionary)
{
    ASSERT_TRUE(mPrefs.loadPrefsFileForUser("Ada"));
    mPrefs.setIntValue(900, PrefKeys::kGoalSpeed);
    logOn("Bea");
    ASSERT_TRUE(mPrefs.loadPrefsFileForUser("Bea"));
    EXPECT_EQ(mPrefs.userName(), "Bea");
    // Bea starts from the default, so Ada's 900 was dropped with her dictionary and not merged
    // into the new one.
    EXPECT_EQ(mPrefs.intValue(PrefKeys::kGoalSpeed), 0);
    mPrefs.setIntValue(350, PrefKeys::kGoalSpeed);
    // Ada's file still has her value, which shows that the later set went to Bea's file alone.
    EXPECT_EQ(fileContents("Ada").at(PrefKeys::kGoalSpeed), "integer 900");
    EXPECT_EQ(fileContents("Bea").at(PrefKeys::kGoalSpeed), "integer 350");
}

TEST(CurrentPrefsVoice, TheDefaultVoiceIsMeow201)
{
    std::int32_t creator = 0;
    std::int32_t id = 0;
    CurrentPrefs::getDefaultVoiceCreator(creator, id);
    // The four letters are packed into one integer with the first in the highest byte: 6d, 65, 6f,
    // 77 in hex make 1835364215, the creator value in the default list above.
    EXPECT_EQ(creator, ('m' << 24) | ('e' << 16) | ('o' << 8) | 'w');
    EXPECT_EQ(id, 201);
}

// Numbers and flags may stand in for each other, since the getters convert between them, but text
// and numbers may not. A list, data, date or dictionary counts as damage even under a key outside
// the default table.
TEST_F(CurrentPrefsTest, AValueOfAKindTheSettersNeverWriteMakesTheFileDamaged)
{
    const struct {
        const char* what;
        PlistValue::Dict prefs;
        bool damaged;
    } cases[] = {
        {"a flag or a real for a number key", {{PrefKeys::kReadTime, true}, {PrefKeys::kGoalSpeed, 2.5}}, false},
        {"a number for a flag key", {{PrefKeys::kTooltips, 0}}, false},
        {"a text for a number key", {{PrefKeys::kReadTime, "ten"}}, true},
        {"a text for a flag key", {{PrefKeys::kSpeakingOn, "YES"}}, true},
        {"a number for a text key", {{PrefKeys::kTabLabel, 3}}, true},
        {"a list", {{PrefKeys::kLastCourse, PlistValue::Array {"a"}}}, true},
        {"data under a key of its writer's", {{"ForcedSpeedGoalFactor", PlistValue::Data {"\x01"}}}, true},
        {"a date under a key of its writer's", {{"ForcedSpeedPercentBetween", PlistValue::Date {1.0}}}, true},
        {"a dictionary under a key of its writer's", {{"Anything", PlistValue::Dict {}}}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        platform::fs::removeFile(prefsFile() + ".corrupt");
        mAlerts.clear();
        writePrefs("Ada", c.prefs);
        // Read back the exact bytes, so that the kept copy, or the file left in place, can be
        // compared with what was there before the load.
        const std::string written = readAll(prefsFile());
        EXPECT_TRUE(mPrefs.loadPrefsFileForUser("Ada"));
        // The load succeeds either way, so the alert count is what tells a damaged file from an
        // accepted one.
        EXPECT_EQ(mAlerts.shown().size(), c.damaged ? 1u : 0u);
        if (c.damaged) {
            EXPECT_EQ(readAll(prefsFile() + ".corrupt"), written);
            EXPECT_EQ(fileContents(), kDefaultPrefs);
        } else {
            // An accepted file is not rewritten on loading, neither to convert its values to the
            // usual kind nor to add absent defaults.
            EXPECT_EQ(readAll(prefsFile()), written); // read as it is
        }
    }
}
