#pragma once

#include <cstdint>

/// One colour of the reading options: four components 0 to 65535.
struct ColorRec {
    std::int32_t r = 0;
    std::int32_t g = 0;
    std::int32_t b = 0;
    std::int32_t a = 0;
};

/// The font part of the reading options: four colours, column margin, traits, size, name.
struct FontRec {
    ColorRec fontColor;
    ColorRec backgroundColor;
    ColorRec highlightBackgroundColor;
    ColorRec highlightFontColor;
    std::int32_t margin = 0;
    std::int32_t style = 0; // font-trait bits, 1 = bold
    std::int32_t size = 0;  // points
    char fontName[256] = {}; // PostScript name, zero-terminated, Mac Roman
};
