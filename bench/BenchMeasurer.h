#pragma once

#include "reading/engine/TextMeasurer.h"

/// Every character the same width and every line the same height, in a view of fixed bounds:
/// the layout the chunk tools cut by, without a font system.
class BenchMeasurer final : public TextMeasurer {
public:
    BenchMeasurer(float charWidth, float lineHeight, ViewBounds bounds)
        : mCharWidth(charWidth)
        , mLineHeight(lineHeight)
        , mBounds(bounds)
    {
    }

    float lineHeight(const FontRec&) const override { return mLineHeight; }
    float stringWidth(const FontRec&, std::string_view bytes, TextEncoding encoding) const override
    {
        int characters = 0;
        for (char c : bytes) {
            // In UTF-8 only the first byte of a character counts.
            if (encoding == TextEncoding::MacRoman || (static_cast<unsigned char>(c) & 0xC0) != 0x80)
                ++characters;
        }
        return static_cast<float>(characters) * mCharWidth;
    }
    TextSize characterSize(const FontRec&, unsigned char) const override { return {mCharWidth, mLineHeight}; }
    ViewBounds viewBounds() const override { return mBounds; }

private:
    float mCharWidth;
    float mLineHeight;
    ViewBounds mBounds;
};
