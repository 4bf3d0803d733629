#pragma once

#include "training/ui/results/ResultsGraphView.h"

/// The speed graph: each result's speed, the highest speed at the top edge.
class TestSpeedView final : public ResultsGraphView {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TestSpeedView)

public:
    explicit TestSpeedView(QWidget* parent = nullptr);

    /// Only stores the speed at the top edge; the redraw setList asked for uses it.
    void setHighSpeed(std::int32_t highSpeed) { m_highSpeed = highSpeed; }
    std::int32_t highSpeed() const { return m_highSpeed; }

protected:
    std::vector<std::int32_t> values(const std::vector<ScoreRec>& scores) const override;
    std::int32_t fullScale() const override { return m_highSpeed; }

private:
    std::int32_t m_highSpeed = 0;
};
