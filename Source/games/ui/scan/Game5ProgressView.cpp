/*
 * Keeps the last percentage it was given and repaints the whole bar from it.
 */
#include "games/ui/scan/Game5ProgressView.h"

#include <QPainter>

#include <algorithm>

Game5ProgressView::Game5ProgressView(QWidget* parent)
    : QWidget(parent)
{
    setFixedHeight(kBarHeight);
    // Qt does not erase the background first, so paintEvent must cover the whole widget.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Game5ProgressView::updatePercent(float percent)
{
    m_fPercent = percent;
    update();
}

void Game5ProgressView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setPen(Qt::black);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    if (m_fPercent > 0.0f) {
        // Past the time the bar is full, not wider than its frame.
        const double filled = std::min<double>(m_fPercent, 100.0) * (width() - 2) / 100.0;
        // Inside a one-pixel frame, 50 percent of a 600 pixel bar fills 299 pixels.
        painter.fillRect(QRectF(1, 1, filled, height() - 2), QColor(0, 170, 0));
    }
}
