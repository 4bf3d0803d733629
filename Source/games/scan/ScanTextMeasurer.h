#pragma once

#include "platform/text/MacRomanText.h"

/// How the Search/Scan page measures its words in the game's font, and the size of the page.
/// The window toolkit's view answers with the real font; tests answer with fixed widths.
class ScanTextMeasurer {
public:
    virtual ~ScanTextMeasurer() = default;

    /// Width of the text in the game's font.
    virtual float textWidth(const platform::MacRomanText& text) const = 0;
    /// Height of the text in the game's font.
    virtual float textHeight(const platform::MacRomanText& text) const = 0;
    /// The page's left edge, width and height.
    virtual float boundsX() const = 0;
    virtual float boundsWidth() const = 0;
    virtual float boundsHeight() const = 0;
};
