// The per-user game records: their 828-byte image, the new record a new player gets, and
// everything a hostile or damaged file may hold in their place.
#include "games/records/GameRecordFile.h"

#include "core/MacRomanFields.h"
#include "core/RecordHex.h"
#include "core/messages/ErrorKeys.h"
#include "games/GameTestSupport.h"
#include "games/records/GameVals.h"
#include "platform/files/FileSystem.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using lumtest::fixture;
using lumtest::imageOf;
using lumtest::readAll;
using lumtest::toHex;

namespace {

// Every field with a value of its own, most of them several bytes wide.
GameVals sampleRecord()
{
    GameVals v;
    lumtest::putText(v.options.textFile, "Capitals");
    // The bytes within the wide values differ from each other, so a swapped byte order cannot go
    // unnoticed: 0x0102 must be stored as 02 01.
    v.options.gamelevel = 0x0102;
    v.options.flashTime = 0x03040506;
    v.options.colors = 2;
    v.options.delayTime = 0x0708090a;
    v.options.numWordsToFlash = 4;
    v.options.width = 3;
    v.options.height = 5;
    v.options.questionType = 2;
    v.options.textPosition = 2;
    v.options.repeatWrongAnswers = 1;
    v.options.bEnableSound = 1;
    for (int i = 0; i < 11; ++i)
        v.totalWins[i] = static_cast<std::int16_t>(0x100 * i + 1);
    v.numIncorrect = 7;
    // A negative count checks the sign as well: -2 is stored as fe ff.
    v.numCorrect = -2;
    v.currentTextIdx = 0x11223344;
    // Marks the first and last bytes of the reserve, which fixes its range at offsets 328 to 827
    // and so the end of the image.
    v.reserve[0] = 'r';
    v.reserve[499] = 'z';
    return v;
}

} // namespace

// Only the listed spots hold data; the gaps between them must be zero. The level takes two bytes
// at 256, for example, and the next four-byte field starts at 260, leaving 258 and 259 as padding.
// Changing a field's width or order moves what follows and makes existing record files unreadable.
TEST(GameValsImage, EachFieldLiesAtItsOffsetLittleEndianWithZeroPadding)
{
    const std::string expected = imageOf(kGameValsSize,
        {
            {0, "4361706974616c73"}, // "Capitals"
            {256, "0201"},
            {260, "06050403 02000000 0a090807 0400"},
            {276, "03000000 0500"},
            {284, "02000000 02000000 01 01"},
            {296, "0100 0101 0102 0103 0104 0105 0106 0107 0108 0109 010a"},
            {318, "0700 feff"},
            {324, "44332211 72"},
            {827, "7a"},
        });
    EXPECT_EQ(toHex(encodeGameVals(sampleRecord())), toHex(expected));
    EXPECT_EQ(decodeGameVals(expected), sampleRecord());
}

TEST(GameValsImage, PaddingIsNeverReadAndTheNameComesBackTerminated)
{
    std::string image = encodeGameVals(sampleRecord());
    // These ten bytes are all the gaps between fields. Filling them with 0xff must not alter the
    // decoded record.
    for (std::size_t at : {258u, 259u, 274u, 275u, 282u, 283u, 294u, 295u, 322u, 323u})
        image[at] = '\xff';
    EXPECT_EQ(decodeGameVals(image), sampleRecord());

    // All 256 bytes of the name field are filled. Decoding keeps 255 of them and gives the last
    // place to the terminating zero.
    std::memset(image.data(), 'n', 256); // a name without its zero
    const GameVals read = decodeGameVals(image);
    EXPECT_EQ(read.options.textFile.size(), 255u);
}

namespace {

class GameRecordFileTest : public lumtest::GamesTest {
protected:
    // This path and the relative one below must name the same file: the tests plant bytes through
    // the relative path, under the data root, and inspect the result through this one.
    std::string recordPath(std::int32_t game) const { return userFolder("Ada") + GameRecordFile::fileName(game); }
    std::string recordRelative(std::int32_t game) const
    {
        return "Lumivarro/Users/Ada/" + GameRecordFile::fileName(game);
    }
    std::string gameName(std::int32_t game) const
    {
        // Listed by game number, counted from 1, so Flash Card is game 4 and Search/Scan game 5.
        const char* const names[]
            = {"Eye-Span", "Eye-Span Comprehension", "Tachistoscope Flash and Recall", "Flash Card", "Search/Scan"};
        return names[game - 1];
    }
    std::string invalidText(std::int32_t game) const
    {
        // The alert names both the game and the file the damaged record was moved to, which is the
        // record's name with ".corrupt" added.
        return alertText(
            ErrorKeys::kGameDataBaseInvalidErr, {gameName(game), GameRecordFile::fileName(game) + ".corrupt"});
    }
};

// A record one may play: a level that names one of the win counts, times that divide, a name
// that ends within its field.
void expectPlayable(const GameVals& v)
{
    // The win counts are indexed by level less one, so level 11 uses totalWins[10], the last of
    // eleven. Level 0 or 12 would reach outside the array.
    EXPECT_GE(v.options.gamelevel, 1);
    EXPECT_LE(v.options.gamelevel, 11);
    EXPECT_GE(v.options.flashTime, 1);
    EXPECT_GE(v.options.delayTime, 1);
    EXPECT_LT(v.options.textFile.size(), sizeof v.options.textFile);
}

// Fits game 1 only, because of the times: at level 1 game 2 flashes for 4000 and game 3 for 250.
void expectLevelOneDefaults(const GameVals& v)
{
    EXPECT_EQ(v.options.textFile.text().bytes(), "# Game Text 1");
    EXPECT_EQ(v.options.gamelevel, 1);
    EXPECT_EQ(v.options.flashTime, 1000);
    EXPECT_EQ(v.options.delayTime, 1000);
    EXPECT_EQ(v.options.colors, 1);
    EXPECT_EQ(v.options.bEnableSound, 1);
    EXPECT_EQ(v.currentTextIdx, -1);
    for (std::int16_t wins : v.totalWins)
        EXPECT_EQ(wins, 0);
}

} // namespace

// A file that does not exist is no error: loading returns 0, shows no alert and writes the new
// record at once, byte for byte equal to the fixture.
TEST_F(GameRecordFileTest, ANewPlayerGetsTheLevelOneRecordInAFileOfItsOwn)
{
    GameRecordFile file(1);
    GameVals vals;
    EXPECT_EQ(file.loadDB(vals, textsOf(1)), 0);
    expectLevelOneDefaults(vals);
    EXPECT_EQ(toHex(readAll(recordPath(1))), toHex(readAll(fixture("games/new-user-game1.db"))));
    EXPECT_TRUE(mAlerts.shown().empty());
}

TEST_F(GameRecordFileTest, WhatIsSavedIsReadBack)
{
    GameRecordFile file(4);
    GameVals vals;
    ASSERT_EQ(file.loadDB(vals, textsOf(4)), 0);
    // The level is raised but the times stay those of the first level. The comparison below thus
    // also shows that loading leaves usable times alone even when they differ from the level's
    // preset.
    vals.options.gamelevel = 8;
    vals.totalWins[7] = 3;
    vals.numCorrect = 5;
    vals.currentTextIdx = 12;
    ASSERT_EQ(file.saveDB(vals), 0);

    GameVals again;
    // A second object does the reading, so the values can only have come from the file.
    EXPECT_EQ(GameRecordFile(4).loadDB(again, textsOf(4)), 0);
    EXPECT_EQ(again, vals);
    EXPECT_TRUE(mAlerts.shown().empty());
}

TEST_F(GameRecordFileTest, AShortFileIsToldKeptAsideAndReplacedAtTheNextSave)
{
    // The first 500 of 828 bytes still hold a readable level and a flash time of 1000 from game 1.
    // The 250 expected below is game 3's own preset, which shows that nothing was taken from the
    // shortened file.
    const std::string shortBytes = readAll(fixture("games/new-user-game1.db")).substr(0, 500);
    mData.root().write(recordRelative(3), shortBytes);

    GameRecordFile file(3);
    GameVals vals;
    // Damage is reported by the alert and not by the result, which stays 0 because there is a
    // record to play.
    EXPECT_EQ(file.loadDB(vals, textsOf(3)), 0);
    EXPECT_EQ(vals.options.gamelevel, 1);
    EXPECT_EQ(vals.options.flashTime, 250);
    ASSERT_EQ(mAlerts.shown().size(), 1u);
    EXPECT_EQ(mAlerts.shown()[0].text, invalidText(3));
    EXPECT_EQ(mAlerts.shown()[0].style, platform::AlertStyle::Critical);
    EXPECT_EQ(readAll(recordPath(3) + ".corrupt"), shortBytes);
    EXPECT_FALSE(platform::fs::existsNoFollow(recordPath(3))); // saved only when the game is left

    ASSERT_EQ(file.saveDB(vals), 0);
    EXPECT_EQ(platform::fs::fileSize(recordPath(3)), kGameValsSize);
}

namespace {

// Two kinds of trouble are told apart. An image of the right size with bad values is mended
// silently, while one of the wrong size is set aside with an alert and gives a new record.
struct HostileRecord {
    const char* label;
    std::function<void(std::string& image)> spoil;
    bool damaged; // told and kept aside
    std::int16_t level; // the level then played
};

// Writes the low byte first, as the record image does: -7 is 0xfff9 and is stored as f9 ff.
void putInt16(std::string& image, std::size_t at, std::int16_t value)
{
    image[at] = static_cast<char>(value & 0xff);
    image[at + 1] = static_cast<char>((value >> 8) & 0xff);
}

// Offset 256 is the level, 260 the flash time and 268 the delay time. Cases that leave the level
// alone expect the 6 the record was made with.
const HostileRecord kHostileRecords[] = {
    {"level_0", [](std::string& i) { putInt16(i, 256, 0); }, false, 1},
    {"level_12", [](std::string& i) { putInt16(i, 256, 12); }, false, 11},
    {"level_40", [](std::string& i) { putInt16(i, 256, 40); }, false, 11},
    {"level_negative", [](std::string& i) { putInt16(i, 256, -7); }, false, 1},
    {"name_without_its_zero", [](std::string& i) { std::memset(i.data(), 'x', 256); }, false, 6},
    {"flash_time_0", [](std::string& i) { std::memset(i.data() + 260, 0, 4); }, false, 6},
    {"delay_time_0", [](std::string& i) { std::memset(i.data() + 268, 0, 4); }, false, 6},
    {"1000_bytes", [](std::string& i) { i.resize(1000, 'x'); }, true, 1},
    {"empty", [](std::string& i) { i.clear(); }, true, 1},
};

} // namespace

TEST_F(GameRecordFileTest, EveryHostileRecordLoadsAPlayableRecord)
{
    for (const HostileRecord& c : kHostileRecords) {
        SCOPED_TRACE(c.label);
        mAlerts.clear();
        // All cases share one path, so leftovers must go first; an old ".corrupt" file would
        // satisfy the check further down for a case that made none.
        platform::fs::removeTree(recordPath(1));
        platform::fs::removeTree(recordPath(1) + ".corrupt");
        GameVals level6 = GameRecordFile::newRecord(1, textsOf(1));
        level6.options.gamelevel = 6;
        // 890 is game 1's preset for level 6, so a zeroed flash time that returns as 890 was taken
        // from the record's own level.
        level6.options.flashTime = level6.options.delayTime = 890;
        // Nine wins at level 11 show where a limited level ends up: 12 becomes 11 and must find
        // this count.
        level6.totalWins[10] = 9;
        std::string image = encodeGameVals(level6);
        c.spoil(image);
        mData.root().write(recordRelative(1), image);

        GameVals vals;
        (void)GameRecordFile(1).loadDB(vals, textsOf(1));
        expectPlayable(vals);
        EXPECT_EQ(vals.options.gamelevel, c.level);
        EXPECT_GE(winsAtLevel(vals), 0);
        if (c.damaged) {
            ASSERT_EQ(mAlerts.shown().size(), 1u);
            EXPECT_EQ(mAlerts.shown()[0].text, invalidText(1));
            EXPECT_TRUE(platform::fs::isRegularFile(recordPath(1) + ".corrupt"));
        } else {
            EXPECT_TRUE(mAlerts.shown().empty());
        }
        if (std::string(c.label) == "level_12") {
            EXPECT_EQ(winsAtLevel(vals), 9);
        }
        if (std::string(c.label) == "flash_time_0") {
            EXPECT_EQ(vals.options.flashTime, 890);
        }
    }
}

namespace {

enum class Planted { Fifo, Folder, LinkOutside, Sparse64GiB, OneByteOver };

struct PlantedCase {
    Planted planted;
    const char* label;
};

const PlantedCase kPlantedCases[] = {
    {Planted::Fifo, "fifo"},
    {Planted::Folder, "folder"},
    {Planted::LinkOutside, "link_outside"},
    {Planted::Sparse64GiB, "sparse_64_GiB"},
    {Planted::OneByteOver, "one_byte_over"},
};

class GameRecordDamageTest : public GameRecordFileTest, public ::testing::WithParamInterface<PlantedCase> { };

std::string plantedName(const ::testing::TestParamInfo<PlantedCase>& info)
{
    return info.param.label;
}

} // namespace

TEST_P(GameRecordDamageTest, WhatStandsInTheRecordsPlaceIsKeptAsideUnreadAndTheGamePlaysFromLevelOne)
{
    const std::string path = recordPath(2);
    // A valid record at level 9 serves as bait. Playing from level 1 afterwards proves that the
    // link, the folder or the first 828 bytes of the longer file were not used.
    GameVals good = GameRecordFile::newRecord(2, textsOf(2));
    good.options.gamelevel = 9;
    const std::string outside = mData.root().write("outside/secret", encodeGameVals(good));
    switch (GetParam().planted) {
    case Planted::Fifo:
        // Opening a FIFO for reading normally blocks until a writer appears, so the kind of file
        // has to be settled before any read waits on it.
        ASSERT_EQ(::mkfifo(path.c_str(), 0666), 0);
        break;
    case Planted::Folder:
        // Writing below the record's name makes that name a folder.
        mData.root().write(recordRelative(2) + "/inside", encodeGameVals(good));
        break;
    case Planted::LinkOutside:
        ASSERT_EQ(::symlink(outside.c_str(), path.c_str()), 0);
        break;
    case Planted::Sparse64GiB: {
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
        ASSERT_GE(fd, 0);
        // Sets the length without writing data: 64 shifted by 30 is 68719476736 bytes, computed as
        // off_t because the shift would overflow a 32-bit int. The size must be checked before
        // reading, or the load would try to take in all of it. EXPECT lets the test run on to the
        // close below if this fails, where ASSERT would return with the descriptor open.
        EXPECT_EQ(::ftruncate(fd, off_t {64} << 30), 0);
        ::close(fd);
        break;
    }
    case Planted::OneByteOver:
        // The image is 829 bytes long, and a loader that read just the size it needs would accept
        // it.
        mData.root().write(recordRelative(2), encodeGameVals(good) + std::string(1, '\0'));
        break;
    }

    GameRecordFile file(2);
    GameVals vals;
    EXPECT_EQ(file.loadDB(vals, textsOf(2)), 0);
    EXPECT_EQ(vals.options.gamelevel, 1);
    EXPECT_EQ(vals.options.flashTime, 4000);
    ASSERT_EQ(mAlerts.shown().size(), 1u);
    EXPECT_EQ(mAlerts.shown()[0].text, invalidText(2));
    // Looks at the name itself without following links, so what was moved aside counts whatever
    // its kind.
    EXPECT_TRUE(platform::fs::existsNoFollow(path + ".corrupt"));
    EXPECT_FALSE(platform::fs::existsNoFollow(path));
    EXPECT_EQ(readAll(outside), encodeGameVals(good));

    // The save writes a record of its own in the place, never through anything.
    ASSERT_EQ(file.saveDB(vals), 0);
    EXPECT_TRUE(platform::fs::isRegularFile(path));
    EXPECT_FALSE(platform::fs::isSymbolicLink(path));
    EXPECT_EQ(readAll(outside), encodeGameVals(good));
    // Still the one alert from the load: saving over the cleared place adds none.
    EXPECT_EQ(mAlerts.shown().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(EveryKind, GameRecordDamageTest, ::testing::ValuesIn(kPlantedCases), plantedName);

// The swap happens between load and save, so the checks made while loading cannot catch it. Saving
// has to replace the name itself; opening the existing path for writing would follow the link and
// overwrite "keep".
TEST_F(GameRecordFileTest, ALinkPlantedAfterTheLoadIsReplacedBySavingAndItsTargetLeftAlone)
{
    GameRecordFile file(5);
    GameVals vals;
    ASSERT_EQ(file.loadDB(vals, textsOf(5)), 0);
    const std::string outside = mData.root().write("outside/secret", "keep");
    ASSERT_TRUE(platform::fs::removeFile(recordPath(5)));
    ASSERT_EQ(::symlink(outside.c_str(), recordPath(5).c_str()), 0);

    ASSERT_EQ(file.saveDB(vals), 0);
    EXPECT_EQ(readAll(outside), "keep");
    EXPECT_EQ(readAll(recordPath(5)), encodeGameVals(vals));
}

TEST_F(GameRecordFileTest, FailuresAreToldAndStillLeaveAPlayableRecord)
{
    GameRecordFile file(1);
    GameVals vals;
    ASSERT_EQ(file.loadDB(vals, textsOf(1)), 0);
    // A folder in the file's place cannot be written over.
    ASSERT_TRUE(platform::fs::removeFile(recordPath(1)));
    mData.root().write(recordRelative(1) + "/inside", "x");
    // A failed save returns -1 and shows one alert, and the record in memory can still be played.
    EXPECT_EQ(file.saveDB(vals), -1);
    ASSERT_EQ(mAlerts.shown().size(), 1u);
    EXPECT_EQ(mAlerts.shown()[0].text, alertText(ErrorKeys::kGameDataBaseWriteErr, {"Eye-Span"}));

    // Nobody's folder: nothing to open, a level-1 record to play.
    mAlerts.clear();
    LumAdmin::instance().setCurrentUserName("");
    // Starts from a record full of other values, so the failed load must itself have written the
    // defaults checked below.
    GameVals other = sampleRecord();
    EXPECT_EQ(GameRecordFile(1).loadDB(other, textsOf(1)), -1);
    expectLevelOneDefaults(other);
    EXPECT_EQ(GameRecordFile(1).saveDB(other), -1);
    // One alert comes from the load and one from the save; the load's, about opening, is first.
    ASSERT_EQ(mAlerts.shown().size(), 2u);
    EXPECT_EQ(mAlerts.shown()[0].text, alertText(ErrorKeys::kGameDataBaseOpenErr, {"Eye-Span"}));
}

TEST_F(GameRecordFileTest, SearchScansNewRecordTakesItsTimeFromTheDefaultText)
{
    // The text must exist before the record is created, since its flash time is measured then: 120
    // words at 299 a minute give 24 whole seconds.
    writeGameText(5, "# Reading 1", lumtest::gameTextOf(10, 12));
    GameVals vals;
    ASSERT_EQ(GameRecordFile(5).loadDB(vals, textsOf(5)), 0);
    EXPECT_EQ(vals.options.textFile.text().bytes(), "# Reading 1");
    EXPECT_EQ(vals.options.flashTime, 24000);
}
