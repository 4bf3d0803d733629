#include "reading/ui/frame/SentenceSearchField.h"

#include <QKeyEvent>

SentenceSearchField::SentenceSearchField(QWidget* parent)
    : QLineEdit(parent)
{
}

void SentenceSearchField::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        emit escapePressed();
        return;
    }
    QLineEdit::keyPressEvent(event);
    event->accept(); // handled or not, the key goes no further than the field
}
