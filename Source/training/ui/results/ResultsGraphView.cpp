/*
 * Paints a list of results as red ticks and a yellow line on black. setList keeps the list and
 * schedules a repaint; paintEvent then asks picture() for a layout computed from the current size,
 * the subclass's values and its full scale. Nothing is cached, so resizing needs no extra step.
 */
#include "training/ui/results/ResultsGraphView.h"

#include "core/users/FilteredScoresList.h"

#include <QPainter>
#include <QPainterPath>
#include <QPen>

#include <utility>

ResultsGraphView::ResultsGraphView(QWidget* parent)
    : QWidget(parent)
{
    // Qt then skips clearing the background, so paintEvent has to fill the whole rectangle itself,
    // even with no results.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

QSize ResultsGraphView::sizeHint() const
{
    return {560, 150};
}

QSize ResultsGraphView::minimumSizeHint() const
{
    return {200, 60};
}

void ResultsGraphView::setList(std::shared_ptr<const FilteredScoresList> list)
{
    m_pList = std::move(list);
    update();
}

ResultsGraphLayout::Picture ResultsGraphView::picture() const
{
    const std::vector<ScoreRec> none;
    const std::vector<ScoreRec>& scores = m_pList ? m_pList->list() : none;
    return ResultsGraphLayout::layout(width(), height(), values(scores), fullScale());
}

void ResultsGraphView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(rect(), Qt::black);
    const ResultsGraphLayout::Picture shown = picture();
    // Also guards front() below, which needs at least one line point whenever there are ticks.
    if (shown.ticks.empty())
        return;

    painter.setPen(QPen(QColor(255, 0, 0), 1));
    const int bottom = height();
    for (int x : shown.ticks)
        painter.drawLine(QPoint(x, bottom), QPoint(x, bottom - ResultsGraphLayout::kTickHeight));

    painter.setRenderHint(QPainter::Antialiasing, true);
    QPen line(QColor(255, 255, 0), 1.5);
    line.setCapStyle(Qt::FlatCap);
    line.setJoinStyle(Qt::MiterJoin);
    painter.setPen(line);
    QPainterPath path(QPointF(shown.line.front().x, shown.line.front().y));
    for (std::size_t i = 1; i < shown.line.size(); ++i)
        path.lineTo(shown.line[i].x, shown.line[i].y);
    // A single path gives mitred joins where separate segments would leave flat ends.
    painter.drawPath(path); // stroked once
}
