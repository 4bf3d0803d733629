#pragma once

#include "reading/engine/BurstCounts.h"

#include <cstdint>

/// What the paced runner asks of the test screen's view: the next chunk of the text, a
/// single character in place of the text (the count-down's digits, or a blank that clears
/// the view and draws it again), the reading position and a fresh layout.
class PacedRunView {
public:
    virtual ~PacedRunView() = default;
    /// Shows the next chunk; answers its words, 0 at the end of the text, and fills its
    /// counts, its extra delay in ms and its characters.
    virtual std::int32_t displayTextBurst(
        BurstCounts& counts, std::int32_t& delay, std::int32_t& letters, bool resetLine, bool& newPage)
        = 0;
    virtual void displayChar(char c) = 0;
    /// The reading position in percent of the text.
    virtual std::int32_t getPercent() const = 0;
    /// Back to the start of a page, nothing on display.
    virtual void reset() = 0;
};
