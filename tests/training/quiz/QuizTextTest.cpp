// The quiz text of the test editor's questions: the written form byte for byte, filled
// questions written without gaps, and a read that gives back what was written or names the
// place of what the editor cannot hold.

#include "training/quiz/QuizText.h"

#include "support/ExampleQuiz.h"

#include <gtest/gtest.h>

namespace {

const std::string kExample = lumtest::kExampleQuiz;

// The questions that kExample spells out. The vector has the full kMaxQuestions entries, the
// unused ones blank, because read() returns that size and the tests compare whole vectors.
// nCorrectAnswer counts from 0, so 1 marks choice B.
std::vector<CompQuestionRec> exampleQuestions()
{
    std::vector<CompQuestionRec> q(QuizText::kMaxQuestions);
    q[0].sQuestion = "Where did the story take place?";
    q[0].sAnswer[0] = "In a city";
    q[0].sAnswer[1] = "On a farm";
    q[0].sAnswer[2] = "At sea";
    q[0].nCorrectAnswer = 1;
    q[1].sQuestion = "Who wrote the letter?";
    q[1].sAnswer[0] = "The farmer";
    q[1].sAnswer[1] = "His son";
    q[1].nCorrectAnswer = 0;
    return q;
}

TEST(QuizText, WritesTheExampleExactly)
{
    EXPECT_EQ(QuizText::write(exampleQuestions()), kExample);
    // Two questions with three and two choices: 2 + 3 + 2 = 7 lines.
    EXPECT_EQ(QuizText::lineCount(exampleQuestions()), 7);
}

// Question numbers count the filled questions, while letters follow the answer's slot. The
// question at index 2 is therefore written as 2, but slot 2 stays C even though slot 1 is empty.
TEST(QuizText, WritesEveryFilledQuestionAndChoiceUnderItsOwnNumberAndLetter)
{
    std::vector<CompQuestionRec> q(QuizText::kMaxQuestions);
    q[0].sQuestion = "First?";
    q[0].sAnswer = {"a", "", "c"}; // an empty slot keeps the others' letters
    q[0].nCorrectAnswer = 2;
    q[2].sQuestion = "After a gap?"; // numbered on, not lost
    q[2].sAnswer[0] = "x";
    // Slot 8 is the ninth and last letter, I.
    q[2].sAnswer[8] = "i";
    q[2].nCorrectAnswer = 8;
    EXPECT_EQ(QuizText::write(q), "1. First?\r   A. a\r  *C. c\r2. After a gap?\r   A. x\r  *I. i\r");
    EXPECT_EQ(QuizText::lineCount(q), 6);
}

// write() gives no text at all when there is no question, or when one question lacks choices; the
// good question beside it is not written alone.
TEST(QuizText, WritesNoQuizThatWouldNotReadBack)
{
    std::vector<CompQuestionRec> none(QuizText::kMaxQuestions);
    EXPECT_FALSE(QuizText::write(none));
    std::vector<CompQuestionRec> noChoices = exampleQuestions();
    noChoices[1].sAnswer = {};
    EXPECT_FALSE(QuizText::write(noChoices));
}

// A question counts as a whole, its own line plus one for each choice, here 4 lines and 120 for
// all thirty. A limit of -1 means no limit.
TEST(QuizText, CountsTheQuestionsThatFitALineLimit)
{
    std::vector<CompQuestionRec> q(QuizText::kMaxQuestions);
    for (int i = 0; i < 30; ++i) {
        q[static_cast<std::size_t>(i)].sQuestion = "Q";
        q[static_cast<std::size_t>(i)].sAnswer[0] = "a";
        q[static_cast<std::size_t>(i)].sAnswer[1] = "b";
        q[static_cast<std::size_t>(i)].sAnswer[2] = "c";
    }
    EXPECT_EQ(QuizText::lineCount(q), 120);
    EXPECT_EQ(QuizText::questionsFitting(q, 99), 24); // 24 x 4 = 96 lines; a 25th would need 100
    EXPECT_EQ(QuizText::questionsFitting(q, -1), 30);
}

TEST(QuizText, ReadsBackWhatItWrote)
{
    const QuizText::ReadResult read = QuizText::read(platform::MacRomanText(kExample));
    ASSERT_EQ(read.fault, QuizText::Fault::None);
    EXPECT_EQ(read.questions, exampleQuestions());
    // Line ends of other writers read the same.
    std::string crlf;
    // Doubles the line end to CR LF and leaves the other characters alone.
    for (char c : kExample)
        crlf += c == '\r' ? std::string("\r\n") : std::string(1, c);
    EXPECT_EQ(QuizText::read(platform::MacRomanText(crlf)).questions, exampleQuestions());
    // An empty text is an empty quiz: the full number of blank questions.
    EXPECT_EQ(
        QuizText::read(platform::MacRomanText("")).questions, std::vector<CompQuestionRec>(QuizText::kMaxQuestions));
}

TEST(QuizText, ReadsMacRomanTextsAsUtf8)
{
    // The bytes 8E, A5 and 8F are é, • and è in Mac Roman. Each escape is followed by a character
    // that is no hex digit, which matters when editing: a hex escape swallows all the digits after
    // it.
    const QuizText::ReadResult read
        = QuizText::read(platform::MacRomanText("1. Caf\x8E?\r  *A. \xA5 bullet\r   B. na\x8Fve\r"));
    ASSERT_EQ(read.fault, QuizText::Fault::None);
    EXPECT_EQ(read.questions[0].sQuestion, "Café?");
    EXPECT_EQ(read.questions[0].sAnswer[0], "• bullet");
    EXPECT_EQ(read.questions[0].sAnswer[1], "naève");
}

// The place is given by indexes from 0: question 2 is the third one, and choice -1 means that the
// question's own text is at fault.
TEST(QuizText, RefusesATenthChoiceAndATextTooLongNamingThePlace)
{
    std::string tenChoices = kExample + "3. Ten?\r";
    // Letters A to J, one more than the nine slots of a question.
    for (int c = 0; c < 10; ++c)
        tenChoices += std::string("   ") + static_cast<char>('A' + c) + ". x\r";
    QuizText::ReadResult read = QuizText::read(platform::MacRomanText(tenChoices));
    EXPECT_EQ(read.fault, QuizText::Fault::TooManyChoices);
    EXPECT_EQ(read.question, 2);
    EXPECT_EQ(read.questions, std::vector<CompQuestionRec>(QuizText::kMaxQuestions)); // nothing half read

    read = QuizText::read(platform::MacRomanText("1. " + std::string(255, 'q') + "\r   A. a\r   B. b\r"));
    EXPECT_EQ(read.fault, QuizText::Fault::TooLong);
    EXPECT_EQ(read.question, 0);
    EXPECT_EQ(read.choice, -1);
    read = QuizText::read(platform::MacRomanText("1. Q\r   A. a\r   B. " + std::string(255, 'b') + "\r"));
    EXPECT_EQ(read.fault, QuizText::Fault::TooLong);
    EXPECT_EQ(read.choice, 1);
    // The limit counts the text without its "1. ": 254 characters pass and 255 do not.
    EXPECT_EQ(QuizText::read(platform::MacRomanText("1. " + std::string(254, 'q') + "\r   A. a\r")).fault,
        QuizText::Fault::None);
}

// One number or letter with its dot is taken off, then the blanks after it. Whatever follows is
// kept as it is, so "A. 5 apples" keeps its 5 and "3. a b  c" its double blank.
TEST(QuizText, TakesTheTextAfterTheNumberOrLetter)
{
    struct Case {
        const char* sentence;
        const char* text;
    };
    const Case cases[] = {
        {"12. What?", "What?"},
        {"B.   spaced", "spaced"},
        {"A. 5 apples", "5 apples"},
        {"A.", ""}, // no blank: nothing after it
        {"C.   ", ""},
        {"3. a b  c", "a b  c"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(QuizText::sentenceCopy(platform::MacRomanText(c.sentence)), platform::MacRomanText(c.text))
            << c.sentence;
}

} // namespace
