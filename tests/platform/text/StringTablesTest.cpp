/*
 * Tests string tables at two levels: parsing the text of one table, and looking texts up by table
 * and key in a folder of .strings files. Parsing is tolerant, so a bad line makes the result false
 * but costs only that line. Lookup falls back to the key itself and remembers what it found,
 * including that a table was missing, until the folder is set again. The lookup tests therefore
 * depend on the order in which files are written, texts are asked for and the folder is set.
 */
#include "platform/text/StringTables.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

using platform::StringTables;

namespace {

using Table = std::map<std::string, std::string, std::less<>>;

} // namespace

TEST(StringTables, ParsesEntriesEscapesAndComments)
{
    // Comment marks, semicolons and equals signs have meaning only outside quotes. A repeated key
    // is not an error, and the later text replaces the earlier one.
    const struct {
        const char* what;
        const char* source;
        Table expected;
    } cases[] = {
        {"plain", "\"Key\" = \"Text\";\n", {{"Key", "Text"}}},
        {"no spaces, no final newline", "\"a\"=\"b\";", {{"a", "b"}}},
        {"spaces and tabs around", "  \t\"a\"  =\t \"b\" ;  \n", {{"a", "b"}}},
        {"escapes", R"("q\"k" = "say \"hi\"\\ \n\tnext";)", {{"q\"k", "say \"hi\"\\ \n\tnext"}}},
        {"UTF-8 text", "\"Caf\xC3\xA9\" = \"\xE4\xB8\xAD\";", {{"Caf\xC3\xA9", "\xE4\xB8\xAD"}}},
        {"blank and comment lines", "// header\n\n   \n  // indented comment\n\"a\" = \"1\";\n// \"b\" = \"2\";\n",
            {{"a", "1"}}},
        {"comment after an entry", "\"a\" = \"1\"; // why\n", {{"a", "1"}}},
        {"CRLF line ends", "\"a\" = \"1\";\r\n\"b\" = \"2\";\r\n", {{"a", "1"}, {"b", "2"}}},
        {"byte order mark", "\xEF\xBB\xBF\"a\" = \"1\";\n", {{"a", "1"}}},
        {"empty key and text", "\"\" = \"\";\n", {{"", ""}}},
        {"later entry wins", "\"a\" = \"1\";\n\"a\" = \"2\";\n", {{"a", "2"}}},
        {"semicolon and equals inside quotes", "\"x=y;\" = \"p;q=\";", {{"x=y;", "p;q="}}},
    };
    for (const auto& c : cases) {
        // A new table for each case, so entries of an earlier case cannot make a later comparison
        // pass or fail.
        Table out;
        EXPECT_TRUE(StringTables::parse(c.source, out)) << c.what;
        EXPECT_EQ(out, c.expected) << c.what;
    }
}

TEST(StringTables, MalformedLinesFailButTheRestIsKept)
{
    // Each line breaks the form of an entry in one place. Some leave a quote open, which must not
    // run on into the next line.
    const char* badLines[] = {
        "\"k\" = \"v\"", // no semicolon
        "\"k\" \"v\";", // no equals sign
        "\"k\" = \"v;", // text not closed
        "\"k = \"v\";", // key not closed
        "k = \"v\";", // key not quoted
        "\"k\" = v;", // text not quoted
        "\"k\" = \"a\\qb\";", // unknown escape
        "\"k\" = \"v\"; junk", // something after the entry
        "\"k\" = \"v\\", // escape at the end of the line
    };
    for (const char* bad : badLines) {
        Table out;
        // Puts the bad line between two good ones: "before" shows that earlier entries are kept,
        // and "after" that parsing resumes on the next line. The key k must not appear at all, not
        // even with part of its text.
        const std::string source = std::string("\"before\" = \"1\";\n") + bad + "\n\"after\" = \"2\";\n";
        EXPECT_FALSE(StringTables::parse(source, out)) << bad;
        EXPECT_EQ(out, (Table {{"before", "1"}, {"after", "2"}})) << bad;
    }
}

TEST(StringTables, LooksUpTablesInTheFolder)
{
    lumtest::TempDir dir;
    dir.write("Error.strings", "\"NoFile\" = \"The file is missing.\";\n");
    dir.write("Display.strings", "\"Title\" = \"Speed\";\n");

    // The folder may be given with or without a final slash, and both must lead to the same files.
    for (const std::string& folder : {dir.path(), dir.path() + "/"}) {
        StringTables tables;
        tables.setFolder(folder);
        EXPECT_EQ(tables.text("Error", "NoFile"), "The file is missing.") << folder;
        EXPECT_EQ(tables.text("Display", "Title"), "Speed") << folder;
        EXPECT_TRUE(tables.has("Error", "NoFile"));
        // A key missing from its table, or a missing table, answers the key itself.
        EXPECT_EQ(tables.text("Error", "Title"), "Title");
        EXPECT_FALSE(tables.has("Error", "Title"));
        EXPECT_EQ(tables.text("Tips", "Tip1"), "Tip1");
        EXPECT_FALSE(tables.has("Tips", "Tip1"));
    }
}

// Both outcomes are looked up before the files change: one table that exists and one that does
// not.
TEST(StringTables, ReadsEachTableOnceUntilTheFolderIsSetAgain)
{
    lumtest::TempDir dir;
    const std::string path = dir.write("Wizard.strings", "\"Step\" = \"old\";\n");
    StringTables tables;
    tables.setFolder(dir.path());
    EXPECT_EQ(tables.text("Wizard", "Step"), "old");
    EXPECT_EQ(tables.text("Tips", "T"), "T");

    dir.write("Wizard.strings", "\"Step\" = \"new\";\n");
    dir.write("Tips.strings", "\"T\" = \"a tip\";\n");
    // The file now says "new", so the old text can only come from memory.
    EXPECT_EQ(tables.text("Wizard", "Step"), "old");
    EXPECT_EQ(tables.text("Tips", "T"), "T") << "a missing table is looked for only once";

    // Setting even the same path again must forget the tables read so far, which makes this the
    // way to reload them.
    tables.setFolder(dir.path());
    EXPECT_EQ(tables.text("Wizard", "Step"), "new");
    EXPECT_EQ(tables.text("Tips", "T"), "a tip");
}

TEST(StringTables, WithoutAFolderReadsTheBundleResources)
{
    lumtest::TempDir other;
    other.write("Tooltips.strings", "\"Go\" = \"elsewhere\";\n");
    StringTables tables;
    // Loads the same table and key from another folder first, so a remembered text is in place
    // when the source changes.
    tables.setFolder(other.path());
    EXPECT_EQ(tables.text("Tooltips", "Go"), "elsewhere");

    lumtest::TempDataFolder data;
    data.root().write("Lumivarro/Lumivarro.app/Contents/Resources/Tooltips.strings", "\"Go\" = \"Start reading\";\n");
    // Must also drop the table remembered from the other folder, or "elsewhere" would be answered
    // again.
    tables.setFolder("");
    EXPECT_EQ(tables.text("Tooltips", "Go"), "Start reading");
}
