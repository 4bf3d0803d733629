// Checks the built-in training content as the program meets it: the drill texts, custom
// option sets and drill sets are built from their sources into a data folder, the hidden
// voice sets are revealed as start-up does, and everything is read back through the stores; the
// image lists' pictures are laid into the bundle's shared-support folder as staging installs them.
#include "tools/TrainingContent.h"

#include "core/MacRomanFields.h"
#include "core/control/HiddenVoiceSets.h"
#include "core/files/ObjUtils.h"
#include "core/optionsets/CustomOptionsFiles.h"
#include "core/optionsets/CustomOptionsFilesList.h"
#include "core/optionsets/CustomOptionsSets.h"
#include "platform/files/FileSystem.h"
#include "platform/text/MacRoman.h"
#include "reading/images/DispImg.h"
#include "reading/images/ImageListFile.h"
#include "support/SizedPicture.h"
#include "support/TempDir.h"
#include "training/drillrun/SessionSpeed.h"
#include "training/drills/DrillSessionFilesList.h"
#include "training/drills/DrillSessionSets.h"
#include "training/drilltexts/DrillFiles.h"
#include "training/drilltexts/DrillFilesList.h"
#include "training/drilltexts/DrillTextSets.h"
#include "training/readability/TextStats.h"
#include "training/readability/WordListFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <map>
#include <set>

namespace {

// Paths below are joined to this by plain text, so it is followed by pieces that start with their
// own slash, as in kContent + kPictureSources.
const std::string kContent = LUM_REAL_CONTENT_DIR;

constexpr const char* kWarmUp = "# Warm-up";
constexpr const char* kVoiceDrills = "# 4 - Fluency With Voice";

// The drill sets the warm-up command and the drill programs (task codes 103 to 109) open.
const char* const kProgramSets[] = {
    kWarmUp,
    "# 2x Min Subvocalization",
    "# 3x Min Subvocalization",
    "# Goal Min Subvocalization",
    "# 2x Elim Regression",
    "# 3x Elim Regression",
    "# Goal Elim Regression",
    "# 2x Expand Fixation Zone",
    "# 3x Expand Fixation Zone",
    "# Goal Expand Fixation Zone",
    "# 2x Reduce Fixation Time",
    "# 3x Reduce Fixation Time",
    "# Goal Reduce Fixation Time",
    "# 2x Inc Re-Fixation Speed",
    "# 3x Inc Re-Fixation Speed",
    "# Goal Inc Re-Fixation Speed",
    "# Push To Double Speed",
    "# Push To Triple Speed",
    "# Push To Goal Speed",
};

// The reading level each drill text set is written for, as Flesch-Kincaid grades.
struct LevelBand {
    const char* set;
    double lowest;
    double highest;
};
// The bands overlap on purpose of their numbers: a grade of 5.8 fits both of the first two. A set
// is matched by its full name, and a reading text in a set without an entry here fails the level
// check.
const LevelBand kLevelBands[] = {
    {"# 1 - Easy Reading", 1.5, 6.0},
    {"# 2 - General Interest", 5.5, 10.5},
    {"# 3 - Advanced Reading", 9.0, 16.0},
};

// Where staging installs the image lists' pictures, inside the bundle's shared-support folder.
constexpr const char* kPictureSources = "/pictures";
// Ends in a slash because file names are appended straight to it, while kPictureSources gets its
// slash at the point of use.
constexpr const char* kPictureFolder = "Pictures/";

// The smallest display view a picture drill runs in: the view passes over larger pictures.
constexpr int kSmallestViewWidth = 320;
constexpr int kSmallestViewHeight = 240;

// The goal is exactly twice the base speed, so these two numbers cannot tell a doubled base from
// the goal. SpeedRulesFitEachProgram uses its own goal of 250 for that reason.
constexpr int kBase = 100;
constexpr int kGoal = 200;

// The suggested speed of a session for a base reading speed and a goal.
int sessionSpeed(const DrillSessionRec& s, int base, int goal)
{
    // The cast drops any fraction, so a suggestion below 1 counts as 0 and fails the above-zero
    // check.
    return static_cast<int>(SessionSpeed::suggested(s, base, goal));
}

// Record names are held in Mac Roman while the catalogs and paths used here are compared as UTF-8,
// so a name is converted before it is looked up. The template lets fields of different sizes share
// the one conversion.
template<std::size_t N> std::string utf8(const MacRomanField<N>& macRoman)
{
    return platform::macRomanToUtf8(macRoman.text());
}

// Copies the entries in index order. Callers pass temporary lists, as in
// names(DrillSessionSets()), so the result must own its strings and outlive the list.
std::vector<std::string> names(const LumCat& list)
{
    std::vector<std::string> out;
    for (int i = 0; i < list.count(); ++i)
        out.push_back(list.getStringAtIndex(i));
    return out;
}

// A PNG file as the display view would see it: its size from the header, nothing for a file
// that is not a PNG.
class PngSizeLoader final : public PictureLoader {
public:
    // Reads the whole file but decodes no pixels: a picture's size is all that the checks need. A
    // null result is what later makes the "not a picture" assertion fail.
    std::shared_ptr<const Picture> load(const std::string& path) override
    {
        const auto bytes = platform::fs::readFile(path);
        static const std::string signature("\x89PNG\r\n\x1a\n", 8);
        // 33 bytes are the 8-byte signature plus a full IHDR chunk: 4 for the length, 4 for the
        // type, 13 of data and 4 for the checksum. The size test has to come first, because
        // compare() throws when its start lies past the end of the string.
        if (!bytes || bytes->size() < 33 || bytes->compare(0, 8, signature) != 0 || bytes->compare(12, 4, "IHDR") != 0)
            return nullptr;
        // PNG numbers are big-endian, so the bytes 00 00 01 40 give 320. The cast to unsigned char
        // matters where char is signed: a byte of 0x80 or more would otherwise be sign-extended
        // and set the upper bits.
        auto word = [&](std::size_t at) {
            std::uint32_t v = 0;
            for (std::size_t i = 0; i < 4; ++i)
                v = (v << 8) | static_cast<unsigned char>((*bytes)[at + i]);
            return static_cast<float>(v);
        };
        // The IHDR data starts at byte 16, after the signature, the length and the type. Width
        // comes first and height follows it at byte 20.
        return std::make_shared<lumtest::SizedPicture>(word(16), word(20));
    }
};

bool contains(const std::vector<std::string>& list, const std::string& name)
{
    return std::find(list.begin(), list.end(), name) != list.end();
}

// Holds one built data folder that the tests share, so the content is built once for the suite.
// The tests read from it and must leave it as it is, since a renamed or rewritten file would
// change what later tests see. The check of the shipped state builds into a folder of its own for
// this reason.
class TrainingContentCheck : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The order counts: the build writes into this folder, and the reveal then renames files
        // that the build has put there.
        sData = new lumtest::TempDataFolder;
        // The problems are kept rather than asserted here, so that EverySourceBuilds can report
        // each one as its own failure.
        sProblems = new std::vector<std::string>(TrainingContent::build(kContent, sData->dataFolder()));
        sRevealed = revealHiddenVoiceSets(sData->dataFolder());
        // The pictures, where staging installs them.
        const std::string pictures = sData->bundle() + "/Contents/SharedSupport/" + kPictureFolder;
        platform::fs::createFolders(pictures);
        // A picture folder that cannot be listed raises nothing at this point. It shows up in the
        // image list test, where the pictures then fail to load.
        if (auto entries = platform::fs::list(kContent + kPictureSources))
            for (const auto& e : *entries)
                platform::fs::copyFileData(kContent + kPictureSources + "/" + e.name, pictures + e.name);
    }
    static void TearDownTestSuite()
    {
        delete sProblems;
        delete sData;
    }
    // Alerts are dropped before each test and counted after it, so a message raised by the suite's
    // set-up or by an earlier test is not blamed on this one.
    void SetUp() override { sData->seams().alerts().clear(); }
    void TearDown() override { EXPECT_TRUE(sData->seams().alerts().shown().empty()) << "a store told the user"; }

    // The name is appended directly, so dataFolder() has to end in a slash. The result ends in one
    // too, and callers add file names to it the same way.
    static std::string folder(const std::string& name) { return sData->dataFolder() + name + "/"; }
    static CustomOptionsFiles optionFiles()
    {
        // The folder is passed as a callable. The second callback does nothing to the options it
        // receives, so it cannot alter the values the tests compare.
        return CustomOptionsFiles([] { return folder("CustomOptions3"); }, [](OptRec&) {});
    }
    static bool isImageList(const DrillSessionRec& s) { return isImageList(utf8(s.textSet), utf8(s.textName)); }
    // Whether a text is an image list is asked of the program's own test, by set and text name, so
    // that these checks and the program cannot disagree about it.
    static bool isImageList(const std::string& set, const std::string& text)
    {
        return ObjUtils::isGraphicsFileFromSet(set, text);
    }
    // Every drill of every drill set, with its set's name.
    static std::vector<std::pair<std::string, DrillEntry>> allDrills()
    {
        // Each drill is copied out, because its list is destroyed at the end of every turn of the
        // outer loop and a pointer into it would dangle.
        std::vector<std::pair<std::string, DrillEntry>> out;
        DrillSessionSets sets;
        for (const std::string& set : names(sets)) {
            DrillSessionFilesList list(set);
            for (int i = 0; i < list.count(); ++i)
                out.emplace_back(set, *list.drillAtIndex(i));
        }
        return out;
    }

    static lumtest::TempDataFolder* sData;
    static std::vector<std::string>* sProblems;
    static int sRevealed;
};

lumtest::TempDataFolder* TrainingContentCheck::sData = nullptr;
std::vector<std::string>* TrainingContentCheck::sProblems = nullptr;
int TrainingContentCheck::sRevealed = 0;

} // namespace

TEST_F(TrainingContentCheck, EverySourceBuilds)
{
    for (const std::string& problem : *sProblems)
        ADD_FAILURE() << problem;
}

TEST_F(TrainingContentCheck, TheHiddenVoiceSetsTakeTheirNamesAtStartUp)
{
    // The count is the number of files renamed: the two voice option sets and the voice drill set.
    EXPECT_EQ(sRevealed, 3);
    // Each entry pairs a hidden file name with a visible one in the same folder, such as .fwv and
    // "# 4 - Fluency With Voice.db" in Drills3. After the reveal the first must be gone and the
    // second present, which tells a rename from a copy.
    for (const HiddenVoiceSet& set : hiddenVoiceSets()) {
        EXPECT_FALSE(platform::fs::exists(folder(set.folder) + set.hidden)) << set.hidden;
        EXPECT_TRUE(platform::fs::isRegularFile(folder(set.folder) + set.visible)) << set.visible;
    }
    const auto optionSets = names(CustomOptionsSets(folder("CustomOptions3")));
    EXPECT_TRUE(contains(optionSets, "# Standard Options"));
    EXPECT_TRUE(contains(optionSets, "# Standard Voice Options"));
    EXPECT_TRUE(contains(optionSets, "# Fluency Voice Drill Options"));
    EXPECT_TRUE(contains(names(DrillSessionSets()), kVoiceDrills));

    // As shipped, before start-up has found speech, the catalogs do not show them.
    const lumtest::TempDir shipped;
    // A second build goes into a separate folder, since the shared one has already been revealed
    // and can no longer show the hidden state.
    const std::string data = shipped.path() + "/";
    EXPECT_TRUE(TrainingContent::build(kContent, data).empty());
    EXPECT_FALSE(contains(names(CustomOptionsSets(data + "CustomOptions3/")), "# Standard Voice Options"));
    EXPECT_TRUE(platform::fs::isRegularFile(data + "Drills3/.fwv"));
    EXPECT_FALSE(platform::fs::exists(data + "Drills3/" + kVoiceDrills + ".db"));
    EXPECT_EQ(revealHiddenVoiceSets(data), 3);
    EXPECT_TRUE(contains(names(CustomOptionsSets(data + "CustomOptions3/")), "# Standard Voice Options"));
    EXPECT_TRUE(platform::fs::isRegularFile(data + "Drills3/" + kVoiceDrills + ".db"));
    // A later start finds nothing more to rename.
    EXPECT_EQ(revealHiddenVoiceSets(data), 0);
}

TEST_F(TrainingContentCheck, EveryProgramSetExists)
{
    const auto sets = names(DrillSessionSets());
    for (const char* set : kProgramSets)
        EXPECT_TRUE(contains(sets, set)) << set;
}

TEST_F(TrainingContentCheck, EveryDrillSetParsesWithThreeToSixDrillsOfTwoToFiveSessions)
{
    const auto sets = names(DrillSessionSets());
    // The 19 program sets plus the voice drills make 20. Together with the check that each program
    // set exists, the equal count shows that no further set has slipped in.
    EXPECT_EQ(sets.size(), std::size(kProgramSets) + 1);
    for (const std::string& set : sets) {
        SCOPED_TRACE(set);
        const DrillSessionFilesList list(set);
        // Stops the test here if the set did not load, because the counts and drills read below
        // would mean nothing.
        ASSERT_EQ(list.loadStatus(), DrillSessionFilesList::LoadStatus::Loaded);
        EXPECT_GE(list.count(), 3);
        EXPECT_LE(list.count(), 6);
        for (int i = 0; i < list.count(); ++i) {
            const DrillEntry& drill = *list.drillAtIndex(i);
            EXPECT_GE(drill.sessions.size(), 2u) << lumtest::textOf(drill.header.name);
            EXPECT_LE(drill.sessions.size(), 5u) << lumtest::textOf(drill.header.name);
            // The header stores its own session count, which has to agree with the sessions
            // actually read.
            EXPECT_EQ(drill.header.sessionCount, static_cast<int>(drill.sessions.size()));
        }
    }
}

TEST_F(TrainingContentCheck, EverySessionNamesATextAndAnOptionThatExist)
{
    const CustomOptionsFiles options = optionFiles();
    for (const auto& [set, drill] : allDrills()) {
        for (const DrillSessionRec& s : drill.sessions) {
            SCOPED_TRACE(set + " / " + lumtest::textOf(drill.header.name) + " / " + lumtest::textOf(s.textName));
            // The text is looked up in two ways: by its plain name in the set's catalog, and then
            // by file name, with ".txt" added, through the call that fetches its contents.
            EXPECT_TRUE(contains(names(DrillFilesList(utf8(s.textSet))), utf8(s.textName)))
                << lumtest::textOf(s.textSet);
            EXPECT_TRUE(DrillFiles::getDrillTextBySetName(utf8(s.textSet), utf8(s.textName) + ".txt"));
            const CustomOptionsFilesList list(options, utf8(s.optSet));
            // An index of -1 means the name is not in the set, so a misspelt option name in a
            // drill source is caught here.
            EXPECT_NE(list.indexOfEqualString(utf8(s.optName)), -1)
                << lumtest::textOf(s.optSet) << " / " << lumtest::textOf(s.optName);
        }
    }
}

TEST_F(TrainingContentCheck, ImageListsAreOnlyInWarmUpDrillsMadeWhollyOfThem)
{
    int imageDrills = 0;
    for (const auto& [set, drill] : allDrills()) {
        SCOPED_TRACE(set + " / " + lumtest::textOf(drill.header.name));
        // The first session decides what kind of drill this is, and the loop below demands that
        // the rest agree with it. Each drill therefore needs at least one session.
        const bool imageDrill = isImageList(drill.sessions.front());
        if (imageDrill) {
            EXPECT_EQ(set, kWarmUp);
            ++imageDrills;
        }
        for (const DrillSessionRec& s : drill.sessions)
            EXPECT_EQ(isImageList(s), imageDrill) << lumtest::textOf(s.textName);
    }
    EXPECT_GE(imageDrills, 1) << "the warm-up has picture drills";
}

TEST_F(TrainingContentCheck, EveryImageListParsesAndShowsPicturesFromTheSharedSupportFolder)
{
    const std::string support = sData->bundle() + "/Contents/SharedSupport/";
    std::set<std::string> lists;
    for (const std::string& set : names(DrillTextSets())) {
        for (const std::string& name : names(DrillFilesList(set))) {
            if (!isImageList(set, name))
                continue;
            SCOPED_TRACE(set + " / " + name);
            // The key has the same "set / name" form that is built from the sessions further down,
            // or the erase there would not match.
            lists.insert(set + " / " + name);
            const auto bytes = platform::fs::readFile(folder("DrillText") + set + "/" + name + ".txt");
            ASSERT_TRUE(bytes);
            // The list is parsed directly to see its count of bad lines, then loaded again through
            // DispImg as the display does. Equal picture counts show that the second path dropped
            // none.
            const ImageListFile file = ImageListFile::parse(*bytes);
            EXPECT_EQ(file.badLines, 0);
            EXPECT_GE(file.pictures.size(), 5u);

            PngSizeLoader loader;
            DispImg list;
            list.loadImgFromSet(set, name, loader);
            // Every line's path stays inside the folder and names a PNG there.
            ASSERT_EQ(list.count(), static_cast<int>(file.pictures.size()));
            for (const ImageDef& image : list.images()) {
                SCOPED_TRACE(image.path);
                // Searching backwards from position 0 can match only at the start, so this asks
                // whether the path begins with the folder. The folder is resolved first because a
                // temporary folder may be reached through a link, as /var is on macOS.
                EXPECT_EQ(image.path.rfind(*platform::fs::canonical(support), 0), 0u);
                // The loader returned null if the file could not be read or has no PNG header. The
                // size checks that follow need a loaded picture.
                ASSERT_TRUE(image.image) << "not a picture";
                EXPECT_LE(image.width, kSmallestViewWidth);
                EXPECT_LE(image.height, kSmallestViewHeight);
                EXPECT_GE(image.hPos, 1);
                EXPECT_LE(image.hPos, 10);
                EXPECT_GE(image.vPos, 1);
                EXPECT_LE(image.vPos, 10);
                EXPECT_GE(image.showMs, 100);
                EXPECT_LE(image.showMs, 2000);
            }
        }
    }
    // The number of lists is checked before the loop below takes names out of the set.
    EXPECT_GE(lists.size(), 3u);
    EXPECT_LE(lists.size(), 5u);
    // Each one is flashed by a warm-up drill.
    for (const auto& [set, drill] : allDrills())
        for (const DrillSessionRec& s : drill.sessions)
            lists.erase(utf8(s.textSet) + " / " + utf8(s.textName));
    for (const std::string& unused : lists)
        ADD_FAILURE() << unused << ": no drill shows it";
}

TEST_F(TrainingContentCheck, EverySessionRunsAboveZeroForBase100AndGoal200)
{
    for (const auto& [set, drill] : allDrills()) {
        for (const DrillSessionRec& s : drill.sessions) {
            SCOPED_TRACE(set + " / " + lumtest::textOf(drill.header.name) + " / " + lumtest::textOf(s.textName));
            EXPECT_GT(sessionSpeed(s, kBase, kGoal), 0);
        }
    }
}

TEST_F(TrainingContentCheck, SpeedRulesFitEachProgram)
{
    // The peak of every drill: twice or three times the base reading speed, or the goal.
    struct Peak {
        // Matched against the start of the set name. The trailing space in "# 2x " is part of the
        // match.
        const char* prefix;
        int speed;
    };
    const Peak peaks[] = {
        {"# 2x ", 2 * kBase}, {"# 3x ", 3 * kBase}, {"# Push To Double", 2 * kBase}, {"# Push To Triple", 3 * kBase}};
    // With the goal well apart from twice and three times the base speed.
    const int goal = 250;
    for (const auto& [set, drill] : allDrills()) {
        SCOPED_TRACE(set + " / " + lumtest::textOf(drill.header.name));
        std::vector<int> speeds;
        for (const DrillSessionRec& s : drill.sessions)
            speeds.push_back(sessionSpeed(s, kBase, goal));
        const int peak = *std::max_element(speeds.begin(), speeds.end());
        // Finds the first session at peak speed, so a later session that reaches the peak again
        // does not count in the rising check.
        const auto top = std::find(speeds.begin(), speeds.end(), peak);
        for (const Peak& p : peaks) {
            if (set.rfind(p.prefix, 0) == 0) {
                EXPECT_EQ(peak, p.speed);
            }
        }
        if (set.rfind("# Goal ", 0) == 0 || set == "# Push To Goal Speed") {
            // Types 2 and 3 are what the rules "goal F" and "between P" turn into.
            for (const DrillSessionRec& s : drill.sessions)
                EXPECT_TRUE(s.speedType == 2 || s.speedType == 3) << "goal drills go by the goal";
            // The peak may go past the goal, so this is a lower bound, unlike the exact peaks in
            // the table.
            EXPECT_GE(peak, goal);
        }
        // Steps up to the peak, each faster than the one before.
        if (set.rfind("# Push To ", 0) == 0) {
            // adjacent_find looks for a neighbour pair that does not rise and returns the end of
            // the range if there is none. Speeds of 100, 150, 200, 150 pass, because the range
            // stops just after the 200. Speeds of 100, 150, 150, 200 fail at the repeated 150.
            EXPECT_TRUE(std::adjacent_find(speeds.begin(), top + 1, std::greater_equal<int>()) == top + 1)
                << "not rising to the peak";
        }
        // The warm-up runs only the base-speed and explicit rules.
        if (set == kWarmUp) {
            for (const DrillSessionRec& s : drill.sessions)
                EXPECT_TRUE(s.speedType == 0 || s.speedType == 1);
        }
    }
}

TEST_F(TrainingContentCheck, OptionSetsHoldAHandfulOfOptionsThatPaceInWordsPerMinute)
{
    const CustomOptionsFiles files = optionFiles();
    const auto sets = names(CustomOptionsSets(folder("CustomOptions3")));
    // Two of the three sets are voice sets, so this count holds only after the hidden sets have
    // been revealed by the suite's set-up.
    EXPECT_EQ(sets.size(), 3u);
    for (const std::string& set : sets) {
        SCOPED_TRACE(set);
        const CustomOptionsFilesList list(files, set);
        EXPECT_GE(list.count(), 5);
        EXPECT_LE(list.count(), 16);
        const bool voice = set.find("Voice") != std::string::npos;
        std::set<int> speechSpeeds;
        for (int i = 0; i < list.count(); ++i) {
            const OptRec& o = list.optionFileRecFromIndex(i)->options;
            SCOPED_TRACE(list.stringAtIndex(i));
            // A session's suggested speed is a WPM number and keeps its option's unit.
            EXPECT_EQ(o.unit, 0);
            EXPECT_GE(o.speechSpeed, 1);
            EXPECT_LE(o.speechSpeed, 20);
            EXPECT_LT(o.lowSpeed, o.highSpeed);
            // A set keeps distinct values, so options with speech speeds 4, 4 and 6 count as two.
            // The voice check below therefore asks for four different speeds, not four options.
            speechSpeeds.insert(o.speechSpeed);
        }
        if (voice) {
            EXPECT_GE(speechSpeeds.size(), 4u) << "voice sets offer a range of speech speeds";
        }
    }
}

TEST_F(TrainingContentCheck, VoiceDrillsUseTheVoiceOptionsWithRisingSpeechSpeeds)
{
    const DrillSessionFilesList list(kVoiceDrills);
    // Without a drill the loop would check nothing and the test would pass.
    ASSERT_GT(list.count(), 0);
    for (int i = 0; i < list.count(); ++i) {
        const DrillEntry& drill = *list.drillAtIndex(i);
        SCOPED_TRACE(utf8(drill.header.name));
        for (std::size_t k = 0; k < drill.sessions.size(); ++k) {
            EXPECT_EQ(utf8(drill.sessions[k].optSet), "# Fluency Voice Drill Options");
            // The first session has no predecessor. The rise must be strict: speech speeds 9, 11,
            // 14 pass, while 9, 11, 11 fail.
            if (k > 0) {
                EXPECT_GT(drill.sessions[k].speechSpeed, drill.sessions[k - 1].speechSpeed);
            }
        }
    }
}

TEST_F(TrainingContentCheck, DrillTextsAreWithinTheirWordRangeAndSpreadOverLevels)
{
    // Loaded once and handed to every TextStats below. The assertion stops the test early if the
    // word lists cannot be read.
    auto lists = WordListFile::loadWordLists(LUM_WORDLIST_FILE);
    ASSERT_TRUE(lists);
    const auto sets = names(DrillTextSets());
    EXPECT_GE(sets.size(), 2u);
    EXPECT_LE(sets.size(), 4u);
    int texts = 0;
    for (const std::string& set : sets) {
        SCOPED_TRACE(set);
        EXPECT_EQ(set.front(), '#');
        // Stays null for a set outside the table. That is reported for each reading text rather
        // than here, so a set made only of image lists needs no band.
        const LevelBand* band = nullptr;
        for (const LevelBand& b : kLevelBands)
            if (set == b.set)
                band = &b;
        int words = 0;
        // The starting values lie outside the expected grades in the wrong direction, so the first
        // text measured replaces both. A set with no measured text prints them unchanged.
        double lowest = 99, highest = 0;
        int daleChallLowest = 99, daleChallHighest = 0;
        const auto textNames = names(DrillFilesList(set));
        for (const std::string& name : textNames) {
            SCOPED_TRACE(name);
            // Image lists are lines of file names and numbers, so word counts and reading grades
            // would mean nothing for them. They are also left out of the total of texts.
            if (isImageList(set, name))
                continue;
            auto text = DrillFiles::getDrillTextBySetName(set, name + ".txt");
            ASSERT_TRUE(text);
            TextStats stats(text->data(), static_cast<std::int32_t>(text->size()), lists);
            EXPECT_GE(stats.getWordCount(), 500);
            EXPECT_LE(stats.getWordCount(), 1500);
            const double grade = stats.fleschKincaidGrade();
            if (band) {
                EXPECT_GE(grade, band->lowest);
                EXPECT_LE(grade, band->highest);
            } else {
                ADD_FAILURE() << "a drill text set without a reading level";
            }
            const auto range = stats.daleChallGradeRange();
            // The template argument is given outright so that the range's fields need not have the
            // same type as the int they are compared with.
            daleChallLowest = std::min<int>(daleChallLowest, range.low);
            daleChallHighest = std::max<int>(daleChallHighest, range.high);
            words += stats.getWordCount();
            lowest = std::min(lowest, grade);
            highest = std::max(highest, grade);
            ++texts;
        }
        // Printed for whoever tunes the texts; nothing is checked here. The number of texts
        // includes image lists, while the words and grades do not.
        std::cout << set << ": " << textNames.size() << " texts, " << words << " words, Flesch-Kincaid grades "
                  << lowest << " to " << highest << ", Dale-Chall grades " << daleChallLowest << " to "
                  << daleChallHighest << "\n";
    }
    // Counts reading texts across all sets together, not per set.
    EXPECT_GE(texts, 30);
    EXPECT_LE(texts, 60);
}
