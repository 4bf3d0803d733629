#pragma once

#include <string_view>

/// How the Search/Scan page measures its words in the game's font, and the size of the page.
/// The window toolkit's view answers with the real font; tests answer with fixed widths.
class ScanTextMeasurer {
public:
    virtual ~ScanTextMeasurer() = default;

    /// Width of the Mac Roman bytes in the game's font.
    virtual float textWidth(std::string_view macRoman) const = 0;
    /// Height of the Mac Roman bytes in the game's font.
    virtual float textHeight(std::string_view macRoman) const = 0;
    /// The page's left edge, width and height.
    virtual float boundsX() const = 0;
    virtual float boundsWidth() const = 0;
    virtual float boundsHeight() const = 0;
};
