#pragma once

#include <QHash>
#include <QString>
#include <QSyntaxHighlighter>

#include <vector>

class QTextDocument;

/// Underlines the misspelled words of a text document with a red wave, as the spelling
/// service (platform::SpellChecker) judges them. Words are runs of letters with the
/// apostrophes inside them; a run that touches a digit is a number or a code and is left
/// alone.
class SpellingHighlighter final : public QSyntaxHighlighter {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SpellingHighlighter)

public:
    /// Where a word stands in a block of text.
    struct Word {
        int start = 0;
        int length = 0;
    };

    explicit SpellingHighlighter(QTextDocument* document);

    /// The words of a block of text, in order.
    static std::vector<Word> wordsOf(const QString& text);
    /// True when the spelling service knows the word (answers are kept for the run).
    bool isCorrect(const QString& word);

protected:
    void highlightBlock(const QString& text) override;

private:
    QHash<QString, bool> mKnown;
};
