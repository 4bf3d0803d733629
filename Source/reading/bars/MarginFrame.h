#pragma once

#include <cstdint>

/// The frame drawn around a display view; the test screen's view tells it the text column's
/// width so that the frame matches the column.
class MarginFrame {
public:
    virtual ~MarginFrame() = default;
    /// Shows this margin (points) instead of the options' one.
    virtual void setManualMargin(std::int32_t margin) = 0;
};
