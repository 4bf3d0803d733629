/*
 * Gives a bar the keyboard focus, unless a line edit or spin box holds it or the bar's window is
 * inactive.
 */
#include "reading/ui/BarFocus.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QLineEdit>
#include <QWidget>

void BarFocus::take(QWidget* bar)
{
    QWidget* focused = QApplication::focusWidget();
    if (qobject_cast<QLineEdit*>(focused) || qobject_cast<QAbstractSpinBox*>(focused))
        return;
    if (bar->window()->isActiveWindow())
        bar->setFocus(Qt::MouseFocusReason);
}
