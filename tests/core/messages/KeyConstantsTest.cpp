// The key constants: the preference keys and the default table name the same keys, and no
// call in the program passes a key as a bare literal past its constant.

#include "core/messages/DisplayKeys.h"
#include "core/messages/ErrorKeys.h"
#include "core/messages/NotificationNames.h"
#include "core/settings/CurrentPrefs.h"
#include "core/settings/PrefKeys.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;

TEST(PrefKeys, TheDefaultTableHoldsExactlyTheKeysWithDefaults)
{
    std::set<std::string> withDefaults(std::begin(PrefKeys::kWithDefaults), std::end(PrefKeys::kWithDefaults));
    EXPECT_EQ(withDefaults.size(), std::size(PrefKeys::kWithDefaults)) << "a key is listed twice";
    std::set<std::string> inTable;
    for (const auto& [key, value] : CurrentPrefs::defaultTable())
        inTable.insert(key);
    EXPECT_EQ(inTable, withDefaults);
    for (const char* key : PrefKeys::kWithoutDefault)
        EXPECT_EQ(inTable.count(key), 0u) << key;
}

// Functions that take a key, and which of their arguments is the key (1 or 2). The string
// tables' text() and has() take the table's name, then the key; their names are common
// words, so only member calls count.
struct KeyTaker {
    std::string_view name;
    int keyArgument;
    bool memberOnly = false;
};

constexpr KeyTaker kKeyTakers[] = {
    {"errorText", 1},
    {"errorMessage", 1},
    {"displayText", 1},
    {"alertText", 1},
    {"fail", 1},
    {"text", 1, true},
    {"text", 2, true},
    {"has", 1, true},
    {"has", 2, true},
    {"loadPackage", 2},
    {"stringValue", 1},
    {"intValue", 1},
    {"boolValue", 1},
    {"doubleValue", 1},
    {"hasKey", 1},
    {"setStringValue", 2},
    {"setIntValue", 2},
    {"setBOOLValue", 2},
    {"setDoubleValue", 2},
    {"post", 1},
    {"observerCount", 1},
    {"addObserver", 2},
    {"removeObserver", 2},
};

bool isWordChar(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

size_t skipSpace(std::string_view text, size_t at)
{
    while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at])))
        ++at;
    return at;
}

// The end of the string literal that starts at `at` (just past its closing quote).
size_t skipLiteral(std::string_view text, size_t at)
{
    for (++at; at < text.size() && text[at] != '"'; ++at)
        if (text[at] == '\\')
            ++at;
    return at < text.size() ? at + 1 : text.size();
}

// Just past the argument that starts at `at`: up to its comma or the call's closing
// parenthesis, with nested brackets and literals skipped; npos when the call has no more.
size_t skipArgument(std::string_view text, size_t at)
{
    int depth = 0;
    while (at < text.size()) {
        const char c = text[at];
        if (c == '"') {
            at = skipLiteral(text, at);
            continue;
        }
        if (c == '(' || c == '[' || c == '{')
            ++depth;
        else if (c == ')' || c == ']' || c == '}') {
            if (depth == 0)
                return std::string_view::npos;
            --depth;
        } else if (c == ',' && depth == 0)
            return at + 1;
        else if (c == ';')
            return std::string_view::npos;
        ++at;
    }
    return std::string_view::npos;
}

bool inLineComment(std::string_view text, size_t at)
{
    const size_t newline = text.rfind('\n', at);
    const size_t lineStart = newline == std::string_view::npos ? 0 : newline + 1;
    return text.substr(lineStart, at - lineStart).find("//") != std::string_view::npos;
}

bool afterMemberAccess(std::string_view text, size_t at)
{
    return at > 0 && (text[at - 1] == '.' || (text[at - 1] == '>' && at > 1 && text[at - 2] == '-'));
}

struct BareKey {
    int line;
    std::string call; // e.g. errorMessage("UserNameBlank")
    std::string literal;
};

// Every call of a key-taking function whose key argument is a string literal.
std::vector<BareKey> bareKeys(std::string_view text)
{
    std::vector<BareKey> found;
    for (const KeyTaker& taker : kKeyTakers) {
        for (size_t at = text.find(taker.name); at != std::string_view::npos; at = text.find(taker.name, at + 1)) {
            const size_t end = at + taker.name.size();
            if ((at > 0 && isWordChar(text[at - 1])) || end >= text.size() || isWordChar(text[end]))
                continue;
            if (taker.memberOnly && !afterMemberAccess(text, at))
                continue;
            size_t arg = skipSpace(text, end);
            if (arg >= text.size() || text[arg] != '(' || inLineComment(text, at))
                continue;
            arg = skipSpace(text, arg + 1);
            for (int n = 1; n < taker.keyArgument && arg != std::string_view::npos; ++n)
                arg = skipArgument(text, arg);
            if (arg == std::string_view::npos)
                continue;
            arg = skipSpace(text, arg);
            if (arg >= text.size() || text[arg] != '"')
                continue;
            const size_t literalEnd = skipLiteral(text, arg);
            BareKey key;
            key.line = 1 + static_cast<int>(std::count(text.begin(), text.begin() + at, '\n'));
            key.literal = std::string(text.substr(arg + 1, literalEnd - arg - 2));
            key.call = std::string(taker.name) + "(" + std::string(text.substr(arg, literalEnd - arg)) + ")";
            found.push_back(key);
        }
    }
    return found;
}

std::vector<std::string> literalsIn(std::string_view text)
{
    std::vector<std::string> out;
    for (const BareKey& k : bareKeys(text))
        out.push_back(k.literal);
    return out;
}

TEST(BareKeyScan, FindsLiteralKeysInKeyArgumentsOnly)
{
    struct Case {
        const char* code;
        std::vector<std::string> literals;
    };
    const Case cases[] = {
        {"LumAlert::errorMessage(\"UserNameBlank\", 0, 1);", {"UserNameBlank"}},
        {"LumAlert::errorMessage(ErrorKeys::kUserNameBlank, 0, 1);", {}},
        {"LumAlert::errorMessage(\n        \"UserNameBlank\", 0, 1);", {"UserNameBlank"}},
        {"tables.text(ErrorKeys::kTable, \"PDFOpenErr\");", {"PDFOpenErr"}},
        {"tables.text(\"Error\", key);", {"Error"}},
        {"StringTables::instance().text(DisplayKeys::kTable, \"opt02\")", {"opt02"}},
        {"const std::string text(\"Error\"); if (has(\"Display\", key)) {}", {}},
        {"prefs.setStringValue(\"Course Mode\", PrefKeys::kTabLabel);", {}},
        {"prefs.setStringValue(name, \"TabLabel\");", {"TabLabel"}},
        {"prefs.setIntValue(pick(\"a, b\", 1), \"ReadTime\");", {"ReadTime"}},
        {"center.addObserver(this, \"UserChangedNotification\", [](const Notification&) {});",
            {"UserChangedNotification"}},
        {"center.post(NotificationNames::kUserChangedNotification, NotificationObject::flag(true));", {}},
        {"if (!loadPackage(packageName, \"OpenAdditionalTestsErr\"))", {"OpenAdditionalTestsErr"}},
        {"// LumAlert::errorMessage(\"UserNameBlank\", 0, 1);", {}},
        {"mLabel->setText(tr(\"Start\")); errorTextFor(\"x\"); myintValue(\"y\");", {}},
        {"const bool on = note.object.boolValue(); value.intValue();", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(literalsIn(c.code), c.literals) << c.code;
    EXPECT_EQ(bareKeys("a();\nb();\n  LumAlert::errorText(\"PDFOpenErr\")").at(0).line, 3);
}

std::string readAll(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The text of every constant of the key headers, and the tables' names.
std::set<std::string, std::less<>> knownKeys()
{
    std::set<std::string, std::less<>> keys = {ErrorKeys::kTable, DisplayKeys::kTable};
    for (const auto& e : ErrorKeys::kAll)
        keys.insert(e.key);
    for (const auto& e : DisplayKeys::kAll)
        keys.insert(e.key);
    for (const char* name : NotificationNames::kAll)
        keys.insert(name);
    for (const char* key : PrefKeys::kWithDefaults)
        keys.insert(key);
    for (const char* key : PrefKeys::kWithoutDefault)
        keys.insert(key);
    return keys;
}

TEST(BareKeyScan, NoCallPassesAKeyAsABareLiteral)
{
    // In the program every key argument is a constant. Tests may pass a literal for a key on
    // purpose (one that no table or store knows), but not one the constants name. The
    // platform layer's tests use names of their own.
    const fs::path root = LUM_SOURCE_ROOT_DIR;
    const auto known = knownKeys();
    std::string report;
    int filesScanned = 0;
    for (const char* folder : {"Source", "tests", "bench"}) {
        if (!fs::is_directory(root / folder))
            continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
            const fs::path& path = entry.path();
            if (!entry.is_regular_file() || (path.extension() != ".cpp" && path.extension() != ".h"))
                continue;
            const std::string relative = path.lexically_relative(root).generic_string();
            if (relative.rfind("tests/platform/", 0) == 0)
                continue;
            const bool program = relative.rfind("tests/", 0) != 0;
            ++filesScanned;
            for (const BareKey& k : bareKeys(readAll(path)))
                if (program || known.count(k.literal))
                    report += relative + ":" + std::to_string(k.line) + ": " + k.call + "\n";
        }
    }
    EXPECT_GT(filesScanned, 50);
    EXPECT_TRUE(report.empty()) << "Use the key constants (core/messages/ErrorKeys.h, DisplayKeys.h, "
                                   "NotificationNames.h, core/settings/PrefKeys.h) in:\n"
                                << report;
}

} // namespace
