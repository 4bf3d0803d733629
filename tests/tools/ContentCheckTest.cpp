// Checks the sources of the built-in content: what start-up needs (enough stories with
// quizzes, enough books), what the parsers take (quiz shape and limits), and what the
// courses and filters rely on (story names by level).
#include "tools/ContentSources.h"

#include "core/packages/TestPackageUnpacker.h"
#include "core/users/NameCheck.h"
#include "platform/files/FileSystem.h"
#include "platform/text/MacRoman.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <regex>
#include <set>

namespace {

const std::string kContent = LUM_REAL_CONTENT_DIR;

struct SetRule {
    const char* name;
    int perLevel;
};
// The first set needs 3 stories at each of 12 levels, 36 in all, and the five others 12 each, so
// the sets hold 96 stories together.
const SetRule kSets[] = {
    {"# 1 - General", 3},
    {"# 2 - American History", 1},
    {"# 3 - Earth & Space Science", 1},
    {"# 4 - Famous People", 1},
    {"# 5 - Fun Facts", 1},
    {"# 6 - SAT-ACT Prep", 1},
};

// In the C locale a byte above 127 is no letter, so an accented letter ends the word: "café"
// counts as "caf".
bool isWordByte(unsigned char c)
{
    return std::isalnum(c) || c == '\'';
}

// Words: runs of letters, digits and apostrophes holding a letter or digit. Sentences end at
// runs of . ! ?. Syllables: vowel groups less a silent final e. The authoring script
// Resources/content/tools/readability.py applies the same rules.
struct Readability {
    int words = 0;
    int sentences = 0;
    int syllables = 0;
    // The Flesch-Kincaid grade level. 400 words in 40 sentences with 560 syllables give 0.39 * 10
    // + 11.8 * 1.4 - 15.59 = 4.83. The max calls keep an empty text from dividing by zero.
    double grade() const
    {
        const double w = std::max(1, words);
        return 0.39 * (w / std::max(1, sentences)) + 11.8 * (syllables / w) - 15.59;
    }
    // Adding 0.5 before the floor rounds to the nearest level, also for negative grades: 4.83
    // gives 5. Very easy or very hard texts are held to 1 and 12, the lowest and highest level a
    // story can be named by.
    int level() const { return std::clamp(static_cast<int>(std::floor(grade() + 0.5)), 1, 12); }
};

// Counts vowel groups, y included, then takes a silent ending off. The result is at least 1, so
// "hmm" with no vowel still counts as a syllable.
int syllablesOf(std::string w)
{
    while (!w.empty() && w.front() == '\'')
        w.erase(w.begin());
    while (!w.empty() && w.back() == '\'')
        w.pop_back();
    // A number counts as one syllable however long it is, so "1850" adds 1. This also keeps
    // w.back() below from being called on an empty string.
    if (w.empty() || std::all_of(w.begin(), w.end(), [](unsigned char c) { return std::isdigit(c); }))
        return 1;
    for (auto& c : w)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    auto vowel = [](char c) { return std::string_view("aeiouy").find(c) != std::string_view::npos; };
    int groups = 0;
    bool previous = false;
    for (char c : w) {
        const bool v = vowel(c);
        if (v && !previous)
            ++groups;
        previous = v;
    }
    const size_t n = w.size();
    const bool endsE = w.back() == 'e';
    const bool endsLe = n >= 2 && w.compare(n - 2, 2, "le") == 0;
    // "make" has two groups and loses the last one. "table" keeps both, because its "le" follows a
    // consonant and is spoken; "whale" loses one, because its "le" follows a vowel. "the" has a
    // single group and keeps it.
    if (endsE && !endsLe && groups > 1)
        --groups;
    else if (endsLe && n > 2 && vowel(w[n - 3]) && groups > 1)
        --groups;
    return std::max(1, groups);
}

Readability readability(const std::string& text)
{
    Readability r;
    size_t i = 0;
    while (i < text.size()) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (isWordByte(c)) {
            size_t j = i;
            while (j < text.size() && isWordByte(static_cast<unsigned char>(text[j])))
                ++j;
            std::string word = text.substr(i, j - i);
            // A run of apostrophes alone, such as a closing quote standing by itself, is no word
            // and must not raise the count.
            if (std::any_of(word.begin(), word.end(), [](unsigned char ch) { return std::isalnum(ch); })) {
                ++r.words;
                r.syllables += syllablesOf(word);
            }
            i = j;
        } else if (c == '.' || c == '!' || c == '?') {
            ++r.sentences;
            // The whole run of marks ends one sentence: "Wait... what?!" has two. A full stop
            // inside a number or an abbreviation counts too, so "U.S." adds two sentence ends.
            while (i < text.size() && (text[i] == '.' || text[i] == '!' || text[i] == '?'))
                ++i;
        } else {
            ++i;
        }
    }
    r.sentences = std::max(1, r.sentences);
    return r;
}

// Splits at line feeds and drops empty lines, so an index into the result counts filled lines
// only.
std::vector<std::string> lines(const std::string& text)
{
    std::vector<std::string> out;
    size_t at = 0;
    // The bound includes text.size(), where substr still answers an empty string. A text ending in
    // a line feed passes there once more, adds nothing and stops at the npos check.
    while (at <= text.size()) {
        size_t lf = text.find('\n', at);
        std::string line = text.substr(at, lf == std::string::npos ? std::string::npos : lf - at);
        if (!line.empty())
            out.push_back(line);
        if (lf == std::string::npos)
            break;
        at = lf + 1;
    }
    return out;
}

// A quiz: ten questions, each followed by exactly four choices A to D, one marked correct;
// within the quiz parser's 99 lines of at most 249 bytes.
std::string quizProblem(const std::string& quiz, std::map<char, int>& correctLetters)
{
    const auto all = lines(quiz);
    if (all.size() > 99)
        return "more than 99 lines";
    // A choice starts with three characters, either blanks or two blanks and a star for the
    // correct one. "  *B. Blue" gives "  *" as the first group and "B" as the second.
    static const std::regex question(R"(^(\d+)\. \S.*$)");
    static const std::regex choice(R"(^(   |  \*)([A-D])\. \S.*$)");
    int questions = 0;
    size_t i = 0;
    while (i < all.size()) {
        std::smatch m;
        if (all[i].size() > 249)
            return "a line longer than 249 bytes";
        // Numbers must run 1, 2, 3 without gaps, so the expected one follows from the questions
        // read so far. The line named in the message is counted without the blank lines.
        if (!std::regex_match(all[i], m, question) || std::stoi(m[1]) != questions + 1)
            return "line " + std::to_string(i + 1) + " should be question " + std::to_string(questions + 1);
        ++questions;
        int correct = 0;
        for (int k = 0; k < 4; ++k) {
            ++i;
            // The bound is tested before the line is read, so a quiz that ends after choice C is
            // reported rather than read past its end.
            if (i >= all.size() || !std::regex_match(all[i], m, choice) || m[2].str()[0] != "ABCD"[k])
                return "question " + std::to_string(questions) + " needs choices A to D";
            if (all[i].size() > 249)
                return "a line longer than 249 bytes";
            if (m[1] == "  *") {
                ++correct;
                // Tallied across the quiz for the caller, who checks that the correct answers are
                // spread over the letters.
                correctLetters[m[2].str()[0]]++;
            }
        }
        if (correct != 1)
            return "question " + std::to_string(questions) + " has " + std::to_string(correct) + " correct choices";
        ++i;
    }
    // An empty string means the quiz is sound. Ten questions of five lines each make 50 filled
    // lines.
    return questions == 10 ? std::string() : std::to_string(questions) + " questions";
}

} // namespace

TEST(BuiltInContent, TestSetsHaveTheirStoriesAndQuizzes)
{
    static const std::regex storyName(R"(^Level (\d\d) - \S.*$)");
    std::set<std::string> titles;
    for (const auto& rule : kSets) {
        const std::string folder = kContent + "/tests/" + rule.name;
        auto sources = loadTestSetSources(folder);
        EXPECT_TRUE(sources.problems.empty())
            << rule.name << ": " << (sources.problems.empty() ? "" : sources.problems[0]);
        std::map<int, int> perLevel;
        for (const auto& e : sources.entries) {
            const std::string name = platform::macRomanToUtf8(e.name);
            // Each story also has a quiz entry; only the .sty entries are followed, and the quiz
            // is read below by the story's name.
            if (name.size() < 4 || name.compare(name.size() - 4, 4, ".sty") != 0)
                continue;
            const std::string story = name.substr(0, name.size() - 4);
            SCOPED_TRACE(std::string(rule.name) + "/" + story);
            std::smatch m;
            ASSERT_TRUE(std::regex_match(story, m, storyName));
            EXPECT_TRUE(isValidPathName(story, kMaxStoryNameBytes));
            // "Level 03 - " is 11 characters long, and the match above proves they are there. The
            // titles are gathered outside the loop over the sets, so no title may come back in
            // another set either.
            EXPECT_TRUE(titles.insert(story.substr(11)).second) << "title used twice";
            const int level = std::stoi(m[1]);
            EXPECT_GE(level, 1);
            EXPECT_LE(level, 12);
            perLevel[level]++;

            // The source is read again because the entry's content is stored in scrambled form.
            auto text = platform::fs::readFile(folder + "/" + story + ".story.txt");
            ASSERT_TRUE(text);
            const Readability r = readability(*text);
            EXPECT_GE(r.words, 350);
            EXPECT_LE(r.words, 900);
            // The level in the name has to be the one measured: a story that grades 4.83 must be
            // called "Level 05".
            EXPECT_EQ(r.level(), level) << "grade " << r.grade();

            auto quiz = platform::fs::readFile(folder + "/" + story + ".quiz.txt");
            ASSERT_TRUE(quiz);
            std::map<char, int> letters;
            EXPECT_EQ(quizProblem(*quiz, letters), "");
            // With ten answers and at least two for each of the four letters, no letter can be
            // correct more than four times.
            for (char letter : std::string("ABCD"))
                EXPECT_GE(letters[letter], 2) << "correct answers are not spread: " << letter;
        }
        // Runs over the levels rather than the map, so that a level without any story shows up as
        // 0.
        for (int level = 1; level <= 12; ++level)
            EXPECT_EQ(perLevel[level], rule.perLevel) << rule.name << " level " << level;
    }
}

TEST(BuiltInContent, TheLibraryHasEnoughBooksAndAMatchingCatalogue)
{
    const std::string folder = kContent + "/ebooks";
    auto sources = loadEBookSources(folder);
    EXPECT_TRUE(sources.problems.empty()) << (sources.problems.empty() ? "" : sources.problems[0]);
    int books = 0;
    for (const auto& e : sources.entries) {
        const std::string file = platform::macRomanToUtf8(e.name);
        // The catalogue is packaged along with the books but is not one; mismatches between the
        // two come in through sources.problems.
        if (file == "ebooks.txt")
            continue;
        SCOPED_TRACE(file);
        ++books;
        const std::string title = file.substr(0, file.size() - 4);
        EXPECT_TRUE(isValidPathName(title, 95));
        EXPECT_NE(title.front(), '#');
        const Readability r = readability(e.content);
        EXPECT_GE(r.words, 1500);
        EXPECT_LE(r.words, 6000);
    }
    EXPECT_GE(books, 100);
}

TEST(BuiltInContent, PackagesUnpackToExactlyTheSources)
{
    lumtest::TempDataFolder data;
    data.root().mkdir("Lumivarro/Tests");
    data.root().mkdir("Lumivarro/eBooks");
    int index = 0;
    for (const auto& rule : kSets) {
        ++index;
        SCOPED_TRACE(rule.name);
        auto sources = loadTestSetSources(kContent + "/tests/" + rule.name);
        std::string problem;
        auto package = buildTestSetPackage(sources.entries, &problem);
        ASSERT_TRUE(package) << problem;
        // The package is built in memory from the sources and put where the unpacker looks for it,
        // each set replacing the one before.
        data.root().write("Lumivarro/Lumivarro.app/Contents/Resources/set.pkt", *package);
        TestPackageUnpacker unpacker(nullptr);
        ASSERT_TRUE(unpacker.startUnpacking("set.pkt", rule.name));
        unpacker.runToEnd();
        ASSERT_FALSE(unpacker.hadError());
        auto written = platform::fs::list(data.dataFolder() + "Tests/" + rule.name);
        ASSERT_TRUE(written);
        // The count finds files that should not be there, the comparison below finds missing or
        // altered ones.
        EXPECT_EQ(written->size(), sources.entries.size());
        for (const auto& e : sources.entries)
            EXPECT_EQ(
                lumtest::readAll(data.dataFolder() + "Tests/" + rule.name + "/" + platform::macRomanToUtf8(e.name)),
                e.content);
    }
}
