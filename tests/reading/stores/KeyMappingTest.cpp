// The key map against its file: defaults written for a new user, round trips, repairs of
// incomplete or foreign entries, damaged files, and the lookups the reading window uses.
#include "reading/stores/KeyMapping.h"
#include "core/StoreTestSupport.h"
#include "core/messages/ErrorKeys.h"
#include "core/messages/NotificationNames.h"
#include "platform/events/NotificationCenter.h"
#include "platform/files/FileSystem.h"
#include "platform/text/PropertyList.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using platform::PlistValue;

namespace {

// Most tests here go round by the file: they put a key file in place or let the map write one,
// load it through loadPrefsFileForUser, and compare both the strokes in memory and the raw stored
// entries. Loading is more than reading, since it also writes defaults for a new user and puts
// repaired entries back on disk. Entries are known by their place in the list, so the index passed
// to the map and the index into the stored array mean the same function.
class KeyMappingTest : public ::testing::Test {
protected:
    std::string userFolder(const std::string& user) const { return mDir.path() + "/Users/" + user + "/"; }
    std::string keyFile(const std::string& user = "ann") const { return userFolder(user) + "keyPrefs"; }

    KeyMapping fresh()
    {
        // A user name that is empty gets an empty folder path, which is how a test reaches the
        // state of a map with no place to save.
        return KeyMapping(
            [this](const std::string& user) { return user.empty() ? std::string() : userFolder(user); }, mReporter);
    }
    void writeKeyFile(const std::string& text, const std::string& user = "ann")
    {
        mDir.write("Users/" + user + "/keyPrefs", text);
    }
    PlistValue::Array storedEntries(const std::string& user = "ann") const
    {
        // The answer comes from the property list itself and not from a KeyMapping, so a repair
        // made in memory but not written would show here.
        const platform::PlistReadResult read = platform::readPropertyList(keyFile(user));
        // ASSERT cannot be used in a function that returns a value. A failed read is recorded, and
        // a list that is absent or not an array comes back as an empty one.
        EXPECT_TRUE(read.ok());
        const PlistValue* entries = read.value.find("KeyMapping");
        return entries != nullptr && entries->isArray() ? entries->array() : PlistValue::Array();
    }
    // The two flags arrive as ready values so that the caller chooses their type; the tests tell
    // the number 1 from the boolean true.
    static PlistValue entry(const char* name, const char* note, int value, PlistValue shift, PlistValue control)
    {
        return PlistValue(PlistValue::Dict {{"KeyName", PlistValue(name)}, {"notification", PlistValue(note)},
            {"value", PlistValue(value)}, {"shift", shift}, {"control", control}});
    }
    // The default map as a file, with the entries changed by edit.
    template<typename Edit> std::string defaultFileWith(Edit edit)
    {
        PlistValue::Array entries;
        for (int i = 0; i < KeyMapping::kFunctionCount; ++i) {
            const KeyStroke s = KeyMapping::defaultStrokeByIndex(i);
            // The casts to int matter: a bool passed to PlistValue would be stored as a boolean,
            // while the built-in entries carry numbers.
            entries.push_back(entry(KeyMapping::functionByIndex(i), KeyMapping::notificationByIndex(i), s.keyCode,
                PlistValue(static_cast<int>(s.shift)), PlistValue(static_cast<int>(s.control))));
        }
        // The edit sees the whole array of 18 and may replace, add or drop entries before the text
        // is made.
        edit(entries);
        return platform::serializePropertyList(PlistValue(PlistValue::Dict {{"KeyMapping", PlistValue(entries)}}));
    }

    lumtest::TempDir mDir;
    lumtest::RecordingStoreReporter mReporter;
};

TEST_F(KeyMappingTest, ANewUserGetsTheDefaultsWrittenInFunctionOrder)
{
    mDir.mkdir("Users/ann");
    KeyMapping map = fresh();
    // A missing key file is no failure: the defaults are written and the load answers true.
    EXPECT_TRUE(map.loadPrefsFileForUser("ann"));
    const PlistValue::Array entries = storedEntries();
    ASSERT_EQ(entries.size(), 18u);
    // The built-in keys carry their Shift and Control as the numbers 0 and 1.
    EXPECT_EQ(entries[7], entry("Page Back", "PageBackNotification", 43, PlistValue(1), PlistValue(0)));
    // Key 11 is "B", stored with both flags at 1, which reads as "Shift Control B".
    EXPECT_EQ(entries[12], entry("Go To Bookmark", "GotoBookMarkNotification", 11, PlistValue(1), PlistValue(1)));
    EXPECT_EQ(entries[6], entry("Stop/Play Toggle", "ToggleStopPlayNotification", 49, PlistValue(0), PlistValue(0)));
    EXPECT_TRUE(mReporter.reports.empty());
}

TEST_F(KeyMappingTest, AKeyTheUserGaveIsWrittenWithBooleansAndEveryEntryKeepsItsForm)
{
    // A map as an earlier run wrote it: booleans throughout, Control B moved to F2.
    writeKeyFile(defaultFileWith([](PlistValue::Array& e) {
        // The array arrives with numbers for flags, so each entry is built again with booleans;
        // place 11 also gets key 120 in place of its default.
        for (std::size_t i = 0; i < e.size(); ++i) {
            const KeyStroke s = KeyMapping::defaultStrokeByIndex(static_cast<int>(i));
            e[i] = entry(KeyMapping::functionByIndex(static_cast<int>(i)),
                KeyMapping::notificationByIndex(static_cast<int>(i)), i == 11 ? 120 : s.keyCode, PlistValue(s.shift),
                PlistValue(s.control));
        }
    }));
    {
        KeyMapping map = fresh();
        ASSERT_TRUE(map.loadPrefsFileForUser("ann"));
        EXPECT_EQ(map.keyStrokeByIndex(11), "Control F2");
        EXPECT_EQ(map.keyStrokeByIndex(12), "Shift Control B");
        // This call saves at once; the entries read below come from it, with no savePrefs in
        // between.
        ASSERT_TRUE(map.setKey(96, true, false, 14)); // Shift F5 for "Burst Repeat"
    }
    PlistValue::Array stored = storedEntries();
    // Places 11 and 12 were not given a key in this run, yet the save writes them with the
    // booleans they were read with, and does not turn them back into numbers.
    EXPECT_EQ(stored[11], entry("Set Bookmark", "SetBookMarkNotification", 120, PlistValue(false), PlistValue(true)));
    EXPECT_EQ(stored[12], entry("Go To Bookmark", "GotoBookMarkNotification", 11, PlistValue(true), PlistValue(true)));
    EXPECT_EQ(stored[14], entry("Burst Repeat", "BurstRepeatNotification", 96, PlistValue(true), PlistValue(false)));

    // Reset: the built-in keys, as numbers again; a key given after it is the only boolean one.
    {
        KeyMapping map = fresh();
        ASSERT_TRUE(map.loadPrefsFileForUser("ann"));
        // The reset has to replace the form of each entry along with its stroke, or the booleans
        // from the file would live on.
        ASSERT_TRUE(map.defaultValues());
        ASSERT_TRUE(map.setKey(97, false, true, 0)); // Control F6 for the top controls
    }
    stored = storedEntries();
    EXPECT_EQ(stored[0],
        entry(
            "Hide/Show Top Controls Toggle", "ToggleSliderViewNotification", 97, PlistValue(false), PlistValue(true)));
    // Place 0 is left out because it was given a key after the reset; places 1 to 17 must hold
    // numbers.
    for (int i = 1; i < KeyMapping::kFunctionCount; ++i) {
        const KeyStroke s = KeyMapping::defaultStrokeByIndex(i);
        EXPECT_EQ(stored[static_cast<std::size_t>(i)],
            entry(KeyMapping::functionByIndex(i), KeyMapping::notificationByIndex(i), s.keyCode,
                PlistValue(static_cast<int>(s.shift)), PlistValue(static_cast<int>(s.control))))
            << i;
    }
    EXPECT_TRUE(mReporter.reports.empty());
}

TEST_F(KeyMappingTest, DefaultStrokesPostTheirNotificationsAndOthersGoToTheWindow)
{
    mDir.mkdir("Users/ann");
    KeyMapping map = fresh();
    ASSERT_TRUE(map.loadPrefsFileForUser("ann"));
    struct Case {
        std::uint16_t key;
        bool shift;
        bool control;
        const char* note; // nullptr: not consumed
    };
    // A stroke matches when the key and both flags agree. Key 2 with Control posts one
    // notification, with Shift and Control another, and alone it posts none, so a flag too many is
    // not ignored.
    const Case cases[] = {
        {2, false, true, NotificationNames::kToggleSliderViewNotification},
        {2, true, true, NotificationNames::kToggleControlViewNotification},
        {2, false, false, nullptr},
        {126, false, false, NotificationNames::kFasterSpeedBarUnitNotification},
        {126, false, true, NotificationNames::kFasterSpeedOneUnitNotification},
        {43, true, false, NotificationNames::kPageBackNotification},
        {43, false, false, NotificationNames::kBurstRepeatNotification},
        {123, true, false, NotificationNames::kManualBackNotification},
        {49, false, false, NotificationNames::kToggleStopPlayNotification},
        {1, false, false, NotificationNames::kSentenceSearchNotification},
        {1, true, false, nullptr},
    };
    platform::NotificationCenter center;
    std::vector<std::string> posted;
    // Observing the whole list of names, and not just the expected one, lets a wrong or second
    // notification show up in posted.
    for (const char* name : NotificationNames::kAll)
        center.addObserver(this, name, [&](const platform::Notification& n) { posted.push_back(n.name); });
    for (const Case& c : cases) {
        posted.clear();
        // The return value tells the caller whether the stroke was used; on false the caller still
        // has it to deal with.
        const bool consumed = map.keyPressed(c.key, c.shift, c.control, center);
        SCOPED_TRACE(std::to_string(c.key) + (c.shift ? " shift" : "") + (c.control ? " control" : ""));
        EXPECT_EQ(consumed, c.note != nullptr);
        // Comparing whole vectors demands exactly one post for a known stroke and none for an
        // unknown one.
        EXPECT_EQ(posted, c.note ? std::vector<std::string> {c.note} : std::vector<std::string> {});
    }
}

TEST_F(KeyMappingTest, AChangedKeyIsStoredAndReadBack)
{
    mDir.mkdir("Users/ann");
    {
        KeyMapping map = fresh();
        ASSERT_TRUE(map.loadPrefsFileForUser("ann"));
        // The stroke is checked for a holder before it is given, the same order of questions the
        // key sheet's answers reflect.
        ASSERT_FALSE(map.isDuplicateAtIndex(14, 96, true, false));
        ASSERT_TRUE(map.setKey(96, true, false, 14)); // Shift F5 for "Burst Repeat"
        EXPECT_EQ(map.keyStrokeByIndex(14), "Shift F5");
    }
    EXPECT_EQ(
        storedEntries()[14], entry("Burst Repeat", "BurstRepeatNotification", 96, PlistValue(true), PlistValue(false)));
    KeyMapping again = fresh();
    ASSERT_TRUE(again.loadPrefsFileForUser("ann"));
    // The lookup runs on a map that was read back, so both the new stroke and the loss of the old
    // one have come through the file.
    EXPECT_EQ(again.notificationFromKey(96, true, false), std::string(NotificationNames::kBurstRepeatNotification));
    EXPECT_EQ(again.notificationFromKey(43, false, false), nullptr); // Comma is free now
    EXPECT_TRUE(mReporter.reports.empty());
}

TEST_F(KeyMappingTest, AStrokeAnotherFunctionHoldsIsADuplicate)
{
    mDir.mkdir("Users/ann");
    KeyMapping map = fresh();
    ASSERT_TRUE(map.loadPrefsFileForUser("ann"));
    // The first argument is the function that would get the stroke, and its own entry does not
    // count. Comma is taken for place 7, free for place 14 that holds it, and with Control it is
    // free for place 7 too.
    EXPECT_TRUE(map.isDuplicateAtIndex(7, 43, false, false)); // Comma belongs to "Burst Repeat"
    EXPECT_FALSE(map.isDuplicateAtIndex(14, 43, false, false)); // its own stroke
    EXPECT_FALSE(map.isDuplicateAtIndex(7, 43, false, true));
}

TEST_F(KeyMappingTest, ResetPutsBackEveryDefault)
{
    mDir.mkdir("Users/ann");
    KeyMapping map = fresh();
    ASSERT_TRUE(map.loadPrefsFileForUser("ann"));
    ASSERT_TRUE(map.setKey(96, true, false, 14));
    ASSERT_TRUE(map.setKey(97, false, false, 0));
    ASSERT_TRUE(map.defaultValues());
    // The map in memory is checked at all places, and the second map below shows that the reset
    // has also been saved.
    for (int i = 0; i < KeyMapping::kFunctionCount; ++i)
        EXPECT_EQ(map.strokeAtIndex(i), KeyMapping::defaultStrokeByIndex(i)) << i;
    KeyMapping again = fresh();
    ASSERT_TRUE(again.loadPrefsFileForUser("ann"));
    EXPECT_EQ(again.keyStrokeByIndex(14), "Comma");
    EXPECT_EQ(again.keyStrokeByIndex(1), "Shift Control D");
}

TEST_F(KeyMappingTest, AnEntryNeverPostsANotificationTheFileNames)
{
    // The file gives "Stop/Play Toggle" the name of another program's notification and makes
    // "Back" post "Forward"'s: the built-in notification of each place is posted, and the file
    // is written back with them.
    writeKeyFile(defaultFileWith([](PlistValue::Array& e) {
        e[6] = entry("Stop/Play Toggle", "QuitApplicationNotification", 5, PlistValue(0), PlistValue(1));
        e[9] = entry("Back", "WordForwardNotification", 123, PlistValue(0), PlistValue(0));
    }));
    KeyMapping map = fresh();
    EXPECT_TRUE(map.loadPrefsFileForUser("ann"));
    // The key and flags from the file are kept, here key 5 with Control; what the file cannot
    // choose is the notification that the stroke posts.
    EXPECT_EQ(map.notificationFromKey(5, false, true), std::string(NotificationNames::kToggleStopPlayNotification));
    EXPECT_EQ(map.notificationFromKey(123, false, false), std::string(NotificationNames::kWordBackNotification));
    // No save is called between the load and this read, so loading has written the corrected names
    // by itself.
    const PlistValue::Array stored = storedEntries();
    EXPECT_EQ(stored[6], entry("Stop/Play Toggle", "ToggleStopPlayNotification", 5, PlistValue(0), PlistValue(1)));
    EXPECT_EQ(stored[9], entry("Back", "WordBackNotification", 123, PlistValue(0), PlistValue(0)));
}

TEST_F(KeyMappingTest, IncompleteOrMalformedMapsAreRepairedFromTheDefaults)
{
    struct Case {
        const char* what;
        // A plain function pointer is enough, since the lambdas in the table capture nothing.
        void (*edit)(PlistValue::Array&);
        int changedIndex; // an entry the file keeps; -1 for none
    };
    const Case cases[] = {
        {"fewer entries",
            [](PlistValue::Array& e) {
                // Places 0 to 4 remain and 5 to 17 are filled from the defaults. Place 2 has a key
                // of its own, 122, which shows that good entries survive the repair.
                e.resize(5);
                e[2] = entry("Faster Speed (one speed bar unit)", "FasterSpeedBarUnitNotification", 122, PlistValue(0),
                    PlistValue(0));
            },
            2},
        {"extra entries",
            [](PlistValue::Array& e) {
                // Entries beyond the 18 functions are dropped, whether they are well formed, like
                // the copy of the first, or a bare number.
                e.push_back(e[0]);
                e.push_back(PlistValue(7));
            },
            -1},
        {"no entries", [](PlistValue::Array& e) { e.clear(); }, -1},
        {"a key code too large",
            [](PlistValue::Array& e) {
                // Key codes are 16-bit values up to 65535. Cut to that size, 70000 would turn into
                // 4464, so the entry has to be refused before it is narrowed.
                e[3] = entry("Slower Speed (one speed bar unit)", "SlowerSpeedBarUnitNotification", 70000,
                    PlistValue(0), PlistValue(0));
            },
            -1},
        {"a negative key code",
            [](PlistValue::Array& e) {
                // Narrowed without a check, -1 would become 65535 and look like a key code in
                // range.
                e[3] = entry("Slower Speed (one speed bar unit)", "SlowerSpeedBarUnitNotification", -1, PlistValue(0),
                    PlistValue(0));
            },
            -1},
        {"a text for a flag",
            [](PlistValue::Array& e) {
                // One bad flag costs the entry as a whole: the place gets its default stroke and
                // not a mixture of the two.
                e[3] = entry("Slower Speed (one speed bar unit)", "SlowerSpeedBarUnitNotification", 125,
                    PlistValue("yes"), PlistValue(0));
            },
            -1},
        {"a flag of 2",
            [](PlistValue::Array& e) {
                // As a number a flag may be 0 or 1; 2 is not taken as true.
                e[3] = entry("Slower Speed (one speed bar unit)", "SlowerSpeedBarUnitNotification", 125, PlistValue(0),
                    PlistValue(2));
            },
            -1},
        {"an entry that is not a dictionary", [](PlistValue::Array& e) { e[3] = PlistValue("Up Arrow"); }, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each round overwrites the file that the round before left repaired.
        mDir.write("Users/ann/keyPrefs", defaultFileWith(c.edit));
        KeyMapping map = fresh();
        EXPECT_TRUE(map.loadPrefsFileForUser("ann"));
        const PlistValue::Array stored = storedEntries();
        ASSERT_EQ(stored.size(), 18u);
        for (int i = 0; i < KeyMapping::kFunctionCount; ++i) {
            // The entry that is kept differs from the default on purpose, so it is checked for its
            // key 122 and left out of the comparison.
            if (i == c.changedIndex) {
                EXPECT_EQ(map.strokeAtIndex(i).keyCode, 122);
                continue;
            }
            EXPECT_EQ(map.strokeAtIndex(i), KeyMapping::defaultStrokeByIndex(i)) << i;
            const KeyStroke s = KeyMapping::defaultStrokeByIndex(i);
            // The repaired file is compared as well, with numbers for flags, the form of the
            // built-in entries.
            EXPECT_EQ(stored[static_cast<std::size_t>(i)],
                entry(KeyMapping::functionByIndex(i), KeyMapping::notificationByIndex(i), s.keyCode,
                    PlistValue(static_cast<int>(s.shift)), PlistValue(static_cast<int>(s.control))))
                << i;
        }
        // A repair of single entries is silent, in contrast to a file that is damaged as a whole,
        // which is set aside and reported.
        EXPECT_TRUE(mReporter.reports.empty());
    }
}

TEST_F(KeyMappingTest, ADamagedFileIsKeptAsideAndReported)
{
    // The last text is a well-formed property list, but its "KeyMapping" is a text and not an
    // array. That counts as damage, while an array with bad members is repaired.
    const std::vector<std::string> damaged = {"", "<plist><dict><key>KeyMapping</key>", "not a list at all",
        platform::serializePropertyList(PlistValue(PlistValue::Dict {{"KeyMapping", PlistValue("D")}}))};
    for (const std::string& bytes : damaged) {
        SCOPED_TRACE(bytes);
        // The copy and the reports of the round before are cleared, so that the checks below see
        // what this round made.
        platform::fs::removeFile(keyFile() + ".corrupt");
        mReporter.reports.clear();
        writeKeyFile(bytes);
        KeyMapping map = fresh();
        EXPECT_TRUE(map.loadPrefsFileForUser("ann")); // the defaults took its place on disk
        // The copy holds the bytes exactly as they were; the fallback "?" matches none of the
        // samples, so a missing copy fails here.
        EXPECT_EQ(platform::fs::readFile(keyFile() + ".corrupt").value_or("?"), bytes);
        ASSERT_EQ(mReporter.reports.size(), 1u);
        EXPECT_EQ(mReporter.reports[0].key, ErrorKeys::kSettingsFileDamaged);
        // The copy is one half of the rule; the other is a complete list of defaults under the
        // usual name.
        EXPECT_EQ(storedEntries().size(), 18u);
        EXPECT_EQ(
            map.notificationFromKey(2, false, true), std::string(NotificationNames::kToggleSliderViewNotification));
    }
}

TEST_F(KeyMappingTest, AFailedSaveIsReportedAndAnsweredFalse)
{
    mDir.mkdir("Users/ann");
    KeyMapping map = fresh();
    ASSERT_TRUE(map.loadPrefsFileForUser("ann"));
    // The load has just written this file, and it must go before a folder can take its name.
    platform::fs::removeFile(keyFile());
    mDir.mkdir("Users/ann/keyPrefs/inside"); // a folder in the file's place cannot be replaced
    EXPECT_FALSE(map.setKey(96, false, false, 0));
    ASSERT_EQ(mReporter.reports.size(), 1u);
    EXPECT_EQ(mReporter.reports[0].key, ErrorKeys::kSettingsSaveErr);
    // The new stroke works for the rest of the run though it was not saved. This differs from
    // BookMarks::add, which does not keep a bookmark it could not save.
    EXPECT_EQ(map.notificationFromKey(96, false, false), std::string(NotificationNames::kToggleSliderViewNotification));
}

TEST_F(KeyMappingTest, EachUserHasTheirOwnMap)
{
    mDir.mkdir("Users/ann");
    mDir.mkdir("Users/bob");
    KeyMapping map = fresh();
    ASSERT_TRUE(map.loadPrefsFileForUser("ann"));
    ASSERT_TRUE(map.setKey(96, false, false, 0));
    // A load replaces the strokes of the user before, so key 96 is unknown afterwards. It is back
    // after the next load because setKey had saved it in the first user's file.
    ASSERT_TRUE(map.loadPrefsFileForUser("bob"));
    EXPECT_EQ(map.notificationFromKey(96, false, false), nullptr);
    ASSERT_TRUE(map.loadPrefsFileForUser("ann"));
    EXPECT_EQ(map.notificationFromKey(96, false, false), std::string(NotificationNames::kToggleSliderViewNotification));
}

TEST_F(KeyMappingTest, AUserNameWithoutAFolderKeepsTheDefaultsInMemory)
{
    KeyMapping map = fresh();
    // With no folder the load answers false, but the map can still be used: key 49 finds its
    // default notification, and savePrefs fails for want of a place.
    EXPECT_FALSE(map.loadPrefsFileForUser(""));
    EXPECT_EQ(map.notificationFromKey(49, false, false), std::string(NotificationNames::kToggleStopPlayNotification));
    EXPECT_FALSE(map.savePrefs());
}

TEST_F(KeyMappingTest, KeyNamesAndCodes)
{
    EXPECT_EQ(KeyMapping::kKeyNameCount, 41);
    // Rows and key codes are separate numberings: row 33 is key 96, "F5", and row 27 is key 43,
    // the Comma.
    EXPECT_EQ(KeyMapping::indexFromKeyValue(96), 33);
    EXPECT_STREQ(KeyMapping::descriptionByIndex(33), "F5");
    EXPECT_EQ(KeyMapping::keyValueFromIndex(27), 43);
    EXPECT_EQ(KeyMapping::indexFromKeyValue(200), 0); // not a listed key: shown as row 0
    // Key 200 is in range for a key code though it has no name in the list, so the entry is
    // accepted and not repaired.
    writeKeyFile(defaultFileWith([](PlistValue::Array& e) {
        e[0]
            = entry("Hide/Show Top Controls Toggle", "ToggleSliderViewNotification", 200, PlistValue(1), PlistValue(0));
    }));
    KeyMapping map = fresh();
    ASSERT_TRUE(map.loadPrefsFileForUser("ann"));
    // "A" comes from the fallback to row 0, and the Shift from the file shows that the entry was
    // not replaced by its default, "Control D".
    EXPECT_EQ(map.keyStrokeByIndex(0), "Shift A");
}

} // namespace
