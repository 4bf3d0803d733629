#pragma once

#include "reading/engine/TextMeasurer.h"

/// Measures every character (a byte of Mac Roman, a whole character of UTF-8) as the same
/// width, and every line as the same height, in a view whose bounds the test sets.
class FixedWidthMeasurer final : public TextMeasurer {
public:
    FixedWidthMeasurer(float charWidth, float lineHeight, ViewBounds bounds);

    float lineHeight(const FontRec& font) const override;
    float stringWidth(const FontRec& font, std::string_view bytes, TextEncoding encoding) const override;
    TextSize characterSize(const FontRec& font, unsigned char c) const override;
    ViewBounds viewBounds() const override { return mBounds; }

    void setBounds(ViewBounds bounds) { mBounds = bounds; }
    void setLineHeight(float height) { mLineHeight = height; }

private:
    float mCharWidth;
    float mLineHeight;
    ViewBounds mBounds;
};
