#pragma once

#include "reading/engine/BurstCounts.h"
#include "reading/engine/ChunkView.h"
#include "reading/engine/DisplayLines.h"
#include "reading/engine/LayoutState.h"

#include <cstdint>

/// Builds one chunk for every display option except the highlight ones: reads tokens from
/// the view's text, fits them on the chunk's display lines by width, ends the chunk by the
/// option's rule, and has the view place it. Keeps no state between chunks; all of it lives
/// in the view's layout state.
class PlainChunkEngine final {
public:
    explicit PlainChunkEngine(ChunkView& view)
        : mView(view)
        , mState(view.layoutState())
    {
    }

    std::int32_t run(BurstCounts& counts, std::int32_t& delay, std::int32_t& letters, bool resetLine, bool& newPage);
    /// Eye Trainer, words on a single line: how many words fit the rest of the line.
    std::int32_t calculateWordsForSpace();

private:
    ChunkView& mView;
    LayoutState& mState;
};
