#pragma once

#include "core/records/FieldList.h"
#include "core/records/MacRomanField.h"

#include <cstdint>

/// One colour of the reading options: four components 0 to 65535.
struct ColorRec {
    std::int32_t r = 0;
    std::int32_t g = 0;
    std::int32_t b = 0;
    std::int32_t a = 0;

    bool operator==(const ColorRec&) const = default;
};

/// The stored image of a colour (16 bytes), field by field (see FieldList.h).
template<class Visitor, MaybeConst<ColorRec> R> constexpr void fields(Visitor& v, R& rec)
{
    v.number(rec.r);
    v.number(rec.g);
    v.number(rec.b);
    v.number(rec.a);
}

/// The font part of the reading options: four colours, column margin, traits, size, name.
struct FontRec {
    ColorRec fontColor;
    ColorRec backgroundColor;
    ColorRec highlightBackgroundColor;
    ColorRec highlightFontColor;
    std::int32_t margin = 0;
    std::int32_t style = 0; // font-trait bits, 1 = bold
    std::int32_t size = 0; // points
    MacRomanField<256> fontName; // PostScript name

    bool operator==(const FontRec&) const = default;
};

/// The stored image of the font part (332 bytes), field by field (see FieldList.h).
template<class Visitor, MaybeConst<FontRec> R> constexpr void fields(Visitor& v, R& rec)
{
    fields(v, rec.fontColor);
    fields(v, rec.backgroundColor);
    fields(v, rec.highlightBackgroundColor);
    fields(v, rec.highlightFontColor);
    v.number(rec.margin);
    v.number(rec.style);
    v.number(rec.size);
    v.text(rec.fontName); // the bytes after the terminator are written as zero
}
