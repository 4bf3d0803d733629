/*
 * Draws a strip above the view with a wedge at each edge of the text column. setManualMargin
 * stores the width and turns the marks on, resetMarginOverride turns them off, and both queue a
 * repaint that reads the state through margin().
 */
#include "training/ui/runner/TestScreenBorder.h"

#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace {

constexpr int kMarkHalfWidth = 5;
constexpr int kMarkOutside = 3; // each mark stands this far outside its edge of the column

} // namespace

TestScreenBorder::TestScreenBorder(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("TestScreenBorder"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, kStripHeight, 0, 0);
    layout->setSpacing(0);
}

void TestScreenBorder::setView(QWidget* view)
{
    layout()->addWidget(view);
}

void TestScreenBorder::setManualMargin(std::int32_t margin)
{
    mMargin = margin;
    mOverride = true;
    update();
}

void TestScreenBorder::resetMarginOverride()
{
    mOverride = false;
    update();
}

void TestScreenBorder::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(QRect(0, 0, width(), kStripHeight), palette().window());
    const int column = margin();
    // With no column marked, or one wider than the frame, the strip stays bare.
    if (column <= 0 || column > width())
        return;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette().mid());
    // The column is centred: at width 640 and column 400 its edges are 120 and 520, so the wedges
    // point at 117 and 523.
    const int left = (width() - column) / 2 - kMarkOutside;
    const int right = width() - (width() - column) / 2 + kMarkOutside;
    for (const int x : {left, right}) {
        // A small wedge pointing down at the column's edge.
        QPainterPath mark;
        mark.moveTo(x - kMarkHalfWidth, 2);
        mark.lineTo(x + kMarkHalfWidth, 2);
        mark.lineTo(x, kStripHeight - 2);
        mark.closeSubpath();
        painter.drawPath(mark);
    }
}
