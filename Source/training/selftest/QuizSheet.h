#pragma once

#include "platform/text/MacRomanText.h"

#include <string>
#include <string_view>
#include <vector>

class QuizTool;

/// One question of a quiz as the user sees it (UTF-8; the quiz file holds Mac Roman).
struct QuizQuestion {
    std::string text;
    std::vector<std::string> choices;
    /// Index of the correct choice; -1 when no choice is marked correct (not scored).
    int correct = -1;
};

/// The outcome of scoring a quiz's answers.
struct QuizScore {
    enum class Outcome { Scored, Unanswered, NoQuestions };
    Outcome outcome = Outcome::NoQuestions;
    int percent = 0;
    int correctCount = 0;
    int scoredCount = 0;
    /// The first question without a chosen choice, when outcome is Unanswered.
    int firstUnanswered = -1;
};

/// The questions of a quiz with their choices and answers, taken from where the parser found
/// each question, so questions with different numbers of choices keep their own lines.
class QuizSheet final {
public:
    static QuizSheet fromQuiz(const QuizTool& tool);
    /// Parses a quiz file's text; an empty text gives a quiz without questions.
    static QuizSheet fromText(const platform::MacRomanText& quizText);

    const std::vector<QuizQuestion>& questions() const { return mQuestions; }
    int questionCount() const { return static_cast<int>(mQuestions.size()); }
    /// Questions that have a correct choice and so count in the score.
    int scorableCount() const;

    /// Scores chosen choices (one entry per question, -1 for none). Every question with
    /// choices must be answered; a quiz with no scorable question is not scored.
    [[nodiscard]] QuizScore score(const std::vector<int>& chosen) const;

private:
    std::vector<QuizQuestion> mQuestions;
};
