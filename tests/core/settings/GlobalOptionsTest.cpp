/*
 * Checks the site-wide settings: a BrsRec with the rule for tests and a MiscRec with lockouts,
 * logon and font choices, kept together as 20 keys of a property list. The records are first
 * checked as fixed byte layouts, then through a holder that loads the file on the first getter,
 * creates it if it is missing and writes both records on a save. Edition rules are applied to the
 * values when they are read, not to the file. A damaged file is moved aside and reported, or left
 * until the next save if it cannot be moved.
 */
#include "core/settings/GlobalOptions.h"

#include "core/MacRomanFields.h"
#include "core/RecordHex.h"
#include "core/SettingsTestSupport.h"
#include "core/StoreTestSupport.h"
#include "core/control/Edition.h"
#include "core/control/LumVersion.h"
#include "core/messages/ErrorKeys.h"
#include "core/records/RecordBytes.h"
#include "platform/files/FileSystem.h"
#include "platform/text/PropertyList.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>

using lumtest::fixture;
using lumtest::imageOf;
using lumtest::readAll;
using lumtest::toHex;
using platform::PlistValue;

namespace {

// Switches hold odd values such as 2 and 0x01000000 to show that the full 32 bits are kept and not
// reduced to 0 or 1. Only the first and last reserved words are set, which pins both ends of that
// array.
BrsRec sampleRule()
{
    BrsRec r;
    r.bExcludeRepeatCancelled = 1;
    r.bExcludeLowSpeed = 0;
    r.bExcludeHighSpeed = 0x01000000u;
    r.bRequirePercent = 2;
    r.lowSpeed = 120;
    r.highSpeed = 0x12345678u;
    r.requiredPercent = 80;
    r.reserved[0] = 0xdeadbeefu;
    r.reserved[9] = 9;
    return r;
}

// Each word is stored low byte first, so 0x12345678 appears as 78563412 and 0x01000000 as
// 00000001. Seven fields and ten reserved words make 17 * 4 = 68 bytes.
const std::string kSampleRuleHex
    = "01000000 00000000 00000001 02000000 78000000 78563412 50000000"
      "efbeadde 00000000 00000000 00000000 00000000 00000000 00000000 00000000 00000000 09000000";

// The nine switches count from 1 to 9 so that two swapped fields cannot go unnoticed.
MiscRec sampleMisc()
{
    MiscRec m;
    m.lockoutCompStories = 1;
    m.lockoutWizardScreen = 2;
    m.allowManualOverride = 3;
    m.forceUsersToLogon = 4;
    m.addUserFromLogonScreen = 5;
    m.lockoutMenuMode = 6;
    m.lockoutExpertMode = 7;
    m.forceCourseInOrder = 8;
    m.forceCourseCompletion = 9;
    m.fontSize = -18;
    m.hideBackToQuizButton = 0x0a0b0c0du;
    m.dailyRecommendedActivities = 300;
    m.reserved = 0xffffffffu;
    lumtest::putText(m.fontName, "Geneva");
    m.res[0] = 'r';
    m.res[191] = 's';
    return m;
}

std::string sampleMiscImage()
{
    // Nine switches fill bytes 0 to 35. At 36, -18 is stored as eeffffff, and 300 as 2c010000 at
    // 44. The font name takes 64 bytes from 52, so res begins at 116 and its last byte is at 116 +
    // 191 = 307.
    return imageOf(kMiscRecSize,
        {
            {0, "01000000 02000000 03000000 04000000 05000000 06000000 07000000 08000000 09000000"},
            {36, "eeffffff 0d0c0b0a 2c010000 ffffffff"},
            {52, "47 65 6e 65 76 61 00"}, // "Geneva"
            {116, "72"},
            {307, "73"},
        });
}

// The file's 20 keys with their defaults.
const std::map<std::string, PlistValue> kDefaultSite = {
    {"ExcludeRepeateCancelledKey", 1},
    {"ExcludeLowSpeedKey", 1},
    {"ExcludeHighSpeedKey", 1},
    {"RequiredPercentKey", 1},
    {"LowSpeedKey", 20},
    {"HighSpeedKey", 1500},
    {"RequiredPercentValueKey", 75},
    {"LockoutCompStoriesKey", 1},
    {"LockoutWizardScreenKey", 0},
    {"AllowManualOverrideKey", 1},
    {"ForceUsersToLogonKey", 1},
    {"AddUserFromLogonScreenKey", 1},
    {"LockoutMenuModeKey", 0},
    {"LockoutExpertModeKey", 0},
    {"ForceCourseInOrderKey", 1},
    {"ForceCourseCompletionKey", 0},
    {"FontSizeKey", 18},
    {"HideBackToQuizButton", 0},
    {"DailyRecommended", 6},
    {"FontNameKey", "ArialMT"},
};

class GlobalOptionsTest : public lumtest::SettingsTest {
protected:
    std::string configFile() const { return mData.dataFolder() + "globalConfig"; }
    // Uses EXPECT because GoogleTest's ASSERT macros need a function that returns nothing. After a
    // failed read it returns an empty dictionary, so callers go on and fail on their own
    // comparisons.
    PlistValue::Dict fileContents() const
    {
        platform::PlistReadResult read = platform::readPropertyList(configFile());
        EXPECT_TRUE(read.ok()) << read.message;
        return read.value.isDict() ? read.value.dict() : PlistValue::Dict {};
    }
    void writeConfig(PlistValue::Dict dict) const
    {
        // A failed ASSERT leaves only this helper; the calling test is marked as failed but
        // carries on.
        ASSERT_EQ(platform::writePropertyList(configFile(), PlistValue(std::move(dict))), 0);
    }
    GlobalOptions mSite {lumtest::dataFolder, lumtest::alerts()}; // a holder of its own, not yet loaded
};

} // namespace

TEST(BrsRecBytes, BothWays)
{
    RecordBytes out(kBrsRecSize);
    writeBrsRec(out, 0, sampleRule());
    EXPECT_EQ(toHex(out.bytes()), toHex(lumtest::hexBytes(kSampleRuleHex)));
    EXPECT_EQ(readBrsRec(RecordBytes(lumtest::hexBytes(kSampleRuleHex), kBrsRecSize), 0), sampleRule());
}

TEST(MiscRecBytes, BothWays)
{
    RecordBytes out(kMiscRecSize);
    writeMiscRec(out, 0, sampleMisc());
    EXPECT_EQ(toHex(out.bytes()), toHex(sampleMiscImage()));
    EXPECT_EQ(readMiscRec(RecordBytes(sampleMiscImage(), kMiscRecSize), 0), sampleMisc());
}

TEST_F(GlobalOptionsTest, AMissingFileIsCreatedWithItsDefaults)
{
    BrsRec rule;
    mSite.getBRSValues(rule);
    EXPECT_TRUE(mSite.fileLoaded());
    const PlistValue::Dict stored = fileContents();
    // Copied into a std::map so that it can be compared with kDefaultSite; a missing, extra or
    // misspelled key fails as well as a wrong value.
    EXPECT_EQ((std::map<std::string, PlistValue>(stored.begin(), stored.end())), kDefaultSite);
    BrsRec expected;
    GlobalOptions::getBRSDefaults(expected);
    EXPECT_EQ(rule, expected);
    EXPECT_TRUE(mAlerts.shown().empty());

    GlobalOptions other(
        lumtest::dataFolder, lumtest::alerts()); // the first read of the other record creates it just the same
    // The getter above has already created the file, so it is removed to make the second holder
    // start without one.
    platform::fs::removeFile(configFile());
    MiscRec misc;
    other.getMiscValues(misc);
    EXPECT_TRUE(platform::fs::exists(configFile()));
    EXPECT_EQ(misc.fontSize, 18);
    EXPECT_EQ(misc.fontName.text().bytes(), "ArialMT");
    EXPECT_EQ(misc.dailyRecommendedActivities, 6u);
}

TEST_F(GlobalOptionsTest, KeysAreReadAndAbsentOnesGiveTheirDefaults)
{
    // The keys are a mix from both records with others left out, so that defaults have to be
    // filled in field by field. The ü is UTF-8 in the property list.
    writeConfig({{"LowSpeedKey", 60}, {"RequiredPercentValueKey", 90}, {"ExcludeLowSpeedKey", 0}, {"FontSizeKey", 24},
        {"LockoutCompStoriesKey", 0}, {"FontNameKey", "Zapf Chancery ü"}});
    const std::string before = readAll(configFile());
    BrsRec rule;
    mSite.getBRSValues(rule);
    EXPECT_EQ(rule.lowSpeed, 60u);
    EXPECT_EQ(rule.requiredPercent, 90u);
    EXPECT_EQ(rule.bExcludeLowSpeed, 0u);
    EXPECT_EQ(rule.highSpeed, 1500u); // absent
    EXPECT_EQ(rule.bExcludeRepeatCancelled, 1u); // absent
    MiscRec misc;
    mSite.getMiscValues(misc);
    EXPECT_EQ(misc.fontSize, 24);
    EXPECT_EQ(misc.lockoutCompStories, 0u);
    EXPECT_EQ(misc.dailyRecommendedActivities, 6u); // absent
    EXPECT_EQ(misc.forceUsersToLogon, 1u); // absent
    EXPECT_EQ(lumtest::textOf(misc.fontName), "Zapf Chancery \x9f"); // Mac Roman
    // The defaults for absent keys live in memory only; the file is not completed with them.
    EXPECT_EQ(readAll(configFile()), before); // reading writes nothing
}

TEST_F(GlobalOptionsTest, AFontNameThatDoesNotFitIsNotTaken)
{
    // The limit lies between 62 characters, which are taken, and 63, which are not. The refused
    // name comes first, while the default is still held, so the result shows that nothing was
    // taken from it.
    writeConfig({{"FontNameKey", std::string(63, 'F')}});
    MiscRec misc;
    mSite.getMiscValues(misc);
    EXPECT_EQ(misc.fontName.text().bytes(), "ArialMT");
    writeConfig({{"FontNameKey", std::string(62, 'F')}});
    // The holder is already loaded, so the changed file has to be read again explicitly.
    mSite.loadOptionsPlist();
    mSite.getMiscValues(misc);
    EXPECT_EQ(lumtest::textOf(misc.fontName), std::string(62, 'F'));
    writeConfig({{"FontNameKey", "Noto \xe4\xb8\xad"}}); // not in Mac Roman: the held name stays
    mSite.loadOptionsPlist();
    mSite.getMiscValues(misc);
    EXPECT_EQ(lumtest::textOf(misc.fontName), std::string(62, 'F'));
}

TEST_F(GlobalOptionsTest, SavesStoreTheFieldsAndZeroTheReservedParts)
{
    BrsRec rule = sampleRule();
    mSite.saveBRSValues(rule);
    BrsRec held;
    mSite.getBRSValues(held);
    // Reserved words are dropped on a save, even from the held copy. The odd switch values in the
    // sample stay as they are.
    rule.reserved[0] = rule.reserved[9] = 0;
    EXPECT_EQ(held, rule);

    MiscRec misc = sampleMisc();
    lumtest::putText(misc.fontName, "Lucida Grande \x80"); // Mac Roman A-umlaut
    mSite.saveMiscValues(misc);
    const PlistValue::Dict stored = fileContents();
    // Both records are in the file after the second save: the seven rule keys and the thirteen
    // others.
    EXPECT_EQ(stored.size(), 20u);
    EXPECT_EQ(stored.at("FontNameKey"), PlistValue("Lucida Grande \xc3\x84"));
    EXPECT_EQ(stored.at("HighSpeedKey"), PlistValue(std::int64_t {0x12345678}));
    // 4294967296 - 18 = 4294967278. The reread below has to turn this back into -18.
    EXPECT_EQ(stored.at("FontSizeKey"), PlistValue(std::int64_t {4294967278})); // -18, unsigned
    EXPECT_EQ(stored.at("HideBackToQuizButton"), PlistValue(std::int64_t {0x0a0b0c0d}));

    GlobalOptions reread(lumtest::dataFolder, lumtest::alerts());
    MiscRec back;
    reread.getMiscValues(back);
    MiscRec expected = misc;
    expected.reserved = 0;
    std::memset(expected.res, 0, sizeof expected.res);
    // A getter returns values adjusted to the running edition, so the expected record needs the
    // same adjustment, or the comparison would fail in edition 1.
    GlobalOptions::applyEditionValues(expected, LumVersion::lumVersion());
    EXPECT_EQ(back, expected);
}

TEST_F(GlobalOptionsTest, EditionOneLiftsTheLockoutsWhenRead)
{
    writeConfig({{"LockoutWizardScreenKey", 1}, {"LockoutMenuModeKey", 1}, {"LockoutExpertModeKey", 1},
        {"AllowManualOverrideKey", 0}, {"LockoutCompStoriesKey", 1}});
    MiscRec misc;
    mSite.getMiscValues(misc);
    // The getter uses the edition of the running program, so the expected values follow it; the
    // loop below covers the editions by number.
    const bool single = Edition::isSingleUser(LumVersion::lumVersion());
    EXPECT_EQ(misc.lockoutWizardScreen, single ? 0u : 1u);
    EXPECT_EQ(misc.allowManualOverride, single ? 1u : 0u);
    EXPECT_EQ(fileContents().at("LockoutWizardScreenKey"), PlistValue(1)); // not written back

    for (int edition = 1; edition <= 4; ++edition) {
        MiscRec r;
        r.lockoutWizardScreen = r.lockoutMenuMode = r.lockoutExpertMode = 1;
        r.allowManualOverride = 0;
        r.lockoutCompStories = 1;
        GlobalOptions::applyEditionValues(r, edition);
        // Edition 1 clears the three lockouts and sets the manual override, 1 - 0 = 1; editions 2
        // to 4 leave the starting values, so the override stays at 1 - 1 = 0.
        const std::uint32_t locked = edition == 1 ? 0 : 1;
        EXPECT_EQ(r.lockoutWizardScreen, locked) << edition;
        EXPECT_EQ(r.lockoutMenuMode, locked) << edition;
        EXPECT_EQ(r.lockoutExpertMode, locked) << edition;
        EXPECT_EQ(r.allowManualOverride, 1 - locked) << edition;
        EXPECT_EQ(r.lockoutCompStories, 1u) << edition; // not an edition matter
    }
}

TEST_F(GlobalOptionsTest, ADamagedFileIsKeptAsideAndReported)
{
    const std::string damaged = readAll(fixture("core/records/globalConfig-malformed.plist"));
    // Stops the test if the fixture could not be read, since an empty file would not be the
    // malformed list meant here.
    ASSERT_FALSE(damaged.empty());
    mData.root().write("Lumivarro/globalConfig", damaged);
    BrsRec rule;
    mSite.getBRSValues(rule);
    EXPECT_EQ(rule.lowSpeed, 20u);
    EXPECT_EQ(readAll(configFile() + ".corrupt"), damaged);
    // A fresh file with the defaults has taken the place of the one moved aside.
    const PlistValue::Dict stored = fileContents();
    EXPECT_EQ((std::map<std::string, PlistValue>(stored.begin(), stored.end())), kDefaultSite);
    ASSERT_EQ(mAlerts.shown().size(), 1u);
    EXPECT_EQ(
        mAlerts.shown()[0].text, alertText(ErrorKeys::kSettingsFileDamaged, {configFile(), "globalConfig.corrupt"}));
}

TEST_F(GlobalOptionsTest, ADamagedFileThatCannotBeMovedWaitsForTheNextSave)
{
    const std::string damaged = readAll(fixture("core/records/globalConfig-malformed.plist"));
    mData.root().write("Lumivarro/globalConfig", damaged);
    // Leaves no name free for a set-aside copy, so the damaged file has to stay in place and the
    // alert takes its other form.
    lumtest::takeEveryCorruptName(configFile());
    BrsRec rule;
    mSite.getBRSValues(rule);
    EXPECT_EQ(rule.lowSpeed, 20u);
    EXPECT_EQ(readAll(configFile()), damaged);
    ASSERT_EQ(mAlerts.shown().size(), 1u);
    EXPECT_EQ(mAlerts.shown()[0].text, alertText(ErrorKeys::kSettingsFileDamagedNotKept, {configFile()}));

    rule.lowSpeed = 33;
    mSite.saveBRSValues(rule);
    // The save has replaced the damaged file with a list that can be read again.
    EXPECT_EQ(fileContents().at("LowSpeedKey"), PlistValue(33));
}

TEST_F(GlobalOptionsTest, AFailedSaveIsReported)
{
    BrsRec rule;
    // Loads the holder while the file is still sound, so that the alert counted below can only
    // come from the save.
    mSite.getBRSValues(rule);
    platform::fs::removeFile(configFile());
    // The folder inside it keeps the path from being an empty folder, which some systems would let
    // a rename replace.
    platform::fs::createFolders(configFile() + "/blocker"); // a folder in the file's place
    rule.lowSpeed = 33;
    mSite.saveBRSValues(rule);
    ASSERT_EQ(mAlerts.shown().size(), 1u);
    EXPECT_EQ(mAlerts.shown()[0].text, alertText(ErrorKeys::kSettingsSaveErr, {configFile()}));
    BrsRec held;
    // The held record keeps the new value even though it never reached the file.
    mSite.getBRSValues(held);
    EXPECT_EQ(held.lowSpeed, 33u);
}

TEST_F(GlobalOptionsTest, AKeyHoldingAKindOfValueNeverWrittenThereMakesTheFileDamaged)
{
    // Reals and booleans pass as numbers, and unknown keys are ignored whatever they hold. A text
    // is refused for a number even when it reads 1500, and one wrong key makes the whole file
    // count as damaged.
    const struct {
        const char* what;
        PlistValue::Dict config;
        bool damaged;
    } cases[] = {
        {"flags and reals for numbers", {{"LowSpeedKey", 30.0}, {"ForceUsersToLogonKey", false}}, false},
        {"a key of no meaning, of any kind", {{"SomethingElse", PlistValue::Array {}}}, false},
        {"a text for a number", {{"HighSpeedKey", "1500"}}, true},
        {"data for the font size", {{"FontSizeKey", PlistValue::Data {"\x12"}}}, true},
        {"a list for a lockout", {{"LockoutMenuModeKey", PlistValue::Array {1}}}, true},
        {"a number for the font name", {{"FontNameKey", 7}}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Frees the name, so that a copy from the case before is not mistaken for one made in this
        // case.
        platform::fs::removeFile(configFile() + ".corrupt");
        mAlerts.clear();
        writeConfig(c.config);
        const std::string written = readAll(configFile());
        // A new holder has nothing but defaults to fall back on; one reused from an earlier case
        // could still hold older values.
        GlobalOptions site(lumtest::dataFolder, lumtest::alerts());
        MiscRec misc;
        site.getMiscValues(misc);
        EXPECT_EQ(mAlerts.shown().size(), c.damaged ? 1u : 0u);
        EXPECT_EQ(readAll(configFile() + ".corrupt"), c.damaged ? written : "");
        EXPECT_EQ(misc.fontName.text().bytes(), "ArialMT"); // the default, or the held name where the key is absent
    }
}
