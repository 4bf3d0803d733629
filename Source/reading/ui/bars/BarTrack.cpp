#include "reading/ui/bars/BarTrack.h"

#include "reading/ui/bars/BarPictures.h"

#include <QPainter>
#include <QRect>
#include <QRectF>
#include <QWidget>

#include <algorithm>
#include <cmath>

void BarTrack::paintBar(QPainter& p, const QRect& bounds, const QRect& dirty)
{
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(bounds.intersected(dirty), BarPictures::barColor());
    // The double frame takes the outer two pixels; stroking it costs more than the fill, and
    // the knob's moves repaint only a strip in the middle of the bar.
    if (bounds.adjusted(2, 2, -2, -2).contains(dirty))
        return;
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(bounds.adjusted(0, 0, -1, -1));
    p.drawRect(bounds.adjusted(1, 1, -2, -2));
}

bool BarTrack::touchesFrameAround(const QRect& inner, const QRect& dirty)
{
    return dirty.intersects(inner.adjusted(-1, -1, 1, 1)) && !inner.contains(dirty);
}

void BarTrack::paintTrack(QPainter& p, float start, float end, float knobLeft, int height)
{
    const qreal mid = height / 2.0;
    const qreal split = std::clamp<qreal>(knobLeft, start, end);
    p.setPen(QPen(Qt::black, 2));
    p.drawLine(QPointF(start, mid), QPointF(split, mid));
    p.setPen(QPen(Qt::lightGray, 2));
    p.drawLine(QPointF(split, mid), QPointF(end, mid));
}

QRect BarTrack::trackRect(float start, float end, float from, float to, int height)
{
    const qreal mid = height / 2.0;
    const qreal left = std::clamp<qreal>(from, start, end);
    const qreal right = std::clamp<qreal>(to, start, end);
    // The line is 2 points wide; its square caps and antialiasing get a point more each way.
    return QRectF(QPointF(left - 2, mid - 2), QPointF(right + 2, mid + 2)).toAlignedRect();
}

int BarTrack::knobLeft(float centreX, int knobWidth)
{
    return static_cast<int>(std::lround(centreX - static_cast<float>(knobWidth) / 2.0f));
}

void BarTrack::moveKnob(QWidget& bar, QWidget& knob, float centreX, float start, float end)
{
    const int left = knobLeft(centreX, knob.width());
    if (left == knob.x())
        return;
    const QRect track = trackRect(start, end, static_cast<float>(std::min(left, knob.x())),
        static_cast<float>(std::max(left, knob.x())), bar.height());
    knob.move(left, knob.y());
    bar.update(track);
}
