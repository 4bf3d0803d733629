#pragma once

#include "core/records/OptRec.h"

#include <cstdint>

/// Where a chunk was laid out, as the delay rules look at it.
struct ChunkPlacement {
    std::int32_t mode = 0;
    float x = 0.0f;
    float y = 0.0f;
    float marginStart = 0.0f;
};

/// The letter and punctuation counts of a display line and the extra time it deserves.
/// Blanks are byte 32; punctuation marks "," ":" ";"; sentence marks "." "!" "?".
class ChunkDelays final {
public:
    /// Bytes that are neither a blank nor a punctuation or sentence mark.
    static std::int32_t getCharCount(const char* line);
    /// Bytes that are a punctuation or sentence mark.
    static std::int32_t countPunctuations(const char* line);
    /// Milliseconds of extra delay for one display line. A long word's delay replaces the
    /// beginning-of-line and beginning-of-page delays instead of adding to them; the sentence,
    /// punctuation and minimum delays only ever raise the answer. Center Text takes neither
    /// position delay, wherever its centring puts the chunk.
    static std::int32_t analyzeDelays(const char* line, const DelayRec& delays, const ChunkPlacement& placement);
    /// Whether any of the six delay switches is on.
    static bool anyDelayOn(const DelayRec& delays);
};
