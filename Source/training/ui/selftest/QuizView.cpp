#include "training/ui/selftest/QuizView.h"

#include <QPaintEvent>
#include <QPainter>

QuizView::QuizView(QWidget* parent)
    : QWidget(parent)
{
}

void QuizView::setFocusBand(const QRect& band)
{
    if (band == mFocusBand)
        return;
    update(mFocusBand);
    mFocusBand = band;
    update(mFocusBand);
}

void QuizView::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), Qt::white);
    if (mFocusBand.isEmpty())
        return;
    // The style's own focus frame is faint on white: a tinted band with an edge shows from afar
    // which choice the keys act on, and the choices draw their text over it.
    const QColor edge = palette().color(QPalette::Active, QPalette::Highlight);
    QColor tint = edge;
    tint.setAlpha(48);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(edge, 1.5));
    painter.setBrush(tint);
    painter.drawRoundedRect(QRectF(mFocusBand).adjusted(0.75, 0.75, -0.75, -0.75), 4, 4);
}
