/*
 * Feeds the shared graph view with speeds, scaled to a top value the owner supplies.
 */
#include "training/ui/results/TestSpeedView.h"

TestSpeedView::TestSpeedView(QWidget* parent)
    : ResultsGraphView(parent)
{
    setObjectName(QStringLiteral("mTestSpeedView"));
}

std::vector<std::int32_t> TestSpeedView::values(const std::vector<ScoreRec>& scores) const
{
    return ResultsGraphLayout::speeds(scores);
}
