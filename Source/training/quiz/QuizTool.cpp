/*
 * Cuts a quiz text into line records in one pass and then answers lookups on them by index. Call
 * initalize first and generateLines next, since the lookups read what that pass stored. The line
 * indexes of questions are kept in a list of their own, and the gap between two neighbours gives
 * the number of choices.
 */
#include "training/quiz/QuizTool.h"

namespace {

bool endsLine(char c)
{
    return c == '\r' || c == '\n';
}

QuizLineRec parseLine(std::string_view line)
{
    // A NUL inside a line ends that line's text.
    line = line.substr(0, line.find('\0'));
    QuizLineRec rec;
    std::size_t start = line.find_first_not_of(' ');
    if (start == std::string_view::npos)
        return rec; // blanks only: a choice with no text
    if (line[start] >= '0' && line[start] <= '9')
        rec.question = true;
    else if (line[start] == '*') {
        // "  *B. Red" becomes a correct choice with the text "B. Red".
        rec.correct = true;
        ++start;
    }
    rec.sentence = platform::MacRomanText(line.substr(start));
    return rec;
}

// getSentence returns a reference, so its empty answer needs an object that outlives the call.
const platform::MacRomanText kNoSentence;

} // namespace

void QuizTool::initalize(const platform::MacRomanText& text)
{
    m_pQuiz = text;
    m_aLines.clear();
    mQuestionLines.clear();
}

// Empties the stored text when done, so a second call without initalize before it gives 0 lines.
int QuizTool::generateLines()
{
    m_aLines.clear();
    mQuestionLines.clear();
    const std::string_view quiz = m_pQuiz.bytes();
    std::size_t pos = 0;
    const std::size_t end = quiz.size();
    while (pos < end && lineCount() < kMaxLines) {
        while (pos < end && endsLine(quiz[pos]))
            ++pos;
        if (pos == end)
            break;
        std::size_t stop = pos;
        while (stop < end && !endsLine(quiz[stop]))
            ++stop;
        QuizLineRec rec = parseLine(quiz.substr(pos, stop - pos));
        // Taken before the push, while lineCount is still the index this record will get.
        if (rec.question)
            mQuestionLines.push_back(lineCount());
        m_aLines.push_back(std::move(rec));
        pos = stop;
    }
    m_pQuiz = {}; // the caller may free the text now
    return lineCount();
}

const platform::MacRomanText& QuizTool::getSentence(int line) const
{
    return line >= 0 && line < lineCount() ? m_aLines[static_cast<std::size_t>(line)].sentence : kNoSentence;
}

bool QuizTool::isQuestion(int line) const
{
    return line >= 0 && line < lineCount() && m_aLines[static_cast<std::size_t>(line)].question;
}

bool QuizTool::isCorrect(int line) const
{
    return line >= 0 && line < lineCount() && m_aLines[static_cast<std::size_t>(line)].correct;
}

int QuizTool::questionLine(int question) const
{
    return question >= 0 && question < numCatagories() ? mQuestionLines[static_cast<std::size_t>(question)] : -1;
}

int QuizTool::choiceCount(int question) const
{
    const int line = questionLine(question);
    if (line < 0)
        return 0;
    const int next = question + 1 < numCatagories() ? questionLine(question + 1) : lineCount();
    return next - line - 1;
}
