#pragma once

#include "reading/bars/MarginFrame.h"

#include <QWidget>

#include <cstdint>

/// The frame around the test screen's view: a strip above the view whose two marks stand just
/// outside the edges of the text column, so the reader sees how wide the column runs. The
/// column's width is the one the view reports; the reader cannot change it here.
class TestScreenBorder final : public QWidget, public MarginFrame {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TestScreenBorder)

public:
    /// The strip's height, in points.
    static constexpr int kStripHeight = 12;

    explicit TestScreenBorder(QWidget* parent = nullptr);

    /// Puts the view under the strip, filling the rest of the frame.
    void setView(QWidget* view);
    void setManualMargin(std::int32_t margin) override;
    /// The run is over: no column to mark any more.
    void resetMarginOverride();
    /// The marked column's width; 0 when none is marked.
    std::int32_t margin() const { return mOverride ? mMargin : 0; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::int32_t mMargin = 0;
    bool mOverride = false;
};
