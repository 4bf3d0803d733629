#pragma once

#include <cstdint>

/// What one chunk of the display engine held, summed by the pacing engines into their burst
/// totals: words placed, sentence ends read, 1 when the chunk began a page, punctuation and
/// sentence marks shown, words followed by a line end, and (highlight only) 1 when the
/// highlight moved to a new line, line group or page.
struct BurstCounts {
    std::int16_t words = 0;
    std::int16_t sentences = 0;
    std::int16_t flashes = 0;
    std::int16_t punctuations = 0;
    std::int16_t newlines = 0;
    std::int16_t displayLines = 0;

    bool operator==(const BurstCounts&) const = default;
};
