#pragma once

#include <QPlainTextEdit>

class QMenu;
class SpellingHighlighter;

/// A plain text view that checks its spelling as the user types: misspelled words are
/// underlined, and the context menu of such a word offers the spelling service's words in
/// its place above the usual editing commands.
class SpellCheckedTextView final : public QPlainTextEdit {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SpellCheckedTextView)

public:
    explicit SpellCheckedTextView(QWidget* parent = nullptr);

    /// The context menu for a point of the view (the caller owns it).
    QMenu* createSpellingMenu(const QPoint& position);
    /// The misspelled word at a character position, selected in a cursor; a null cursor
    /// when the position is in no word or the word is spelled right.
    QTextCursor misspelledWordAt(int position);
    SpellingHighlighter* highlighter() const { return mHighlighter; }

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    SpellingHighlighter* mHighlighter;
};
