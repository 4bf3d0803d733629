/*
 * Feeds the shared graph view with percents taken from the results; the list and the painting stay
 * in the base class.
 */
#include "training/ui/results/TestComprehensionView.h"

TestComprehensionView::TestComprehensionView(QWidget* parent)
    : ResultsGraphView(parent)
{
    setObjectName(QStringLiteral("mTestComprehensionView"));
}

std::vector<std::int32_t> TestComprehensionView::values(const std::vector<ScoreRec>& scores) const
{
    return ResultsGraphLayout::percents(scores);
}
