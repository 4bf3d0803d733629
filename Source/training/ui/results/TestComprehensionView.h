#pragma once

#include "training/ui/results/ResultsGraphView.h"

/// The comprehension graph: each result's percent, 0 to 100 over the view's height.
class TestComprehensionView final : public ResultsGraphView {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TestComprehensionView)

public:
    explicit TestComprehensionView(QWidget* parent = nullptr);

protected:
    std::vector<std::int32_t> values(const std::vector<ScoreRec>& scores) const override;
    std::int32_t fullScale() const override { return ResultsGraphLayout::kFullPercent; }
};
