/*
 * Checks how LumFile cleans, counts, loads and saves text, with tables of exact bytes and with
 * random texts held against slow byte-by-byte functions written out here. The cleaning functions
 * change a string in place and return its new length, so the tables check both. Loading turns file
 * bytes into text, unscrambling stories and extracting PDF text on the way; cleaning is a separate
 * call, except in loadFileFromPath, which does both. Tests on files use the LumFileTest fixture,
 * whose recording presenter shows which failures raise an alert and which stay silent. Random
 * texts come from fixed seeds, so a failing one returns on the next run.
 */
#include "core/files/LumFile.h"

#include "core/files/StoryScramble.h"
#include "core/messages/ErrorKeys.h"
#include "core/messages/LumAlert.h"
#include "platform/files/FileErrors.h"
#include "platform/text/MacRoman.h"
#include "support/RecordingAlertPresenter.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <random>
#include <string>
#include <vector>

using namespace std::string_literals;

namespace {

std::string repeat(const std::string& piece, int times)
{
    std::string s;
    for (int i = 0; i < times; ++i)
        s += piece;
    return s;
}

// Makes bytes readable in failure messages, where a zero, a CR or a stray high byte would garble
// the output. 0x8E becomes "\x8E": its halves 8 and 14 pick the digits 8 and E.
std::string printable(const std::string& bytes)
{
    std::string s;
    // Unsigned, because a negative char would make c >> 4 index in front of the digit string.
    for (unsigned char c : bytes) {
        if (c == '\r')
            s += "\\r";
        else if (c == '\n')
            s += "\\n";
        else if (c == '\t')
            s += "\\t";
        else if (c < 32 || c > 126)
            s += "\\x" + std::string(1, "0123456789ABCDEF"[c >> 4]) + "0123456789ABCDEF"[c & 15];
        else
            s += static_cast<char>(c);
    }
    return s;
}

// A one-page PDF whose page draws the given content stream with Helvetica as /F1.
std::string makePdf(const std::string& content)
{
    // Object numbers follow the order here, starting at 1, and references such as "4 0 R" rely on
    // it. Moving an entry means renumbering them.
    std::vector<std::string> objects = {
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 400 200] "
        "/Resources << /Font << /F1 5 0 R >> >> /Contents 4 0 R >>",
        "<< /Length " + std::to_string(content.size()) + " >>\nstream\n" + content + "\nendstream",
        "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>",
    };
    std::string pdf = "%PDF-1.4\n";
    std::vector<std::size_t> offsets;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        // Taken before the object is appended, since the table needs the position where "1 0 obj"
        // begins. The first is 9, the length of the "%PDF-1.4" line.
        offsets.push_back(pdf.size());
        pdf += std::to_string(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    // Kept for startxref at the end of the file, which has to point at the table itself.
    const std::size_t xref = pdf.size();
    // Entry 0 heads the list of free objects and stands for no real one, so five objects need six
    // entries, and /Size is 6 as well.
    pdf += "xref\n0 " + std::to_string(objects.size() + 1) + "\n0000000000 65535 f \n";
    for (std::size_t offset : offsets) {
        std::string digits = std::to_string(offset);
        // An entry must be exactly 20 bytes, because readers find it by multiplying: ten digits, a
        // blank, five digits, a blank, the n and a two-byte line end. Offset 9 is padded to
        // 0000000009.
        pdf += std::string(10 - digits.size(), '0') + digits + " 00000 n \n";
    }
    pdf += "trailer\n<< /Size " + std::to_string(objects.size() + 1) + " /Root 1 0 R >>\nstartxref\n"
        + std::to_string(xref) + "\n%%EOF\n";
    return pdf;
}

class LumFileTest : public ::testing::Test {
protected:
    // Alert texts are compared with the wording in the string tables, so these have to be in place
    // before a test body runs.
    void SetUp() override { mSeams.useSourceStringTables(); }

    // Declared ahead of mPresenter, which refers into it: members are built in the order of
    // declaration.
    lumtest::TestSeams mSeams;
    platform::RecordingAlertPresenter& mPresenter = mSeams.alerts();
    lumtest::TempDir mDir;
};

} // namespace

TEST(LumFileCleaning, CleanDataTable)
{
    // 255 is the longest run of letters allowed. A blank goes in front of the byte that would be
    // the 256th, so 300 letters become 255, a blank and 45.
    const std::string x255 = std::string(255, 'x');
    // 0x8E lies in the range of UTF-8 continuation bytes. In a row of them no lead byte turns up
    // within three steps back, so they are taken as one-byte letters and break at exactly 255.
    const std::string macRoman300 = std::string(300, '\x8E');
    struct Case {
        const char* what;
        std::string in;
        bool removeAtSign;
        std::string out;
    };
    // A letter is never split at the limit. 127 two-byte letters fill 254 bytes and the next would
    // need bytes 255 and 256, so the blank goes in front of it and 23 letters follow. An at sign
    // goes only before an ASCII letter or digit, and only at the start or after a blank, tab, CR
    // or double quote. In "@@a" the first is followed by no letter and the second stands behind
    // another at sign, so both stay.
    const Case cases[] = {
        {"CR LF with blanks before", "one  \r\ntwo\r\n", false, "one\rtwo"},
        {"LF alone", "a\nb\n", false, "a\rb"},
        {"LF then CR are two line ends, CR CR LF too", "a\n\rb\r\r\nc", false, "a\r\rb\r\rc"},
        {"blanks before a line end go, after it stay", "a   \r  b \n c", false, "a\r  b\r c"},
        {"only CR LF and tabs", "\r\n\t\r\n\t\t\r\n", false, ""},
        {"leading tabs and line ends go, leading blanks stay", "\t\r\n\t  x", false, "  x"},
        {"trailing tabs, line ends and blanks go", "x \t\r\n \t", false, "x"},
        {"control bytes and 255 go, 127 stays",
            "a\x01"s
            "b\x1F"s
            "c\xFF"s
            "d\0e\x7F"s,
            false, "abcde\x7F"},
        {"a word of 300 letters", std::string(300, 'x'), false, x255 + " " + std::string(45, 'x')},
        {"runs after a tab count afresh", std::string(200, 'x') + "\t" + std::string(200, 'y'), false,
            std::string(200, 'x') + "\t" + std::string(200, 'y')},
        {"two breaks after a dropped byte", "\x01" + std::string(600, 'x'), false,
            x255 + " " + x255 + " " + std::string(90, 'x')},
        {"a long run, a line, another long run", std::string(300, 'x') + "\r\n" + std::string(300, 'y'), false,
            x255 + " " + std::string(45, 'x') + "\r" + std::string(255, 'y') + " " + std::string(45, 'y')},
        {"a two-byte letter straddling the limit", repeat("\xC3\xA9", 150), false,
            repeat("\xC3\xA9", 127) + " " + repeat("\xC3\xA9", 23)},
        {"a three-byte letter straddling the limit", std::string(253, 'a') + "\xE2\x82\xAC" + "b", false,
            std::string(253, 'a') + " \xE2\x82\xAC" + "b"},
        {"Mac Roman bytes break at the limit", macRoman300, false,
            macRoman300.substr(0, 255) + " " + macRoman300.substr(0, 45)},
        {"at signs kept without the flag", "@one \"@two", false, "@one \"@two"},
        {"at sign at the start before a letter", "@one", true, "one"},
        {"at sign between letters stays", "a@b", true, "a@b"},
        {"at sign after a double quote", "say \"@yes\"", true, "say \"yes\""},
        {"at sign before a blank stays", "x @ y", true, "x @ y"},
        {"at signs after tab, CR and blank, before a digit", "a\t@1\r@b @c", true, "a\t1\rb c"},
        {"at sign that became the start", "\r\n@x", true, "x"},
        {"at sign before a non-ASCII letter stays", "@\xC3\xA9 @@a", true, "@\xC3\xA9 @@a"},
    };
    for (const auto& c : cases) {
        std::string text = c.in;
        const std::int32_t length = LumFile::cleanData(text, c.removeAtSign);
        EXPECT_EQ(printable(text), printable(c.out)) << c.what;
        EXPECT_EQ(length, static_cast<std::int32_t>(c.out.size())) << c.what;
    }
}

TEST(LumFileCleaning, CleanedTextKeepsItsShape)
{
    // Random texts of words, long runs, UTF-8 letters, line ends and stray bytes.
    const std::vector<std::string> pieces = {"a", "word", " ", "  ", "\t", "\r\n", "\n", "\r", "\xC3\xA9",
        "\xE2\x82\xAC", "\x01", "\x7F", std::string(1, '\0'), std::string(300, 'L'), repeat("\xC3\xBC", 140)};
    std::mt19937 rng(1234);
    for (int round = 0; round < 300; ++round) {
        std::string in;
        const int count = static_cast<int>(rng() % 40);
        for (int i = 0; i < count; ++i)
            in += pieces[rng() % pieces.size()];
        std::string text = in;
        LumFile::cleanData(text, false);

        // Cleaning may add or drop blanks, line ends and control bytes, but these bytes must
        // survive in their order. At signs are among them, as the flag is false here.
        auto letters = [](const std::string& s) {
            std::string kept;
            for (unsigned char c : s)
                if (c > 32 && c != 255)
                    kept += static_cast<char>(c);
            return kept;
        };
        EXPECT_EQ(letters(text), letters(in)) << "no letter is lost: " << printable(in);
        // The pieces are all whole UTF-8 characters, so invalid output could only come from a
        // blank set inside one.
        EXPECT_TRUE(platform::isValidUtf8(text)) << "no character is split: " << printable(in);
        std::size_t run = 0;
        for (unsigned char c : text) {
            ASSERT_TRUE(c == '\t' || c == '\r' || (c >= 32 && c <= 254)) << printable(in);
            // Counted in bytes, not letters. Dropped bytes are gone by now, so the letters from
            // both sides of one form a single run.
            run = (c == '\t' || c == '\r' || c == ' ') ? 0 : run + 1;
            ASSERT_LE(run, 255u) << printable(in);
        }
        // The two ends differ: leading blanks are kept, while trailing ones go together with tabs
        // and line ends.
        if (!text.empty()) {
            EXPECT_TRUE(text.front() != '\t' && text.front() != '\r') << printable(in);
            EXPECT_TRUE(text.back() != '\t' && text.back() != '\r' && text.back() != ' ') << printable(in);
        }
    }
}

namespace {

// The cleaning rules one byte at a time into a new string: what the in-place pass, which
// copies eight plain bytes at once where it can, must answer for every text.
std::string cleanedByteByByte(const std::string& in)
{
    auto continuation = [](unsigned char c) { return c >= 0x80 && c <= 0xBF; };
    std::string out;
    // run is the number of letter bytes since the last separator. blanks counts the blanks written
    // last, which a line end would take back. afterCR tells that a following LF belongs to the CR
    // before it.
    std::size_t run = 0;
    std::size_t blanks = 0;
    bool afterCR = false;
    for (unsigned char c : in) {
        if (c >= 33 && c <= 254) {
            // c would be the 256th byte of its run. If it continues a letter, the loop walks back
            // to where that letter starts. After 254 times a and the first byte of \xC3\xA9 the
            // run is full, so \xA9 steps back one byte and the blank goes before \xC3.
            if (run == 255) {
                std::size_t moved = 0;
                unsigned char at = c;
                while (continuation(at) && moved < 3 && moved < out.size()) {
                    ++moved;
                    at = static_cast<unsigned char>(out[out.size() - moved]);
                }
                // Still no lead byte after the walk, so this is not UTF-8 and the blank goes
                // directly before c.
                if (continuation(at))
                    moved = 0;
                out.insert(out.size() - moved, 1, ' ');
                // The bytes carried over the blank already belong to the new run. In the example
                // above that is 1, and it becomes 2 once c is added.
                run = moved;
            }
            out += static_cast<char>(c);
            ++run;
            blanks = 0;
            afterCR = false;
        } else if (c == ' ') {
            out += ' ';
            ++blanks;
            run = 0;
            afterCR = false;
        } else if (c == '\r' || (c == '\n' && !afterCR)) {
            // Takes back only the blanks since the last other byte, dropped ones included. In "a
            // \x01  \nb" the two behind \x01 go and the one before it stays, giving "a \rb".
            out.resize(out.size() - blanks);
            // Nothing has been kept yet, so this would be a leading line end, which the rules
            // drop. Tabs are treated alike below.
            if (!out.empty())
                out += '\r';
            run = 0;
            blanks = 0;
            // False after an LF, so "\n\r" makes two line ends while "\r\n" makes one.
            afterCR = c == '\r';
        } else {
            // Control bytes, 255 and the LF of a CR LF pair also land here and are dropped. They
            // leave run alone, so a run goes on over a dropped byte, while a tab ends it.
            if (c == '\t') {
                if (!out.empty())
                    out += '\t';
                run = 0;
            }
            blanks = 0;
            afterCR = false;
        }
    }
    // Comes last, as only the end of the text tells which separators are trailing ones.
    while (!out.empty() && (out.back() == '\t' || out.back() == '\r' || out.back() == ' '))
        out.pop_back();
    return out;
}

// The plain rule behind getWordCount: only a blank or a CR parts words, so a tab or an LF counts
// as part of one. A word of a single byte counts only if it is A, I, a or i.
std::int32_t wordsOneByOne(const std::string& text)
{
    std::int32_t words = 0;
    std::string word;
    // Goes one step past the end, so that a last word without a separator behind it is closed and
    // judged too.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != ' ' && text[i] != '\r') {
            word += text[i];
            continue;
        }
        if (word.size() > 1 || word == "A" || word == "I" || word == "a" || word == "i")
            ++words;
        word.clear();
    }
    return words;
}

// Texts whose words, blanks and line ends fall at every offset of an eight-byte word, with
// runs that reach the limit inside one and letters of two and three bytes around it.
std::string randomLaneText(std::mt19937& rng)
{
    // The long pieces end at or just short of the limit of 255: after 247 letters eight more bytes
    // fit, and after 253 a three-byte letter has to move behind a blank. A lone \x8E is not UTF-8,
    // so these texts can be compared with the reference but not tested for validity.
    const std::vector<std::string> pieces = {"a", "I", "x", "word", "letters", "reading", " ", "  ", "        ", "\t",
        "\r\n", "\n", "\r", "\r\r\n", " \r\n", "\xC3\xA9", "\xE2\x80\x94", "\x8E", "\x01", "\xFF", "\x7F",
        std::string(1, '\0'), std::string(247, 'L'), std::string(251, 'M') + " ", std::string(255, 'N'),
        repeat("\xC3\xBC", 126), std::string(253, 'o') + "\xE2\x82\xAC"};
    std::string text;
    const int count = static_cast<int>(rng() % 60);
    for (int i = 0; i < count; ++i)
        text += pieces[rng() % pieces.size()];
    return text;
}

} // namespace

TEST(LumFileCleaning, CleaningAndCountingAgreeWithTheRulesByteByByte)
{
    std::mt19937 rng(8080);
    for (int round = 0; round < 3000; ++round) {
        const std::string in = randomLaneText(rng);
        std::string text = in;
        LumFile::cleanData(text, false);
        ASSERT_EQ(printable(text), printable(cleanedByteByByte(in))) << printable(in);
        // The raw text is counted as well as the cleaned one, since in it tabs, LFs and control
        // bytes still stand inside words.
        ASSERT_EQ(LumFile::getWordCount(in), wordsOneByOne(in)) << printable(in);
        ASSERT_EQ(LumFile::getWordCount(text), wordsOneByOne(text)) << printable(text);
    }
}

TEST(LumFileCleaning, CleanDataAtTheEdgesOfEightByteWords)
{
    // Words and blanks are taken eight bytes at a time, so the cases put the bytes that need
    // doing something at every place of such a word, after dropped bytes that leave the output
    // one to seven bytes behind the input, and runs that meet the limit right there.
    const std::string x = std::string(LumFile::kMaxRun, 'x');
    struct Case {
        const char* what;
        std::string in;
        std::string out;
    };
    // The expected breaks follow from counting only the kept bytes. In the case with 247 letters,
    // \x7F is kept as the 248th and \x01 is dropped, so 7 of the 20 z fit before the blank and 13
    // follow. After "ab cd" the run starts at 2, so 253 of the 254 x fit.
    const Case cases[] = {
        {"CR LF split across two words", "abcdefg\r\nh", "abcdefg\rh"},
        {"an LF at the eighth place", "abcdefg\nh", "abcdefg\rh"},
        {"blanks before a line end over a word's edge", "word      \nnext", "word\rnext"},
        {"only the blanks after a dropped byte go before the line end", "a \x01  \nb", "a \rb"},
        {"three bytes dropped, then a short word and a line end",
            "\x01\x02\x03"
            "ab\ncdefghij",
            "ab\rcdefghij"},
        {"one byte dropped before words that end inside a word",
            "\x01"
            "abc de\tfghijkl",
            "abc de\tfghijkl"},
        {"seven CR LF pairs before a tab",
            "x\r\n\r\n\r\n\r\n\r\n\r\n\r\n"
            "abcdef\tgh",
            "x\r\r\r\r\r\r\rabcdef\tgh"},
        {"a run of exactly the limit before a line end", x + "\ny", x + "\ry"},
        {"a run of exactly the limit before a blank", x + " y", x + " y"},
        {"a run one past the limit", x + "y", x + " y"},
        {"a run that passes the limit among the last bytes", std::string(250, 'x') + "abcdefg",
            std::string(250, 'x') + "abcde fg"},
        {"the run goes on over a dropped byte", std::string(200, 'x') + "\x01" + std::string(100, 'y'),
            std::string(200, 'x') + std::string(55, 'y') + " " + std::string(45, 'y')},
        {"the run after a blank goes on over a dropped byte", "ab cd\x01" + std::string(254, 'x'),
            "ab cd" + std::string(253, 'x') + " x"},
        {"the run after a blank inside a word of eight",
            "abcde fg"
            "h" + std::string(253, 'x'),
            "abcde fgh" + std::string(252, 'x') + " x"},
        {"a run of the limit split by a dropped byte at a word's edge",
            std::string(247, 'x')
                + "\x7F"
                  "\x01"
                + std::string(20, 'z'),
            std::string(247, 'x') + "\x7F" + std::string(7, 'z') + " " + std::string(13, 'z')},
        {"a two-byte letter over the limit after a dropped byte", "\x01" + std::string(254, 'a') + "\xC3\xA9",
            std::string(254, 'a') + " \xC3\xA9"},
        {"255 between words and blanks",
            "ab\xFF"
            "cd efgh\xFF",
            "abcd efgh"},
    };
    for (const auto& c : cases) {
        std::string text = c.in;
        const std::int32_t length = LumFile::cleanData(text, false);
        EXPECT_EQ(printable(text), printable(c.out)) << c.what;
        EXPECT_EQ(length, static_cast<std::int32_t>(c.out.size())) << c.what;
    }
    // Every other byte at each place of a word, after each count of dropped bytes.
    for (const char* other : {"\t", "\r", "\n", "\r\n", "\x01", "\xFF"}) {
        // \x02 is dropped, so this is how many bytes the output lags behind the input when the
        // other byte comes up. Together with `at` it tries each lag against two whole words' worth
        // of places.
        for (int dropped = 0; dropped < 8; ++dropped) {
            for (int at = 0; at < 16; ++at) {
                const std::string in = std::string(static_cast<std::size_t>(dropped), '\x02')
                    + "ab cdefghijklmnop"s.substr(0, at) + other + "qrs tuvwxyz  123456789";
                std::string text = in;
                LumFile::cleanData(text, false);
                EXPECT_EQ(printable(text), printable(cleanedByteByByte(in))) << printable(in);
            }
        }
    }
}

TEST(LumFileCleaning, WordCountTable)
{
    struct Case {
        std::string text;
        std::int32_t words;
    };
    // \x8E alone is no word although it is a letter in Mac Roman, while two of them are one, as
    // bytes are counted and not characters.
    const Case cases[] = {
        {"I am a man", 4},
        {"Plan B now", 2},
        {"x", 0},
        {"one two ", 2},
        {"", 0},
        {"one\ttwo", 1},
        {"one\ntwo", 1},
        {"one\rtwo", 2},
        {" \r \r", 0},
        {"A i", 2},
        {"b c d", 0},
        {"ends in I", 3},
        {"trailing x", 1},
        {"\x8E \x8E\x8E", 1},
        {"\r\rlines\r\rapart\r", 2},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LumFile::getWordCount(c.text), c.words) << printable(c.text);
        // The form with pointer and size must give the same count as the string form.
        EXPECT_EQ(LumFile::getWordCount(c.text.data(), static_cast<std::int32_t>(c.text.size())), c.words)
            << printable(c.text);
    }
    // Only the bytes within the size count.
    EXPECT_EQ(LumFile::getWordCount("one two", 3), 1);
    EXPECT_EQ(LumFile::getWordCount("one x", 5), 1);
    // The size ends between x and y. Were the byte behind it looked at, "xy" would count as a
    // second word.
    EXPECT_EQ(LumFile::getWordCount("one xy", 5), 1);
    // A negative size counts as empty, and a null pointer is accepted with size 0.
    EXPECT_EQ(LumFile::getWordCount("one", -1), 0);
    EXPECT_EQ(LumFile::getWordCount(nullptr, 0), 0);
}

TEST(LumFileCleaning, StoriesAndQuizzes)
{
    // Holds one of each thing the modes treat differently: a leading tab, an empty line, a double
    // blank, an at sign and a closing line end.
    const std::string story = "\tFirst line.\r\n\r\nSecond  @line.\r\n";
    struct Case {
        const char* what;
        std::string in;
        bool fromEditor;
        bool keepFormat;
        std::string out;
    };
    // With both flags off, line ends and double blanks shrink to one blank and the at sign goes.
    // keepFormat keeps the inner line ends and the double blank, but still drops the at sign. The
    // editor mode keeps that too. The tab and the closing line end go in all three. The cases
    // ending in \x8E need an unsigned comparison at the end of the text: as a negative char it
    // would look smaller than a blank and be trimmed.
    const Case cases[] = {
        {"one paragraph", story, false, false, "First line. Second line."},
        {"keepFormat keeps the lines", story, false, true, "First line.\r\n\r\nSecond  line."},
        {"the editor keeps the marks", story, true, false, "First line.\r\n\r\nSecond  @line."},
        {"a full stop, CR and LF lose the CR and LF", "The end.\r\n", true, false, "The end."},
        {"a trailing accented byte stays", "Caf\x8E", false, false, "Caf\x8E"},
        {"a trailing accented byte stays in the editor", "Caf\x8E\r\n", true, false, "Caf\x8E"},
        {"a trailing accented byte stays with keepFormat", "Caf\x8E\r", false, true, "Caf\x8E"},
        {"tabs go, not become blanks", "a\tb", false, false, "ab"},
    };
    for (const auto& c : cases) {
        std::string text = c.in;
        const std::int32_t length = LumFile::cleanTest(text, c.fromEditor, c.keepFormat);
        EXPECT_EQ(printable(text), printable(c.out)) << c.what;
        EXPECT_EQ(length, static_cast<std::int32_t>(c.out.size())) << c.what;
    }
}

TEST(LumFileCleaning, JoiningIntoOneParagraph)
{
    struct Case {
        const char* what;
        std::string in;
        bool removeAtSign;
        std::string out;
    };
    // Joining breaks a run one byte sooner than cleanData: 300 letters become 254, a blank and 46.
    // With the two-byte letters, a and 126 of them fill 253 bytes, and the next would reach 255,
    // so it moves behind the blank. The closing blank of "a b " is kept, while cleanTest leaves
    // none.
    const Case cases[] = {
        {"leading bytes up to 32 go, a trailing run keeps one blank", " \r\n\x01 a \r\n\tb \r\n", false, "a b "},
        {"at signs", "@a \"@b\" c@d", true, "a \"b\" c@d"},
        {"a word of 300 letters", std::string(300, 'x'), false, std::string(254, 'x') + " " + std::string(46, 'x')},
        {"a two-byte letter straddling the limit", "a" + repeat("\xC3\xA9", 150), false,
            "a" + repeat("\xC3\xA9", 126) + " " + repeat("\xC3\xA9", 24)},
        {"only blanks and line ends", " \r\n \t", false, ""},
    };
    for (const auto& c : cases) {
        std::string text = c.in;
        const std::int32_t length = LumFile::cleanTestData(text, c.removeAtSign);
        EXPECT_EQ(printable(text), printable(c.out)) << c.what;
        EXPECT_EQ(length, static_cast<std::int32_t>(c.out.size())) << c.what;
    }
}

TEST(LumFileCleaning, LineAndBlankHelpers)
{
    struct Case {
        // The helpers share this signature, so one table can run all of them.
        std::int32_t (*clean)(std::string&);
        std::string in;
        std::string out;
    };
    // stripTrailingBlanksCRLF drops each CR but takes blanks away only before an LF or the end. In
    // "a \r b" the blanks on both sides of the CR therefore stay and meet. Line ends at the start
    // are kept. A lone "@" has nothing behind it, so it stays.
    const Case cases[] = {
        {LumFile::stripTrailingBlanksCRLF, "one  \r\ntwo \r\n\r\n  ", "one\ntwo"},
        {LumFile::stripTrailingBlanksCRLF, "a \r b\n\n\n", "a  b"},
        {LumFile::stripTrailingBlanksCRLF, "  \n \r\n", ""},
        {LumFile::stripTrailingBlanksCRLF, "\n lead\n", "\n lead"},
        {LumFile::stripCR, "a\r\nb\r", "a\nb"},
        {LumFile::removeMultipleSpaces, "  a   b\t c ", " a b\t c "},
        {LumFile::removeAtSigns, "", ""},
        {LumFile::removeAtSigns, "@", "@"},
    };
    for (const auto& c : cases) {
        std::string text = c.in;
        EXPECT_EQ(c.clean(text), static_cast<std::int32_t>(c.out.size())) << printable(c.in);
        EXPECT_EQ(printable(text), printable(c.out));
    }
}

TEST(LumFileCleaning, ByteClassBoundaries)
{
    // Bytes compare unsigned: 0x80 and up are letters, not control bytes.
    for (int c : {9, 10, 13, 32, 127, 128, 254})
        EXPECT_TRUE(LumFile::formatedChar(static_cast<unsigned char>(c))) << c;
    for (int c : {0, 3, 8, 11, 12, 14, 31, 255})
        EXPECT_FALSE(LumFile::formatedChar(static_cast<unsigned char>(c))) << c;
    // 255 passes here but not in formatedChar above, so neither test can stand in for the other.
    for (int c : {33, 128, 255})
        EXPECT_TRUE(LumFile::greaterThanSpace(static_cast<unsigned char>(c))) << c;
    for (int c : {0, 13, 32})
        EXPECT_FALSE(LumFile::greaterThanSpace(static_cast<unsigned char>(c))) << c;
}

TEST_F(LumFileTest, TextFilesLoadAsTheirOwnBytes)
{
    // Mac Roman stays one byte per letter; UTF-8 comes back unpadded at its real length.
    const std::string macRoman = "Un caf\x8E cr\x8Eme, s'il vous pla\x94t.\rM\x87s tarde.\r";
    // The literal is broken after \xA9 and \xA7 because the e and the a that follow are hex digits
    // and would become part of the escape.
    const std::string utf8 = "Cr\xC3\xA8me br\xC3\xBBl\xC3\xA9"
                             "e for 10 \xE2\x82\xAC.\nNa\xC3\xAFve fa\xC3\xA7"
                             "ade.\n";
    struct Case {
        const char* file;
        std::string bytes;
    };
    for (const Case& c : {Case {"macroman.txt", macRoman}, Case {"utf8.txt", utf8}}) {
        const std::string path = lumtest::fixture("core/text/"s + c.file);
        // Loading does not clean: the CRs of one file and the LFs of the other come back as they
        // are stored.
        auto loaded = LumFile::readBufferFromFileCF(path, false);
        ASSERT_TRUE(loaded) << c.file;
        EXPECT_EQ(printable(*loaded), printable(c.bytes)) << c.file;
        auto raw = LumFile::readBufferFromFile(path);
        ASSERT_TRUE(raw) << c.file;
        EXPECT_EQ(*raw, c.bytes) << c.file;
    }
    EXPECT_TRUE(mPresenter.shown().empty());
}

TEST_F(LumFileTest, LoadedTextsReportTheirEncoding)
{
    struct Case {
        const char* what;
        std::string path;
        bool isPdf;
        TextEncoding encoding;
    };
    // The page only draws a line, so there is no text to extract and the loader answers with its
    // message.
    const std::string scan = mDir.write("scan \xC3\xA9.pdf", makePdf("0 0 m 100 100 l S"));
    // A story is stored in Mac Roman, even one whose text, a dash before an accented capital
    // (D1 83), would also read as UTF-8, and under whatever name its file is opened.
    std::string accented = kStoryMarker;
    // The marker stays plain and only the bytes behind it are scrambled.
    for (unsigned char c : "\xD1\x83l lee \xD1\x84u."s)
        accented += static_cast<char>(scrambleStoryByte(c));
    const Case cases[] = {
        {"Mac Roman file", lumtest::fixture("core/text/macroman.txt"), false, TextEncoding::MacRoman},
        {"UTF-8 file", lumtest::fixture("core/text/utf8.txt"), false, TextEncoding::Utf8},
        {"story", lumtest::fixture("core/text/story.sty"), false, TextEncoding::MacRoman},
        {"accented story", mDir.write("accented.txt", accented), false, TextEncoding::MacRoman},
        {"PDF text", mDir.write("words.pdf", makePdf("BT /F1 12 Tf 20 100 Td (Words.) Tj ET")), true,
            TextEncoding::Utf8},
        // The stand-in message names the path in Mac Roman.
        {"PDF without text", scan, true, TextEncoding::MacRoman},
    };
    for (const Case& c : cases) {
        // Starts as the encoding that is not expected, so a loader that leaves the argument unset
        // fails the check.
        TextEncoding chosen = c.encoding == TextEncoding::Utf8 ? TextEncoding::MacRoman : TextEncoding::Utf8;
        ASSERT_TRUE(LumFile::readBufferFromFileCF(c.path, c.isPdf, &chosen)) << c.what;
        EXPECT_EQ(chosen, c.encoding) << c.what;
    }
}

TEST_F(LumFileTest, StoryFilesLoseTheirMarkerAndAreUnscrambled)
{
    auto stored = LumFile::readBufferFromFileCF(lumtest::fixture("core/text/story.sty"), false);
    ASSERT_TRUE(stored);
    EXPECT_EQ(*stored, "The ferry left at dawn.\rGulls followed it past the lighthouse.\r");

    auto scrambled = [](const std::string& text) {
        std::string s = kStoryMarker;
        for (unsigned char c : text)
            s += static_cast<char>(scrambleStoryByte(c));
        return s;
    };
    struct Case {
        const char* what;
        std::string file;
        std::string text;
    };
    // A marker counts only at the very start. A file shorter than the marker, or with one byte in
    // front of it, comes back unchanged. With the marker alone the text is empty, which still
    // counts as loaded.
    const Case cases[] = {
        {"marker only", kStoryMarker, ""},
        {"every byte value", scrambled("\r\n\x8E\xFF\x01 z"s + '\0'), "\r\n\x8E\xFF\x01 z"s + '\0'},
        {"shorter than the marker", "1122334455", "1122334455"},
        {"a marker later in the text", " " + scrambled("x"), " " + scrambled("x")},
    };
    for (const auto& c : cases) {
        const std::string path = mDir.write("story.sty", c.file);
        auto loaded = LumFile::readBufferFromFileCF(path, false);
        ASSERT_TRUE(loaded) << c.what;
        EXPECT_EQ(printable(*loaded), printable(c.text)) << c.what;
    }
}

TEST_F(LumFileTest, LoadFileFromPathCleansAndFindsMacRomanPaths)
{
    // The Mac Roman path "caf\x8E.txt" names the host file "café.txt".
    mDir.write("caf\xC3\xA9.txt", "\t@Drill  \r\nline\r\n");
    // The path goes in with the single byte \x8E while the file was made under its UTF-8 name, so
    // it has to be converted before opening. The text comes back with the tab, the at sign, the
    // blanks before the line end and the last line end gone.
    auto loaded = LumFile::loadFileFromPath((mDir.path() + "/caf\x8E.txt").c_str());
    ASSERT_TRUE(loaded);
    EXPECT_EQ(*loaded, "Drill\rline");
    EXPECT_TRUE(mPresenter.shown().empty());
}

TEST_F(LumFileTest, MissingFilesAnswerNothing)
{
    const std::string missing = mDir.path() + "/gon\x8E.txt"; // Mac Roman
    EXPECT_FALSE(LumFile::loadFileFromPath(missing.c_str()));
    ASSERT_EQ(mPresenter.shown().size(), 1u);
    const auto& alert = mPresenter.shown()[0];
    // The path is turned into UTF-8 for display: the \x8E passed in shows as \xC3\xA9.
    EXPECT_EQ(alert.text, "The file \"" + mDir.path() + "/gon\xC3\xA9.txt\" could not be found.");
    EXPECT_EQ(alert.style, platform::AlertStyle::Warning);
    EXPECT_EQ(alert.buttons.size(), 1u);

    // The document loader says why it could not read a text file.
    mPresenter.clear();
    EXPECT_FALSE(LumFile::readBufferFromFileCF(mDir.file("none.txt"), false));
    ASSERT_EQ(mPresenter.shown().size(), 1u);
    EXPECT_EQ(mPresenter.shown()[0].text, LumAlert::errorText(ErrorKeys::kFileNotFoundErr));
    EXPECT_EQ(mPresenter.shown()[0].style, platform::AlertStyle::Informational);
    mPresenter.clear();
    // A folder gets an alert of its own here, with the text for EISDIR and not the one for a
    // missing file.
    EXPECT_FALSE(LumFile::readBufferFromFileCF(mDir.path(), false));
    ASSERT_EQ(mPresenter.shown().size(), 1u);
    EXPECT_EQ(mPresenter.shown()[0].text, LumAlert::textForErrorCode(EISDIR));

    // The other loaders stay silent; a folder is no file.
    mPresenter.clear();
    EXPECT_FALSE(LumFile::readBufferFromFile(mDir.file("none.txt")));
    EXPECT_FALSE(LumFile::readBufferFromFile(mDir.path()));
    // loadFileFromPath warned about a missing file above, yet says nothing about a folder.
    EXPECT_FALSE(LumFile::loadFileFromPath(mDir.path().c_str()));
    EXPECT_TRUE(mPresenter.shown().empty());
}

TEST_F(LumFileTest, SaveFileFromBufferWritesExactlyTheBytes)
{
    // The old contents are longer than the new, so bytes left over from them would show in the
    // comparison.
    const std::string path = mDir.write("drill.txt", "an older and much longer text\r");
    const std::string bytes = "new\0\x8E\xFF\r"s;
    EXPECT_EQ(LumFile::saveFileFromBuffer(path, bytes.data(), static_cast<std::int32_t>(bytes.size())), 0);
    EXPECT_EQ(lumtest::readAll(path), bytes);
    // No bytes is a valid save even with a null pointer, and leaves an empty file.
    EXPECT_EQ(LumFile::saveFileFromBuffer(path, nullptr, 0), 0);
    EXPECT_EQ(lumtest::readAll(path), "");
    // Missing folders are not created. The answer is an error code, where 0 stands for success.
    EXPECT_EQ(LumFile::saveFileFromBuffer(mDir.file("no/such/folder.txt"), "x", 1), platform::kDirNotFoundErr);
    EXPECT_NE(LumFile::saveFileFromBuffer(path, "x", -1), 0);
}

TEST_F(LumFileTest, PdfText)
{
    const std::string textPdf
        = mDir.write("words.pdf", makePdf("BT /F1 12 Tf 20 100 Td (Paced reading starts here.) Tj ET"));
    auto text = LumFile::readBufferFromFileCF(textPdf, true);
    ASSERT_TRUE(text);
    // Extraction may put line ends around the text, so it is cleaned before the comparison.
    LumFile::cleanData(*text, true);
    EXPECT_EQ(*text, "Paced reading starts here.");

    // No text, and a locked document: the message stands in for the text, the path in Mac Roman.
    const std::string blank = mDir.write("scan \xC3\xA9.pdf", makePdf("0 0 m 100 100 l S"));
    auto noText = LumFile::readBufferFromFileCF(blank, true);
    // The message counts as loaded text, so a caller cannot tell a PDF without text by an empty
    // result.
    ASSERT_TRUE(noText);
    // The file was made under the name with \xC3\xA9, and the message gives that letter as \x8E.
    EXPECT_EQ(*noText, "No Text Found in File (PDF maybe image only): " + mDir.path() + "/scan \x8E.pdf");

    const std::string lockedPdf = lumtest::fixture("core/text/locked.pdf");
    auto locked = LumFile::readBufferFromFileCF(lockedPdf, true);
    ASSERT_TRUE(locked);
    EXPECT_EQ(*locked, "The following file is locked: " + lockedPdf);
    EXPECT_TRUE(mPresenter.shown().empty());

    // A document that cannot be opened (no PDF at all, a truncated one, a missing file) has
    // no text either: the stand-in text, and no alert of its own.
    const std::string whole = makePdf("BT /F1 12 Tf 20 100 Td (Cut short.) Tj ET");
    // The truncated file keeps the nine bytes of the "%PDF-1.4" line and three more, so it has no
    // whole object and no table.
    const std::string unopenable[] = {
        mDir.write("bogus.pdf", "not a document at all\r"),
        mDir.write("truncated.pdf", whole.substr(0, 12)),
        mDir.file("missing.pdf"),
    };
    for (const std::string& path : unopenable) {
        auto stand = LumFile::readBufferFromFileCF(path, true);
        // Even a missing PDF gives a text and no alert, unlike a missing text file, for which the
        // same function alerts and returns nothing.
        ASSERT_TRUE(stand) << path;
        EXPECT_EQ(*stand, "No Text Found in File (PDF maybe image only): " + path);
    }
    EXPECT_TRUE(mPresenter.shown().empty());
}
