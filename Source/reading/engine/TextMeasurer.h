#pragma once

#include "core/files/TextEncoding.h"
#include "core/records/FontRec.h"

#include <string_view>

/// The rectangle of a display view in its own flipped coordinates (origin top-left).
struct ViewBounds {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
};

/// The width and height of a measured string.
struct TextSize {
    float width = 0.0f;
    float height = 0.0f;
};

/// How the display engine measures text and learns the size of its view. The window toolkit's
/// view answers with the real font; tests answer with fixed tables. Every answer is asked
/// afresh at each use, so a change of font or view size counts at the very next step.
class TextMeasurer {
public:
    virtual ~TextMeasurer() = default;

    /// Height of one display line in the font (font name and point size of the record).
    virtual float lineHeight(const FontRec& font) const = 0;
    /// Width of the bytes, read in the given encoding, in the font.
    virtual float stringWidth(const FontRec& font, std::string_view bytes, TextEncoding encoding) const = 0;
    /// Size of the one byte c read as Mac Roman, in the font.
    virtual TextSize characterSize(const FontRec& font, unsigned char c) const = 0;
    /// The view's bounds.
    virtual ViewBounds viewBounds() const = 0;
};
