/*
 * Turns character counts into widths by plain multiplication, so a test can work out a layout by
 * hand whatever the font.
 */
#include "FixedWidthMeasurer.h"

FixedWidthMeasurer::FixedWidthMeasurer(float charWidth, float lineHeight, ViewBounds bounds)
    : mCharWidth(charWidth)
    , mLineHeight(lineHeight)
    , mBounds(bounds)
{
}

float FixedWidthMeasurer::lineHeight(const FontRec&) const
{
    return mLineHeight;
}

float FixedWidthMeasurer::stringWidth(const FontRec&, std::string_view bytes, TextEncoding encoding) const
{
    // The two bytes C3 A9 count as two characters in Mac Roman but one in UTF-8, giving 20 or 10
    // points at width 10.
    int characters = 0;
    for (char c : bytes) {
        // In UTF-8 only the first byte of a character counts.
        if (encoding == TextEncoding::MacRoman || (static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++characters;
    }
    return static_cast<float>(characters) * mCharWidth;
}

TextSize FixedWidthMeasurer::characterSize(const FontRec&, unsigned char) const
{
    return TextSize {mCharWidth, mLineHeight};
}
