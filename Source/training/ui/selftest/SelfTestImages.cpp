/*
 * Draws the self-paced test's small pictures with QPainter, each call making a new pixmap on a
 * transparent ground. The ticked and the empty box share drawBox, so their frames match.
 */
#include "training/ui/selftest/SelfTestImages.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace {

QPixmap transparentPixmap(int width, int height)
{
    QPixmap pixmap(width, height);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

void drawBox(QPainter& painter)
{
    const qreal size = SelfTestImages::kBoxSize;
    painter.setPen(QPen(QColor(110, 110, 110), 1.0));
    painter.setBrush(Qt::white);
    // With kBoxSize 14 the frame runs from 1.5 to 12.5; the half-pixel offset lets the 1-wide pen
    // cover whole pixels.
    painter.drawRoundedRect(QRectF(1.5, 1.5, size - 3, size - 3), 2, 2);
}

} // namespace

QPixmap SelfTestImages::arrow()
{
    QPixmap pixmap = transparentPixmap(kArrowWidth, kArrowHeight);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // A shaft and a head pointing right, at the choice beside it.
    const qreal mid = kArrowHeight / 2.0;
    // With kArrowHeight 17, mid is 8.5: the shaft spans y 5.5 to 11.5, and the head spans 1 to 16
    // with its tip at x 20.
    const QPolygonF shape({QPointF(1, mid - 3), QPointF(11, mid - 3), QPointF(11, 1), QPointF(kArrowWidth - 1, mid),
        QPointF(11, kArrowHeight - 1), QPointF(11, mid + 3), QPointF(1, mid + 3)});
    painter.setPen(QPen(QColor(120, 20, 20), 1.0));
    painter.setBrush(QColor(215, 40, 40));
    painter.drawPolygon(shape);
    return pixmap;
}

QPixmap SelfTestImages::check()
{
    QPixmap pixmap = transparentPixmap(kBoxSize, kBoxSize);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    drawBox(painter);
    QPainterPath tick;
    tick.moveTo(3.5, 7.5);
    tick.lineTo(6.0, 10.5);
    tick.lineTo(11.0, 3.0);
    painter.setPen(QPen(QColor(20, 120, 40), 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // drawPath also fills, and drawBox left a white brush set; clearing it leaves the tick a plain
    // stroke.
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(tick);
    return pixmap;
}

QPixmap SelfTestImages::checkbox()
{
    QPixmap pixmap = transparentPixmap(kBoxSize, kBoxSize);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    drawBox(painter);
    return pixmap;
}
