/*
 * Splits a block of text into words and underlines those the spelling service rejects. Qt calls
 * highlightBlock for a block whenever its text changes; wordsOf gives the places, and isCorrect
 * judges the words through a cache.
 */
#include "core/ui/editors/SpellingHighlighter.h"

#include "platform/text/SpellChecker.h"

#include <QColor>
#include <QTextCharFormat>

namespace {

bool isApostrophe(QChar c)
{
    return c == QLatin1Char('\'') || c == QChar(0x2019);
}

} // namespace

SpellingHighlighter::SpellingHighlighter(QTextDocument* document)
    : QSyntaxHighlighter(document)
{
}

std::vector<SpellingHighlighter::Word> SpellingHighlighter::wordsOf(const QString& text)
{
    std::vector<Word> words;
    const int size = static_cast<int>(text.size());
    int i = 0;
    while (i < size) {
        if (!text[i].isLetter()) {
            ++i;
            continue;
        }
        const int start = i;
        // The outer loop has already skipped a digit before the word, so it is looked up here: in
        // "4th" the run starts at 1 but is still dropped.
        bool withDigit = start > 0 && text[start - 1].isDigit();
        // An apostrophe counts only with a letter after it: "don't" is one word of length 5, while
        // "dogs' " ends after 4. Digits are consumed too, so "B2B" is dropped whole.
        while (i < size
            && (text[i].isLetter() || text[i].isMark() || text[i].isDigit()
                || (isApostrophe(text[i]) && i + 1 < size && text[i + 1].isLetter()))) {
            withDigit = withDigit || text[i].isDigit();
            ++i;
        }
        if (!withDigit)
            words.push_back({start, i - start});
    }
    return words;
}

// Answers are kept under the exact spelling, so "Word" and "word" are asked separately. A kept
// answer is not asked for again.
bool SpellingHighlighter::isCorrect(const QString& word)
{
    const auto known = mKnown.constFind(word);
    if (known != mKnown.constEnd())
        return *known;
    const bool correct = platform::SpellChecker::instance().checkWord(word.toStdString());
    mKnown.insert(word, correct);
    return correct;
}

void SpellingHighlighter::highlightBlock(const QString& text)
{
    QTextCharFormat misspelled;
    misspelled.setUnderlineStyle(QTextCharFormat::SpellCheckUnderline);
    misspelled.setUnderlineColor(QColor(Qt::red));
    for (const Word& word : wordsOf(text))
        if (!isCorrect(text.mid(word.start, word.length)))
            setFormat(word.start, word.length, misspelled);
}
