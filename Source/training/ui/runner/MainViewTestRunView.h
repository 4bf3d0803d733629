#pragma once

#include "training/runner/PacedRunView.h"

class MainViewTest;

/// The test screen's view as the paced runner sees it: its chunks, its single characters, its
/// reading position and its reset, each drawn on the widget.
class MainViewTestRunView final : public PacedRunView {
public:
    /// The view outlives this object.
    explicit MainViewTestRunView(MainViewTest& view);

    std::int32_t displayTextBurst(
        BurstCounts& counts, std::int32_t& delay, std::int32_t& letters, bool resetLine, bool& newPage) override;
    void displayChar(char c) override;
    std::int32_t getPercent() const override;
    void reset() override;

private:
    MainViewTest& mView;
};
