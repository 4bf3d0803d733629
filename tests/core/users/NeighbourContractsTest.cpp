// The services of the core and of the reading window as the tests, drills, games, home window
// and administration rely on them: one table, each row a call on the real classes and the
// result or effect its callers count on, on a fresh data folder with "Ann" logged on. Where an
// earlier fault was mended (an empty folder listing, passwords kept in the clear), the row
// checks the mended behaviour.

#include "core/MacRomanFields.h"
#include "core/StoreTestSupport.h"
#include "core/files/LumFile.h"
#include "core/files/ObjUtils.h"
#include "core/lists/LumCat.h"
#include "core/lists/LumFileList.h"
#include "core/lists/LumStringList.h"
#include "core/optionsets/CustomOptionsFiles.h"
#include "core/optionsets/CustomOptionsFilesList.h"
#include "core/records/BrsRec.h"
#include "core/records/FilterRec.h"
#include "core/records/MiscRec.h"
#include "core/records/OptionFileRec.h"
#include "core/records/ScoreRec.h"
#include "core/settings/CurrentPrefs.h"
#include "core/settings/FilterOptions.h"
#include "core/settings/GlobalOptions.h"
#include "core/settings/PrefKeys.h"
#include "core/users/Classes.h"
#include "core/users/FilteredScoresList.h"
#include "core/users/LumAdmin.h"
#include "core/users/LumEncryption.h"
#include "core/users/ScoresList.h"
#include "core/users/UsersUtils.h"
#include "platform/files/FileSystem.h"
#include "reading/images/DispImg.h"
#include "reading/speech/TTS.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {

// The world of one row: a data folder with "Users", the default site rule, "Ann" logged on
// with her preferences loaded and the clock at a known time.
class World {
public:
    // The order matters: the seams and the clock come first, then the folders and site options,
    // and the user last. The services are singletons that outlive a row, so each one is reloaded
    // or told of the change here; otherwise it could still hold the values of the row before.
    World()
    {
        mData.seams().useSourceStringTables();
        // A fixed start time lets a row compare a score's date with an exact number.
        mData.seams().clock().setAbsoluteTime(700000000.0);
        LumAdmin::instance().createUsersDirectory();
        GlobalOptions::instance().loadOptionsPlist(); // the site options of this data folder
        FilterOptions::instance().userChanged();
        // Writes the default rule to the site options, so that rows judging scores start from 20
        // to 1500 WPM and 75 %.
        BrsRec rule;
        GlobalOptions::getBRSDefaults(rule);
        GlobalOptions::instance().saveBRSValues(rule);
        LumAdmin::instance().setTheUser("Ann");
        CurrentPrefs::instance().loadPrefsFileForUser("Ann");
        // Told a second time because the user is now "Ann"; the first call was made before anyone
        // was logged on in this world.
        FilterOptions::instance().userChanged();
    }
    // The destructor body runs before the members are destroyed, so the logoff still finds the
    // data folder in place. Without it the singleton would carry the user into the next row.
    ~World() { LumAdmin::instance().logoff(); }

    std::string data() const { return mData.dataFolder(); }
    // Relative names start at the data folder: a file written as "From/one.txt" is the one a row
    // later reaches as data() + "From/one.txt".
    std::string write(const std::string& relative, const std::string& bytes) const
    {
        return mData.root().write("Lumivarro/" + relative, bytes);
    }
    std::string mkdir(const std::string& relative) const { return mData.root().mkdir("Lumivarro/" + relative); }
    platform::RecordingAlertPresenter& alerts() { return mData.seams().alerts(); }
    // Logs a self-paced score for the user now logged on. The rows pass -1 as the percentage for a
    // cancelled quiz.
    void score(std::int32_t percent, std::int32_t speed, const char* story, const char* set = "Set")
    {
        LumAdmin::instance().logSelfScorePercent(percent, speed, set, story);
        // Moves the clock on by a minute after each score, so that no two share a time and "the
        // latest" has one answer.
        mData.seams().clock().setAbsoluteTime(mData.seams().clock().absoluteTime() + 60);
    }

private:
    lumtest::TempDataFolder mData;
};

// The words are joined without a blank, so an expected text such as "YESNONO" reads as three
// answers in the order of the calls.
std::string yesNo(bool b)
{
    return b ? "YES" : "NO";
}

// Keeps the order of the list, so a row that uses it checks the order as well as the names.
std::string names(const LumStringList& list)
{
    std::string out;
    for (int i = 0; i < list.count(); ++i)
        out += (i ? "," : "") + list.getStringAtIndex(i);
    return out;
}

// Takes 64-bit values so that 32-bit fields and switches can stand in one list without narrowing.
// A braced list is also evaluated from left to right, which fixes the order of the calls inside
// it.
std::string numbers(std::initializer_list<std::int64_t> values)
{
    std::string out;
    for (std::int64_t v : values)
        out += (out.empty() ? "" : " ") + std::to_string(v);
    return out;
}

// One row of the table. Every result is turned into text, so calls with quite different return
// types and effects can share one comparison, and a failure prints both sides.
struct Contract {
    const char* operation;
    // Gets a world of its own and may change it freely; nothing needs to be put back.
    std::function<std::string(World&)> call;
    std::string expected;
};

// clang-format off
const std::vector<Contract>& contracts()
{
    // Built once, on the first call; the lambdas run only when the test calls them. In the first
    // row the units are 0 for WPM, 1 for CPS and 2 for CPM, with five characters to a word. 301
    // WPM is 1505 CPM, and 1505 / 60 = 25.08 is cut to 25; 1519 CPM / 5 = 303.8 is cut to 303.
    static const std::vector<Contract> table = {
    // --- Speeds, names and paths ---
    {"ObjUtils.speedConversion: WPM->CPM, WPM->CPS, CPS->CPM, CPS->WPM, CPM->CPS, CPM->WPM, same unit, truncating",
        [](World&) { return numbers({ObjUtils::speedConversion(301, 0, 2), ObjUtils::speedConversion(301, 0, 1),
            ObjUtils::speedConversion(7, 1, 2), ObjUtils::speedConversion(7, 1, 0), ObjUtils::speedConversion(1519, 2, 1),
            ObjUtils::speedConversion(1519, 2, 0), ObjUtils::speedConversion(333, 1, 1)}); },
        "1505 25 420 84 25 303 333"},
    {"ObjUtils.readOnlyName: '#' first is read-only; a plain or empty name is not",
        [](World&) { return yesNo(ObjUtils::readOnlyName("# 1 - General")) + yesNo(ObjUtils::readOnlyName("Mine #"))
            + yesNo(ObjUtils::readOnlyName("")); },
        "YESNONO"},
    {"ObjUtils.startsWithBlank",
        [](World&) { return yesNo(ObjUtils::startsWithBlank(" Set")) + yesNo(ObjUtils::startsWithBlank("Set ")); },
        "YESNO"},
    {"ObjUtils.removeChar:fromBeginningOfString: every leading occurrence",
        [](World&) { char s[] = "##a#"; ObjUtils::removeCharFromBeginningOfString('#', s); return std::string(s); },
        "a#"},
    {"ObjUtils.getExternalDir: the data folder, ending in '/'",
        [](World& w) { char buffer[1024] = {}; const bool ok = ObjUtils::getExternalDir(buffer);
            // The comparison includes the closing '/', on which callers depend when they append a
            // file name directly.
            return yesNo(ok) + yesNo(std::string(buffer) == w.data()); },
        "YESYES"},
    {"ObjUtils.createFolderUsingCFURL: 0 new, -48 and the folder's reference when it exists",
        [](World& w) { std::string ref;
            const std::int32_t first = ObjUtils::createFolderUsingCFURL(w.data(), "Made", nullptr);
            // The same call again: the first passed no place for the reference, which is allowed,
            // and this one asks for it. The existing folder is reported as -48 but its reference
            // is still filled in, so a caller can go on and use it.
            const std::int32_t again = ObjUtils::createFolderUsingCFURL(w.data(), "Made", &ref);
            return numbers({first, again}) + " " + yesNo(platform::fs::isDirectory(ref)); },
        "0 -48 YES"},
    {"ObjUtils.createFileUsingCFURL: 0 new, -48 and the file's reference when it exists",
        [](World& w) { std::string ref; const std::string path = w.data() + "made.txt";
            const std::int32_t first = ObjUtils::createFileUsingCFURL(path, 0, 0, nullptr);
            const std::int32_t again = ObjUtils::createFileUsingCFURL(path, 0, 0, &ref);
            // For a file the reference is the very path that was passed in, so it can be compared
            // as text.
            return numbers({first, again}) + " " + yesNo(ref == path); },
        "0 -48 YES"},
    {"ObjUtils.copyFolderFrom: NO when the source lists nothing (hidden names skipped); YES and the files copied",
        [](World& w) { w.write("From/.hidden", "h"); w.mkdir("To");
            // At this point "From" holds nothing but a hidden file, which counts as an empty
            // source. The answer NO therefore does not have to mean that copying failed.
            const bool empty = ObjUtils::copyFolderFrom(w.data() + "From", w.data() + "To");
            w.write("From/one.txt", "1");
            const bool copied = ObjUtils::copyFolderFrom(w.data() + "From", w.data() + "To");
            // The hidden file is still in the source during the second copy and must not turn up
            // in the target, although the call answers YES.
            return yesNo(empty) + yesNo(copied) + yesNo(platform::fs::exists(w.data() + "To/one.txt"))
                + yesNo(platform::fs::exists(w.data() + "To/.hidden")); },
        "NOYESYESNO"},
    {"ObjUtils.removeFolderWithFSRef: entries go, hidden names stay; the folder stays only when kept",
        [](World& w) { w.write("Gone/a.txt", "a"); w.write("Kept/a.txt", "a"); w.write("Kept/.keep", "k");
            const bool gone = ObjUtils::removeFolderWithFSRef(w.data() + "Gone", false);
            // With the second argument true the folder itself survives, emptied of its visible
            // entries. Both calls answer YES, so the answer does not tell which of the two was
            // done.
            const bool kept = ObjUtils::removeFolderWithFSRef(w.data() + "Kept", true);
            return yesNo(gone) + yesNo(kept) + yesNo(platform::fs::exists(w.data() + "Gone"))
                + yesNo(platform::fs::exists(w.data() + "Kept/a.txt")) + yesNo(platform::fs::exists(w.data() + "Kept/.keep")); },
        "YESYESNONOYES"},
    {"ObjUtils.isGraphicsFileFromSet: YES when the second line holds the marker; NO for one line or no file",
        [](World& w) { w.write("DrillText/Pics/list.txt", "Dots\nLUMIVARRO IMAGE FILE\ndot.png\n");
            w.write("DrillText/Pics/plain.txt", "LUMIVARRO IMAGE FILE");
            // Set and file are passed without a path or ".txt". "plain" has the marker as its only
            // line and is refused: the marker counts on the second line, not on the first.
            return yesNo(ObjUtils::isGraphicsFileFromSet("Pics", "list")) + yesNo(ObjUtils::isGraphicsFileFromSet("Pics", "plain"))
                + yesNo(ObjUtils::isGraphicsFileFromSet("Pics", "none")); },
        "YESNONO"},

    // --- Folder catalogues and string lists ---
    {"LumCat.generateFileList:suffix:removeSuffix: files with the suffix, hidden names skipped, suffix and point cut",
        [](World& w) { w.write("Cat/b.sty", "b"); w.write("Cat/.a.sty", "a"); w.write("Cat/c.tst", "c");
            // The suffix is passed here without its point, while LumFileList below takes ".txt"
            // with it. Mixing up the two styles would change which files match or what is cut from
            // their names.
            LumCat cat; cat.generateFileList(w.data() + "Cat", std::string("sty"), true);
            // Asks for the first name only if there is one, so a wrong, empty list shows up as a
            // plain mismatch.
            return std::to_string(cat.count()) + " " + (cat.count() ? cat.getStringAtIndex(0) : ""); },
        "1 b"},
    {"LumCat.isDuplicate, indexOfEqualString, deleteItemWithName: letter case ignored",
        [](World& w) { w.mkdir("Dirs/Alpha"); w.mkdir("Dirs/Beta");
            LumCat cat; cat.generateDirectoryList(w.data() + "Dirs");
            // A name that is not in the list gives -1, so callers must test the index before they
            // use it.
            const std::string found = yesNo(cat.isDuplicate("ALPHA")) + std::to_string(cat.indexOfEqualString("gamma"));
            cat.deleteItemWithName("beta");
            return found + " " + std::to_string(cat.count()); },
        "YES-1 1"},
    {"LumCat of a folder that cannot be listed: an empty list",
        [](World& w) { LumCat cat; cat.generateFileList(w.data() + "Missing", std::string("txt"), true);
            return std::to_string(cat.count()) + yesNo(cat.isDuplicate("x")); },
        "0NO"},
    {"LumFileList.generateListWithPath: an empty folder gives no list and NO",
        [](World& w) { w.mkdir("Empty"); LumFileList list;
            // The path ends in '/' here, unlike the one given to the directory listing in the next
            // row.
            return yesNo(list.generateListWithPath(w.data() + "Empty/", std::string(".txt"), true)) + std::to_string(list.count()); },
        "NO0"},
    {"LumFileList.generateDirectoryListAtPath: an empty or missing folder gives an empty list (no assertion)",
        [](World& w) { w.mkdir("Empty"); LumFileList empty, missing;
            // Both kinds of failure end in the same state, a count of 0, so a caller cannot tell
            // an empty folder from a missing one by the list.
            empty.generateDirectoryListAtPath(w.data() + "Empty");
            missing.generateDirectoryListAtPath(w.data() + "Missing");
            return std::to_string(empty.count()) + std::to_string(missing.count()); },
        "00"},
    {"LumFileList.onlyKeep and indexOfEqualString (case ignored)",
        [](World& w) { w.write("Books/One.txt", "1"); w.write("Books/Two.txt", "2"); w.write("Books/notes.doc", "n");
            LumFileList list; list.generateListWithPath(w.data() + "Books/", std::string(".txt"), true);
            // "notes.doc" was already left out by the suffix, and this drops "One". "Two" moves up
            // to index 0, so indexes taken before the call no longer hold.
            list.onlyKeep({"Two"});
            return std::to_string(list.count()) + " " + std::to_string(list.indexOfEqualString("TWO")); },
        "1 0"},
    // A name that does not fit is not cut (a cut name could name another user or set): the
    // buffer stays zero-filled.
    {"LumStringList: isDuplicate ignores case; getCString zero-fills and copies a name that fits",
        [](World&) { LumStringList list; list.addString("Ann"); list.addString("Bertrand");
            // The buffer is filled with 'x' first, so that an empty result proves the call wrote
            // zeros. "Bertrand" needs nine bytes with its closing zero: five are too few and leave
            // the text empty, nine are just enough.
            char small[5]; std::fill(std::begin(small), std::end(small), 'x'); list.getCString(small, 1, sizeof small);
            char fits[9]; list.getCString(fits, 1, sizeof fits);
            return yesNo(list.isDuplicate("ANN")) + std::to_string(list.indexOfEqualString("bertrand")) + " [" + small + "] " + fits; },
        "YES1 [] Bertrand"},

    // --- Preferences and site options ---
    {"CurrentPrefs defaults: LastCompSpeed, ForcedSpeedSpeedFactor, ForcedSpeedForceToChar, OverridePercentBetween, GoalSpeed",
        [](World&) { const CurrentPrefs& p = CurrentPrefs::instance();
            // std::to_string writes a double with six decimals, hence "1.500000" in the expected
            // text.
            return std::to_string(p.intValue(PrefKeys::kLastCompSpeed)) + " " + std::to_string(p.doubleValue(PrefKeys::kForcedSpeedSpeedFactor))
                + " " + yesNo(p.boolValue(PrefKeys::kForcedSpeedForceToChar)) + " " + std::to_string(p.intValue(PrefKeys::kOverridePercentBetween))
                + " " + std::to_string(p.intValue(PrefKeys::kGoalSpeed)); },
        "400 1.500000 YES 50 0"},
    {"CurrentPrefs defaults of the home window: TabLabel, WizardScreen, MenuSound, TipNumber, TipStartup, ShowStartupScreen",
        [](World&) { const CurrentPrefs& p = CurrentPrefs::instance();
            // After the label and a blank the answers follow without a gap: YES, YES, the tip
            // number 1, YES, NO.
            return p.stringValue(PrefKeys::kTabLabel) + " " + yesNo(p.boolValue(PrefKeys::kWizardScreen)) + yesNo(p.boolValue(PrefKeys::kMenuSound))
                + std::to_string(p.intValue(PrefKeys::kTipNumber)) + yesNo(p.boolValue(PrefKeys::kTipStartup))
                + yesNo(p.boolValue(PrefKeys::kShowStartupScreen)); },
        "Course Mode YESYES1YESNO"},
    {"CurrentPrefs: keys without a default answer nothing, 0 or NO; a set value is in the file at once",
        [](World& w) { CurrentPrefs& p = CurrentPrefs::instance();
            // Read before anything is set: a missing number is 0 and a missing text is empty,
            // which leaves nothing between the two bars.
            const std::string before = std::to_string(p.doubleValue(PrefKeys::kForcedSpeedGoalFactor)) + "|" + p.stringValue(PrefKeys::kLastCourse) + "|";
            p.setIntValue(612, PrefKeys::kGoalSpeed);
            // The goal speed is asked for by user name, through another class, and no save is
            // called in between. The 612 shows that setting a value is enough for other readers to
            // see it.
            return before + std::to_string(LumAdmin::getGoalSpeedFromUser("Ann")) + yesNo(platform::fs::exists(w.data() + "Users/Ann/prefs")); },
        "0.000000||612YES"},
    {"GlobalOptions.getBRSDefaults: the four switches on, 20 to 1500 WPM, 75 %",
        [](World&) { BrsRec r; r.reserved[3] = 9; GlobalOptions::getBRSDefaults(r);
            return numbers({r.bExcludeRepeatCancelled, r.bExcludeLowSpeed, r.bExcludeHighSpeed, r.bRequirePercent, r.lowSpeed,
                r.highSpeed, r.requiredPercent, r.reserved[3]}); },
        "1 1 1 1 20 1500 75 0"},
    {"GlobalOptions.saveBRSValues: keeps the seven values, zeroes the reserved words",
        [](World&) { BrsRec r; GlobalOptions::getBRSDefaults(r); r.lowSpeed = 90; r.reserved[0] = 5;
            // Loading again straight after saving makes the values below come from the file. The 5
            // put into a reserved word comes back as 0, while the changed low speed of 90
            // survives.
            GlobalOptions::instance().saveBRSValues(r); GlobalOptions::instance().loadOptionsPlist();
            BrsRec back; GlobalOptions::instance().getBRSValues(back);
            return numbers({back.lowSpeed, back.highSpeed, back.reserved[0]}); },
        "90 1500 0"},
    {"GlobalOptions.saveBRSValues before anything was read keeps the stored site options",
        [](World& w) { MiscRec m; GlobalOptions::instance().getMiscValues(m); m.lockoutMenuMode = 1; m.fontSize = 24;
            GlobalOptions::instance().saveMiscValues(m);
            // The two extra GlobalOptions objects stand for program starts on the same folder. The
            // folder function holds the world by reference, and like the reporter it is declared
            // before the objects that use it, so it outlives them.
            const FolderSource folder = [&w] { return w.data(); }; lumtest::RecordingStoreReporter reporter;
            // This object saves the score rule without having loaded anything. It has to keep the
            // other options in the file; writing its own defaults over them would give 0 and 18
            // below.
            GlobalOptions fresh(folder, reporter); BrsRec r; GlobalOptions::getBRSDefaults(r); fresh.saveBRSValues(r);
            GlobalOptions reread(folder, reporter); MiscRec back; reread.getMiscValues(back);
            return numbers({back.lockoutMenuMode, back.fontSize}); },
        "1 24"},
    {"GlobalOptions.getMiscValues: the defaults of a missing file",
        [](World&) { MiscRec m; GlobalOptions::instance().getMiscValues(m);
            // The numbers stand in the order of the expected text, so a field added here needs its
            // value at the same place there.
            return numbers({m.lockoutCompStories, m.lockoutWizardScreen, m.allowManualOverride, m.forceUsersToLogon,
                m.addUserFromLogonScreen, m.lockoutMenuMode, m.lockoutExpertMode, m.forceCourseInOrder, m.forceCourseCompletion,
                m.fontSize, m.hideBackToQuizButton, m.dailyRecommendedActivities}) + " " + lumtest::textOf(m.fontName); },
        "1 0 1 1 1 0 0 1 0 18 0 6 ArialMT"},
    {"GlobalOptions in edition 1: the home window, menu and reading locks off, manual override on",
        [](World&) { MiscRec m; m.lockoutWizardScreen = m.lockoutMenuMode = m.lockoutExpertMode = 1; m.allowManualOverride = 0;
            GlobalOptions::applyEditionValues(m, 1);
            return numbers({m.lockoutWizardScreen, m.lockoutMenuMode, m.lockoutExpertMode, m.allowManualOverride}); },
        "0 0 0 1"},
    {"FilterOptions: a new filter file holds view 2, exclude 1, match 1, partial names off and \"Level 03\"",
        [](World&) { FilterRec f; FilterOptions::instance().getViewFilterValues(f); FilterRec e; FilterOptions::instance().getExportFilterValues(e);
            // The last answer compares the view filter with the export filter: both start from
            // equal values.
            return numbers({f.viewOption, f.excludeRepeatedCanceledFS, f.alwaysMatchBRS, f.bUsePartialNameSP, f.bUsePartialNameFS})
                + " " + lumtest::textOf(f.partialNameSP) + "/" + lumtest::textOf(f.partialNameFS) + " " + yesNo(f == e); },
        "2 1 1 0 0 Level 03/Level 03 YES"},
    {"FilterOptions.getViewSelfPacedValues: with alwaysMatchBRS the site rule is given out",
        [](World&) { BrsRec site; GlobalOptions::getBRSDefaults(site); site.lowSpeed = 120; GlobalOptions::instance().saveBRSValues(site);
            // The user's own low speed of 55 is saved, yet 120 is given out, because a new filter
            // file has alwaysMatchBRS set to 1. What was saved is not what is read back as long as
            // that switch is on.
            BrsRec own; GlobalOptions::getBRSDefaults(own); own.lowSpeed = 55; FilterOptions::instance().saveViewSelfPacedValues(own);
            BrsRec out; FilterOptions::instance().getViewSelfPacedValues(out); return std::to_string(out.lowSpeed); },
        "120"},

    // --- Users, passwords, scores ---
    {"LumAdmin.createDirectoryForUser: YES when the folder exists afterwards; an existing folder is not touched",
        [](World& w) { w.write("Users/Bo/prefs", "kept");
            return yesNo(LumAdmin::createDirectoryForUser("Cy")) + yesNo(LumAdmin::createDirectoryForUser("Bo"))
                + lumtest::readAll(w.data() + "Users/Bo/prefs"); },
        "YESYESkept"},
    {"LumAdmin.getDirectoryPath:forUser: data folder, Users, the name, a separator; the folder made",
        [](World& w) { std::string path; const bool ok = LumAdmin::getDirectoryPath(path, "Dee");
            // Asking for the path makes the folder as a side effect, so this call is no harmless
            // way to test whether a user exists.
            return yesNo(ok) + yesNo(path == w.data() + "Users/Dee/") + yesNo(platform::fs::isDirectory(path)); },
        "YESYESYES"},
    {"LumAdmin.deletePasswordFile, deleteLockFile, deleteScoreFile: a missing file is no error",
        [](World& w) { LumAdmin::deletePasswordFile("Ann"); LumAdmin::deleteScoreFile("Ann"); LumAdmin::deleteLockFile("Nobody");
            // An empty list of alerts means that none of the three calls told the user anything.
            return std::to_string(w.alerts().shown().size()); },
        "0"},
    {"LumAdmin.isAdmin: the user named \"Admin\" only",
        [](World&) { const bool ann = LumAdmin::instance().isAdmin(); LumAdmin::instance().setTheUser("Admin");
            return yesNo(ann) + yesNo(LumAdmin::instance().isAdmin()); },
        "NOYES"},
    {"LumAdmin.logSelfScorePercent: a self-paced record with empty option names, dated now, saved at once",
        [](World&) { LumAdmin::instance().logSelfScorePercent(80, 250, "Set", "Story");
            // Reads the scores through a new list, which can know the record only if it was stored
            // when it was logged. The call takes the set before the story, while the text below
            // shows the story first.
            ScoresList scores("Ann"); ScoreRec r; scores.score(r, 0);
            return std::to_string(scores.count()) + " " + numbers({r.speedValue, r.percentComp, r.normalMode}) + " "
                + lumtest::textOf(r.name) + "/" + lumtest::textOf(r.setName) + "/" + lumtest::textOf(r.preSetOptionSet) + "/" + lumtest::textOf(r.preSetOption) + " " + std::to_string(static_cast<std::int64_t>(r.seconds)); },
        "1 250 80 1 Story/Set// 700000000"},
    {"LumAdmin.logForcedScorePercent: the option set and option filled, the self-paced flag NO",
        [](World&) { LumAdmin::instance().logForcedScorePercent(60, 400, "Set", "Story", "# Standard", "Level 3");
            ScoresList scores("Ann"); ScoreRec r; scores.score(r, 0);
            // The self-paced flag is 0 here and 1 in the row above; it is what tells the two kinds
            // of record apart.
            return lumtest::textOf(r.preSetOptionSet) + "/" + lumtest::textOf(r.preSetOption) + " " + std::to_string(r.normalMode); },
        "# Standard/Level 3 0"},
    {"LumAdmin.testTaken (exact names, any result) and isValidFromPartial (substring, case counts, rule applies)",
        [](World& w) { w.score(-1, 300, "Level 03 Story"); w.score(90, 310, "Level 04 Story");
            const LumAdmin& a = LumAdmin::instance();
            // "Level 03 Story" was cancelled: it counts as taken but not as valid. "Level 04
            // Story", with 90 % at 310 WPM, passes the rule, and a part of its name is enough to
            // find it as long as the letter case agrees.
            return yesNo(a.testTaken("Level 03 Story", "Set")) + yesNo(a.testTaken("level 03 story", "Set"))
                + yesNo(a.isValidFromPartial("Level 03", "Set")) + yesNo(a.isValidFromPartial("Level 04", "Set"))
                + yesNo(a.isValidFromPartial("level 04", "Set")); },
        "YESNONOYESNO"},
    {"LumAdmin.lastScoreValid: NO without scores; follows the latest score under the rule",
        [](World& w) { const bool none = LumAdmin::instance().lastScoreValid(); w.score(90, 300, "A");
            // Each answer is stored before the next score is logged, because the operands of +
            // have no fixed order of evaluation. With 10 %, "B" falls below the required 75 and
            // turns the answer back to NO.
            const bool good = LumAdmin::instance().lastScoreValid(); w.score(10, 300, "B");
            return yesNo(none) + yesNo(good) + yesNo(LumAdmin::instance().lastScoreValid()); },
        "NOYESNO"},
    {"LumAdmin.getCurrentBRS: the latest self-paced score passing the rule; cancelled, forced and failed ones never count",
        [](World& w) { const std::int32_t none = LumAdmin::instance().getCurrentBRS();
            // Only "A" can count: "B" is cancelled and "C" has 40 % where 75 are required. The
            // forced score logged next is the newest and the fastest, and still the answer stays
            // 300.
            w.score(90, 300, "A"); w.score(-1, 500, "B"); w.score(40, 600, "C");
            LumAdmin::instance().logForcedScorePercent(100, 700, "Set", "D", "O", "P");
            // The user's scores can be asked for through the logged-on user or by name, with the
            // same result. A user without scores gives 0 and no error.
            return numbers({none, LumAdmin::instance().getCurrentBRS(), LumAdmin::getCurrentBRSFromUser("Ann"),
                LumAdmin::getCurrentBRSFromUser("Nobody")}); },
        "0 300 300 0"},
    {"ScoresList: removeScoreAtIndex outside the list does nothing; isValidStory exact; removeAllScores empties the file",
        [](World& w) { w.score(90, 300, "A"); w.score(80, 310, "B");
            // Index 7 lies far outside a list of two, and both scores must still be there
            // afterwards.
            ScoresList s("Ann"); s.removeScoreAtIndex(7); const std::int32_t kept = s.count();
            const std::string valid = yesNo(s.isValidStory("B", "Set")) + yesNo(s.isValidStory("b", "Set"));
            // The last count comes from a new list, so it shows that the stored scores are gone
            // and not just the ones in memory.
            s.removeAllScores(); return std::to_string(kept) + valid + std::to_string(ScoresList("Ann").count()); },
        "2YESNO0"},
    {"FilteredScoresList: type 4 leaves out cancelled quizzes, type 1 with view option 1 keeps them; the BRS is kept",
        [](World& w) { w.score(-1, 250, "A"); w.score(90, 300, "B");
            // View option 1 has to be saved before the lists are made, since they are given only a
            // type and a user name. A new filter file would have 2 here.
            FilterRec f; FilterOptions::instance().getViewFilterValues(f); f.viewOption = 1; FilterOptions::instance().saveViewFilterValues(f);
            FilteredScoresList report(1, "Ann"), graph(4, "Ann");
            // The cancelled quiz makes the difference between the counts of 2 and 1. Both scores
            // belong to one user, and the BRS of 300 comes from "B", the one that passes.
            return numbers({report.count(), graph.count(), graph.getCurrentUserBRS()}); },
        "2 1 300"},
    {"UsersUtils.getUserListFromType: 0 all, 1 with a password, 3 with scores; Admin only when asked for",
        [](World&) { LumAdmin::createDirectoryForUser("Admin"); LumAdmin::savePassword("pw-one", "Admin");
            LumAdmin::createDirectoryForUser("Bo"); LumAdmin::savePassword("pw-two", "Bo");
            // Goes to the logged-on user, "Ann", who is thereby the only one with a score.
            LumAdmin::instance().logSelfScorePercent(90, 300, "Set", "A");
            const auto all = UsersUtils::getUserListFromType(0, true), noAdmin = UsersUtils::getUserListFromType(0, false),
                       withPassword = UsersUtils::getUserListFromType(1, false), withScores = UsersUtils::getUserListFromType(3, true);
            // Three users in all are Ann, Admin and Bo. The list of users with scores asks for
            // Admin as well, but Admin has none, so "Ann" stands alone.
            return std::to_string(all->count()) + " " + std::to_string(noAdmin->count()) + " " + names(*withPassword) + " " + names(*withScores); },
        "3 2 Bo Ann"},
    // Passwords are hashed; an empty password is kept as the empty form, which only an empty
    // password matches.
    {"LumEncryption.encryptPassword: a hash, never the password, matching only its own; an empty password the empty form",
        [](World&) { const auto stored = LumEncryption::encryptPassword("tulip"); const auto empty = LumEncryption::encryptPassword("");
            // The stored text is searched for the password as well as checked for its form, since
            // a hash string with the password inside it would be no protection.
            return yesNo(stored && stored->find("tulip") == std::string::npos && LumEncryption::isHashedForm(*stored))
                + yesNo(LumEncryption::checkPassword(*stored, "tulip") == LumEncryption::Match::Yes)
                + yesNo(LumEncryption::checkPassword(*stored, "tulip2") == LumEncryption::Match::Yes)
                + yesNo(empty && empty->empty()) + yesNo(LumEncryption::checkPassword(*empty, "x") == LumEncryption::Match::Yes); },
        "YESYESNOYESNO"},
    {"Classes.addUser:toClassAtIndex: NO with no classes, NO for a member (case ignored), else moves the user",
        [](World&) { Classes c; const bool none = c.addUserToClassAtIndex("Ann", 0);
            // The index is the order in which the classes were added: "Red" is 0 and "Blue" is 1.
            c.addClass("Red"); c.addClass("Blue"); c.addUserToClassAtIndex("Ann", 0);
            const bool again = c.addUserToClassAtIndex("ANN", 0); const bool moved = c.addUser("Ann", "blue");
            // The user is in one class at a time: moving to "blue", found despite its small
            // letter, leaves Red with 0 and Blue with 1. An index without a class counts 0 users.
            return yesNo(none) + yesNo(again) + yesNo(moved) + numbers({c.userCountAtClassIndex(0), c.userCountAtClassIndex(1), c.userCountAtClassIndex(9)}); },
        "NONOYES0 1 0"},
    {"Classes.removeUsersInClassFromDisk: the members' folders go, the class stays empty; updateClasses writes the file",
        [](World& w) { LumAdmin::createDirectoryForUser("Bo"); Classes c; c.addClass("Red"); c.addUser("Bo", "Red");
            // Two separate steps: the first deletes the members' folders at once, while the list
            // of classes reaches the disk through updateClasses.
            c.removeUsersInClassFromDisk("Red"); const bool written = c.updateClasses();
            // The expected "NO10YESYES" reads: the folder is gone, one class is left, it has 0
            // users, the write succeeded and the file exists.
            return yesNo(platform::fs::exists(w.data() + "Users/Bo")) + std::to_string(c.count()) + std::to_string(c.userCountAtClassIndex(0))
                + yesNo(written) + yesNo(platform::fs::exists(w.data() + "classes")); },
        "NO10YESYES"},

    // --- Custom option sets ---
    {"CustomOptionsFiles.createOptionsSet: YES only when the file was newly made",
        [](World& w) { auto& files = CustomOptionsFiles::instance(); w.mkdir("CustomOptions3");
            // The second call finds the file and answers NO, so NO can also mean that the set is
            // already there.
            const bool made = files.createOptionsSet("Mine"); const bool again = files.createOptionsSet("Mine");
            return yesNo(made) + yesNo(again) + yesNo(platform::fs::exists(w.data() + "CustomOptions3/Mine.db")); },
        "YESNOYES"},
    {"CustomOptionsFiles.addOption:toSet: a name already in the set (case counting) changes nothing",
        [](World& w) { auto& files = CustomOptionsFiles::instance(); w.mkdir("CustomOptions3"); (void)files.createOptionsSet("Mine");
            // The first two names are equal and give one option; the third differs in its letter
            // case and becomes a second.
            files.addOption("Fast", "Mine"); files.addOption("Fast", "Mine"); files.addOption("fast", "Mine");
            CustomOptionsFilesList list(files, "Mine");
            // This list counts letter case, unlike the other lists above: "fast" is found at index
            // 1, not at "Fast" on index 0, and "FAST" is no duplicate.
            return std::to_string(list.count()) + " " + std::to_string(list.indexOfEqualString("fast")) + yesNo(list.isDuplicate("FAST")); },
        "2 1NO"},
    {"CustomOptionsFiles.getOptions: the first option for an unknown name; a '#' set answers the largest window",
        [](World& w) { auto& files = CustomOptionsFiles::instance(); w.mkdir("CustomOptions3");
            (void)files.createOptionsSet("# Built"); files.addOption("Only", "# Built");
            // "Missing" is not in the set, yet the call answers YES and fills in "Only". A caller
            // that must know whether the name was found has to compare the name in the record.
            OptionFileRec out; const bool ok = files.getOptions(out, "# Built", "Missing");
            // Width and height are the largest 32-bit number, so code that adds to them must guard
            // against overflow.
            return yesNo(ok) + " " + lumtest::textOf(out.name) + " " + yesNo(out.options.windowWidth == std::numeric_limits<std::int32_t>::max()
                && out.options.windowHeight == std::numeric_limits<std::int32_t>::max()); },
        "YES Only YES"},
    {"CustomOptionsFiles.removeOptionsSet: NO when the set has no file",
        [](World& w) { w.mkdir("CustomOptions3"); return yesNo(CustomOptionsFiles::instance().removeOptionsSet("Nothing")); },
        "NO"},

    // --- Texts ---
    {"LumFile.getWordCount: CR or blank separate words; a one-letter word counts only as A, I, a or i",
        [](World&) { return std::to_string(LumFile::getWordCount(std::string_view("I saw a b x\rcat  dog"))); },
        "5"},
    {"LumFile.cleanTest:withSize:fromEditor:keepFormat: the editor's text loses only TABs and trailing control bytes",
        [](World&) { std::string t = "One\ttwo @marked@\r\r"; const std::int32_t n = LumFile::cleanTest(t, true, true);
            // The text is changed in place and the result is its new length, so only the first n
            // characters count. Here the TAB and both CRs go, which leaves 15 characters, and the
            // '@' marks stay.
            return t.substr(0, static_cast<std::size_t>(n)); },
        "Onetwo @marked@"},
    {"LumFile.stripTrailingBlanksCRLF: CRs and line-end blanks go, and the LFs at the end",
        [](World&) { std::string t = "a  \r\nb \n\n"; const std::int32_t n = LumFile::stripTrailingBlanksCRLF(t);
            // Read up to the returned length as well: the blanks before the line ends, the CR and
            // the last two LFs go, while the LF between "a" and "b" stays, which makes three
            // characters.
            return t.substr(0, static_cast<std::size_t>(n)); },
        "a\nb"},
    {"LumFile.loadFileFromPath: a missing file says so and gives no buffer",
        [](World& w) { const std::string path = w.data() + "nothing.txt"; const auto text = LumFile::loadFileFromPath(path.c_str());
            // The caller gets an empty result and the user an alert with the full path, so callers
            // need no message of their own. The list is tested for being empty first, because
            // back() needs an element.
            return yesNo(text.has_value()) + yesNo(!w.alerts().shown().empty()
                && w.alerts().shown().back().text == "The file \"" + path + "\" could not be found."); },
        "NOYES"},

    // --- The reading window's services ---
    {"TTS.setSpeed: 14 s + 60 WPM below 19, s squared + 60 from 19",
        [](World&) { return numbers({TTS::speechRate(1), TTS::speechRate(18), TTS::speechRate(19), TTS::speechRate(20)}); },
        "74 312 421 460"},
    {"DispImg.incrementImage: NO when there is no next image; getCurrentImage none for an empty list",
        [](World&) { DispImg images; return yesNo(images.incrementImage()) + yesNo(images.getCurrentImage() == nullptr); },
        "NOYES"},
    };
    return table;
}
// clang-format on

} // namespace

// Runs the rows in the order of the table, though none depends on another.
TEST(NeighbourContracts, EveryOperationDoesWhatItsCallersRelyOn)
{
    for (const Contract& c : contracts()) {
        // Adds the row's operation to every failure reported inside this pass, since the line
        // number is the same for all rows.
        SCOPED_TRACE(c.operation);
        // Made inside the loop, so each row begins with a fresh folder and a new logon, and the
        // world is gone before the next one is built.
        World world;
        // A mismatch is noted and the loop goes on, so one run shows every broken contract.
        EXPECT_EQ(c.call(world), c.expected);
    }
}
