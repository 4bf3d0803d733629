/*
 * Turns a parsed quiz into UTF-8 questions and scores a user's answers against them. fromText runs
 * the parser and passes it to fromQuiz, which copies the strings, so the sheet does not need the
 * tool afterwards. score works on those copies and matches answers to questions by position.
 */
#include "training/selftest/QuizSheet.h"

#include "platform/text/MacRoman.h"
#include "training/quiz/QuizTool.h"

namespace {

std::string shown(const platform::MacRomanText& sentence)
{
    return platform::macRomanToUtf8(sentence);
}

} // namespace

QuizSheet QuizSheet::fromQuiz(const QuizTool& tool)
{
    QuizSheet sheet;
    for (int q = 0; q < tool.numCatagories(); ++q) {
        const int line = tool.questionLine(q);
        QuizQuestion question;
        question.text = shown(tool.getSentence(line));
        const int count = tool.choiceCount(q);
        for (int c = 0; c < count; ++c) {
            question.choices.push_back(shown(tool.getSentence(line + 1 + c)));
            // The last marked choice wins, as a quiz with two marks was always scored.
            if (tool.isCorrect(line + 1 + c))
                question.correct = c;
        }
        sheet.mQuestions.push_back(std::move(question));
    }
    return sheet;
}

QuizSheet QuizSheet::fromText(const platform::MacRomanText& quizText)
{
    QuizTool tool;
    tool.initalize(quizText);
    tool.generateLines();
    return fromQuiz(tool);
}

int QuizSheet::scorableCount() const
{
    int count = 0;
    for (const QuizQuestion& question : mQuestions)
        count += question.correct >= 0 ? 1 : 0;
    return count;
}

QuizScore QuizSheet::score(const std::vector<int>& chosen) const
{
    QuizScore result;
    for (int q = 0; q < questionCount(); ++q) {
        const QuizQuestion& question = mQuestions[static_cast<std::size_t>(q)];
        // A list of answers that is too short reads as -1 for the rest; surplus entries are
        // ignored.
        const int answer = q < static_cast<int>(chosen.size()) ? chosen[static_cast<std::size_t>(q)] : -1;
        // Checked before the correct choice is looked at, so a question with no marked choice
        // still needs an answer. The counts returned with Unanswered cover only the questions
        // before it.
        if (!question.choices.empty() && (answer < 0 || answer >= static_cast<int>(question.choices.size()))) {
            result.outcome = QuizScore::Outcome::Unanswered;
            result.firstUnanswered = q;
            return result;
        }
        if (question.correct < 0)
            continue;
        ++result.scoredCount;
        result.correctCount += answer == question.correct ? 1 : 0;
    }
    if (result.scoredCount == 0) {
        result.outcome = QuizScore::Outcome::NoQuestions;
        return result;
    }
    result.outcome = QuizScore::Outcome::Scored;
    // Integer division rounds down: 2 right of 3 gives 66.
    result.percent = result.correctCount * 100 / result.scoredCount;
    return result;
}
