// Every store the program writes, fed seeded random values of everything its writer takes:
// whatever a writer accepts, a fresh reader of the same store gives back unchanged, without a
// message and without setting the file aside. One table of stores (a small adapter each): the
// settings and records, the course log, stories and quizzes and drill texts through their
// editors, user lists through their import, and sets and game texts through an export and an
// import (a drill set with the option set and drill text set it carries).
#include "admin/users/AdminUsers.h"
#include "admin/users/ImportUserListPresenter.h"
#include "admin/users/UserListFile.h"
#include "core/MacRomanFields.h"
#include "core/SettingsTestSupport.h"
#include "core/control/LumVersion.h"
#include "core/lists/LumCat.h"
#include "core/lists/LumStringList.h"
#include "core/optionsets/CustomOptionsFiles.h"
#include "core/optionsets/CustomOptionsFilesList.h"
#include "core/optionsets/PCRecConversion.h"
#include "core/records/BrsRec.h"
#include "core/records/FilterRec.h"
#include "core/records/MiscRec.h"
#include "core/records/OptRec.h"
#include "core/records/PCRec.h"
#include "core/records/RecordBytes.h"
#include "core/records/ScoreRec.h"
#include "core/settings/CurrentOptions.h"
#include "core/settings/CurrentPrefs.h"
#include "core/settings/FilterOptions.h"
#include "core/settings/GlobalOptions.h"
#include "core/settings/WindowFrames.h"
#include "core/users/Classes.h"
#include "core/users/LumAdmin.h"
#include "core/users/LumEncryption.h"
#include "core/users/NameCheck.h"
#include "core/users/ScoresList.h"
#include "core/users/UsersUtils.h"
#include "course/log/CourseLog.h"
#include "games/records/GameRecordFile.h"
#include "games/records/GameVals.h"
#include "games/texts/EditGameTextPresenter.h"
#include "games/texts/EditGameTextView.h"
#include "games/texts/GameTextFileUtils.h"
#include "games/texts/GameTextValidator.h"
#include "platform/files/FileErrors.h"
#include "platform/files/FileSystem.h"
#include "platform/text/MacRoman.h"
#include "reading/stores/BookMarks.h"
#include "reading/stores/KeyMapping.h"
#include "reading/stores/RecentDocuments.h"
#include "training/comptests/TestFiles.h"
#include "training/drills/DrillSessionFiles.h"
#include "training/drills/DrillSessionFilesList.h"
#include "training/drilltexts/DrillFiles.h"
#include "training/editors/CompTestEditorPresenter.h"
#include "training/editors/CompTestEditorView.h"
#include "training/editors/CompTestValidation.h"
#include "training/editors/DrillTextEditorPresenter.h"
#include "training/editors/DrillTextEditorView.h"
#include "training/editors/EditorText.h"
#include "training/quiz/QuizText.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

using Rng = std::mt19937;

// Upper bound on the rounds each store gets; the loop in the test stops earlier at the first
// failure. Nothing resets the folders between rounds, so a round either removes what it made or
// copes with what earlier rounds left.
constexpr int kIterations = 150;

// Draws from 0 up to below - 1, both ends included, so pick(rng, 4) gives 0 to 3. The argument
// below must be at least 1, since the distribution needs a range that isn't reversed. How it turns
// engine output into a value is left to the standard library, so one seed can give other values on
// another library.
int pick(Rng& rng, int below)
{
    return std::uniform_int_distribution<int>(0, below - 1)(rng);
}

/// Bytes of any value.
std::string randomBytes(Rng& rng, std::size_t size)
{
    // The string gets its full size first and is then overwritten byte by byte. A size of zero
    // gives an empty string and takes no draw from the generator.
    std::string bytes(size, '\0');
    for (char& c : bytes)
        c = static_cast<char>(pick(rng, 256));
    return bytes;
}

/// A text such as a user, a file or another program may hand a store: letters, accented
/// ones, blanks, XML's special characters, control bytes (a NUL among them), characters Mac
/// Roman lacks, now and then a long one.
std::string randomText(Rng& rng)
{
    // The NUL is built with std::string(1, '\0') because a plain "\0" literal would convert to an
    // empty string. "\xff" and a lone "\xc3" aren't valid UTF-8, so a text holding one can test
    // how a store treats text it can't decode.
    static const std::vector<std::string> pieces {"a", "Z", "7", " ", "é", "Å", "ü", "ß", "€", "&", "<", ">", "\"", "'",
        "&amp;", "]]>", "\t", "\n", "\r", "\x01", "\x1b", "\x7f", std::string(1, '\0'), "☃", "😀", "/", "#", ".", "%@",
        "%s", "\xff", "\xc3"};
    std::string text;
    // One text in ten has 40 to 119 pieces, the others 0 to 7, so empty texts come up regularly.
    // The count is of pieces, not bytes: "&amp;" alone adds five bytes.
    const int count = pick(rng, 10) == 0 ? 40 + pick(rng, 80) : pick(rng, 8);
    for (int i = 0; i < count; ++i)
        text += pieces[static_cast<std::size_t>(pick(rng, static_cast<int>(pieces.size())))];
    return text;
}

/// A text an editor's window may hold and a store's writer may take: every character Mac
/// Roman has (a NUL excepted), in lines ended by LF, blanks and tabs at either end of them,
/// now and then a long one. Without line ends for a one-line field.
std::string storableText(Rng& rng, bool lines = true)
{
    // The blank is listed twice to make it twice as likely as another piece. The "\n" has to stay
    // the last entry, because one-line texts are made by leaving the last entry out of the draw.
    static const std::vector<std::string> pieces {"a", "Z", "7", " ", " ", "é", "Å", "ü", "ß", "€", "Œ", "“", "”", "—",
        "¬", "©", "ﬁ", "&", "<", "\"", "'", "@", "\t", "\x01", "\x1b", "\x7f", "/", "#", ".", "1.", "*", "%@", "\n"};
    std::string text;
    // One text in ten has 100 to 399 pieces, the others 0 to 11, an empty text included.
    const int count = pick(rng, 10) == 0 ? 100 + pick(rng, 300) : pick(rng, 12);
    // With lines false the range shrinks by one and the final "\n" can't be drawn: of the 33
    // entries only the first 32 remain.
    const int kinds = static_cast<int>(pieces.size()) - (lines ? 0 : 1);
    for (int i = 0; i < count; ++i)
        text += pieces[static_cast<std::size_t>(pick(rng, kinds))];
    return text;
}

// Fills one text field of a record. The text is drawn without regard to the field's size or to
// valid UTF-8, so the caller has to be ready for a store that refuses the record.
template<typename Field> void fillName(Field& field, Rng& rng)
{
    const std::string text = randomText(rng);
    lumtest::putText(field, text);
}

struct RoundTrip {
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // letters, digits and underscores, as GoogleTest demands of parameter names.
    const char* label;
    /// One round: writes random values through the store, then reads them back through a
    /// fresh store and compares.
    std::function<void(Rng&, platform::RecordingAlertPresenter&)> round;
};

// The records: random bytes make every value each field can hold.

void optionsRound(Rng& rng, platform::RecordingAlertPresenter&)
{
    // Decoding random bytes gives a record of the right shape with arbitrary field values. The
    // final comparison uses what the store holds after setOptions, not this record, so a value the
    // store adjusts on the way in is no failure.
    OptRec written = decodeOptRec(randomBytes(rng, kOptRecSize));
    CurrentOptions store(lumtest::loggedOnUserFolder, lumtest::alerts());
    (void)store.loadOptionsFile();
    // No separate save follows, so setOptions itself must have brought the values to the file by
    // the time the fresh store loads it.
    store.setOptions(written);
    OptRec held;
    store.getOptions(held);
    CurrentOptions fresh(lumtest::loggedOnUserFolder, lumtest::alerts());
    ASSERT_TRUE(fresh.loadOptionsFile());
    OptRec read;
    fresh.getOptions(read);
    EXPECT_EQ(lumtest::optRecText(read), lumtest::optRecText(held));
}

// Compares both filters and both self-paced rules of one file. All four are saved through one
// store, so a save that dropped its neighbours from the file would show up when the fresh store
// reads them.
void filterRound(Rng& rng, platform::RecordingAlertPresenter&)
{
    // One image serves all four records, laid out as rule, filter, rule, filter: the view pair
    // starts at 0 and the export pair at kBrsRecSize + kFilterRecSize. Hence the export filter is
    // read at 2 * kBrsRecSize + kFilterRecSize.
    const RecordBytes image(randomBytes(rng, FilterOptions::kFileSize), FilterOptions::kFileSize);
    FilterOptions store(lumtest::loggedOnUserFolder, lumtest::alerts());
    store.loadOptionsFile();
    FilterRec view = readFilterRec(image, kBrsRecSize);
    FilterRec exported = readFilterRec(image, 2 * kBrsRecSize + kFilterRecSize);
    view.alwaysMatchBRS = 0; // a rule that follows the site's is not the file's to give back
    exported.alwaysMatchBRS = 0;
    store.saveViewFilterValues(view);
    store.saveExportFilterValues(exported);
    store.saveViewSelfPacedValues(readBrsRec(image, 0));
    store.saveExportSelfPacedValues(readBrsRec(image, kBrsRecSize + kFilterRecSize));
    // The held values are fetched after the last of the four saves, so they show the store's final
    // state, including anything it changed in the values it was given.
    BrsRec heldViewRule, heldExportRule, readViewRule, readExportRule;
    FilterRec heldView, heldExport, readView, readExport;
    store.getViewSelfPacedValues(heldViewRule);
    store.getExportSelfPacedValues(heldExportRule);
    store.getViewFilterValues(heldView);
    store.getExportFilterValues(heldExport);
    FilterOptions fresh(lumtest::loggedOnUserFolder, lumtest::alerts());
    fresh.loadOptionsFile();
    fresh.getViewSelfPacedValues(readViewRule);
    fresh.getExportSelfPacedValues(readExportRule);
    fresh.getViewFilterValues(readView);
    fresh.getExportFilterValues(readExport);
    EXPECT_TRUE(readViewRule == heldViewRule && readExportRule == heldExportRule);
    EXPECT_TRUE(readView == heldView && readExport == heldExport);
}

// Neither store is told to load: the getters of a newly built GlobalOptions have to give the saved
// values by themselves. The rule and the misc values are saved one after the other, so the second
// save must leave the first in place.
void globalConfigRound(Rng& rng, platform::RecordingAlertPresenter&)
{
    GlobalOptions store(lumtest::dataFolder, lumtest::alerts());
    const RecordBytes rule(randomBytes(rng, kBrsRecSize), kBrsRecSize);
    const MiscRec misc = readMiscRec(RecordBytes(randomBytes(rng, kMiscRecSize), kMiscRecSize), 0);
    store.saveBRSValues(readBrsRec(rule, 0));
    store.saveMiscValues(misc);
    BrsRec heldRule, readRule;
    MiscRec heldMisc, readMisc;
    store.getBRSValues(heldRule);
    store.getMiscValues(heldMisc);
    GlobalOptions fresh(lumtest::dataFolder, lumtest::alerts());
    fresh.getBRSValues(readRule);
    fresh.getMiscValues(readMisc);
    EXPECT_TRUE(readRule == heldRule);
    EXPECT_TRUE(readMisc == heldMisc);
}

void gameRecordRound(Rng& rng, platform::RecordingAlertPresenter&)
{
    // The options are mended for play at every load (to the game's texts); the counts and the
    // reserve travel as they are.
    const std::int32_t game = 1 + pick(rng, 5);
    // The same empty catalogue goes to both loads, so whatever mending depends on the texts works
    // from the same input each time.
    const LumCat texts;
    GameRecordFile store(game, lumtest::loggedOnUserFolder, lumtest::alerts());
    GameVals held;
    // This load supplies options that are already mended. Taking random ones instead would make
    // the later comparison fail, because the next load would mend them into something else.
    ASSERT_EQ(store.loadDB(held, texts), 0);
    const GameVals random = decodeGameVals(randomBytes(rng, kGameValsSize));
    // Only the counts and the reserve are taken from the random record; the options in held stay
    // as the load left them.
    std::memcpy(held.totalWins, random.totalWins, sizeof held.totalWins);
    held.numIncorrect = random.numIncorrect;
    held.numCorrect = random.numCorrect;
    std::memcpy(held.reserve, random.reserve, sizeof held.reserve);
    ASSERT_EQ(store.saveDB(held), 0);
    GameRecordFile fresh(game, lumtest::loggedOnUserFolder, lumtest::alerts());
    GameVals read;
    ASSERT_EQ(fresh.loadDB(read, texts), 0);
    // The whole record is compared, options included, so a second load must leave options that
    // were mended before exactly as they are.
    EXPECT_TRUE(read == held);
}

// The property lists: texts of every kind.

void prefsRound(Rng& rng, platform::RecordingAlertPresenter&)
{
    // The file for "Ada" is carried from round to round, so each round adds its keys to those
    // already stored and the file grows.
    CurrentPrefs store(ObjUtils::userFolderPath, lumtest::alerts());
    ASSERT_TRUE(store.loadPrefsFileForUser("Ada"));
    // Keeps the last kind written under each key, since a key drawn twice in a round is
    // overwritten. The kind is only printed when a comparison of doubles fails.
    std::map<std::string, int> kinds;
    for (int i = 0; i < 6; ++i) {
        // Half the keys begin with "Last"; the others are raw random text and may be empty.
        const std::string key = pick(rng, 2) ? "Last" + randomText(rng) : randomText(rng);
        const int kind = pick(rng, 4);
        kinds[key] = kind;
        switch (kind) {
        case 0:
            store.setStringValue(randomText(rng), key);
            break;
        case 1:
            store.setIntValue(static_cast<std::int32_t>(rng()), key);
            break;
        case 2:
            store.setBOOLValue(pick(rng, 2) == 1, key);
            break;
        default: {
            double value = 0;
            do {
                // The first draw is widened to 64 bits before the shift, as shifting a 32-bit
                // value by 32 is undefined. Random bit patterns reach infinities, subnormal
                // numbers and both zeros, which a uniform range of numbers would hardly ever
                // produce.
                const std::uint64_t bits = (std::uint64_t {rng()} << 32) | rng();
                std::memcpy(&value, &bits, sizeof value);
            } while (value != value); // a NaN is equal to nothing, itself included
            store.setDoubleValue(value, key);
        }
        }
    }
    CurrentPrefs fresh(ObjUtils::userFolderPath, lumtest::alerts());
    ASSERT_TRUE(fresh.loadPrefsFileForUser("Ada"));
    // Each key is read through every typed getter, whatever kind was stored, so the way a value
    // converts to the other types must survive the file too. Comparing with the store rather than
    // with the drawn value lets a refused key pass, provided both sides lack it.
    for (const auto& [key, kind] : kinds) {
        SCOPED_TRACE(testing::PrintToString(key));
        EXPECT_EQ(fresh.hasKey(key), store.hasKey(key));
        EXPECT_EQ(fresh.stringValue(key), store.stringValue(key));
        EXPECT_EQ(fresh.intValue(key), store.intValue(key));
        EXPECT_EQ(fresh.boolValue(key), store.boolValue(key));
        const double a = fresh.doubleValue(key), b = store.doubleValue(key);
        // Two NaN results count as equal here, since == alone would report them as different.
        EXPECT_TRUE(a == b || (a != a && b != b)) << kind;
    }
}

void windowFramesRound(Rng& rng, platform::RecordingAlertPresenter&)
{
    WindowFrames store(lumtest::dataFolder, lumtest::alerts());
    std::vector<std::string> names;
    for (int i = 0; i < 3; ++i) {
        // A name may be empty or drawn twice. A repeated name is simply checked twice, against the
        // frame the store holds at the end.
        names.push_back(randomText(rng));
        // The four numbers cover the whole int range, so negative and huge widths and heights are
        // written as well.
        const SavedFrame frame {
            static_cast<int>(rng()), static_cast<int>(rng()), static_cast<int>(rng()), static_cast<int>(rng())};
        (void)store.saveFrame(names.back(), frame);
    }
    WindowFrames fresh(lumtest::dataFolder, lumtest::alerts());
    for (const std::string& name : names) {
        SCOPED_TRACE(testing::PrintToString(name));
        const auto held = store.frame(name);
        const auto read = fresh.frame(name);
        // Must stop the round on a mismatch, because the lines below dereference read whenever
        // held has a value. If the store took no frame under this name, the fresh one mustn't have
        // one either.
        ASSERT_EQ(read.has_value(), held.has_value());
        if (held) {
            EXPECT_TRUE(
                read->x == held->x && read->y == held->y && read->width == held->width && read->height == held->height);
        }
    }
}

void classesRound(Rng& rng, platform::RecordingAlertPresenter&)
{
    static const std::vector<std::string> users {"Ann", "Zoë", "Émile"};
    for (const std::string& u : users)
        platform::fs::createFolders(lumtest::dataFolder() + "Users/" + u);
    // Declared outside the block because it has to outlive the store that fills it. The block ends
    // that store before the fresh one opens, so the fresh one sees the file in its final state.
    std::vector<Classes::ClassEntry> held;
    {
        Classes store(lumtest::dataFolder(), lumtest::alerts());
        for (int i = 0; i < 3; ++i) {
            // Earlier rounds leave their classes in the file, so a name can already be taken. Such
            // a name, or one addClass refuses, is passed over and gets no user.
            const std::string name = randomText(rng);
            if (!store.isDuplicateClass(name) && store.addClass(name))
                store.addUser(users[static_cast<std::size_t>(pick(rng, 3))], name);
        }
        ASSERT_TRUE(store.updateClasses());
        held = store.classList();
    }
    const Classes fresh(lumtest::dataFolder(), lumtest::alerts());
    // The sizes must agree before the loop indexes both lists with one counter. Names and users
    // are compared position by position, so the order of the classes has to survive as well.
    ASSERT_EQ(fresh.classList().size(), held.size());
    for (std::size_t i = 0; i < held.size(); ++i) {
        EXPECT_EQ(fresh.classList()[i].name, held[i].name);
        EXPECT_EQ(fresh.classList()[i].users, held[i].users);
    }
}

void scoresRound(Rng& rng, platform::RecordingAlertPresenter&)
{
    ScoresList store("Ada", lumtest::loggedOnUserFolder(), lumtest::alerts());
    // Fields not set below keep the defaults ScoreRec gives them.
    ScoreRec rec;
    rec.speedValue = static_cast<std::int32_t>(rng());
    rec.percentComp = static_cast<std::int32_t>(rng());
    // The cast goes through decltype so that the line follows the field's type, whatever width or
    // signedness it has.
    rec.seconds = static_cast<decltype(rec.seconds)>(rng());
    fillName(rec.name, rng);
    fillName(rec.setName, rng);
    fillName(rec.preSetOptionSet, rng);
    fillName(rec.preSetOption, rng);
    rec.normalMode = static_cast<std::uint8_t>(pick(rng, 256));
    // A refused record ends the round; there is nothing new in the file to read back.
    if (!store.addScore(rec))
        return;
    // Holds the scores of earlier rounds too, so each comparison covers the whole list and its
    // order, not just the record added now.
    const std::vector<ScoreRec> held = store.scores();
    const ScoresList fresh("Ada", lumtest::loggedOnUserFolder(), lumtest::alerts());
    EXPECT_EQ(fresh.scores(), held);
}

void keyPrefsRound(Rng& rng, platform::RecordingAlertPresenter&)
{
    KeyMapping store(ObjUtils::userFolderPath, lumtest::alerts());
    (void)store.loadPrefsFileForUser("Ada");
    (void)store.setKey(
        static_cast<std::uint16_t>(rng()), pick(rng, 2) == 1, pick(rng, 2) == 1, pick(rng, KeyMapping::kFunctionCount));
    KeyMapping fresh(ObjUtils::userFolderPath, lumtest::alerts());
    ASSERT_TRUE(fresh.loadPrefsFileForUser("Ada"));
    // Every function's stroke is compared, not just the one set, so a change to one entry must
    // leave the others intact in the file. If setKey refused the stroke, both sides still have to
    // agree.
    for (int i = 0; i < KeyMapping::kFunctionCount; ++i)
        EXPECT_EQ(fresh.strokeAtIndex(i), store.strokeAtIndex(i)) << i;
}

void bookmarksRound(Rng& rng, platform::RecordingAlertPresenter&)
{
    // A path may hold anything a file name may: every byte but "/" and NUL.
    std::string fileName = randomText(rng);
    // "/" would split the name into folders and a NUL would cut the path short. If nothing remains
    // after both are erased, "t" stands in, and the ".txt" ending keeps a name of only dots from
    // meaning a folder.
    std::erase(fileName, '/');
    std::erase(fileName, '\0');
    const std::string text = lumtest::loggedOnUserFolder() + "texts/" + (fileName.empty() ? "t" : fileName) + ".txt";
    platform::fs::createFolders(lumtest::loggedOnUserFolder() + "texts");
    // The bookmarked file really exists when the bookmark is added. The longest draw is 119 pieces
    // of up to five bytes, so 595 bytes before the ending, while many file systems stop at 255.
    if (platform::fs::writeFileAtomically(text, "A story.") != 0)
        return; // a name too long for the file system
    BookMarks store(lumtest::loggedOnUserFolder, lumtest::alerts());
    (void)store.add(randomText(rng), text, static_cast<std::int32_t>(rng()));
    const BookMarks fresh(lumtest::loggedOnUserFolder, lumtest::alerts());
    // Compares whole lists, including bookmarks left by earlier rounds. The result of add is
    // ignored, so a refused title or position passes as long as it reached neither the store nor
    // the file.
    EXPECT_EQ(fresh.all(), store.all());
}

// The leading "/" makes the drawn text an absolute path, but no file is created there. The two
// lists are compared with each other and not with the path, so a path the store turned away is no
// failure.
void recentDocumentsRound(Rng& rng, platform::RecordingAlertPresenter&)
{
    RecentDocuments store(lumtest::loggedOnUserFolder, lumtest::alerts());
    (void)store.noteNewRecentDocument("/" + randomText(rng));
    RecentDocuments fresh(lumtest::loggedOnUserFolder, lumtest::alerts());
    EXPECT_EQ(fresh.recentDocuments(), store.recentDocuments());
}

void passwordRound(Rng& rng, platform::RecordingAlertPresenter&)
{
    const std::string password = randomText(rng);
    const std::optional<std::string> stored = LumEncryption::encryptPassword(password);
    // Either step may refuse the password: no encrypted form can be made, or the user record won't
    // take it. The round then ends without a check, as the stored password isn't the one drawn.
    if (!stored || !LumAdmin::setPassword(*stored, "Ada"))
        return;
    // Checks the plain password against what was stored, so encrypting, saving and comparing must
    // all agree on the same bytes, including control bytes and invalid UTF-8.
    EXPECT_TRUE(LumAdmin::isPasswordCorrect(password, "Ada"));
}

// The sets.

void drillSetRound(Rng& rng, platform::RecordingAlertPresenter&)
{
    platform::fs::createFolders(lumtest::dataFolder() + "Drills3");
    (void)DrillSessionFiles::createDrillSessionSet("Round");
    // The set stays from round to round, so the store opens with the drills of earlier rounds and
    // the comparison at the end covers those too.
    DrillSessionFilesList store("Round");
    auto session = [&rng] {
        // Read from its image, each name ends within its field, as the editor's always do.
        return decodeDrillSessionRec(randomBytes(rng, kDrillSessionRecSize));
    };
    for (int i = 0; i < 2; ++i) {
        const std::string name = randomText(rng);
        // The lookup comes first so that a name already in the set is skipped. Only after a
        // successful add is the drill looked up again, and it must then be found under the very
        // text it was given.
        if (store.indexOfEqualString(name) == -1 && store.addNewDrillFromSession(session(), name)) {
            const int at = store.indexOfEqualString(name);
            ASSERT_GE(at, 0);
            // Gives the new drill a second session, so the file also has to keep how many sessions
            // belong to each drill and their order.
            EXPECT_TRUE(store.addSession(session(), at));
        }
    }
    ASSERT_TRUE(store.saveToFile());
    const DrillSessionFilesList fresh("Round");
    // Checked before any content, so that a file the reader rejects is reported as such and not as
    // a wrong count.
    ASSERT_EQ(fresh.loadStatus(), DrillSessionFilesList::LoadStatus::Loaded);
    ASSERT_EQ(fresh.count(), store.count());
    for (int i = 0; i < store.count(); ++i) {
        EXPECT_EQ(fresh.stringAtIndex(i), store.stringAtIndex(i));
        const auto& held = store.drillAtIndex(i)->sessions;
        const auto& read = fresh.drillAtIndex(i)->sessions;
        ASSERT_EQ(read.size(), held.size());
        for (std::size_t s = 0; s < held.size(); ++s) {
            DrillSessionRec expected = held[s];
            expected.speechSpeedMarker = kSpeechSpeedMarker; // the marker says the speech speed was set
            // Comparing the encoded images covers everything the stored layout holds in one step,
            // with no need to list the fields.
            EXPECT_EQ(encodeDrillSessionRec(read[s]), encodeDrillSessionRec(expected));
        }
    }
}

void customOptionSetRound(Rng& rng, platform::RecordingAlertPresenter&)
{
    // Captured by reference in the second callback below, through which files fetches the current
    // options. It has to outlive files and stay unchanged after addOption, because the expected
    // record is built from it as well.
    OptRec current = decodeOptRec(randomBytes(rng, kOptRecSize));
    CustomOptionsFiles files(
        [] { return lumtest::dataFolder() + "CustomOptions3/"; }, [&current](OptRec& rec) { rec = current; });
    platform::fs::createFolders(lumtest::dataFolder() + "CustomOptions3");
    (void)files.createOptionsSet("Round");
    // The set outlives the round, but the last line removes this option again, so a later round
    // that draws the same name doesn't meet it.
    const std::string name = randomText(rng);
    if (!files.addOption(name, "Round"))
        return;
    // What a set keeps of an option: its name and the fields of the stored layout.
    OptionFileRec expected;
    // A name that can't be converted is expected as an empty one. The bytes are kept in a named
    // string because the string_view below points into it. Mac Roman has one byte per character,
    // so cutting at kMaxNewOptionNameBytes can't split one.
    const std::string stored = platform::utf8ToMacRoman(name).value_or(platform::MacRomanText()).bytes();
    lumtest::putText(expected.name, std::string_view(stored).substr(0, kMaxNewOptionNameBytes));
    expected.options = current;
    // Going to the stored layout and back drops whatever that layout can't hold. The clamping
    // comes afterwards, so it works on the values as they come out of the stored form, which is
    // what the reader is expected to deliver.
    expected = PCRecConversion::convertFromPCRec(PCRecConversion::convertToPCRec(expected));
    clampOptRec(expected.options);
    const CustomOptionsFilesList fresh(files, "Round");
    // Looks for the shortened name, not the drawn one, since that is all the set keeps. The check
    // that follows must stop the round for -1, because the record at this index is dereferenced
    // next.
    const int at = fresh.indexOfEqualString(platform::macRomanToUtf8(expected.name.text()));
    ASSERT_GE(at, 0) << testing::PrintToString(name);
    EXPECT_EQ(lumtest::optRecText(fresh.optionFileRecFromIndex(at)->options), lumtest::optRecText(expected.options));
    (void)files.removeOption(platform::macRomanToUtf8(expected.name.text()), "Round");
}

// The course log: the records with progress, as the home window's course tab leaves them.

void courseLogRound(Rng& rng, platform::RecordingAlertPresenter&)
{
    // Both logs get the same callback, so a difference between them can't come from this value.
    const auto daily = [] { return 3u; };
    std::vector<CourseActivitiesInfo> held;
    {
        CourseLog log(lumtest::loggedOnUserFolder(), "Ada", lumtest::alerts(), daily);
        for (int i = 0; i < 3; ++i) {
            // One size in four is any 32-bit number, negative ones included; the others lie
            // between 0 and 100.
            const std::int32_t size = pick(rng, 4) == 0 ? static_cast<std::int32_t>(rng()) : pick(rng, 101);
            // Names of the course files now and then, of anything else at other times.
            const auto name = [&rng] { return pick(rng, 2) ? storableText(rng, false) : randomText(rng); };
            if (!log.addActivityCourse(name(), name(), name(), size))
                continue; // a name no record can keep exactly is never saved
            // Sets up to five marks at indexes 0 to 99 without looking at the size, so an index
            // can lie past it: size 10 with index 57, for example. With no marks at all the
            // activity may stay empty.
            for (int marks = pick(rng, 6); marks > 0; --marks)
                log.setActivityAtIndex(pick(rng, 100));
        }
        ASSERT_TRUE(log.saveChanges());
        // Empty records are left out of the expected list, so the fresh log must come back without
        // them and with the others in the same order. The records are copied because the log ends
        // with this block.
        std::copy_if(log.records().begin(), log.records().end(), std::back_inserter(held),
            [](const CourseActivitiesInfo& rec) { return !CourseLog::isEmpty(rec); });
    }
    const CourseLog fresh(lumtest::loggedOnUserFolder(), "Ada", lumtest::alerts(), daily);
    EXPECT_TRUE(fresh.records() == held) << fresh.records().size() << " records read of " << held.size();
}

// The comprehension test editor's story and quiz, and the drill text editor's text: what the
// editor saves, the editor opens again as it was typed.

class ScriptedTestEditorView final : public CompTestEditorView {
public:
    // Reading and showing share one string, so a test can type by setting it and see what the
    // presenter displayed by reading it.
    std::string storyText() const override { return story; }
    void showStory(const std::string& utf8) override { story = utf8; }
    void showTitle(const std::string&) override { }
    void showQuestion(const CompTestQuestionDisplay&) override { }
    void focusField(Field) override { }
    void selectStoryCharacters(std::size_t, std::size_t) override { }
    std::optional<CompTestChoice> runLoadDialog() override { return load; }
    // Always answers as if the user had cancelled. The round using this view writes the files
    // itself and only opens them through the presenter.
    std::optional<CompTestName> runSaveDialog(
        const std::optional<std::string>&, const std::optional<std::string>&) override
    {
        return std::nullopt;
    }
    void runReadability(const platform::MacRomanText&) override { }
    void endEditing() override { }

    std::string story;
    // The answer the load dialog will give; it must be set before OpenButton is called.
    std::optional<CompTestChoice> load;
};

void compTestRound(Rng& rng, platform::RecordingAlertPresenter&)
{
    platform::fs::createFolders(lumtest::dataFolder() + "Tests");
    (void)TestFiles::createTestSet("Round é");
    std::string story = storableText(rng);
    // Has an entry for each possible question from the start. Those not filled stay blank, and
    // they are compared as well, so the reader has to return the full number with the unused ones
    // blank.
    std::vector<CompQuestionRec> questions(QuizText::kMaxQuestions);
    // Gives 2 up to kMaxChoices: the draw runs from 0 to kMaxChoices - 2. The count is drawn once,
    // outside the loop over the questions, so they all share it.
    const int choices = 2 + pick(rng, CompQuestionRec::kMaxChoices - 1); // as many for each question
    // Most rounds type only what the checks let through, so that they reach the files; the
    // others meet the checks.
    const bool mended = pick(rng, 4) != 0;
    if (mended)
        std::erase(story, '\t');
    const auto field = [&rng, mended] {
        std::string text = storableText(rng, false);
        if (mended) {
            // The cast matters where char is signed: the bytes of an accented letter in UTF-8
            // would be negative there, count as below 0x20 and be erased.
            std::erase_if(text, [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; });
            // For a field of blanks only, the search finds nothing and returns npos, so the whole
            // text is erased. The "x" below then fills it.
            text.erase(0, text.find_first_not_of(' '));
            if (text.empty())
                text = "x";
        }
        return text;
    };
    for (int q = 0, count = 1 + pick(rng, 4); q < count; ++q) {
        CompQuestionRec& question = questions[static_cast<std::size_t>(q)];
        question.sQuestion = field();
        for (int c = 0; c < choices; ++c)
            question.sAnswer[static_cast<std::size_t>(c)] = field();
        // Counts from zero and stays below the number of choices filled in, so the correct answer
        // never points at a blank choice.
        question.nCorrectAnswer = pick(rng, choices);
    }
    if (CompTestValidation::check(story, questions))
        return; // the editor saves nothing its checks turn down
    // What the editor's save writes (CompTestEditorPresenter::saveTheStoryAndQuiz).
    const std::optional<std::string> quiz = QuizText::write(questions);
    // A quiz that couldn't be written passes on as an empty optional, so the single assertion
    // below catches a failure of writing or of conversion.
    const std::optional<platform::MacRomanText> quizBytes = quiz ? EditorText::macRomanBytes(*quiz) : std::nullopt;
    const std::optional<platform::MacRomanText> storyBytes = EditorText::storyBytes(story);
    ASSERT_TRUE(quizBytes && storyBytes);
    // Every round saves under the same set and file name, so from the second saved round on this
    // replaces existing files.
    ASSERT_EQ(TestFiles::saveQuizFile(*quizBytes, "Störy", "Round é"), 0);
    ASSERT_EQ(TestFiles::saveStoryFile(*storyBytes, "Störy", "Round é"), 0);

    ScriptedTestEditorView view;
    CompTestEditorPresenter editor(view);
    editor.initialize();
    view.load = CompTestChoice {"Round é", TestFiles::filePath("Round é", "Störy", TestFiles::kStoryExtension)};
    editor.OpenButton();
    // A story is read without the control bytes at its end (its last line ends among them).
    std::string expected = story;
    // Strips LF, tab and the other bytes below 0x20 from the end, but not blanks or 0x7f. For
    // example "a\n\x1b" becomes "a", while "a\n " stays as it is because a blank ends it.
    while (!expected.empty() && static_cast<unsigned char>(expected.back()) < 0x20)
        expected.pop_back();
    EXPECT_EQ(view.story, expected);
    // Has to hold before the loop, which indexes both lists up to the size of the one written.
    ASSERT_EQ(editor.questions().size(), questions.size());
    for (std::size_t q = 0; q < questions.size(); ++q) {
        const CompQuestionRec &read = editor.questions()[q], &held = questions[q];
        EXPECT_EQ(read.sQuestion, held.sQuestion) << "question " << q + 1;
        for (int c = 0; c < CompQuestionRec::kMaxChoices; ++c)
            EXPECT_EQ(read.sAnswer[c], held.sAnswer[c]) << "question " << q + 1 << ", choice " << choiceLetter(c);
        EXPECT_EQ(read.nCorrectAnswer, held.nCorrectAnswer) << "question " << q + 1;
    }
}

class ScriptedDrillTextView final : public DrillTextEditorView {
public:
    std::string text() const override { return shown; }
    void showText(const std::string& utf8) override { shown = utf8; }
    void showTitle(const std::string&) override { }
    void selectCharacters(std::size_t, std::size_t) override { }
    std::optional<DrillTextChoice> runLoadDialog() override { return load; }
    std::optional<DrillTextName> runSaveDialog(
        const std::optional<std::string>&, const std::optional<std::string>&) override
    {
        return saveAs;
    }
    void runReadability(const platform::MacRomanText&) override { }
    void endEditing() override { }

    std::string shown;
    std::optional<DrillTextChoice> load;
    // The answer the save dialog will give; it must be set before SaveAsButton is called.
    std::optional<DrillTextName> saveAs;
};

void drillTextRound(Rng& rng, platform::RecordingAlertPresenter&)
{
    platform::fs::createFolders(lumtest::dataFolder() + "DrillText/Round é");
    ScriptedDrillTextView view;
    DrillTextEditorPresenter editor(view);
    editor.initialize();
    view.shown = storableText(rng);
    if (view.shown.empty())
        return; // the editor saves no empty text
    // Setting the view's text directly doesn't reach the presenter, so this call tells it about
    // the change, as typing would.
    editor.textChanged();
    view.saveAs = DrillTextName {"Round é", "Tëxt"};
    editor.SaveAsButton();
    // The sign that the save went through: a document still marked as changed would mean the file
    // wasn't written, and reopening would compare against old contents.
    ASSERT_FALSE(editor.document().changed());

    ScriptedDrillTextView again;
    DrillTextEditorPresenter reopened(again);
    reopened.initialize();
    again.load = DrillTextChoice {"Round é", DrillFiles::textPath("Round é", "Tëxt")};
    reopened.OpenButton();
    // The whole text must come back, line ends and control bytes at its end included, unlike a
    // story, which loses them.
    EXPECT_EQ(again.shown, view.shown);
}

// A user list: every line the import takes makes a user who logs on with the line's password
// and belongs to the line's class.

void userListRound(Rng& rng, platform::RecordingAlertPresenter&)
{
    ImportUserListPresenter importer(LumVersion::lumVersion());
    importer.chooseDelimiterRow(pick(rng, 2));
    const char delimiter = importer.delimiter();
    // Taken before the import, so it also names the users earlier rounds created. A line with one
    // of those names is left out below.
    const std::vector<std::string> existing = AdminUsers::listOfKind(UsersUtils::kAllUsers);
    // A picture of the classes as they were before the import. It is needed afterwards to tell a
    // class the list created from one that already existed.
    const Classes before(lumtest::dataFolder(), lumtest::alerts());
    // Ignores case, so "ann" counts as taken once "Ann" is there. It serves for the users, for the
    // names within the list and for the members of a class.
    const auto known = [](const std::vector<std::string>& names, const std::string& name) {
        return std::any_of(names.begin(), names.end(),
            [&name](const std::string& other) { return LumStringList::equalIgnoringCase(other, name); });
    };
    struct Line {
        std::string name, password, className;
    };
    std::vector<Line> lines;
    std::vector<std::string> names;
    std::string list;
    for (int i = 0; i < 3; ++i) {
        std::string name = storableText(rng, false), password = storableText(rng, false);
        // A delimiter inside the name or the password would shift the fields after it. The class
        // name is the last field and keeps whatever was drawn.
        std::erase(name, delimiter);
        std::erase(password, delimiter);
        // One password in eight is the word "none", which the checks below treat as no password to
        // test. The class name gets the same word in one line of six.
        if (pick(rng, 8) == 0)
            password = "none";
        const std::string className = pick(rng, 6) == 0 ? std::string("none") : storableText(rng, false);
        const std::string line = name + delimiter + password + delimiter + className;
        // What the import is expected to make of each field. The raw fields go into the list,
        // while the checks before and after the import work with the cleaned ones.
        const Line cleaned {UserListFile::cleanName(name, delimiter), UserListFile::cleanName(password, delimiter),
            UserListFile::cleanName(className, delimiter)};
        // Only lines the import takes: any other refuses the whole list with a message.
        if (cleaned.name.empty() || EditorText::characterCount(line) > UserListFile::kMaxLineCharacters
            || AdminUsers::isReservedName(cleaned.name) || !AdminUsers::nameRefusal(cleaned.name).empty()
            || (cleaned.password != "none" && !AdminUsers::isStorablePassword(cleaned.password))
            || holdsControlByte(cleaned.className) || known(existing, cleaned.name) || known(names, cleaned.name))
            continue;
        names.push_back(cleaned.name);
        lines.push_back(cleaned);
        // Lines end in CR or CR LF at random, so one list can mix both kinds and the import has to
        // split it correctly either way.
        list += line + (pick(rng, 2) ? "\r" : "\r\n");
    }
    if (lines.empty())
        return;
    // The import must report exactly as many users as there are lines. A smaller number would mean
    // it turned down a line that the checks above let through.
    ASSERT_EQ(importer.importText(list), static_cast<int>(lines.size())) << testing::PrintToString(list);
    const std::vector<std::string> users = AdminUsers::listOfKind(UsersUtils::kAllUsers);
    const Classes classes(lumtest::dataFolder(), lumtest::alerts());
    for (const Line& line : lines) {
        SCOPED_TRACE(testing::PrintToString(line.name));
        EXPECT_TRUE(known(users, line.name));
        if (line.password != "none") {
            EXPECT_TRUE(LumAdmin::isPasswordCorrect(line.password, line.name));
        }
        if (line.className.empty() || line.className == "none")
            continue;
        // The class is searched for the name as the user store keeps it, which needn't be spelled
        // as in the line.
        const std::string member = LumAdmin::storedUserName(line.name);
        const auto entry = std::find_if(classes.classList().begin(), classes.classList().end(),
            [&line](const Classes::ClassEntry& c) { return LumStringList::equalIgnoringCase(c.name, line.className); });
        // Guards the uses of entry below, which would otherwise dereference the end of the list
        // when the class is missing.
        ASSERT_NE(entry, classes.classList().end()) << testing::PrintToString(line.className);
        // A class that was there before the import may match in another case and keep its old
        // spelling, so the exact name is only checked for a class not found in that earlier list.
        if (!before.isDuplicateClass(line.className)) {
            EXPECT_EQ(entry->name, line.className); // a new class is named as the line has it
        }
        EXPECT_TRUE(known(entry->users, member));
    }
}

// A game text saved by its editor and opened again: as typed, less what every reader of game
// texts leaves out (the blanks at the ends of lines and the line ends at the end).

class ScriptedGameTextView final : public EditGameTextView {
public:
    std::string text() const override { return shown; }
    void showText(const std::string& utf8) override { shown = utf8; }
    void showTitle(const std::string&) override { }
    void selectCharacters(std::size_t, std::size_t) override { }
    // The open and save dialogs both answer with the same name, so one field decides where a text
    // is saved and which one is opened.
    std::optional<std::string> runOpenDialog(std::int32_t) override { return name; }
    std::optional<std::string> runSaveDialog(std::int32_t, const std::optional<std::string>&) override { return name; }
    void endEditing() override { }

    std::string shown;
    std::optional<std::string> name;
};

/// A word of a game text: letters, accented ones and signs, no blank, no quote.
std::string gameWord(Rng& rng, int most)
{
    // The straight quote is missing because gameText puts it around words. The tab is in the list
    // as part of a word; words are separated by spaces alone.
    static const std::vector<std::string> letters {"a", "Z", "7", "é", "Å", "ü", "ß", "€", "Œ", "“", "—", "¬", "©", "ﬁ",
        "&", "<", "'", "@", "/", "#", ".", "%@", "\t"};
    std::string word;
    // Draws 1 to most pieces, not characters: as "%@" is two characters, a word with most at 12
    // can reach 24.
    for (int i = 0, count = 1 + pick(rng, most); i < count; ++i)
        word += letters[static_cast<std::size_t>(pick(rng, static_cast<int>(letters.size())))];
    return word;
}

/// A text of a few lines in the game's line format, with blanks at some line ends, an empty
/// line or line ends at the end now and then, and a fault of format at times.
std::string gameText(Rng& rng, std::int32_t game)
{
    std::string text;
    for (int line = 0, lines = 1 + pick(rng, 4); line < lines; ++line) {
        std::string words;
        // The number of words per line that each game's format asks for: four for games 1 and 3,
        // five for game 2, six for game 4. Game 5 takes any number from 1 to 6.
        const int count = game == 1 ? 4 : game == 2 ? 5 : game == 3 ? 4 : game == 4 ? 6 : 1 + pick(rng, 6);
        for (int w = 0; w < count; ++w) {
            if (w > 0)
                words += ' ';
            if (game == 3 || game == 4) {
                // In game 4 the first two entries may have up to 60 pieces; the other quoted
                // entries, and those of game 3, stop at 30.
                const int most = game == 4 && w < 2 ? 60 : 30;
                // In game 4 the second entry is left empty, as a bare pair of quotes, in one case
                // out of three. The draw is made for that entry only.
                words += '"' + (game == 4 && w == 1 && pick(rng, 3) == 0 ? std::string() : gameWord(rng, most)) + '"';
            } else
                words += gameWord(rng, game == 5 ? 40 : 12);
        }
        if (pick(rng, 8) == 0)
            words += pick(rng, 2) ? " " : "  ";
        // Lines are joined by "\n", and the last one gets its own in one text out of four.
        text += words + (line + 1 < lines || pick(rng, 4) == 0 ? "\n" : "");
    }
    return text;
}

void gameTextRound(Rng& rng, platform::RecordingAlertPresenter& alerts)
{
    const std::int32_t game = 1 + pick(rng, 5);
    platform::fs::createFolders(GameTextFileUtils::gameFolderPath(game));
    ScriptedGameTextView view;
    EditGameTextPresenter editor(view);
    editor.setGameNameFromNumber(game, "");
    editor.initialize();
    view.shown = gameText(rng, game);
    if (GameTextValidator::validateText(game, view.shown))
        return; // the editor saves nothing its check turns down
    // The name depends only on the game, so a later round for the same game saves over the text
    // already there.
    view.name = "Wörds " + std::to_string(game);
    editor.textChanged();
    editor.SaveAsButton();
    // A save that was refused shows a message, so this stops the round before it reopens a text
    // that was never written.
    ASSERT_TRUE(alerts.shown().empty()) << alerts.shown().front().text;

    ScriptedGameTextView again;
    EditGameTextPresenter reopened(again);
    reopened.setGameNameFromNumber(game, "");
    reopened.initialize();
    again.name = view.name;
    reopened.OpenButton();
    std::string expected;
    std::size_t from = 0;
    // Runs while from is at most the size, so the piece after a final "\n" is handled too. For "ab
    // \nc\n\n" the lines are "ab", "c" and two empty ones, and expected is "ab\nc" once the line
    // ends at the end are gone.
    while (from <= view.shown.size()) {
        const std::size_t end = std::min(view.shown.find('\n', from), view.shown.size());
        std::string line = view.shown.substr(from, end - from);
        // For a line of blanks only, the search returns npos, and adding 1 wraps to 0, so the
        // whole line is cleared. Tabs aren't counted as blanks here.
        line.erase(line.find_last_not_of(' ') + 1);
        expected += line + '\n';
        from = end + 1;
    }
    expected.erase(expected.find_last_not_of('\n') + 1);
    EXPECT_EQ(again.shown, expected);
}

// The set exchange: a set exported and imported under another name holds the same files,
// byte for byte.

std::map<std::string, std::string> filesIn(const std::string& folder)
{
    // Maps each file name to its contents, so two folders compare equal whatever order they are
    // listed in. The folder must end in "/", as names are appended directly. A folder that can't
    // be listed gives an empty map, just like an empty one.
    std::map<std::string, std::string> files;
    if (auto entries = platform::fs::list(folder))
        for (const auto& e : *entries)
            files[e.name] = platform::fs::readFile(folder + e.name).value_or("(unreadable)");
    return files;
}

void compTestSetExchangeRound(Rng& rng, platform::RecordingAlertPresenter&)
{
    platform::fs::createFolders(lumtest::dataFolder() + "Tests");
    platform::fs::createFolders(lumtest::dataFolder() + "ImportExport");
    const std::string set = "Öut", back = "Bäck", exported = lumtest::dataFolder() + "ImportExport/Set é.exp";
    // Must succeed, so no set of this name may remain from the round before. That is why the early
    // return below removes the set as well.
    ASSERT_TRUE(TestFiles::createTestSet(set));
    for (int i = 0, count = 1 + pick(rng, 3); i < count; ++i) {
        std::string name = randomText(rng);
        std::erase(name, '#'); // the export refuses such a name, saying why (its sections are marked by "#")
        if (TestFiles::filePath(set, name, TestFiles::kStoryExtension).empty())
            continue; // a name the set's files cannot have
        // Raw bytes and not text: the exchange has to carry line ends, NULs and bytes that look
        // like its own section marks unchanged.
        const platform::MacRomanText story(randomBytes(rng, static_cast<std::size_t>(pick(rng, 600))));
        const platform::MacRomanText quiz(randomBytes(rng, static_cast<std::size_t>(pick(rng, 300))));
        // The story goes first: if its name is refused, the quiz is skipped too. Once it is saved,
        // the quiz under the same name must also succeed.
        if (TestFiles::saveStoryFile(story, name, set) != 0)
            continue; // a name too long for the file system
        ASSERT_EQ(TestFiles::saveQuizFile(quiz, name, set), 0);
    }
    if (filesIn(TestFiles::testSetFolderPath(set)).empty()) {
        (void)TestFiles::removeTestSet(set);
        return; // an empty set is not exported
    }
    ASSERT_TRUE(TestFiles::exportTestSet(set, exported));
    ASSERT_TRUE(TestFiles::importTestSet(back, exported));
    EXPECT_EQ(filesIn(TestFiles::testSetFolderPath(back)), filesIn(TestFiles::testSetFolderPath(set)));
    (void)TestFiles::removeTestSet(set);
    (void)TestFiles::removeTestSet(back);
    (void)platform::fs::removeFile(exported);
}

void drillTextSetExchangeRound(Rng& rng, platform::RecordingAlertPresenter&)
{
    platform::fs::createFolders(lumtest::dataFolder() + "DrillText");
    platform::fs::createFolders(lumtest::dataFolder() + "ImportExport");
    const std::string set = "Öut", back = "Bäck", exported = lumtest::dataFolder() + "ImportExport/Texts é.exp";
    ASSERT_TRUE(DrillFiles::createDrillSet(set));
    for (int i = 0, count = 1 + pick(rng, 3); i < count; ++i) {
        const platform::MacRomanText text(randomBytes(rng, static_cast<std::size_t>(pick(rng, 600))));
        std::string name = randomText(rng);
        std::erase(name, '#'); // the export refuses such a name, saying why (its sections are marked by "#")
        (void)DrillFiles::saveDrillTextFile(set, name, text); // refused for a name no file can have
    }
    // Every save may have been refused, which leaves a set with nothing to export. It is removed
    // so that the next round can create it again.
    if (filesIn(DrillFiles::getFolderPath(set)).empty()) {
        (void)DrillFiles::removeDrillSet(set);
        return;
    }
    ASSERT_TRUE(DrillFiles::exportDrillSet(set, exported));
    ASSERT_TRUE(DrillFiles::importDrillSet(back, exported));
    EXPECT_EQ(filesIn(DrillFiles::getFolderPath(back)), filesIn(DrillFiles::getFolderPath(set)));
    (void)DrillFiles::removeDrillSet(set);
    (void)DrillFiles::removeDrillSet(back);
    (void)platform::fs::removeFile(exported);
}

void customOptionSetExchangeRound(Rng& rng, platform::RecordingAlertPresenter&)
{
    platform::fs::createFolders(lumtest::dataFolder() + "CustomOptions3");
    platform::fs::createFolders(lumtest::dataFolder() + "ImportExport");
    CustomOptionsFiles& files = CustomOptionsFiles::instance();
    const std::string set = "Öpts", back = "Bäck", exported = lumtest::dataFolder() + "ImportExport/Opts é.exp";
    // Records of any bytes, as another program may have left them, now and then with bytes
    // behind the last whole record: an exchange carries the set file as it is.
    std::string bytes = randomBytes(rng, kPCRecSize * static_cast<std::size_t>(pick(rng, 4)));
    // Adds 1 to kPCRecSize - 1 bytes in one case out of three, which is never enough for a whole
    // record. With zero records drawn, the file may hold only this remainder or nothing at all.
    if (pick(rng, 3) == 0)
        bytes += randomBytes(rng, 1 + static_cast<std::size_t>(pick(rng, kPCRecSize - 1)));
    // Written straight to the set's path, past the option functions, as these would only produce
    // whole records.
    ASSERT_EQ(platform::fs::writeFileAtomically(files.getFilePath(set), bytes), platform::kNoErr);
    ASSERT_TRUE(files.exportOptionsSet(set, exported));
    ASSERT_TRUE(files.importOptionsSet(back, exported));
    // The read gives an optional, so a missing file differs from any contents, even from an empty
    // set.
    EXPECT_EQ(platform::fs::readFile(files.getFilePath(back)), bytes);
    EXPECT_EQ(CustomOptionsFilesList(files, back).names(), CustomOptionsFilesList(files, set).names());
    (void)files.removeOptionsSet(set);
    (void)files.removeOptionsSet(back);
    (void)platform::fs::removeFile(exported);
}

void drillSetExchangeRound(Rng& rng, platform::RecordingAlertPresenter&)
{
    for (const char* folder : {"Drills3", "CustomOptions3", "DrillText", "ImportExport"})
        platform::fs::createFolders(lumtest::dataFolder() + folder);
    const std::string drills = "Drîlls", back = "Bäck", options = "Öpts", texts = "Tëxts";
    const std::string exported = lumtest::dataFolder() + "ImportExport/Drills é.exp";
    // The option set and the drill text set the sessions name travel with the drill set.
    const std::string optionFile = CustomOptionsFiles::instance().getFilePath(options);
    // At least one whole record and at most three, with no remainder.
    const std::string optionBytes = randomBytes(rng, kPCRecSize * static_cast<std::size_t>(1 + pick(rng, 3)));
    ASSERT_EQ(platform::fs::writeFileAtomically(optionFile, optionBytes), platform::kNoErr);
    ASSERT_TRUE(DrillFiles::createDrillSet(texts));
    for (int i = 0, count = 1 + pick(rng, 3); i < count; ++i) {
        std::string name = randomText(rng);
        std::erase(name, '#'); // the export refuses such a name, saying why (its sections are marked by "#")
        (void)DrillFiles::saveDrillTextFile(
            texts, name, platform::MacRomanText(randomBytes(rng, static_cast<std::size_t>(pick(rng, 600)))));
    }
    ASSERT_TRUE(DrillSessionFiles::createDrillSessionSet(drills));
    {
        DrillSessionFilesList store(drills);
        auto session = [&rng, &options, &texts] {
            DrillSessionRec s = decodeDrillSessionRec(randomBytes(rng, kDrillSessionRecSize));
            // Replaces the random set names so that each session refers to the two sets prepared
            // above. The conversions can be dereferenced because every character of both names
            // exists in Mac Roman.
            s.textSet.setText(*platform::utf8ToMacRoman(texts));
            s.optSet.setText(*platform::utf8ToMacRoman(options));
            return s;
        };
        for (int i = 0, count = 1 + pick(rng, 2); i < count; ++i)
            if (!store.addNewDrillFromSession(session(), randomText(rng))) {
                // Falls back on a plain name when the random one is refused, so the set is sure to
                // hold at least one drill.
                ASSERT_TRUE(
                    store.addNewDrillFromSession(session(), "Drill " + std::to_string(i))); // a name it can keep
            }
        ASSERT_TRUE(store.saveToFile());
    }
    const std::string drillFile = DrillSessionFiles::getFilePath(drills);
    // The drill file and the text files are recorded before the export and before the carried sets
    // are disturbed, so they can serve as the expected contents after the import.
    const std::optional<std::string> drillBytes = platform::fs::readFile(drillFile);
    const auto textFiles = filesIn(DrillFiles::getFolderPath(texts));
    ASSERT_TRUE(DrillSessionFiles::exportDrillSessionSet(drills, exported));

    // The carried sets changed meanwhile: the import puts them back as they were exported.
    ASSERT_EQ(platform::fs::writeFileAtomically(optionFile, "changed"), platform::kNoErr);
    (void)DrillFiles::removeDrillSet(texts);
    // Only the drill set gets the new name; the carried sets return under their own. The import
    // meets one of them with other contents and the other missing, so it must both replace and
    // create.
    ASSERT_TRUE(DrillSessionFiles::importDrillSessionSet(back, exported));
    EXPECT_EQ(platform::fs::readFile(DrillSessionFiles::getFilePath(back)), drillBytes);
    EXPECT_EQ(platform::fs::readFile(optionFile), optionBytes);
    EXPECT_EQ(filesIn(DrillFiles::getFolderPath(texts)), textFiles);
    const DrillSessionFilesList imported(back);
    EXPECT_EQ(imported.loadStatus(), DrillSessionFilesList::LoadStatus::Loaded);
    EXPECT_EQ(imported.count(), DrillSessionFilesList(drills).count());
    // Both drill sets and the two carried ones are removed, because the next round asserts that it
    // can create the drill set and the text set afresh.
    DrillSessionFiles::removeDrillSessionSet(drills);
    DrillSessionFiles::removeDrillSessionSet(back);
    (void)CustomOptionsFiles::instance().removeOptionsSet(options);
    (void)DrillFiles::removeDrillSet(texts);
    (void)platform::fs::removeFile(exported);
}

void gameTextExchangeRound(Rng& rng, platform::RecordingAlertPresenter& alerts)
{
    const std::int32_t game = 1 + pick(rng, 5);
    platform::fs::createFolders(GameTextFileUtils::gameFolderPath(game));
    platform::fs::createFolders(lumtest::dataFolder() + "ImportExport");
    ScriptedGameTextView view;
    EditGameTextPresenter editor(view);
    editor.setGameNameFromNumber(game, "");
    editor.initialize();
    view.shown = gameText(rng, game);
    if (GameTextValidator::validateText(game, view.shown))
        return; // the editor saves nothing its check turns down
    view.name = "Öut " + std::to_string(game);
    editor.textChanged();
    editor.SaveAsButton();
    // Any message here means the text wasn't saved as expected, and there would be nothing valid
    // to export.
    ASSERT_TRUE(alerts.shown().empty()) << alerts.shown().front().text;

    const std::string exported = lumtest::dataFolder() + "ImportExport/Game é.exp";
    const std::string back = "Bäck " + std::to_string(game);
    ASSERT_TRUE(GameTextFileUtils::exportGameTextFile(*view.name, game, exported));
    // The check the game text commands give an import: the stored text's own.
    ASSERT_TRUE(GameTextFileUtils::importGameTextFile(exported, game, back,
        [game](std::string_view text) { return !GameTextValidator::validateStored(game, text); }));
    // Compares the two stored texts with each other rather than with the typed one, since saving
    // may already have left out blanks and line ends. Both texts are deleted afterwards, so the
    // next round for this game finds both names free.
    EXPECT_EQ(GameTextFileUtils::readGameText(GameTextFileUtils::gameTextPath(back, game)),
        GameTextFileUtils::readGameText(GameTextFileUtils::gameTextPath(*view.name, game)));
    (void)GameTextFileUtils::deleteGameTextFile(*view.name, game);
    (void)GameTextFileUtils::deleteGameTextFile(back, game);
    (void)platform::fs::removeFile(exported);
}

// One line per store. A new store needs only its round function and an entry here to be run as a
// test of its own.
const RoundTrip kStores[] = {
    {"options", optionsRound},
    {"filter", filterRound},
    {"globalConfig", globalConfigRound},
    {"gameRecord", gameRecordRound},
    {"prefs", prefsRound},
    {"windowFrames", windowFramesRound},
    {"classes", classesRound},
    {"scores", scoresRound},
    {"keyPrefs", keyPrefsRound},
    {"bookmarks", bookmarksRound},
    {"recentDocuments", recentDocumentsRound},
    {"password", passwordRound},
    {"drillSet", drillSetRound},
    {"customOptionSet", customOptionSetRound},
    {"courseLog", courseLogRound},
    {"storyAndQuiz", compTestRound},
    {"drillText", drillTextRound},
    {"userList", userListRound},
    {"gameText", gameTextRound},
    {"testSetExchange", compTestSetExchangeRound},
    {"drillTextSetExchange", drillTextSetExchangeRound},
    {"customOptionSetExchange", customOptionSetExchangeRound},
    {"drillSetExchange", drillSetExchangeRound},
    {"gameTextExchange", gameTextExchangeRound},
};

// Joins the settings fixture, which supplies the folders and the recorded alerts, with the table
// as parameter. Each entry runs as a separate test with its own fixture object.
class StoreRoundTripTest : public lumtest::SettingsTest, public ::testing::WithParamInterface<RoundTrip> { };

} // namespace

TEST_P(StoreRoundTripTest, GivesBackWhateverItsWriterTook)
{
    // Each store starts its own generator, so its values don't depend on which other stores run or
    // in what order.
    Rng rng(20261224); // the same values every run, so a failure can be looked at again
    // A failed ASSERT inside a round only leaves that round's function, so HasFailure is what
    // keeps the next round from starting on the state it left.
    for (int i = 0; i < kIterations && !HasFailure(); ++i) {
        SCOPED_TRACE("round " + std::to_string(i));
        GetParam().round(rng, mAlerts);
        // The alerts are checked after every round, so a message is reported with the number of
        // the round that caused it. Rounds that ignore their second parameter are covered by this
        // check too.
        ASSERT_TRUE(mAlerts.shown().empty()) << mAlerts.shown().front().text;
        // A file name containing ".corrupt" is taken as the mark of a store that was set aside as
        // unreadable. Both the user's folder and the data folder are searched, since the stores
        // are spread over the two.
        for (const std::string& name : namesIn(lumtest::loggedOnUserFolder()))
            ASSERT_EQ(name.find(".corrupt"), std::string::npos) << name;
        for (const std::string& name : namesIn(lumtest::dataFolder()))
            ASSERT_EQ(name.find(".corrupt"), std::string::npos) << name;
    }
}

// Names each test by its label, giving for example
// EveryStore/StoreRoundTripTest.GivesBackWhateverItsWriterTook/options, so a single store can be
// picked with a test filter.
INSTANTIATE_TEST_SUITE_P(EveryStore, StoreRoundTripTest, ::testing::ValuesIn(kStores),
    [](const ::testing::TestParamInfo<RoundTrip>& info) { return std::string(info.param.label); });
