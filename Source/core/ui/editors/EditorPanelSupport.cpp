/*
 * Selects a range in an editor's text view and brings it into sight.
 */
#include "core/ui/editors/EditorPanelSupport.h"

#include <QPlainTextEdit>
#include <QTextCursor>

#include <algorithm>

namespace EditorPanelSupport {

void selectCharacters(QPlainTextEdit* view, std::size_t start, std::size_t end)
{
    QTextCursor cursor(view->document());
    // characterCount includes the final paragraph separator: "abc" counts 4, so the last position
    // is 3.
    const int length = view->document()->characterCount() - 1;
    cursor.setPosition(std::min(static_cast<int>(start), length));
    cursor.setPosition(std::min(static_cast<int>(end), length), QTextCursor::KeepAnchor);
    view->setTextCursor(cursor);
    view->ensureCursorVisible();
    view->setFocus();
}

} // namespace EditorPanelSupport
