/*
 * Checks how one user's view and export settings are held and kept in a 1200-byte file of two
 * equal halves: a 68-byte rule and a 532-byte filter for the view, then the same for the export
 * from offset 600. Expected files are spelled out as hex at fixed offsets and compared with what
 * the holder reads and writes. The holder loads on the first getter, answers from memory
 * afterwards, and a save of one record writes the others too. While a filter's alwaysMatchBRS is
 * on, its rule comes from the shared GlobalOptions, which the fixture therefore loads first.
 */
#include "core/settings/FilterOptions.h"

#include "core/MacRomanFields.h"
#include "core/RecordHex.h"
#include "core/SettingsTestSupport.h"
#include "core/StoreTestSupport.h"
#include "core/messages/ErrorKeys.h"
#include "core/records/RecordBytes.h"
#include "core/settings/GlobalOptions.h"
#include "platform/files/FileSystem.h"

#include <gtest/gtest.h>

#include <cstring>

using lumtest::hexBytes;
using lumtest::imageOf;
using lumtest::readAll;
using lumtest::toHex;

namespace {

const std::string kLevel03 = "4c 65 76 65 6c 20 30 33"; // "Level 03"
// Seven 32-bit words, low byte first: four switches at 1, then low speed 20 (0x14), high speed
// 1500 (0x05dc) and required percent 75 (0x4b). Ten reserved words follow them, up to offset 68.
const std::string kDefaultRule = "01000000 01000000 01000000 01000000 14000000 dc050000 4b000000";
// View option 2, excludeRepeatedCanceledFS and alwaysMatchBRS on, both partial name switches off.
// With alwaysMatchBRS on, a new user's rules follow the site's.
const std::string kDefaultFilter = "02000000 01000000 01000000 00000000 00000000";

// A new user's "filter" file: the same defaults for both pairs.
std::string defaultsImage()
{
    // A filter starts 68 bytes into its half, its first name 20 bytes later at 88 and its second
    // 256 bytes later at 344; 344 + 256 = 600 is where the export half begins.
    return imageOf(FilterOptions::kFileSize,
        {
            {0, kDefaultRule},
            {68, kDefaultFilter},
            {88, kLevel03},
            {344, kLevel03},
            {600, kDefaultRule},
            {668, kDefaultFilter},
            {688, kLevel03},
            {944, kLevel03},
        });
}

// An export pair that differs from the defaults in every field, with no site matching.
std::string customExportImage()
{
    // The view half stays at the defaults so that a mix-up of the halves shows: view option 2
    // there, 3 in the export filter. The reserved words begin at 600 + 28 = 628, which puts the
    // tenth at 628 + 9 * 4 = 664.
    return imageOf(FilterOptions::kFileSize,
        {
            {0, kDefaultRule}, {68, kDefaultFilter}, {88, kLevel03}, {344, kLevel03},
            {600, "00000000 01000000 00000000 01000000 32000000 e8030000 5a000000 07000000"},
            {664, "0b000000"}, // the last reserved word
            {668, "03000000 00000000 00000000 01000000 01000000"},
            {688, "53 63 69 65 6e 63 65 00 7a 7a"}, // "Science", then bytes of no meaning
            {944, "48 69 73 74 00"}, // "Hist"
        });
}

// The first three numbers are unlike one another, so a swapped field, a lost sign or a value
// reduced to a plain flag breaks the comparison: 0x100 has to come back as 256, not as 1.
FilterRec sampleFilter()
{
    FilterRec f;
    f.viewOption = 3;
    f.excludeRepeatedCanceledFS = -1;
    f.alwaysMatchBRS = 0x100;
    f.bUsePartialNameSP = 1;
    f.bUsePartialNameFS = 0;
    lumtest::putText(f.partialNameSP, "Fun");
    lumtest::putRawBytes(f.partialNameFS, std::string(255, 'x')); // the longest name that fits
    return f;
}

std::string sampleFilterImage()
{
    // -1 is stored as ffffffff and 0x100 as 00010000. The second name starts at 20 + 256 = 276,
    // and its 255 letters leave just byte 531, the last of the record, for the terminator.
    return imageOf(kFilterRecSize,
        {
            {0, "03000000 ffffffff 00010000 01000000 00000000"},
            {20, "46 75 6e 00"},
            {276, toHex(std::string(255, 'x'))},
        });
}

class FilterOptionsTest : public lumtest::SettingsTest {
protected:
    // The shared GlobalOptions outlives a single test, so it is loaded again here; otherwise a
    // site rule saved by an earlier test could reach this one through alwaysMatchBRS. The alerts
    // are cleared last because the tests count them exactly.
    void SetUp() override
    {
        SettingsTest::SetUp();
        GlobalOptions::instance().loadOptionsPlist(); // the site file of this data folder
        mAlerts.clear();
    }
    std::string filterFile(const std::string& user = "Ada") const { return userFolder(user) + "filter"; }
    // GoogleTest builds this member before SetUp runs, so it must not need the site rule or the
    // user's file until a test calls it.
    FilterOptions mFilters {lumtest::loggedOnUserFolder, lumtest::alerts()}; // a holder of its own, not yet loaded
};

} // namespace

TEST(FilterRecBytes, BothWays)
{
    RecordBytes out(kFilterRecSize);
    writeFilterRec(out, 0, sampleFilter());
    EXPECT_EQ(toHex(out.bytes()), toHex(sampleFilterImage()));
    EXPECT_EQ(readFilterRec(RecordBytes(sampleFilterImage(), kFilterRecSize), 0), sampleFilter());
}

TEST(FilterRecBytes, NamesAreCopiedByteForByteAndAlwaysTerminated)
{
    std::string image = sampleFilterImage();
    // 5 + 251 = 256 bytes fill the whole field and leave no zero at its end, so the read has to
    // put one there.
    image.replace(20, 256, std::string("ab\0cd", 5) + std::string(251, 'q'));
    const FilterRec read = readFilterRec(RecordBytes(image, kFilterRecSize), 0);
    EXPECT_EQ(read.partialNameSP.text().bytes(), "ab");
    // The text ends at the first zero, but the bytes behind it stay in the record: index 3 is the
    // letter after that zero.
    EXPECT_EQ(lumtest::rawBytes(read.partialNameSP)[3], 'c');
    EXPECT_EQ(lumtest::rawBytes(read.partialNameSP)[255], '\0');
    RecordBytes out(kFilterRecSize);
    writeFilterRec(out, 0, read);
    // The forced terminator is the one byte that may differ from the input after a read and a
    // write.
    image[20 + 255] = '\0';
    EXPECT_EQ(toHex(out.bytes()), toHex(image));
}

TEST_F(FilterOptionsTest, ANewUserGetsTheDefaultsFile)
{
    FilterRec view;
    // This first getter triggers the load, which finds no file and creates one.
    mFilters.getViewFilterValues(view);
    EXPECT_TRUE(mFilters.fileLoaded());
    EXPECT_EQ(toHex(readAll(filterFile())), toHex(defaultsImage()));
    EXPECT_EQ(view.viewOption, 2);
    EXPECT_EQ(view.partialNameSP.text().bytes(), "Level 03");
    EXPECT_TRUE(mAlerts.shown().empty());
    // The exact listing also shows that the write leaves no helper file behind.
    EXPECT_EQ(namesIn(userFolder("Ada")), std::vector<std::string> {"filter"});
}

TEST_F(FilterOptionsTest, ReadsEveryRecordFromItsPlace)
{
    // The file has to be in place before the first getter, since later ones answer from memory.
    mData.root().write("Lumivarro/Users/Ada/filter", customExportImage());
    BrsRec rule;
    FilterRec filter;
    mFilters.getExportSelfPacedValues(rule);
    mFilters.getExportFilterValues(filter);
    EXPECT_EQ(rule.bExcludeRepeatCancelled, 0u);
    EXPECT_EQ(rule.bRequirePercent, 1u);
    EXPECT_EQ(rule.lowSpeed, 50u);
    EXPECT_EQ(rule.highSpeed, 1000u);
    EXPECT_EQ(rule.requiredPercent, 90u);
    EXPECT_EQ(rule.reserved[0], 7u);
    EXPECT_EQ(rule.reserved[9], 11u);
    EXPECT_EQ(filter.viewOption, 3);
    EXPECT_EQ(filter.alwaysMatchBRS, 0);
    // The two stray letters stored after the terminator are not part of the text.
    EXPECT_EQ(filter.partialNameSP.text().bytes(), "Science");
    EXPECT_EQ(filter.partialNameFS.text().bytes(), "Hist");
}

TEST_F(FilterOptionsTest, SavingTheViewPairLeavesTheExportBytesUntouched)
{
    const std::string before = customExportImage();
    mData.root().write("Lumivarro/Users/Ada/filter", before);

    FilterRec view;
    BrsRec viewRule;
    mFilters.getViewFilterValues(view);
    mFilters.getViewSelfPacedValues(viewRule);
    view.viewOption = 1;
    // With the switch off the view rule is the pair's own, so the 75 saved below is expected in
    // the file and not the site's 20.
    view.alwaysMatchBRS = 0;
    lumtest::putText(view.partialNameFS, "Level 07");
    viewRule.lowSpeed = 75;
    mFilters.saveViewFilterValues(view);
    mFilters.saveViewSelfPacedValues(viewRule);

    const std::string after = readAll(filterFile());
    ASSERT_EQ(after.size(), 1200u);
    // This half holds nonzero reserved words and stray bytes after a name, so a save that rebuilt
    // it from the meaningful fields alone would fail here.
    EXPECT_EQ(toHex(after.substr(600)), toHex(before.substr(600)));
    const RecordBytes image(after, after.size());
    EXPECT_EQ(image.int32At(68), 1); // viewOption
    EXPECT_EQ(image.int32At(76), 0); // alwaysMatchBRS
    EXPECT_EQ(image.uint32At(16), 75u); // view rule lowSpeed
    EXPECT_EQ(after.substr(344, 9), std::string("Level 07\0", 9));
}

TEST_F(FilterOptionsTest, TheAlwaysMatchSwitchPicksUpAChangedSiteRule)
{
    BrsRec site;
    GlobalOptions::instance().getBRSValues(site);
    site.lowSpeed = 150;
    site.requiredPercent = 60;
    site.bExcludeHighSpeed = 0;
    // Saved through the shared instance, because that is where the filters look for the site rule.
    GlobalOptions::instance().saveBRSValues(site);

    BrsRec rule;
    mFilters.getViewSelfPacedValues(rule); // the view filter matches the site by default
    EXPECT_EQ(rule, site);
    EXPECT_EQ(RecordBytes(readAll(filterFile()), 1200).uint32At(16), 20u); // not saved yet

    // The export filter stops matching: its copy keeps what it held.
    FilterRec exportFilter;
    // Only the filter is fetched. The export rule has not been asked for since the site changed,
    // so its held copy still has low speed 20 when the switch goes off.
    mFilters.getExportFilterValues(exportFilter);
    exportFilter.alwaysMatchBRS = 0;
    mFilters.saveExportFilterValues(exportFilter);
    site.lowSpeed = 200;
    GlobalOptions::instance().saveBRSValues(site);
    mFilters.getExportSelfPacedValues(rule);
    EXPECT_EQ(rule.lowSpeed, 20u);
    mFilters.getViewSelfPacedValues(rule);
    EXPECT_EQ(rule.lowSpeed, 200u);

    // The save of either pair writes the matched copy too.
    const RecordBytes saved(readAll(filterFile()), 1200);
    // The site's 200 was set after the last save and has only been read since, so the file still
    // holds 150.
    EXPECT_EQ(saved.uint32At(16), 150u); // written with the export filter's save
    EXPECT_EQ(saved.uint32At(616), 20u);
    EXPECT_EQ(saved.int32At(676), 0);
}

TEST_F(FilterOptionsTest, ChangingTheUserReloadsAllFourRecords)
{
    mData.root().write("Lumivarro/Users/Ada/filter", customExportImage());
    FilterRec filter;
    mFilters.userChanged();
    mFilters.getExportFilterValues(filter);
    EXPECT_EQ(filter.viewOption, 3);

    logOn("Bea");
    // The holder now reads from Bea's folder. She has no file yet, so the defaults are created for
    // her, and Ada's file must not be touched by the switch.
    mFilters.userChanged();
    mFilters.getExportFilterValues(filter);
    EXPECT_EQ(filter.viewOption, 2);
    EXPECT_EQ(toHex(readAll(filterFile("Bea"))), toHex(defaultsImage()));
    EXPECT_EQ(readAll(filterFile("Ada")), customExportImage());
}

TEST_F(FilterOptionsTest, AShortFileIsKeptAsideAndReported)
{
    // The cut falls after the export view option at 668, which is still a readable 3. The 2
    // expected below shows that a file of the wrong length is refused as a whole.
    const std::string damaged = customExportImage().substr(0, 1000);
    mData.root().write("Lumivarro/Users/Ada/filter", damaged);
    FilterRec filter;
    mFilters.getExportFilterValues(filter);
    EXPECT_EQ(filter.viewOption, 2);
    EXPECT_EQ(readAll(filterFile() + ".corrupt"), damaged);
    EXPECT_EQ(toHex(readAll(filterFile())), toHex(defaultsImage()));
    ASSERT_EQ(mAlerts.shown().size(), 1u);
    EXPECT_EQ(mAlerts.shown()[0].text, alertText(ErrorKeys::kSettingsFileDamaged, {filterFile(), "filter.corrupt"}));
}

TEST_F(FilterOptionsTest, AShortFileThatCannotBeMovedWaitsForTheNextSave)
{
    const std::string damaged = customExportImage().substr(0, 1000);
    mData.root().write("Lumivarro/Users/Ada/filter", damaged);
    // With the names for a set-aside copy in use, the damaged file stays where it is and defaults
    // are held in memory only.
    lumtest::takeEveryCorruptName(filterFile());
    FilterRec filter;
    mFilters.getExportFilterValues(filter);
    EXPECT_EQ(filter.viewOption, 2);
    EXPECT_EQ(readAll(filterFile()), damaged);
    ASSERT_EQ(mAlerts.shown().size(), 1u);
    EXPECT_EQ(mAlerts.shown()[0].text, alertText(ErrorKeys::kSettingsFileDamagedNotKept, {filterFile()}));

    // An explicit save may replace the damaged file; until then its bytes are the only copy.
    mFilters.saveExportFilterValues(filter);
    EXPECT_EQ(toHex(readAll(filterFile())), toHex(defaultsImage()));
}

TEST_F(FilterOptionsTest, AFailedSaveIsReportedAndTheRecordsStay)
{
    FilterRec filter;
    mFilters.getViewFilterValues(filter);
    // Without its folder the file cannot be written, and the save is expected to report this
    // instead of making the folder again.
    platform::fs::removeTree(userFolder("Ada"));
    filter.viewOption = 3;
    mFilters.saveViewFilterValues(filter);
    ASSERT_EQ(mAlerts.shown().size(), 1u);
    EXPECT_EQ(mAlerts.shown()[0].text, alertText(ErrorKeys::kSettingsSaveErr, {filterFile()}));
    mFilters.getViewFilterValues(filter);
    EXPECT_EQ(filter.viewOption, 3);
}

TEST_F(FilterOptionsTest, WithoutAUserTheDefaultsAreHeldAndNothingIsWritten)
{
    LumAdmin::instance().setCurrentUserName("");
    FilterRec filter;
    mFilters.getViewFilterValues(filter);
    EXPECT_EQ(filter.viewOption, 2);
    // The getter still answers with defaults, so fileLoaded is what tells this state from a loaded
    // file.
    EXPECT_FALSE(mFilters.fileLoaded());
    EXPECT_TRUE(namesIn(userFolder("Ada")).empty());
    EXPECT_TRUE(mAlerts.shown().empty());
}

TEST_F(FilterOptionsTest, AViewOutsideOneToThreeListsTheSelfPacedTestsAndTheRestOfTheFileIsKept)
{
    // Offset 68 is the view filter's option and 668 the export filter's. The values 0 and 4 lie
    // just outside the range, and -1 and the largest 32-bit number far outside; each of them reads
    // as 2.
    const struct {
        std::size_t at; // the viewOption of one filter
        std::int32_t stored;
        std::int32_t read;
    } cases[] = {
        {68, 1, 1},
        {668, 3, 3},
        {68, 0, 2},
        {68, 4, 2},
        {668, -1, 2},
        {668, 2147483647, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.at) + ": " + std::to_string(c.stored));
        mAlerts.clear();
        RecordBytes image(customExportImage(), FilterOptions::kFileSize);
        image.putInt32(c.at, c.stored);
        mData.root().write("Lumivarro/Users/Ada/filter", image.bytes());
        // A new holder for each case, as one that has already loaded would answer from memory.
        FilterOptions filters(lumtest::loggedOnUserFolder, lumtest::alerts());
        filters.loadOptionsFile();
        FilterRec view;
        FilterRec exported;
        filters.getViewFilterValues(view);
        filters.getExportFilterValues(exported);
        EXPECT_EQ((c.at == 68 ? view : exported).viewOption, c.read);
        EXPECT_EQ((c.at == 68 ? exported : view).viewOption, c.at == 68 ? 3 : 2) << "the other filter as stored";
        EXPECT_EQ(exported.partialNameSP.text().bytes(), "Science");
        EXPECT_EQ(exported.partialNameFS.text().bytes(), "Hist");
        EXPECT_EQ(exported.bUsePartialNameFS, 1);
        EXPECT_TRUE(mAlerts.shown().empty());
        EXPECT_FALSE(platform::fs::exists(filterFile() + ".corrupt"));
        EXPECT_EQ(readAll(filterFile()), image.bytes()) << "read, not written";

        // A save writes the views as read, and every other byte as stored.
        filters.saveViewFilterValues(view);
        image.putInt32(68, view.viewOption);
        // The save of the view filter also writes the corrected export option: a stored -1 at 668
        // becomes 2. The other bytes can match because the view rule follows the site, whose
        // values here equal the defaults in the image.
        image.putInt32(668, exported.viewOption);
        EXPECT_EQ(toHex(readAll(filterFile())), toHex(image.bytes()));
    }
}
