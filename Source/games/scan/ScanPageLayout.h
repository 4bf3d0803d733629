#pragma once

#include "games/machine/GameWordRec.h"

#include <cstdint>
#include <vector>

class ScanTextMeasurer;

/// The pages of a Search/Scan text. Words and runs of blanks are set left to right from a
/// margin of 4 on lines of the height of "Just a string"; a token that would pass the right
/// margin starts a new line (even when the line it ends is empty, so a word too wide for any
/// line runs past the edge on a line of its own); a line end starts a new line and takes no
/// place; a page holds as many lines as the height less its margins allows, at least one.
/// Rectangles are in the page's own coordinates with y growing upward: left, bottom, right,
/// top. Line ends get no rectangle and no page.
class ScanPageLayout final {
public:
    ScanPageLayout() = delete;

    static constexpr int kMargin = 4;
    static constexpr const char* kLineSample = "Just a string";

    /// The line height: the sample's height, in whole units, at least 1.
    static int lineHeight(const ScanTextMeasurer& measurer);
    /// The lines a page holds, at least 1.
    static int linesPerPage(const ScanTextMeasurer& measurer);
    /// Places every token and answers the number of pages (1 for no token).
    static std::int16_t mapWordsToScreen(std::vector<GameWordRec>& words, const ScanTextMeasurer& measurer);
    /// The index of the first token of the page whose rectangle holds the point
    /// (left <= x < right, bottom <= y < top); -1 when none does.
    static int hitTest(const std::vector<GameWordRec>& words, std::int16_t page, float x, float y);
};
