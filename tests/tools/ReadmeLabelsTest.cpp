// The README's first steps quote the program's buttons, options and titles in double quotes;
// each quoted text must be one the program shows: a text of its string tables or a string of
// its interface sources (the C++ sources with the menu layout, and any .ui form).
#include "platform/text/StringTables.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kFirstStepsHeading = "## First steps for the lab administrator";

// Runs of blanks and line breaks read as one space, as Markdown shows them.
std::string collapseBlanks(std::string_view text)
{
    std::string out;
    for (char c : text) {
        const bool blank = std::isspace(static_cast<unsigned char>(c)) != 0;
        if (blank && (out.empty() || out.back() == ' '))
            continue;
        out += blank ? ' ' : c;
    }
    while (!out.empty() && out.back() == ' ')
        out.pop_back();
    return out;
}

// The section under the first-steps heading, up to the next heading of its level.
std::string firstStepsSection(std::string_view readme)
{
    const std::size_t start = readme.find(kFirstStepsHeading);
    if (start == std::string_view::npos)
        return {};
    const std::size_t body = start + kFirstStepsHeading.size();
    const std::size_t end = readme.find("\n## ", body);
    return std::string(readme.substr(body, end == std::string_view::npos ? std::string_view::npos : end - body));
}

// The texts the section quotes in double quotes, outside code spans (commands and file names
// stand in backticks and may hold quotes of their own).
std::vector<std::string> quotedLabels(std::string_view section)
{
    std::string prose;
    bool inCode = false;
    for (char c : section) {
        if (c == '`')
            inCode = !inCode;
        else if (!inCode)
            prose += c;
    }
    std::vector<std::string> labels;
    for (std::size_t open = prose.find('"'); open != std::string::npos; open = prose.find('"', open + 1)) {
        const std::size_t close = prose.find('"', open + 1);
        if (close == std::string::npos) {
            labels.push_back("unclosed quote: " + collapseBlanks(prose.substr(open, 60)));
            break;
        }
        labels.push_back(collapseBlanks(std::string_view(prose).substr(open + 1, close - open - 1)));
        open = close;
    }
    return labels;
}

// The string literals of a C++ source, adjacent literals joined as the compiler joins them;
// comments and character literals are skipped, so a text quoted only in a comment is not one
// the program shows.
std::vector<std::string> stringLiterals(std::string_view source)
{
    std::vector<std::string> literals;
    std::string current;
    bool open = false; // a literal that a following adjacent literal continues
    auto finish = [&] {
        if (open)
            literals.push_back(current);
        current.clear();
        open = false;
    };
    const std::size_t n = source.size();
    for (std::size_t i = 0; i < n; ++i) {
        const char c = source[i];
        if (c == '/' && i + 1 < n && source[i + 1] == '/') {
            i = source.find('\n', i);
            if (i == std::string_view::npos)
                break;
        } else if (c == '/' && i + 1 < n && source[i + 1] == '*') {
            i = source.find("*/", i + 2);
            if (i == std::string_view::npos)
                break;
            ++i;
        } else if (c == '\'') {
            if (i > 0 && std::isdigit(static_cast<unsigned char>(source[i - 1])) && i + 1 < n
                && std::isxdigit(static_cast<unsigned char>(source[i + 1])))
                continue; // a digit separator
            finish();
            for (++i; i < n && source[i] != '\''; ++i)
                if (source[i] == '\\')
                    ++i;
        } else if (c == 'R' && i + 1 < n && source[i + 1] == '"'
            && (i == 0 || !(std::isalnum(static_cast<unsigned char>(source[i - 1])) || source[i - 1] == '_'))) {
            const std::size_t paren = source.find('(', i + 2);
            if (paren == std::string_view::npos)
                break;
            const std::string closing = ")" + std::string(source.substr(i + 2, paren - i - 2)) + "\"";
            const std::size_t end = source.find(closing, paren + 1);
            if (end == std::string_view::npos)
                break;
            current += source.substr(paren + 1, end - paren - 1);
            open = true;
            i = end + closing.size() - 1;
        } else if (c == '"') {
            for (++i; i < n && source[i] != '"'; ++i) {
                if (source[i] != '\\' || i + 1 >= n) {
                    current += source[i];
                    continue;
                }
                const char escaped = source[++i];
                current += escaped == 'n' ? '\n' : escaped == 't' ? '\t' : escaped;
            }
            open = true;
        } else if (!std::isspace(static_cast<unsigned char>(c))) {
            finish();
        }
    }
    finish();
    return literals;
}

// The texts of a Qt Designer form: its <string> elements, entities decoded.
std::vector<std::string> formStrings(std::string_view form)
{
    static const std::map<std::string, char, std::less<>> entities
        = {{"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}};
    std::vector<std::string> texts;
    for (std::size_t at = form.find("<string"); at != std::string_view::npos; at = form.find("<string", at + 1)) {
        const std::size_t start = form.find('>', at);
        const std::size_t end = form.find("</string>", start);
        if (start == std::string_view::npos || end == std::string_view::npos)
            break;
        std::string text;
        for (std::size_t i = start + 1; i < end; ++i) {
            bool decoded = false;
            for (const auto& [entity, ch] : entities)
                if (form.substr(i, entity.size()) == entity) {
                    text += ch;
                    i += entity.size() - 1;
                    decoded = true;
                    break;
                }
            if (!decoded)
                text += form[i];
        }
        texts.push_back(text);
    }
    return texts;
}

// A menu or button text as shown: its mnemonic marks ("&File") gone, "&&" a single "&".
std::string withoutMnemonics(std::string_view text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '&' && i + 1 < text.size() && text[i + 1] == '&')
            out += text[++i];
        else if (text[i] != '&')
            out += text[i];
    }
    return out;
}

struct ProgramTexts {
    std::set<std::string> texts;

    void add(const std::string& text)
    {
        texts.insert(collapseBlanks(text));
        texts.insert(collapseBlanks(withoutMnemonics(text)));
    }
    /// Whether the program shows the label: a text of its own, or a field's label before its colon.
    bool shows(const std::string& label) const
    {
        return !label.empty() && (texts.count(label) > 0 || texts.count(label + ":") > 0);
    }
};

ProgramTexts readProgramTexts(const fs::path& root)
{
    ProgramTexts program;
    for (const auto& entry : fs::directory_iterator(root / "Resources" / "strings")) {
        if (entry.path().extension() != ".strings")
            continue;
        std::map<std::string, std::string, std::less<>> table;
        EXPECT_TRUE(platform::StringTables::parse(lumtest::readAll(entry.path().string()), table)) << entry.path();
        for (const auto& [key, text] : table)
            program.add(text);
    }
    for (const auto& entry : fs::recursive_directory_iterator(root / "Source")) {
        const fs::path& path = entry.path();
        if (path.extension() == ".cpp" || path.extension() == ".h")
            for (const std::string& literal : stringLiterals(lumtest::readAll(path.string())))
                program.add(literal);
        else if (path.extension() == ".ui")
            for (const std::string& text : formStrings(lumtest::readAll(path.string())))
                program.add(text);
    }
    return program;
}

const ProgramTexts& programTexts()
{
    static const ProgramTexts program = readProgramTexts(LUM_SOURCE_ROOT_DIR);
    return program;
}

TEST(ReadmeFirstSteps, EveryQuotedLabelIsATextTheProgramShows)
{
    const std::string section = firstStepsSection(lumtest::readAll(LUM_SOURCE_ROOT_DIR "/README.md"));
    ASSERT_FALSE(section.empty()) << "README.md has no section \"" << kFirstStepsHeading << "\"";
    const std::vector<std::string> labels = quotedLabels(section);
    ASSERT_FALSE(labels.empty()) << "the first steps quote no label";
    for (const std::string& label : labels)
        EXPECT_TRUE(programTexts().shows(label))
            << "the first steps quote \"" << label << "\", which no string table or interface source holds";
}

TEST(ReadmeFirstSteps, TheSectionsQuotesAreReadOutsideCodeAndAcrossLines)
{
    const std::string readme = "# Title\n\"Before\" the section\n"
                               "## First steps for the lab administrator\n"
                               "1. Choose \"Add\n   User\" and run `ln -s \"$PWD/x\" y`, then \"OK\".\n"
                               "## Next\n\"After\" the section\n";
    EXPECT_EQ(quotedLabels(firstStepsSection(readme)), (std::vector<std::string> {"Add User", "OK"}));
    EXPECT_EQ(quotedLabels("a \"dangling quote"), (std::vector<std::string> {"unclosed quote: \"dangling quote"}));
    EXPECT_TRUE(firstStepsSection("## Other steps\n\"OK\"\n").empty());
}

TEST(ReadmeFirstSteps, SourceTextsAreTheLiteralsTheCompilerSees)
{
    const std::string source = "// \"Ghost Label\" only in a comment\n"
                               "/* \"Another Ghost\" */ auto a = tr(\"Choose File \"\n"
                               "    \"and Import...\"); char q = '\"'; int big = 1'000; auto b = \"Say \\\"hi\\\"\";\n"
                               "auto c = R\"(raw \"text\")\";\n";
    EXPECT_EQ(
        stringLiterals(source), (std::vector<std::string> {"Choose File and Import...", "Say \"hi\"", "raw \"text\""}));
    EXPECT_EQ(formStrings("<property><string notr=\"true\">Save &amp; Close</string></property>"),
        (std::vector<std::string> {"Save & Close"}));
    EXPECT_EQ(withoutMnemonics("&File"), "File");
    EXPECT_EQ(withoutMnemonics("Fonts && Colors"), "Fonts & Colors");
}

TEST(ReadmeFirstSteps, LabelsThatDoNotMatchTheScreensAreRefused)
{
    // The program's real texts, against labels an older README quoted wrongly.
    struct Case {
        const char* label;
        bool shown;
    };
    for (const Case& c :
        {Case {"Add User", true}, Case {"Import User List...", true}, Case {"Set the password now", true},
            Case {"Users must log on", true}, Case {"Import User List", true}, Case {"log on with a password", false},
            Case {"Import Users...", false}, Case {"Set the password later", false},
            Case {"Users must log on with a password", false}, Case {"", false}})
        EXPECT_EQ(programTexts().shows(c.label), c.shown) << c.label;
}

} // namespace
