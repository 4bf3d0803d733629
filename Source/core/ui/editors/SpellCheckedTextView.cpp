/*
 * Checks the word under a context click and offers replacements for it. The view shares the
 * highlighter's word splitting and its remembered answers, so the menu and the red underline agree
 * on what is misspelled. A right click goes from contextMenuEvent to createSpellingMenu, which
 * asks misspelledWordAt for a selected word and puts the spelling entries above the standard
 * commands. Triggering an entry replaces that selection in the document.
 */
#include "core/ui/editors/SpellCheckedTextView.h"

#include "core/ui/editors/SpellingHighlighter.h"
#include "platform/text/SpellChecker.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTextBlock>

namespace {

constexpr std::size_t kSuggestions = 6;

} // namespace

SpellCheckedTextView::SpellCheckedTextView(QWidget* parent)
    : QPlainTextEdit(parent)
    , mHighlighter(new SpellingHighlighter(document()))
{
}

QTextCursor SpellCheckedTextView::misspelledWordAt(int position)
{
    const QTextBlock block = document()->findBlock(position);
    // A position outside the document has no block; the null cursor then means there is nothing to
    // correct.
    if (!block.isValid())
        return {};
    const int inBlock = position - block.position();
    const QString text = block.text();
    for (const SpellingHighlighter::Word& word : SpellingHighlighter::wordsOf(text)) {
        // The end counts as inside, since a click on the right half of the last letter gives the
        // position after it. In "teh cat", position 3 still belongs to "teh" and 4 to "cat"; a
        // non-word character stands between two words, so no position fits both.
        if (inBlock < word.start || inBlock > word.start + word.length)
            continue;
        if (mHighlighter->isCorrect(text.mid(word.start, word.length)))
            return {};
        QTextCursor cursor(document());
        cursor.setPosition(block.position() + word.start);
        cursor.setPosition(block.position() + word.start + word.length, QTextCursor::KeepAnchor);
        return cursor;
    }
    return {};
}

QMenu* SpellCheckedTextView::createSpellingMenu(const QPoint& position)
{
    QMenu* menu = createStandardContextMenu(position);
    const QTextCursor word = misspelledWordAt(cursorForPosition(position).position());
    if (word.isNull())
        return menu;
    // Inserting before this fixed action keeps the suggestions in the service's order; with
    // nullptr, insertAction appends instead.
    QAction* first = menu->actions().isEmpty() ? nullptr : menu->actions().constFirst();
    const std::vector<std::string> offered
        = platform::SpellChecker::instance().suggestions(word.selectedText().toStdString(), kSuggestions);
    if (offered.empty()) {
        QAction* none = new QAction(tr("No Guesses Found"), menu);
        none->setEnabled(false);
        menu->insertAction(first, none);
    }
    for (const std::string& suggestion : offered) {
        const QString replacement = QString::fromStdString(suggestion);
        QAction* action = new QAction(replacement, menu);
        // The cursor is captured by value, so the selected word stays available after this method
        // returns.
        connect(action, &QAction::triggered, this, [this, word, replacement] {
            QTextCursor edit = word;
            edit.insertText(replacement); // one step of the view's undo, like typing it
            setTextCursor(edit);
        });
        menu->insertAction(first, action);
    }
    menu->insertSeparator(first);
    return menu;
}

void SpellCheckedTextView::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = createSpellingMenu(event->pos());
    menu->exec(event->globalPos());
    delete menu;
}
