// The game texts of each game's folder: the list, the lookups, removal, and the exchange
// files with which texts move between installations, hostile ones included.
#include "games/texts/GameTextFileList.h"
#include "games/texts/GameTextFileUtils.h"

#include "games/records/GameOptions.h"

#include "core/MacRomanFields.h"
#include "core/RecordHex.h"
#include "core/messages/ErrorKeys.h"
#include "games/GameTestSupport.h"
#include "platform/files/FileSystem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

using lumtest::readAll;
using lumtest::toHex;

namespace {

// A text of n bytes whose every byte value shows up, CR LF line ends among them.
std::string textOfBytes(std::size_t n)
{
    // Stepping by 7, which shares no factor with 256, visits each byte value once in 256 steps, so
    // n must be at least 256 for the full range. Index 0 gives 3, index 1 gives 10 (LF), index 38
    // gives 269 % 256 = 13 (CR), and index 37 has already wrapped round to 6.
    std::string text(n, '\0');
    for (std::size_t i = 0; i < n; ++i)
        text[i] = static_cast<char>((i * 7 + 3) % 256);
    return text;
}

// Each test starts with the five game folders in place and a check that accepts any text while
// noting it. A test compares two calls of everything() to prove that a refused operation left the
// disk alone, and looks at mChecked to see whether the check was reached at all.
class GameTextFileTest : public lumtest::GamesTest {
protected:
    void SetUp() override
    {
        // The base fixture goes first, and the loop then fills in the game folders. A test about a
        // missing folder therefore has to remove it itself.
        GamesTest::SetUp();
        for (std::int32_t game = 1; game <= 5; ++game)
            mData.root().mkdir(gameFolder(game));
    }

    std::string exportPath(const std::string& name) const
    {
        // The folder is made as a side effect, so call this before taking a snapshot with
        // everything(), or the new folder shows up as a change. An empty name gives the folder
        // with a trailing slash, which the table of hostile imports relies on.
        return mData.root().mkdir("Lumivarro/ImportExport") + "/" + name;
    }

    /// Every path under the temporary root with its bytes, to see that nothing changed.
    std::vector<std::string> everything() const
    {
        std::vector<std::string> out;
        walk(mData.root().path(), out);
        // Sorting makes two snapshots comparable whatever order the folder listings come in.
        std::sort(out.begin(), out.end());
        return out;
    }

    // Walks depth first and appends one line for each entry. A folder that can't be listed adds
    // nothing and is no error, so a snapshot may also be taken where a folder is missing.
    static void walk(const std::string& folder, std::vector<std::string>& out)
    {
        auto entries = platform::fs::list(folder);
        if (!entries)
            return;
        for (const auto& e : *entries) {
            const std::string path = folder + "/" + e.name;
            // Links and special files are noted by path alone and never opened: reading a FIFO
            // that has no writer would hang the test.
            if (platform::fs::isSymbolicLink(path) || !platform::fs::isRegularFile(path)) {
                out.push_back(path + " (not a file)");
                // Only real directories are entered. A link to a folder is recorded but not
                // walked, so the snapshot can't loop or wander outside the root.
                if (platform::fs::isRealDirectory(path))
                    walk(path, out);
            } else {
                out.push_back(path + " " + toHex(readAll(path)));
            }
        }
    }

    // Accepts whatever it is given and keeps a copy, since the view may not outlive the call. It
    // captures this and touches mChecked only when called, so mChecked may be declared after it.
    GameTextCheck mAccept = [this](std::string_view text) {
        mChecked.emplace_back(text);
        return true;
    };
    // The texts that reached the check, in order. Empty after a refused import means the refusal
    // came before the check was asked.
    std::vector<std::string> mChecked;
};

} // namespace

TEST(GameNames, EachGameHasItsNameArticleAndCode)
{
    const char* const names[]
        = {"Eye-Span", "Eye-Span Comprehension", "Tachistoscope Flash and Recall", "Flash Card", "Search/Scan"};
    const char* const articles[] = {"an", "an", "a", "a", "a"};
    for (std::int32_t game = 1; game <= 5; ++game) {
        EXPECT_EQ(GameTextFileUtils::getGameNameByNumber(game), names[game - 1]);
        EXPECT_EQ(GameTextFileUtils::getGameArticleByNumber(game), articles[game - 1]);
        // The code is the character '1' plus the game number: game 1 gives 50 and game 5 gives 54.
        // That is why 49 and 55 below, one step outside each end, belong to no game.
        EXPECT_EQ(GameTextFileUtils::gameCode(game), static_cast<std::uint32_t>('1' + game));
        EXPECT_EQ(GameTextFileUtils::gameOfCode(GameTextFileUtils::gameCode(game)), game);
    }
    // Numbers on either side of 1 to 5 give an empty name, not a neighbour's name.
    EXPECT_EQ(GameTextFileUtils::getGameNameByNumber(0), "");
    EXPECT_EQ(GameTextFileUtils::getGameNameByNumber(6), "");
    EXPECT_FALSE(GameTextFileUtils::gameOfCode(49).has_value());
    EXPECT_FALSE(GameTextFileUtils::gameOfCode(55).has_value());
}

TEST_F(GameTextFileTest, TheListHoldsEveryEntryButDotNamesWithExactAndCaseFreeLookups)
{
    writeGameText(4, "# 01 - US State Capitals 1", "x");
    writeGameText(4, "capitals.txt", "x");
    writeGameText(4, "Capitals", "x");
    writeGameText(4, ".hidden", "x");
    GameTextFileList list(4);
    EXPECT_EQ(list.getGameNumber(), 4u);
    // Four entries were written and three are counted, because the name that starts with a dot is
    // left out. An extension or a leading # makes no difference.
    ASSERT_EQ(list.getListCount(), 3);
    std::vector<std::string> names;
    for (int i = 0; i < list.getListCount(); ++i)
        names.push_back(list.fileNameAtIndex(i));
    // The order of the list itself is not part of what is checked here. After sorting by byte
    // value '#' comes first, and the capital C stands before the small one.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string> {"# 01 - US State Capitals 1", "Capitals", "capitals.txt"}));

    // Looking up the index and then the name at that index shows that both calls number the
    // entries alike. A name that isn't there gives -1, so test the result before using it as an
    // index.
    EXPECT_EQ(list.fileNameAtIndex(list.findFileName(platform::MacRomanText("Capitals"))), "Capitals");
    EXPECT_EQ(list.findFileName(platform::MacRomanText("capitals")), -1); // byte for byte
    EXPECT_EQ(list.findNSFileName("capitals"), -1);
    EXPECT_EQ(list.fileNameAtIndex(list.findNSFileName("capitals.txt")), "capitals.txt");
    EXPECT_TRUE(list.list().isDuplicate("CAPITALS")); // the import's check ignores case
    // The duplicate check compares whole names: a mere beginning of "Capitals" does not count.
    EXPECT_FALSE(list.list().isDuplicate("Cap"));
}

TEST_F(GameTextFileTest, AMissingFolderOrAGameThatIsNoneGivesAnEmptyList)
{
    platform::fs::removeTree(mData.dataFolder() + "Library/Game2");
    // The false result tells a folder that could not be listed from one that is merely empty; the
    // count is 0 in both situations. Numbers 0 and 6 lie just outside the range of games and also
    // give 0.
    EXPECT_FALSE(GameTextFileList(2).generateGameTextFileList());
    EXPECT_EQ(GameTextFileList(2).getListCount(), 0);
    EXPECT_EQ(GameTextFileList(0).getListCount(), 0);
    EXPECT_EQ(GameTextFileList(6).getListCount(), 0);
}

TEST_F(GameTextFileTest, AGameFolderThatLeadsOutOfTheDataFolderIsNotListedNorWritten)
{
    const std::string outside = mData.root().mkdir("outside");
    mData.root().write("outside/Stolen", "secret");
    platform::fs::removeTree(mData.dataFolder() + "Library/Game1");
    // The game's folder is replaced by a link of the same name to a folder holding a real file.
    // Listing, deletion and creation each have to notice this for themselves, as each is called
    // directly below.
    ASSERT_EQ(::symlink(outside.c_str(), (mData.dataFolder() + "Library/Game1").c_str()), 0);
    EXPECT_EQ(GameTextFileList(1).getListCount(), 0);
    EXPECT_FALSE(GameTextFileUtils::deleteGameTextFile("Stolen", 1));
    std::string path;
    EXPECT_FALSE(GameTextFileUtils::createFileRef(path, "New", 1));
    // The results alone would not show a change made before the refusal, so the outside folder is
    // looked at too: the old file keeps its bytes and no new one has appeared.
    EXPECT_EQ(readAll(outside + "/Stolen"), "secret");
    EXPECT_FALSE(platform::fs::existsNoFollow(outside + "/New"));
}

TEST_F(GameTextFileTest, CreatingMakesANewEmptyTextAndAnswersTheExistingOneOtherwise)
{
    std::string path;
    // True means only that a new file was made. False covers two situations that the path tells
    // apart: it is filled in when the text already exists and empty when the name is refused.
    ASSERT_TRUE(GameTextFileUtils::createFileRef(path, "Fresh", 3));
    EXPECT_EQ(path, mData.dataFolder() + "Library/Game3/Fresh");
    EXPECT_EQ(readAll(path), "");
    writeGameText(3, "Fresh", "kept");
    EXPECT_FALSE(GameTextFileUtils::createFileRef(path, "Fresh", 3));
    EXPECT_EQ(path, mData.dataFolder() + "Library/Game3/Fresh");
    // Asking for an existing text must not truncate it, so the bytes written just before are still
    // there.
    EXPECT_EQ(readAll(path), "kept");
    EXPECT_FALSE(GameTextFileUtils::createFileRef(path, "../x", 3));
    // The path still held the last answer when the refused call was made, so this shows that a
    // refusal clears it.
    EXPECT_TRUE(path.empty());
}

TEST_F(GameTextFileTest, RemovalTakesOnlyTheNamedEntryAndNeverFollowsALink)
{
    writeGameText(1, "Keep", "k");
    writeGameText(1, "Gone", "g");
    // The link's target lies outside the data folder and is read again at the end, to show that
    // removing the link left the file behind it alone.
    const std::string outside = mData.root().write("outside/secret", "s");
    ASSERT_EQ(::symlink(outside.c_str(), (mData.dataFolder() + "Library/Game1/Link").c_str()), 0);

    EXPECT_TRUE(GameTextFileUtils::deleteGameTextFile("Gone", 1));
    EXPECT_TRUE(GameTextFileUtils::deleteGameTextFile("Link", 1));
    // Both names would lead out of the game's folder, one to its parent and the other to a
    // neighbouring game, so they are refused as names.
    EXPECT_FALSE(GameTextFileUtils::deleteGameTextFile("..", 1));
    EXPECT_FALSE(GameTextFileUtils::deleteGameTextFile("../Game2", 1));
    // Only one entry is left, which proves that the link itself went and not just the plain file.
    EXPECT_EQ(namesIn(mData.dataFolder() + "Library/Game1"), std::vector<std::string> {"Keep"});
    EXPECT_EQ(readAll(outside), "s");
    EXPECT_TRUE(platform::fs::isDirectory(mData.dataFolder() + "Library/Game2"));
}

TEST_F(GameTextFileTest, ExportWritesTheHeaderAndTheTextsBytesVerbatim)
{
    const std::string text = textOfBytes(1000);
    writeGameText(3, "Flashes", text);
    const std::string file = exportPath("Flashes.exp");
    ASSERT_TRUE(GameTextFileUtils::exportGameTextFile("Flashes", 3, file));

    const std::string bytes = readAll(file);
    // 8 bytes at the front, 200 zero bytes and the 1000 bytes of the text make 1208.
    ASSERT_EQ(bytes.size(), 1208u);
    // The number at the front is stored low byte first: 0x34 is 52, the code of game 3 ('1' + 3).
    // The import uses it to tell which game a file belongs to.
    EXPECT_EQ(toHex(bytes.substr(0, 8)), toHex(lumtest::hexBytes("34000000 03000000")));
    EXPECT_EQ(bytes.substr(8, 200), std::string(200, '\0'));
    // The text starts at offset 208 and is compared as raw bytes, so converting line ends or
    // characters on the way out would fail here.
    EXPECT_EQ(bytes.substr(208), text);
    EXPECT_TRUE(mAlerts.shown().empty());
}

TEST_F(GameTextFileTest, ExportOfATextThatCannotBeReadWritesNothingAndSaysWhy)
{
    // Opening a FIFO for reading blocks until somebody writes to it. If the export opened the
    // entry without care, this test would hang and not merely fail.
    ASSERT_EQ(::mkfifo((mData.dataFolder() + "Library/Game3/Pipe").c_str(), 0666), 0);
    const std::string file = exportPath("Pipe.exp");
    EXPECT_FALSE(GameTextFileUtils::exportGameTextFile("Pipe", 3, file));
    EXPECT_FALSE(GameTextFileUtils::exportGameTextFile("Missing", 3, file));
    EXPECT_FALSE(platform::fs::existsNoFollow(file));
    // One alert for each attempt: the FIFO and the missing text are both reported, and neither
    // leaves an export file behind.
    ASSERT_EQ(mAlerts.shown().size(), 2u);
    EXPECT_EQ(mAlerts.shown()[0].text, alertText(ErrorKeys::kGameTextReadErr, {"Pipe"}));
}

TEST_F(GameTextFileTest, ImportIntoTheSameGameGivesTheTextByteForByteAfterTheCheck)
{
    const std::string text = textOfBytes(1000);
    writeGameText(3, "Flashes", text);
    const std::string file = exportPath("Flashes.exp");
    ASSERT_TRUE(GameTextFileUtils::exportGameTextFile("Flashes", 3, file));

    // The import goes under a new name because the original still stands in the folder, and a name
    // in use is refused.
    ASSERT_TRUE(GameTextFileUtils::importGameTextFile(file, 3, "Flashes again", mAccept));
    EXPECT_EQ(readAll(mData.dataFolder() + "Library/Game3/Flashes again"), text);
    // The check is asked exactly once and gets the text alone, without the 208 bytes in front of
    // it.
    EXPECT_EQ(mChecked, std::vector<std::string> {text});
    EXPECT_TRUE(mAlerts.shown().empty());
}

TEST_F(GameTextFileTest, ATextTheCheckRefusesIsNotWritten)
{
    writeGameText(1, "Words", "a b c d\r\n");
    const std::string file = exportPath("Words.exp");
    ASSERT_TRUE(GameTextFileUtils::exportGameTextFile("Words", 1, file));
    // Taken after the export, so the export file is part of the picture and the import may not
    // alter that either.
    const auto before = everything();
    EXPECT_FALSE(GameTextFileUtils::importGameTextFile(file, 1, "New", [](std::string_view) { return false; }));
    // With no check at all the import is refused as well; a missing check does not count as
    // consent.
    EXPECT_FALSE(GameTextFileUtils::importGameTextFile(file, 1, "New", GameTextCheck()));
    EXPECT_EQ(everything(), before);
}

TEST_F(GameTextFileTest, ImportOfAnotherGamesFileNamesThatGame)
{
    writeGameText(3, "Flashes", textOfBytes(1000));
    const std::string file = exportPath("Flashes.exp");
    ASSERT_TRUE(GameTextFileUtils::exportGameTextFile("Flashes", 3, file));
    const auto before = everything();

    EXPECT_FALSE(GameTextFileUtils::importGameTextFile(file, 1, "Flashes", mAccept));
    ASSERT_EQ(mAlerts.shown().size(), 1u);
    // The first sentence names the game imported into, with its article ("an Eye-Span"). The
    // second is added only when the code in the file belongs to some other game, here game 3; the
    // table of hostile imports has a file whose code fits no game, and there the sentence is
    // absent.
    EXPECT_EQ(mAlerts.shown()[0].text,
        "Error - Specified file is not an Eye-Span import file or is not compatible with this version of software. "
        "Game Text file appears to be a Tachistoscope Flash and Recall file.");
    EXPECT_EQ(mAlerts.shown()[0].style, platform::AlertStyle::Critical);
    // The game is compared before the text is handed over, so the check is never asked about a
    // text in another game's format.
    EXPECT_TRUE(mChecked.empty());
    EXPECT_EQ(everything(), before);
}

namespace {

// One way an import can go wrong. The loop calls make to put the file in place, imports it into
// game 4 under name, and compares the one alert with the text that message stands for.
struct HostileImport {
    const char* label;
    // Runs inside the loop, just before the snapshot, so what it creates counts as the state that
    // must stay the same.
    std::function<std::string(const std::string& exportFolder)> make; // answers the file's path
    std::string name;
    const char* message; // the key told, or nullptr for the not-compatible text of game 4
};

} // namespace

TEST_F(GameTextFileTest, HostileImportsAreRefusedAndChangeNothing)
{
    writeGameText(4, "Taken", "t");
    // A complete, well-formed image for game 4, so each case that starts from it is refused for
    // the one thing it changes or for the name it asks for.
    const std::string good = GameTextFileUtils::exportImage(4, "\"a\" \"b\" \"c\" \"d\" \"e\" \"f\"\r\n");
    const std::string folder = exportPath("");
    const HostileImport cases[] = {
        {"100_bytes_of_the_game",
            [&](const std::string& f) {
                // The folder comes as a full path while write takes one relative to the root, so
                // the root and the slash after it are cut off. The first 100 bytes still carry
                // game 4's code but end inside the 208-byte header.
                return mData.root().write(f.substr(mData.root().path().size() + 1) + "short.exp", good.substr(0, 100));
            },
            "Short", nullptr},
        {"a_set_export_file",
            [&](const std::string& f) {
                std::string other = good;
                // Only the lowest byte of the code changes. The value 7 lies outside 50 to 54, so
                // no game can be named in the alert.
                other[0] = '\x07';
                return mData.root().write(f.substr(mData.root().path().size() + 1) + "set.exp", other);
            },
            "Set", nullptr},
        {"three_bytes",
            [&](const std::string& f) {
                return mData.root().write(f.substr(mData.root().path().size() + 1) + "tiny.exp", "\x35\0\0");
            },
            "Tiny", nullptr},
        {"dot_dot_name",
            [&](const std::string& f) {
                return mData.root().write(f.substr(mData.root().path().size() + 1) + "x.exp", good);
            },
            "../x", ErrorKeys::kGameTextNameNotAllowed},
        {"separator_name",
            [&](const std::string& f) {
                return mData.root().write(f.substr(mData.root().path().size() + 1) + "y.exp", good);
            },
            "../../Users/Ada/prefs", ErrorKeys::kGameTextNameNotAllowed},
        {"built_in_name",
            [&](const std::string& f) {
                return mData.root().write(f.substr(mData.root().path().size() + 1) + "z.exp", good);
            },
            "# Mine", ErrorKeys::kGameImport},
        {"name_in_use",
            [&](const std::string& f) {
                return mData.root().write(f.substr(mData.root().path().size() + 1) + "w.exp", good);
            },
            "Taken", ErrorKeys::kGameTextFile},
        {"fifo",
            [&](const std::string& f) {
                const std::string path = f + "pipe.exp";
                // A FIFO without a writer would block a plain read, so the import has to refuse it
                // by its kind.
                EXPECT_EQ(::mkfifo(path.c_str(), 0666), 0);
                return path;
            },
            "Pipe", ErrorKeys::kGameTextImportReadErr},
        {"link_to_a_good_file",
            [&](const std::string& f) {
                // The target is itself a good file, so the link is the only possible reason for
                // the refusal.
                const std::string target = mData.root().write("outside/good.exp", good);
                const std::string path = f + "link.exp";
                EXPECT_EQ(::symlink(target.c_str(), path.c_str()), 0);
                return path;
            },
            "Linked", ErrorKeys::kGameTextImportReadErr},
        {"oversized",
            [&](const std::string& f) {
                std::string big = good;
                // Header plus the largest text plus one byte: the smallest file that is too large,
                // padded with x.
                big.resize(kGameTextExportHeaderSize + kGameTextMaxBytes + 1, 'x');
                return mData.root().write(f.substr(mData.root().path().size() + 1) + "big.exp", big);
            },
            "Big", ErrorKeys::kGameTextImportReadErr},
    };
    for (const HostileImport& c : cases) {
        SCOPED_TRACE(c.label);
        // Alerts pile up over the loop; clearing them lets each case expect exactly one of its
        // own.
        mAlerts.clear();
        const std::string file = c.make(folder);
        // The snapshot has to follow make, or the planted file itself would count as a change.
        const auto before = everything();
        EXPECT_FALSE(GameTextFileUtils::importGameTextFile(file, 4, c.name, mAccept));
        EXPECT_EQ(everything(), before);
        ASSERT_EQ(mAlerts.shown().size(), 1u);
        // Without a key the expected alert is the not-compatible text for Flash Card, with no
        // guess at another game. Otherwise the key's text is filled in with the last part of the
        // file's path, not with the name the text was to get.
        const std::string expected = c.message == nullptr
            ? "Error - Specified file is not a Flash Card import file or is not compatible with this version of "
              "software."
            : formatWithStrings(LumAlert::errorText(c.message), {platform::fs::lastComponent(file)});
        EXPECT_EQ(mAlerts.shown()[0].text, expected);
    }
    // Checked once for the whole table: in no case did a text get as far as the check.
    EXPECT_TRUE(mChecked.empty());
}

TEST_F(GameTextFileTest, ImportIntoAGameWhoseFolderIsMissingSaysSoAndWritesNothing)
{
    const std::string file
        = mData.root().write("Lumivarro/ImportExport/w.exp", GameTextFileUtils::exportImage(2, "a b c d e\r\n"));
    // The file is written first and the folder removed afterwards, so the import has a good file
    // and only its destination is missing.
    platform::fs::removeTree(mData.dataFolder() + "Library/Game2");
    const auto before = everything();
    EXPECT_FALSE(GameTextFileUtils::importGameTextFile(file, 2, "Words", mAccept));
    EXPECT_EQ(everything(), before);
    ASSERT_EQ(mAlerts.shown().size(), 1u);
    // The alert speaks of the game by name and not by number or folder.
    EXPECT_EQ(mAlerts.shown()[0].text, alertText(ErrorKeys::kGameFolderNotFoundErr, {"Eye-Span Comprehension"}));
}

namespace {

// The things that can stand under a text's name without being a readable text: two that are no
// files, a link, and two files over the size limit, one hugely and one by a single byte.
enum class PlantedText { Fifo, Folder, LinkOutside, Sparse64GiB, OneByteOver };

struct PlantedTextCase {
    PlantedText planted;
    const char* label;
};

const PlantedTextCase kPlantedTexts[] = {
    {PlantedText::Fifo, "fifo"},
    {PlantedText::Folder, "folder"},
    {PlantedText::LinkOutside, "link_outside"},
    {PlantedText::Sparse64GiB, "sparse_64_GiB"},
    {PlantedText::OneByteOver, "one_byte_over"},
};

// Joins the fixture's folders and helpers to the parameter, so each planted kind runs as its own
// test with a fresh data folder.
class PlantedGameTextTest : public GameTextFileTest, public ::testing::WithParamInterface<PlantedTextCase> { };

std::string plantedTextName(const ::testing::TestParamInfo<PlantedTextCase>& info)
{
    // The label becomes the end of the test's name. GoogleTest allows only letters, digits and
    // underscores there and wants each name to be unique, so keep new labels to that.
    return info.param.label;
}

} // namespace

// What anybody may leave in a game's folder under a text's name is never read, followed or
// waited on: counting its words and exporting it both refuse it and say so.
TEST_P(PlantedGameTextTest, WhatStandsUnderATextsNameIsRefusedUnread)
{
    const std::string path = mData.dataFolder() + "Library/Game5/Planted";
    // Written for every kind, though only the link points to it, so the last line can check it
    // without looking at the parameter. It is a proper text, so a followed link would yield words
    // and not an error.
    const std::string outside = mData.root().write("outside/secret", lumtest::gameTextOf(10, 12));
    switch (GetParam().planted) {
    case PlantedText::Fifo:
        ASSERT_EQ(::mkfifo(path.c_str(), 0666), 0);
        break;
    case PlantedText::Folder:
        // Writing a file below the name turns the name itself into a folder.
        writeGameText(5, "Planted/inside", lumtest::gameTextOf(10, 12));
        break;
    case PlantedText::LinkOutside:
        ASSERT_EQ(::symlink(outside.c_str(), path.c_str()), 0);
        break;
    case PlantedText::Sparse64GiB:
        writeGameText(5, "Planted", "");
        // truncate extends the empty file to 68,719,476,736 bytes without writing them. The 64 is
        // made an off_t before the shift because shifting a 32-bit int that far would overflow.
        ASSERT_EQ(::truncate(path.c_str(), off_t {64} << 30), 0);
        break;
    case PlantedText::OneByteOver:
        writeGameText(5, "Planted", std::string(kGameTextMaxBytes + 1, 'w'));
        break;
    }

    GameOptionsRec rec;
    lumtest::putText(rec.textFile, "Planted");
    rec.gamelevel = 1;
    // Starting at -1 shows that the failing call sets both counts to 0 itself and does not leave
    // them as they were.
    std::int32_t words = -1;
    std::int32_t lines = -1;
    EXPECT_FALSE(GameOptions::getNumWords(words, lines, rec, textsOf(5)));
    EXPECT_EQ(words, 0);
    EXPECT_EQ(lines, 0);
    GameOptions::calculateGameFiveFlashTimeFromGameOptions(rec, textsOf(5));
    // With no words to count, the flash time comes out at the minimum and is not left over from
    // before.
    EXPECT_EQ(rec.flashTime, GameOptions::kMinSearchTime);

    const std::string file = exportPath("Planted.exp");
    EXPECT_FALSE(GameTextFileUtils::exportGameTextFile("Planted", 5, file));
    EXPECT_FALSE(platform::fs::existsNoFollow(file));
    // Word count, flash time and export each raise one alert, in that order, so index 0 belongs to
    // the count and index 2 to the export.
    ASSERT_EQ(mAlerts.shown().size(), 3u);
    EXPECT_EQ(mAlerts.shown()[0].text, alertText(ErrorKeys::kGameWordFileErr, {"Planted"}));
    EXPECT_EQ(mAlerts.shown()[2].text, alertText(ErrorKeys::kGameTextReadErr, {"Planted"}));
    EXPECT_EQ(readAll(outside), lumtest::gameTextOf(10, 12));
}

INSTANTIATE_TEST_SUITE_P(EveryKind, PlantedGameTextTest, ::testing::ValuesIn(kPlantedTexts), plantedTextName);
