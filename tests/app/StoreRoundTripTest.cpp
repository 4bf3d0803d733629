// Every store the program writes, fed seeded random values of everything its writer takes:
// whatever a writer accepts, a fresh reader of the same store gives back unchanged, without a
// message and without setting the file aside. One table of stores (a small adapter each).
#include "core/SettingsTestSupport.h"
#include "core/lists/LumCat.h"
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
#include "core/users/ScoresList.h"
#include "games/records/GameRecordFile.h"
#include "games/records/GameVals.h"
#include "platform/files/FileSystem.h"
#include "platform/text/MacRoman.h"
#include "reading/stores/BookMarks.h"
#include "reading/stores/KeyMapping.h"
#include "reading/stores/RecentDocuments.h"
#include "training/drills/DrillSessionFiles.h"
#include "training/drills/DrillSessionFilesList.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

using Rng = std::mt19937;

constexpr int kIterations = 150;

int pick(Rng& rng, int below)
{
    return std::uniform_int_distribution<int>(0, below - 1)(rng);
}

/// Bytes of any value.
std::string randomBytes(Rng& rng, std::size_t size)
{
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
    static const std::vector<std::string> pieces {"a", "Z", "7", " ", "é", "Å", "ü", "ß", "€", "&", "<", ">", "\"", "'",
        "&amp;", "]]>", "\t", "\n", "\r", "\x01", "\x1b", "\x7f", std::string(1, '\0'), "☃", "😀", "/", "#", ".", "%@",
        "%s", "\xff", "\xc3"};
    std::string text;
    const int count = pick(rng, 10) == 0 ? 40 + pick(rng, 80) : pick(rng, 8);
    for (int i = 0; i < count; ++i)
        text += pieces[static_cast<std::size_t>(pick(rng, static_cast<int>(pieces.size())))];
    return text;
}

template<typename Field> void fillName(Field& field, Rng& rng)
{
    const std::string text = randomText(rng);
    std::memset(field, 0, sizeof field);
    std::memcpy(field, text.data(), std::min(text.size(), sizeof field - 1));
}

struct RoundTrip {
    const char* label;
    /// One round: writes random values through the store, then reads them back through a
    /// fresh store and compares.
    std::function<void(Rng&, lumtest::SettingsTest&)> round;
};

std::string userFile(const std::string& name)
{
    return lumtest::loggedOnUserFolder() + name;
}

// The records: random bytes make every value each field can hold.

void optionsRound(Rng& rng, lumtest::SettingsTest&)
{
    OptRec written = decodeOptRec(randomBytes(rng, kOptRecSize));
    CurrentOptions store(lumtest::loggedOnUserFolder, lumtest::alerts());
    (void)store.loadOptionsFile();
    store.setOptions(written);
    OptRec held;
    store.getOptions(held);
    CurrentOptions fresh(lumtest::loggedOnUserFolder, lumtest::alerts());
    ASSERT_TRUE(fresh.loadOptionsFile());
    OptRec read;
    fresh.getOptions(read);
    EXPECT_EQ(lumtest::optRecText(read), lumtest::optRecText(held));
}

void filterRound(Rng& rng, lumtest::SettingsTest&)
{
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

void globalConfigRound(Rng& rng, lumtest::SettingsTest&)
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

void gameRecordRound(Rng& rng, lumtest::SettingsTest&)
{
    // The options are mended for play at every load (to the game's texts); the counts and the
    // reserve travel as they are.
    const std::int32_t game = 1 + pick(rng, 5);
    const LumCat texts;
    GameRecordFile store(game, lumtest::loggedOnUserFolder, lumtest::alerts());
    GameVals held;
    ASSERT_EQ(store.loadDB(held, texts), 0);
    const GameVals random = decodeGameVals(randomBytes(rng, kGameValsSize));
    std::memcpy(held.totalWins, random.totalWins, sizeof held.totalWins);
    held.numIncorrect = random.numIncorrect;
    held.numCorrect = random.numCorrect;
    std::memcpy(held.reserve, random.reserve, sizeof held.reserve);
    ASSERT_EQ(store.saveDB(held), 0);
    GameRecordFile fresh(game, lumtest::loggedOnUserFolder, lumtest::alerts());
    GameVals read;
    ASSERT_EQ(fresh.loadDB(read, texts), 0);
    EXPECT_TRUE(read == held);
}

// The property lists: texts of every kind.

void prefsRound(Rng& rng, lumtest::SettingsTest&)
{
    CurrentPrefs store(ObjUtils::userFolderPath, lumtest::alerts());
    ASSERT_TRUE(store.loadPrefsFileForUser("Ada"));
    std::map<std::string, int> kinds;
    for (int i = 0; i < 6; ++i) {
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
                const std::uint64_t bits = (std::uint64_t {rng()} << 32) | rng();
                std::memcpy(&value, &bits, sizeof value);
            } while (value != value); // a NaN is equal to nothing, itself included
            store.setDoubleValue(value, key);
        }
        }
    }
    CurrentPrefs fresh(ObjUtils::userFolderPath, lumtest::alerts());
    ASSERT_TRUE(fresh.loadPrefsFileForUser("Ada"));
    for (const auto& [key, kind] : kinds) {
        SCOPED_TRACE(testing::PrintToString(key));
        EXPECT_EQ(fresh.hasKey(key), store.hasKey(key));
        EXPECT_EQ(fresh.stringValue(key), store.stringValue(key));
        EXPECT_EQ(fresh.intValue(key), store.intValue(key));
        EXPECT_EQ(fresh.boolValue(key), store.boolValue(key));
        const double a = fresh.doubleValue(key), b = store.doubleValue(key);
        EXPECT_TRUE(a == b || (a != a && b != b)) << kind;
    }
}

void windowFramesRound(Rng& rng, lumtest::SettingsTest&)
{
    WindowFrames store(lumtest::dataFolder, lumtest::alerts());
    std::vector<std::string> names;
    for (int i = 0; i < 3; ++i) {
        names.push_back(randomText(rng));
        const SavedFrame frame {
            static_cast<int>(rng()), static_cast<int>(rng()), static_cast<int>(rng()), static_cast<int>(rng())};
        (void)store.saveFrame(names.back(), frame);
    }
    WindowFrames fresh(lumtest::dataFolder, lumtest::alerts());
    for (const std::string& name : names) {
        SCOPED_TRACE(testing::PrintToString(name));
        const auto held = store.frame(name);
        const auto read = fresh.frame(name);
        ASSERT_EQ(read.has_value(), held.has_value());
        if (held)
            EXPECT_TRUE(
                read->x == held->x && read->y == held->y && read->width == held->width && read->height == held->height);
    }
}

void classesRound(Rng& rng, lumtest::SettingsTest& test)
{
    static const std::vector<std::string> users {"Ann", "Zoë", "Émile"};
    for (const std::string& u : users)
        platform::fs::createFolders(lumtest::dataFolder() + "Users/" + u);
    std::vector<Classes::ClassEntry> held;
    {
        Classes store(lumtest::dataFolder(), lumtest::alerts());
        for (int i = 0; i < 3; ++i) {
            const std::string name = randomText(rng);
            if (!store.isDuplicateClass(name) && store.addClass(name))
                store.addUser(users[static_cast<std::size_t>(pick(rng, 3))], name);
        }
        ASSERT_TRUE(store.updateClasses());
        held = store.classList();
    }
    const Classes fresh(lumtest::dataFolder(), lumtest::alerts());
    ASSERT_EQ(fresh.classList().size(), held.size());
    for (std::size_t i = 0; i < held.size(); ++i) {
        EXPECT_EQ(fresh.classList()[i].name, held[i].name);
        EXPECT_EQ(fresh.classList()[i].users, held[i].users);
    }
    (void)test;
}

void scoresRound(Rng& rng, lumtest::SettingsTest&)
{
    ScoresList store("Ada", lumtest::loggedOnUserFolder(), lumtest::alerts());
    ScoreRec rec;
    rec.speedValue = static_cast<std::int32_t>(rng());
    rec.percentComp = static_cast<std::int32_t>(rng());
    rec.seconds = static_cast<decltype(rec.seconds)>(rng());
    fillName(rec.name, rng);
    fillName(rec.setName, rng);
    fillName(rec.preSetOptionSet, rng);
    fillName(rec.preSetOption, rng);
    rec.normalMode = static_cast<std::uint8_t>(pick(rng, 256));
    if (!store.addScore(rec))
        return;
    const std::vector<ScoreRec> held = store.scores();
    const ScoresList fresh("Ada", lumtest::loggedOnUserFolder(), lumtest::alerts());
    EXPECT_EQ(fresh.scores(), held);
}

void keyPrefsRound(Rng& rng, lumtest::SettingsTest&)
{
    KeyMapping store(ObjUtils::userFolderPath, lumtest::alerts());
    (void)store.loadPrefsFileForUser("Ada");
    (void)store.setKey(
        static_cast<std::uint16_t>(rng()), pick(rng, 2) == 1, pick(rng, 2) == 1, pick(rng, KeyMapping::kFunctionCount));
    KeyMapping fresh(ObjUtils::userFolderPath, lumtest::alerts());
    ASSERT_TRUE(fresh.loadPrefsFileForUser("Ada"));
    for (int i = 0; i < KeyMapping::kFunctionCount; ++i)
        EXPECT_EQ(fresh.strokeAtIndex(i), store.strokeAtIndex(i)) << i;
}

void bookmarksRound(Rng& rng, lumtest::SettingsTest&)
{
    // A path may hold anything a file name may: every byte but "/" and NUL.
    std::string fileName = randomText(rng);
    std::erase(fileName, '/');
    std::erase(fileName, '\0');
    const std::string text = lumtest::loggedOnUserFolder() + "texts/" + (fileName.empty() ? "t" : fileName) + ".txt";
    platform::fs::createFolders(lumtest::loggedOnUserFolder() + "texts");
    if (platform::fs::writeFileAtomically(text, "A story.") != 0)
        return; // a name too long for the file system
    BookMarks store(lumtest::loggedOnUserFolder, lumtest::alerts());
    (void)store.add(randomText(rng), text, static_cast<std::int32_t>(rng()));
    const BookMarks fresh(lumtest::loggedOnUserFolder, lumtest::alerts());
    EXPECT_EQ(fresh.all(), store.all());
}

void recentDocumentsRound(Rng& rng, lumtest::SettingsTest&)
{
    RecentDocuments store(lumtest::loggedOnUserFolder, lumtest::alerts());
    (void)store.noteNewRecentDocument("/" + randomText(rng));
    RecentDocuments fresh(lumtest::loggedOnUserFolder, lumtest::alerts());
    EXPECT_EQ(fresh.recentDocuments(), store.recentDocuments());
}

void passwordRound(Rng& rng, lumtest::SettingsTest&)
{
    const std::string password = randomText(rng);
    const std::optional<std::string> stored = LumEncryption::encryptPassword(password);
    if (!stored || !LumAdmin::setPassword(*stored, "Ada"))
        return;
    EXPECT_TRUE(LumAdmin::isPasswordCorrect(password, "Ada"));
}

// The sets.

void drillSetRound(Rng& rng, lumtest::SettingsTest&)
{
    platform::fs::createFolders(lumtest::dataFolder() + "Drills3");
    (void)DrillSessionFiles::createDrillSessionSet("Round");
    DrillSessionFilesList store("Round");
    auto session = [&rng] {
        DrillSessionRec s = decodeDrillSessionRec(randomBytes(rng, kDrillSessionRecSize));
        for (char* field : {s.textSet, s.textName, s.optSet, s.optName})
            field[80] = '\0'; // the editor's names always end within their fields
        return s;
    };
    for (int i = 0; i < 2; ++i) {
        const std::string name = randomText(rng);
        if (store.indexOfEqualString(name) == -1 && store.addNewDrillFromSession(session(), name)) {
            const int at = store.indexOfEqualString(name);
            ASSERT_GE(at, 0);
            EXPECT_TRUE(store.addSession(session(), at));
        }
    }
    ASSERT_TRUE(store.saveToFile());
    const DrillSessionFilesList fresh("Round");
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
            EXPECT_EQ(encodeDrillSessionRec(read[s]), encodeDrillSessionRec(expected));
        }
    }
}

void customOptionSetRound(Rng& rng, lumtest::SettingsTest&)
{
    OptRec current = decodeOptRec(randomBytes(rng, kOptRecSize));
    CustomOptionsFiles files(
        [] { return lumtest::dataFolder() + "CustomOptions3/"; }, [&current](OptRec& rec) { rec = current; });
    platform::fs::createFolders(lumtest::dataFolder() + "CustomOptions3");
    (void)files.createOptionsSet("Round");
    const std::string name = randomText(rng);
    if (!files.addOption(name, "Round"))
        return;
    // What a set keeps of an option: its name and the fields of the stored layout.
    OptionFileRec expected;
    const std::string stored = platform::utf8ToMacRoman(name).value_or(platform::MacRomanText()).bytes();
    std::memcpy(expected.name, stored.data(), std::min<std::size_t>(stored.size(), kMaxNewOptionNameBytes));
    expected.options = current;
    expected = PCRecConversion::convertFromPCRec(PCRecConversion::convertToPCRec(expected));
    clampOptRec(expected.options);
    const CustomOptionsFilesList fresh(files, "Round");
    const int at = fresh.indexOfEqualString(platform::macRomanToUtf8(platform::MacRomanText::fromField(expected.name)));
    ASSERT_GE(at, 0) << testing::PrintToString(name);
    EXPECT_EQ(lumtest::optRecText(fresh.optionFileRecFromIndex(at)->options), lumtest::optRecText(expected.options));
    (void)files.removeOption(platform::macRomanToUtf8(platform::MacRomanText::fromField(expected.name)), "Round");
}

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
};

class StoreRoundTripTest : public lumtest::SettingsTest, public ::testing::WithParamInterface<RoundTrip> { };

} // namespace

TEST_P(StoreRoundTripTest, GivesBackWhateverItsWriterTook)
{
    Rng rng(20261224); // the same values every run, so a failure can be looked at again
    for (int i = 0; i < kIterations && !HasFailure(); ++i) {
        SCOPED_TRACE("round " + std::to_string(i));
        GetParam().round(rng, *this);
        ASSERT_TRUE(mAlerts.shown().empty()) << mAlerts.shown().front().text;
        for (const std::string& name : namesIn(lumtest::loggedOnUserFolder()))
            ASSERT_EQ(name.find(".corrupt"), std::string::npos) << name;
        for (const std::string& name : namesIn(lumtest::dataFolder()))
            ASSERT_EQ(name.find(".corrupt"), std::string::npos) << name;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryStore, StoreRoundTripTest, ::testing::ValuesIn(kStores),
    [](const ::testing::TestParamInfo<RoundTrip>& info) { return std::string(info.param.label); });
