#pragma once

#include <string>

/// What the two Eye-Span games draw: nothing, the count-down line, or the flashed words.
class Game1Display {
public:
    virtual ~Game1Display() = default;
    /// The count-down line at a length of 100 down to 0 percent.
    virtual void drawStartLine(float percent) = 0;
    /// The item's four words (Mac Roman); the view shows as many as the options flash.
    virtual void drawWord1(
        const std::string& word1, const std::string& word2, const std::string& word3, const std::string& word4)
        = 0;
    /// Nothing shows.
    virtual void idle() = 0;
};
