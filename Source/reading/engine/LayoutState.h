#pragma once

#include "reading/engine/DisplayLines.h"
#include "reading/text/TextData.h"

#include <cstdint>

/// Where the chunk on display stands and what it holds: its display lines, the page
/// background under the highlight, and the position the next chunk is placed from. The chunk
/// engines read and write it, the page geometry places chunks with it, the drawing shows it.
/// Positions are in points, flipped (y downward), single precision.
struct LayoutState {
    DisplayLines m_line {};
    DisplayLines m_backgroundLine {};
    std::int32_t m_nPreviousLines = 0;
    std::int32_t m_nLines = 0;
    float m_lineLen = 0.0f;
    std::int32_t m_lineCount = 0;
    float m_sX = 0.0f;
    float m_sY = 0.0f;
    std::int32_t m_fixation = 1;
    std::int32_t m_lastCount = 0;
    bool m_bBackGroundSet = false;
    std::int32_t m_nBackgroundLines = 0;
    TextOffset m_TopPagePosition = 0;
    bool m_bEndOfDocument = false;
};
