// Set export files of every kind: the bytes written, the sets read back, the existing-set
// report, and export files that are damaged or try to reach outside the set they name.

#include "core/MacRomanFields.h"
#include "core/exchange/ExportFileLayout.h"
#include "core/exchange/ExportSectionHeader.h"
#include "core/exchange/ImportExport.h"
#include "core/exchange/SetInstaller.h"
#include "core/messages/ErrorKeys.h"
#include "core/messages/LumAlert.h"
#include "core/optionsets/CustomOptionsFiles.h"
#include "core/sets/SetNameCheck.h"
#include "platform/files/FileSystem.h"
#include "platform/files/TemporaryFolder.h"
#include "support/TempDir.h"
#include "training/comptests/TestFiles.h"
#include "training/drills/DrillSessionFiles.h"
#include "training/drills/DrillSessionFilesList.h"
#include "training/drilltexts/DrillFiles.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace fs = platform::fs;
using lumtest::readAll;

namespace {

// Builds one session that refers to a drill text set and an option set. The text and option names
// stay fixed, because the tests vary only the set names, which decide the sections an export
// carries.
DrillSessionRec session(const char* textSet, const char* optSet)
{
    DrillSessionRec s;
    lumtest::putText(s.textSet, textSet);
    lumtest::putText(s.textName, "t");
    lumtest::putText(s.optSet, optSet);
    lumtest::putText(s.optName, "o");
    return s;
}

// Puts one section together by hand. The size in the header is taken from the body, so the two
// agree until a test damages the bytes. The header takes 316 bytes, so a section with an empty
// body is exactly that long and the next one starts right behind it. The record count is 1
// whatever the body holds; a text section with two records is still imported with it.
std::string section(std::uint32_t type, const std::string& name, const std::string& body)
{
    return ExportFileLayout::section(
        makeExportSectionHeader(type, 1, platform::MacRomanText(name), static_cast<std::uint32_t>(body.size())), body);
}

// Gives each test a data folder of its own: GoogleTest builds a new fixture object for every test,
// so no set or export file carries over. A test puts sets or export files into the folder, runs an
// export or import, and then compares single files or whole trees.
class SetExchangeTest : public ::testing::Test {
protected:
    // Makes the parent folders up front, because an import does not make them itself: without
    // CustomOptions3 or DrillText it fails, as the last test of this suite shows. Users/Other
    // plays the part of another user's folder, which exports and imports have to leave alone.
    void SetUp() override
    {
        mData.seams().useSourceStringTables();
        for (const char* folder : {"CustomOptions3", "DrillText", "Tests", "Drills3", "ImportExport", "Users/Other"})
            mData.root().mkdir(std::string("Lumivarro/") + folder);
    }
    // Joins the two strings as they are, so the data folder's path has to end with its own
    // separator. An empty string gives the data folder itself.
    std::string data(const std::string& relative) const { return mData.dataFolder() + relative; }
    // Writes through the temporary root, whose Lumivarro folder is the data folder, so data() with
    // the same relative path finds the file again.
    std::string put(const std::string& relative, const std::string& bytes) const
    {
        return mData.root().write("Lumivarro/" + relative, bytes);
    }
    std::string exportFile(const std::string& name) const { return data("ImportExport/" + name); }
    std::size_t alertCount() const { return mData.seams().alerts().shown().size(); }
    // Gives the text of the newest alert. When none was shown the result is an empty string, so a
    // comparison with an expected text fails instead of calling back() on an empty list.
    std::string lastAlert() const
    {
        const auto& shown = mData.seams().alerts().shown();
        return shown.empty() ? std::string() : shown.back().text;
    }
    /// Every entry under the data folder, with the bytes of each file: equal before and after
    /// means nothing at all was changed.
    std::map<std::string, std::string> tree(const std::string& relative = "") const
    {
        // The keys are relative to the folder asked for, so the trees of two sets with different
        // names can be compared directly. A folder has to be passed with its trailing "/", because
        // entry names are appended to it as they are.
        std::map<std::string, std::string> entries;
        walk(relative, "", entries);
        return entries;
    }
    // Recurses with base fixed and sub growing: base only helps to find the entry on disk, while
    // sub becomes the start of the key. With base "DrillText/" the file Set/old.txt gives the keys
    // "Set/" and "Set/old.txt".
    void walk(const std::string& base, const std::string& sub, std::map<std::string, std::string>& entries) const
    {
        const auto list = fs::list(data(base + sub));
        // A folder that cannot be listed counts as empty. A test that must tell a missing folder
        // from an empty one has to ask for the folder itself as well.
        for (const fs::Entry& entry : list.value_or(std::vector<fs::Entry> {})) {
            const std::string key = sub + entry.name;
            const std::string path = data(base + key);
            // Links are looked for first, so a linked folder is recorded as "link" and not
            // entered. Otherwise the walk could leave the data folder or go round in a loop.
            if (fs::isSymbolicLink(path)) {
                entries[key] = "link";
            } else if (entry.isDirectory) {
                // The trailing slash keeps a folder apart from an empty file of the same name,
                // since both are stored with empty bytes.
                entries[key + "/"] = "";
                walk(base, key + "/", entries);
            } else {
                entries[key] = readAll(path);
            }
        }
    }
    // Writes a drill set file that holds one drill with the given sessions. The session count in
    // the header is set from the list so that the encoded drill agrees with itself; it is a 16-bit
    // field.
    void putDrillSet(const std::string& name, const std::vector<DrillSessionRec>& sessions) const
    {
        DrillEntry drill;
        lumtest::putText(drill.header.name, "Drill");
        drill.header.sessionCount = static_cast<std::int16_t>(sessions.size());
        drill.sessions = sessions;
        put("Drills3/" + name + ".db", DrillSessionFilesList::encodeDrills({drill}));
    }

    lumtest::TempDataFolder mData;
};

} // namespace

TEST_F(SetExchangeTest, DrillTextSetBytesMatchTheLayout)
{
    put("DrillText/Set/a.txt", "abc");
    put("DrillText/Set/b.txt", "de");
    // Only .txt files belong to a drill text set, so this one adds nothing to the record count or
    // the body size.
    put("DrillText/Set/notes.doc", "left out");
    ASSERT_TRUE(DrillFiles::exportDrillSet("Set", exportFile("Set.exp")));
    const std::string file = readAll(exportFile("Set.exp"));
    // The first record takes 15 + 5 + 19 + 3 = 42 bytes (name marker, a.txt, contents marker, abc)
    // and the second 15 + 5 + 19 + 2 = 41, which makes the body 83 bytes long.
    ASSERT_EQ(file.size(), 316u + 83u);
    const auto header = decodeExportSectionHeader(file);
    EXPECT_EQ(header->type, 21u);
    EXPECT_EQ(header->count, 2u);
    EXPECT_EQ(header->bodySize, 83u);
    EXPECT_EQ(exportSectionName(*header), platform::MacRomanText("Set"));
    // A record has no length field: its contents run up to the next name marker or the end of the
    // body. That is why the markers themselves may not occur in names or contents.
    EXPECT_EQ(file.substr(316), "###File-Name###a.txt###File-Contents###abc###File-Name###b.txt###File-Contents###de");
}

TEST_F(SetExchangeTest, EveryKindComesBackByteForByte)
{
    put("CustomOptions3/Level 2.db", std::string(692 * 2, '\x07'));
    put("DrillText/Texts/a.txt", "one");
    put("DrillText/Texts/b.txt", "two # three");
    mData.root().mkdir("Lumivarro/DrillText/Empty");
    // One or two # signs, even at the very end of a file, come close to the ### markers without
    // being one. Contents may hold them and have to come back unchanged.
    put("Tests/Set/Story.sty", "a story with # and ##File-Name## inside");
    put("Tests/Set/Story.tst", "quiz ends in #");
    put("Tests/Set/Other.sty", "second");

    // Each export is imported under a new name, whose files must equal the originals.
    ASSERT_TRUE(CustomOptionsFiles::instance().exportOptionsSet("Level 2", exportFile("Level 2.exp")));
    EXPECT_EQ(readAll(exportFile("Level 2.exp")).size(), 316u + 692u * 2);
    // For an option set the header carries the name of the export file, "Level 2.exp", and not
    // that of the set. The import takes the new set's name from its caller instead.
    EXPECT_EQ(exportSectionName(*decodeExportSectionHeader(readAll(exportFile("Level 2.exp")))),
        platform::MacRomanText("Level 2.exp"));
    ASSERT_TRUE(CustomOptionsFiles::instance().importOptionsSet("Copy", exportFile("Level 2.exp")));
    EXPECT_EQ(readAll(data("CustomOptions3/Copy.db")), readAll(data("CustomOptions3/Level 2.db")));

    // Both rounds write the same t.exp, so the second one also replaces an earlier export. The set
    // Empty gives a section without records, from which the import still has to make a folder.
    for (const char* set : {"Texts", "Empty"}) {
        ASSERT_TRUE(DrillFiles::exportDrillSet(set, exportFile("t.exp"))) << set;
        ASSERT_TRUE(DrillFiles::importDrillSet(std::string(set) + " 2", exportFile("t.exp"))) << set;
    }
    EXPECT_EQ(tree("DrillText/Texts 2/"), tree("DrillText/Texts/"));
    // tree() is empty for a missing folder too, so the folder's existence is checked separately.
    EXPECT_TRUE(fs::isRealDirectory(data("DrillText/Empty 2")));
    EXPECT_TRUE(tree("DrillText/Empty 2/").empty());

    ASSERT_TRUE(TestFiles::exportTestSet("Set", exportFile("c.exp")));
    const std::string comp = readAll(exportFile("c.exp"));
    EXPECT_EQ(decodeExportSectionHeader(comp)->count, 3u);
    EXPECT_LT(comp.find("Story.sty"), comp.find("Story.tst")); // stories before quizzes
    EXPECT_LT(comp.find("Other.sty"), comp.find("Story.tst"));
    ASSERT_TRUE(TestFiles::importTestSet("Set 2", exportFile("c.exp")));
    EXPECT_EQ(tree("Tests/Set 2/"), tree("Tests/Set/"));
    // The three entries are Level 2.exp, t.exp and c.exp.
    EXPECT_EQ(tree("ImportExport/").size(), 3u); // no temporary file anywhere
}

TEST_F(SetExchangeTest, DrillSetCarriesEachOptionSetOnceAndItsTextSets)
{
    // Three sessions name Fast and two name A, yet each set is carried once. The sections expected
    // are the drill set, then its option set, then the text sets A and B.
    putDrillSet("Drills", {session("A", "Fast"), session("B", "Fast"), session("A", "Fast")});
    put("CustomOptions3/Fast.db", std::string(692, 'f'));
    put("DrillText/A/x.txt", "x");
    put("DrillText/B/y.txt", "yy");
    ASSERT_TRUE(DrillSessionFiles::exportDrillSessionSet("Drills", exportFile("d.exp")));

    const std::string exported = readAll(exportFile("d.exp")); // the sections look into it
    const auto sections = ExportFileLayout::splitSections(exported);
    ASSERT_TRUE(sections);
    std::vector<std::pair<std::uint32_t, std::string>> kinds;
    for (const ExportSection& s : *sections)
        kinds.emplace_back(s.header.type, exportSectionName(s.header)->bytes());
    const std::vector<std::pair<std::uint32_t, std::string>> expected {
        {22, "Drills"}, {20, "Fast"}, {21, "A"}, {21, "B"}};
    EXPECT_EQ(kinds, expected);
    EXPECT_EQ((*sections)[0].body, readAll(data("Drills3/Drills.db")));

    // On import the carried sets replace those of their names wholly, whatever their case.
    const std::string drillSet = readAll(data("Drills3/Drills.db"));
    // The old spelling is removed first. Where file names are case-sensitive, Fast.db and FAST.db
    // would otherwise lie side by side, and it would not be clear which of them the import should
    // replace.
    fs::removeFile(data("CustomOptions3/Fast.db"));
    put("CustomOptions3/FAST.db", std::string(692 * 3, 'o')); // longer than the carried one
    fs::removeTree(data("DrillText/A"));
    put("DrillText/a/old.txt", "old");
    std::string report;
    bool exists = false;
    ASSERT_TRUE(DrillSessionFiles::checkForExistingSets(exportFile("d.exp"), report, exists));
    EXPECT_TRUE(exists);
    // Names appear as they are spelt on disk, not as in the export file: Fast is found as FAST and
    // A as a. They are grouped under a heading for each kind, every line ends with "\r", and the
    // drill set itself is not listed.
    EXPECT_EQ(report, "Custom Option Sets:\r   FAST\rDrill Text Sets:\r   a\r   B\r");

    ASSERT_TRUE(DrillSessionFiles::importDrillSessionSet("New", exportFile("d.exp")));
    EXPECT_EQ(readAll(data("Drills3/New.db")), drillSet);
    // The old file had 692 * 3 = 2076 bytes. Writing over it without shortening it would leave
    // 1384 bytes of 'o' behind the carried 692.
    EXPECT_EQ(readAll(data("CustomOptions3/FAST.db")), std::string(692, 'f'));
    EXPECT_FALSE(fs::existsNoFollow(data("CustomOptions3/Fast.db")));
    // old.txt is gone, so the folder was replaced and not merged with the carried files. It keeps
    // the spelling it had on disk.
    EXPECT_EQ(tree("DrillText/a/"), (std::map<std::string, std::string> {{"x.txt", "x"}}));
    EXPECT_FALSE(fs::existsNoFollow(data("DrillText/A")));
    EXPECT_EQ(tree("DrillText/B/"), (std::map<std::string, std::string> {{"y.txt", "yy"}}));
}

TEST_F(SetExchangeTest, ExistingSetReportStaysWithinItsRoom)
{
    std::string file = section(22, "D", "");
    // Each of these names makes a report line of at most 25 bytes: three spaces, 18 for "Option
    // set number ", up to three digits and the "\r". The files can be empty because only their
    // existence matters here.
    for (int i = 0; i < 200; ++i) {
        const std::string name = "Option set number " + std::to_string(i);
        put("CustomOptions3/" + name + ".db", "");
        file += section(20, name, "");
    }
    put("ImportExport/many.exp", file);
    std::string report;
    bool exists = false;
    ASSERT_TRUE(ImportExport::checkForExistingSets(exportFile("many.exp"), data("DrillText/"), report, exists));
    EXPECT_TRUE(exists);
    EXPECT_LE(report.size(), ImportExport::kExistingSetReportSize - 1);
    // A report that stops before the first line that does not fit falls short of its room by less
    // than one line. With lines of up to 25 bytes, a margin of 40 allows for that but still
    // catches a report cut off much earlier.
    EXPECT_GT(report.size(), ImportExport::kExistingSetReportSize - 40);
    EXPECT_EQ(report.back(), '\r'); // it ends at a whole line

    put("ImportExport/none.exp", section(22, "D", "") + section(20, "Unknown", "") + section(21, "Nope", ""));
    // Both variables still hold the results of the first call, so this also shows that the check
    // resets them when it finds nothing.
    ASSERT_TRUE(ImportExport::checkForExistingSets(exportFile("none.exp"), data("DrillText/"), report, exists));
    EXPECT_FALSE(exists);
    EXPECT_EQ(report, "");
}

TEST_F(SetExchangeTest, FilesThatCannotTravelAreRefusedByName)
{
    // In a record the name is ended by the ### of the contents marker, so a # inside the name
    // could not be told apart from it reliably.
    put("DrillText/Set/a#b.txt", "x");
    EXPECT_FALSE(DrillFiles::exportDrillSet("Set", exportFile("x.exp")));
    EXPECT_NE(lastAlert().find("a#b.txt"), std::string::npos);
    fs::removeFile(data("DrillText/Set/a#b.txt"));
    // With the whole marker inside, these contents would be read back as the start of another
    // record. The export as a whole is refused, not just this file left out.
    put("DrillText/Set/a.txt", "before###File-Name###after");
    EXPECT_FALSE(DrillFiles::exportDrillSet("Set", exportFile("x.exp")));
    EXPECT_NE(lastAlert().find("a.txt"), std::string::npos);
    EXPECT_FALSE(fs::existsNoFollow(exportFile("x.exp")));
    EXPECT_TRUE(tree("ImportExport/").empty()); // no temporary file is left
}

// ImportExport and folders outside the data folder are allowed as targets, while a place such as
// Users/Other inside the data folder is not. A refused export must not create its file.
TEST_F(SetExchangeTest, ExportsGoOnlyWhereTheyMay)
{
    put("Tests/Set/s.sty", "s");
    put("ImportExport/old.exp", std::string(5000, 'z'));
    EXPECT_FALSE(TestFiles::exportTestSet("Set", data("Users/Other/x.exp")));
    EXPECT_EQ(lastAlert(), LumAlert::errorText(ErrorKeys::kInvalidExport));
    EXPECT_FALSE(fs::existsNoFollow(data("Users/Other/x.exp")));
    ASSERT_TRUE(TestFiles::exportTestSet("Set", exportFile("old.exp")));
    // The parts are the header, the name marker, s.sty, the contents marker and one byte of
    // contents: 356 bytes in place of the earlier 5000.
    EXPECT_EQ(readAll(exportFile("old.exp")).size(), 316u + 15 + 5 + 19 + 1); // nothing of the old file
    const lumtest::TempDir outside;
    EXPECT_TRUE(TestFiles::exportTestSet("Set", outside.file("set.exp")));
    EXPECT_FALSE(CustomOptionsFiles::instance().exportOptionsSet("Missing", exportFile("m.exp")));
}

// Runs each file through the import it is made for and asks for the same outcome: a false result,
// exactly one alert and an unchanged data folder. The Keep sets and the other user's options are
// there so that a stray write would show.
TEST_F(SetExchangeTest, HostileFilesChangeNothing)
{
    put("DrillText/Keep/k.txt", "keep");
    put("Tests/Keep/k.sty", "keep");
    put("Users/Other/options", "secret");
    put("CustomOptions3/Keep.db", "keep");
    // This section is valid in itself, so the case that uses it fails only because a drill set
    // section comes before it.
    const std::string goodText = section(21, "T", ExportFileLayout::record(platform::MacRomanText("ok.txt"), "fine"));
    // The text in what is printed when a case fails, and it also picks out the one case that skips
    // the check further down. Changing that label means changing the comparison with it.
    struct Case {
        const char* what;
        std::string file;
        bool drillSet; // imported as a drill set, else as a drill text set
    };
    const Case cases[] = {
        {"a ../ record name",
            section(21, "T", ExportFileLayout::record(platform::MacRomanText("../../Users/Other/options.txt"), "x")),
            false},
        {"a record of another kind", section(21, "T", ExportFileLayout::record(platform::MacRomanText("k.sty"), "x")),
            false},
        {"a section named ..",
            section(22, "D", "") + section(21, "..", ExportFileLayout::record(platform::MacRomanText("a.txt"), "x")),
            true},
        {"an option set into another user's folder", section(22, "D", "") + section(20, "../Users/Other/options", "x"),
            true},
        {"an unterminated name field",
            [] {
                // The first section is a bare header, so 316 + 12 lies 12 bytes into the second
                // header. The 100 bytes from there are filled with 'n', which leaves no zero to
                // end the name.
                std::string s = section(22, "D", "") + section(20, "x", "");
                s.replace(316 + 12, 100, std::string(100, 'n'));
                return s;
            }(),
            true},
        {"a body beyond the end", section(21, "T", "abc").substr(0, 316 + 2), false},
        {"a body size beyond the file",
            [] {
                // The header still promises four bytes of body, but after the resize the file ends
                // behind "abc".
                std::string s = section(22, "D", "") + section(20, "Keep", "abcd");
                s.resize(s.size() - 1);
                return s;
            }(),
            true},
        {"a comprehension test section in a drill set", section(22, "D", "") + section(24, "Keep", ""), true},
        {"a damaged record after a good set",
            section(22, "D", "") + section(20, "Keep", "new") + section(21, "T", "###File-Name###a.txt#bad"), true},
        {"a drill text set import of a drill set file", section(22, "D", "") + goodText, false},
    };
    // Taken before hostile.exp exists, so it can be compared only after that file has been removed
    // at the end.
    const auto before = tree();
    for (const Case& c : cases) {
        put("ImportExport/hostile.exp", c.file);
        // This snapshot includes the export file of the current case, so any difference after the
        // import comes from the import.
        const auto withFile = tree();
        const std::size_t alerts = alertCount();
        const bool imported = c.drillSet ? DrillSessionFiles::importDrillSessionSet("New", exportFile("hostile.exp"))
                                         : DrillFiles::importDrillSet("New", exportFile("hostile.exp"));
        EXPECT_FALSE(imported) << c.what;
        EXPECT_EQ(alertCount(), alerts + 1) << c.what;
        // This matters most for the damaged record after a good set: the option set stands earlier
        // in the file and is valid, yet Keep.db must still hold "keep" and not "new".
        EXPECT_EQ(tree(), withFile) << c.what;
        // The check reads the headers only: a damaged record is found by the import.
        if (c.drillSet && std::string(c.what) != "a damaged record after a good set") {
            std::string report;
            bool exists = false;
            EXPECT_FALSE(DrillSessionFiles::checkForExistingSets(exportFile("hostile.exp"), report, exists)) << c.what;
        }
    }
    fs::removeFile(exportFile("hostile.exp"));
    EXPECT_EQ(tree(), before);
}

// Offers one drill set file to the importers of the other three kinds, each of which has its own
// message for it, and then a drill text file to the drill set importer.
TEST_F(SetExchangeTest, ImportsRefuseFilesOfAnotherKind)
{
    put("ImportExport/drill.exp", section(22, "D", "drill"));
    struct Case {
        const char* key;
        // Lambdas without captures convert to a plain function pointer, which gives the three
        // importers one signature although one of them is called on an instance.
        bool (*import)(const std::string&);
    };
    const Case cases[] = {
        {ErrorKeys::kCustomOptImportErr,
            [](const std::string& f) { return CustomOptionsFiles::instance().importOptionsSet("New", f); }},
        {ErrorKeys::kDrillTextImportFileErr, [](const std::string& f) { return DrillFiles::importDrillSet("New", f); }},
        {ErrorKeys::kCompTestFileErr, [](const std::string& f) { return TestFiles::importTestSet("New", f); }},
    };
    const auto before = tree();
    for (const Case& c : cases) {
        EXPECT_FALSE(c.import(exportFile("drill.exp"))) << c.key;
        EXPECT_EQ(lastAlert(), LumAlert::errorText(c.key));
        EXPECT_EQ(tree(), before) << c.key; // not even an empty set is left
    }
    put("ImportExport/text.exp", section(21, "T", ""));
    EXPECT_FALSE(DrillSessionFiles::importDrillSessionSet("New", exportFile("text.exp")));
    EXPECT_EQ(lastAlert(), LumAlert::errorText(ErrorKeys::kDrillImportFileErr));
    // A file that cannot be opened is told with a different message from a file of the wrong kind.
    EXPECT_FALSE(DrillSessionFiles::importDrillSessionSet("New", exportFile("missing.exp")));
    EXPECT_EQ(lastAlert(), LumAlert::errorText(ErrorKeys::kImportFileOpenErr));
}

// Some kinds are read under two type numbers: option sets as 20 or 30, test sets as 23 or 24, and
// drill sets as 22 or 32.
TEST_F(SetExchangeTest, OlderTypeNumbersAreRead)
{
    // The body ends where its header says, not at the end of the file.
    put("ImportExport/old-options.exp", section(30, "x.exp", "opts") + section(20, "y", "more"));
    ASSERT_TRUE(CustomOptionsFiles::instance().importOptionsSet("Opt", exportFile("old-options.exp")));
    EXPECT_EQ(readAll(data("CustomOptions3/Opt.db")), "opts");
    put("ImportExport/old-tests.exp",
        section(23, "S", ExportFileLayout::record(platform::MacRomanText("a.sty"), "story")));
    ASSERT_TRUE(TestFiles::importTestSet("Tests", exportFile("old-tests.exp")));
    EXPECT_EQ(readAll(data("Tests/Tests/a.sty")), "story");
    // The older numbers hold for carried sections too: the type 30 section inside this drill set
    // file is installed as the option set Slow.
    put("ImportExport/old-drill.exp", section(32, "D", "drills") + section(30, "Slow", "s"));
    ASSERT_TRUE(DrillSessionFiles::importDrillSessionSet("Old", exportFile("old-drill.exp")));
    EXPECT_EQ(readAll(data("Drills3/Old.db")), "drills");
    EXPECT_EQ(readAll(data("CustomOptions3/Slow.db")), "s");
}

TEST_F(SetExchangeTest, AFailedReplacementKeepsTheOldSetAndLeavesNoTemporaryFolder)
{
    put("DrillText/Set/old.txt", "old");
    // A file that cannot be written (its folder does not exist) makes the build fail.
    const std::vector<SetInstaller::SetFile> files {{"a.txt", "a"}, {"missing/b.txt", "b"}};
    // A result other than null means failure. The name "set" differs from the folder on disk only
    // in case, and afterwards there is just Set with its old file: no second folder, no half-built
    // one, and no trace of a.txt.
    EXPECT_NE(SetInstaller::installFolder(data("DrillText/"), "set", files), nullptr);
    EXPECT_EQ(tree("DrillText/"), (std::map<std::string, std::string> {{"Set/", ""}, {"Set/old.txt", "old"}}));
}

TEST_F(SetExchangeTest, AnImportNeverEmptiesAFolderItDidNotMake)
{
    // Folders of the names earlier imports worked in (a set could be given them before names
    // beginning with "." were refused) and one of the installer's own form made by someone
    // else: each import makes a folder of its own and touches none of these.
    put("DrillText/.import-new.tmp/mine.txt", "a set of that name");
    put("DrillText/.import-old.tmp/mine.txt", "another");
    put("Tests/.import-new.tmp/mine.sty", "a test set of that name");
    // Taken before Set and Mine are put in, because the imports below replace those two and the
    // comparison is meant for what has to stay.
    const std::map<std::string, std::string> before = tree();
    put("DrillText/Set/old.txt", "old");
    put("Tests/Mine/a.sty", "old story");
    put("ImportExport/texts.exp", section(21, "T", ExportFileLayout::record(platform::MacRomanText("new.txt"), "new")));
    put("ImportExport/tests.exp",
        section(24, "S", ExportFileLayout::record(platform::MacRomanText("b.sty"), "new story")));
    put("ImportExport/drill.exp",
        section(22, "D", "") + section(21, "Set", ExportFileLayout::record(platform::MacRomanText("c.txt"), "c")));
    // Set is replaced twice, first from texts.exp and then by the text set carried in drill.exp,
    // so it ends up with c.txt. Fresh has no folder yet, which covers an import with nothing to
    // replace.
    ASSERT_TRUE(DrillFiles::importDrillSet("Set", exportFile("texts.exp")));
    ASSERT_TRUE(TestFiles::importTestSet("Mine", exportFile("tests.exp")));
    ASSERT_TRUE(DrillSessionFiles::importDrillSessionSet("New", exportFile("drill.exp")));
    ASSERT_TRUE(DrillFiles::importDrillSet("Fresh", exportFile("texts.exp")));

    // The map is not const because operator[] adds a path that is missing, with empty bytes. A
    // file that vanished then fails the comparison with its old contents.
    std::map<std::string, std::string> after = tree();
    for (const auto& [path, bytes] : before)
        EXPECT_EQ(after[path], bytes) << path;
    EXPECT_EQ(readAll(data("DrillText/Set/c.txt")), "c");
    EXPECT_FALSE(fs::existsNoFollow(data("DrillText/Set/old.txt")));
    EXPECT_EQ(readAll(data("Tests/Mine/b.sty")), "new story");
    EXPECT_EQ(readAll(data("DrillText/Fresh/new.txt")), "new");
    // Nothing of the imports' own is left beside the sets.
    for (const char* parent : {"DrillText", "Tests"}) {
        const std::vector<fs::Entry> entries = fs::list(data(parent)).value_or(std::vector<fs::Entry> {});
        // A failed listing gives an empty vector, and the loop below would then pass without
        // having looked at a single name.
        EXPECT_FALSE(entries.empty()) << parent;
        for (const fs::Entry& entry : entries)
            EXPECT_FALSE(fs::isTemporaryFolderName(entry.name, SetInstaller::kWorkingFolderStem)) << entry.name;
    }
}

TEST_F(SetExchangeTest, TheInstallersWorkingFoldersHaveNamesNoSetCanHave)
{
    // The name is taken from a folder really made with the installer's stem and not written out
    // here, so the test keeps up if the form of such names changes.
    const std::optional<fs::TemporaryFolder> working
        = fs::TemporaryFolder::create(data("DrillText/"), SetInstaller::kWorkingFolderStem);
    ASSERT_TRUE(working);
    const std::string name = fs::lastComponent(working->path());
    // Every dialog that names a new set refuses it.
    EXPECT_EQ(SetNameCheck::refusalOf(name, {ErrorKeys::kSetCreate, ErrorKeys::kStartWithBlank2}, nullptr),
        ErrorKeys::kHiddenName);
}

TEST_F(SetExchangeTest, AnImportThatWouldWriteTheSameBytesWritesNothing)
{
    const std::string standard = "# Standard Options";
    put("CustomOptions3/" + standard + ".db", "built-in options");
    put("DrillText/# Built In/a.txt", "text a");
    put("DrillText/# Built In/b.txt", "text b");
    put("ImportExport/same.exp",
        section(22, "D", "drills") + section(20, standard, "built-in options")
            + section(21, "# Built In",
                ExportFileLayout::record(platform::MacRomanText("a.txt"), "text a")
                    + ExportFileLayout::record(platform::MacRomanText("b.txt"), "text b")));
    struct stat options { };
    struct stat folder { };
    struct stat text { };
    // The three are recorded after the last write to these sets and before the import, so a later
    // difference can only come from an import.
    ASSERT_EQ(::stat(data("CustomOptions3/" + standard + ".db").c_str(), &options), 0);
    ASSERT_EQ(::stat(data("DrillText/# Built In").c_str(), &folder), 0);
    ASSERT_EQ(::stat(data("DrillText/# Built In/a.txt").c_str(), &text), 0);
    // Counts a file as untouched when its inode number and its modification time both match.
    // Writing in place changes the time and keeps the inode, while putting a new file in its place
    // gives another inode, so the pair shows writes that equal bytes would hide. A folder's time
    // changes when an entry is added to it or removed from it.
    const auto unchanged = [&](const std::string& relative, const struct stat& was) {
        struct stat now { };
        return ::stat(data(relative).c_str(), &now) == 0 && now.st_ino == was.st_ino
            && now.st_mtim.tv_nsec == was.st_mtim.tv_nsec && now.st_mtim.tv_sec == was.st_mtim.tv_sec;
    };

    // The drill set Mine is new and is written. The two carried sets already have these contents
    // on disk, so they are the ones to be left alone.
    ASSERT_TRUE(DrillSessionFiles::importDrillSessionSet("Mine", exportFile("same.exp")));
    EXPECT_EQ(readAll(data("Drills3/Mine.db")), "drills");
    EXPECT_TRUE(unchanged("CustomOptions3/" + standard + ".db", options));
    EXPECT_TRUE(unchanged("DrillText/# Built In", folder));
    EXPECT_TRUE(unchanged("DrillText/# Built In/a.txt", text));

    // A "#" set whose contents differ is still replaced, and so is a folder with one file more.
    put("ImportExport/other.exp",
        section(22, "D", "drills") + section(20, standard, "changed options")
            + section(21, "# Built In", ExportFileLayout::record(platform::MacRomanText("a.txt"), "text a")));
    // The carried set holds only a.txt, so b.txt on disk is the file too many. Finding each
    // carried file unchanged is therefore not enough to skip the write; the folder must hold
    // nothing else either.
    ASSERT_TRUE(DrillSessionFiles::importDrillSessionSet("Other", exportFile("other.exp")));
    EXPECT_EQ(readAll(data("CustomOptions3/" + standard + ".db")), "changed options");
    EXPECT_FALSE(unchanged("CustomOptions3/" + standard + ".db", options));
    EXPECT_EQ(tree("DrillText/# Built In/"), (std::map<std::string, std::string> {{"a.txt", "text a"}}));

    // The same set under another spelling is still the same set.
    ASSERT_EQ(::stat(data("DrillText/# Built In").c_str(), &folder), 0);
    put("ImportExport/spelt.exp",
        section(22, "D", "drills")
            + section(21, "# BUILT IN", ExportFileLayout::record(platform::MacRomanText("a.txt"), "text a")));
    // The folder was recorded again because the import before this one replaced it. The name "#
    // BUILT IN" has to find "# Built In", see that a.txt is the same and write nothing.
    ASSERT_TRUE(DrillSessionFiles::importDrillSessionSet("Spelt", exportFile("spelt.exp")));
    EXPECT_TRUE(unchanged("DrillText/# Built In", folder));
}

TEST_F(SetExchangeTest, SetsThatAreLinksNeverLetAnImportWriteThroughThem)
{
    const lumtest::TempDir outside;
    outside.write("mine.txt", "outside");
    put("Users/Other/options", "secret");
    // Out leads outside the data folder, In leads to another folder inside it, and Opt.db is a
    // link to a single file there. A write through any of them would show at its target.
    ASSERT_EQ(::symlink(outside.path().c_str(), data("DrillText/Out").c_str()), 0);
    ASSERT_EQ(::symlink(data("Users/Other").c_str(), data("DrillText/In").c_str()), 0);
    ASSERT_EQ(::symlink(data("Users/Other/options").c_str(), data("CustomOptions3/Opt.db").c_str()), 0);
    const std::string record = ExportFileLayout::record(platform::MacRomanText("mine.txt"), "overwritten");

    put("ImportExport/out.exp", section(22, "D", "") + section(21, "Out", record));
    EXPECT_FALSE(DrillSessionFiles::importDrillSessionSet("New", exportFile("out.exp")));
    // The refused text set stops the whole import, so the drill set New is not written either and
    // its name is still free for the next import.
    EXPECT_FALSE(fs::existsNoFollow(data("Drills3/New.db")));

    // A link inside the data folder is the set it names: it is replaced, never written through.
    put("ImportExport/in.exp", section(22, "D", "") + section(20, "Opt", "options") + section(21, "In", record));
    EXPECT_TRUE(DrillSessionFiles::importDrillSessionSet("New", exportFile("in.exp")));
    EXPECT_FALSE(fs::isSymbolicLink(data("DrillText/In")));
    EXPECT_EQ(readAll(data("DrillText/In/mine.txt")), "overwritten");
    EXPECT_EQ(readAll(data("CustomOptions3/Opt.db")), "options");

    EXPECT_EQ(readAll(outside.file("mine.txt")), "outside");
    // Writing through In would have added mine.txt here, and writing through Opt.db would have
    // changed options.
    EXPECT_EQ(tree("Users/Other/"), (std::map<std::string, std::string> {{"options", "secret"}}));
}

TEST_F(SetExchangeTest, MissingSetFoldersAreToldAndNothingIsWritten)
{
    fs::removeTree(data("CustomOptions3"));
    fs::removeTree(data("DrillText"));
    put("ImportExport/d.exp", section(22, "D", "drills") + section(20, "Fast", "f"));
    // Both variables start with the opposite of what is expected, so the test passes only if the
    // check sets them itself.
    std::string report = "old";
    bool exists = true;
    // To the check, a missing folder simply holds no sets and is not an error. Only the import,
    // which has to write there, fails.
    ASSERT_TRUE(DrillSessionFiles::checkForExistingSets(exportFile("d.exp"), report, exists));
    EXPECT_FALSE(exists);
    EXPECT_EQ(report, "");
    const auto before = tree();
    // Drills3 is still there, yet the drill set must not be written when a set it carries cannot
    // be.
    EXPECT_FALSE(DrillSessionFiles::importDrillSessionSet("New", exportFile("d.exp")));
    EXPECT_EQ(lastAlert(), LumAlert::errorText(ErrorKeys::kCustomOptSetCreateErr));
    put("ImportExport/t.exp", section(21, "T", ExportFileLayout::record(platform::MacRomanText("a.txt"), "a")));
    EXPECT_FALSE(DrillFiles::importDrillSet("New", exportFile("t.exp")));
    EXPECT_EQ(lastAlert(), LumAlert::errorText(ErrorKeys::kFileCreateErr));
    // t.exp was put in after the snapshot, so it has to go before the two trees can be equal.
    fs::removeFile(exportFile("t.exp"));
    EXPECT_EQ(tree(), before);
}
