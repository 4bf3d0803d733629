#include "reading/ui/bars/SpeedEntryField.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QRegularExpressionValidator>

namespace {

// Seven digits: one more than the largest speed, so that a number too large is seen and
// brought down to the largest rather than cut short as it is typed.
constexpr int kMaxDigits = 7;

} // namespace

SpeedEntryField::SpeedEntryField(QWidget* parent)
    : QLineEdit(parent)
{
    setObjectName(QStringLiteral("SpeedEntryField"));
    setFocusPolicy(Qt::ClickFocus);
    setFrame(false);
    setMaxLength(kMaxDigits);
    setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), this));
    hide();
}

void SpeedEntryField::begin(const QString& shown)
{
    setText(shown);
    selectAll();
    show();
    raise();
    setFocus(Qt::MouseFocusReason);
}

void SpeedEntryField::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        event->accept();
        emit confirmed(text());
        return;
    case Qt::Key_Escape:
        event->accept();
        emit escapePressed();
        return;
    default:
        QLineEdit::keyPressEvent(event);
        event->accept();
        return;
    }
}

void SpeedEntryField::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    // The field's own context menu takes the keyboard only for a while.
    if (isVisible() && event->reason() != Qt::PopupFocusReason)
        emit left();
}
