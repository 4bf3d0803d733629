// A stored quiz, whatever it holds, reads to questions that the quiz writer writes in a form
// that reads back to the same questions; the quiz sheet's lines stay inside the quiz. A choice
// line with no text after its letter is an empty slot, which the writer leaves out: the
// questions compare by their filled choices, in order, and by the text of the correct one.
#include "training/quiz/QuizText.h"
#include "training/quiz/QuizTool.h"

#include "platform/text/MacRoman.h"

#include "support/FuzzCheck.h"

namespace {

std::vector<std::string> filledChoices(const CompQuestionRec& q)
{
    std::vector<std::string> choices;
    for (const std::string& choice : q.sAnswer)
        if (!choice.empty())
            choices.push_back(choice);
    return choices;
}

const std::string& correctChoice(const CompQuestionRec& q)
{
    return q.sAnswer[static_cast<std::size_t>(q.nCorrectAnswer)];
}

// An empty correct choice of the first cannot be written; the second then has another.
bool sameQuestions(const std::vector<CompQuestionRec>& a, const std::vector<CompQuestionRec>& b)
{
    std::vector<const CompQuestionRec*> filledA;
    std::vector<const CompQuestionRec*> filledB;
    for (const CompQuestionRec& q : a)
        if (q.filled())
            filledA.push_back(&q);
    for (const CompQuestionRec& q : b)
        if (q.filled())
            filledB.push_back(&q);
    if (filledA.size() != filledB.size())
        return false;
    for (std::size_t i = 0; i < filledA.size(); ++i) {
        const CompQuestionRec& qa = *filledA[i];
        const CompQuestionRec& qb = *filledB[i];
        if (qa.sQuestion != qb.sQuestion || filledChoices(qa) != filledChoices(qb))
            return false;
        if (!correctChoice(qa).empty() && correctChoice(qa) != correctChoice(qb))
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string input = lumfuzz::bytesOf(data, size);
    QuizTool tool;
    tool.initalize(platform::MacRomanText(input));
    const int lines = tool.generateLines();
    lumfuzz::check(lines == tool.lineCount() && lines <= QuizTool::kMaxLines, "the sheet keeps to its lines");
    for (int line = 0; line < lines; ++line) {
        lumfuzz::check(tool.getSentence(line).size() <= input.size(), "a line comes from the quiz");
        (void)tool.isQuestion(line);
        (void)tool.isCorrect(line);
    }
    for (int question = 0; question < tool.numCatagories(); ++question) {
        const int at = tool.questionLine(question);
        lumfuzz::check(at >= 0 && at < lines && tool.isQuestion(at), "a question's line is a question");
        lumfuzz::check(tool.choiceCount(question) >= 0, "a question has a count of choices");
    }

    const QuizText::ReadResult first = QuizText::read(platform::MacRomanText(input));
    if (first.fault != QuizText::Fault::None)
        return 0;
    const auto written = QuizText::write(first.questions);
    if (!written)
        return 0;
    const auto macRoman = platform::utf8ToMacRoman(*written);
    lumfuzz::check(macRoman.has_value(), "a written quiz is Mac Roman");
    const QuizText::ReadResult again = QuizText::read(*macRoman);
    lumfuzz::check(again.fault == QuizText::Fault::None, "a written quiz reads without fault");
    lumfuzz::check(sameQuestions(first.questions, again.questions), "a written quiz reads back the same questions");
    return 0;
}
