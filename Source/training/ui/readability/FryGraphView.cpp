/*
 * Paints a cached picture of the Fry graph with either a red dot or an out-of-range message over
 * it. updateDisplaySyllables stores the averages and the point and asks for a repaint; paintEvent
 * then chooses dot or message from the averages and places the dot from the point.
 */
#include "training/ui/readability/FryGraphView.h"

#include "core/ui/files/ObjUtilsQt.h"
#include "training/readability/FryGraphLayout.h"
#include "training/readability/FryPoint.h"
#include "training/ui/readability/FryGraphPicture.h"

#include <QFontMetricsF>
#include <QPainter>

FryGraphView::FryGraphView(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("mGraphView"));
    // The point's coordinates are the picture's own: the view must be exactly its size.
    setFixedSize(sizeHint());
}

QSize FryGraphView::sizeHint() const
{
    return QSize(static_cast<int>(FryGraphLayout::kPictureWidth), static_cast<int>(FryGraphLayout::kPictureHeight));
}

void FryGraphView::updateDisplaySyllables(double syllablesPer100Words, double sentencesPer100Words, QPointF point)
{
    m_nAveSyllPerWords = syllablesPer100Words;
    m_nAveSentPerWords = sentencesPer100Words;
    // Flips y to count up from the bottom edge. In a view 400 high, a y of 100 is stored as 300,
    // and paintEvent draws the dot's square from 400 - 300 - 8 = 92 down to 100.
    m_Pt = QPointF(point.x(), height() - point.y());
    update();
}

bool FryGraphView::showsDot() const
{
    return readability::fryPointInRange(m_nAveSyllPerWords, m_nAveSentPerWords);
}

const QPixmap& FryGraphView::picture()
{
    const qreal ratio = devicePixelRatioF();
    if (mPicture.isNull() || mPicture.devicePixelRatio() != ratio) {
        // Allocated in device pixels but painted in the picture's own units: the ratio must be set
        // before the painter opens, or the drawing would not scale.
        mPicture = QPixmap(size() * ratio);
        mPicture.setDevicePixelRatio(ratio);
        QPainter painter(&mPicture);
        FryGraphPicture::draw(painter);
    }
    return mPicture;
}

void FryGraphView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, picture());
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor red(255, 0, 0);
    if (showsDot()) {
        // m_Pt is the dot's lower-left corner, counted up from the bottom edge.
        const QRectF square(m_Pt.x(), height() - m_Pt.y() - 8, 8, 8);
        painter.setPen(red);
        painter.setBrush(red);
        painter.drawEllipse(square);
        return;
    }
    QFont font = ObjUtilsQt::fontWithName("Helvetica-Bold", 28);
    font.setPixelSize(28); // the picture's units are points
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(red);
    const QString text = QStringLiteral("Plot Point is out of Range");
    const QFontMetricsF metrics(font);
    const QRectF bounds = rect();
    // drawText takes the baseline, so the ascent is added to the top of the centred line.
    const QPointF origin(bounds.center().x() - metrics.horizontalAdvance(text) / 2,
        bounds.center().y() - metrics.height() / 2 + metrics.ascent());
    painter.drawText(origin, text);
}
