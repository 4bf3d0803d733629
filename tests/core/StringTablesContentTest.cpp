// The shipped string tables: every key the program looks up has a text, in the right
// table, and format texts keep the placeholders the code substitutes.

#include "platform/StringTables.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

namespace {

using Table = std::map<std::string, std::string, std::less<>>;

// Reads the table's file whole from the source resources folder named at build time. A file that
// cannot be opened raises no error here: the result is an empty string, which shows up later as a
// table without keys.
std::string readTableSource(const std::string& name)
{
    // Binary mode keeps the line ends as they are stored, so a "\r" can reach the parser and
    // entryLines(), which counts it among the blanks.
    std::ifstream in(std::string(LUM_SOURCE_RESOURCES_DIR) + "/strings/" + name + ".strings",
                     std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Counts occurrences that do not overlap: the search goes on behind the last match, so "%@ of %@"
// gives 2. The text looked for must not be empty, or the search would stay at one place and never
// end.
int countOf(const std::string& text, const std::string& what)
{
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size()))
        ++n;
    return n;
}

// Lines that hold an entry (not blank, not a comment).
int entryLines(const std::string& source)
{
    std::istringstream lines(source);
    int n = 0;
    for (std::string line; std::getline(lines, line);) {
        // Only the first characters that are not blank decide. A line of blanks or a lone "\r"
        // finds none and is skipped, and a "//" further along, inside a text for instance, still
        // leaves the line an entry.
        const size_t start = line.find_first_not_of(" \t\r");
        if (start != std::string::npos && line.compare(start, 2, "//") != 0)
            ++n;
    }
    return n;
}

// One key that must be present, with the exact number of placeholders its text must hold, neither
// fewer nor more.
struct Required {
    const char* table;
    const char* key;
    int placeholders; // occurrences of %@ the code fills in
};

// This list is kept by hand, so a new lookup in the program is checked only once it has a row
// here. The table must be "Error" or "Display", the two that the fixture loads; with another name
// the lookup would meet an empty table and fail.
const Required kRequired[] = {
    // Alert buttons
    {"Error", "OK", 0}, {"Error", "Yes", 0}, {"Error", "No", 0}, {"Error", "Cancel", 0},
    {"Error", "Replace", 0}, {"Error", "DoNotReplace", 0}, {"Error", "ReplaceAll", 0},
    // Start-up and built-in content
    {"Error", "UserDirectoryCreateErr", 0}, {"Error", "OpenAdditionalTestsErr", 0},
    {"Error", "OpenAdditionalEBooksErr", 0}, {"Error", "TestFolderNotFoundErr", 0},
    {"Error", "EBooksFolderNotFoundErr", 0}, {"Error", "PackageDamagedErr", 1},
    {"Error", "UnpackWriteErr", 1},
    // Users, logon, passwords
    {"Error", "UserNameBlank", 0}, {"Error", "UserNameSpace", 0}, {"Error", "FiveUsersAdd", 0},
    {"Error", "UserDoesNotExist", 0}, {"Error", "IncorrectPassword", 0},
    {"Error", "PasswordsSame", 0}, {"Error", "PasswordEmptyQuestion", 0},
    {"Error", "AdminOnly", 0}, {"Error", "AdminOnlyAccess", 0}, {"Error", "AdminLockedAccess", 0},
    {"Display", "LogonMessageNewUser", 0}, {"Display", "LogonMessageNoNewUserForce", 0},
    {"Display", "LogonMessageNoNewUser", 0},
    // Naming, creating and removing sets
    {"Error", "BlankName", 0}, {"Error", "UniqueName", 0}, {"Error", "StartWithBlank1", 0},
    {"Error", "StartWithBlank2", 0}, {"Error", "SetCreate", 0}, {"Error", "SetImport", 0},
    {"Error", "GameImport", 0}, {"Error", "DuplicateSetName", 0}, {"Error", "CompTestSetExists", 0},
    {"Error", "DuplicatOptionSetName", 0}, {"Error", "DuplicateDrillTextSet", 0},
    {"Error", "DrillSetExists", 0}, {"Error", "GameTextFile", 0},
    {"Error", "RemoveReadOnlySet", 0}, {"Error", "RemoveReadOnlyGameText", 0},
    {"Display", "RemoveTheSet", 1}, {"Display", "SelectSetToRemove", 1},
    {"Display", "SetThatWillBeRemoved", 1}, {"Display", "RemoveSetProceed", 2},
    {"Display", "RemoveGameText", 0}, {"Display", "RemoveTheGameText", 1},
    {"Display", "SelectGameTextToBeRemoved", 0}, {"Display", "RemoveGameTextProceed", 1},
    // Export
    {"Error", "InvalidExport", 0}, {"Error", "ExportCreateErr", 0}, {"Error", "ExportWriteErr", 0},
    {"Error", "OpenCustomOptErr", 0}, {"Error", "ReadCustomOptionErr", 0},
    {"Error", "DrillSetOpenErr", 0}, {"Error", "UnexpectedTypeErr", 0},
    {"Error", "TempFileCreateErr", 0}, {"Error", "TemporaryFileErr", 0},
    {"Error", "TempWriteErr", 0}, {"Error", "TempReadErr", 0}, {"Error", "SourceFileReadErr", 0},
    // Import
    {"Error", "ImportFileOpenErr", 0}, {"Error", "ImportFileReadErr", 0},
    {"Error", "ImportReadErr", 0}, {"Error", "ImportFileFormatErr", 0},
    {"Error", "UnexpectedFormatErr", 0}, {"Error", "CreateNewSetErr", 0},
    {"Error", "CustomOptImportErr", 0}, {"Error", "DrillTextImportFileErr", 0},
    {"Error", "CompTestFileErr", 0}, {"Error", "DrillImportFileErr", 0},
    {"Error", "CustomOptSetCreateErr", 0}, {"Error", "CustomOptSetWriteErr", 0},
    {"Error", "DrillSetCreateErr", 0}, {"Error", "DrillSetWriteErr", 0},
    {"Error", "FileCreateErr", 0}, {"Error", "DestinationWriteErr", 0},
    // Reading and documents
    {"Display", "LicenseAgreement", 0}, {"Error", "EndOfDocument", 0},
    {"Error", "TextNotLoaded", 0}, {"Error", "NoBookMarks", 0}, {"Error", "SaveFileError", 0},
    {"Error", "PDFOpenErr", 0}, {"Error", "Err021", 0},
    // Files and the system
    {"Error", "AccessDenied", 1}, {"Error", "FileNotFoundErr", 0}, {"Error", "DuplicateFileErr", 0},
    {"Error", "FolderNotFoundErr", 0}, {"Error", "MemoryErr", 0}, {"Error", "SystemErr", 1},
    {"Error", "UnknownErr", 1},
};

// Loads both tables once and shares them between the tests through static maps keyed by table
// name. The tests look them up with operator[], which quietly adds an empty entry for a name that
// was not loaded.
class StringTablesContent : public ::testing::Test {
protected:
    // GoogleTest calls this once, before the first test of the suite and without a fixture object,
    // so what it fills has to be static.
    static void SetUpTestSuite()
    {
        for (const char* name : {"Error", "Display"}) {
            const std::string source = readTableSource(name);
            // The parser fills the table in place through this reference, while its return value
            // is kept apart for the parse test.
            Table& table = tables()[name];
            parsedCleanly()[name] = platform::StringTables::parse(source, table);
            entryLineCount()[name] = entryLines(source);
        }
    }
    // Each map is built inside its function on the first call, so it exists by the time the set-up
    // writes to it.
    static std::map<std::string, Table>& tables() { static std::map<std::string, Table> t; return t; }
    static std::map<std::string, bool>& parsedCleanly() { static std::map<std::string, bool> m; return m; }
    static std::map<std::string, int>& entryLineCount() { static std::map<std::string, int> m; return m; }
};

TEST_F(StringTablesContent, BothTablesParseWithoutBadOrRepeatedLines)
{
    for (const char* name : {"Error", "Display"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(parsedCleanly()[name]);
        // Needed beside the next check: a file that could not be read would give no keys and no
        // entry lines, and 0 would equal 0.
        EXPECT_GT(tables()[name].size(), 0u);
        // A key written twice silently replaces the first text; every entry line must be a key of its own.
        EXPECT_EQ(static_cast<int>(tables()[name].size()), entryLineCount()[name]);
    }
}

TEST_F(StringTablesContent, EveryRequiredKeyHasATextWithItsPlaceholders)
{
    for (const Required& r : kRequired) {
        SCOPED_TRACE(std::string(r.table) + "/" + r.key);
        const Table& table = tables()[r.table];
        const auto it = table.find(r.key);
        // Ends the whole test at the first missing key, because the iterator is dereferenced
        // below. Keys after it are not checked in that run.
        ASSERT_NE(it, table.end());
        EXPECT_FALSE(it->second.empty());
        // Equality also catches a surplus placeholder: "RemoveSetProceed" passes with two, and
        // fails with one or three.
        EXPECT_EQ(countOf(it->second, "%@"), r.placeholders);
    }
}

TEST_F(StringTablesContent, EveryBuiltInPresetHasANameThatFitsAnOptionName)
{
    // Presets 4000 (the defaults) to 4031 are named "opt00" to "opt31"; an option name
    // holds at most 63 bytes.
    const Table& display = tables()["Display"];
    for (int code = 0; code <= 31; ++code) {
        // Two digits with a leading zero make code 4 "opt04". Each key has five characters and a
        // terminator, six bytes of the eight.
        char key[8];
        std::snprintf(key, sizeof key, "opt%02d", code);
        SCOPED_TRACE(key);
        const auto it = display.find(key);
        ASSERT_NE(it, display.end());
        EXPECT_FALSE(it->second.empty());
        // The size counts bytes, not letters: 63 passes and 64 fails.
        EXPECT_LE(it->second.size(), 63u);
        // Stricter than the placeholder count above: a single percent sign of any sort fails, so a
        // preset's name can hold no placeholder.
        EXPECT_EQ(it->second.find('%'), std::string::npos);
    }
}

} // namespace
