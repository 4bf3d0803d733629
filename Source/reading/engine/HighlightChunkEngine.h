#pragma once

#include "reading/engine/BurstCounts.h"
#include "reading/engine/ChunkView.h"
#include "reading/engine/DisplayLines.h"
#include "reading/engine/LayoutState.h"
#include "reading/text/TextData.h"

#include <cstdint>

/// Builds one chunk of the page modes' moving highlight (words, an eye fixation's worth of
/// words, or whole lines): moves the highlight to the next word, fills the chunk from there,
/// and at the first chunk of a page builds the page background the highlight moves over.
class HighlightChunkEngine final {
public:
    explicit HighlightChunkEngine(ChunkView& view)
        : mView(view)
        , mState(view.layoutState())
    {
    }

    std::int32_t run(BurstCounts& counts, std::int32_t& delay, std::int32_t& letters, bool resetLine, bool& newPage);

private:
    /// Whether the word buffer, read after u points of the chunk's line, fits its zone.
    bool fitsFixation(const LineBuffer& word, float used, float w, float width, float margin, std::int32_t count);
    /// The lines of the page from the chunk's start to the bottom, drawn under the highlight.
    void buildBackground(TextOffset chunkStart, float width);
    /// Formatted Page: blanks and TABs that stand right before a line end are passed, so the
    /// highlight steps over the line end instead of stopping in front of it.
    void passBlanksBeforeLineEnd();

    ChunkView& mView;
    LayoutState& mState;
};
