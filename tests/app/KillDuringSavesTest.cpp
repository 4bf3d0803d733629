// The program killed (SIGKILL) again and again in the middle of its saves, into every store it
// keeps, then started: the start leaves no temporary file or folder anywhere in the data
// folder, and every store reads back whole through its own reader, with nothing set aside.
#include "app/LumControl.h"
#include "core/files/DataFolder.h"
#include "core/lists/LumCat.h"
#include "core/optionsets/CustomOptionsFiles.h"
#include "core/optionsets/CustomOptionsFilesList.h"
#include "core/settings/AlertStoreReporter.h"
#include "core/settings/CurrentOptions.h"
#include "core/settings/CurrentPrefs.h"
#include "core/settings/FilterOptions.h"
#include "core/settings/GlobalOptions.h"
#include "core/settings/PrefKeys.h"
#include "core/settings/WindowFrames.h"
#include "core/users/Classes.h"
#include "core/users/LumAdmin.h"
#include "core/users/ScoresList.h"
#include "course/log/CourseLog.h"
#include "games/records/GameRecordFile.h"
#include "platform/files/FileSystem.h"
#include "platform/text/MacRomanText.h"
#include "reading/stores/BookMarks.h"
#include "reading/stores/KeyMapping.h"
#include "reading/stores/RecentDocuments.h"
#include "reading/ui/frame/LumWindow.h"
#include "support/TempDir.h"
#include "training/comptests/TestFiles.h"
#include "training/drills/DrillSessionFiles.h"
#include "training/drills/DrillSessionFilesList.h"
#include "training/drilltexts/DrillFiles.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace fs = platform::fs;

namespace {

constexpr const char* kUser = "Admin";

DrillSessionRec session(int i)
{
    DrillSessionRec s;
    std::strncpy(s.textSet, "Kill Texts", sizeof s.textSet - 1);
    std::snprintf(s.textName, sizeof s.textName, "t%d", i % 3);
    std::strncpy(s.optSet, "Kill", sizeof s.optSet - 1);
    std::strncpy(s.optName, "Opt", sizeof s.optName - 1);
    return s;
}

std::string userFolder()
{
    return DataFolder::externalPath() + "Users/" + kUser + "/";
}

std::string words(int count)
{
    std::string text;
    for (int w = 0; w < count; ++w)
        text += "word ";
    return text;
}

// Every save the program makes, each with something new: what a child process does over and
// over until it is killed.
std::vector<std::function<void(int)>> everySave(const std::string& document)
{
    return {
        [](int i) {
            CurrentPrefs::instance().setIntValue(1000 + i, PrefKeys::kGoalSpeed);
            (void)CurrentPrefs::instance().savePrefsFile();
        },
        [](int) {
            OptRec options;
            CurrentOptions::instance().getOptions(options);
            CurrentOptions::instance().setOptions(options);
        },
        [](int i) {
            (void)LumAdmin::instance().logSelfScorePercent(80, 300 + i, "# 1 - General", "Story " + std::to_string(i));
        },
        [](int) { FilterOptions::instance().saveOptionsFile(); },
        [](int) { (void)GlobalOptions::instance().saveOptionsPlist(); },
        [](int i) {
            Classes classes;
            (void)classes.addClass("Class " + std::to_string(i));
            (void)classes.updateClasses();
        },
        [](int i) {
            (void)WindowFrames::instance().saveFrame("Main", SavedFrame {i % 50, 20, 640, 460});
        },
        [document](int i) {
            BookMarks marks = BookMarks::forCurrentUser();
            (void)marks.add("Mark " + std::to_string(i), document, i);
            (void)marks.saveChanges();
        },
        [document](
            int i) { (void)RecentDocuments::instance().noteNewRecentDocument(document + std::to_string(i % 3)); },
        [](int) { (void)KeyMapping::instance().savePrefs(); },
        [](int) {
            GameRecordFile game(
                1, [] { return userFolder(); }, AlertStoreReporter::instance());
            (void)game.saveDB(GameRecordFile::newRecord(1, LumCat()));
        },
        [](int i) {
            CourseLog log;
            (void)log.addActivityCourse("Course", "Set", "Theme", 10);
            log.setActivityAtIndex(i % 10);
            (void)log.saveChanges();
        },
        [](int i) {
            DrillSessionFilesList drills("Kill");
            (void)drills.addNewDrillFromSession(session(i), "Drill " + std::to_string(i));
            (void)drills.saveToFile();
        },
        [](int) { (void)CustomOptionsFiles::instance().replaceOption("Opt", "Kill"); },
        [](int i) {
            (void)DrillFiles::saveDrillTextFile(
                "Kill Texts", "t" + std::to_string(i % 3), platform::MacRomanText(words(400 + i % 100)));
        },
        [](int i) {
            (void)TestFiles::saveStoryFile(
                platform::MacRomanText("A story told " + std::to_string(i) + " times."), "Story", "Kill Tests");
        },
        [](int) {
            (void)DrillFiles::exportDrillSet("Kill Texts", DataFolder::externalPath() + "ImportExport/kill.exp");
        },
        [](int) { (void)DrillFiles::importDrillSet("Imported", DataFolder::externalPath() + "ImportExport/kill.exp"); },
        [](int i) { (void)LumAdmin::savePassword("tulip-" + std::to_string(i), kUser); },
    };
}

// Every entry under the folder, with its path relative to it.
void walk(const std::string& folder, const std::string& relative, std::vector<std::string>& out)
{
    for (const fs::Entry& entry : fs::list(folder + relative).value_or(std::vector<fs::Entry> {})) {
        out.push_back(relative + entry.name);
        if (entry.isDirectory && fs::isRealDirectory(folder + relative + entry.name))
            walk(folder, relative + entry.name + "/", out);
    }
}

class KillDuringSaves : public ::testing::Test {
protected:
    void SetUp() override
    {
        mData.seams().useSourceStringTables();
        for (const char* folder :
            {"Tests", "CustomOptions3", "Library", "eBooks", "Users/Admin", "DrillText", "Drills3", "ImportExport"})
            mData.root().mkdir(std::string("Lumivarro/") + folder);
        mData.root().write("Lumivarro/Lumivarro.app/Contents/Resources/example.txt", "An example text.\n");
        mDocument = mData.root().write("docs/reading.txt", "Something to read.");
        ASSERT_TRUE(LumAdmin::instance().setTheUser(kUser));
        ASSERT_TRUE(CurrentPrefs::instance().loadPrefsFileForUser(kUser));
        ASSERT_TRUE(CurrentOptions::instance().loadOptionsFile());
        FilterOptions::instance().loadOptionsFile();
        ASSERT_TRUE(KeyMapping::instance().loadPrefsFileForUser(kUser));
        ASSERT_TRUE(DrillSessionFiles::createDrillSessionSet("Kill"));
        ASSERT_TRUE(CustomOptionsFiles::instance().createOptionsSet("Kill"));
        ASSERT_TRUE(CustomOptionsFiles::instance().addOption("Opt", "Kill"));
        ASSERT_TRUE(DrillFiles::createDrillSet("Kill Texts"));
        mData.root().mkdir("Lumivarro/Tests/Kill Tests");
        for (int i = 0; i < 3; ++i)
            for (const auto& save : everySave(mDocument))
                save(i); // every file there once, so that each later save replaces one
        ASSERT_TRUE(fs::isRegularFile(DataFolder::externalPath() + "Tests/Kill Tests/Story.sty"));
        ASSERT_TRUE(fs::isRegularFile(DataFolder::externalPath() + "DrillText/Imported/t2.txt"));
        ASSERT_TRUE(mData.seams().alerts().shown().empty()) << mData.seams().alerts().shown().front().text;
    }

    lumtest::TempDataFolder mData;
    std::string mDocument;
};

} // namespace

TEST_F(KillDuringSaves, AStartAfterKillsInEverySaveLeavesNoTemporaryAndNoHalfFile)
{
    std::mt19937 rng(51);
    int round = 1;
    for (int kill = 0; kill < 100; ++kill) {
        const int first = round;
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Each child begins at another store, so that every store has its saves cut.
            const auto saves = everySave(mDocument);
            for (std::size_t n = static_cast<std::size_t>(kill);; ++n)
                saves[n % saves.size()](first + static_cast<int>(n));
        }
        // Killed at a moment of no choosing of its own, somewhere in its saves.
        std::this_thread::sleep_for(std::chrono::microseconds(2000 + rng() % 40000));
        ASSERT_EQ(::kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the saves ended on their own";
        round += 1000;
    }
    std::vector<std::string> before;
    walk(mData.dataFolder(), "", before);

    // The start.
    {
        LumControl control;
        ASSERT_TRUE(control.awakeFromNib());
        control.window()->hide();
    }

    std::vector<std::string> after;
    walk(mData.dataFolder(), "", after);
    int leftBefore = 0;
    for (const std::string& path : before)
        leftBefore += fs::isTemporaryFileName(fs::lastComponent(path)) ? 1 : 0;

    for (const std::string& path : after) {
        const std::string name = fs::lastComponent(path);
        EXPECT_FALSE(fs::isTemporaryFileName(name)) << path;
        EXPECT_EQ(path.find(".corrupt"), std::string::npos) << path;
    }
    // Some kill is bound to have left something for the start to remove.
    EXPECT_GT(leftBefore, 0);

    // Every store reads back whole through its own reader, and none is reported damaged.
    mData.seams().alerts().clear();
    ASSERT_TRUE(CurrentPrefs::instance().loadPrefsFileForUser(kUser));
    EXPECT_GE(CurrentPrefs::instance().intValue(PrefKeys::kGoalSpeed), 1000);
    EXPECT_TRUE(CurrentOptions::instance().loadOptionsFile());
    ScoresList scores(kUser);
    EXPECT_TRUE(scores.loadFile());
    EXPECT_GT(scores.count(), 0);
    FilterOptions::instance().loadOptionsFile();
    GlobalOptions::instance().loadOptionsPlist();
    Classes classes;
    EXPECT_TRUE(classes.readClassDB());
    EXPECT_GT(classes.count(), 0);
    EXPECT_TRUE(WindowFrames::instance().frame("Main").has_value());
    EXPECT_FALSE(BookMarks::forCurrentUser().all().empty());
    RecentDocuments recent([] { return userFolder(); }, AlertStoreReporter::instance());
    EXPECT_FALSE(recent.recentDocuments().empty());
    EXPECT_TRUE(KeyMapping::instance().loadPrefsFileForUser(kUser));
    GameRecordFile game(
        1, [] { return userFolder(); }, AlertStoreReporter::instance());
    GameVals vals;
    EXPECT_EQ(game.loadDB(vals, LumCat()), 0);
    CourseLog log;
    EXPECT_TRUE(log.loadLog());
    const DrillSessionFilesList drills("Kill");
    EXPECT_EQ(drills.loadStatus(), DrillSessionFilesList::LoadStatus::Loaded);
    EXPECT_GT(drills.count(), 0);
    const CustomOptionsFilesList options(CustomOptionsFiles::instance(), "Kill");
    EXPECT_EQ(options.count(), 1);
    for (int t = 0; t < 3; ++t) {
        const std::optional<std::string> text = DrillFiles::drillTextIfPresent("Kill Texts", "t" + std::to_string(t));
        ASSERT_TRUE(text.has_value()) << t;
        EXPECT_GE(text->size(), 400u * 5 - 1);
        EXPECT_EQ(text->find_first_not_of("word "), std::string::npos);
    }
    const std::optional<platform::MacRomanText> story
        = TestFiles::getStoryFileFromURL(DataFolder::externalPath() + "Tests/Kill Tests/Story.sty", false, false);
    ASSERT_TRUE(story.has_value());
    EXPECT_TRUE(story->bytes().starts_with("A story told "));
    EXPECT_EQ(fs::list(DataFolder::externalPath() + "DrillText/Imported")->size(), 3u);
    EXPECT_TRUE(LumAdmin::doesPasswordExistForUser(kUser));
    EXPECT_TRUE(mData.seams().alerts().shown().empty())
        << (mData.seams().alerts().shown().empty() ? "" : mData.seams().alerts().shown().front().text);
}
