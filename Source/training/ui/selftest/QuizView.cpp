#include "training/ui/selftest/QuizView.h"

#include <QPaintEvent>
#include <QPainter>

QuizView::QuizView(QWidget* parent)
    : QWidget(parent)
{
}

void QuizView::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), Qt::white);
}
