#pragma once

#include "platform/text/MacRomanText.h"

/// What the two Eye-Span games draw: nothing, the count-down line, or the flashed words.
class Game1Display {
public:
    virtual ~Game1Display() = default;
    /// The count-down line at a length of 100 down to 0 percent.
    virtual void drawStartLine(float percent) = 0;
    /// The item's four words (Mac Roman); the view shows as many as the options flash.
    virtual void drawWord1(const platform::MacRomanText& word1, const platform::MacRomanText& word2,
        const platform::MacRomanText& word3, const platform::MacRomanText& word4)
        = 0;
    /// Nothing shows.
    virtual void idle() = 0;
};
