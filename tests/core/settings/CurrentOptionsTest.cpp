/*
 * Exercises one user's options record through CurrentOptions: loading it from disk, repairing or
 * setting aside what was read, holding it in memory and saving it after a change. The tests put
 * raw bytes in the user's folder, call loadOptionsFile, read the held record through getOptions,
 * and then compare the file and the alerts shown. A load decides whether defaults, a corrected
 * record or an untouched file is the outcome, and setOptions writes only where a file already
 * exists.
 */
#include "core/settings/CurrentOptions.h"

#include "core/RecordHex.h"
#include "core/SettingsTestSupport.h"
#include "core/messages/ErrorKeys.h"
#include "core/settings/StandardOptions.h"
#include "platform/files/FileSystem.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include <unistd.h>

using lumtest::optRecText;
using lumtest::readAll;
using lumtest::toHex;

namespace {

// Relies on the base fixture having Ada logged on, since tests load without logging anyone on and
// then look in Ada's folder.
class CurrentOptionsTest : public lumtest::SettingsTest {
protected:
    std::string optionsFile() const { return userFolder("Ada") + "options"; }
    // Taken from StandardOptions, so the whole-record comparisons follow the real defaults. A few
    // tests also pin single values such as speed 250.
    static OptRec defaults()
    {
        OptRec r;
        StandardOptions::defaultWindowOptions(r);
        return r;
    }
    // The folder is given as something to look up at each load, not as a fixed path, which lets
    // one holder follow a change of user.
    CurrentOptions mOptions {
        lumtest::loggedOnUserFolder, lumtest::alerts()}; // a holder of its own, fresh for each test
};

} // namespace

TEST_F(CurrentOptionsTest, ANewUserGetsTheDefaultsFile)
{
    ASSERT_TRUE(mOptions.loadOptionsFile());
    // Both sides go through toHex so that a mismatch prints readable bytes.
    EXPECT_EQ(toHex(readAll(optionsFile())), toHex(encodeOptRec(defaults())));
    OptRec held;
    mOptions.getOptions(held);
    EXPECT_EQ(held.speed, 250);
    EXPECT_EQ(held.unit, 0);
    EXPECT_EQ(held.font.fontName.text().bytes(), "ArialMT");
    EXPECT_EQ(held.font.size, 48);
    EXPECT_TRUE(mAlerts.shown().empty());
    EXPECT_EQ(namesIn(userFolder("Ada")), std::vector<std::string> {"options"}); // no temporary left
}

TEST_F(CurrentOptionsTest, ARecordNeverFilledGetsTheDefaultsAtTheNextRead)
{
    // An all-zero image counts as never filled, not as damaged, so the load leaves it where it is.
    mData.root().write("Lumivarro/Users/Ada/options", std::string(436, '\0'));
    ASSERT_TRUE(mOptions.loadOptionsFile());
    EXPECT_EQ(readAll(optionsFile()), std::string(436, '\0')); // loading alone writes nothing
    OptRec held;
    // This read has a side effect: finding the held record unfilled, it puts the defaults in it
    // and saves them to the existing file.
    mOptions.getOptions(held);
    EXPECT_EQ(optRecText(held), optRecText(defaults()));
    EXPECT_EQ(toHex(readAll(optionsFile())), toHex(encodeOptRec(defaults())));
}

TEST_F(CurrentOptionsTest, SetOptionsWritesTheRecordAndItReadsBack)
{
    ASSERT_TRUE(mOptions.loadOptionsFile());
    OptRec rec;
    StandardOptions::getStandardOption(rec, 4012);
    // Change some fields so that neither the plain defaults nor the unmodified standard option
    // could pass the comparison.
    rec.speed = 612;
    rec.windowX = 40;
    rec.windowY = 0;
    mOptions.setOptions(rec);
    EXPECT_EQ(toHex(readAll(optionsFile())), toHex(encodeOptRec(rec)));

    // A second holder has nothing in memory, so what it returns must have come from the file.
    CurrentOptions again(lumtest::loggedOnUserFolder, lumtest::alerts());
    ASSERT_TRUE(again.loadOptionsFile());
    OptRec read;
    again.getOptions(read);
    EXPECT_EQ(optRecText(read), optRecText(rec));
}

// Missing trailing bytes read as zero and are then raised to usable values, for example burstNum
// from 0 to 1 and an empty font name to ArialMT. Too short is tolerated without an alert, while
// too long counts as damage.
TEST_F(CurrentOptionsTest, AShortFileLoadsZeroFilledAndWithinLimits)
{
    // Speeds 100, 2000, 300 and nothing else.
    mData.root().write("Lumivarro/Users/Ada/options", lumtest::hexBytes("64000000 d0070000 2c010000"));
    ASSERT_TRUE(mOptions.loadOptionsFile());
    OptRec held;
    mOptions.getOptions(held);
    // The file holds little-endian integers in the order low, high, current: 64 hex is 100, 07d0
    // is 2000 and 012c is 300. The record is not all zero, so the default speed of 250 does not
    // replace the 300.
    EXPECT_EQ(held.speed, 300);
    EXPECT_EQ(held.lowSpeed, 100);
    EXPECT_EQ(held.highSpeed, 2000);
    EXPECT_EQ(held.speechSpeed, 1);
    EXPECT_EQ(held.burst.burstNum, 1);
    EXPECT_EQ(held.displayMode.modeOptNum, 1);
    EXPECT_GT(held.font.size, 0);
    EXPECT_GT(held.font.margin, 0);
    EXPECT_EQ(held.font.fontName.text().bytes(), "ArialMT");
    EXPECT_EQ(held.delay.minimumDelay, 100);
    EXPECT_TRUE(mAlerts.shown().empty());
}

TEST_F(CurrentOptionsTest, LoadedFieldsAreBroughtWithinLimits)
{
    OptRec wild = defaults();
    wild.highSpeed = wild.lowSpeed; // the speed bar would divide by zero
    wild.burst.burstNum = 0;
    // Mode option 7 with an option count of 0 is still correctable: the option goes back to 0 and
    // the count up to 1. Option 10 in the next test is past what is corrected.
    wild.displayMode = {2, 7, 0, 0};
    wild.font.size = 100000;
    mData.root().write("Lumivarro/Users/Ada/options", encodeOptRec(wild));

    ASSERT_TRUE(mOptions.loadOptionsFile());
    OptRec held;
    mOptions.getOptions(held);
    // The high speed is pushed up to keep a gap of 19 above the low one, and the low speed is the
    // one that stays.
    EXPECT_EQ(held.highSpeed, held.lowSpeed + 19);
    EXPECT_EQ(held.burst.burstNum, 1);
    EXPECT_EQ(held.displayMode.modeOpt, 0);
    EXPECT_EQ(held.displayMode.modeOptNum, 1);
    EXPECT_EQ(held.font.size, 512);
    EXPECT_TRUE(mAlerts.shown().empty());
}

TEST_F(CurrentOptionsTest, ARecordThatIsPlainlyNotOursIsKeptAsideNotClamped)
{
    struct Case {
        const char* what;
        std::function<void(std::string&)> spoil; // applied to the image of a good record
    };
    // Each entry overwrites bytes at fixed offsets of the encoded record. The font name fills 256
    // bytes from 160, so the display mode follows at 416. Four ff bytes make a 32-bit -1, and 256
    // letters leave no room for a terminating zero.
    const Case cases[] = {
        {"display mode 5", [](std::string& i) { i[416] = 5; }},
        {"mode option 10", [](std::string& i) { i[420] = 10; }},
        {"unit 3", [](std::string& i) { i[20] = 3; }},
        {"burst type -1", [](std::string& i) { i.replace(40, 4, "\xff\xff\xff\xff"); }},
        {"a delay flag 2", [](std::string& i) { i[78] = 2; }},
        {"remainder switch 9", [](std::string& i) { i[428] = 9; }},
        {"bar switch 0x80", [](std::string& i) { i[433] = '\x80'; }},
        {"a font name that never ends", [](std::string& i) { i.replace(160, 256, std::string(256, 'Q')); }},
        {"a control byte in the font name", [](std::string& i) { i[162] = '\x07'; }},
        {"a record one byte too long", [](std::string& i) { i += '\0'; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Clear what the previous case left. An occupied options.corrupt would push the copy to
        // another name, and the checks below would read the old one.
        platform::fs::removeTree(userFolder("Ada"));
        logOn("Ada");
        mAlerts.clear();
        OptRec mine = defaults();
        mine.speed = 612; // so that reading it could not pass for the defaults
        std::string image = encodeOptRec(mine);
        c.spoil(image);
        mData.root().write("Lumivarro/Users/Ada/options", image);

        CurrentOptions options(lumtest::loggedOnUserFolder, lumtest::alerts());
        ASSERT_TRUE(options.loadOptionsFile());
        OptRec held;
        options.getOptions(held);
        EXPECT_EQ(optRecText(held), optRecText(defaults()));
        EXPECT_EQ(toHex(readAll(optionsFile() + ".corrupt")), toHex(image)); // kept whole
        ASSERT_EQ(mAlerts.shown().size(), 1u);
        EXPECT_EQ(
            mAlerts.shown()[0].text, alertText(ErrorKeys::kSettingsFileDamaged, {optionsFile(), "options.corrupt"}));
    }
}

TEST_F(CurrentOptionsTest, AFileThatCannotBeReadIsKeptAsideAndReported)
{
    mData.root().mkdir("Lumivarro/Users/Ada/options/inside"); // a folder where the file should be
    ASSERT_TRUE(mOptions.loadOptionsFile());
    // The subfolder came along, so the whole folder was renamed rather than emptied or replaced.
    EXPECT_TRUE(platform::fs::isDirectory(optionsFile() + ".corrupt/inside"));
    EXPECT_EQ(toHex(readAll(optionsFile())), toHex(encodeOptRec(defaults())));
    ASSERT_EQ(mAlerts.shown().size(), 1u);
    EXPECT_EQ(mAlerts.shown()[0].text, alertText(ErrorKeys::kSettingsFileDamaged, {optionsFile(), "options.corrupt"}));
}

TEST_F(CurrentOptionsTest, AnUnreadableFileThatCannotBeMovedIsNeverReplacedByTheDefaults)
{
    // Unreadable: a link to a folder. Not movable: every name it could be kept under is taken.
    const std::string elsewhere = mData.root().mkdir("elsewhere");
    ASSERT_EQ(::symlink(elsewhere.c_str(), optionsFile().c_str()), 0);
    // Takes options.corrupt, then options.corrupt2 up to options.corrupt99; the first name carries
    // no number.
    for (int n = 1; n <= 99; ++n)
        mData.root().write("Lumivarro/Users/Ada/options.corrupt" + (n == 1 ? "" : std::to_string(n)), "old");

    EXPECT_FALSE(mOptions.loadOptionsFile());
    OptRec held;
    mOptions.getOptions(held);
    EXPECT_EQ(optRecText(held), optRecText(defaults())); // in effect, but only in memory
    EXPECT_TRUE(platform::fs::isDirectory(optionsFile()));
    // Resolving the link shows it still leads to the same folder, so it was neither replaced nor
    // redirected.
    EXPECT_EQ(platform::fs::canonical(optionsFile()), platform::fs::canonical(elsewhere));
    ASSERT_EQ(mAlerts.shown().size(), 1u);
    EXPECT_EQ(mAlerts.shown()[0].text, alertText(ErrorKeys::kSettingsFileDamagedNotKept, {optionsFile()}));
}

TEST_F(CurrentOptionsTest, AFailedSaveIsReportedOnceUntilASaveSucceeds)
{
    ASSERT_TRUE(mOptions.loadOptionsFile());
    // A file cannot take the place of a non-empty folder, so every save fails while the blocker is
    // there.
    auto blockTheFile = [this] {
        platform::fs::removeFile(optionsFile());
        platform::fs::createFolders(optionsFile() + "/blocker"); // a folder in the file's place
    };
    blockTheFile();
    OptRec rec = defaults();
    mOptions.setOptions(rec);
    mOptions.setOptions(rec);
    // Two failed saves give one alert. The direct save that follows reports its failure through
    // the return value alone.
    ASSERT_EQ(mAlerts.shown().size(), 1u);
    EXPECT_EQ(mAlerts.shown()[0].text, alertText(ErrorKeys::kSettingsSaveErr, {optionsFile()}));
    EXPECT_FALSE(mOptions.saveOptionsFile());

    platform::fs::removeTree(optionsFile());
    // Saving needs an existing file to overwrite, so one is put back first. The successful save
    // then allows the next failure to be reported again.
    mData.root().write("Lumivarro/Users/Ada/options", std::string(436, '\0'));
    EXPECT_TRUE(mOptions.saveOptionsFile());
    blockTheFile();
    mOptions.setOptions(rec);
    EXPECT_EQ(mAlerts.shown().size(), 2u);
}

TEST_F(CurrentOptionsTest, SavingNeverCreatesTheFile)
{
    // Nothing loaded yet: neither the defaults of a first read nor a set writes a file.
    OptRec held;
    mOptions.getOptions(held);
    EXPECT_EQ(held.speed, 250);
    OptRec rec = defaults();
    rec.speed = 505;
    mOptions.setOptions(rec);
    EXPECT_FALSE(mOptions.saveOptionsFile());
    EXPECT_TRUE(namesIn(userFolder("Ada")).empty());

    // Removed after loading: it stays removed, and nobody is told.
    ASSERT_TRUE(mOptions.loadOptionsFile());
    platform::fs::removeFile(optionsFile());
    mOptions.setOptions(rec);
    EXPECT_FALSE(platform::fs::exists(optionsFile()));
    EXPECT_TRUE(mAlerts.shown().empty());
    mOptions.getOptions(held);
    EXPECT_EQ(held.speed, 505); // the change stays in effect
}

// A load without a user fails and keeps the held record, unlike a load of a damaged file, which
// puts the defaults in effect.
TEST_F(CurrentOptionsTest, WithoutAUserNothingIsReadOrWritten)
{
    OptRec rec = defaults();
    rec.speed = 444;
    mOptions.setOptions(rec);
    LumAdmin::instance().setCurrentUserName("");
    EXPECT_FALSE(mOptions.loadOptionsFile());
    EXPECT_FALSE(mOptions.saveOptionsFile());
    OptRec held;
    mOptions.getOptions(held);
    EXPECT_EQ(held.speed, 444); // the held record stays
}

TEST_F(CurrentOptionsTest, EachUserHasTheirOwnFile)
{
    ASSERT_TRUE(mOptions.loadOptionsFile());
    OptRec rec = defaults();
    rec.speed = 777;
    mOptions.setOptions(rec);

    // The accented name also takes the folder path through non-ASCII characters.
    logOn("Zoë Ångström");
    ASSERT_TRUE(mOptions.loadOptionsFile());
    OptRec held;
    mOptions.getOptions(held);
    EXPECT_EQ(held.speed, 250);
    EXPECT_TRUE(platform::fs::isRegularFile(userFolder("Zoë Ångström") + "options"));

    logOn("Ada");
    ASSERT_TRUE(mOptions.loadOptionsFile());
    mOptions.getOptions(held);
    // The holder had the other user's 250 in between, so 777 can only come from Ada's file.
    EXPECT_EQ(held.speed, 777);
}

TEST_F(CurrentOptionsTest, EveryChangeOfTheHeldRecordMovesTheChangeCountAndAReadDoesNot)
{
    OptRec other = defaults();
    other.speed = 612;
    // The cases share one holder and run in order. The last one needs the unfilled record held
    // just before it, because only then does a read change anything.
    const struct {
        const char* what;
        std::function<void()> act;
        bool moves;
    } cases[] = {
        {"a new user's file loaded", [&] { ASSERT_TRUE(mOptions.loadOptionsFile()); }, true},
        {"a read",
            [&] {
                OptRec r;
                mOptions.getOptions(r);
            },
            false},
        {"a read in place", [&] { (void)mOptions.options(); }, false},
        {"the record set", [&] { mOptions.setOptions(other); }, true},
        {"the record held",
            [&] {
                other.speed = 613;
                mOptions.holdOptions(other);
            },
            true},
        {"the file loaded again", [&] { ASSERT_TRUE(mOptions.loadOptionsFile()); }, true},
        {"a never-filled record held", [&] { mOptions.holdOptions(OptRec {}); }, true},
        {"its first read, which gives it the defaults", [&] { (void)mOptions.options(); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::uint64_t before = mOptions.changeCount();
        c.act();
        // Only whether the count moved is checked, not by how much, so one action may advance it
        // more than once.
        EXPECT_EQ(mOptions.changeCount() != before, c.moves);
    }
}
