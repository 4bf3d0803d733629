#pragma once

#include <string_view>

/// Measures words in the font the Eye-Span view draws them with (UTF-8 text); tests give a
/// fixed-width one.
class Game1Measurer {
public:
    virtual ~Game1Measurer() = default;
    virtual double width(std::string_view text) const = 0;
    virtual double height(std::string_view text) const = 0;
};
