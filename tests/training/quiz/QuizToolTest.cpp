/*
 * Checks how a quiz text is cut into lines and how each line is classed as question, choice or
 * correct choice. The calls have an order: initalize() takes the text, generateLines() parses it
 * and returns the number of lines, and the getters then answer by line index. questionLine() and
 * choiceCount() go by question index instead, counted from 0.
 */
#include "training/quiz/QuizTool.h"

#include "support/ExampleQuiz.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Line {
    std::string sentence;
    bool question;
    bool correct;
};

// Runs a text through a new tool and copies each line's bytes and flags out, so the result does
// not depend on the tool, which ends with this function.
std::vector<Line> parse(const std::string& text)
{
    QuizTool tool;
    tool.initalize(platform::MacRomanText(text));
    const int n = tool.generateLines();
    std::vector<Line> lines;
    for (int i = 0; i < n; ++i)
        lines.push_back({tool.getSentence(i).bytes(), tool.isQuestion(i), tool.isCorrect(i)});
    return lines;
}

// Lets EXPECT_EQ compare vectors of Line. It has to sit in the namespace of Line, where the
// comparison inside std::vector looks for it.
bool operator==(const Line& a, const Line& b)
{
    return a.sentence == b.sentence && a.question == b.question && a.correct == b.correct;
}

const std::string kExample = lumtest::kExampleQuiz;

} // namespace

// The sentence keeps its number or letter but loses the indent and the asterisk, so "  *B. On a
// farm" becomes "B. On a farm" with the correct flag set.
TEST(QuizToolTest, ReadsTheWrittenFormWhateverTheLineEnds)
{
    const std::vector<Line> expected = {
        {"1. Where did the story take place?", true, false},
        {"A. In a city", false, false},
        {"B. On a farm", false, true},
        {"C. At sea", false, false},
        {"2. Who wrote the letter?", true, false},
        {"A. The farmer", false, true},
        {"B. His son", false, false},
    };
    std::string crlf, lf, gaps;
    for (char c : std::string(kExample)) {
        crlf += c == '\r' ? std::string("\r\n") : std::string(1, c);
        lf += c == '\r' ? '\n' : c;
        // Adds empty lines between the real ones; together with those put in front of the text
        // below, they must not count as lines.
        gaps += c == '\r' ? std::string("\r\r\n\n") : std::string(1, c);
    }
    for (const std::string& text : {std::string(kExample), crlf, lf, "\r\n\r\n" + gaps})
        EXPECT_EQ(parse(text), expected) << text;
}

TEST(QuizToolTest, ClassifiesEachLineByItsFirstCharacterAfterTheBlanks)
{
    const std::vector<Line> expected = {
        {"", false, false}, // blanks only: a choice with no text
        {"A. 1984 was the year", false, false}, // a choice whose text begins with a digit
        {"7 wonders", true, false}, {"", false, true}, // an asterisk and nothing more
        {"Cut", false, false}, // a NUL ends the line's text
    };
    EXPECT_EQ(parse(std::string("    \rA. 1984 was the year\r  7 wonders\r*\rCut\0here\r", 43)), expected);
}

// The hundredth line is dropped without an error. Index 98 is the last valid one, and reading past
// it gives an empty sentence.
TEST(QuizToolTest, TakesAtMostNinetyNineLines)
{
    std::string text;
    for (int i = 1; i <= 100; ++i)
        text += std::to_string(i) + ". Question\r";
    QuizTool tool;
    tool.initalize(platform::MacRomanText(text));
    EXPECT_EQ(tool.generateLines(), 99);
    EXPECT_EQ(tool.numCatagories(), 99);
    EXPECT_EQ(tool.getSentence(98).bytes(), "99. Question");
    EXPECT_EQ(tool.getSentence(99).bytes(), "");
}

TEST(QuizToolTest, KeepsLongLinesWhole)
{
    // With "A. " in front the line has 257 bytes, more than a length kept in one byte could hold.
    const std::string answer(254, 'x');
    QuizTool tool;
    tool.initalize(platform::MacRomanText("1. " + std::string(254, 'q') + "\r  *A. " + answer + "\r"));
    ASSERT_EQ(tool.generateLines(), 2);
    EXPECT_EQ(tool.getSentence(1).bytes(), "A. " + answer);
}

TEST(QuizToolTest, EachQuestionKnowsItsOwnChoices)
{
    QuizTool tool;
    tool.initalize(platform::MacRomanText("1. One\r A. a\r B. b\r C. c\r2. Two\r3. Three\r A. a\r B. b\r"));
    tool.generateLines();
    ASSERT_EQ(tool.numCatagories(), 3);
    const int lines[] = {0, 4, 5};
    const int choices[] = {3, 0, 2};
    for (int q = 0; q < 3; ++q) {
        EXPECT_EQ(tool.questionLine(q), lines[q]);
        EXPECT_EQ(tool.choiceCount(q), choices[q]);
    }
    // A question index out of range is answered, with -1 for the line and 0 for the count.
    EXPECT_EQ(tool.questionLine(3), -1);
    EXPECT_EQ(tool.choiceCount(-1), 0);
}

// The sentences must be the tool's own copies. The text is overwritten with '#' before it goes out
// of scope, so a tool still pointing into it would show the wrong characters.
TEST(QuizToolTest, TheTextMayGoOnceParsed)
{
    QuizTool tool;
    {
        std::string text = "1. Kept\r *A. yes\r";
        tool.initalize(platform::MacRomanText(text));
        tool.generateLines();
        text.assign(text.size(), '#');
    }
    EXPECT_EQ(tool.getSentence(0).bytes(), "1. Kept");
    EXPECT_TRUE(tool.isCorrect(1));
}
