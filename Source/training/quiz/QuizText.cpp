/*
 * Turns the editor's records into numbered, lettered quiz lines and back again. Writing walks the
 * records once, while lineCount and questionsFitting count the same lines without building the
 * text, so the three must agree on which records and choices are skipped. Reading leaves the line
 * splitting to a QuizTool and fills the records by its line indexes, with sentenceCopy cutting off
 * the number or letter.
 */
#include "training/quiz/QuizText.h"

#include "platform/text/MacRoman.h"
#include "training/quiz/QuizTool.h"

#include <algorithm>
#include <string>

std::optional<std::string> QuizText::write(const std::vector<CompQuestionRec>& questions)
{
    std::string quiz;
    int number = 0;
    for (const CompQuestionRec& q : questions) {
        if (!q.filled())
            continue;
        if (q.filledChoices() == 0)
            return std::nullopt;
        quiz += std::to_string(++number) + ". " + q.sQuestion + '\r';
        for (int slot = 0; slot < CompQuestionRec::kMaxChoices; ++slot) {
            const std::string& choice = q.sAnswer[static_cast<std::size_t>(slot)];
            if (choice.empty())
                continue;
            // Both prefixes are three characters wide, so the letters line up.
            quiz += slot == q.nCorrectAnswer ? "  *" : "   ";
            quiz += choiceLetter(slot);
            quiz += ". " + choice + '\r';
        }
    }
    if (number == 0)
        return std::nullopt;
    return quiz;
}

int QuizText::lineCount(const std::vector<CompQuestionRec>& questions)
{
    int lines = 0;
    for (const CompQuestionRec& q : questions)
        if (q.filled())
            lines += 1 + q.filledChoices();
    return lines;
}

int QuizText::questionsFitting(const std::vector<CompQuestionRec>& questions, int maxLines)
{
    int lines = 0;
    int fitting = 0;
    for (const CompQuestionRec& q : questions) {
        if (!q.filled())
            continue;
        lines += 1 + q.filledChoices();
        // A negative maxLines means no limit. Questions of 5 and 4 lines with maxLines 8 give 1,
        // as the running total of 9 is too many.
        if (maxLines >= 0 && lines > maxLines)
            break;
        ++fitting;
    }
    return fitting;
}

platform::MacRomanText QuizText::sentenceCopy(const platform::MacRomanText& line)
{
    const std::string_view sentence = line.bytes();
    const std::size_t blank = sentence.find(' ');
    if (blank == std::string_view::npos)
        return {};
    // "B.  Red" has its first blank at 2 and its text at 4, which gives "Red".
    const std::size_t text = sentence.find_first_not_of(' ', blank);
    return text == std::string_view::npos ? platform::MacRomanText() : platform::MacRomanText(sentence.substr(text));
}

QuizText::ReadResult QuizText::read(const platform::MacRomanText& quiz)
{
    ReadResult result;
    result.questions.resize(kMaxQuestions);
    QuizTool tool;
    tool.initalize(quiz);
    tool.generateLines();
    const int questions = std::min(tool.numCatagories(), kMaxQuestions);
    auto fail = [&](Fault fault, int question, int choice) {
        // Records filled before the fault are wiped too, so the caller gets no half-read quiz.
        result.questions.assign(kMaxQuestions, CompQuestionRec {});
        result.fault = fault;
        result.question = question;
        result.choice = choice;
        return result;
    };
    for (int q = 0; q < questions; ++q) {
        CompQuestionRec& rec = result.questions[static_cast<std::size_t>(q)];
        const int line = tool.questionLine(q);
        const platform::MacRomanText question = sentenceCopy(tool.getSentence(line));
        // Measured before the conversion, as the limit counts Mac Roman bytes and UTF-8 can take
        // more.
        if (question.size() > CompQuestionRec::kMaxTextBytes)
            return fail(Fault::TooLong, q, -1);
        rec.sQuestion = platform::macRomanToUtf8(question);
        const int choices = tool.choiceCount(q);
        if (choices > CompQuestionRec::kMaxChoices)
            return fail(Fault::TooManyChoices, q, CompQuestionRec::kMaxChoices);
        // Choices go to slots by position, whatever letter they carry. With several asterisks the
        // last one wins; with none the answer stays slot 0.
        for (int c = 0; c < choices; ++c) {
            const platform::MacRomanText choice = sentenceCopy(tool.getSentence(line + 1 + c));
            if (choice.size() > CompQuestionRec::kMaxTextBytes)
                return fail(Fault::TooLong, q, c);
            rec.sAnswer[static_cast<std::size_t>(c)] = platform::macRomanToUtf8(choice);
            if (tool.isCorrect(line + 1 + c))
                rec.nCorrectAnswer = c;
        }
    }
    return result;
}
