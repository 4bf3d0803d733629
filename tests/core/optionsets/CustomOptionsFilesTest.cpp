// Custom option sets on disk: saving the user's options into a set and reading them back,
// the order of a set's options, built-in sets, and set files that are damaged or not files.

#include "core/optionsets/CustomOptionsFiles.h"

#include "core/MacRomanFields.h"
#include "core/RecordHex.h"
#include "core/SettingsTestSupport.h"
#include "core/StoreTestSupport.h"
#include "core/messages/ErrorKeys.h"
#include "core/optionsets/CustomOptionsFilesList.h"
#include "core/optionsets/CustomOptionsSets.h"
#include "core/optionsets/PCRecConversion.h"
#include "core/settings/StandardOptions.h"
#include "platform/files/FileSystem.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fcntl.h>
#include <functional>
#include <limits>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using lumtest::optRecText;
using lumtest::readAll;
using lumtest::toHex;

namespace fs = platform::fs;

namespace {

// Runs CustomOptionsFiles against real files in a temporary data folder and checks three things
// after each step: the bytes on disk, the names a freshly loaded list gives, and the alerts shown.
// The user's current options live in mCurrent, which mFiles reads through a callback, so a test
// changes a field there and then adds or replaces an option to store it. Expected file contents
// are put together from record images made by the same conversion and encoding helpers, joined in
// the order the records should have. Alerts pile up in one recorder for the whole test, so tests
// that check several failures clear it in between.
class CustomOptionsFilesTest : public ::testing::Test {
protected:
    // The sets folder must exist before a test writes raw files into it or makes links and pipes
    // there. mCurrent gets its default values here, so an image built before this point would not
    // match the stored options.
    void SetUp() override
    {
        mData.seams().useSourceStringTables();
        fs::createFolders(setsFolder());
        StandardOptions::defaultWindowOptions(mCurrent);
    }

    std::string setsFolder() const { return mData.dataFolder() + "CustomOptions3/"; }
    // The path is put together by hand and not asked of mFiles, so that getFilePath can itself be
    // checked against it.
    std::string setFile(const std::string& name) const { return setsFolder() + name + ".db"; }
    /// An option image of the given name, from the current options.
    std::string imageNamed(const std::string& name) const
    {
        // Follows the current options at the moment of the call: an image taken before a change to
        // mCurrent stays the old record, which the replace tests use to tell old content from new.
        OptionFileRec option;
        lumtest::putText(option.name, name.c_str());
        option.options = mCurrent;
        return encodePCRec(PCRecConversion::convertToPCRec(option));
    }
    // Each call loads the set from disk again, so it shows what was stored and not what some older
    // list remembers. Loading has effects of its own: a missing set raises an alert, and a damaged
    // file is moved aside, so the place of this call among the alert checks matters.
    std::vector<std::string> namesOf(const std::string& setName) const
    {
        const CustomOptionsFilesList list(mFiles, setName);
        std::vector<std::string> names;
        for (int i = 0; i < list.count(); ++i)
            names.push_back(list.stringAtIndex(i));
        return names;
    }
    std::string missingText(const std::string& setName) const
    {
        return formatWithStrings(LumAlert::errorText(ErrorKeys::kCustomOptFileNotFound), {setName});
    }
    // The set name fills the first placeholder and the name of the kept file the second: for
    // "Huge" that is "Huge.db.corrupt".
    std::string keptText(const std::string& setName) const
    {
        return formatWithStrings(
            LumAlert::errorText(ErrorKeys::kCustomOptSetDamaged), {setName, setName + ".db.corrupt"});
    }
    std::string notKeptText(const std::string& setName) const
    {
        return formatWithStrings(LumAlert::errorText(ErrorKeys::kCustomOptSetDamagedNotKept), {setName});
    }
    // Gives all alerts since the last clear, oldest first. Comparing the whole vector therefore
    // also proves that no further alert was shown.
    std::vector<std::string> alertTexts() const
    {
        std::vector<std::string> texts;
        for (const auto& a : mAlerts.shown())
            texts.push_back(a.text);
        return texts;
    }

    // Must stay declared before mAlerts, which is bound to an object reached through it; members
    // are initialized in the order of declaration.
    lumtest::TempDataFolder mData;
    platform::RecordingAlertPresenter& mAlerts = mData.seams().alerts();
    OptRec mCurrent;
    // Both callbacks capture this and run when mFiles calls them, so a later change to mCurrent
    // reaches the next option stored without any need to build mFiles again.
    CustomOptionsFiles mFiles {[this] { return setsFolder(); }, [this](OptRec& rec) { rec = mCurrent; }};
};

} // namespace

TEST_F(CustomOptionsFilesTest, TheUsersOptionsAreSavedIntoASetAndReadBackUnchanged)
{
    // The fields are moved off their defaults so that a value lost on the way shows up. The style
    // sets four separate bits, 15 in all, so dropping a single one changes the result.
    mCurrent.timer = 125;
    mCurrent.font.style = 1 | 2 | 4 | 8;
    lumtest::putText(mCurrent.font.fontName, "Arial-BoldMT");
    mCurrent.displayMode = {3, 7, 4, 1};
    mCurrent.hideControls = 1;
    mCurrent.delay.bSentenceDelay = 1;
    ASSERT_TRUE(mFiles.createOptionsSet("Level 2"));
    ASSERT_TRUE(mFiles.addOption("Fast reading", "Level 2"));

    // A set file is nothing but its records, with no header or count: a set of one option is byte
    // for byte one record image.
    EXPECT_EQ(toHex(readAll(setFile("Level 2"))), toHex(imageNamed("Fast reading")));
    OptionFileRec got;
    ASSERT_TRUE(mFiles.getOptions(got, "Level 2", "Fast reading"));
    EXPECT_EQ(got.name.text().bytes(), "Fast reading");
    EXPECT_EQ(optRecText(got.options), optRecText(mCurrent));
    EXPECT_TRUE(mAlerts.shown().empty());
}

TEST_F(CustomOptionsFilesTest, OptionsListInByteOrderAndRemovalRewritesTheFileInThatOrder)
{
    ASSERT_TRUE(mFiles.createOptionsSet("Mixed"));
    for (const char* name : {"beta", "Alpha", "alpha"})
        ASSERT_TRUE(mFiles.addOption(name, "Mixed"));
    // Upper case sorts before lower case because bytes are compared: 'A' is 0x41, 'a' 0x61 and 'b'
    // 0x62. The options were added in another order, so the list must have sorted them.
    EXPECT_EQ(namesOf("Mixed"), (std::vector<std::string> {"Alpha", "alpha", "beta"}));

    ASSERT_TRUE(mFiles.removeOption("beta", "Mixed"));
    // Comparing hex text instead of raw bytes keeps a failure message readable, as records hold
    // bytes that do not print.
    EXPECT_EQ(toHex(readAll(setFile("Mixed"))), toHex(imageNamed("Alpha") + imageNamed("alpha")));
    EXPECT_FALSE(mFiles.removeOption("beta", "Mixed")); // gone already: nothing changes
    EXPECT_FALSE(mFiles.removeOption("ALPHA", "Mixed")); // the name must match exactly
    EXPECT_EQ(readAll(setFile("Mixed")).size(), 2 * kPCRecSize);
    EXPECT_EQ(fs::list(setsFolder())->size(), 1u) << "no temporary file is left behind";
}

TEST_F(CustomOptionsFilesTest, AnOptionNameIsAddedOnceAndKeptToSixtyTwoCharacters)
{
    ASSERT_TRUE(mFiles.createOptionsSet("Set"));
    ASSERT_TRUE(mFiles.addOption("Alpha", "Set"));
    EXPECT_FALSE(mFiles.addOption("Alpha", "Set"));
    EXPECT_TRUE(mFiles.addOption("alpha", "Set")); // case counts
    EXPECT_FALSE(mFiles.addOption("", "Set"));
    EXPECT_FALSE(mFiles.addOption("\xe4\xb8\xad", "Set")); // no Mac Roman form

    const std::string longName(70, 'L');
    ASSERT_TRUE(mFiles.addOption(longName, "Set"));
    // The duplicate check has to work on the shortened name. The 70 and the 74 character names
    // both come down to 62 times 'L', and storing both would leave two options that no lookup by
    // name could tell apart.
    EXPECT_FALSE(mFiles.addOption(longName + "more", "Set")) << "the same 62 characters";
    const CustomOptionsFilesList list(mFiles, "Set");
    // Three of the adds succeeded. In byte order they are "Alpha", the row of 'L' and "alpha",
    // since 'L' (0x4c) lies between 'A' (0x41) and 'a' (0x61); that gives the indexes 1 and 2 used
    // below.
    ASSERT_EQ(list.count(), 3);
    EXPECT_EQ(list.stringAtIndex(1), std::string(62, 'L'));
    EXPECT_TRUE(list.isDuplicate(std::string(62, 'L')));
    EXPECT_EQ(list.indexOfEqualString("alpha"), 2);
    EXPECT_EQ(list.indexOfEqualString("ALPHA"), -1);

    // Eight bytes take seven characters and the terminator. Index 3 is one past the end: the call
    // fails, yet it still empties the buffer, so the text of the call before does not linger.
    char buffer[8];
    ASSERT_TRUE(list.getCString(buffer, 1, sizeof buffer));
    EXPECT_STREQ(buffer, "LLLLLLL"); // cut, and still terminated
    EXPECT_FALSE(list.getCString(buffer, 3, sizeof buffer));
    EXPECT_STREQ(buffer, "");
}

TEST_F(CustomOptionsFilesTest, AnEmptySetOrAnIndexOutsideTheListLeavesTheCallersRecordAlone)
{
    ASSERT_TRUE(mFiles.createOptionsSet("Empty"));
    OptionFileRec record;
    lumtest::putText(record.name, "untouched");
    record.options.speed = 4321;
    // A full copy to compare with, so that a failing call which changes even one field of the
    // caller's record is noticed, and not just a change to the name or the speed.
    const OptionFileRec before = record;
    EXPECT_FALSE(mFiles.getOptions(record, "Empty", "anything"));
    EXPECT_EQ(record, before);

    ASSERT_TRUE(mFiles.addOption("Only", "Empty"));
    CustomOptionsFilesList list(mFiles, "Empty");
    // With one option only index 0 is valid: -1 lies before the list, 1 is the first index past
    // its end, and 99 is far outside. The removal is tried too, and the file size below shows that
    // it wrote nothing.
    for (int index : {-1, 1, 99}) {
        EXPECT_FALSE(list.getOption(index, record)) << index;
        EXPECT_EQ(list.optionFileRecFromIndex(index), nullptr) << index;
        EXPECT_EQ(list.stringAtIndex(index), "") << index;
        EXPECT_FALSE(list.removeOptionAtIndex(index)) << index;
    }
    EXPECT_EQ(record, before);
    EXPECT_EQ(readAll(setFile("Empty")).size(), kPCRecSize);
    EXPECT_TRUE(mAlerts.shown().empty());
}

TEST_F(CustomOptionsFilesTest, ABuiltInSetFillsTheScreenAndAnUnknownNameGivesTheFirstOption)
{
    mCurrent.windowWidth = 900;
    mCurrent.windowHeight = 700;
    mCurrent.speed = 300;
    // Both sets get the same two options, "zeta" with speed 300 and "Beta" with speed 555, so a
    // difference in what is read back comes from the set's name alone. The speed goes back to 300
    // for the second round.
    for (const char* set : {"# Standard Voice Options", "Own"}) {
        ASSERT_TRUE(mFiles.createOptionsSet(set));
        ASSERT_TRUE(mFiles.addOption("zeta", set));
        mCurrent.speed = 555;
        ASSERT_TRUE(mFiles.addOption("Beta", set));
        mCurrent.speed = 300;
    }
    OptionFileRec got;
    ASSERT_TRUE(mFiles.getOptions(got, "# Standard Voice Options", "zeta"));
    // For the built-in set the stored 900 by 700 is replaced by the largest 32-bit value on
    // reading, while the speed comes through as stored. The set "Own" below keeps its 900 by 700.
    EXPECT_EQ(got.options.windowWidth, std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(got.options.windowHeight, std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(got.options.speed, 300);

    // An unknown name is no failure as long as the set has an option. "Beta" was stored second but
    // sorts first, as 'B' is 0x42 and 'z' 0x7a, so the speed 555 shows that name order and not
    // file order decides.
    ASSERT_TRUE(mFiles.getOptions(got, "Own", "no such option"));
    EXPECT_EQ(got.name.text().bytes(), "Beta"); // the first in name order
    EXPECT_EQ(got.options.speed, 555);
    EXPECT_EQ(got.options.windowWidth, 900);
    EXPECT_EQ(got.options.windowHeight, 700);
}

TEST_F(CustomOptionsFilesTest, WholeRecordsAreReadAndARemainderIgnoredButKeptByEveryRewrite)
{
    const std::string tail(16, 'x');
    const std::string beta = imageNamed("beta");
    const std::string alpha = imageNamed("Alpha");
    mData.root().write("Lumivarro/CustomOptions3/Two.db", beta + alpha + tail);
    // Pins the record size as well: two records of 692 bytes and the 16 bytes of remainder make
    // 1400.
    ASSERT_EQ(readAll(setFile("Two")).size(), 1400u);
    EXPECT_EQ(namesOf("Two"), (std::vector<std::string> {"Alpha", "beta"}));

    // Bytes that make no record are nobody's to drop: each rewrite keeps them behind the whole
    // records, where they still read as nothing.
    struct Case {
        const char* label;
        std::function<bool()> change;
        std::string expected;
    };
    // An added record goes behind the last whole record but before the remainder. Behind the
    // remainder it would start 16 bytes off a record boundary and be read as garbage.
    const std::vector<Case> cases {
        {"add", [this] { return mFiles.addOption("gamma", "Two"); }, beta + alpha + imageNamed("gamma") + tail},
        {"replace", [this] { return mFiles.replaceOption("beta", "Two"); }, imageNamed("beta") + alpha + tail},
        {"remove", [this] { return mFiles.removeOption("beta", "Two"); }, alpha + tail},
    };
    for (const Case& c : cases) {
        // Each case starts from the same file again, so that the result of one change does not
        // feed the next.
        mData.root().write("Lumivarro/CustomOptions3/Two.db", beta + alpha + tail);
        ASSERT_TRUE(c.change()) << c.label;
        EXPECT_EQ(toHex(readAll(setFile("Two"))), toHex(c.expected)) << c.label;
    }
    // A file of no whole record at all is an empty set, and its bytes stay too.
    mData.root().write("Lumivarro/CustomOptions3/Cut.db", alpha.substr(0, 500));
    EXPECT_TRUE(namesOf("Cut").empty());
    ASSERT_TRUE(mFiles.addOption("first", "Cut"));
    // The new record goes in front of the 500 old bytes. The file then has 692 + 500 = 1192 bytes,
    // which is one whole record and a remainder still too short for a second.
    EXPECT_EQ(toHex(readAll(setFile("Cut"))), toHex(imageNamed("first") + alpha.substr(0, 500)));
    EXPECT_EQ(namesOf("Cut"), std::vector<std::string> {"first"});
    EXPECT_TRUE(mAlerts.shown().empty());
}

TEST_F(CustomOptionsFilesTest, OptionsReadFromASetAreBroughtWithinTheLimitsOfTheOptionsFile)
{
    // Each value lies outside what an option may hold. The record is encoded and written straight
    // to disk, since the point is what reading does with it.
    OptRec wild = mCurrent;
    wild.speechSpeed = 99;
    wild.burst.burstNum = 0;
    wild.windowWidth = 3;
    lumtest::putText(wild.font.fontName, "");
    OptionFileRec option;
    lumtest::putText(option.name, "wild");
    option.options = wild;
    mData.root().write("Lumivarro/CustomOptions3/Wild.db", encodePCRec(PCRecConversion::convertToPCRec(option)));

    // The expected record goes through the shared clampOptRec, so the test follows the limits if
    // they move. The two literal checks at the end, speech speed 99 down to 20 and an empty font
    // name to "ArialMT", guard against a clamp that does nothing.
    OptRec expected = wild;
    clampOptRec(expected);
    OptionFileRec got;
    ASSERT_TRUE(mFiles.getOptions(got, "Wild", "wild"));
    EXPECT_EQ(optRecText(got.options), optRecText(expected));
    EXPECT_EQ(got.options.speechSpeed, 20);
    EXPECT_EQ(got.options.font.fontName.text().bytes(), "ArialMT");
}

TEST_F(CustomOptionsFilesTest, AMissingSetOrANameThatCannotBeAFileIsReported)
{
    // "Nope" is a usable name whose file does not exist. The other three cannot name a set file:
    // one holds a slash, one is the parent folder, and one has 81 characters, one more than the 80
    // that another test creates a set with.
    for (const std::string& name : std::vector<std::string> {"Nope", "a/b", "..", std::string(81, 's')}) {
        mAlerts.clear();
        EXPECT_TRUE(namesOf(name).empty()) << name;
        EXPECT_EQ(alertTexts(), std::vector<std::string> {missingText(name)}) << name;
        // createOptionsSet stands first so that it runs for each name. Its result counts only for
        // the three bad names; that "Nope" was really created shows in the folder count at the
        // end.
        EXPECT_FALSE(mFiles.createOptionsSet(name) && name != "Nope") << name;
    }
    EXPECT_EQ(mFiles.getFilePath("a/b"), "");
    EXPECT_EQ(mFiles.getFilePath("Fine"), setFile("Fine"));
    ASSERT_EQ(fs::list(setsFolder())->size(), 1u); // only "Nope.db"
}

TEST_F(CustomOptionsFilesTest, SetFilesThatAreLinksPipesOrHugeAreKeptAsideAndNeverReadThrough)
{
    // A second temporary folder, outside the data folder, gives the link a target that set
    // handling must neither read nor change.
    lumtest::TempDir outside;
    const std::string secret = outside.write("secret.db", imageNamed("secret"));
    ASSERT_EQ(::symlink(secret.c_str(), setFile("Linked").c_str()), 0);
    const std::string sibling = mData.root().write("Lumivarro/CustomOptions3/Sibling.db", imageNamed("sib"));
    ASSERT_EQ(::symlink(sibling.c_str(), setFile("Inner").c_str()), 0);
    // Opening a pipe for reading normally waits for a writer, so code that opened this file
    // without looking at its type first could hang the test.
    ASSERT_EQ(::mkfifo(setFile("Piped").c_str(), 0666), 0);
    const int fd = ::open(setFile("Huge").c_str(), O_WRONLY | O_CREAT, 0666);
    ASSERT_GE(fd, 0);
    // Extending the file sets its length to 4 GiB without writing any data, which keeps the test
    // quick while the reported size is far above the limit.
    ASSERT_EQ(::ftruncate(fd, off_t {1} << 32), 0);
    ::close(fd);
    fs::createFolders(setFile("Folder"));

    // A link that leads out of the data folder names no set file at all.
    EXPECT_TRUE(namesOf("Linked").empty());
    EXPECT_EQ(alertTexts(), std::vector<std::string> {missingText("Linked")});
    EXPECT_FALSE(mFiles.addOption("new", "Linked"));
    EXPECT_TRUE(fs::isSymbolicLink(setFile("Linked")));

    // The others stand where a set file should be but cannot be read as one: each is kept
    // aside as it is, said so once, and the set goes on empty in a file of its own, into which
    // an option is stored without touching what was kept.
    for (const char* set : {"Inner", "Piped", "Huge", "Folder"}) {
        mAlerts.clear();
        EXPECT_TRUE(namesOf(set).empty()) << set;
        EXPECT_EQ(alertTexts(), std::vector<std::string> {keptText(set)}) << set;
        // existsNoFollow looks at the entry itself, which matters for "Inner", where the kept
        // entry is a link.
        EXPECT_TRUE(fs::existsNoFollow(setFile(set) + ".corrupt")) << set;
        EXPECT_EQ(readAll(setFile(set)), "") << set;
        ASSERT_TRUE(mFiles.addOption("new", set)) << set;
        EXPECT_EQ(namesOf(set), std::vector<std::string> {"new"}) << set;
        // Still one alert after the add and a second load: once the damaged entry is moved aside,
        // the set has an ordinary file and there is nothing more to report.
        EXPECT_EQ(alertTexts().size(), 1u) << set;
    }
    // The entries themselves were renamed, not copied or followed: the link is still a link, the
    // big file keeps its full length and the folder is still a folder.
    EXPECT_TRUE(fs::isSymbolicLink(setFile("Inner") + ".corrupt"));
    EXPECT_EQ(fs::fileSize(setFile("Huge") + ".corrupt").value_or(0), std::uint64_t {1} << 32);
    EXPECT_TRUE(fs::isRealDirectory(setFile("Folder") + ".corrupt"));
    EXPECT_EQ(readAll(secret), imageNamed("secret")) << "nothing was written through a link";
    EXPECT_EQ(readAll(sibling), imageNamed("sib"));
    EXPECT_FALSE(mFiles.duplicateOptionsSet("Linked", "Copy"));
    EXPECT_EQ(readAll(setFile("Copy")), "");
}

TEST_F(CustomOptionsFilesTest, ADamagedSetFileThatCannotBeMovedIsNeverWrittenOver)
{
    const int fd = ::open(setFile("Stuck").c_str(), O_WRONLY | O_CREAT, 0666);
    ASSERT_GE(fd, 0);
    // One byte over the limit is the smallest size that counts as damaged, so this also checks
    // where the limit lies.
    ASSERT_EQ(::ftruncate(fd, static_cast<off_t>(CustomOptionsFilesList::kMaxSetFileBytes + 1)), 0);
    ::close(fd);
    // With the names for a kept copy already taken, the damaged file has to stay where it is. From
    // here on a rewrite would destroy the sole copy of its content, hence the refusals below.
    lumtest::takeEveryCorruptName(setFile("Stuck"));

    CustomOptionsFilesList list(mFiles, "Stuck");
    EXPECT_EQ(list.loadStatus(), CustomOptionsFilesList::LoadStatus::Damaged);
    EXPECT_FALSE(list.canRewrite());
    EXPECT_EQ(alertTexts(), std::vector<std::string> {notKeptText("Stuck")});
    // The list refuses by itself, even when handed a valid record image, so a caller that forgets
    // to ask canRewrite still cannot overwrite the file.
    EXPECT_FALSE(list.rewriteFile(imageNamed("over")));
    EXPECT_EQ(alertTexts().back(), notKeptText("Stuck"));
    EXPECT_FALSE(mFiles.addOption("new", "Stuck"));
    EXPECT_FALSE(mFiles.replaceOption("new", "Stuck"));
    EXPECT_FALSE(mFiles.removeOption("new", "Stuck"));
    // The unchanged size shows that none of the refused calls touched the file, and the older kept
    // copy next to it was not replaced either.
    EXPECT_EQ(fs::fileSize(setFile("Stuck")).value_or(0), CustomOptionsFilesList::kMaxSetFileBytes + 1);
    EXPECT_EQ(readAll(setFile("Stuck") + ".corrupt"), "an older copy");
}

TEST_F(CustomOptionsFilesTest, AFailedRewriteIsReportedAndKeepsTheOldFile)
{
    // A name of 80 three-byte characters fits a file name, but its rewrite's temporary file
    // name does not: the write fails where the data folder's own limits allow the set.
    std::string name;
    // 80 times 3 bytes and ".db" make 243 bytes, within the usual limit of 255 for a file name.
    // The temporary name has to be longer, and just over 12 more bytes are enough to exceed it.
    for (int i = 0; i < 80; ++i)
        name += "\xe2\x82\xac"; // the euro sign, one byte in Mac Roman
    ASSERT_TRUE(mFiles.createOptionsSet(name));
    // Written directly, because an add would go through the same rewrite that is meant to fail
    // here.
    mData.root().write("Lumivarro/CustomOptions3/" + name + ".db", imageNamed("one") + imageNamed("two"));
    CustomOptionsFilesList list(mFiles, name);
    ASSERT_EQ(list.count(), 2);
    EXPECT_FALSE(list.removeOptionAtIndex(0));
    EXPECT_EQ(mAlerts.shown().size(), 1u);
    // The list in memory must agree with the file after a failed write. Had it dropped the option
    // anyway, later indexes would point at other records than those on disk.
    EXPECT_EQ(list.count(), 2);
    EXPECT_EQ(readAll(setFile(name)), imageNamed("one") + imageNamed("two"));

    fs::removeFile(setFile(name));
    mAlerts.clear();
    // The list still holds two options from its earlier load, but the removal notices that the
    // file is gone and reports it, instead of bringing the set back from memory.
    EXPECT_FALSE(list.removeOptionAtIndex(0)); // the file went away meanwhile
    EXPECT_EQ(alertTexts(), std::vector<std::string> {missingText(name)});
}

TEST_F(CustomOptionsFilesTest, SetsAreCreatedDuplicatedRemovedAndListed)
{
    ASSERT_TRUE(mFiles.createOptionsSet("Level 1"));
    EXPECT_FALSE(mFiles.createOptionsSet("Level 1"));
    ASSERT_TRUE(mFiles.addOption("one", "Level 1"));
    EXPECT_TRUE(mFiles.duplicateOptionsSet("Level 1", "level 2"));
    EXPECT_EQ(readAll(setFile("level 2")), readAll(setFile("Level 1")));
    ASSERT_TRUE(mFiles.addOption("two", "level 2"));
    // "level 2" has two options by now and "Level 1" one, so the size check that follows would
    // show one record if the copy had gone through.
    EXPECT_FALSE(mFiles.duplicateOptionsSet("Level 1", "level 2")) << "an existing set is not replaced";
    EXPECT_EQ(readAll(setFile("level 2")).size(), 2 * kPCRecSize);
    // Three entries to sort out: a name with another ending and a text file, which must not be
    // listed, and an empty ".db" file, which is a set although it holds no option.
    mData.root().write("Lumivarro/CustomOptions3/.svo", "");
    mData.root().write("Lumivarro/CustomOptions3/# Standard.db", "");
    mData.root().write("Lumivarro/CustomOptions3/notes.txt", "");

    const CustomOptionsSets sets(setsFolder());
    std::vector<std::string> names;
    for (int i = 0; i < sets.count(); ++i)
        names.push_back(sets.getStringAtIndex(i));
    EXPECT_EQ(names, (std::vector<std::string> {"# Standard", "Level 1", "level 2"}));

    EXPECT_TRUE(mFiles.removeOptionsSet("Level 1"));
    EXPECT_FALSE(mFiles.removeOptionsSet("Level 1"));
    EXPECT_FALSE(fs::exists(setFile("Level 1")));
    // A folder that does not exist gives an empty list of sets, not a failure.
    EXPECT_EQ(CustomOptionsSets(mData.dataFolder() + "NoSuchFolder/").count(), 0);

    std::string folder;
    EXPECT_EQ(mFiles.getParentRef(folder), 0);
    EXPECT_EQ(folder, setsFolder());
    // The shared instance keeps its sets in the data folder's "CustomOptions3".
    EXPECT_EQ(CustomOptionsFiles::instance().getFilePath("level 2"), setFile("level 2"));
    // "# Standard" and "level 2" are left, as "Level 1" was removed above. The default constructor
    // has to look in the same folder as the shared instance.
    EXPECT_EQ(CustomOptionsSets().count(), 2);
}

TEST_F(CustomOptionsFilesTest, AReplacedOptionTakesTheCurrentOptionsInOneRewriteAndStaysOneOption)
{
    ASSERT_TRUE(mFiles.createOptionsSet("Set"));
    const std::string oldOne = imageNamed("Alpha");
    // Three timer values mark when each record was made: the default for the old "Alpha", 77 for
    // "Beta" and 300 for the replacement. "Beta" must keep 77, although the current options say
    // 300 when the file is rewritten.
    mCurrent.timer = 77;
    const std::string beta = imageNamed("Beta");
    // A file holding the name twice, as an older program may have left it, and a remainder.
    const std::string tail(10, 'x');
    mData.root().write("Lumivarro/CustomOptions3/Set.db", oldOne + beta + oldOne + tail);
    mCurrent.timer = 300;
    ASSERT_TRUE(mFiles.replaceOption("Alpha", "Set"));
    // The new record takes the place of the first "Alpha", the second one is dropped, and "Beta"
    // and the 10 spare bytes stay behind it in their order.
    EXPECT_EQ(toHex(readAll(setFile("Set"))), toHex(imageNamed("Alpha") + beta + tail));
    EXPECT_EQ(namesOf("Set"), (std::vector<std::string> {"Alpha", "Beta"}));

    // Case counts: "alpha" is not the option "Alpha"; nothing is written then.
    EXPECT_FALSE(mFiles.replaceOption("alpha", "Set"));
    EXPECT_FALSE(mFiles.replaceOption("", "Set"));
    EXPECT_EQ(toHex(readAll(setFile("Set"))), toHex(imageNamed("Alpha") + beta + tail));
    EXPECT_TRUE(mAlerts.shown().empty());

    EXPECT_FALSE(mFiles.replaceOption("Alpha", "Missing"));
    EXPECT_EQ(alertTexts(), std::vector<std::string> {missingText("Missing")});
}

TEST_F(CustomOptionsFilesTest, ChangingOneOptionWritesEveryOtherRecordAsItWasStored)
{
    // Records outside the dialogs' limits, with bytes in reserved places: what another
    // program, or an earlier version, may have stored. Reading brings them within the limits
    // for use; a rewrite of the set must not.
    auto odd = [this](const char* name, std::uint8_t fill) {
        OptionFileRec option;
        lumtest::putText(option.name, name);
        option.options = mCurrent;
        option.options.windowWidth = 0;
        option.options.windowHeight = 0;
        option.options.delay.sentenceDelay = 0;
        option.options.font.margin = 10;
        option.options.burst.burstNum = 25;
        std::string record = encodePCRec(PCRecConversion::convertToPCRec(option));
        record[81] = static_cast<char>(fill); // reserved
        record[600] = static_cast<char>(fill);
        return record;
    };
    const std::string zeta = odd("Zeta", 0x5a);
    // Bytes have to be compared as unsigned for this order: 0x81 is 129 and comes after 'Z' (90),
    // but as a signed char it would be -127 and come first.
    const std::string aeon = odd("\x81on", 0x81); // "Åon": sorts after the ASCII names
    const std::string delta = odd("Delta", 0x44);
    const std::string gone = odd("Gone", 0x47);

    struct Case {
        const char* label;
        std::function<bool()> change;
        std::string expected;
    };
    // The three changes order the file differently. A removal writes the rest in name order, so
    // "Delta" moves to the front; a replacement keeps file order and changes one record in place;
    // an add keeps file order and appends. The records for "Gone" and "New" are built from the
    // current options, without the odd bytes.
    const std::vector<Case> cases {
        {"remove", [this] { return mFiles.removeOption("Gone", "Odd"); }, delta + zeta + aeon},
        {"replace", [this] { return mFiles.replaceOption("Gone", "Odd"); }, zeta + aeon + imageNamed("Gone") + delta},
        {"add", [this] { return mFiles.addOption("New", "Odd"); }, zeta + aeon + gone + delta + imageNamed("New")},
    };
    for (const Case& c : cases) {
        mData.root().write("Lumivarro/CustomOptions3/Odd.db", zeta + aeon + gone + delta);
        ASSERT_TRUE(c.change()) << c.label;
        EXPECT_EQ(toHex(readAll(setFile("Odd"))), toHex(c.expected)) << c.label;
    }

    // Clamping stays where an option is used.
    OptionFileRec used;
    ASSERT_TRUE(mFiles.getOptions(used, "Odd", "Zeta"));
    // Decoded from the very bytes that were stored and then clamped, which is the path getOptions
    // should take. The width check after it makes sure that the stored 0 was really changed.
    OptRec expected = PCRecConversion::convertFromPCRec(decodePCRec(zeta)).options;
    clampOptRec(expected);
    EXPECT_EQ(optRecText(used.options), optRecText(expected));
    EXPECT_NE(used.options.windowWidth, 0);
    EXPECT_TRUE(mAlerts.shown().empty());
}
