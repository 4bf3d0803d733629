// The shipped string tables: every key the program looks up has a text, in the right
// table, and format texts keep the placeholders the code substitutes; every text has a key
// the program names.

#include "core/messages/DisplayKeys.h"
#include "core/messages/ErrorKeys.h"
#include "core/messages/HomeTextKeys.h"
#include "core/messages/TooltipKeys.h"
#include "platform/text/StringTables.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Table = std::map<std::string, std::string, std::less<>>;

std::string readTableSource(const std::string& name)
{
    std::ifstream in(std::string(LUM_SOURCE_RESOURCES_DIR) + "/strings/" + name + ".strings", std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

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
        const size_t start = line.find_first_not_of(" \t\r");
        if (start != std::string::npos && line.compare(start, 2, "//") != 0)
            ++n;
    }
    return n;
}

struct KeyOf {
    const char* key;
    int placeholders; // occurrences of %@ the code fills in
};

// Every key of a table's group, walked from the group's header.
std::vector<KeyOf> keysTheCodeUses(std::string_view table)
{
    std::vector<KeyOf> keys;
    if (table == ErrorKeys::kTable)
        for (const auto& e : ErrorKeys::kAll)
            keys.push_back({e.key, e.placeholders});
    if (table == DisplayKeys::kTable)
        for (const auto& e : DisplayKeys::kAll)
            keys.push_back({e.key, e.placeholders});
    if (table == TooltipKeys::kTable)
        for (const char* key : TooltipKeys::kAll)
            keys.push_back({key, 0});
    return keys;
}

std::string presetNameKey(int index)
{
    char key[16];
    std::snprintf(key, sizeof key, DisplayKeys::kPresetNameFormat, index);
    return key;
}

// What is wrong with a table against the keys of its group: keys it lacks or leaves empty,
// texts whose %@ do not match what the code fills in, and entries no key of the group names.
std::vector<std::string> problems(
    const Table& table, const std::vector<KeyOf>& keys, const std::set<std::string>& otherKeys = {})
{
    std::vector<std::string> out;
    std::set<std::string, std::less<>> named(otherKeys.begin(), otherKeys.end());
    for (const KeyOf& k : keys) {
        named.insert(k.key);
        const auto it = table.find(k.key);
        if (it == table.end())
            out.push_back(std::string("missing: ") + k.key);
        else if (it->second.empty())
            out.push_back(std::string("empty: ") + k.key);
        else if (countOf(it->second, "%@") != k.placeholders)
            out.push_back(std::string("placeholders: ") + k.key);
    }
    for (const auto& [key, text] : table)
        if (named.find(key) == named.end())
            out.push_back("no constant: " + key);
    return out;
}

std::string joined(const std::vector<std::string>& lines)
{
    std::string out;
    for (const auto& line : lines)
        out += line + "\n";
    return out;
}

// A text reads as a sentence, not as a title or a button, when it has four words or more and
// most of its words after the first begin with a small letter: "The file could not be found"
// against "Eye Trainer: Two Words, Black on White". Words that begin with no letter (a %@, a
// number) count for neither.
bool readsAsSentence(const std::string& text)
{
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string w; in >> w;)
        words.push_back(w);
    if (words.size() < 4)
        return false;
    int lettered = 0;
    int small = 0;
    for (size_t i = 1; i < words.size(); ++i) {
        const size_t first = words[i].find_first_not_of("\"'(");
        if (first == std::string::npos)
            continue;
        const char c = words[i][first];
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) {
            ++lettered;
            small += (c >= 'a' && c <= 'z') ? 1 : 0;
        }
    }
    return lettered > 0 && small * 2 > lettered;
}

// A sentence ends with its stop (or a colon, where a field follows), before any closing quote
// or bracket.
bool endsWithAStop(const std::string& text)
{
    const size_t last = text.find_last_not_of(" \"')");
    return last != std::string::npos && std::string_view(".!?:").find(text[last]) != std::string_view::npos;
}

class StringTablesContent : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        for (const char* name : {ErrorKeys::kTable, DisplayKeys::kTable, TooltipKeys::kTable}) {
            const std::string source = readTableSource(name);
            Table& table = tables()[name];
            parsedCleanly()[name] = platform::StringTables::parse(source, table);
            entryLineCount()[name] = entryLines(source);
        }
    }
    static std::map<std::string, Table>& tables()
    {
        static std::map<std::string, Table> t;
        return t;
    }
    static std::map<std::string, bool>& parsedCleanly()
    {
        static std::map<std::string, bool> m;
        return m;
    }
    static std::map<std::string, int>& entryLineCount()
    {
        static std::map<std::string, int> m;
        return m;
    }
};

TEST_F(StringTablesContent, EveryTableParsesWithoutBadOrRepeatedLines)
{
    for (const char* name : {ErrorKeys::kTable, DisplayKeys::kTable, TooltipKeys::kTable}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(parsedCleanly()[name]);
        EXPECT_GT(tables()[name].size(), 0u);
        // A key written twice silently replaces the first text; every entry line must be a key of its own.
        EXPECT_EQ(static_cast<int>(tables()[name].size()), entryLineCount()[name]);
    }
}

TEST_F(StringTablesContent, EveryKeyTheCodeUsesHasATextWithItsPlaceholders)
{
    // The preset names are a numbered family of the "Display" table, checked below.
    std::set<std::string> presetKeys;
    for (int index = 0; index < DisplayKeys::kPresetNameCount; ++index)
        presetKeys.insert(presetNameKey(index));
    for (const char* name : {ErrorKeys::kTable, DisplayKeys::kTable, TooltipKeys::kTable}) {
        SCOPED_TRACE(name);
        const std::vector<KeyOf> keys = keysTheCodeUses(name);
        EXPECT_FALSE(keys.empty());
        const bool display = std::string_view(name) == DisplayKeys::kTable;
        const auto found = problems(tables()[name], keys, display ? presetKeys : std::set<std::string> {});
        EXPECT_TRUE(found.empty()) << joined(found);
    }
}

TEST(StringTablesKeyCheck, FindsAMissingKeyAWrongPlaceholderCountAndAnUnnamedEntry)
{
    // The check above on a small table of its own, so that it is known to fail when it should.
    const Table table = {{"Fine", "A text."}, {"Format", "Only %@ here."}, {"Empty", ""}, {"Stray", "Nobody asks."}};
    const std::vector<KeyOf> keys = {{"Fine", 0}, {"Format", 2}, {"Empty", 0}, {"Missing", 0}};
    EXPECT_EQ(problems(table, keys),
        (std::vector<std::string> {"placeholders: Format", "empty: Empty", "missing: Missing", "no constant: Stray"}));
    EXPECT_EQ(problems(table, keys, {"Stray"}).size(), 3u);
}

TEST_F(StringTablesContent, EveryBuiltInPresetHasANameThatFitsAnOptionName)
{
    // Presets 4000 (the defaults) to 4031 are named "opt00" to "opt31"; an option name
    // holds at most 63 bytes.
    const Table& display = tables()[DisplayKeys::kTable];
    EXPECT_EQ(presetNameKey(0), "opt00");
    EXPECT_EQ(presetNameKey(31), "opt31");
    for (int code = 0; code < DisplayKeys::kPresetNameCount; ++code) {
        const std::string key = presetNameKey(code);
        SCOPED_TRACE(key);
        const auto it = display.find(key);
        ASSERT_NE(it, display.end());
        EXPECT_FALSE(it->second.empty());
        EXPECT_LE(it->second.size(), 63u);
        EXPECT_EQ(it->second.find('%'), std::string::npos);
    }
}

// The numbered families of the home window's tables: every member has a text, and every
// entry is a member (the Admin tab's help texts "msg240" to "msg318" share the "Wizard" table).
TEST(StringTablesHomeFamilies, TheReadingModeTextsAndTheTipsAreCompleteAndNamed)
{
    const struct {
        const char* table;
        const char* format;
        int count;
    } families[] = {
        {HomeTextKeys::kWizardTable, HomeTextKeys::kExpertFormat, HomeTextKeys::kExpertCount},
        {HomeTextKeys::kTipsTable, HomeTextKeys::kTipFormat, HomeTextKeys::kTipCount},
    };
    for (const auto& family : families) {
        SCOPED_TRACE(family.table);
        Table table;
        const std::string source = readTableSource(family.table);
        ASSERT_TRUE(platform::StringTables::parse(source, table));
        EXPECT_EQ(static_cast<int>(table.size()), entryLines(source));
        std::set<std::string> members;
        for (int n = 0; n < family.count; ++n) {
            char key[16];
            std::snprintf(key, sizeof key, family.format, n);
            members.insert(key);
            const auto it = table.find(key);
            ASSERT_NE(it, table.end()) << key;
            EXPECT_FALSE(it->second.empty()) << key;
        }
        for (int n = 240; n <= 318; ++n)
            members.insert("msg" + std::to_string(n));
        for (const auto& [key, text] : table)
            EXPECT_TRUE(members.count(key)) << "no member: " << key;
    }
}

TEST(StringTablesSentences, TellsASentenceFromATitle)
{
    const struct {
        const char* text;
        bool sentence;
    } cases[] = {
        {"The Custom Option file \"%@\" could not be found", true},
        {"%@ is logged on at the moment", true},
        {"Eye Trainer: Three Words, Black on White", false},
        {"Productivity: Single Words, Centered", false},
        {"Remove %@ Set", false},
        {"Double Your Reading Speed", false},
        {"Don't Replace", false},
        {"Not found", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(readsAsSentence(c.text), c.sentence) << c.text;
    EXPECT_TRUE(endsWithAStop("It was written to \"%@\"."));
    EXPECT_TRUE(endsWithAStop("(Speech is off.)"));
    EXPECT_TRUE(endsWithAStop("Drill set name:"));
    EXPECT_FALSE(endsWithAStop("The file \"%@\" could not be found"));
}

TEST(StringTablesSentences, EveryMessageThatIsASentenceEndsWithItsStop)
{
    for (const char* name : {ErrorKeys::kTable, DisplayKeys::kTable, TooltipKeys::kTable, HomeTextKeys::kWizardTable,
             HomeTextKeys::kTipsTable}) {
        SCOPED_TRACE(name);
        Table table;
        ASSERT_TRUE(platform::StringTables::parse(readTableSource(name), table));
        for (const auto& [key, text] : table)
            if (readsAsSentence(text)) {
                EXPECT_TRUE(endsWithAStop(text)) << key << " = " << text;
            }
    }
}

} // namespace
