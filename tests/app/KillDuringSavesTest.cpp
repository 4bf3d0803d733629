// The program killed (SIGKILL) again and again in the middle of its saves, into every store it
// keeps and through every import, then started: the start leaves no temporary file or folder
// anywhere in the data folder, and every store reads back whole through its own reader, with
// nothing set aside and no half record.
#include "app/LumControl.h"
#include "core/MacRomanFields.h"
#include "core/exchange/SetInstaller.h"
#include "core/files/DataFolder.h"
#include "core/lists/LumCat.h"
#include "core/messages/ErrorKeys.h"
#include "core/messages/LumAlert.h"
#include "core/optionsets/CustomOptionsFiles.h"
#include "core/optionsets/CustomOptionsFilesList.h"
#include "core/records/PCRec.h"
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
#include "games/texts/EditGameTextPresenter.h"
#include "games/texts/EditGameTextView.h"
#include "games/texts/GameTextFileUtils.h"
#include "games/texts/GameTextValidator.h"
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

// The user whose folder receives the per-user saves; SetUp, the children and the final reading
// must all agree on it.
constexpr const char* kUser = "Admin";

// The names match what SetUp creates and what the drill text save writes, so that a drill points
// to a text and an option that exist. For example, i = 4 gives the text "t1".
DrillSessionRec session(int i)
{
    DrillSessionRec s;
    lumtest::putText(s.textSet, "Kill Texts");
    lumtest::putText(s.textName, "t" + std::to_string(i % 3));
    lumtest::putText(s.optSet, "Kill");
    lumtest::putText(s.optName, "Opt");
    return s;
}

// Handed as a callback to the stores that are built here with a folder of their own. The closing
// slash is part of the result.
std::string userFolder()
{
    return DataFolder::externalPath() + "Users/" + kUser + "/";
}

// Each word takes five bytes with its space, the last one included: 400 words give 2000 bytes. The
// final check of the drill texts relies on this.
std::string words(int count)
{
    std::string text;
    for (int w = 0; w < count; ++w)
        text += "word ";
    return text;
}

std::string exchangeFile(const std::string& name)
{
    return DataFolder::externalPath() + "ImportExport/" + name;
}

/// One of the two exports of a kind, in turn: an import of the bytes a set already holds
/// writes nothing, so each import brings the other one.
std::string nextExchangeFile(const std::string& kind, int& turn)
{
    // Flips between 0 and 1. The caller keeps the variable, so each kind of import alternates by
    // itself; starting at 0, the first call names the "-1" file and the second the "-0" file.
    turn = 1 - turn;
    return exchangeFile(kind + "-" + std::to_string(turn) + ".exp");
}

/// The game text editor's window, holding what a save writes.
class HeldGameTextView final : public EditGameTextView {
public:
    std::string text() const override { return shown; }
    void showText(const std::string& utf8) override { shown = utf8; }
    void showTitle(const std::string&) override { }
    void selectCharacters(std::size_t, std::size_t) override { }
    std::optional<std::string> runOpenDialog(std::int32_t) override { return std::nullopt; }
    // Answers the proposed name as if the user had agreed to it, so a save can finish with nobody
    // at the dialog.
    std::optional<std::string> runSaveDialog(std::int32_t, const std::optional<std::string>& name) override
    {
        return name;
    }
    void endEditing() override { }

    std::string shown;
};

/// An Eye-Span text of lines of four words.
std::string eyeSpanText(int lines)
{
    // Lines are parted by a newline and the last has none: two lines give "one two three four\none
    // two three four". Zero lines would give an empty text; the caller passes 1 to 40.
    std::string text;
    for (int line = 0; line < lines; ++line)
        text += "one two three four" + std::string(line + 1 < lines ? "\n" : "");
    return text;
}

// Every save the program makes, each with something new: what a child process does over and
// over until it is killed.
std::vector<std::function<void(int)>> everySave(const std::string& document)
{
    // The results are thrown away on purpose: in the first rounds of SetUp the imports have no
    // file to take in. SetUp proves afterwards that the saves work. The order counts as well,
    // since the drill text set is exported before it is imported.
    return {
        [](int i) {
            // Starts at 1000 so that the reading at the end can tell a saved speed by its size.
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
            // The remainder keeps the index within 0 to 9, below the 10 given to the course above.
            log.setActivityAtIndex(i % 10);
            (void)log.saveChanges();
        },
        [](int i) {
            // Opens the stored set, adds a drill under a new name and writes the whole set back,
            // so the file grows as the rounds go on and a cut write has more to lose.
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
        [](int) { (void)DrillFiles::exportDrillSet("Kill Texts", exchangeFile("kill.exp")); },
        [](int) { (void)DrillFiles::importDrillSet("Imported", exchangeFile("kill.exp")); },
        [](int i) { (void)LumAdmin::savePassword("tulip-" + std::to_string(i), kUser); },
        [](int i) {
            // An option stored and removed again: two rewrites of the set.
            const std::string name = "Passing " + std::to_string(i % 5);
            (void)CustomOptionsFiles::instance().addOption(name, "Kill");
            (void)CustomOptionsFiles::instance().removeOption(name, "Kill");
        },
        [](int) {
            // Static, so it lasts from one call to the next, even across the separate lists that
            // everySave builds. A forked child gets a copy: SetUp makes twelve calls, which brings
            // it back to 0, so the first import of each child takes the "-1" file.
            static int turn = 0;
            (void)CustomOptionsFiles::instance().importOptionsSet("Kill Copy", nextExchangeFile("options", turn));
        },
        [](int) {
            // A drill set, its option set and its drill text set, all written by one import.
            static int turn = 0;
            (void)DrillSessionFiles::importDrillSessionSet("Kill Imported", nextExchangeFile("drills", turn));
        },
        [](int i) {
            (void)TestFiles::saveQuizFile(
                platform::MacRomanText("A question " + std::to_string(i) + "?\rYes\rNo\r"), "Story", "Kill Tests");
        },
        [](int) {
            // A separate variable from those of the other imports, so the kinds do not disturb
            // each other's turns.
            static int turn = 0;
            (void)TestFiles::importTestSet("Kill Tests Copy", nextExchangeFile("tests", turn));
        },
        [](int i) {
            HeldGameTextView view;
            EditGameTextPresenter editor(view);
            editor.setGameNameFromNumber(1, "");
            // The text runs from 1 to 40 lines, so successive saves differ: i = 39 gives 40 lines
            // and i = 40 gives 1. The fixed name makes each save replace the same file.
            editor.initializeBuf(eyeSpanText(1 + i % 40), "Kill Words");
            editor.textChanged();
            editor.SaveButton();
        },
    };
}

// Every entry under the folder, with its path relative to it.
void walk(const std::string& folder, const std::string& relative, std::vector<std::string>& out)
{
    // A folder that cannot be listed is passed over as empty.
    for (const fs::Entry& entry : fs::list(folder + relative).value_or(std::vector<fs::Entry> {})) {
        // A folder is recorded before its contents and without a closing slash.
        out.push_back(relative + entry.name);
        // Goes down only where the second check agrees too; an entry that fails it is still listed
        // but not entered.
        if (entry.isDirectory && fs::isRealDirectory(folder + relative + entry.name))
            walk(folder, relative + entry.name + "/", out);
    }
}

// Brings each store to a state where a further save replaces an existing file, with two differing
// exports ready for each of the alternating imports. The test then needs to do nothing but kill,
// start and read.
class KillDuringSaves : public ::testing::Test {
protected:
    void SetUp() override
    {
        mData.seams().useSourceStringTables();
        for (const char* folder : {"Tests", "CustomOptions3", "Library/Game1", "eBooks", "Users/Admin", "DrillText",
                 "Drills3", "ImportExport"})
            mData.root().mkdir(std::string("Lumivarro/") + folder);
        mData.root().write("Lumivarro/Lumivarro.app/Contents/Resources/example.txt", "An example text.\n");
        mDocument = mData.root().write("docs/reading.txt", "Something to read.");
        // The user comes first: the loads that follow are for that user, and the per-user saves
        // depend on it.
        ASSERT_TRUE(LumAdmin::instance().setTheUser(kUser));
        ASSERT_TRUE(CurrentPrefs::instance().loadPrefsFileForUser(kUser));
        ASSERT_TRUE(CurrentOptions::instance().loadOptionsFile());
        FilterOptions::instance().loadOptionsFile();
        ASSERT_TRUE(KeyMapping::instance().loadPrefsFileForUser(kUser));
        // The sets must exist before the saves run, because the saves add to them or replace
        // things in them and do not create them.
        ASSERT_TRUE(DrillSessionFiles::createDrillSessionSet("Kill"));
        ASSERT_TRUE(CustomOptionsFiles::instance().createOptionsSet("Kill"));
        ASSERT_TRUE(CustomOptionsFiles::instance().addOption("Opt", "Kill"));
        ASSERT_TRUE(DrillFiles::createDrillSet("Kill Texts"));
        mData.root().mkdir("Lumivarro/Tests/Kill Tests");
        const auto saves = everySave(mDocument);
        // Three consecutive numbers pass through all the remainders of i % 3, so one call writes
        // t0, t1 and t2.
        auto everySaveThrice = [&saves](int first) {
            for (int i = first; i < first + 3; ++i)
                for (const auto& save : saves)
                    save(i); // every file there, so that each later save replaces one
        };
        everySaveThrice(0);
        // What the imports take in: two exports of each kind, of sets that differ (the sets
        // change between the two exports of a drill set and of a test set).
        ASSERT_TRUE(CustomOptionsFiles::instance().createOptionsSet("Kill Other"));
        // This set holds two options while "Kill" is left with "Opt" alone once the passing ones
        // are removed, so the two exports differ.
        for (const char* option : {"Opt", "Other"})
            ASSERT_TRUE(CustomOptionsFiles::instance().addOption(option, "Kill Other"));
        // The endings -0 and -1 must match those nextExchangeFile makes, here and in the loop
        // below.
        ASSERT_TRUE(CustomOptionsFiles::instance().exportOptionsSet("Kill", exchangeFile("options-0.exp")));
        ASSERT_TRUE(CustomOptionsFiles::instance().exportOptionsSet("Kill Other", exchangeFile("options-1.exp")));
        for (int moment = 0; moment < 2; ++moment) {
            const std::string suffix = "-" + std::to_string(moment) + ".exp";
            ASSERT_TRUE(DrillSessionFiles::exportDrillSessionSet("Kill", exchangeFile("drills" + suffix)));
            ASSERT_TRUE(TestFiles::exportTestSet("Kill Tests", exchangeFile("tests" + suffix)));
            // Continues the numbering with 3 to 5, then 6 to 8, so names such as "Drill 3" stay
            // new. The saves after the first export are what make the second one different.
            everySaveThrice(3 + 3 * moment);
        }
        // Until then the imports had nothing, or not both exports, to take in.
        for (const auto& alert : mData.seams().alerts().shown())
            ASSERT_EQ(alert.text, LumAlert::errorText(ErrorKeys::kImportFileOpenErr));
        mData.seams().alerts().clear();
        // Now all the exports exist, so this round, 9 to 11, has to pass without an alert.
        everySaveThrice(9);
        // The saves discard their results, so the files themselves are the evidence that saves and
        // imports have done their work. Without these checks the kills could be cutting saves that
        // never write.
        ASSERT_TRUE(fs::isRegularFile(DataFolder::externalPath() + "Tests/Kill Tests/Story.sty"));
        ASSERT_TRUE(fs::isRegularFile(DataFolder::externalPath() + "DrillText/Imported/t2.txt"));
        ASSERT_TRUE(fs::isRegularFile(DataFolder::externalPath() + "Drills3/Kill Imported.db"));
        ASSERT_TRUE(fs::isRegularFile(DataFolder::externalPath() + "CustomOptions3/Kill Copy.db"));
        ASSERT_TRUE(fs::isRegularFile(DataFolder::externalPath() + "Tests/Kill Tests Copy/Story.tst"));
        ASSERT_TRUE(fs::isRegularFile(GameTextFileUtils::gameTextPath("Kill Words", 1)));
        // The message is evaluated only when the assertion fails, and then the list has a first
        // alert to show.
        ASSERT_TRUE(mData.seams().alerts().shown().empty()) << mData.seams().alerts().shown().front().text;
    }

    lumtest::TempDataFolder mData;
    std::string mDocument;
};

} // namespace

TEST_F(KillDuringSaves, AStartAfterKillsInEverySaveLeavesNoTemporaryAndNoHalfFile)
{
    // A fixed seed repeats the same waiting times in each run; where a kill falls within a save
    // still depends on the machine.
    std::mt19937 rng(51);
    int round = 1;
    // There are 25 saves in the list, so over 100 kills each one is the first save of four
    // children.
    for (int kill = 0; kill < 100; ++kill) {
        const int first = round;
        // The child inherits the loaded settings and the current user from this process. Its
        // changes in memory die with it, so what it leaves to later rounds is in the files.
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Each child begins at another store, so that every store has its saves cut.
            const auto saves = everySave(mDocument);
            // Has no end, so the child cannot return into the test framework and run the rest of
            // the test a second time. For kill 27, first is 27001 and n starts at 27: the child
            // opens with saves[2], given 27028.
            for (std::size_t n = static_cast<std::size_t>(kill);; ++n)
                saves[n % saves.size()](first + static_cast<int>(n));
        }
        // Killed at a moment of no choosing of its own, somewhere in its saves.
        std::this_thread::sleep_for(std::chrono::microseconds(2000 + rng() % 40000));
        // The leading :: is needed, because the loop variable kill hides the system call. The wait
        // before it lasts from 2000 to 41999 microseconds.
        ASSERT_EQ(::kill(child, SIGKILL), 0);
        int status = 0;
        // Waits until the child is gone, so two children do not write at once and the folder is
        // still when it is examined.
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        // Also catches a child that crashed: it would end by a different signal, and its saves
        // would no longer be cut by the kill.
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the saves ended on their own";
        // Gives the next child its own range of numbers, so it brings new contents as long as a
        // child makes fewer than 1000 saves.
        round += 1000;
    }
    std::vector<std::string> before;
    // Must come before the start, which removes the leftovers that are counted below.
    walk(mData.dataFolder(), "", before);

    // The start.
    {
        // The block ends the control's life before the folder is walked again, so its own closing
        // work is included in what is examined.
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
        EXPECT_FALSE(fs::isTemporaryFolderName(name, SetInstaller::kWorkingFolderStem)) << path;
        EXPECT_EQ(path.find(".corrupt"), std::string::npos) << path;
        // An option set holds whole records only: a half one would be a cut write.
        if (path.starts_with("CustomOptions3/")) {
            // A size that cannot be read counts as 1, which leaves a remainder for records longer
            // than a byte and so fails. An empty set passes. The folder itself is not measured,
            // since its path lacks the slash.
            EXPECT_EQ(fs::fileSize(mData.dataFolder() + path).value_or(1) % kPCRecSize, 0u) << path;
        }
    }
    // Some kill is bound to have left something for the start to remove.
    EXPECT_GT(leftBefore, 0);

    // Every store reads back whole through its own reader, and none is reported damaged.
    mData.seams().alerts().clear();
    ASSERT_TRUE(CurrentPrefs::instance().loadPrefsFileForUser(kUser));
    // The saves write 1000 or more, so a smaller number would mean that the stored speed was lost.
    EXPECT_GE(CurrentPrefs::instance().intValue(PrefKeys::kGoalSpeed), 1000);
    EXPECT_TRUE(CurrentOptions::instance().loadOptionsFile());
    // A new object, so the scores come from the file and not from something this process still
    // holds.
    ScoresList scores(kUser);
    EXPECT_TRUE(scores.loadFile());
    EXPECT_GT(scores.count(), 0);
    // This load and the next have no result checked here; damage they report would have to show
    // among the alerts at the end.
    FilterOptions::instance().loadOptionsFile();
    GlobalOptions::instance().loadOptionsPlist();
    Classes classes;
    EXPECT_TRUE(classes.readClassDB());
    EXPECT_GT(classes.count(), 0);
    EXPECT_TRUE(WindowFrames::instance().frame("Main").has_value());
    EXPECT_FALSE(BookMarks::forCurrentUser().all().empty());
    // Built anew in place of the shared instance, which may still remember the documents noted
    // during SetUp.
    RecentDocuments recent([] { return userFolder(); }, AlertStoreReporter::instance());
    EXPECT_FALSE(recent.recentDocuments().empty());
    EXPECT_TRUE(KeyMapping::instance().loadPrefsFileForUser(kUser));
    GameRecordFile game(
        1, [] { return userFolder(); }, AlertStoreReporter::instance());
    GameVals vals;
    // Here 0 means success, unlike the loads that answer true.
    EXPECT_EQ(game.loadDB(vals, LumCat()), 0);
    CourseLog log;
    EXPECT_TRUE(log.loadLog());
    const DrillSessionFilesList drills("Kill");
    EXPECT_EQ(drills.loadStatus(), DrillSessionFilesList::LoadStatus::Loaded);
    EXPECT_GT(drills.count(), 0);
    for (const char* set : {"Kill", "Kill Imported"}) {
        const DrillSessionFilesList list(set);
        EXPECT_EQ(list.loadStatus(), DrillSessionFilesList::LoadStatus::Loaded) << set;
        EXPECT_GT(list.count(), 0) << set;
    }
    for (const char* set : {"Kill", "Kill Copy"}) {
        // A kill between the storing and the removal of the passing option may leave it.
        const CustomOptionsFilesList options(CustomOptionsFiles::instance(), set);
        // Asks whether the name is already taken, which serves as the test that the option is
        // still there.
        EXPECT_TRUE(options.isDuplicate("Opt")) << set;
        // "Kill Copy" may rightly hold two, since one of its exports carries both "Opt" and
        // "Other".
        EXPECT_LE(options.count(), 2) << set;
    }
    for (int t = 0; t < 3; ++t) {
        const std::optional<std::string> text = DrillFiles::drillTextIfPresent("Kill Texts", "t" + std::to_string(t));
        ASSERT_TRUE(text.has_value()) << t;
        // The shortest text saved has 400 words of five bytes, 2000 in all; one less is accepted
        // in case the final space is not kept, so 1999 is the limit.
        EXPECT_GE(text->size(), 400u * 5 - 1);
        // The argument works as a set of characters, not as a word: a byte outside "w", "o", "r",
        // "d" and the space is found, but the order of the letters is not tested.
        EXPECT_EQ(text->find_first_not_of("word "), std::string::npos);
    }
    const std::optional<platform::MacRomanText> story
        = TestFiles::getStoryFileFromURL(DataFolder::externalPath() + "Tests/Kill Tests/Story.sty", false, false);
    ASSERT_TRUE(story.has_value());
    // Compares the beginning only, because the number that follows depends on which save was the
    // last to finish.
    EXPECT_TRUE(story->bytes().starts_with("A story told "));
    for (const char* set : {"Kill Tests", "Kill Tests Copy"}) {
        // Looks at the imported copy as well as the set itself, since the copy is written by a
        // different route.
        const std::optional<platform::MacRomanText> quiz
            = TestFiles::getQuizFileFromURL(TestFiles::quizPath(set, "Story"));
        ASSERT_TRUE(quiz.has_value()) << set;
        EXPECT_TRUE(quiz->bytes().starts_with("A question ")) << set;
    }
    const std::optional<std::string> gameText
        = GameTextFileUtils::readGameText(GameTextFileUtils::gameTextPath("Kill Words", 1));
    ASSERT_TRUE(gameText.has_value());
    // An answer with a value is a complaint about the text, so an empty one means that it is still
    // valid for game 1.
    EXPECT_FALSE(GameTextValidator::validateStored(1, *gameText).has_value()) << *gameText;
    // The exported set has the texts t0, t1 and t2, so a text lost or an extra entry left by a cut
    // import changes the count.
    EXPECT_EQ(fs::list(DataFolder::externalPath() + "DrillText/Imported")->size(), 3u);
    EXPECT_TRUE(LumAdmin::doesPasswordExistForUser(kUser));
    // Covers all the readings above, including those whose results were not checked. The condition
    // in the message keeps front() from being called on an empty list.
    EXPECT_TRUE(mData.seams().alerts().shown().empty())
        << (mData.seams().alerts().shown().empty() ? "" : mData.seams().alerts().shown().front().text);
}
