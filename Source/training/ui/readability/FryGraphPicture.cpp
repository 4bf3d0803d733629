/*
 * Paints the whole graph in the fixed coordinates of FryGraphLayout, so a caller sizes it through
 * the painter's transform. The background comes first, then the shaded zones with their numbers,
 * and last the frame, ticks and captions, which must lie on top. Zones and ticks both take their
 * positions from the layout, which keeps them in line with each other.
 */
#include "training/ui/readability/FryGraphPicture.h"

#include "training/readability/FryGraphLayout.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace {

using Layout = FryGraphLayout;

QPointF toQt(Layout::Point p)
{
    return {p.x, p.y};
}

// The size is in pixels, not points, so text keeps its proportion to the layout's coordinates
// whatever the device's resolution. The style hint steers the substitute toward a sans-serif face
// where Helvetica is missing.
QFont pictureFont(int pixels, bool bold = false)
{
    QFont font(QStringLiteral("Helvetica"));
    font.setStyleHint(QFont::SansSerif, QFont::PreferMatch);
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

const QRectF plotRect()
{
    return QRectF(QPointF(Layout::kPlotLeft, Layout::kPlotTop), QPointF(Layout::kPlotRight, Layout::kPlotBottom));
}

void drawZones(QPainter& painter)
{
    painter.save();
    // Any part of a zone that reaches past the plot is cut off here, keeping the margins clear for
    // the axes.
    painter.setClipRect(plotRect());
    // Neighbouring grades alternate between the two shades: grade 4 takes the first (4 % 2 = 0),
    // grade 5 the second.
    const QColor shades[] = {QColor(222, 234, 246), QColor(246, 249, 253)};
    QPolygonF curve;
    for (const Layout::Zone& zone : Layout::gradeZones()) {
        QPolygonF polygon;
        for (const Layout::Point& corner : zone.corners)
            polygon << toQt(corner);
        painter.setPen(QPen(QColor(150, 170, 195), 0.8));
        painter.setBrush(shades[zone.grade % 2]);
        painter.drawPolygon(polygon);
        // The centres are joined in the order of gradeZones(), which gives the dashed curve its
        // path.
        curve << toQt(zone.centre);
    }
    painter.setPen(QPen(QColor(120, 140, 170), 1.0, Qt::DashLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolyline(curve);
    // This also lifts the clip, so a number near the edge is not cut.
    painter.restore();

    // Each grade's number sits on the curve, in the middle of its zone.
    painter.setFont(pictureFont(11, true));
    const QFontMetricsF metrics(painter.font());
    for (const Layout::Zone& zone : Layout::gradeZones()) {
        const QString number = QString::number(zone.grade);
        // The extra 4 leaves 2 units on each side of the number. Filling the box with the zone's
        // own shade hides the dashed curve behind it.
        QRectF box(0, 0, metrics.horizontalAdvance(number) + 4, metrics.height());
        box.moveCenter(toQt(zone.centre));
        painter.fillRect(box, shades[zone.grade % 2]);
        painter.setPen(QColor(40, 60, 100));
        painter.drawText(box, Qt::AlignCenter, number);
    }
}

void drawAxes(QPainter& painter)
{
    const QRectF plot = plotRect();
    painter.setPen(QPen(Qt::black, 1.0));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(plot);

    painter.setFont(pictureFont(9));
    for (const Layout::Tick& tick : Layout::syllableTicks()) {
        const double x = tick.position;
        // y grows downward, so subtracting from the top draws the tick outward from the plot.
        painter.drawLine(QPointF(x, plot.top()), QPointF(x, plot.top() - (tick.labelled ? 5 : 3)));
        if (tick.labelled)
            painter.drawText(QRectF(x - 14, plot.top() - 18, 28, 11), Qt::AlignCenter, QString::number(tick.value));
    }
    for (const Layout::Tick& tick : Layout::sentenceTicks()) {
        const double y = tick.position;
        painter.drawLine(QPointF(plot.left(), y), QPointF(plot.left() - (tick.labelled ? 5 : 3), y));
        // The label's box ends 7 units left of the plot (-34 + 27), 2 clear of the 5-unit tick.
        // Values of 25 and up get a plus sign, so 25 reads "25.0+".
        if (tick.labelled)
            painter.drawText(QRectF(plot.left() - 34, y - 6, 27, 12), Qt::AlignRight | Qt::AlignVCenter,
                QString::number(tick.value, 'f', 1) + (tick.value >= 25 ? QStringLiteral("+") : QString()));
    }

    painter.setFont(pictureFont(10, true));
    painter.drawText(QRectF(plot.left(), 2, plot.width(), 14), Qt::AlignCenter,
        QStringLiteral("Average number of syllables per 100 words"));
    // The sentence axis is named on the right, where the picture has room beside the plot.
    painter.save();
    // The origin moves to the middle of the caption before the turn, so the text rectangle can be
    // centred on it. After the 90-degree clockwise turn its width runs down the plot's height.
    painter.translate(plot.right() + 30, plot.center().y());
    painter.rotate(90);
    painter.drawText(QRectF(-plot.height() / 2, -6, plot.height(), 14), Qt::AlignCenter,
        QStringLiteral("Average number of sentences per 100 words"));
    painter.restore();

    painter.setFont(pictureFont(9));
    painter.drawText(QRectF(plot.left(), plot.bottom() + 8, plot.width(), 28), Qt::AlignHCenter | Qt::AlignTop,
        QStringLiteral("The numbers in the shaded zones are approximate grade levels.\n"
                       "A point off the zones has averages that seldom go together."));
}

} // namespace

// The painter's hints, font, pen and brush stay changed on return; a caller that goes on drawing
// must save and restore them itself.
void FryGraphPicture::draw(QPainter& painter)
{
    painter.fillRect(QRectF(0, 0, Layout::kPictureWidth, Layout::kPictureHeight), Qt::white);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    drawZones(painter);
    drawAxes(painter);
}
