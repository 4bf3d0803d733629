#pragma once

#include "platform/text/MacRomanText.h"
#include "training/quiz/QuizLineRec.h"

#include <vector>

/// Splits a quiz text into lines and tells question lines from choices. Lines are separated
/// by any run of CR and LF bytes; leading blanks are skipped; a line that then begins with a
/// digit is a question, any other a choice, and one that begins with "*" a correct choice.
/// Each line is kept whole, however long the editor wrote it.
class QuizTool final {
public:
    /// Lines after this many are not read.
    static constexpr int kMaxLines = 99;

    /// The text to parse (a copy is kept, so the caller's text may go at once).
    void initalize(const platform::MacRomanText& text);
    /// Splits and parses the text; answers the number of lines (0 to kMaxLines).
    int generateLines();

    int lineCount() const { return static_cast<int>(m_aLines.size()); }
    /// The number of question lines.
    int numCatagories() const { return static_cast<int>(mQuestionLines.size()); }
    /// The text of a line (an index below lineCount; any other answers an empty text).
    const platform::MacRomanText& getSentence(int line) const;
    bool isQuestion(int line) const;
    bool isCorrect(int line) const;

    /// The line index of the question numbered question (0-based); -1 outside the quiz.
    int questionLine(int question) const;
    /// The number of choice lines that follow that question before the next one.
    int choiceCount(int question) const;

private:
    platform::MacRomanText m_pQuiz;
    std::vector<QuizLineRec> m_aLines;
    /// Where each question's line is, found while parsing, so that a question's choices are
    /// always its own whatever the others hold.
    std::vector<int> mQuestionLines;
};
