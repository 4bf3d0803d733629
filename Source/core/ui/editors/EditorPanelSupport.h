#pragma once

#include <QBoxLayout>
#include <QPushButton>
#include <QString>

#include <cstddef>

class QPlainTextEdit;

/// What the text editors' dialogs share: the buttons of their button row, and selecting a
/// place of their text view that a check has found.
namespace EditorPanelSupport {

/// Adds a button to an editor's button row, named for the tests, with its action; Return in
/// a field never presses it.
template<class Panel>
QPushButton* addButton(Panel* panel, QBoxLayout* row, const QString& title, const char* name, void (Panel::*action)())
{
    auto* button = new QPushButton(title, panel);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoDefault(false);
    QObject::connect(button, &QPushButton::clicked, panel, action);
    row->addWidget(button);
    return button;
}

/// Selects the characters start up to, not including, end (UTF-16 positions, kept within
/// the text), scrolls them into view and gives the view the focus.
void selectCharacters(QPlainTextEdit* view, std::size_t start, std::size_t end);

} // namespace EditorPanelSupport
